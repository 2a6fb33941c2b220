#include "app/digital/gui/TReceiveCallPanel.h"

#include "app/core/Setting.h"
#include "app/digital/CallRecordCsv.h"
#include "app/digital/indVRig.h"
#include "app/sheet/EventNumbers.h"

namespace digital {
namespace {

constexpr int kDvPanelHeight = 341;

} // namespace

TReceiveCallPanel::TReceiveCallPanel(const CallRecordServices& services)
    : CallRecordPanel(services, "DV Received call record", "Displays when new call sign signal is received.",
                      DvGridColumns(), {sheet::EvDvCallAdded, sheet::EvDvCallUpdated, sheet::EvDvCallsCleared, 0},
                      kDvPanelHeight)
    , store_(services.store)
{
    RefreshGrid();
}

std::vector<std::string> TReceiveCallPanel::RowTexts(int entry) const
{
    return DvGridRow(store_.DvCalls()[static_cast<std::size_t>(entry)]);
}

std::string TReceiveCallPanel::CsvHeader(char separator) const
{
    return DvCsvHeader(separator);
}

std::string TReceiveCallPanel::NewestCsvLine(char separator) const
{
    return DvCsvLine(store_.DvCalls()[0], separator);
}

std::string TReceiveCallPanel::ExportText(char separator) const
{
    return DvCsvExport(store_.DvCalls(), separator);
}

void TReceiveCallPanel::ClearStore()
{
    Store().ClearDvCalls();
}

bool TReceiveCallPanel::NewestPops() const
{
    return DvCallPops(core::Setting.dv.PopCallw != 0, store_.DvCalls()[0]);
}

uint8_t& TReceiveCallPanel::PopSetting()
{
    return core::Setting.dv.PopCallw;
}

} // namespace digital
