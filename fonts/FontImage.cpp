#include "fonts/FontImage.h"

#include "platform/Paths.h"
#include "platform/SysUtils.h"

#include <QFile>
#include <cstring>
#include <limits>

namespace {
constexpr qint64 kMinimumFontSize = 50;
constexpr qint64 kDirectoryStart = 12;
constexpr qint64 kDirectoryRecordSize = 16;
constexpr qint64 kLowestTableOffset = 11;
constexpr char kTrueTypeVersion[4] = {0x00, 0x01, 0x00, 0x00};
}

bool FontImage::Holds(qint64 position, qint64 length) const
{
    return position >= 0 && length >= 0 && position <= Size() && length <= Size() - position;
}

quint16 FontImage::Word(qint64 position) const
{
    Q_ASSERT(Holds(position, 2));
    const auto* p = reinterpret_cast<const unsigned char*>(bytes_.constData() + position);
    return quint16((p[0] << 8) | p[1]);
}

quint32 FontImage::Long(qint64 position) const
{
    Q_ASSERT(Holds(position, 4));
    const auto* p = reinterpret_cast<const unsigned char*>(bytes_.constData() + position);
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

const char* FontImage::At(qint64 position) const
{
    Q_ASSERT(Holds(position, 0));
    return bytes_.constData() + position;
}

std::optional<FontImage> LoadFontImage(const QString& fileName)
{
    if (!FileExists(fileName))
        return std::nullopt;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;

    char version[4];
    if (file.read(version, sizeof version) != sizeof version)
        throw EReadError(QStringLiteral("The font file \"%1\" could not be read: it holds fewer than 4 bytes.")
                             .arg(fileName));

    const qint64 size = file.size();
    // The file size is a signed 32-bit number; larger files are no fonts of ours.
    if (size < kMinimumFontSize || size > std::numeric_limits<qint32>::max()
        || std::memcmp(version, kTrueTypeVersion, sizeof version) != 0)
        return std::nullopt;

    if (!file.seek(0))
        return std::nullopt;
    QByteArray bytes = file.read(size);
    if (bytes.size() != size)
        return std::nullopt;
    return FontImage(std::move(bytes));
}

std::optional<qint64> FindFontTable(const FontImage& image, const char (&tag)[5])
{
    if (!image.Holds(4, 2))
        return std::nullopt;
    const qint64 tableCount = image.Word(4);
    for (qint64 i = 0; i < tableCount; ++i) {
        const qint64 record = kDirectoryStart + i * kDirectoryRecordSize;
        if (!image.Holds(record, kDirectoryRecordSize))
            return std::nullopt;
        if (std::memcmp(image.At(record), tag, 4) != 0)
            continue;
        const qint64 offset = image.Long(record + 8);
        if (offset < kLowestTableOffset || offset > image.Size())
            return std::nullopt;
        return offset;
    }
    return std::nullopt;
}
