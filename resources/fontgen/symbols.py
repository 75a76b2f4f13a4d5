"""The fourteen characteristic symbols of a feature control frame.

Each is drawn in a square of side `size` centred on (cx, cy), so the same
drawing serves the frame compartment, the large composite column and the
rule-less palette character.
"""
from geometry import Pen, arc

# (name, meaning) in the order of the symbol list.
CHARACTERISTICS = [
    ("position", "position"),
    ("straightness", "straightness"),
    ("flatness", "flatness"),
    ("circularity", "circularity (roundness)"),
    ("cylindricity", "cylindricity"),
    ("profile_line", "profile of a line"),
    ("profile_surface", "profile of a surface"),
    ("angularity", "angularity"),
    ("perpendicularity", "perpendicularity"),
    ("parallelism", "parallelism"),
    ("concentricity", "concentricity"),
    ("symmetry", "symmetry"),
    ("circular_runout", "circular runout"),
    ("total_runout", "total runout"),
]


def _arrow(p, tail, tip, w):
    p.line([tail, (tip[0] - (tip[0] - tail[0]) * 0.25, tip[1] - (tip[1] - tail[1]) * 0.25)], w)
    p.arrow(tip, tail, 0.26 * p.scale, 0.09 * p.scale)


def draw_characteristic(name, cx, cy, size, w):
    p = Pen(size, cx, cy)
    if name == "position":
        p.circle(0, 0, 0.28, w)
        p.line([(-0.48, 0), (0.48, 0)], w)
        p.line([(0, -0.48), (0, 0.48)], w)
    elif name == "straightness":
        p.line([(-0.44, 0), (0.44, 0)], w)
    elif name == "flatness":
        p.loop([(-0.46, -0.2), (0.24, -0.2), (0.46, 0.2), (-0.24, 0.2)], w)
    elif name == "circularity":
        p.circle(0, 0, 0.40, w)
    elif name == "cylindricity":
        p.circle(0, 0, 0.27, w)
        dx, dy, nx, ny = 0.5, 0.866, -0.866, 0.5
        for s in (1, -1):
            ox, oy = nx * 0.27 * s, ny * 0.27 * s
            p.line([(ox - dx * 0.5, oy - dy * 0.5), (ox + dx * 0.5, oy + dy * 0.5)], w)
    elif name in ("profile_line", "profile_surface"):
        pts = arc(0, -0.21, 0.44, 0.44, 0, 180)
        if name == "profile_line":
            p.line(pts, w)
        else:
            p.loop(pts, w)
    elif name == "angularity":
        p.line([(0.40, 0.30), (-0.44, -0.32)], w)
        p.line([(-0.44, -0.32), (0.46, -0.32)], w)
        p.dot(-0.44, -0.32, w / 2.0 / size)
    elif name == "perpendicularity":
        p.line([(-0.42, -0.38), (0.42, -0.38)], w)
        p.line([(0, -0.38), (0, 0.44)], w)
    elif name == "parallelism":
        p.line([(-0.36, -0.42), (-0.02, 0.42)], w)
        p.line([(0.02, -0.42), (0.36, 0.42)], w)
    elif name == "concentricity":
        p.circle(0, 0, 0.42, w)
        p.circle(0, 0, 0.19, w)
    elif name == "symmetry":
        p.line([(-0.47, 0), (0.47, 0)], w)
        p.line([(-0.28, 0.26), (0.28, 0.26)], w)
        p.line([(-0.28, -0.26), (0.28, -0.26)], w)
    elif name == "circular_runout":
        _arrow(p, (-0.24, -0.44), (0.26, 0.44), w)
    elif name == "total_runout":
        _arrow(p, (-0.46, -0.42), (-0.02, 0.40), w)
        _arrow(p, (0.00, -0.42), (0.44, 0.40), w)
        p.line([(-0.46, -0.42), (0.00, -0.42)], w)
    else:
        raise KeyError(name)
    return p.contours
