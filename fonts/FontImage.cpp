#include "fonts/FontImage.h"

#include "platform/Paths.h"
#include "platform/SysUtils.h"

#include <cstring>
#include <limits>

namespace {
constexpr qint64 kMinimumFontSize = 50;
constexpr qint64 kDirectoryStart = 12;
constexpr qint64 kDirectoryRecordSize = 16;
constexpr qint64 kLowestTableOffset = 11;
constexpr qint64 kWindowAlignment = 4096;
constexpr char kTrueTypeVersion[4] = {0x00, 0x01, 0x00, 0x00};
}

const char* FontImage::Range(qint64 position, qint64 length) const
{
    if (position < 0 || length < 0 || position > size_ || length > size_ - position)
        return nullptr;
    for (const Window& w : windows_)
        if (position >= w.Start && position + length <= w.Start + w.Bytes.size())
            return w.Bytes.constData() + (position - w.Start);
    const qint64 start = position - position % kWindowAlignment;
    const qint64 end = qMin(size_, (position + length + kWindowAlignment - 1) / kWindowAlignment * kWindowAlignment);
    if (!file_->seek(start))
        return nullptr;
    QByteArray bytes = file_->read(end - start);
    if (bytes.size() != end - start)
        return nullptr;
    windows_.push_back({start, std::move(bytes)});
    return windows_.back().Bytes.constData() + (position - start);
}

bool FontImage::Holds(qint64 position, qint64 length) const
{
    return Range(position, length) != nullptr;
}

quint16 FontImage::Word(qint64 position) const
{
    const auto* p = reinterpret_cast<const unsigned char*>(Range(position, 2));
    return p ? quint16((p[0] << 8) | p[1]) : 0;
}

quint32 FontImage::Long(qint64 position) const
{
    const auto* p = reinterpret_cast<const unsigned char*>(Range(position, 4));
    return p ? (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]) : 0;
}

const char* FontImage::At(qint64 position, qint64 length) const
{
    static const char none[1] = {0};
    const char* p = Range(position, length);
    return p ? p : none;
}

std::optional<FontImage> LoadFontImage(const QString& fileName)
{
    if (!FileExists(fileName))
        return std::nullopt;
    auto file = std::make_unique<QFile>(fileName);
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;

    char version[4];
    if (file->read(version, sizeof version) != sizeof version)
        throw EReadError(QStringLiteral("The font file \"%1\" could not be read: it holds fewer than 4 bytes.")
                             .arg(fileName));

    const qint64 size = file->size();
    // The file size is a signed 32-bit number; larger files are no fonts of ours.
    if (size < kMinimumFontSize || size > std::numeric_limits<qint32>::max()
        || std::memcmp(version, kTrueTypeVersion, sizeof version) != 0)
        return std::nullopt;
    return FontImage(std::move(file), size);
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
        if (std::memcmp(image.At(record, 4), tag, 4) != 0)
            continue;
        const qint64 offset = image.Long(record + 8);
        if (offset < kLowestTableOffset || offset > image.Size())
            return std::nullopt;
        return offset;
    }
    return std::nullopt;
}
