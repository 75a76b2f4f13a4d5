/*
 * Loads the file as a font image and reads its table directory, then requires every listed table,
 * a 'name' table long enough for its header and all the records its count announces, and an 'OS/2'
 * table at least as long as version 0. Any failure, the short-file read error included, gives
 * false.
 */
#include "fonts/FontCheck.h"

#include "fonts/FontImage.h"
#include "platform/SysUtils.h"

#include <algorithm>

namespace {
// A 'name' table starts with a 6-byte header whose second word counts the 12-byte records that
// follow.
constexpr qint64 kNameHeaderSize = 6;
constexpr qint64 kNameRecordSize = 12;
// Version 0 of the table, the shortest there is.
constexpr qint64 kShortestOS2 = 78;

// The tables without which no program draws a TrueType-outline font.
constexpr const char* kRequiredTables[] = {"cmap", "glyf", "head", "hhea", "hmtx",
                                           "loca", "maxp", "name", "OS/2", "post"};

const FontTableRecord* Find(const std::vector<FontTableRecord>& directory, const char* tag)
{
    const auto found = std::find_if(directory.begin(), directory.end(),
                                    [tag](const FontTableRecord& r) { return r.Tag == tag; });
    return found == directory.end() ? nullptr : &*found;
}
}

bool IsWholeFont(const QString& fileName)
{
    std::optional<FontImage> image;
    try {
        image = LoadFontImage(fileName);
    } catch (const EReadError&) {
        return false; // fewer than 4 bytes
    }
    if (!image)
        return false;
    const std::optional<std::vector<FontTableRecord>> directory = ReadTableDirectory(*image);
    if (!directory)
        return false;

    for (const char* tag : kRequiredTables)
        if (!Find(*directory, tag))
            return false;

    // Never null: the loop above has already returned for any missing required table.
    const FontTableRecord* name = Find(*directory, "name");
    if (name->Length < kNameHeaderSize || !image->Holds(name->Offset, kNameHeaderSize))
        return false;
    const qint64 records = image->Word(name->Offset + 2);
    // With 3 records the table needs at least 6 + 3 × 12 = 42 bytes.
    if (name->Length < kNameHeaderSize + records * kNameRecordSize)
        return false;
    return Find(*directory, "OS/2")->Length >= kShortestOS2;
}
