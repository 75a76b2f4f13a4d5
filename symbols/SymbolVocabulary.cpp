/*
 * Holds the fixed items of the main window's combo boxes and the rows of palette buttons, each
 * built once into a function-local static. Chars and SingleCharItems turn lists of code units into
 * strings and one-character items. FormListItems looks a list up by its control name, and Range
 * and Join build the button-number sequences that pair with each row's characters.
 */
#include "symbols/SymbolVocabulary.h"

#include <QHash>
#include <initializer_list>

namespace {
// Appends the code units in order; an empty list gives an empty string.
QString Chars(std::initializer_list<char16_t> codes)
{
    QString text;
    for (char16_t c : codes)
        text.append(QChar(c));
    return text;
}

// Every character of Codes as an item of its own, after the empty item.
QStringList SingleCharItems(const QString& codes)
{
    // The leading empty item makes index 0 the no-choice entry that ClearToleranceControls selects
    // and LoadSettings refuses to restore.
    QStringList items{QString()};
    for (QChar c : codes)
        items.append(QString(c));
    return items;
}

QStringList ToleranceItems()
{
    // The items are written in the same digit and point characters that ToleranceDigitMap
    // produces: point, d0, d0, d1 is what ".001" maps to.
    const char16_t point = 0xF9, d0 = 0xEE, d1 = 0xEF, d2 = 0xF0, d4 = 0xF2, d5 = 0xF3;
    return {QString(),
            Chars({point, d0, d0, d1}),
            Chars({point, d0, d0, d2}),
            Chars({point, d0, d0, d4}),
            Chars({point, d0, d0, d5}),
            Chars({point, d0, d1, d0}),
            Chars({point, d0, d1, d5}),
            Chars({point, d0, d2, d0})};
}

QStringList WeldTypeItems()
{
    QString codes = Chars({0x0103});
    // Inclusive at both ends: U+0111 to U+013B adds 43 characters, so with the 4 others the list
    // holds 48 items including the empty one.
    for (char16_t c = 0x0111; c <= 0x013B; ++c)
        codes.append(QChar(c));
    codes += Chars({0x0142, 0x0141, 0x0140});
    return SingleCharItems(codes);
}

// Shared by the Composite list and the last row of the "Symbols2" palette, so both offer the same
// characters.
const QString CompositeCodes = Chars({0x2500, 0x2502, 0x250C, 0x2510, 0x2514, 0x2518, 0x251C, 0x2524, 0x252C,
                                      0x2534, 0x253C, 0x2550, 0x2551, 0x2552});

const QHash<QString, QStringList>& FormLists()
{
    // Keyed by control name; for any other name QHash::value returns a default-constructed, empty
    // list.
    static const QHash<QString, QStringList> lists{
        {"SymbolCombobox", SingleCharItems(Chars({0xFB, 0xFC, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xB2,
                                                  0xB3, 0xFF, 0xBA}))},
        {"ToleranceCombobox", ToleranceItems()},
        {"ConditionCombobox", SingleCharItems(Chars({0xDD, 0xDE, 0xDF, 0x2026, 0x0178, 0x017E, 0x03C7}))},
        {"Composite", SingleCharItems(CompositeCodes)},
        {"WeldFrontCombo", SingleCharItems(Chars({0x0101, 0x0105, 0x0107, 0x0109, 0x010C, 0x010D, 0x0110, 0x010B,
                                                  0x013D, 0x013F}))},
        {"WeldTypeCombo", WeldTypeItems()},
        {"WeldEndCombo",
         SingleCharItems(Chars({0x0102, 0x0106, 0x0108, 0x010A, 0x010E, 0x010F, 0x013C, 0x013E, 0x0104}))},
        {"FontSizeCombo", {"", "8", "9", "10", "11", "12", "14", "16", "18", "20", "24", "28", "36"}},
    };
    return lists;
}

// Inclusive at both ends; a first greater than last gives an empty vector.
std::vector<int> Range(int first, int last)
{
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers.push_back(n);
    return numbers;
}

// a is taken by value, so the caller's vector is left untouched and the joined copy is returned.
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
}

QStringList FormListItems(const QString& listName)
{
    return FormLists().value(listName);
}

const std::vector<PaletteRow>& SymbolsPaletteRows()
{
    // Each row holds its top coordinate, its button numbers left to right, and one character per
    // button, and the number of buttons must equal the number of characters. In row two, button
    // 130 sits between 26 and 27: 16..26, then 130, then 27..29 makes 15 buttons for 15
    // characters.
    static const std::vector<PaletteRow> rows{
        {4, Range(1, 15),
         Chars({0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xCD, 0xCE})},
        {27, Join(Join(Range(16, 26), {130}), Range(27, 29)),
         Chars({0xCF, 0xD0, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0x018B, 0xA1, 0xB1, 0xB0})},
        {50, Range(30, 43),
         Chars({0xFB, 0xE8, 0xE7, 0xE1, 0xE2, 0xE3, 0xE5, 0xE4, 0xE6, 0xB2, 0xB3, 0xFF, 0x2013, 0xBA})},
        {74, Range(44, 59),
         Chars({0xEB, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF9, 0xFA, 0x03CD})},
        {97, Join(Join(Range(60, 66), {129}), Range(67, 72)),
         Chars({0xE9, 0xEA, 0xB9, 0xB6, 0x03C7, 0xE0, 0x2022, 0x018A, 0xDF, 0xDE, 0xDD, 0x2026, 0x017E, 0x0178})},
    };
    return rows;
}

const std::vector<PaletteRow>& Symbols2PaletteRows()
{
    // Four rows of 14 buttons each, numbered 73 to 128 without gaps; the last row reuses
    // CompositeCodes.
    static const std::vector<PaletteRow> rows{
        {4, Range(73, 86),
         Chars({0xFE, 0xBF, 0xAC, 0xDB, 0xDA, 0xB4, 0xBB, 0xAB, 0x0401, 0x0402, 0x0403, 0x0404, 0x03C9, 0x03CA})},
        {30, Range(87, 100),
         Chars({0x201A, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x0192, 0xA2, 0xFD, 0x03CB, 0x03CC,
                0x0405})},
        {54, Range(101, 114),
         Chars({0x2018, 0x2019, 0x201C, 0x201D, 0x201E, 0xA8, 0xB8, 0x0153, 0xAE, 0x02DC, 0x0161, 0xAF, 0x03C8,
                0x03CE})},
        {80, Range(115, 128), CompositeCodes},
    };
    return rows;
}
