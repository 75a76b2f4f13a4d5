#include "symbols/FontInstall.h"

#include "fonts/FontUnit.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "symbols/VexaTypes.h"
#include "ui/MainUnit.h"

#include <QFile>

namespace {
const QString EmbeddableName = QStringLiteral("Vexa-4001.ttf");
const QString NonEmbeddableName = QStringLiteral("VexaN-4001.ttf");

QStringList InDeletionOrder(const TFontFileCandidates& c)
{
    return {c.SystemEmbeddable, c.SystemNonEmbeddable, c.UserEmbeddable, c.UserNonEmbeddable};
}

// Only a whole font counts as installed: a damaged one at our names, or one
// the user cannot read, gives other programs nothing to draw with, so it is
// replaced like a missing one.
bool Installed(const QString& path)
{
    return IsWholeFont(path);
}

void RefreshFontLabels()
{
    MainForm->FontFileNameLabel->SetText(GetInstalledFontFile(QStringLiteral("Vexa")));
    ShowFontInfo(MainForm->FontFileNameLabel->Text());
}
}

TFontFileCandidates FontFileCandidates()
{
    const QString system = SystemFontsFolder();
    const QString user = GetUserFontsFolder();
    return {system + EmbeddableName, system + NonEmbeddableName, user + EmbeddableName, user + NonEmbeddableName};
}

void ShowTwoLineMessage(const QString& title, const QString& body)
{
    ShowMessage(title + QLatin1Char('\n') + body);
}

void DeleteFontFiles(const TFontFileCandidates& candidates, const QString& kept)
{
    for (const QString& path : InDeletionOrder(candidates))
        if (!SameFile(path, kept))
            QFile::remove(path);
}

void RemoveSpecialFontFiles()
{
    for (const QString& path : InDeletionOrder(FontFileCandidates()))
        if (IsSpecialFile(path))
            QFile::remove(path);
}

void InstallFonts(bool silent)
{
    const TFontFileCandidates c = FontFileCandidates();
    const bool userEmbeddable = Installed(c.UserEmbeddable);
    const bool embeddable = Installed(c.SystemEmbeddable) || userEmbeddable;
    bool copied = false;
    if (embeddable) {
        if (!silent)
            ShowTwoLineMessage(QStringLiteral("Embeddable Font is already intstalled"),
                               QStringLiteral("to ") + (userEmbeddable ? c.UserEmbeddable : c.SystemEmbeddable) +
                                   QStringLiteral("\n May need to restart to take effect."));
    } else {
        const bool nonEmbeddable = Installed(c.SystemNonEmbeddable) || Installed(c.UserNonEmbeddable);
        // The silent run never replaces a non-embeddable font.
        if (!(silent && nonEmbeddable)) {
            // The others go only once the new copy stands whole in its place:
            // a failed copy leaves every installed font as it was.
            const QString installed = CopyFontToUserFonts(EmbeddableName);
            DeleteFontFiles(c, c.UserEmbeddable);
            copied = true;
            if (!silent)
                ShowTwoLineMessage(QStringLiteral("Embeddable Font intstalled"),
                                   QStringLiteral("to ") + installed +
                                       QStringLiteral("\n May need to reboot to take effect."));
        }
    }
    // The silent run at start-up follows the window's creation, which has
    // just shown this same file: when nothing was copied, reading it again
    // would change no label and only report a damaged file a second time.
    if (!silent || copied)
        RefreshFontLabels();
}

QString GetInstalledFontFile(const QString&)
{
    const QString user = GetUserFontsFolder();
    for (const QString& name : {EmbeddableName, NonEmbeddableName})
        if (Installed(user + name))
            return user + name;
    return QStringLiteral("Font File not found");
}

void ShowFontInfo(const QString& fileName)
{
    if (!FileExists(fileName)) {
        MainForm->FontEmbedLabel->SetText(QStringLiteral("---"));
        return;
    }
    FontVersionText = CleanFontString(ReadFontNameInfo(fileName).UniqueIdentifier);
    MainForm->FontVersionLabel->SetText(QStringLiteral("Font ") + FontVersionText);
    const uint16_t fsType = ReadFontOS2Info(fileName).fsType;
    if (fsType == 0 || fsType == 8)
        MainForm->FontEmbedLabel->SetText(QStringLiteral("Embeddable Font"));
    else if (fsType == 2)
        MainForm->FontEmbedLabel->SetText(QStringLiteral("Font is NOT Embeddable"));
}
