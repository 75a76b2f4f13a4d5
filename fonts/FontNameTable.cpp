#include "fonts/AnsiText.h"
#include "fonts/FontImage.h"
#include "fonts/FontTables.h"

#include <QByteArray>
#include <QtEndian>
#include <algorithm>
#include <array>

namespace {
constexpr qint64 kNameHeaderSize = 6;
constexpr qint64 kNameRecordSize = 12;
constexpr qint64 kLongestName = 63;
constexpr int kNameIDs = 23; // a record's name ID, as stored, from 0 to 22

// The name IDs of the reading order, indexed by the ID as a record stores it
// (the held ID with its bytes swapped).
std::array<bool, kNameIDs> WantedNameIDs()
{
    std::array<bool, kNameIDs> wanted{};
    for (uint16_t id = NextFontNameID(NameIDEnd); id != NameIDEnd; id = NextFontNameID(id))
        wanted[SwapWord(id)] = true;
    return wanted;
}

quint16 WordAt(const char* bytes)
{
    return qFromBigEndian<quint16>(bytes);
}
}

// One walk through the records in table order: each wanted ID takes the first
// of its records whose string has 1 to 63 bytes that lie in the file, and the
// walk ends once every ID has one. A record that runs past the end of the
// file ends it too, so the records before it are read as one range.
TFontNameInfo ReadFontNameInfo(const QString& fileName)
{
    TFontNameInfo info;
    const std::optional<FontImage> image = LoadFontImage(fileName);
    if (!image)
        return info;
    const std::optional<qint64> table = FindFontTable(*image, "name");
    if (!table || !image->Holds(*table, kNameHeaderSize))
        return info;

    const qint64 storage = *table + image->Word(*table + 4);
    const qint64 firstRecord = *table + kNameHeaderSize;
    const qint64 recordCount = qMin<qint64>(image->Word(*table + 2), (image->Size() - firstRecord) / kNameRecordSize);
    if (!image->Holds(firstRecord, recordCount * kNameRecordSize))
        return info;
    const char* records = image->At(firstRecord, recordCount * kNameRecordSize);

    std::array<bool, kNameIDs> wanted = WantedNameIDs();
    auto missing = std::count(wanted.begin(), wanted.end(), true);
    for (qint64 i = 0; i < recordCount && missing > 0; ++i) {
        const char* record = records + i * kNameRecordSize;
        const quint16 id = WordAt(record + 6);
        if (id >= kNameIDs || !wanted[id])
            continue;
        const qint64 length = WordAt(record + 8);
        const qint64 start = storage + WordAt(record + 10);
        if (length < 1 || length > kLongestName || !image->Holds(start, length))
            continue;
        QByteArray bytes(length, Qt::Uninitialized);
        MoveBytes(bytes.data(), image->At(start, length), std::size_t(length));
        SetFontNameField(SwapWord(id), info, AnsiToUnicode(bytes));
        wanted[id] = false;
        --missing;
    }
    return info;
}
