/*
 * Reads TrueType files without loading them whole. LoadFontImage accepts only regular files with
 * the TrueType version mark and a size in range; FontImage then hands out byte ranges through
 * 4096-byte-aligned windows read on first use, and the directory readers take tags, offsets and
 * lengths through those ranges, each access checked against the file's bounds.
 */
#include "fonts/FontImage.h"

#include "platform/SysUtils.h"

#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr qint64 kMinimumFontSize = 50;
// The directory follows the 12-byte offset table; each 16-byte record holds tag, checksum, offset
// and length, so the offset sits at byte 8 and the length at byte 12.
constexpr qint64 kDirectoryStart = 12;
constexpr qint64 kDirectoryRecordSize = 16;
constexpr qint64 kDirectoryOffsetField = 8;
constexpr qint64 kLowestTableOffset = 11;
constexpr qint64 kWindowAlignment = 4096;
constexpr char kTrueTypeVersion[4] = {0x00, 0x01, 0x00, 0x00};

// Opened without waiting, so that a named pipe in place of a font cannot hold
// the program up: anything but a regular file is refused before a byte is
// read. Reads from a regular file ignore the non-blocking flag.
std::unique_ptr<QFile> OpenRegularFile(const QString& fileName)
{
    const int handle = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return nullptr;
    struct stat status {};
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(handle);
        return nullptr;
    }
    // The file takes the handle over only when it opens: after a failed open
    // the handle is still ours to close.
    auto file = std::make_unique<QFile>();
    if (!file->open(handle, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return nullptr;
    }
    return file;
}
}

// Returns a pointer to length bytes at position, or null when the range leaves the file or its
// read fails. It first tries the window recorded for the position's 4096-byte block; when that
// window ends too soon, it reads a new one from the block's start to the range's end rounded up to
// 4096, capped at the file size.
const char* FontImage::Range(qint64 position, qint64 length) const
{
    // Testing length against size_ minus position, once position is known to lie in the file,
    // keeps position + length from overflowing.
    if (position < 0 || length < 0 || position > size_ || length > size_ - position)
        return nullptr;
    ++counts_.Lookups;
    const qint64 block = position / kWindowAlignment;
    if (const auto cached = furthest_.find(block); cached != furthest_.end()) {
        ++counts_.WindowsExamined;
        const Window& w = *cached->second;
        if (position + length <= w.End())
            return w.Bytes.constData() + (position - w.Start);
    }
    const qint64 start = block * kWindowAlignment;
    // For position 5000 and length 10000 in a 20000-byte file: block 1, start 4096, and the end
    // 15000 rounds up to 16384.
    const qint64 end = qMin(size_, (position + length + kWindowAlignment - 1) / kWindowAlignment * kWindowAlignment);
    if (!file_->seek(start))
        return nullptr;
    QByteArray bytes = file_->read(end - start);
    if (bytes.size() != end - start)
        return nullptr;
    ++counts_.WindowsRead;
    const Window& window = windows_.emplace_back(Window{start, std::move(bytes)});
    // Each block the new window covers keeps whichever window reaches furthest; in the example
    // above these are blocks 1 to 3.
    for (qint64 b = block; b * kWindowAlignment < end; ++b) {
        const Window*& furthest = furthest_[b];
        if (!furthest || furthest->End() < end)
            furthest = &window;
    }
    return window.Bytes.constData() + (position - start);
}

bool FontImage::Holds(qint64 position, qint64 length) const
{
    return Range(position, length) != nullptr;
}

// Big-endian, so bytes 0x01 0x02 read as 258; a range outside the file reads as 0, which
// FindFontTable tells apart by testing Holds first.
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
    // A range outside the file yields this single zero byte, never null.
    static const char none[1] = {0};
    const char* p = Range(position, length);
    return p ? p : none;
}

std::optional<FontImage> LoadFontImage(const QString& fileName)
{
    std::unique_ptr<QFile> file = OpenRegularFile(fileName);
    if (!file)
        return std::nullopt;

    char version[4];
    // Fewer than 4 bytes raise EReadError rather than giving no image; IsWholeFont turns that into
    // false.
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

// Returns the offset of the first record tagged tag, comparing its 4 characters, or none when a
// needed field lies outside the file or the offset is out of range.
std::optional<qint64> FindFontTable(const FontImage& image, const char (&tag)[5])
{
    if (!image.Holds(4, 2))
        return std::nullopt;
    const qint64 tableCount = image.Word(4);
    for (qint64 i = 0; i < tableCount; ++i) {
        const qint64 record = kDirectoryStart + i * kDirectoryRecordSize;
        if (!image.Holds(record, 4))
            return std::nullopt;
        if (std::memcmp(image.At(record, 4), tag, 4) != 0)
            continue;
        if (!image.Holds(record + kDirectoryOffsetField, 4))
            return std::nullopt;
        const qint64 offset = image.Long(record + kDirectoryOffsetField);
        if (offset < kLowestTableOffset || offset > image.Size())
            return std::nullopt;
        return offset;
    }
    return std::nullopt;
}

// Reads every record or none: one table that starts inside the offset table or directory, or runs
// past the file's end, rejects the whole directory.
std::optional<std::vector<FontTableRecord>> ReadTableDirectory(const FontImage& image)
{
    if (!image.Holds(4, 2))
        return std::nullopt;
    const qint64 count = image.Word(4);
    if (!image.Holds(kDirectoryStart, count * kDirectoryRecordSize))
        return std::nullopt;
    // With 10 tables the directory ends at 12 + 10 × 16 = 172, the earliest offset a table may
    // have.
    const qint64 directoryEnd = kDirectoryStart + count * kDirectoryRecordSize;
    std::vector<FontTableRecord> records;
    records.reserve(std::size_t(count));
    for (qint64 i = 0; i < count; ++i) {
        const qint64 record = kDirectoryStart + i * kDirectoryRecordSize;
        const FontTableRecord table{QByteArray(image.At(record, 4), 4), image.Long(record + kDirectoryOffsetField),
                                    image.Long(record + kDirectoryOffsetField + 4)};
        if (table.Offset < directoryEnd || table.Length > image.Size() - table.Offset)
            return std::nullopt;
        records.push_back(table);
    }
    return records;
}
