"""Plain characters: printable ASCII for typed text, and the blanks.

Their outlines also set the auto-hinter's Latin blue zones (see layout.py):
every letter stands with its ink exactly on the baseline, the lower case
reaches exactly the x-height, which is the frames' top edge, and descends as
deep. Capitals and ascenders fit under the ascent, so the lower case is
larger than the alphabet's own proportions.
"""
from glyph import Glyph
import layout
import strokefont

STROKE = 76
# Brackets, the solidus and the bar reach 0.12 capital heights above the
# capitals; above the capitals heights are halved, so these fit the ascent.
_OVER_CAP = 0.5
_TALLEST = 1.12
# Capital height of the strokes' centre lines; ink reaches half a stroke
# further up and down, and the letters are raised by half a stroke.
CAP = int((layout.ASCENT - STROKE) / (1 + (_TALLEST - 1) * _OVER_CAP))
PAD = 90
# The alphabet's x-height, and where the lower case's reaches instead.
_X = 0.7
_X_CENTRE = (layout.X_HEIGHT - STROKE) / CAP


def rise(h):
    """Heights above the capitals halved."""
    return h if h <= 1 else 1 + (h - 1) * _OVER_CAP


# The alphabet's descender depth, and where the lower case's reaches instead:
# as deep as the x-height is high, below the frames' contents and scaled to
# whole pixels as the x-height is, so that this zone of the auto-hinter
# catches nothing in a frame that would move its rules.
_DESCENDER = 0.3
_DESCENDER_DEPTH = layout.X_HEIGHT / CAP


def lower_case_rise(h):
    """Stretches the lower case to the x-height and the descender depth;
    ascenders end at the capitals."""
    if h < 0:
        return h * _DESCENDER_DEPTH / _DESCENDER
    if h <= _X:
        return h * _X_CENTRE / _X
    return rise(_X_CENTRE + (h - _X) * (1 - _X_CENTRE) / (1 - _X))


# Heights of the plain letters' ink that the auto-hinter takes as zones, other
# than the baseline and the x-height.
CAP_HEIGHT = round(CAP + STROKE)
DESCENDER = round(lower_case_rise(-_DESCENDER) * CAP)


def glyphs():
    out = [Glyph(0x20, 300, [], "blank", "space")]
    for cp in range(0x21, 0x7F):
        ch = chr(cp)
        adv = round(strokefont.width(ch) * CAP + 2 * PAD)
        art = strokefont.draw(ch, PAD, STROKE / 2, CAP, STROKE, lower_case_rise if ch.islower() else rise)
        out.append(Glyph(cp, adv, art, "text", f"plain {ch}"))
    out.append(Glyph(0x00DC, 250, [], "blank", "narrow blank (measuring character)"))
    return out
