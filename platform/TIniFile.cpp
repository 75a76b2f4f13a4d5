#include "platform/TIniFile.h"

#include "platform/SysUtils.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <optional>

namespace {

const QByteArray Utf8Bom("\xEF\xBB\xBF");

enum class Kind { Blank, Comment, Section, Key, Other };

struct Entry {
    Kind kind = Kind::Other;
    QString name;
    qsizetype valueStart = -1; // byte offset of a key's value in its line
};

Entry Classify(const QByteArray& text)
{
    const QString line = QString::fromUtf8(text).trimmed();
    if (line.isEmpty())
        return {Kind::Blank, {}, -1};
    if (line.startsWith(u';') || line.startsWith(u'#'))
        return {Kind::Comment, {}, -1};
    if (line.startsWith(u'[')) {
        const qsizetype close = line.indexOf(u']');
        if (close > 0)
            return {Kind::Section, line.mid(1, close - 1).trimmed(), -1};
    }
    // "=" is one byte in UTF-8 and never part of another character, so the
    // byte offset is safe to cut at.
    const qsizetype equals = text.indexOf('=');
    if (equals >= 0) {
        const QString name = QString::fromUtf8(text.left(equals)).trimmed();
        if (!name.isEmpty())
            return {Kind::Key, name, equals + 1};
    }
    return {Kind::Other, {}, -1};
}

bool SameName(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

int DigitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (base == 16 && u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (base == 16 && u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The whole-number rules documented at ReadBool.
std::optional<qint64> ToInteger(const QString& text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    int base = 10;
    qint64 limit = negative ? Q_INT64_C(2147483648) : Q_INT64_C(2147483647);
    if (text.size() - i >= 3 && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        limit = Q_INT64_C(0xFFFFFFFF);
        i += 2;
    }
    if (i == text.size())
        return std::nullopt;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], base);
        if (digit < 0)
            return std::nullopt;
        value = value * base + digit;
        if (value > limit)
            return std::nullopt;
    }
    return negative ? -value : value;
}

bool HasLineBreakOrNul(const QString& text)
{
    return text.contains(u'\n') || text.contains(u'\r') || text.contains(QChar(u'\0'));
}

// A name that reads back as itself from a line of its own.
bool IsPlainName(const QString& name)
{
    return !name.isEmpty() && name == name.trimmed() && !HasLineBreakOrNul(name);
}

void CheckStorable(const QString& section, const QString& ident, const QString& value)
{
    if (!IsPlainName(section) || section.contains(u']'))
        throw Exception(QStringLiteral("\"%1\" cannot be stored as a section name.").arg(section));
    if (!IsPlainName(ident) || ident.contains(u'=') || ident.startsWith(u';') || ident.startsWith(u'#')
        || ident.startsWith(u'['))
        throw Exception(QStringLiteral("\"%1\" cannot be stored as a key name.").arg(ident));
    if (HasLineBreakOrNul(value))
        throw Exception(QStringLiteral("The value of \"%1\" cannot be stored: it holds a line break.").arg(ident));
}

bool IsUtf8Text(const QByteArray& bytes)
{
    if (bytes.contains('\0'))
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder(bytes);
    return !decoder.hasError();
}

} // namespace

TIniFile::TIniFile(const QString& FileName) : m_fileName(FileName)
{
    Load();
}

void TIniFile::Load()
{
    QFile file(m_fileName);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        m_readError = file.errorString();
        return;
    }
    QByteArray bytes = file.read(MaxFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        m_readError = file.errorString();
        return;
    }
    if (bytes.size() > MaxFileSize) {
        m_readError = QStringLiteral("it is larger than %1 bytes").arg(MaxFileSize);
        return;
    }
    m_bom = bytes.isEmpty() || bytes.startsWith(Utf8Bom);
    if (bytes.startsWith(Utf8Bom))
        bytes.remove(0, Utf8Bom.size());
    if (!IsUtf8Text(bytes)) {
        m_readError = QStringLiteral("it is not UTF-8 text");
        return;
    }

    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype lf = bytes.indexOf('\n', start);
        if (lf < 0) {
            m_lines.append({bytes.mid(start), {}});
            break;
        }
        const qsizetype end = (lf > start && bytes[lf - 1] == '\r') ? lf - 1 : lf;
        m_lines.append({bytes.mid(start, end - start), bytes.mid(end, lf + 1 - end)});
        start = lf + 1;
    }
    if (!m_lines.isEmpty() && !m_lines.first().end.isEmpty())
        m_lineEnd = m_lines.first().end;
}

