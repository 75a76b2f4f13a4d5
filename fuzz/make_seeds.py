#!/usr/bin/python3
"""Writes the seed fonts of the font fuzzers into fuzz/seeds/.

Two real TrueType fonts (made with fontTools) and small hand-built files that
are damaged in the ways the readers must survive.
"""
import os
import struct

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

SEEDS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeds")


def real_font(family, fs_type):
    fb = FontBuilder(1000, isTTF=True)
    fb.setupGlyphOrder([".notdef", "A"])
    fb.setupCharacterMap({0x41: "A"})
    pen = TTGlyphPen(None)
    pen.moveTo((100, 0))
    pen.lineTo((500, 700))
    pen.lineTo((900, 0))
    pen.closePath()
    box = pen.glyph()
    fb.setupGlyf({".notdef": TTGlyphPen(None).glyph(), "A": box})
    fb.setupHorizontalMetrics({".notdef": (500, 0), "A": (1000, 100)})
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupNameTable({"familyName": family, "styleName": "Regular",
                       "uniqueFontIdentifier": "Version 4.001 2024",
                       "copyright": "\u00a9 Seed"}, mac=True)
    fb.setupOS2(fsType=fs_type, achVendID="VXSD")
    fb.setupPost()
    return fb


def directory(tables, version=b"\x00\x01\x00\x00", count=None):
    """Header, directory and tables laid out one after the other."""
    count = len(tables) if count is None else count
    out = bytearray(version + struct.pack(">HHHH", count, 0, 0, 0))
    offset = 12 + 16 * len(tables)
    for tag, data in tables:
        out += tag + struct.pack(">III", 0, offset, len(data))
        offset += len(data)
    for _, data in tables:
        out += data
    return bytes(out)


def name_table(records, storage_gap=0):
    """records: (platform, name ID, bytes); each string stored in turn."""
    head = struct.pack(">HHH", 0, len(records), 6 + 12 * len(records) + storage_gap)
    body, storage = b"", b""
    for platform, name_id, text in records:
        body += struct.pack(">HHHHHH", platform, 0, 0, name_id, len(text), len(storage))
        storage += text
    return head + body + b"\0" * storage_gap + storage


def os2_block(fs_type=0, version=4):
    block = bytearray(96)
    struct.pack_into(">HhHHH", block, 0, version, 500, 400, 5, fs_type)
    block[58:62] = b"VXSD"
    return bytes(block)


REQUIRED_TABLES = [b"cmap", b"glyf", b"head", b"hhea", b"hmtx", b"loca", b"maxp", b"name", b"OS/2", b"post"]


def least_whole_font(names, os2_size=96, extra=()):
    """Every table a TrueType font needs, each as small as the check allows."""
    tables = [(tag, names if tag == b"name" else os2_block()[:os2_size] if tag == b"OS/2" else b"\0" * 4)
              for tag in REQUIRED_TABLES]
    return directory(tables + list(extra))


def place_last_table(font, offset, length):
    """Points the directory's last record at Offset with Length."""
    count = struct.unpack_from(">H", font, 4)[0]
    out = bytearray(font)
    struct.pack_into(">II", out, 12 + 16 * (count - 1) + 8, offset, length)
    return bytes(out)


def write(name, data):
    with open(os.path.join(SEEDS, name), "wb") as f:
        f.write(data)


def main():
    os.makedirs(SEEDS, exist_ok=True)
    real_font("Vexa Seed", 0).save(os.path.join(SEEDS, "real-embeddable.ttf"))
    real_font("Vexa Seed N", 2).save(os.path.join(SEEDS, "real-not-embeddable.ttf"))

    utf16 = "Version 4.001 2024".encode("utf-16-be")
    names = name_table([(1, 3, b"Mac id"), (3, 3, utf16[:62]), (3, 1, b"Vexa"),
                        (3, 19, b"\x80\x99\xa9"), (3, 18, b"skip")])
    good = directory([(b"head", b"\0" * 7), (b"name", names), (b"OS/2", os2_block())])
    write("small-valid.ttf", good)
    write("truncated.ttf", good[:len(good) // 2])
    write("three-bytes.ttf", good[:3])
    write("otto.otf", directory([(b"name", names)], version=b"OTTO"))
    write("collection.ttc", b"ttcf" + good[4:])
    write("too-many-tables.ttf", directory([(b"name", names)], count=0xFFFF))
    write("name-records-past-end.ttf",
          directory([(b"name", struct.pack(">HHH", 0, 500, 0xFFFF) + b"\0" * 40)]))
    write("os2-version0.ttf", directory([(b"OS/2", os2_block(version=0)[:78])]) + b"\xAB" * 18)
    write("os2-at-end.ttf", directory([(b"OS/2", os2_block()[:60])]))
    whole = least_whole_font(names)
    write("least-whole.ttf", whole)
    write("least-whole-short-os2.ttf", least_whole_font(names, os2_size=77))
    write("least-whole-cut-off.ttf", whole[:-1])
    write("table-past-4gib.ttf", place_last_table(least_whole_font(names, extra=[(b"kern", b"")]),
                                                  0xFFFFFF00, 0x200))
    write("table-in-directory.ttf", place_last_table(least_whole_font(names, extra=[(b"kern", b"abcd")]), 12, 4))
    write("long-and-empty-names.ttf",
          directory([(b"name", name_table([(3, 3, b"x" * 64), (3, 3, b""), (3, 3, b"y" * 63)]))]))


if __name__ == "__main__":
    main()
