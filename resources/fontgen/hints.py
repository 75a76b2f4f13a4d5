"""Glyph programs that put the frames' rules and the weld line on whole pixels.

With full hinting FreeType runs the font's own TrueType programs. Without
them it would leave the outlines as they are, and at small sizes a rule would
fall between two pixel rows and draw as two grey rows. Each program rounds a
rule's outer edge to the pixel grid and keeps the rule a whole number of
pixels thick, at least one, by the same steps in every glyph, so that the
rules of neighbouring glyphs land on the same rows. Only vertical positions
are instructed; FreeType leaves glyphs' horizontal positions to the layout.
"""
from fontTools.ttLib.tables import ttProgram


def _points_at(glyph, y):
    return [i for i, (_, py) in enumerate(glyph.coordinates) if py == y]


def _move_like_reference(points):
    """The points to the reference point's height (ALIGNRP, looped)."""
    if not points:
        return []
    return [f"PUSH[ ] {' '.join(map(str, points))} {len(points)}", "SLOOP[ ]", "ALIGNRP[ ]"]


def rule_program(glyph, rules):
    """A program for rules given as (outer edge, inner edge) heights.

    Returns the program and the stack depth it needs."""
    assembly = ["SVTCA[0]"]
    depth = 1
    for outer, inner in rules:
        outer_points, inner_points = _points_at(glyph, outer), _points_at(glyph, inner)
        if not outer_points or not inner_points:
            raise ValueError(f"no points on the rule from {outer} to {inner}")
        # Round the outer edge, then the inner one at a rounded distance of at
        # least a pixel, each followed by the rest of its points.
        assembly += [f"PUSH[ ] {outer_points[0]}", "MDAP[1]"] + _move_like_reference(outer_points[1:])
        assembly += [f"PUSH[ ] {inner_points[0]}", "MDRP[11100]"] + _move_like_reference(inner_points[1:])
        depth = max(depth, len(outer_points), len(inner_points))
    program = ttProgram.Program()
    program.fromAssembly(assembly)
    return program, depth
