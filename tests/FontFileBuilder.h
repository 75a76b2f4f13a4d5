#pragma once
// Writes small TrueType files for the reader tests: a header, a directory and
// tables, with room for damage (tables at chosen offsets, duplicate or
// miscased tags, a table count that claims more than the file holds).
#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>
#include <vector>

namespace fontfile {

inline QByteArray Word(quint16 value)
{
    const char bytes[2] = {char(value >> 8), char(value & 0xFF)};
    return QByteArray(bytes, 2);
}

inline QByteArray Long(quint32 value)
{
    return Word(quint16(value >> 16)) + Word(quint16(value & 0xFFFF));
}

struct NameRecord {
    quint16 platform;
    quint16 nameID;
    QByteArray text;
    std::optional<quint16> length = {};       // the text's length unless given
    std::optional<quint16> stringOffset = {}; // where the text was stored unless given
};

// A 'name' table: header, records, then the texts one after the other.
// RecordCount overrides the number the header claims.
inline QByteArray NameTable(const std::vector<NameRecord>& records,
                            std::optional<quint16> recordCount = {})
{
    const auto count = quint16(records.size());
    QByteArray table = Word(0) + Word(recordCount.value_or(count)) + Word(quint16(6 + 12 * count));
    QByteArray storage;
    for (const NameRecord& r : records) {
        table += Word(r.platform) + Word(r.platform == 3 ? 1 : 0) + Word(0) + Word(r.nameID)
            + Word(r.length.value_or(quint16(r.text.size())))
            + Word(r.stringOffset.value_or(quint16(storage.size())));
        storage += r.text;
    }
    return table + storage;
}

// An 'OS/2' block of Size bytes, zero but for its version and fsType.
inline QByteArray OS2Table(quint16 fsType, int size = 96, quint16 version = 4)
{
    QByteArray table(size, '\0');
    table.replace(0, 2, Word(version));
    table.replace(8, 2, Word(fsType));
    return table.left(size);
}

class FontFileBuilder {
public:
    FontFileBuilder& Version(const QByteArray& fourBytes)
    {
        version_ = fourBytes;
        return *this;
    }
    // Placed after the directory and the tables added before it.
    FontFileBuilder& Table(const QByteArray& tag, const QByteArray& data)
    {
        tables_.push_back({tag, data, std::nullopt, std::nullopt});
        return *this;
    }
    // Placed at Offset; the header and the directory are written over it
    // where they meet. With no data it only points there. The directory gives
    // the data's length unless Length claims another.
    FontFileBuilder& TableAt(const QByteArray& tag, const QByteArray& data, quint32 offset,
                             std::optional<quint32> length = {})
    {
        tables_.push_back({tag, data, offset, length});
        return *this;
    }
    FontFileBuilder& ClaimTables(quint16 count)
    {
        claimedTables_ = count;
        return *this;
    }
    // Bytes after everything else.
    FontFileBuilder& Append(const QByteArray& tail)
    {
        tail_ += tail;
        return *this;
    }

    QByteArray Build() const
    {
        const auto count = quint16(tables_.size());
        QByteArray directory = version_ + Word(claimedTables_.value_or(count)) + Word(0) + Word(0) + Word(0);
        QByteArray file(directory.size() + 16 * count, '\0');
        qint64 next = file.size();
        for (const Table_& t : tables_) {
            const qint64 offset = t.offset ? qint64(*t.offset) : next;
            if (!t.offset)
                next += t.data.size();
            directory += t.tag + Long(0) + Long(quint32(offset)) + Long(t.length.value_or(quint32(t.data.size())));
            if (t.data.isEmpty())
                continue;
            if (file.size() < offset + t.data.size())
                file.resize(offset + t.data.size(), '\0');
            file.replace(offset, t.data.size(), t.data);
        }
        file.replace(0, directory.size(), directory);
        return file + tail_;
    }

    QString WriteTo(const QString& path) const
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(Build());
        return path;
    }

private:
    struct Table_ {
        QByteArray tag;
        QByteArray data;
        std::optional<quint32> offset;
        std::optional<quint32> length;
    };
    QByteArray version_ = QByteArray("\x00\x01\x00\x00", 4);
    std::vector<Table_> tables_;
    std::optional<quint16> claimedTables_;
    QByteArray tail_;
};

} // namespace fontfile
