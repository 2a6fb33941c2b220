/*
 * Puts one interface over the store's two call lists, so that a window needs no code of its own
 * per kind. The kind is fixed at construction, and each method branches on it to the D-STAR or P25
 * list and its formatting functions. No calls are kept here: every answer is read from the store
 * at that moment.
 */
#include "app/digital/ReceivedCalls.h"

#include "app/core/Setting.h"
#include "app/digital/CallGrid.h"
#include "app/digital/CallRecordCsv.h"
#include "app/digital/indVRig.h"

namespace digital {

ReceivedCalls::ReceivedCalls(indVRig& store, CallRecordKind kind) : store_(store), kind_(kind)
{
}

std::vector<std::string> ReceivedCalls::RowTexts(int entry) const
{
    const auto i = static_cast<std::size_t>(entry);
    // HexID is read for every row, so a changed setting shows at the next refresh.
    return kind_ == CallRecordKind::Dv ? DvGridRow(store_.DvCalls()[i])
                                       : P25GridRow(store_.P25Calls()[i], core::Setting.p25.HexID != 0);
}

std::string ReceivedCalls::CsvHeader(char separator) const
{
    return kind_ == CallRecordKind::Dv ? DvCsvHeader(separator) : P25CsvHeader(separator);
}

std::string ReceivedCalls::NewestCsvLine(char separator) const
{
    // The lists run newest first, so entry 0 is the latest call.
    return kind_ == CallRecordKind::Dv ? DvCsvLine(store_.DvCalls()[0], separator)
                                       : P25CsvLine(store_.P25Calls()[0], separator);
}

std::string ReceivedCalls::ExportText(char separator) const
{
    return kind_ == CallRecordKind::Dv ? DvCsvExport(store_.DvCalls(), separator)
                                       : P25CsvExport(store_.P25Calls(), separator);
}

void ReceivedCalls::Clear()
{
    if (kind_ == CallRecordKind::Dv)
        store_.ClearDvCalls();
    else
        store_.ClearP25Calls();
}

bool ReceivedCalls::NewestPops() const
{
    return kind_ == CallRecordKind::Dv ? DvCallPops(PopSetting() != 0, store_.DvCalls()[0])
                                       : P25CallPops(PopSetting() != 0, store_.P25Calls()[0]);
}

uint8_t& ReceivedCalls::PopSetting() const
{
    // A reference into the live settings, so assigning to the result changes the setting itself,
    // even from this const method.
    return kind_ == CallRecordKind::Dv ? core::Setting.dv.PopCallw : core::Setting.p25.PopCallw;
}

} // namespace digital
