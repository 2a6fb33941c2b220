/*
 * Works out from region, model and options which optional column groups the receiver has, and
 * passes the same answers to the file context, so that sheets and list files agree on the columns.
 */
#include "app/editors/ColumnGroups.h"

#include "app/core/Common.h"
#include "app/core/RegionVariant.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/settings/ScanSettings.h"

namespace editors {

// Sub name and tone squelch have no case of their own and fall to the default, which makes them
// available on every receiver.
bool ColumnGroupAvailable(MemChColumn column)
{
    const bool dual = core::Common.mtype == core::ModelDual;
    switch (column) {
    case ColCanceller:
        return core::IsCancellerRegion();
    case ColP25:
        return dual && rxlogic::IsP25OptionOn();
    case ColDv:
        return dual && rxlogic::IsDvOptionOn();
    default:
        return true;
    }
}

memorylists::ListFileContext ChannelListContext(core::Prompts& prompts, std::string appTitle)
{
    memorylists::ListFileContext context = settings::ProgramListFileContext(prompts);
    context.appTitle = std::move(appTitle);
    context.cancellerColumns = ColumnGroupAvailable(ColCanceller);
    context.dvColumns = ColumnGroupAvailable(ColDv);
    context.p25Columns = ColumnGroupAvailable(ColP25);
    return context;
}

} // namespace editors
