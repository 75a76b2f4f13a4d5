#!/usr/bin/python3
"""Writes the two "Vexa" font files and the table of their characters.

Usage: generate.py [--fonts DIR] [--table FILE]
Every run gives the same bytes: nothing depends on the clock or on chance.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from fontTools.fontBuilder import FontBuilder  # noqa: E402
from fontTools.misc.timeTools import timestampFromString  # noqa: E402
from fontTools.pens.ttGlyphPen import TTGlyphPen  # noqa: E402

import frame  # noqa: E402
import hints  # noqa: E402
import layout  # noqa: E402
import palette  # noqa: E402
import text  # noqa: E402
import weld  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
UPM = layout.UPM
ASCENT = layout.ASCENT
DESCENT = layout.DESCENT
FIXED_TIME = timestampFromString("Mon Jan  1 00:00:00 2024")
NAMES = {
    "familyName": "Vexa",
    "styleName": "Regular",
    "uniqueFontIdentifier": "Version 4.001 2024",
    "fullName": "Vexa",
    "version": "Version 4.001",
    "psName": "Vexa-Regular",
}
FILES = [("ICONS.dat", 0), ("VexaN-4001.ttf", 2)]
# The auto-hinter hints each glyph in the style of the code points that map
# to it. U+00B2, U+00B3, U+00B9 and U+00BA (superscripts and an ordinal) fall
# in its Latin superscript style, whose alignment zones come from superscript
# letters, which would set their rules apart from the Latin frame glyphs
# beside them. A second code point in the plain Latin range, one no text is
# likely to hold, makes them Latin: that style is assigned first, so it wins.
LATIN_ALIASES = {0xA7FB: 0x00B2, 0xA7FC: 0x00B3, 0xA7FD: 0x00B9, 0xA7FE: 0x00BA}
# Rules that the glyph programs hold on whole pixels, as (outer, inner) edges.
HINTED_RULES = {
    "frame": [(layout.FRAME_TOP, layout.FRAME_TOP - layout.RULE),
              (layout.FRAME_BOTTOM, layout.FRAME_BOTTOM + layout.RULE)],
    "weld": [(layout.WELD_LINE_BOTTOM, layout.WELD_LINE_BOTTOM + layout.WELD_LINE)],
}


def all_glyphs():
    gs = text.glyphs() + frame.glyphs() + frame.unruled() + palette.glyphs() + weld.glyphs()
    seen = set()
    for g in gs:
        if g.cp in seen:
            raise ValueError(f"U+{g.cp:04X} drawn twice")
        seen.add(g.cp)
    return sorted(gs, key=lambda g: g.cp)


def _clean(contour):
    pts = []
    for x, y in contour:
        p = (round(x), round(y))
        if not pts or p != pts[-1]:
            pts.append(p)
    while len(pts) > 1 and pts[0] == pts[-1]:
        pts.pop()
    return pts if len(pts) >= 3 else None


def outline(contours):
    pen = TTGlyphPen(None)
    for c in contours:
        pts = _clean(c)
        if pts is None:
            continue
        pen.moveTo(pts[0])
        for p in pts[1:]:
            pen.lineTo(p)
        pen.closePath()
    return pen.glyph()


def notdef():
    pen = TTGlyphPen(None)
    for pts in ([(50, 0), (50, 700), (450, 700), (450, 0)], [(100, 50), (400, 50), (400, 650), (100, 650)]):
        pen.moveTo(pts[0])
        for p in pts[1:]:
            pen.lineTo(p)
        pen.closePath()
    return pen.glyph()


def build(glyphs):
    names = [".notdef"] + [f"uni{g.cp:04X}" for g in glyphs]
    outlines = {".notdef": notdef()}
    advances = {".notdef": 500}
    stack = 0
    for g in glyphs:
        glyph = outline(g.contours)
        if g.group in HINTED_RULES:
            glyph.program, depth = hints.rule_program(glyph, HINTED_RULES[g.group])
            stack = max(stack, depth)
        outlines[f"uni{g.cp:04X}"] = glyph
        advances[f"uni{g.cp:04X}"] = g.advance
    cmap = {g.cp: f"uni{g.cp:04X}" for g in glyphs}
    cmap.update({alias: cmap[cp] for alias, cp in LATIN_ALIASES.items()})
    fb = FontBuilder(UPM, isTTF=True)
    fb.updateHead(created=FIXED_TIME, modified=FIXED_TIME, fontRevision=4.001)
    fb.setupGlyphOrder(names)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(outlines)
    glyf = fb.font["glyf"]
    metrics = {}
    for name in names:
        gl = glyf[name]
        gl.recalcBounds(glyf)
        metrics[name] = (advances[name], getattr(gl, "xMin", 0) if gl.numberOfContours else 0)
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT, lineGap=0)
    fb.setupNameTable(NAMES, windows=True, mac=True)
    fb.setupOS2(
        version=4, fsType=0, usWeightClass=400, usWidthClass=5, fsSelection=0x00C0,
        achVendID="VEXA", sTypoAscender=ASCENT, sTypoDescender=-DESCENT, sTypoLineGap=0,
        usWinAscent=ASCENT, usWinDescent=DESCENT, sxHeight=layout.X_HEIGHT, sCapHeight=text.CAP_HEIGHT,
        usDefaultChar=0, usBreakChar=0x20, usMaxContext=0, ulCodePageRange1=1, ulCodePageRange2=0,
    )
    fb.setupPost(keepGlyphNames=False)
    maxp = fb.font["maxp"]
    maxp.maxSizeOfInstructions = max(
        len(outlines[n].program.getBytecode()) for n in names if hasattr(outlines[n], "program"))
    maxp.maxStackElements = stack
    maxp.maxZones = 1
    return fb.font


def table_text(glyphs):
    lines = [
        "# Characters of the Vexa font",
        "",
        "Written by generate.py together with ../fonts/ICONS.dat and ../fonts/VexaN-4001.ttf; edit the",
        "drawings in the generator, rerun `/usr/bin/python3 resources/fontgen/generate.py` and commit all three.",
        "`resources/fontgen/specimen.py [out.png]` renders every glyph for a look.",
        "Groups: `frame` glyphs carry the frame's top and bottom rules; `weld` glyphs carry the reference line;",
        "`composite` are the large symbols of the composite column; `symbol` stand alone; `text` is plain",
        "lettering; `blank` has no outline; an `alias` maps a second code point to a glyph.",
        "Vertical metrics, rules and what keeps them whole under hinting: `layout.py`, `autohint.py`, `hints.py`.",
        "",
        "| Code point | Group | Meaning |",
        "|---|---|---|",
    ]
    rows = [(g.cp, g.group, g.meaning) for g in glyphs]
    by_cp = {g.cp: g for g in glyphs}
    rows += [(alias, "alias", f"the glyph of U+{cp:04X} ({by_cp[cp].meaning}), for Latin hinting")
             for alias, cp in LATIN_ALIASES.items()]
    for cp, group, meaning in sorted(rows):
        if meaning.startswith(("plain ", "text ")):
            head, ch = meaning.rsplit(" ", 1)
            meaning = f"{head} " + ("`` ` ``" if ch == "`" else f"`{ch}`")
        meaning = meaning.replace("|", "\\|")
        lines.append(f"| U+{cp:04X} | {group} | {meaning} |")
    return "\n".join(lines) + "\n"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--fonts", default=os.path.join(HERE, "..", "fonts"))
    ap.add_argument("--table", default=os.path.join(HERE, "GLYPHS.md"))
    args = ap.parse_args()
    glyphs = all_glyphs()
    font = build(glyphs)
    os.makedirs(args.fonts, exist_ok=True)
    for name, fs_type in FILES:
        font["OS/2"].fsType = fs_type
        font.save(os.path.join(args.fonts, name))
    with open(args.table, "w", encoding="utf-8") as f:
        f.write(table_text(glyphs))


if __name__ == "__main__":
    main()
