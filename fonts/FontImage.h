#pragma once
// A font file as the table readers see it, and its table directory. The file
// stays open and only the parts the readers ask for are read, in aligned
// windows: a large font's glyph data is never copied.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class FontImage {
public:
    FontImage(std::unique_ptr<QFile> file, qint64 size) : file_(std::move(file)), size_(size) {}

    qint64 Size() const { return size_; }
    // True when Length bytes from Position lie wholly inside the file and
    // could be read.
    bool Holds(qint64 position, qint64 length) const;
    // Big-endian numbers and raw bytes; callers check Holds first (a range
    // that is not held reads as zeros, or as no bytes).
    quint16 Word(qint64 position) const;
    quint32 Long(qint64 position) const;
    const char* At(qint64 position, qint64 length) const;

    // What the window cache has done so far, for tests and benchmarks: each
    // lookup examines at most one cached window, however many there are.
    struct CacheCounts {
        qint64 Lookups = 0;
        qint64 WindowsExamined = 0;
        qint64 WindowsRead = 0;
    };
    const CacheCounts& Counts() const { return counts_; }

private:
    struct Window {
        qint64 Start;
        QByteArray Bytes;
        qint64 End() const { return Start + Bytes.size(); }
    };
    // The bytes of [Position, Position + Length), or nullptr.
    const char* Range(qint64 position, qint64 length) const;

    std::unique_ptr<QFile> file_;
    qint64 size_;
    // A deque keeps earlier windows where they are as new ones are added.
    mutable std::deque<Window> windows_;
    // For each aligned block, the window that starts at or before it and
    // reaches furthest: a range starting in the block is cached exactly when
    // that window holds it.
    mutable std::unordered_map<qint64, const Window*> furthest_;
    mutable CacheCounts counts_;
};

// Opens the file without waiting: anything but a regular file (a named pipe,
// a device, a socket) counts as a file that cannot be opened. Nothing (and no
// error) for a missing file, a folder, a file that cannot be opened, one of 4
// to 49 bytes, or one that is no TrueType-outline font (first bytes not
// 00 01 00 00). Raises EReadError for a file of fewer than 4 bytes.
std::optional<FontImage> LoadFontImage(const QString& fileName);

// The offset of the first table with this tag (four ASCII characters, case
// counts), when it is at least 11 and within the file. Only the tag and the
// offset of a directory record are read, so only they must lie in the file.
std::optional<qint64> FindFontTable(const FontImage& image, const char (&tag)[5]);

// One record of the table directory.
struct FontTableRecord {
    QByteArray Tag;
    qint64 Offset;
    qint64 Length;
};

// Every record of the table directory, when the directory and every table it
// lists lie wholly in the file, each table past the directory.
std::optional<std::vector<FontTableRecord>> ReadTableDirectory(const FontImage& image);
