#include "fonts/AnsiText.h"
#include "fonts/FontImage.h"
#include "fonts/FontTables.h"

#include <QByteArray>

namespace {
constexpr qint64 kNameHeaderSize = 6;
constexpr qint64 kNameRecordSize = 12;
constexpr qint64 kLongestName = 63;

// The first record of the held name ID, in table order, whose string has
// 1 to 63 bytes that lie in the file. Records past the end of the file end
// the search.
std::optional<QString> FindNameString(const FontImage& image, qint64 table, uint16_t heldID)
{
    const qint64 recordCount = image.Word(table + 2);
    const qint64 storage = table + image.Word(table + 4);
    for (qint64 i = 0; i < recordCount; ++i) {
        const qint64 record = table + kNameHeaderSize + i * kNameRecordSize;
        if (!image.Holds(record, kNameRecordSize))
            return std::nullopt;
        if (SwapWord(image.Word(record + 6)) != heldID)
            continue;
        const qint64 length = image.Word(record + 8);
        const qint64 start = storage + image.Word(record + 10);
        if (length < 1 || length > kLongestName || !image.Holds(start, length))
            continue;
        QByteArray bytes(length, Qt::Uninitialized);
        MoveBytes(bytes.data(), image.At(start, length), std::size_t(length));
        return AnsiToUnicode(bytes);
    }
    return std::nullopt;
}
}

TFontNameInfo ReadFontNameInfo(const QString& fileName)
{
    TFontNameInfo info;
    const std::optional<FontImage> image = LoadFontImage(fileName);
    if (!image)
        return info;
    const std::optional<qint64> table = FindFontTable(*image, "name");
    if (!table || !image->Holds(*table, kNameHeaderSize))
        return info;
    for (uint16_t id = NextFontNameID(NameIDEnd); id != NameIDEnd; id = NextFontNameID(id))
        if (const std::optional<QString> text = FindNameString(*image, *table, id))
            SetFontNameField(id, info, *text);
    return info;
}
