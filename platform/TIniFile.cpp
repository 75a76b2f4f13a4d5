#include "platform/TIniFile.h"

#include "platform/Paths.h"
#include "platform/SysUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <optional>
#include <utility>

namespace {

const QByteArray Utf8Bom("\xEF\xBB\xBF");

enum class Kind { Blank, Comment, Section, Key, Other };

struct Entry {
    Kind kind = Kind::Other;
    QString name;
    // A key's value: the bytes of its line from valueStart up to valueEnd,
    // without the blanks and tabs around it.
    qsizetype valueStart = -1;
    qsizetype valueEnd = -1;
};

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The part of text[from, to) without blanks and tabs at its ends. Both are
// one byte in UTF-8 and never part of another character, and so are "[",
// "]", "=", ";" and "#": cutting at them is safe in any line.
std::pair<qsizetype, qsizetype> Trimmed(const QByteArray& text, qsizetype from, qsizetype to)
{
    while (from < to && IsBlank(text[from]))
        ++from;
    while (to > from && IsBlank(text[to - 1]))
        --to;
    return {from, to};
}

QString TrimmedText(const QByteArray& text, qsizetype from, qsizetype to)
{
    const auto [start, end] = Trimmed(text, from, to);
    return QString::fromUtf8(text.mid(start, end - start));
}

Entry Classify(const QByteArray& text)
{
    const auto [start, end] = Trimmed(text, 0, text.size());
    if (start == end)
        return {Kind::Blank, {}};
    if (text[start] == ';' || text[start] == '#')
        return {Kind::Comment, {}};
    if (text[start] == '[') {
        const qsizetype close = text.indexOf(']', start);
        if (close > start)
            return {Kind::Section, TrimmedText(text, start + 1, close)};
    }
    const qsizetype equals = text.indexOf('=');
    if (equals >= 0) {
        const QString name = TrimmedText(text, 0, equals);
        if (!name.isEmpty()) {
            const auto [valueStart, valueEnd] = Trimmed(text, equals + 1, text.size());
            return {Kind::Key, name, valueStart, valueEnd};
        }
    }
    return {Kind::Other, {}};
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
    const QByteArray bytes = name.toUtf8();
    return !bytes.isEmpty() && Trimmed(bytes, 0, bytes.size()) == std::pair<qsizetype, qsizetype>(0, bytes.size())
           && !HasLineBreakOrNul(name);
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

// Stateless, so a character cut off at the end counts as an error too.
bool IsUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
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
    // Opening a pipe or a device may wait for ever; what stands there is no
    // settings file to replace.
    const QString special = SpecialFileKind(m_fileName);
    if (!special.isEmpty()) {
        m_refusal = QStringLiteral("%1 stands at its path").arg(special);
        return;
    }
    // Nothing there yet, or a link to a file not there yet: a new file.
    QFile file(m_fileName);
    if (!QFileInfo(m_fileName).exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        m_refusal = file.errorString();
        return;
    }
    QByteArray bytes = file.read(MaxFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        m_refusal = file.errorString();
        return;
    }
    if (bytes.size() > MaxFileSize) {
        m_refusal = QStringLiteral("it is larger than %1 bytes").arg(MaxFileSize);
        return;
    }
    m_bom = bytes.isEmpty() || bytes.startsWith(Utf8Bom);
    if (bytes.startsWith(Utf8Bom))
        bytes.remove(0, Utf8Bom.size());
    // Binary, or text in a wide encoding. Lines that merely are not UTF-8
    // are kept, and refused only where they are read (SectionReadable).
    if (bytes.contains('\0')) {
        m_refusal = QStringLiteral("it is not UTF-8 text");
        return;
    }

    // A line ends in LF, CR LF, or a CR alone as older systems wrote it.
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        qsizetype next = end;
        if (next < bytes.size() && bytes[next] == '\r')
            ++next;
        if (next < bytes.size() && bytes[next] == '\n')
            ++next;
        m_lines.append({bytes.mid(start, end - start), bytes.mid(end, next - end)});
        start = next;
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

bool TIniFile::SectionReadable(const QString& Section) const
{
    bool inSection = false;
    for (const Line& line : m_lines) {
        const Entry entry = Classify(line.text);
        if (entry.kind == Kind::Section)
            inSection = SameName(entry.name, Section);
        if (inSection && !IsUtf8(line.text))
            return false;
    }
    return true;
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
    if (i < 0 || !SectionReadable(Section))
        return Default;
    const QByteArray& text = m_lines[i].text;
    const Entry entry = Classify(text);
    return QString::fromUtf8(text.mid(entry.valueStart, entry.valueEnd - entry.valueStart));
}

bool TIniFile::ReadBool(const QString& Section, const QString& Ident, bool Default) const
{
    const std::optional<qint64> value = ToInteger(ReadString(Section, Ident, QString()));
    return value ? *value != 0 : Default;
}

void TIniFile::WriteString(const QString& Section, const QString& Ident, const QString& Value)
{
    CheckStorable(Section, Ident, Value);
    m_changed = true;
    // What was read from the section were the defaults, not the user's
    // values; writing them back would lose those.
    if (!SectionReadable(Section)) {
        if (m_refusal.isEmpty())
            m_refusal = QStringLiteral("its section \"%1\" is not UTF-8 text").arg(Section);
        return;
    }
    const QByteArray value = Value.toUtf8();
    const int i = FindKey(Section, Ident);
    if (i >= 0) {
        // Only the value changes; the blanks around it stay as the user
        // left them.
        QByteArray& text = m_lines[i].text;
        const Entry entry = Classify(text);
        text = text.left(entry.valueStart) + value + text.mid(entry.valueEnd);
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
    if (!m_refusal.isEmpty())
        throw EFCreateError(QStringLiteral("Cannot write \"%1\": it could not be read (%2), so it was not overwritten.")
                                .arg(name, m_refusal));
    // Through a link, the file it leads to is written, so the link stays a
    // link, and the folder that must take the file is that file's folder.
    const QString target = LinkedFile(m_fileName);
    if (target.isEmpty())
        throw EFCreateError(QStringLiteral("Cannot write \"%1\": its links lead round in a circle.").arg(name));
    const QString folder = QFileInfo(target).path();
    if (!DirectoryExists(folder)) {
        const bool linked = QFileInfo(m_fileName).isSymLink();
        throw EFCreateError(QStringLiteral("Cannot write \"%1\": the folder \"%2\"%3 does not exist.")
                                .arg(name, QDir::toNativeSeparators(folder),
                                     linked ? QStringLiteral(", where its link leads,") : QString()));
    }
    // QSaveFile writes a temporary file beside the target and renames it over
    // the target on commit; on any failure the temporary file is removed.
    // Where the folder takes no new file it writes the file in place, which
    // a writable file in a read-only folder allows.
    QSaveFile file(target);
    file.setDirectWriteFallback(true);
    const QByteArray bytes = Contents();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EFCreateError(QStringLiteral("Cannot write \"%1\": %2").arg(name, file.errorString()));
    m_changed = false;
}
