#pragma once
// Keeping the symbol font installed for the user, and showing on the
// "Settings" tab which font file is installed.
#include <QString>

// The four places a font file may stand, in the order they are deleted.
struct TFontFileCandidates {
    QString SystemEmbeddable;
    QString SystemNonEmbeddable;
    QString UserEmbeddable;
    QString UserNonEmbeddable;
};

TFontFileCandidates FontFileCandidates();
// Title, a line feed and Body in one message box.
void ShowTwoLineMessage(const QString& title, const QString& body);
// Deletes each candidate but Kept, the copy just put in place, and any path
// that leads to it too (one folder under two names); failures are ignored.
void DeleteFontFiles(const TFontFileCandidates& candidates, const QString& kept);
// Removes a candidate that is neither a regular file nor a folder, such as a
// named pipe: it is no installed font, and the desktop's font service would
// wait on it when it first lists the fonts. At start-up, before any text is
// drawn.
void RemoveSpecialFontFiles();
// Installs the embeddable font when none is there (reporting unless Silent),
// then refreshes the font labels; a silent run that copies nothing leaves
// them as they are.
void InstallFonts(bool silent);
// The installed font in the user's font folder, a whole font file, or
// "Font File not found".
QString GetInstalledFontFile(const QString& fontFamily);
// The version line and embedding permission of FileName into the labels.
void ShowFontInfo(const QString& fileName);
