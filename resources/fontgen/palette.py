"""Dimensioning, datum and surface-texture symbols of the palettes."""
import math

from geometry import Pen, arc, hatch_in_circle, hatch_in_rect
from glyph import Glyph
import layout
import strokefont

# Centred in the line, as the palette buttons centre the line.
CENTRE_Y = (layout.ASCENT - layout.DESCENT) / 2
SIZE = 560
STROKE = 50
ADVANCE = 800


def _pen(advance=ADVANCE):
    return Pen(SIZE, advance / 2, CENTRE_Y)


def _text(p, s, cx, cy, cap, w=44, gap=40):
    """Letters centred on (cx, cy), given in the pen's local units."""
    (x, y), = p.at([(cx, cy)])
    tw = strokefont.text_width(s, cap, gap)
    p.add(strokefont.draw_text(s, x - tw / 2, y - cap / 2, cap, w, gap))


def _double_arrow(p, x0, x1, y):
    p.line([(x0 + 0.15, y), (x1 - 0.15, y)], STROKE)
    p.arrow((x0, y), (x1, y), 0.2 * SIZE, 0.07 * SIZE)
    p.arrow((x1, y), (x0, y), 0.2 * SIZE, 0.07 * SIZE)


def _check(p, bar=False, circle=False, extended=False, all_around=False):
    """Surface texture mark: short left leg, long right leg, both at 60 degrees."""
    short_top, vertex, long_top = (-0.40, 0.02), (-0.18, -0.40), (0.30, 0.50)
    p.line([short_top, vertex, long_top], STROKE)
    t = (short_top[1] - vertex[1]) / (long_top[1] - vertex[1])
    bar_end = (vertex[0] + (long_top[0] - vertex[0]) * t, short_top[1])
    if bar:
        p.line([short_top, bar_end], STROKE)
    if circle:
        # incircle of the triangle short_top, vertex, bar_end
        a = math.dist(vertex, bar_end)
        b = math.dist(short_top, bar_end)
        c = math.dist(short_top, vertex)
        s = a + b + c
        ix = (a * short_top[0] + b * vertex[0] + c * bar_end[0]) / s
        iy = (a * short_top[1] + b * vertex[1] + c * bar_end[1]) / s
        r = math.sqrt((s / 2 - a) * (s / 2 - b) * (s / 2 - c) / (s / 2))
        p.circle(ix, iy, r * 0.9, STROKE * 0.8)
    if extended or all_around:
        p.line([long_top, (0.50, long_top[1])], STROKE)
    if all_around:
        p.circle(long_top[0], long_top[1], 0.08, STROKE * 0.7)


def _datum_feature(p, solid):
    base = [(-0.2, -0.44), (0.2, -0.44), (0, -0.16)]
    if solid:
        p.solid(base)
    else:
        p.loop(base, STROKE * 0.8)
    p.line([(0, -0.16), (0, 0.08)], STROKE)
    p.loop([(-0.22, 0.08), (-0.22, 0.46), (0.22, 0.46), (0.22, 0.08)], STROKE)


def _shape(cp, draw, meaning, advance=ADVANCE):
    p = _pen(advance)
    draw(p)
    return Glyph(cp, advance, p.contours, "symbol", meaning)


