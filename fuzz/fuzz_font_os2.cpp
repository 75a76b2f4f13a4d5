#include "fonts/FontTables.h"
#include "fuzz/FuzzInput.h"
#include "platform/SysUtils.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = WriteFuzzInput(data, size);
    try {
        const TFontOS2Info os2 = ReadFontOS2Info(path);
        // A filled record needs a 96-byte block at offset 11 or later.
        if (!(os2 == TFontOS2Info{}) && size < 11 + 96)
            std::abort();
    } catch (const EReadError&) {
        if (size >= 4)
            std::abort();
    }
    return 0;
}
