#!/usr/bin/python3
"""Checks the committed Vexa font files.

  check_fonts.py reproduce   the generator rewrites the same bytes
  check_fonts.py contents    names, embedding flags, coverage, joining, hinting

Exit status 0 passed, 1 failed, 77 skipped (no fontTools here).
"""
import filecmp
import os
import subprocess
import sys
import tempfile

try:
    from fontTools.ttLib import TTFont
except ImportError:
    print("fontTools is not installed: skipped")
    sys.exit(77)

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import autohint  # noqa: E402
from generate import LATIN_ALIASES  # noqa: E402
import layout  # noqa: E402
FONTS = os.path.join(HERE, "..", "fonts")
FILES = {"ICONS.dat": 0, "VexaN-4001.ttf": 2}
VERSION_LINE = b"Version 4.001 2024"


def span(a, b):
    return list(range(a, b + 1))


FRAME = ([0x00EB, 0x00EC, 0x00ED, 0x00E0, 0x00F9]
         + [0x00FB, 0x00FC, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7, 0x00E8, 0x00B2, 0x00B3,
            0x00FF, 0x00BA]
         + span(0x00EE, 0x00F7)
         + [0x00DD, 0x00DE, 0x00DF, 0x2026, 0x0178, 0x017E, 0x03C7]
         + span(0x00C0, 0x00D9))
WELD_FRONT = [0x0101, 0x0105, 0x0107, 0x0109, 0x010C, 0x010D, 0x0110, 0x010B, 0x013D, 0x013F]
WELD_END = [0x0102, 0x0106, 0x0108, 0x010A, 0x010E, 0x010F, 0x013C, 0x013E, 0x0104]
WELD_TYPE = [0x0103] + span(0x0111, 0x013B) + [0x0142, 0x0141, 0x0140]
WELD_TEXT = span(0x0391, 0x03AA) + span(0x03AF, 0x03C0) + span(0x0200, 0x0219) + span(0x021E, 0x022F) + [0x0390]
COMPOSITE = [0x2500, 0x2502, 0x250C, 0x2510, 0x2514, 0x2518, 0x251C, 0x2524, 0x252C, 0x2534, 0x253C,
             0x2550, 0x2551, 0x2552]
PALETTE = [0x018B, 0x00A1, 0x00B1, 0x00B0, 0x2013, 0x00FA, 0x03CD, 0x00E9, 0x00EA, 0x00B9, 0x00B6, 0x2022,
           0x018A, 0x00FE, 0x00BF, 0x00AC, 0x00DB, 0x00DA, 0x00B4, 0x00BB, 0x00AB, 0x0401, 0x0402, 0x0403,
           0x0404, 0x03C9, 0x03CA, 0x201A, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x0192,
           0x00A2, 0x00FD, 0x03CB, 0x03CC, 0x0405, 0x2018, 0x2019, 0x201C, 0x201D, 0x201E, 0x00A8, 0x00B8,
           0x0153, 0x00AE, 0x02DC, 0x0161, 0x00AF, 0x03C8, 0x03CE]
BLANK = [0x0020, 0x00DC]
REQUIRED = sorted(set(FRAME + WELD_FRONT + WELD_END + WELD_TYPE + WELD_TEXT + COMPOSITE + PALETTE + BLANK
                      + span(0x21, 0x7E)))

RULES = {"bottom": (layout.FRAME_BOTTOM, layout.FRAME_BOTTOM + layout.RULE),
         "top": (layout.FRAME_TOP - layout.RULE, layout.FRAME_TOP)}
LINE = (layout.WELD_LINE_BOTTOM, layout.WELD_LINE_BOTTOM + layout.WELD_LINE)

failures = []


def fail(msg):
    failures.append(msg)


