/*
 * Checks whether a clone transfer may start and, if so, quiets both receivers. All refusals come
 * before the first stop, so a refused transfer leaves reception running. The busy state is set
 * last, and this code never resets it.
 */
#include "app/cloneeditor/StopActivitiesForClone.h"

#include "app/clonetransfer/CloneErrorText.h"
#include "app/clonetransfer/CloneResult.h"
#include "app/core/ChangeFlags.h"
#include "app/core/Dtmf.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/dtmf/DtmfDecoder.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/EngineHooks.h"
#include "app/rxlogic/WatchModes.h"
#include "app/rxlogic/WindowHooks.h"
#include "app/scope/ScopeEngine.h"

namespace cloneeditor {
namespace {

// Always gives false, so a caller can show the message and refuse in one return statement.
bool Refuse(core::Prompts& prompts, const std::string& text, core::PromptIcon icon)
{
    prompts.Show(text, icon, core::PromptButtons::Ok);
    return false;
}

void StopReceiver(int rx)
{
    rxlogic::EngineHooks& engines = rxlogic::Engines();
    engines.StopScan(rx);
    // The multi-channel monitor and the scope are stopped once, in the MAIN pass.
    if (rx == core::RxMain) {
        if (engines.McmState() != rxlogic::McmOff)
            engines.StopMcm();
        scope::StopScope();
    }
    engines.ClearPocketBeep(rx);
    if (engines.PrioState(rx) != rxlogic::PrioOff)
        engines.StopScan(rx);
    if (engines.WxState(rx) != rxlogic::WxOff || engines.IsWxWatchEnabled(rx))
        engines.StopWxWatch(rx);
    // The stored flag and the engine are switched off together so that they keep agreeing.
    if (core::Sys[rx].Afc) {
        core::Sys[rx].Afc = 0;
        engines.SetAfcEnabled(rx, false);
    }
    // The call toggles, so without this test it would start decoding on a receiver where it is
    // off.
    if (core::Dtmf[rx].Dtmf == 1)
        dtmf::ToggleDtmfDecode(rx);
}

} // namespace

bool StopActivitiesForClone(core::Prompts& prompts, CloneActivityWindows& windows)
{
    if (!rxlogic::ControlBar.LinkPowered)
        return Refuse(prompts, clonetransfer::CloneErrorText(clonetransfer::CloneCannotOpen), core::PromptIcon::Error);
    if (rxlogic::Engines().ScopeLogKind() != rxlogic::ScopeNotLogging) {
        windows.FocusScope();
        return Refuse(prompts, "Please stop Scope data Saving first.", core::PromptIcon::Information);
    }
    if (rxlogic::Windows().IsRecording(core::RxMain) || rxlogic::Windows().IsRecording(core::RxSub)) {
        windows.ShowRecording();
        return Refuse(prompts, "Please stop Recording first.", core::PromptIcon::Information);
    }
    for (int rx : {core::RxMain, core::RxSub})
        StopReceiver(rx);
    rxlogic::SetCloneBusy(true);
    return true;
}

} // namespace cloneeditor