def glyphs():
    g = []

    def add(cp, meaning, advance=ADVANCE):
        def deco(draw):
            g.append(_shape(cp, draw, meaning, advance))
            return draw
        return deco

    @add(0x018B, "all around (circle)", 500)
    def _(p):
        p.circle(0, 0, 0.22, STROKE)

    @add(0x00B1, "plus-minus", 600)
    def _(p):
        p.line([(-0.3, 0.12), (0.3, 0.12)], STROKE)
        p.line([(0, -0.18), (0, 0.42)], STROKE)
        p.line([(-0.3, -0.38), (0.3, -0.38)], STROKE)

    @add(0x00B0, "degree", 400)
    def _(p):
        p.circle(0, 0.32, 0.14, STROKE * 0.9)

    @add(0x00FE, "counterbore / spotface", 700)
    def _(p):
        p.line([(-0.38, 0.32), (-0.38, -0.22), (0.38, -0.22), (0.38, 0.32)], STROKE)

    @add(0x00BF, "countersink", 700)
    def _(p):
        p.line([(-0.40, 0.30), (0, -0.34), (0.40, 0.30)], STROKE)

    @add(0x00AC, "depth", 600)
    def _(p):
        p.line([(0, 0.46), (0, -0.12)], STROKE)
        p.arrow((0, -0.38), (0, 0.46), 0.28 * SIZE, 0.13 * SIZE)
        p.line([(-0.3, -0.42), (0.3, -0.42)], STROKE)

    @add(0x00DB, "square", 700)
    def _(p):
        p.loop([(-0.32, -0.32), (-0.32, 0.32), (0.32, 0.32), (0.32, -0.32)], STROKE)

    @add(0x00DA, "conical taper")
    def _(p):
        p.loop([(-0.38, 0.2), (0.38, 0.06), (0.38, -0.06), (-0.38, -0.2)], STROKE)
        p.line([(-0.5, 0), (0.5, 0)], STROKE * 0.7)

    @add(0x00B4, "slope")
    def _(p):
        p.loop([(-0.42, 0.16), (-0.42, -0.18), (0.42, -0.18)], STROKE)

    @add(0x00BB, "arc length")
    def _(p):
        p.line(arc(0, -0.30, 0.44, 0.44, 25, 155), STROKE)

    @add(0x00AB, "dimension origin")
    def _(p):
        p.circle(-0.30, 0, 0.12, STROKE)
        p.line([(-0.18, 0), (0.46, 0)], STROKE)

    @add(0x0401, "radius (R)", 560)
    def _(p):
        _text(p, "R", 0, 0, 480, 56)

    @add(0x0402, "spherical radius (SR)", 820)
    def _(p):
        _text(p, "SR", 0, 0, 480, 56, 60)

    @add(0x0403, "controlled radius (CR)", 820)
    def _(p):
        _text(p, "CR", 0, 0, 480, 56, 60)

    @add(0x0404, "spotface (SF in a counterbore mark)", 800)
    def _(p):
        p.line([(-0.48, 0.40), (-0.48, -0.34), (0.48, -0.34), (0.48, 0.40)], STROKE * 0.8)
        _text(p, "SF", 0, 0.06, 240, 40)

    @add(0x03C9, "number of places (times sign)", 500)
    def _(p):
        p.line([(-0.16, -0.16), (0.16, 0.16)], STROKE * 0.9)
        p.line([(-0.16, 0.16), (0.16, -0.16)], STROKE * 0.9)

    @add(0x03CA, "all over (two circles)", 600)
    def _(p):
        p.circle(0, 0, 0.26, STROKE * 0.8)
        p.circle(0, 0, 0.14, STROKE * 0.8)

    @add(0x201A, "datum feature symbol, filled triangle", 600)
    def _(p):
        _datum_feature(p, solid=True)

    @add(0x2020, "datum feature symbol, open triangle", 600)
    def _(p):
        _datum_feature(p, solid=False)

    @add(0x2021, "datum target point (cross)", 700)
    def _(p):
        p.line([(-0.3, -0.3), (0.3, 0.3)], STROKE * 1.2)
        p.line([(-0.3, 0.3), (0.3, -0.3)], STROKE * 1.2)

    @add(0x02C6, "datum target symbol (divided circle)")
    def _(p):
        p.circle(0, 0, 0.42, STROKE)
        p.line([(-0.42, 0), (0.42, 0)], STROKE)

    @add(0x2030, "datum target area, rectangular (hatched)")
    def _(p):
        p.loop([(-0.4, -0.3), (-0.4, 0.3), (0.4, 0.3), (0.4, -0.3)], STROKE * 0.8)
        (x0, y0), (x1, y1) = p.at([(-0.4, -0.3), (0.4, 0.3)])
        p.add(hatch_in_rect(x0, y0, x1, y1, 90, 24))

    @add(0x0160, "datum target area, circular (hatched)")
    def _(p):
        p.circle(0, 0, 0.40, STROKE * 0.8)
        (cx, cy), = p.at([(0, 0)])
        p.add(hatch_in_circle(cx, cy, 0.40 * SIZE, 90, 24))

    @add(0x2039, "movable datum target")
    def _(p):
        p.loop(arc(0, 0, 0.36, 0.36, 0, 180) + [(-0.36, -0.12), (0, -0.46), (0.36, -0.12)], STROKE)
        p.line([(-0.36, 0), (0.36, 0)], STROKE)

    @add(0x0152, "datum target line")
    def _(p):
        for x in (-0.48, -0.16, 0.16):
            p.line([(x, 0), (x + 0.22, 0)], STROKE * 0.8)
        p.line([(-0.14, -0.14), (0.14, 0.14)], STROKE)
        p.line([(-0.14, 0.14), (0.14, -0.14)], STROKE)

    @add(0x0192, "basic dimension box")
    def _(p):
        p.loop([(-0.46, -0.24), (-0.46, 0.24), (0.46, 0.24), (0.46, -0.24)], STROKE)

    @add(0x00A2, "centre line")
    def _(p):
        p.line(arc(0.02, 0.02, 0.32, 0.36, 50, 310), STROKE)
        p.line([(-0.06, 0.48), (-0.06, -0.40), (0.38, -0.40)], STROKE)

    @add(0x00FD, "reference dimension (parentheses)")
    def _(p):
        p.line(arc(-0.02, 0, 0.36, 0.46, 130, 230), STROKE)
        p.line(arc(0.02, 0, 0.36, 0.46, 50, -50), STROKE)

    @add(0x03CB, "between (double arrow)")
    def _(p):
        _double_arrow(p, -0.46, 0.46, 0)

    @add(0x03CC, "dimension line between extension lines")
    def _(p):
        p.line([(-0.46, -0.4), (-0.46, 0.4)], STROKE)
        p.line([(0.46, -0.4), (0.46, 0.4)], STROKE)
        _double_arrow(p, -0.43, 0.43, 0)

    @add(0x0405, "leader with arrowhead")
    def _(p):
        p.line([(0.46, 0.34), (0.10, 0.34), (-0.22, -0.12)], STROKE)
        p.arrow((-0.42, -0.40), (0.10, 0.34), 0.26 * SIZE, 0.1 * SIZE)

    @add(0x2018, "surface texture, basic")
    def _(p):
        _check(p)

    @add(0x2019, "surface texture, material removal required")
    def _(p):
        _check(p, bar=True)

    @add(0x201C, "surface texture, material removal prohibited")
    def _(p):
        _check(p, circle=True)

    @add(0x201D, "surface texture, all around")
    def _(p):
        _check(p, bar=True, all_around=True)

    @add(0x201E, "surface texture, basic, with extension line")
    def _(p):
        _check(p, extended=True)

    @add(0x03C8, "surface texture, material removal required, with extension line")
    def _(p):
        _check(p, bar=True, extended=True)

    @add(0x03CE, "surface texture, material removal prohibited, with extension line")
    def _(p):
        _check(p, circle=True, extended=True)

    @add(0x00A8, "lay parallel (=)", 600)
    def _(p):
        p.line([(-0.3, 0.12), (0.3, 0.12)], STROKE)
        p.line([(-0.3, -0.12), (0.3, -0.12)], STROKE)

    @add(0x00B8, "lay perpendicular", 600)
    def _(p):
        p.line([(-0.3, -0.24), (0.3, -0.24)], STROKE)
        p.line([(0, -0.24), (0, 0.30)], STROKE)

    for cp, letter, meaning in [(0x0153, "X", "lay crossed (X)"), (0x00AE, "M", "lay multidirectional (M)"),
                                (0x02DC, "C", "lay circular (C)"), (0x0161, "R", "lay radial (R)"),
                                (0x00AF, "P", "lay particulate (P)")]:
        add(cp, meaning, 600)(lambda p, letter=letter: _text(p, letter, 0, 0, 360, 48))
    return g
