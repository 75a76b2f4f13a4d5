/*
 * Reads the fixed 96-byte block at the start of a font's 'OS/2' table into a TFontOS2Info.
 * ReadFontOS2Info loads the file, finds the table and checks that the whole block lies in the
 * file. Only then does DecodeOS2Block read each field at its fixed offset with big-endian Word and
 * Long reads, so no field needs a check of its own.
 */
#include "fonts/FontImage.h"
#include "fonts/FontTables.h"

namespace {
constexpr qint64 kOS2BlockSize = 96;

// Version 0 and 1 tables are shorter than the block: their last fields take
// whatever bytes follow the table in the file, as long as they are in it.
TFontOS2Info DecodeOS2Block(const FontImage& image, qint64 t)
{
    TFontOS2Info os2;
    os2.Version = image.Word(t + 0);
    os2.AvCharWidth = image.Word(t + 2);
    os2.WeightClass = image.Word(t + 4);
    os2.WidthClass = image.Word(t + 6);
    os2.fsType = image.Word(t + 8);
    os2.SubScriptXSize = image.Word(t + 10);
    os2.SubscriptYSize = image.Word(t + 12);
    os2.SubScriptXOffset = image.Word(t + 14);
    os2.SubscriptYOffset = image.Word(t + 16);
    os2.SuperscriptXSize = image.Word(t + 18);
    os2.SuperscriptYSize = image.Word(t + 20);
    os2.SuperscriptXOffset = image.Word(t + 22);
    os2.SuperscriptYOffset = image.Word(t + 24);
    os2.StrikeoutSize = image.Word(t + 26);
    os2.StrikeoutPosition = image.Word(t + 28);
    os2.FamilyClass = image.Word(t + 30);
    // The ten panose bytes sit at offsets 32 to 41 and are copied as they are, so the next field
    // starts at 42.
    MoveBytes(os2.panose.data(), image.At(t + 32, qint64(os2.panose.size())), os2.panose.size());
    os2.UnicodeRange1 = image.Long(t + 42);
    os2.UnicodeRange2 = image.Long(t + 46);
    os2.UnicodeRange3 = image.Long(t + 50);
    os2.UnicodeRange4 = image.Long(t + 54);
    // The four vendor bytes at offsets 58 to 61 are copied in file order, without swapping.
    MoveBytes(os2.VendID.data(), image.At(t + 58, qint64(os2.VendID.size())), os2.VendID.size());
    os2.Selection = image.Word(t + 62);
    os2.FirstCharIndex = image.Word(t + 64);
    os2.LastCharIndex = image.Word(t + 66);
    os2.TypoAscender = image.Word(t + 68);
    os2.TypoDescender = image.Word(t + 70);
    os2.TypoLineGap = image.Word(t + 72);
    os2.WinAscent = image.Word(t + 74);
    os2.WinDescent = image.Word(t + 76);
    os2.CodePageRange1 = image.Long(t + 78);
    os2.CodePageRange2 = image.Long(t + 82);
    os2.Height = image.Word(t + 86);
    os2.CapHeight = image.Word(t + 88);
    os2.DefaultChar = image.Word(t + 90);
    os2.BreakChar = image.Word(t + 92);
    os2.MaxContent = image.Word(t + 94);
    return os2;
}
}

TFontOS2Info ReadFontOS2Info(const QString& fileName)
{
    const std::optional<FontImage> image = LoadFontImage(fileName);
    if (!image)
        return {};
    const std::optional<qint64> table = FindFontTable(*image, "OS/2");
    // One check covers all 96 bytes. A table whose offset lies fewer than 96 bytes before the end
    // of the file gives the all-zero record, not a partly filled one.
    if (!table || !image->Holds(*table, kOS2BlockSize))
        return {};
    return DecodeOS2Block(*image, *table);
}
