#include "fonts/FontTables.h"
#include "fuzz/FuzzInput.h"
#include "platform/SysUtils.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = WriteFuzzInput(data, size);
    try {
        const TFontNameInfo info = ReadFontNameInfo(path);
        // Every field comes from one record of 1 to 63 bytes.
        if (info.UniqueIdentifier.size() > 63 || info.WWSSubfamilyName.size() > 63
            || !info.SubFamilyName.isEmpty())
            std::abort();
        (void)CleanFontString(info.UniqueIdentifier);
    } catch (const EReadError&) {
        if (size >= 4)
            std::abort(); // only files shorter than 4 bytes may raise
    }
    return 0;
}
