"""What FreeType's auto-hinter sees in the font: its blue zones and the glyph
edges they catch, so the generator's layout can be checked against them.

The auto-hinter measures each script's zones from reference characters: per
zone the extreme heights of the characters' outlines, of which it takes the
median. It snaps every glyph edge that lies within a zone's reach (an
em/40, less at large sizes) to that zone. In a glyph whose edges should be
placed the same way as in its neighbours, an edge caught by a zone is only
harmless where the zone's height scales to whole pixels at every size: the
baseline, and the x-height and its multiples (the auto-hinter scales the
x-height to whole pixels).
"""

# Reference characters of the zones, in the auto-hinter's order (FreeType's
# afblue.dat), as (characters, 'top' or 'bottom', x-height zone).
ZONES = {
    "Latin": [
        ("THEZOCQS", "top", False),
        ("HEZLOCUS", "bottom", False),
        ("fijkdbh", "top", False),
        ("uvxzoesc", "top", True),
        ("nrxzoesc", "bottom", False),
        ("pqgjy", "bottom", False),
    ],
    "Greek": [
        ("\u0393\u0392\u0395\u0396\u0398\u039F\u03A9", "top", False),
        ("\u0392\u0394\u0396\u039E\u0398\u039F", "bottom", False),
        ("\u03B2\u03B8\u03B4\u03B6\u03BB\u03BE", "top", False),
        ("\u03B1\u03B5\u03B9\u03BF\u03C0\u03C3\u03C4\u03C9", "top", True),
        ("\u03B1\u03B5\u03B9\u03BF\u03C0\u03C3\u03C4\u03C9", "bottom", False),
        ("\u03B2\u03B3\u03B7\u03BC\u03C1\u03C6\u03C7\u03C8", "bottom", False),
    ],
}
# Code points the auto-hinter gives Greek hinting; the glyphs of the frames
# and welds are otherwise Latin (through aliases where needed, generate.py).
GREEK = range(0x0370, 0x0400)
# An edge within an em/40 of a zone is caught (less at large sizes); the
# hinter's edge may lie a few units off the outline points it comes from.
REACH = 25 + 8
# A segment is horizontal when it runs this many times further across than up.
FLATNESS = 14


def glyph_contours(font, glyph_name):
    """The glyph's outline as a list of contours, each a list of (x, y) points."""
    glyf = font["glyf"]
    glyph = glyf[glyph_name]
    if glyph.numberOfContours <= 0:
        return []
    coords, ends, _ = glyph.getCoordinates(glyf)
    contours, start = [], 0
    for end in ends:
        contours.append([tuple(coords[i]) for i in range(start, end + 1)])
        start = end + 1
    return contours


def zones(font, script):
    """The script's zones as (height, 'top' or 'bottom', x-height zone)."""
    cmap = font.getBestCmap()
    out = []
    for chars, side, x_height in ZONES[script]:
        heights = []
        for ch in chars:
            if ord(ch) not in cmap:
                continue
            ys = [y for c in glyph_contours(font, cmap[ord(ch)]) if len(c) > 1 for _, y in c]
            if len(ys) > 2:
                heights.append(max(ys) if side == "top" else min(ys))
        if heights:
            out.append((sorted(heights)[len(heights) // 2], side, x_height))
    return out


def edges(contours):
    """Horizontal edges as (lowest, highest, 'top' or 'bottom'); a top edge
    has ink below. Taken generously, as the auto-hinter also merges closely
    spaced points: runs of nearly level outline segments (the run's span being
    where the hinter may place the edge) and every turning point in height.
    Outer contours run clockwise, so a top edge runs rightwards."""
    out = set()
    for c in contours:
        n = len(c)
        steps = [(c[i], c[(i + 1) % n]) for i in range(n)]
        level = [abs(x1 - x0) > FLATNESS * abs(y1 - y0) for (x0, y0), (x1, y1) in steps]
        for i, ((x0, y0), (x1, y1)) in enumerate(steps):
            if level[i]:
                out.add((min(y0, y1), max(y0, y1), "top" if x1 > x0 else "bottom"))
        for i in range(n):
            # A turning point: the nearest different heights on both sides lie
            # on the same side of it.
            y = c[i][1]
            before = next((c[(i - k) % n] for k in range(1, n) if c[(i - k) % n][1] != y), None)
            after = next((c[(i + k) % n] for k in range(1, n) if c[(i + k) % n][1] != y), None)
            if before is None or (before[1] > y) != (after[1] > y):
                continue
            out.add((y, y, "top" if after[0] > before[0] else "bottom"))
    return sorted(out)


def caught(edge_list, zone_list):
    """The edges that zones catch, as (edge, zone height), lowest first."""
    out = []
    for lo, hi, side in edge_list:
        for h, zone_side in zone_list:
            if side == zone_side and lo - REACH < h < hi + REACH:
                out.append(((lo, hi, side), h))
    return sorted(out)


def sets_rules_apart(edge_list, zone_list, harmless):
    """Whether a glyph's edges would make the auto-hinter place its rules
    differently from its neighbours'. The hinter snaps every edge that a zone
    catches and moves the glyph's other edges, the rules among them, by as
    much as the lowest snapped edge moved; that is nothing only where the
    zone's height scales to whole pixels and the edge lies exactly on it."""
    found = caught(edge_list, zone_list)
    if not found:
        return False
    (lo, hi, _), h = found[0]
    return not (lo == hi == h and h in harmless)


def sets_glyph_apart(font, cp, harmless):
    """sets_rules_apart for a glyph of the font, with its script's zones."""
    script = "Greek" if cp in GREEK else "Latin"
    zone_list = [(h, side) for h, side, _ in zones(font, script)]
    return sets_rules_apart(edges(glyph_contours(font, font.getBestCmap()[cp])), zone_list, harmless)
