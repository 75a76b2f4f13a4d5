"""Characters that make up a feature control frame.

Every one carries the frame's top and bottom rules across its whole advance
(a little beyond, so neighbours overlap and no seam shows), which is what
makes a composed frame read as one box divided into compartments.
"""
import autohint
from geometry import Pen, rect, ring
from glyph import Glyph
import layout
import strokefont
import symbols
import text

RULE = layout.RULE
FRAME_BOTTOM = layout.FRAME_BOTTOM
FRAME_TOP = layout.FRAME_TOP
# Neighbours' rules overlap by twice this, which covers the half pixel a
# renderer may round each glyph's position by at small sizes.
OVERLAP = 40

# The compartments are drawn for a frame one em high centred on CENTRE_Y,
# then scaled and moved into the frame of the layout.
CENTRE_Y = 300
_SCALE = (FRAME_TOP - FRAME_BOTTOM) / 1000
TEXT_CAP = 500
TEXT_BASE = CENTRE_Y - TEXT_CAP // 2
TEXT_STROKE = 56
SYMBOL_SIZE = 560
SYMBOL_STROKE = 50
SYMBOL_ADVANCE = 800

GROUP = "frame"


def placed(contours):
    """A drawing of the one-em frame, in the layout's frame."""
    return [[(x * _SCALE, layout.FRAME_CENTRE + (y - CENTRE_Y) * _SCALE) for x, y in c] for c in contours]


def rules(advance, left=OVERLAP, right=OVERLAP):
    return (rect(-left, FRAME_BOTTOM, advance + right, FRAME_BOTTOM + RULE)
            + rect(-left, FRAME_TOP - RULE, advance + right, FRAME_TOP))


# Heights where the auto-hinter's zones catch edges (see layout.py), and of
# those the ones it scales to whole pixels at every size.
_ZONES = [(0, "bottom"), (text.DESCENDER, "bottom"), (layout.X_HEIGHT, "top"), (text.CAP_HEIGHT, "top")]
_WHOLE_PIXELS = {0, layout.X_HEIGHT, -layout.X_HEIGHT}


def clear_of_zones(contours):
    """The drawing moved up or down as little as keeps it from setting this
    compartment's rules apart from the next one's under the auto-hinter (see
    autohint.sets_rules_apart); the rules themselves take their place from
    the x-height."""
    contours = [[(round(x), round(y)) for x, y in c] for c in contours]
    found = autohint.edges(contours)
    top_rule = [(layout.X_HEIGHT, layout.X_HEIGHT, "top")]
    for shift in sorted(range(-60, 61), key=lambda d: (abs(d), d)):
        moved = [(lo + shift, hi + shift, side) for lo, hi, side in found]
        if not autohint.sets_rules_apart(moved + top_rule, _ZONES, _WHOLE_PIXELS):
            return [[(x, y + shift) for x, y in c] for c in contours]
    raise ValueError("no place for the drawing clear of the auto-hinter's zones")


def framed(cp, advance, contours, meaning):
    """A compartment of the given advance and drawing (both of the one-em frame)."""
    advance = round(advance * _SCALE)
    return Glyph(cp, advance, rules(advance) + clear_of_zones(placed(contours)), GROUP, meaning)


def barred(cp, advance, where, meaning, left=OVERLAP, right=OVERLAP):
    """A frame start, divider or end: a bar across the frame at the left end,
    in the middle or at the right end (where 0, 0.5 or 1) of the advance
    (given for the one-em frame)."""
    advance = round(advance * _SCALE)
    x = round((advance - RULE) * where)
    return Glyph(cp, advance, rect(x, FRAME_BOTTOM, x + RULE, FRAME_TOP) + rules(advance, left, right),
                 GROUP, meaning)


def lettering(s, pad, cap=TEXT_CAP, base=TEXT_BASE, w=TEXT_STROKE, gap=60):
    """Advance and contours of text centred in a frame compartment."""
    advance = round(strokefont.text_width(s, cap, gap) + 2 * pad)
    return advance, strokefont.draw_text(s, pad, base, cap, w, gap)


def diameter(cx, cy, r, w):
    p = Pen()
    p.add(ring(cx, cy, r, w))
    d = r * 1.35
    p.line([(cx - d * 0.55, cy - d * 0.835), (cx + d * 0.55, cy + d * 0.835)], w)
    return p.contours


def circled(letter, cx, cy, r=220, w=40):
    cap = 250
    lw = strokefont.width(letter) * cap
    return ring(cx, cy, r, w) + strokefont.draw(letter, cx - lw / 2, cy - cap / 2, cap, w)


