#!/usr/bin/python3
"""Renders every glyph of a Vexa font file, plus composed frames and weld
symbols, into one PNG for a person to look at.

Usage: specimen.py [OUT.png] [--font FILE]   (needs ImageMagick's convert)
"""
import argparse
import os
import subprocess
import tempfile

from fontTools.ttLib import TTFont

HERE = os.path.dirname(os.path.abspath(__file__))
LABEL_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
COLUMNS = 16
CELL_W, CELL_H = 104, 118
GLYPH_SIZE = 40
SAMPLE_SIZE = 64


def u(*cps):
    return "".join(chr(c) for c in cps)


TOL_05 = (0xEE, 0xF9, 0xEE, 0xF3)
SAMPLES = [
    ("frame", u(0xEB, 0xFB, 0xEC, 0xE0, *TOL_05, 0xDD, 0xEC, 0xC0, 0xED)),
    ("frame, three datums", u(0xEB, 0xE8, 0xEC, 0xF9, 0xEE, 0xEE, 0xEF, 0xEC, 0xC0, 0xDE, 0xEC, 0xC1, 0xEC, 0xC2, 0xED)),
    ("frame, modifiers", u(0xEB, 0xE5, 0xEC, 0xB9, *TOL_05, 0xFA, 0xEF, 0xE9, 0xEC, 0xCD, 0xB6, 0xED)),
    ("composite + frame", u(0x2550) + " " + u(0xEB, 0xFF, 0xEC, 0xEF, 0xF9, 0xF0, 0xEC, 0xC4, 0xED)),
    ("weld", u(0x0105, 0x03BC, 0x022C, 0x0112, 0x0391, 0x0201, 0x0106)),
    ("weld", u(0x0109, 0x03B8, 0x03B6, 0x03B9, 0x0390, 0x0205, 0x0113, 0x0393, 0x0390, 0x0394, 0x0108)),
    ("weld", u(0x013F, 0x0391, 0x0215, 0x0117, 0x03A2, 0x0219, 0x0102) + "  " + u(0x013D, 0x0124, 0x0125, 0x0126, 0x010A)),
    ("text", "Vexa 0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz"),
]


def quote(s):
    return "'" + s.replace("\\", "\\\\").replace("'", "\\'") + "'"


def mvg(font_path, cps, ascent, descent):
    """ascent and descent as fractions of the em."""
    sample_ascent = round(SAMPLE_SIZE * ascent)
    row = 24 + round(SAMPLE_SIZE * (ascent + descent))
    glyph_ascent = round(GLYPH_SIZE * ascent)
    rows = (len(cps) + COLUMNS - 1) // COLUMNS
    top = 40 + len(SAMPLES) * row + 40
    width = COLUMNS * CELL_W + 20
    height = top + rows * CELL_H + 20
    out = [f"viewbox 0 0 {width} {height}", f"fill white rectangle 0,0 {width},{height}", "fill black"]
    y = 40
    for label, s in SAMPLES:
        out += [f"font {quote(LABEL_FONT)}", "font-size 13", f"text 10,{y} {quote(label)}"]
        out += [f"font {quote(font_path)}", f"font-size {SAMPLE_SIZE}", f"text 10,{y + 4 + sample_ascent} {quote(s)}"]
        out += ["font-size 16", f"text {width - 560},{y + 4 + sample_ascent} {quote(s)}"]
        y += row
    for i, cp in enumerate(cps):
        x = 10 + (i % COLUMNS) * CELL_W
        y = top + (i // COLUMNS) * CELL_H
        out += ["fill #eeeeee", f"rectangle {x},{y} {x + CELL_W - 4},{y + CELL_H - 4}", "fill black"]
        out += [f"font {quote(font_path)}", f"font-size {GLYPH_SIZE}",
                f"text {x + 14},{y + 4 + glyph_ascent} {quote(chr(cp))}"]
        out += [f"font {quote(LABEL_FONT)}", "font-size 11", f"text {x + 6},{y + 106} {quote(f'U+{cp:04X}')}"]
    return width, height, "\n".join(out) + "\n"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out", nargs="?", default="/tmp/vexa-specimen.png")
    ap.add_argument("--font", default=os.path.join(HERE, "..", "fonts", "ICONS.dat"))
    args = ap.parse_args()
    font_path = os.path.abspath(args.font)
    font = TTFont(font_path)
    cps = sorted(font.getBestCmap())
    upm = font["head"].unitsPerEm
    width, height, script = mvg(font_path, cps, font["hhea"].ascent / upm, -font["hhea"].descent / upm)
    with tempfile.NamedTemporaryFile("w", suffix=".mvg", encoding="utf-8", delete=False) as f:
        f.write(script)
    try:
        subprocess.run(["convert", "-size", f"{width}x{height}", "mvg:" + f.name, args.out], check=True)
    finally:
        os.unlink(f.name)
    print(args.out)


if __name__ == "__main__":
    main()
