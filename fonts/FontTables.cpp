/*
 * Maps name IDs to and from the held form, ID times 256, that the name-table reader uses. It walks
 * the reading order of IDs and stores strings in TFontNameInfo through a table of member pointers
 * indexed by ID, and it also holds small byte helpers.
 */
#include "fonts/FontTables.h"

#include <cstring>

namespace {
// Field of each name ID from 0 to 22; IDs 2 and 18 are stored nowhere.
constexpr QString TFontNameInfo::*kNameFields[23] = {
    &TFontNameInfo::Copyright,
    &TFontNameInfo::FamilyName,
    nullptr,
    &TFontNameInfo::UniqueIdentifier,
    &TFontNameInfo::FontName,
    &TFontNameInfo::Version,
    &TFontNameInfo::PostscriptName,
    &TFontNameInfo::Trademark,
    &TFontNameInfo::Manufacturer,
    &TFontNameInfo::Designer,
    &TFontNameInfo::Description,
    &TFontNameInfo::URLVendor,
    &TFontNameInfo::URLDesigner,
    &TFontNameInfo::LicenseDescription,
    &TFontNameInfo::LisenceInfoURL,
    &TFontNameInfo::Reserved,
    &TFontNameInfo::PreferedFamily,
    &TFontNameInfo::PreferedSubFalily,
    nullptr,
    &TFontNameInfo::SampleText,
    &TFontNameInfo::PostScriptCIDname,
    &TFontNameInfo::WWSFamilyName,
    &TFontNameInfo::WWSSubfamilyName,
};
constexpr uint16_t kLastNameID = 22;

uint16_t Held(uint16_t nameID) { return uint16_t(nameID << 8); }

// The name ID a held value stands for, or -1 when it stands for none.
int NameIDOf(uint16_t heldID)
{
    // A held value with any bit set in its low byte stands for no ID: 0x0501 gives -1. By contrast
    // 0x0500 gives 5, and 0x1700 (ID 23) gives -1 below.
    if ((heldID & 0xFF) != 0)
        return -1;
    const int id = heldID >> 8;
    return id <= kLastNameID ? id : -1;
}
}

QString CleanFontString(const QString& text)
{
    QString clean;
    clean.reserve(text.size());
    for (const QChar c : text)
        if (c != QChar(u'\0'))
            clean.append(c);
    return clean;
}

uint16_t NextFontNameID(uint16_t heldID)
{
    if (heldID == NameIDEnd)
        return Held(0);
    const int id = NameIDOf(heldID);
    if (id < 0 || id == 2 || id == kLastNameID)
        return NameIDEnd;
    // ID 1 skips to 3, so ID 2 is never reached from the start. ID 17 still goes on to 18, whose
    // field is null, so SetFontNameField drops it.
    return Held(uint16_t(id == 1 ? 3 : id + 1));
}

void SetFontNameField(uint16_t heldID, TFontNameInfo& info, const QString& text)
{
    const int id = NameIDOf(heldID);
    if (id < 0 || kNameFields[id] == nullptr)
        return;
    // The member pointer picks the field, so each position in kNameFields must match its ID.
    info.*kNameFields[id] = text;
}

uint16_t SwapWord(uint16_t value)
{
    return uint16_t((value >> 8) | (value << 8));
}

uint32_t SwapLong(uint32_t value)
{
    // Reverses the four bytes: 0x11223344 becomes 0x44332211.
    return (value >> 24) | ((value >> 8) & 0x0000FF00u) | ((value << 8) & 0x00FF0000u) | (value << 24);
}

void MoveBytes(void* destination, const void* source, std::size_t count)
{
    std::memmove(destination, source, count);
}
