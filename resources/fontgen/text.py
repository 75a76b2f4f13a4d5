"""Plain characters: printable ASCII for typed text, and the blanks."""
from glyph import Glyph
import strokefont

CAP = 650
STROKE = 80
PAD = 90


def glyphs():
    out = [Glyph(0x20, 300, [], "blank", "space")]
    for cp in range(0x21, 0x7F):
        ch = chr(cp)
        adv = round(strokefont.width(ch) * CAP + 2 * PAD)
        out.append(Glyph(cp, adv, strokefont.draw(ch, PAD, 0, CAP, STROKE), "text", f"plain {ch}"))
    out.append(Glyph(0x00DC, 250, [], "blank", "narrow blank (measuring character)"))
    return out
