"""Outline building blocks for the symbol font.

Every shape ends up as closed polygons in font units. Filled areas run
clockwise (y up), holes counter-clockwise, so overlapping pieces simply
unite under the non-zero fill rule that TrueType rasterisers use.
"""
import math

# Turns sharper than this split an open stroke; a round join covers the corner.
SPLIT_TURN_DEG = 110.0
# Outer corners of closed strokes longer than this (in half widths) are bevelled.
MITER_LIMIT = 2.0
ARC_STEP_DEG = 6.0


def signed_area(pts):
    s = 0.0
    for i, (x0, y0) in enumerate(pts):
        x1, y1 = pts[(i + 1) % len(pts)]
        s += x0 * y1 - x1 * y0
    return s / 2.0


def clockwise(pts):
    return list(pts) if signed_area(pts) < 0 else list(reversed(pts))


def counter_clockwise(pts):
    return list(reversed(clockwise(pts)))


def arc(cx, cy, rx, ry, a0, a1, step=ARC_STEP_DEG):
    """Points from angle a0 to a1 (degrees); a1 < a0 runs clockwise."""
    n = max(2, int(math.ceil(abs(a1 - a0) / step)) + 1)
    out = []
    for i in range(n):
        a = math.radians(a0 + (a1 - a0) * i / (n - 1))
        out.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return out


def ellipse(cx, cy, rx, ry, step=ARC_STEP_DEG):
    return arc(cx, cy, rx, ry, 90, 450, step)[:-1]


def _dedupe(pts, closed):
    out = []
    for p in pts:
        if not out or math.hypot(p[0] - out[-1][0], p[1] - out[-1][1]) > 1e-6:
            out.append(p)
    if closed and len(out) > 1 and math.hypot(out[0][0] - out[-1][0], out[0][1] - out[-1][1]) <= 1e-6:
        out.pop()
    return out


def _unit(dx, dy):
    d = math.hypot(dx, dy)
    return dx / d, dy / d


def _normal(p, q):
    ux, uy = _unit(q[0] - p[0], q[1] - p[1])
    return -uy, ux


def _turn_deg(a, b, c):
    u = _unit(b[0] - a[0], b[1] - a[1])
    v = _unit(c[0] - b[0], c[1] - b[1])
    dot = max(-1.0, min(1.0, u[0] * v[0] + u[1] * v[1]))
    return math.degrees(math.acos(dot))


def _join(a, b, c, h):
    """Left and right offset points at corner b (lists, to allow bevels)."""
    n1 = _normal(a, b)
    n2 = _normal(b, c)
    mx, my = n1[0] + n2[0], n1[1] + n2[1]
    m = math.hypot(mx, my)
    if m < 1e-9:
        return [(b[0] + n1[0] * h, b[1] + n1[1] * h)], [(b[0] - n1[0] * h, b[1] - n1[1] * h)]
    mx, my = mx / m, my / m
    ratio = 1.0 / max(1e-9, mx * n1[0] + my * n1[1])
    miter_l = [(b[0] + mx * h * ratio, b[1] + my * h * ratio)]
    miter_r = [(b[0] - mx * h * ratio, b[1] - my * h * ratio)]
    if ratio <= MITER_LIMIT:
        return miter_l, miter_r
    bevel_l = [(b[0] + n1[0] * h, b[1] + n1[1] * h), (b[0] + n2[0] * h, b[1] + n2[1] * h)]
    bevel_r = [(b[0] - n1[0] * h, b[1] - n1[1] * h), (b[0] - n2[0] * h, b[1] - n2[1] * h)]
    u = (b[0] - a[0], b[1] - a[1])
    v = (c[0] - b[0], c[1] - b[1])
    left_turn = u[0] * v[1] - u[1] * v[0] > 0
    # The outer side of the corner gets the bevel, the inner keeps the miter.
    return (miter_l, bevel_r) if left_turn else (bevel_l, miter_r)


def disc(cx, cy, r, sides=20):
    return [clockwise(arc(cx, cy, r, r, 0, 360, 360.0 / sides)[:-1])]


def _open_piece(pts, w):
    h = w / 2.0
    left, right = [], []
    n = _normal(pts[0], pts[1])
    left.append((pts[0][0] + n[0] * h, pts[0][1] + n[1] * h))
    right.append((pts[0][0] - n[0] * h, pts[0][1] - n[1] * h))
    for i in range(1, len(pts) - 1):
        l, r = _join(pts[i - 1], pts[i], pts[i + 1], h)
        left.extend(l)
        right.extend(r)
    n = _normal(pts[-2], pts[-1])
    left.append((pts[-1][0] + n[0] * h, pts[-1][1] + n[1] * h))
    right.append((pts[-1][0] - n[0] * h, pts[-1][1] - n[1] * h))
    return clockwise(left + list(reversed(right)))


