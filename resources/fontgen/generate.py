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
from fontTools.ttLib.tables import ttProgram  # noqa: E402

import frame  # noqa: E402
import palette  # noqa: E402
import text  # noqa: E402
import weld  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
UPM = 1000
ASCENT = 900
DESCENT = 300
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
    glyph = pen.glyph()
    # A font without any glyph program gets auto-hinted, which snaps each
    # glyph's rules on its own and breaks a frame into steps at some sizes.
    # One do-nothing program makes renderers use the (empty) native hints.
    glyph.program = ttProgram.Program()
    glyph.program.fromAssembly(["PUSHB[ ]", "0", "POP[ ]"])
    return glyph


def build(glyphs):
    names = [".notdef"] + [f"uni{g.cp:04X}" for g in glyphs]
    outlines = {".notdef": notdef()}
    advances = {".notdef": 500}
    for g in glyphs:
        outlines[f"uni{g.cp:04X}"] = outline(g.contours)
        advances[f"uni{g.cp:04X}"] = g.advance
    fb = FontBuilder(UPM, isTTF=True)
    fb.updateHead(created=FIXED_TIME, modified=FIXED_TIME, fontRevision=4.001)
    fb.setupGlyphOrder(names)
    fb.setupCharacterMap({g.cp: f"uni{g.cp:04X}" for g in glyphs})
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
        usWinAscent=ASCENT, usWinDescent=DESCENT, sxHeight=text.CAP * 7 // 10, sCapHeight=text.CAP,
        usDefaultChar=0, usBreakChar=0x20, usMaxContext=0, ulCodePageRange1=1, ulCodePageRange2=0,
    )
    fb.setupPost(keepGlyphNames=False)
    fb.font["maxp"].maxSizeOfInstructions = max(
        len(outlines[n].program.getBytecode()) for n in names if hasattr(outlines[n], "program"))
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
        "lettering; `blank` has no outline.",
        "",
        "| Code point | Group | Meaning |",
        "|---|---|---|",
    ]
    for g in glyphs:
        meaning = g.meaning
        if meaning.startswith(("plain ", "text ")):
            head, ch = meaning.rsplit(" ", 1)
            meaning = f"{head} " + ("`` ` ``" if ch == "`" else f"`{ch}`")
        meaning = meaning.replace("|", "\\|")
        lines.append(f"| U+{g.cp:04X} | {g.group} | {meaning} |")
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
