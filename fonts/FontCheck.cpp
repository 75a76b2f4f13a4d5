#include "fonts/FontCheck.h"

#include "fonts/FontImage.h"
#include "platform/SysUtils.h"

#include <cstring>

namespace {
constexpr qint64 kDirectoryStart = 12;
constexpr qint64 kDirectoryRecordSize = 16;
constexpr qint64 kNameHeaderSize = 6;
constexpr qint64 kNameRecordSize = 12;
// Version 0 of the table, the shortest there is.
constexpr qint64 kShortestOS2 = 78;

// The tables without which no program draws a TrueType-outline font.
constexpr const char* kRequiredTables[] = {"cmap", "glyf", "head", "hhea", "hmtx",
                                           "loca", "maxp", "name", "OS/2", "post"};

struct TableRecord {
    qint64 Offset;
    qint64 Length;
};

// The record of Tag among the Count records of the directory, if any.
const char* FindRecord(const char* directory, qint64 count, const char* tag)
{
    for (qint64 i = 0; i < count; ++i)
        if (std::memcmp(directory + i * kDirectoryRecordSize, tag, 4) == 0)
            return directory + i * kDirectoryRecordSize;
    return nullptr;
}

quint32 LongAt(const char* bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

TableRecord RecordOf(const char* record)
{
    return {LongAt(record + 8), LongAt(record + 12)};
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
    if (!image || !image->Holds(4, 2))
        return false;
    const qint64 count = image->Word(4);
    if (!image->Holds(kDirectoryStart, count * kDirectoryRecordSize))
        return false;
    const char* directory = image->At(kDirectoryStart, count * kDirectoryRecordSize);

    const qint64 directoryEnd = kDirectoryStart + count * kDirectoryRecordSize;
    for (qint64 i = 0; i < count; ++i) {
        const TableRecord table = RecordOf(directory + i * kDirectoryRecordSize);
        if (table.Offset < directoryEnd || table.Length > image->Size() - table.Offset)
            return false;
    }
    for (const char* tag : kRequiredTables)
        if (!FindRecord(directory, count, tag))
            return false;

    const TableRecord name = RecordOf(FindRecord(directory, count, "name"));
    if (name.Length < kNameHeaderSize || !image->Holds(name.Offset, kNameHeaderSize))
        return false;
    const qint64 records = image->Word(name.Offset + 2);
    if (name.Length < kNameHeaderSize + records * kNameRecordSize)
        return false;
    return RecordOf(FindRecord(directory, count, "OS/2")).Length >= kShortestOS2;
}