def first_name_record(font_bytes, name_id):
    """The first record of an ID in table order with 1 to 63 bytes, as the program reads it."""
    num = int.from_bytes(font_bytes[4:6], "big")
    for i in range(num):
        rec = font_bytes[12 + 16 * i: 28 + 16 * i]
        if rec[0:4] == b"name":
            off = int.from_bytes(rec[8:12], "big")
            count = int.from_bytes(font_bytes[off + 2:off + 4], "big")
            storage = off + int.from_bytes(font_bytes[off + 4:off + 6], "big")
            for k in range(count):
                r = font_bytes[off + 6 + 12 * k: off + 18 + 12 * k]
                length = int.from_bytes(r[8:10], "big")
                start = storage + int.from_bytes(r[10:12], "big")
                if int.from_bytes(r[6:8], "big") == name_id and 1 <= length <= 63:
                    return font_bytes[start:start + length]
    return None


def contours(font, cp):
    return autohint.glyph_contours(font, font.getBestCmap()[cp])


def inside(cs, x, y):
    """Non-zero winding test on straight-edged contours."""
    wn = 0
    for c in cs:
        for (x0, y0), (x1, y1) in zip(c, c[1:] + c[:1]):
            if y0 <= y < y1 and (x1 - x0) * (y - y0) - (x - x0) * (y1 - y0) > 0:
                wn += 1
            elif y1 <= y < y0 and (x1 - x0) * (y - y0) - (x - x0) * (y1 - y0) < 0:
                wn -= 1
    return wn != 0


def samples(x0, x1, n=24):
    return [x0 + (x1 - x0) * i / n for i in range(n + 1)]


def check_band(name, font, cp, y0, y1, x0, x1, what):
    cs = contours(font, cp)
    for y in (y0 + 1, (y0 + y1) / 2, y1 - 1):
        gaps = [x for x in samples(x0, x1) if not inside(cs, x, y)]
        if gaps:
            fail(f"{name}: U+{cp:04X}: {what} broken at y={y} x={gaps[:3]}")
            return


# Frame glyphs of the palettes, besides those the frame composer writes.
PALETTE_FRAME = [0x00E9, 0x00EA, 0x00B9, 0x00B6, 0x2022, 0x018A, 0x00FA, 0x03CD]


def check_hinting(name, font):
    """What keeps rules and lines on the same pixel rows under hinting (see
    layout.py and hints.py)."""
    cmap = font.getBestCmap()
    for alias, cp in LATIN_ALIASES.items():
        if cmap.get(alias) != cmap[cp]:
            fail(f"{name}: U+{alias:04X} does not map to the glyph of U+{cp:04X}")
    for script in ("Latin", "Greek"):
        zones = autohint.zones(font, script)
        x_heights = [h for h, _, x_height in zones if x_height]
        if x_heights != [layout.FRAME_TOP]:
            fail(f"{name}: {script} x-height zone {x_heights}, want the frame top {layout.FRAME_TOP}")
        if layout.WELD_LINE_BOTTOM not in [h for h, side, _ in zones if side == "bottom"]:
            fail(f"{name}: no {script} baseline zone under the weld line")
    for cp in FRAME + PALETTE_FRAME:
        if autohint.sets_glyph_apart(font, cp, {0, layout.FRAME_TOP, -layout.FRAME_TOP}):
            fail(f"{name}: U+{cp:04X}: an edge in a blue zone would move its rules")
    glyf = font["glyf"]
    for cp in FRAME + PALETTE_FRAME + WELD_FRONT + WELD_END + WELD_TYPE + WELD_TEXT:
        if not getattr(glyf[cmap[cp]], "program", None) or not glyf[cmap[cp]].program.getBytecode():
            fail(f"{name}: U+{cp:04X} has no glyph program for its rules")


