#include "app/core/InternalFault.h"
#include "app/sheet/BuiltinText.h"
#include "app/sheet/cmcCellObj.h"
#include "app/sheet/cmcGTex.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

// A row of the cell language, parsed cell by cell as a sheet lays out its
// rows: every cell under a parsed basic cell, with one set of counters. The
// definitions are the program's own, so a malformed one is an internal
// fault; here the fault throws, and the row ends, instead of ending the
// process. Every other outcome must stay inside the row's text.
namespace {

struct DefinitionFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void Throw(const std::string& message)
{
    throw DefinitionFault(message);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    sheet::GTex().SetBuiltinText(sheet::BuiltinText());
    core::SetInternalFaultHandler(Throw);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string row(reinterpret_cast<const char*>(data), size);
    sheet::CellCounters counters{};
    sheet::cmcCellObj basic;
    sheet::cmcCellObj cell;
    try {
        basic.ParseNext("{($Basic)(%CT_Mch.)}", nullptr, nullptr);
        while (!row.empty()) {
            const std::string rest = cell.ParseNext(row, &counters, &basic);
            if (rest.size() >= row.size())
                __builtin_trap();
            row = rest;
            (void)cell.GetPopupName();
        }
    } catch (const DefinitionFault&) {
    }
    return 0;
}
