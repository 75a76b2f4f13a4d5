#pragma once
// The 'name' and 'OS/2' tables of a TrueType font file.
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

// One string per name ID. The strings are the records' bytes read as 8-bit
// text, so a UTF-16BE record keeps a U+0000 before each ASCII letter; callers
// that show a string pass it through CleanFontString.
struct TFontNameInfo {
    QString Copyright;          // ID 0
    QString FamilyName;         // ID 1
    QString SubFamilyName;      // ID 2, never read
    QString UniqueIdentifier;   // ID 3
    QString FontName;           // ID 4
    QString Version;            // ID 5
    QString PostscriptName;     // ID 6
    QString Trademark;          // ID 7
    QString Manufacturer;       // ID 8
    QString Designer;           // ID 9
    QString Description;        // ID 10
    QString URLVendor;          // ID 11
    QString URLDesigner;        // ID 12
    QString LicenseDescription; // ID 13
    QString LisenceInfoURL;     // ID 14
    QString Reserved;           // ID 15
    QString PreferedFamily;     // ID 16
    QString PreferedSubFalily;  // ID 17
    QString SampleText;         // ID 19
    QString PostScriptCIDname;  // ID 20
    QString WWSFamilyName;      // ID 21
    QString WWSSubfamilyName;   // ID 22

    bool operator==(const TFontNameInfo&) const = default;
};

// The fixed 96-byte block at the start of the 'OS/2' table. Signed fields of
// the font format keep their bit pattern.
struct TFontOS2Info {
    uint16_t Version = 0;
    uint16_t AvCharWidth = 0;
    uint16_t WeightClass = 0;
    uint16_t WidthClass = 0;
    uint16_t fsType = 0;
    uint16_t SubScriptXSize = 0;
    uint16_t SubscriptYSize = 0;
    uint16_t SubScriptXOffset = 0;
    uint16_t SubscriptYOffset = 0;
    uint16_t SuperscriptXSize = 0;
    uint16_t SuperscriptYSize = 0;
    uint16_t SuperscriptXOffset = 0;
    uint16_t SuperscriptYOffset = 0;
    uint16_t StrikeoutSize = 0;
    uint16_t StrikeoutPosition = 0;
    uint16_t FamilyClass = 0;
    std::array<uint8_t, 10> panose{};
    uint32_t UnicodeRange1 = 0;
    uint32_t UnicodeRange2 = 0;
    uint32_t UnicodeRange3 = 0;
    uint32_t UnicodeRange4 = 0;
    std::array<uint8_t, 4> VendID{};
    uint16_t Selection = 0;
    uint16_t FirstCharIndex = 0;
    uint16_t LastCharIndex = 0;
    uint16_t TypoAscender = 0;
    uint16_t TypoDescender = 0;
    uint16_t TypoLineGap = 0;
    uint16_t WinAscent = 0;
    uint16_t WinDescent = 0;
    uint32_t CodePageRange1 = 0;
    uint32_t CodePageRange2 = 0;
    uint16_t Height = 0;
    uint16_t CapHeight = 0;
    uint16_t DefaultChar = 0;
    uint16_t BreakChar = 0;
    uint16_t MaxContent = 0;

    bool operator==(const TFontOS2Info&) const = default;
};

// Name IDs are held as the two bytes of a record's name-ID field taken low
// byte first: ID n is held as n * 256. NameIDEnd starts and ends the order.
constexpr uint16_t NameIDEnd = 9999;

// The strings of the 'name' table; 22 empty strings when the file is missing,
// unreadable, no TrueType-outline font or has no usable 'name' table.
// Raises EReadError for a file of fewer than 4 bytes.
TFontNameInfo ReadFontNameInfo(const QString& fileName);
// The 'OS/2' block; the all-zero record when it cannot be read as a whole.
// Raises EReadError for a file of fewer than 4 bytes.
TFontOS2Info ReadFontOS2Info(const QString& fileName);

// The text without its U+0000 characters.
QString CleanFontString(const QString& text);
// The held name ID after HeldID in the reading order 0, 1, 3, 4, ..., 22.
uint16_t NextFontNameID(uint16_t heldID);
// Stores Text in the field of the held name ID; IDs 2, 18 and values that
// stand for no ID from 0 to 22 change nothing.
void SetFontNameField(uint16_t heldID, TFontNameInfo& info, const QString& text);

uint16_t SwapWord(uint16_t value);
uint32_t SwapLong(uint32_t value);
// Copies Count bytes; the areas may overlap.
void MoveBytes(void* destination, const void* source, std::size_t count);