def stroke(pts, w, caps="butt"):
    """An open polyline of width w; caps 'butt' or 'round'."""
    pts = _dedupe(pts, closed=False)
    if len(pts) < 2:
        return disc(pts[0][0], pts[0][1], w / 2.0) if pts else []
    contours = []
    start = 0
    for i in range(1, len(pts) - 1):
        if _turn_deg(pts[i - 1], pts[i], pts[i + 1]) > SPLIT_TURN_DEG:
            contours.append(_open_piece(pts[start:i + 1], w))
            contours += disc(pts[i][0], pts[i][1], w / 2.0)
            start = i
    contours.append(_open_piece(pts[start:], w))
    if caps == "round":
        contours += disc(pts[0][0], pts[0][1], w / 2.0)
        contours += disc(pts[-1][0], pts[-1][1], w / 2.0)
    return contours


def closed_stroke(pts, w):
    """A closed outline of width w: an outer contour and a hole."""
    pts = _dedupe(pts, closed=True)
    h = w / 2.0
    left, right = [], []
    k = len(pts)
    for i in range(k):
        l, r = _join(pts[i - 1], pts[i], pts[(i + 1) % k], h)
        left.extend(l)
        right.extend(r)
    outer, inner = (left, right) if abs(signed_area(left)) > abs(signed_area(right)) else (right, left)
    return [clockwise(outer), counter_clockwise(inner)]


def fill(pts):
    return [clockwise(_dedupe(pts, closed=True))]


def rect(x0, y0, x1, y1):
    return fill([(x0, y0), (x0, y1), (x1, y1), (x1, y0)])


def ring(cx, cy, r, w):
    return closed_stroke(ellipse(cx, cy, r, r), w)


def arrowhead(tip, tail, length, half_width):
    """A filled triangle pointing at tip, along the line from tail."""
    ux, uy = _unit(tip[0] - tail[0], tip[1] - tail[1])
    bx, by = tip[0] - ux * length, tip[1] - uy * length
    return fill([tip, (bx - uy * half_width, by + ux * half_width), (bx + uy * half_width, by - ux * half_width)])


def hatch_in_circle(cx, cy, r, spacing, w):
    """45-degree hatch lines clipped to a circle."""
    out = []
    k = int(r * math.sqrt(2) / spacing)
    for i in range(-k, k + 1):
        c = i * spacing  # line x - y = c through the centre frame, clipped
        d = abs(c) / math.sqrt(2)
        if d >= r - w:
            continue
        half = math.sqrt((r - w / 2) ** 2 - d * d)
        mx, my = cx + c / 2.0, cy - c / 2.0
        s = half / math.sqrt(2)
        out += stroke([(mx - s, my - s), (mx + s, my + s)], w)
    return out


def hatch_in_rect(x0, y0, x1, y1, spacing, w):
    """45-degree hatch lines clipped to a rectangle."""
    out = []
    c = x0 - y1 + spacing
    while c < x1 - y0:
        # line y = x - c inside the rectangle
        xa = max(x0, y0 + c)
        xb = min(x1, y1 + c)
        if xb - xa > w:
            out += stroke([(xa, xa - c), (xb, xb - c)], w)
        c += spacing
    return out


class Pen:
    """Collects contours, drawing in local units placed by scale and offset."""

    def __init__(self, scale=1.0, dx=0.0, dy=0.0):
        self.scale, self.dx, self.dy = scale, dx, dy
        self.contours = []

    def at(self, pts):
        return [(self.dx + x * self.scale, self.dy + y * self.scale) for x, y in pts]

    def add(self, contours):
        self.contours += contours
        return self

    def line(self, pts, w, caps="butt"):
        return self.add(stroke(self.at(pts), w, caps))

    def loop(self, pts, w):
        return self.add(closed_stroke(self.at(pts), w))

    def solid(self, pts):
        return self.add(fill(self.at(pts)))

    def circle(self, cx, cy, r, w):
        (x, y), = self.at([(cx, cy)])
        return self.add(ring(x, y, r * self.scale, w))

    def dot(self, cx, cy, r):
        (x, y), = self.at([(cx, cy)])
        return self.add(disc(x, y, r * self.scale))

    def arrow(self, tip, tail, length, half_width):
        t, b = self.at([tip, tail])
        return self.add(arrowhead(t, b, length, half_width))
