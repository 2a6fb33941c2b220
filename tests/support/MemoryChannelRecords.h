#pragma once

#include "app/memory/LiveTables.h"

#include <ostream>
#include <string>

namespace memory {

// Readable failures for whole channel records: every field but the reserved
// bytes.
inline void PrintTo(const memchtable& c, std::ostream* os)
{
    *os << "{used " << int(c.Used) << " name '" << c.Name << "' sub '" << std::string(c.SubName.begin(), c.SubName.end())
        << "' freq " << c.Freq << " dup " << c.Dup << " offset " << c.Offset << " mode " << c.Mode << " filter "
        << c.Filter << " att " << int(c.Att) << " ts " << c.Ts << " sel " << int(c.Sel) << " skip " << c.Skip
        << " tone " << c.ToneType << " ctcss " << c.Ctcss << " dtcs " << c.Dtcs << " pol " << int(c.DtcsP)
        << " canceller " << c.Canceller << "/" << c.CancellerFreq << " p25 " << c.P25Sql << "/" << c.Nac << "/"
        << c.Tgid << "/" << c.UnitId << " dv " << c.DvSql << " '" << c.CallSign << "' " << c.DsqlCode << " remark '"
        << c.Remark << "'}";
}

} // namespace memory

namespace testing_support {

// The channel of the blank template: empty, on 10 kHz with the default step,
// tone, code, canceller frequency and unit ID, blanks for the sub-name and
// call sign.
inline memory::memchtable BlankChannel()
{
    memory::memchtable c;
    c.SubName.fill(' ');
    c.Freq = 10000;
    c.Ts = 15;
    c.Ctcss = 10;
    c.Dtcs = 1;
    c.CancellerFreq = 2280;
    c.UnitId = 1;
    c.CallSign = "        ";
    return c;
}

} // namespace testing_support
