#pragma once
// A small ini file: read whole when created, changed in memory, written back
// whole by UpdateFile().
//
// Reading
// - The file is read at once by the constructor; a missing file, or a link
//   to a file not there yet, starts empty.
// - A line ends in LF, CR LF, or a CR alone (as older systems wrote it). A
//   UTF-8 byte-order mark at the start is noted and skipped.
// - "[Name]" opens a section (text after "]" is ignored). "Name=Value"
//   inside a section is a key: the name is what comes before the first "=",
//   the value everything after it. Names and values are read without the
//   blanks and tabs around them, so "Key = 1" and "Key=1" are the same.
//   Blank lines, comments (first non-blank character ";" or "#") and any
//   other line are kept as they are.
// - Section and key names match without regard to case. When a name occurs
//   twice, the first occurrence counts, for reading and writing alike.
// - A file that cannot be read (no permission, a folder at the path, a read
//   error), that is larger than MaxFileSize, or that holds a NUL byte (binary
//   data, or text in a wide encoding) reads as empty and is never
//   overwritten: UpdateFile() then throws instead of writing. So does a named
//   pipe, a socket or a device at the path, which is never even opened.
// - Lines need not be UTF-8: other programs' sections may be in another
//   encoding, and they are kept byte for byte. A section that has a line
//   which is not UTF-8 reads as missing, and writing to it makes
//   UpdateFile() throw in the same way, so the values it holds are not
//   replaced by defaults.
//
// Writing
// - WriteString/WriteBool change the memory copy and mark it changed, even
//   when the value is the same.
// - A key that exists keeps its line: only its value is replaced, the text
//   up to it and the blanks and tabs around it stay. A new key goes after
//   the last key (or other entry) of its section, before the blank lines and
//   comments that end it. A new section goes after everything else,
//   separated by an empty line, written as "[Name]", its keys, then an empty
//   line.
// - Every other byte of the file stays as it was, so a file written back
//   with unchanged values is identical to the one read.
// - New lines use the line end of the file's first line (LF when it has
//   none). The byte-order mark is kept when the file had one and left out
//   when it had none; an empty or new file gets one.
// - UpdateFile() writes only when something was changed, through a
//   temporary file in the same folder renamed over the old one, so a crash
//   or a full disk leaves the old file whole. Where the folder takes no new
//   files but the file may be written, it writes the file in place instead,
//   and there a crash or a full disk can leave it half-written.
//   The destructor writes nothing: a destructor must not throw, so whoever
//   changes values calls UpdateFile() and handles its error.
// - Through a symbolic link the file it leads to is written, created when it
//   is not there yet, so the link stays a link. Where that file's folder does
//   not exist, UpdateFile() throws and makes no folder.
#include <QByteArray>
#include <QString>
#include <QVector>

class TIniFile {
public:
    // Files above this size are not settings of ours; they are left alone.
    static constexpr qint64 MaxFileSize = 1024 * 1024;

    explicit TIniFile(const QString& FileName);
    ~TIniFile() = default;
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    QString FileName() const { return m_fileName; }

    // The value of the key, or Default when the section or the key is
    // missing. An empty value is returned as the empty text.
    QString ReadString(const QString& Section, const QString& Ident, const QString& Default) const;

    // The value as a whole number, nonzero meaning true. The value (read
    // without its outer blanks) converts when it is, with no blanks inside:
    // an optional "+" or "-", then either decimal digits or "0x"/"0X"
    // followed by hexadecimal digits. A decimal number must lie in
    // -2147483648..2147483647, the digits of a hexadecimal one must not
    // exceed FFFFFFFF. So "1", " 1 ", "2", "-1", "0x1" and "0X1f" are true,
    // "0" and "0x0" are false, and "true", "", "- 1", "x1", "0x", "1.0" or a
    // missing key give Default.
    bool ReadBool(const QString& Section, const QString& Ident, bool Default) const;

    // Throws Exception when a name or the value cannot be stored in a line
    // of its own: a line break or NUL anywhere, a section name with "]", a
    // key name with "=" or starting with ";", "#" or "[", or an empty name,
    // or a name with blanks or tabs at its ends. Nothing is changed then.
    // Blanks and tabs at the ends of a value are written but not read back.
    void WriteString(const QString& Section, const QString& Ident, const QString& Value);
    // Writes "1" or "0".
    void WriteBool(const QString& Section, const QString& Ident, bool Value);

    // Writes the whole file when it was changed. Throws EFCreateError naming
    // the file and the reason when it cannot be written, or when it could
    // not be read and so must not be overwritten (see Reading); the changes
    // stay marked.
    void UpdateFile();

private:
    struct Line {
        QByteArray text; // without its line end
        QByteArray end;  // "\n", "\r\n", "\r", or empty for a last line without one
    };

    void Load();
    int FindKey(const QString& Section, const QString& Ident) const;
    bool SectionReadable(const QString& Section) const;
    int FindSection(const QString& Section) const;
    int InsertLine(int after, const QByteArray& text);
    int AppendSection(const QString& Section);
    QByteArray Contents() const;

    QString m_fileName;
    QVector<Line> m_lines;
    QByteArray m_lineEnd = "\n";
    bool m_bom = true;
    bool m_changed = false;
    QString m_refusal; // why the file must not be overwritten; empty when it may
};
