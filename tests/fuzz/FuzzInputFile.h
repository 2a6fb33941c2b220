#pragma once

#include "support/TempFolder.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace fuzzing {

// The input as a file, for the parsers that read files: one file in a
// temporary folder of the process, rewritten for each input.
inline std::filesystem::path InputFile(const uint8_t* data, size_t size, const char* name)
{
    static const testing_support::TempFolder folder;
    const std::filesystem::path file = folder / name;
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    return file;
}

} // namespace fuzzing
