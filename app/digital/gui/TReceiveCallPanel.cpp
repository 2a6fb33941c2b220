/*
 * Sets up the shared CallRecordPanel for D-STAR calls by handing it the texts, columns, event
 * numbers and height, then fills the grid once at construction.
 */
#include "app/digital/gui/TReceiveCallPanel.h"

#include "app/sheet/EventNumbers.h"

namespace digital {
namespace {

constexpr int kDvPanelHeight = 341;

} // namespace

TReceiveCallPanel::TReceiveCallPanel(const CallRecordServices& services)
    : CallRecordPanel(services, CallRecordKind::Dv, "DV Received call record",
                      "Displays when new call sign signal is received.", DvGridColumns(),
                      {sheet::EvDvCallAdded, sheet::EvDvCallUpdated, sheet::EvDvCallsCleared, 0}, kDvPanelHeight)
{
    RefreshGrid();
}

} // namespace digital
