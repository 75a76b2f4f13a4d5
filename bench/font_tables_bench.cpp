// Reading a font's 'name' and 'OS/2' tables: our readers beside FreeType's
// reading of the same tables, on the shipped fonts, a large system font and
// fonts with the most name records a table can hold, in one run so the ratio
// holds on a noisy machine.
#include "fonts/FontTables.h"
#include "tests/FontFileBuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <benchmark/benchmark.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_TABLES_H

#include <cstdio>
#include <string>
#include <vector>

namespace {
struct FontFile {
    const char* label;
    std::string path;
    bool wholeFont = true; // FreeType opens only whole fonts
};

void BM_OurReaders(benchmark::State& state, const std::string& path)
{
    const QString fileName = QString::fromStdString(path);
    if (ReadFontOS2Info(fileName) == TFontOS2Info{}) {
        state.SkipWithError("no OS/2 table read");
        return;
    }
    for (auto _ : state) {
        TFontNameInfo names = ReadFontNameInfo(fileName);
        TFontOS2Info os2 = ReadFontOS2Info(fileName);
        benchmark::DoNotOptimize(names);
        benchmark::DoNotOptimize(os2);
    }
}

void BM_FreeType(benchmark::State& state, const std::string& path)
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        state.SkipWithError("FreeType did not start");
        return;
    }
    for (auto _ : state) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
            state.SkipWithError("FreeType could not open the font");
            break;
        }
        const FT_UInt count = FT_Get_Sfnt_Name_Count(face);
        for (FT_UInt i = 0; i < count; ++i) {
            FT_SfntName name;
            if (FT_Get_Sfnt_Name(face, i, &name) == 0)
                benchmark::DoNotOptimize(name.string);
        }
        benchmark::DoNotOptimize(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        // How many records FreeType kept as usable names.
        state.counters["names"] = count;
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
}

// 65,535 name records of an ID no reader wants, so a reader that looked for
// each wanted ID in turn would walk the whole table 21 times: about 786 KB.
QByteArray ManyNameRecordsTable()
{
    return fontfile::NameTable(std::vector<fontfile::NameRecord>(0xFFFF, fontfile::NameRecord{3, 300, {}}));
}

// Just the two tables the readers look at.
void WriteManyNameRecordsTables(const QString& path)
{
    fontfile::FontFileBuilder()
        .Table("OS/2", fontfile::OS2Table(0))
        .Table("name", ManyNameRecordsTable())
        .WriteTo(path);
}

// The whole of a real font, its 'name' table replaced, so that FreeType opens
// it too. Tables are copied in directory order; checksums are not checked.
void WriteManyNameRecordsFont(const std::string& realFont, const QString& path)
{
    QFile file(QString::fromStdString(realFont));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray font = file.readAll();
    const auto word = [&](qsizetype at) { return qFromBigEndian<quint16>(font.constData() + at); };
    const auto dword = [&](qsizetype at) { return qFromBigEndian<quint32>(font.constData() + at); };
    fontfile::FontFileBuilder builder;
    for (qsizetype record = 12; record < 12 + 16 * word(4); record += 16) {
        const QByteArray tag = font.mid(record, 4);
        builder.Table(tag, tag == "name" ? ManyNameRecordsTable() : font.mid(dword(record + 8), dword(record + 12)));
    }
    builder.WriteTo(path);
}
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const QTemporaryDir scratch;
    const std::string shipped = VEXA_BUNDLE_DIR "/Resources/ICONS.dat";
    const QString manyRecordsTables = scratch.filePath(QStringLiteral("many-name-records.ttf"));
    const QString manyRecordsFont = scratch.filePath(QStringLiteral("many-name-records-font.ttf"));
    WriteManyNameRecordsTables(manyRecordsTables);
    WriteManyNameRecordsFont(shipped, manyRecordsFont);
    const FontFile files[] = {
        {"shipped", shipped},
        {"shippedN", VEXA_BUNDLE_DIR "/Resources/VexaN-4001.ttf"},
        {"DejaVuSans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
        {"ManyNameRecordsFont", manyRecordsFont.toStdString()},
        {"ManyNameRecords", manyRecordsTables.toStdString(), false},
    };
    for (const FontFile& file : files) {
        if (!QFile::exists(QString::fromStdString(file.path))) {
            std::fprintf(stderr, "missing %s font: %s\n", file.label, file.path.c_str());
            continue;
        }
        std::vector<benchmark::internal::Benchmark*> runs{
            benchmark::RegisterBenchmark((std::string("Ours/") + file.label).c_str(), BM_OurReaders, file.path)};
        if (file.wholeFont)
            runs.push_back(benchmark::RegisterBenchmark((std::string("FreeType/") + file.label).c_str(), BM_FreeType,
                                                        file.path));
        for (auto* b : runs)
            b->Unit(benchmark::kMicrosecond)->MinTime(0.2)->Repetitions(9)->ReportAggregatesOnly(true);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