def hexagon_text(s, cx, cy):
    p = Pen(1.0, cx, cy)
    p.loop([(-310, 0), (-200, 215), (200, 215), (310, 0), (200, -215), (-200, -215)], 40)
    cap, gap = 200, 40
    tw = strokefont.text_width(s, cap, gap)
    p.add(strokefont.draw_text(s, cx - tw / 2, cy - cap / 2, cap, 36, gap))
    return p.contours


# Code point of the frame character for each characteristic, in list order.
SYMBOL_CODES = [0x00FB, 0x00FC, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5,
                0x00E6, 0x00E7, 0x00E8, 0x00B2, 0x00B3, 0x00FF, 0x00BA]

# Conditions in list order: code point, letter, meaning.
CONDITIONS = [
    (0x00DD, "M", "maximum material condition"),
    (0x00DE, "L", "least material condition"),
    (0x00DF, "S", "regardless of feature size"),
    (0x2026, "P", "projected tolerance zone"),
    (0x0178, "F", "free state"),
    (0x017E, "T", "tangent plane"),
    (0x03C7, "U", "unequally disposed profile"),
]


def glyphs():
    out = [
        barred(0x00EB, 150, 0, "frame start", left=0),
        barred(0x00EC, 250, 0.5, "frame divider"),
        barred(0x00ED, 150, 1, "frame end", right=0),
    ]
    for cp, (name, meaning) in zip(SYMBOL_CODES, symbols.CHARACTERISTICS):
        art = symbols.draw_characteristic(name, SYMBOL_ADVANCE / 2, CENTRE_Y, SYMBOL_SIZE, SYMBOL_STROKE)
        out.append(framed(cp, SYMBOL_ADVANCE, art, meaning))
    out.append(framed(0x00E0, 540, diameter(270, CENTRE_Y, 170, 50), "diameter sign"))
    for d in range(10):
        adv, art = lettering(str(d), pad=60)
        out.append(framed(0x00EE + d, adv, art, f"tolerance digit {d}"))
    out.append(framed(0x00F9, 180, strokefont.draw(".", 60, TEXT_BASE, TEXT_CAP, TEXT_STROKE),
                      "tolerance decimal point"))
    for cp, letter, meaning in CONDITIONS:
        out.append(framed(cp, 560, circled(letter, 280, CENTRE_Y), f"{meaning} ({letter} in a circle)"))
    for k in range(26):
        letter = chr(ord("A") + k)
        adv, art = lettering(letter, pad=90)
        out.append(framed(0x00C0 + k, adv, art, f"datum letter {letter}"))
    adv, art = lettering("/", pad=60)
    out.append(framed(0x00FA, adv, art, "solidus (per-unit tolerance)"))
    out.append(framed(0x03CD, 250, [], "frame space"))
    out.append(framed(0x00E9, 760, hexagon_text("ST", 380, CENTRE_Y), "statistical tolerance (ST in a hexagon)"))
    out.append(framed(0x00EA, 760, hexagon_text("CF", 380, CENTRE_Y), "continuous feature (CF in a hexagon)"))
    s_adv, s_art = lettering("S", pad=60)
    out.append(framed(0x00B9, s_adv + 460, s_art + diameter(s_adv + 200, CENTRE_Y, 170, 50),
                      "spherical diameter (S and diameter sign)"))
    tri = Pen(1.0, 300, CENTRE_Y)
    tri.loop([(-170, -190), (-170, 190), (190, 0)], 50)
    out.append(framed(0x00B6, 600, tri.contours, "translation (datum modifier)"))
    out.append(framed(0x2022, 560, circled("I", 280, CENTRE_Y), "independency (I in a circle)"))
    out.append(framed(0x018A, 560, circled("E", 280, CENTRE_Y), "envelope requirement (E in a circle)"))
    return out


def unruled():
    """Frame drawings without rules, for the palettes and the composite column."""
    out = []
    comp_codes = [0x2500, 0x2502, 0x250C, 0x2510, 0x2514, 0x2518, 0x251C,
                  0x2524, 0x252C, 0x2534, 0x253C, 0x2550, 0x2551, 0x2552]
    for cp, (name, meaning) in zip(comp_codes, symbols.CHARACTERISTICS):
        art = symbols.draw_characteristic(name, 550, layout.COMPOSITE_CENTRE, 880, 64)
        out.append(Glyph(cp, 1100, art, "composite", f"{meaning}, large, for the composite column"))
    art = symbols.draw_characteristic("straightness", SYMBOL_ADVANCE / 2, CENTRE_Y, SYMBOL_SIZE, SYMBOL_STROKE)
    out.append(Glyph(0x2013, round(SYMBOL_ADVANCE * _SCALE), placed(art), "symbol",
                     "straightness, without frame rules"))
    out.append(Glyph(0x00A1, round(540 * _SCALE), placed(diameter(270, CENTRE_Y, 170, 50)), "symbol",
                     "diameter sign, without frame rules (diameter label)"))
    return out
