// Reading a font's 'name' and 'OS/2' tables: our readers beside FreeType's
// reading of the same tables, on the shipped font and a large system font,
// in one run so the ratio holds on a noisy machine.
#include "fonts/FontTables.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_TABLES_H

#include <cstdio>
#include <string>

namespace {
struct FontFile {
    const char* label;
    std::string path;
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
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
}
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const FontFile files[] = {
        {"shipped", VEXA_BUNDLE_DIR "/Resources/ICONS.dat"},
        {"DejaVuSans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
    };
    for (const FontFile& file : files) {
        if (!QFile::exists(QString::fromStdString(file.path))) {
            std::fprintf(stderr, "missing %s font: %s\n", file.label, file.path.c_str());
            continue;
        }
        for (auto* b : {benchmark::RegisterBenchmark((std::string("Ours/") + file.label).c_str(), BM_OurReaders, file.path),
                        benchmark::RegisterBenchmark((std::string("FreeType/") + file.label).c_str(), BM_FreeType, file.path)})
            b->Unit(benchmark::kMicrosecond)->MinTime(0.2)->Repetitions(9)->ReportAggregatesOnly(true);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
