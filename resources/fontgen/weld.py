"""Characters that make up a weld symbol.

Every one carries the reference line at the same height across its advance
(a little beyond, so neighbours overlap), so a composed weld symbol reads as
one line with the arrow, the weld symbols, the texts and the tail on it.
"""
from geometry import Pen, arc, disc, rect, ring
from glyph import Glyph, mirrored
import layout
import strokefont

# The line stands on the baseline, where the auto-hinter's baseline zone holds
# it in every script (see layout.py).
LINE_HALF = layout.WELD_LINE / 2
LINE_Y = layout.WELD_LINE_BOTTOM + LINE_HALF
# As the frames' rules (frame.OVERLAP).
OVERLAP = 40
STROKE = 40
TEXT_CAP = 300
TEXT_STROKE = 40
# Text above the line reaches exactly the x-height, the auto-hinter's zone for
# it; text below keeps the same distance from the line.
ABOVE_BASE = layout.X_HEIGHT - TEXT_CAP - TEXT_STROKE / 2
TEXT_GAP = ABOVE_BASE - TEXT_STROKE / 2 - (LINE_Y + LINE_HALF)
BELOW_BASE = LINE_Y - LINE_HALF - TEXT_GAP - TEXT_STROKE / 2 - TEXT_CAP
TEXT_PAD = 45

GROUP = "weld"


def line(x0, x1, advance):
    left = x0 - OVERLAP if x0 <= 0 else x0
    right = x1 + OVERLAP if x1 >= advance else x1
    return rect(left, LINE_Y - LINE_HALF, right, LINE_Y + LINE_HALF)


def welded(cp, advance, contours, meaning, x0=0, x1=None):
    x1 = advance if x1 is None else x1
    return Glyph(cp, advance, line(x0, x1, advance) + contours, GROUP, meaning)


# Basic weld symbols drawn on the arrow side (below the line, v < 0) around
# u = 0; v is measured from the middle of the reference line.
def _fillet(p):
    p.line([(-110, 0), (-110, -220), (110, 0)], STROKE)


def _square(p):
    p.line([(-55, 0), (-55, -220)], STROKE)
    p.line([(55, 0), (55, -220)], STROKE)


# Groove symbols have their root on the line and open away from it, so the
# both-sides forms read X, K and so on.
def _vee(p):
    p.line([(-125, -220), (0, 0), (125, -220)], STROKE)


def _bevel(p):
    p.line([(-50, 0), (-50, -220)], STROKE)
    p.line([(-50, 0), (115, -220)], STROKE)


def _u(p):
    p.line([(0, 0), (0, -100)], STROKE)
    p.line(arc(0, -220, 120, 120, 0, 180), STROKE)


def _j(p):
    p.line([(-70, 0), (-70, -220)], STROKE)
    p.line(arc(-70, -220, 125, 120, 90, 0), STROKE)


def _flare_vee(p):
    p.line(arc(-170, -110, 130, 130, 58, -58), STROKE)
    p.line(arc(170, -110, 130, 130, 122, 238), STROKE)


def _flare_bevel(p):
    p.line([(-60, 0), (-60, -220)], STROKE)
    p.line(arc(170, -110, 130, 130, 122, 238), STROKE)


def _plug(p):
    p.line([(-100, 0), (-100, -150), (100, -150), (100, 0)], STROKE)


def _spot(p):
    p.circle(0, -100, 100, STROKE)


def _seam(p):
    p.circle(0, -110, 95, STROKE)
    p.line([(-160, -85), (160, -85)], STROKE)
    p.line([(-160, -135), (160, -135)], STROKE)


def _stud(p):
    p.circle(0, -100, 100, STROKE)
    p.line([(-58, -158), (58, -42)], STROKE)
    p.line([(-58, -42), (58, -158)], STROKE)


def _back(p):
    p.line(arc(0, 0, 110, 110, 180, 360), STROKE)


def _surfacing(p):
    p.line(arc(-65, 0, 65, 65, 180, 360) + arc(65, 0, 65, 65, 180, 360), STROKE)


def _edge(p):
    p.line([(-70, 0), (-70, -220)], STROKE)
    p.line([(50, -220), (50, -110)] + arc(160, -110, 110, 110, 180, 90), STROKE)


def _centred(draw):
    """Spot, seam and stud on both sides: centred on the line."""
    def both(p):
        q = Pen(1.0, p.dx, p.dy + 100)
        draw(q)
        p.add(q.contours)
    return both


def _back_and_backing(p):
    _back(p)
    p.line([(-110, 0), (-110, 120), (110, 120), (110, 0)], STROKE)


BASIC = [
    ("fillet", _fillet, None),
    ("square groove", _square, None),
    ("V groove", _vee, None),
    ("bevel groove", _bevel, None),
    ("U groove", _u, None),
    ("J groove", _j, None),
    ("flare-V groove", _flare_vee, None),
    ("flare-bevel groove", _flare_bevel, None),
    ("plug or slot", _plug, None),
    ("spot", _spot, _centred(_spot)),
    ("seam", _seam, _centred(_seam)),
    ("stud", _stud, _centred(_stud)),
    ("back weld / backing", _back, _back_and_backing),
    ("surfacing", _surfacing, None),
    ("edge", _edge, None),
]

# Type list order after the plain reference line: every basic symbol on the
# arrow side, the other side and both sides, then melt-through.
TYPE_CODES = list(range(0x0111, 0x013C)) + [0x0142, 0x0141]
TYPE_ADVANCE = 560


def _side_view(draw, side):
    p = Pen(1.0, TYPE_ADVANCE / 2, LINE_Y)
    draw(p)
    if side == "other":
        return [list(reversed([(x, 2 * LINE_Y - y) for x, y in c])) for c in p.contours]
    return p.contours


