#include "fonts/FontCheck.h"
#include "fuzz/FuzzInput.h"

#include <cstdlib>

namespace {
quint64 BigEndian(const uint8_t* at, int bytes)
{
    quint64 value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | at[i];
    return value;
}

// Read from the bytes themselves, in 64 bits: the table directory and every
// table it lists lie in the file, each table past the directory.
bool EveryTableLiesInTheFile(const uint8_t* data, std::size_t size)
{
    if (size < 12)
        return false;
    const quint64 count = BigEndian(data + 4, 2);
    const quint64 directoryEnd = 12 + 16 * count;
    if (directoryEnd > size)
        return false;
    for (quint64 i = 0; i < count; ++i) {
        const uint8_t* record = data + 12 + 16 * i;
        const quint64 offset = BigEndian(record + 8, 4);
        const quint64 length = BigEndian(record + 12, 4);
        if (offset < directoryEnd || offset + length > size)
            return false;
    }
    return true;
}
}

// Any bytes get an answer, never an exception; a file called whole holds
// every table it lists, and at least the ten a TrueType font needs.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (IsWholeFont(WriteFuzzInput(data, size))
        && (!EveryTableLiesInTheFile(data, size) || BigEndian(data + 4, 2) < 10))
        std::abort();
    return 0;
}
