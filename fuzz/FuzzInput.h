#pragma once
// Hands a fuzzer's input to a reader as a file, as the readers only take file names.
#include <QString>
#include <cstddef>
#include <cstdint>

// A file of this process, rewritten with the bytes on each call.
QString WriteFuzzInput(const uint8_t* data, std::size_t size);