def type_glyphs():
    out = [welded(0x0103, 400, [], "reference line only")]
    codes = iter(TYPE_CODES)
    for name, draw, both in BASIC:
        arrow = _side_view(draw, "arrow")
        other = _side_view(draw, "other")
        centred = "both sides" if both is None else "both sides (centred)"
        if name.startswith("back"):
            centred = "back weld with backing on the other side"
        out.append(welded(next(codes), TYPE_ADVANCE, arrow, f"{name}, arrow side"))
        out.append(welded(next(codes), TYPE_ADVANCE, other, f"{name}, other side"))
        out.append(welded(next(codes), TYPE_ADVANCE, arrow + other if both is None else _side_view(both, "arrow"),
                          f"{name}, {centred}"))
    melt = Pen(1.0, TYPE_ADVANCE / 2, LINE_Y)
    melt.solid(arc(0, 0, 110, 110, 180, 360))
    out.append(welded(0x0140, TYPE_ADVANCE, melt.contours, "melt-through, arrow side"))
    return out


FRONT_ADVANCE = 640
JUNCTION = 430


def _arrow_end(up, flag, all_around):
    """Arrow meeting the reference line's left end at JUNCTION."""
    p = Pen()
    tip = (40, LINE_Y + 530) if up else (40, LINE_Y - 530)
    p.line([(JUNCTION, LINE_Y), (tip[0] + (JUNCTION - tip[0]) * 0.25, tip[1] + (LINE_Y - tip[1]) * 0.25)], STROKE)
    p.arrow(tip, (JUNCTION, LINE_Y), 150, 55)
    p.add(disc(JUNCTION, LINE_Y, LINE_HALF))
    if flag:
        p.line([(JUNCTION, LINE_Y), (JUNCTION, LINE_Y + 550)], STROKE)
        p.solid([(JUNCTION - STROKE / 2, LINE_Y + 550), (JUNCTION + 200, LINE_Y + 465),
                 (JUNCTION - STROKE / 2, LINE_Y + 380)])
    if all_around:
        p.add(ring(JUNCTION, LINE_Y, 80, 36))
    return p.contours


def _tail(x, closed=False):
    p = Pen()
    if closed:
        p.loop([(x, LINE_Y), (x + 240, LINE_Y + 240), (x + 240, LINE_Y - 240)], STROKE)
    else:
        p.line([(x, LINE_Y), (x + 240, LINE_Y + 240)], STROKE)
        p.line([(x, LINE_Y), (x + 240, LINE_Y - 240)], STROKE)
    # The line ends square at the tail's point; the round end covers its corners.
    p.add(disc(x, LINE_Y, LINE_HALF))
    return p.contours


ARROWS = [
    # front code, end code, up, flag, all around, meaning
    (0x0101, 0x010A, False, False, False, "arrow"),
    (0x0105, 0x010E, False, True, False, "arrow with field weld flag"),
    (0x0107, 0x010F, False, False, True, "arrow with weld-all-around circle"),
    (0x0109, 0x013C, False, True, True, "arrow with field weld flag and weld-all-around circle"),
    (0x010C, 0x0104, True, False, False, "arrow pointing up"),
    (0x010D, None, True, True, False, "arrow pointing up, with field weld flag"),
    (0x0110, None, True, False, True, "arrow pointing up, with weld-all-around circle"),
    (0x010B, None, True, True, True, "arrow pointing up, with field weld flag and weld-all-around circle"),
]


def end_glyphs():
    out = []
    for front, end, up, flag, all_around, meaning in ARROWS:
        art = _arrow_end(up, flag, all_around)
        out.append(welded(front, FRONT_ADVANCE, art, f"{meaning}, at the left end", x0=JUNCTION))
        if end is not None:
            out.append(welded(end, FRONT_ADVANCE, mirrored(art, FRONT_ADVANCE), f"{meaning}, at the right end",
                              x1=FRONT_ADVANCE - JUNCTION))
    out.append(welded(0x013D, 400, mirrored(_tail(100), 400), "tail at the left end", x0=300))
    out.append(welded(0x013F, 200, [], "plain start of the reference line"))
    out.append(welded(0x0102, 380, _tail(100), "tail", x1=100))
    out.append(welded(0x0108, 380, _tail(100, closed=True), "closed tail", x1=100))
    box = Pen()
    box.loop([(370, LINE_Y - 150), (370, LINE_Y + 150), (720, LINE_Y + 150), (720, LINE_Y - 150)], STROKE)
    out.append(welded(0x0106, 760, _tail(100) + box.contours, "tail with reference box", x1=100))
    out.append(welded(0x013E, 200, [], "plain end of the reference line"))
    return out


def _text_glyph(cp, ch, base, where):
    cap_w = strokefont.width(ch) * TEXT_CAP
    adv = round(cap_w + 2 * TEXT_PAD)
    art = strokefont.draw(ch, TEXT_PAD, base, TEXT_CAP, TEXT_STROKE)
    return welded(cp, adv, art, f"text {where} the line: {ch}")


def text_glyphs():
    out = []
    for k in range(26):
        ch = chr(ord("A") + k)
        out.append(_text_glyph(0x0391 + k, ch, ABOVE_BASE, "above"))
        out.append(_text_glyph(0x0200 + k, ch, BELOW_BASE, "below"))
    for k in range(18):
        ch = chr(0x28 + k)
        out.append(_text_glyph(0x03AF + k, ch, ABOVE_BASE, "above"))
        out.append(_text_glyph(0x021E + k, ch, BELOW_BASE, "below"))
    out.append(welded(0x0390, 180, [], "blank in weld text (reference line only)"))
    return out


def glyphs():
    return type_glyphs() + end_glyphs() + text_glyphs()