def check_file(name, fs_type):
    path = os.path.join(FONTS, name)
    raw = open(path, "rb").read()
    if raw[:4] != b"\x00\x01\x00\x00":
        fail(f"{name}: not a TrueType outline font")
    font = TTFont(path)
    names = font["name"]
    if names.getDebugName(1) != "Vexa":
        fail(f"{name}: family {names.getDebugName(1)!r}")
    if first_name_record(raw, 3) != VERSION_LINE:
        fail(f"{name}: first usable name ID 3 record is {first_name_record(raw, 3)!r}")
    if first_name_record(raw, 1) != b"Vexa":
        fail(f"{name}: first usable name ID 1 record is {first_name_record(raw, 1)!r}")
    os2 = font["OS/2"]
    if os2.version < 4 or len(font.reader["OS/2"]) < 96:
        fail(f"{name}: OS/2 table version {os2.version}")
    if os2.fsType != fs_type:
        fail(f"{name}: fsType {os2.fsType}, want {fs_type}")

    if not any(t.format == 4 and t.platformID == 3 for t in font["cmap"].tables):
        fail(f"{name}: no Windows format 4 cmap")
    cmap = font.getBestCmap()
    missing = [cp for cp in REQUIRED if cp not in cmap]
    if missing:
        fail(f"{name}: unmapped " + " ".join(f"U+{cp:04X}" for cp in missing[:20]))
        return
    for cp in cmap:
        blank = not contours(font, cp)
        if blank != (cp in BLANK):
            fail(f"{name}: U+{cp:04X} is {'blank' if blank else 'not blank'}")

    ascent, descent = font["hhea"].ascent, font["hhea"].descent
    if (os2.sTypoAscender, os2.sTypoDescender, os2.usWinAscent, -os2.usWinDescent) != (ascent, descent, ascent, descent):
        fail(f"{name}: hhea and OS/2 vertical metrics disagree")
    glyf = font["glyf"]
    for cp in cmap:
        g = glyf[cmap[cp]]
        if g.numberOfContours > 0 and (g.yMax > ascent or g.yMin < descent):
            fail(f"{name}: U+{cp:04X} reaches beyond the ascent or descent")

    hmtx = font["hmtx"]
    for cp in FRAME:
        adv = hmtx[cmap[cp]][0]
        g = glyf[cmap[cp]]
        if (g.yMin, g.yMax) != (RULES["bottom"][0], RULES["top"][1]):
            fail(f"{name}: U+{cp:04X}: frame glyph spans {g.yMin}..{g.yMax}")
        for which, (y0, y1) in RULES.items():
            check_band(name, font, cp, y0, y1, 0.5, adv - 0.5, f"{which} rule")
    for cp in WELD_TYPE + WELD_TEXT + WELD_FRONT + WELD_END:
        adv = hmtx[cmap[cp]][0]
        x0 = adv - 100 if cp in WELD_FRONT else 0.5
        x1 = 100 if cp in WELD_END else adv - 0.5
        check_band(name, font, cp, LINE[0], LINE[1], x0, x1, "reference line")
    above = span(0x0391, 0x03AA) + span(0x03AF, 0x03C0)
    below = span(0x0200, 0x0219) + span(0x021E, 0x022F)
    for cp in above + below:
        g = glyf[cmap[cp]]
        wanted = g.yMin == LINE[0] and g.yMax > LINE[1] if cp in above else g.yMax == LINE[1] and g.yMin < LINE[0]
        if not wanted:
            fail(f"{name}: U+{cp:04X}: weld text on the wrong side of the line ({g.yMin}..{g.yMax})")
    check_hinting(name, font)


def reproduce():
    with tempfile.TemporaryDirectory() as tmp:
        table = os.path.join(tmp, "GLYPHS.md")
        subprocess.run([sys.executable, os.path.join(HERE, "generate.py"), "--fonts", tmp, "--table", table],
                       check=True)
        for name in FILES:
            if not filecmp.cmp(os.path.join(tmp, name), os.path.join(FONTS, name), shallow=False):
                fail(f"{name}: the generator writes different bytes; rerun generate.py and commit")
        if not filecmp.cmp(table, os.path.join(HERE, "GLYPHS.md"), shallow=False):
            fail("GLYPHS.md is out of date; rerun generate.py and commit")


def main():
    what = sys.argv[1] if len(sys.argv) > 1 else "contents"
    if what == "reproduce":
        reproduce()
    else:
        for name, fs_type in FILES.items():
            check_file(name, fs_type)
    for f in failures:
        print("FAIL:", f)
    print(f"{what}: {'failed' if failures else 'passed'}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
