#pragma once
// A font file held whole in memory, and its table directory.
#include <QByteArray>
#include <QString>
#include <optional>

class FontImage {
public:
    explicit FontImage(QByteArray bytes) : bytes_(std::move(bytes)) {}

    qint64 Size() const { return bytes_.size(); }
    // True when Length bytes from Position lie wholly inside the image.
    bool Holds(qint64 position, qint64 length) const;
    // Big-endian numbers and raw bytes; callers check Holds first.
    quint16 Word(qint64 position) const;
    quint32 Long(qint64 position) const;
    const char* At(qint64 position) const;

private:
    QByteArray bytes_;
};

// Loads the whole file. Nothing (and no error) for a missing file, a folder,
// a file that cannot be opened, one of 4 to 49 bytes, one that is no
// TrueType-outline font (first bytes not 00 01 00 00), or one that cannot be
// read whole. Raises EReadError for a file of fewer than 4 bytes.
std::optional<FontImage> LoadFontImage(const QString& fileName);

// The offset of the first table with this tag (four ASCII characters, case
// counts), when it is at least 11 and within the file. Directory records that
// run past the end of the file count as absent.
std::optional<qint64> FindFontTable(const FontImage& image, const char (&tag)[5]);
