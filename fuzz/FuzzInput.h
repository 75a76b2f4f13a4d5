#pragma once
// Hands a fuzzer's input to a reader as a file, as the readers only take file names.
#include <QString>
#include <cstddef>
#include <cstdint>

// The name of a file that holds the bytes, rewritten on each call. The file
// is removed as soon as it is made and read through this process's handle to
// it, so no run leaves it behind, not even one that crashes or is stopped.
QString WriteFuzzInput(const uint8_t* data, std::size_t size);
