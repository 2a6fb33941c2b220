#pragma once

#include "platform/RegistryKey.h"

#include <stdexcept>
#include <string>
#include <string_view>

// A hive file is text, one item per line, ending with a newline:
//
//   DYX-REGISTRY-HIVE 1                  the header: format and version
//   "Language"=dword:00000001            values of the hive's root key
//   ["Software"]                         a key, by its path from the root
//   ["Software\\Zarn\\ZN-DYXKest/Vora"]  (its parent always comes first)
//   "Top"=dword:0000001e                 a 32-bit number, 8 hex digits
//   "Title"=str:"Caf\xe9 \"one\""        a byte string
//   "Image"=hex:01,02,ff                 binary bytes
//   end                                  the end marker
//
// Names, paths and strings are quoted; inside the quotes '"' and '\' are
// escaped with a backslash, and every byte outside printable ASCII is written
// as \xHH, so that any byte survives and the file stays plain ASCII. A file
// without the end marker was cut short; like any line that does not parse,
// it makes the whole file unusable.

namespace platform {

// What makes a hive file's text unusable; the message names the line.
class HiveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The hive file text of the tree below root.
std::string HiveText(const RegistryKey& root);

// Rebuilds the key tree from a hive file's text; throws HiveFormatError
// naming the line and what is wrong with it.
RegistryKey ParseHiveText(std::string_view text);

} // namespace platform
