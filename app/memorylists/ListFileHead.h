#pragma once

#include "app/memorylists/ListFileContext.h"
#include "app/memorylists/cmcLoadFile.h"

#include <string>
#include <string_view>

namespace memorylists {

// Every line of the list files ends so.
inline constexpr std::string_view LineEnd = "\r\n";

// The "[Type]" section that opens the INI-like list files: the running
// model's title, the program's version, what the file holds and, for the
// channel lists, the version of that format.
std::string BuildListFileHead(const ListFileContext& context, std::string_view data, bool withDataVersion);

// Whether the "[Type]" section names either model, holds the data named
// (case ignored) and, when asked, the format version this program writes.
bool AcceptListFileHead(cmcLoadFile& file, std::string_view data, bool checkDataVersion);

// The same for a loaded file, telling the user when it is refused: a file
// that could not be read has no head either, so both are a format error.
bool AcceptListFile(cmcLoadFile& file, const ListFileContext& context, std::string_view data, bool checkDataVersion);

// A plain CSV file loaded, and the list separator its header was written
// with (DetectListSeparator); 0, after telling the user, when the file
// cannot be read or its header names no key column.
char LoadCsvFile(cmcLoadFile& file, const std::filesystem::path& path, std::string_view keyColumn,
                 const ListFileContext& context);

} // namespace memorylists
