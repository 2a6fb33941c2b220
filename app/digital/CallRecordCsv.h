#pragma once

#include "app/digital/VRigRecords.h"

#include <string>
#include <string_view>

namespace digital {

// The CSV text of the call lists: a header line, then one line per call,
// fields split by the locale's list separator, lines ended by CR LF. A
// field holding the separator, a double quote or a line end is written in
// double quotes with its quotes doubled, so it reads back as it was; every
// other field is written as it stands.
std::string CsvField(std::string_view text, char separator);

std::string DvCsvHeader(char separator);
std::string DvCsvLine(const dst_VRig_ReceiveCallSign& call, char separator);
std::string P25CsvHeader(char separator);
std::string P25CsvLine(const dst_VRig_ReceiveCallSign_P25& call, char separator);

// A whole export: the header and entries 0 to 99, empty ones included.
std::string DvCsvExport(const DvCallList& calls, char separator);
std::string P25CsvExport(const P25CallList& calls, char separator);

} // namespace digital