int TIniFile::FindKey(const QString& Section, const QString& Ident) const
{
    bool inSection = false;
    for (int i = 0; i < m_lines.size(); ++i) {
        const Entry entry = Classify(m_lines[i].text);
        if (entry.kind == Kind::Section)
            inSection = SameName(entry.name, Section);
        else if (inSection && entry.kind == Kind::Key && SameName(entry.name, Ident))
            return i;
    }
    return -1;
}

int TIniFile::FindSection(const QString& Section) const
{
    for (int i = 0; i < m_lines.size(); ++i) {
        const Entry entry = Classify(m_lines[i].text);
        if (entry.kind == Kind::Section && SameName(entry.name, Section))
            return i;
    }
    return -1;
}

int TIniFile::InsertLine(int after, const QByteArray& text)
{
    if (after >= 0 && m_lines[after].end.isEmpty())
        m_lines[after].end = m_lineEnd;
    m_lines.insert(after + 1, {text, m_lineEnd});
    return after + 1;
}

int TIniFile::AppendSection(const QString& Section)
{
    int last = int(m_lines.size()) - 1;
    if (last >= 0 && Classify(m_lines[last].text).kind != Kind::Blank)
        last = InsertLine(last, {});
    const int header = InsertLine(last, '[' + Section.toUtf8() + ']');
    InsertLine(header, {});
    return header;
}

QString TIniFile::ReadString(const QString& Section, const QString& Ident, const QString& Default) const
{
    const int i = FindKey(Section, Ident);
    if (i < 0)
        return Default;
    const QByteArray& text = m_lines[i].text;
    return QString::fromUtf8(text.mid(Classify(text).valueStart));
}

bool TIniFile::ReadBool(const QString& Section, const QString& Ident, bool Default) const
{
    const std::optional<qint64> value = ToInteger(ReadString(Section, Ident, QString()));
    return value ? *value != 0 : Default;
}

void TIniFile::WriteString(const QString& Section, const QString& Ident, const QString& Value)
{
    CheckStorable(Section, Ident, Value);
    const QByteArray value = Value.toUtf8();
    const int i = FindKey(Section, Ident);
    if (i >= 0) {
        QByteArray& text = m_lines[i].text;
        text = text.left(Classify(text).valueStart) + value;
    } else {
        int header = FindSection(Section);
        if (header < 0)
            header = AppendSection(Section);
        // After the section's last entry, so the blank lines and comments
        // that close it stay between it and the next section.
        int after = header;
        for (int j = header + 1; j < m_lines.size(); ++j) {
            const Kind kind = Classify(m_lines[j].text).kind;
            if (kind == Kind::Section)
                break;
            if (kind == Kind::Key || kind == Kind::Other)
                after = j;
        }
        InsertLine(after, Ident.toUtf8() + '=' + value);
    }
    m_changed = true;
}

void TIniFile::WriteBool(const QString& Section, const QString& Ident, bool Value)
{
    WriteString(Section, Ident, Value ? QStringLiteral("1") : QStringLiteral("0"));
}

QByteArray TIniFile::Contents() const
{
    QByteArray bytes = m_bom ? Utf8Bom : QByteArray();
    for (const Line& line : m_lines)
        bytes += line.text + line.end;
    return bytes;
}

void TIniFile::UpdateFile()
{
    if (!m_changed)
        return;
    const QString name = QDir::toNativeSeparators(m_fileName);
    if (!m_readError.isEmpty())
        throw EFCreateError(QStringLiteral("Cannot write \"%1\": it could not be read (%2), so it was not overwritten.")
                                .arg(name, m_readError));
    // QSaveFile writes a temporary file beside the target and renames it over
    // the target on commit; on any failure the temporary file is removed.
    QSaveFile file(m_fileName);
    const QByteArray bytes = Contents();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EFCreateError(QStringLiteral("Cannot write \"%1\": %2").arg(name, file.errorString()));
    m_changed = false;
}
