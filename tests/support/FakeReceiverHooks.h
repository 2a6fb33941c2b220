/*
 * Replaces the receiver logic's engines, windows, dialogs, memory editor and PC sounds with
 * objects a test scripts and inspects. The logic reaches them through installed hooks: queries are
 * answered from public fields, while requests are turned into short texts in a RequestLog or, for
 * sounds, into counted plays and stops. Most requests only leave a trace; a few also change a
 * field, some of them depending on a switch the test sets. Each fake has its own log, so the order
 * of requests between engines and windows is not recorded. Construction installs a fake and
 * destruction installs null, without restoring an earlier one.
 */
#pragma once

#include "app/rxlogic/DialogHooks.h"
#include "app/rxlogic/EngineHooks.h"
#include "app/rxlogic/MemoryEditorHooks.h"
#include "app/rxlogic/SoundUtility.h"
#include "app/rxlogic/WindowHooks.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// A log of the requests a fake received, as "Name(argument)" texts.
class RequestLog {
public:
    void Add(std::string request) { requests_.push_back(std::move(request)); }
    const std::vector<std::string>& Requests() const { return requests_; }
    // Compares whole texts, argument included: after StopScan on receiver 1 the log has
    // "StopScan(1)", and asking for "StopScan" finds nothing.
    bool Has(const std::string& request) const
    {
        return std::find(requests_.begin(), requests_.end(), request) != requests_.end();
    }
    // Empties the log only; the state fields of the fake that inherits it keep their values.
    void Clear() { requests_.clear(); }

private:
    std::vector<std::string> requests_;
};

// Builds the common form of a log entry: "StopScan" with 1 gives "StopScan(1)". A bool passed as
// the argument becomes 1 or 0.
inline std::string Request(const std::string& name, int argument)
{
    return name + "(" + std::to_string(argument) + ")";
}

// Engines whose state the test sets and whose requests it reads. Installed
// while it lives.
class FakeEngines final : public rxlogic::EngineHooks, public RequestLog {
public:
    FakeEngines() { rxlogic::InstallEngineHooks(this); }
    ~FakeEngines() override { rxlogic::InstallEngineHooks(nullptr); }

    // The per-receiver arrays here have two elements and are indexed by rx unchecked, so rx must
    // be 0 or 1.
    int scanKind[2]{};
    rxlogic::ScanArea edges[2]{};
    int prioState[2]{};
    bool prioShown[2]{};
    bool prioHoldsVfo[2]{};
    int wxState[2]{};
    bool wxEnabled[2]{};
    bool wxBusy[2]{};
    bool parkedOnWx[2]{};
    int mcmState = 0;
    bool mcmNbOff = false;
    bool scopeSweeping = false;
    int scopeLogKind = rxlogic::ScopeNotLogging;
    // Whether the watches start and the channel views change when asked.
    bool prioStarts = false;
    bool wxStarts = false;
    bool mcmScanStarts = false;
    // When false, requests to change a channel view or to park on or leave a weather channel are
    // still logged but prioShown and parkedOnWx stay put, which lets a test play an engine that
    // does not follow.
    bool viewsTake = true;

    int ScanKind(int rx) const override { return scanKind[rx]; }
    rxlogic::ScanArea ScanEdges(int rx) const override { return edges[rx]; }
    // The direction goes into the name and the receiver into the argument: down on receiver 0 logs
    // "ScanDown(0)". No field changes.
    void SetScanDirection(int rx, bool down) override { Add(Request(down ? "ScanDown" : "ScanUp", rx)); }
    void MarkScanJumped(int rx) override { Add(Request("MarkScanJumped", rx)); }
    // Leaves scanKind alone, so the scan still reads as running until the test changes the field.
    void StopScan(int rx) override { Add(Request("StopScan", rx)); }
    int PrioState(int rx) const override { return prioState[rx]; }
    bool IsPrioChannelShown(int rx) const override { return prioShown[rx]; }
    bool PrioHoldsSavedVfo(int rx) const override { return prioHoldsVfo[rx]; }
    void ReturnPrioToVfo(int rx) override { Add(Request("ReturnPrioToVfo", rx)); }
    // Logs before it looks at viewsTake, so the request is on record even when the view does not
    // change.
    void SetPrioChannelView(int rx, bool on) override
    {
        Add(Request(on ? "PrioViewOn" : "PrioViewOff", rx));
        if (viewsTake)
            prioShown[rx] = on;
    }
    // The outcome goes back through the return value only; prioState is not touched, so a test
    // that needs the watch to look started must set it as well.
    bool StartPrioWatch(int rx) override
    {
        Add(Request("StartPrio", rx));
        return prioStarts;
    }
    int WxState(int rx) const override { return wxState[rx]; }
    bool IsWxWatchEnabled(int rx) const override { return wxEnabled[rx]; }
    bool IsWxBusy(int rx) const override { return wxBusy[rx]; }
    bool IsParkedOnWx(int rx) const override { return parkedOnWx[rx]; }
    void EndWxAlert(int rx) override { Add(Request("EndWxAlert", rx)); }
    void LeaveWxChannel(int rx) override
    {
        Add(Request("LeaveWxChannel", rx));
        if (viewsTake)
            parkedOnWx[rx] = false;
    }
    void ParkOnWx(int rx) override
    {
        Add(Request("ParkOnWx", rx));
        if (viewsTake)
            parkedOnWx[rx] = true;
    }
    // Has no return value, so a successful start shows only as wxState turning to WxWatching, and
    // that happens only with wxStarts set.
    void StartWxWatch(int rx) override
    {
        Add(Request("StartWx", rx));
        if (wxStarts)
            wxState[rx] = rxlogic::WxWatching;
    }
    // Takes effect whatever wxStarts says: the state is WxOff afterwards even if no watch was
    // running.
    void StopWxWatch(int rx) override
    {
        Add(Request("StopWx", rx));
        wxState[rx] = rxlogic::WxOff;
    }
    void SetAfcEnabled(int rx, bool on) override { Add(Request(on ? "AfcOn" : "AfcOff", rx)); }
    void SuspendWxWatch(int rx, bool suspended) override { Add(Request(suspended ? "SuspendWx" : "ResumeWx", rx)); }
    int McmState() const override { return mcmState; }
    bool IsMcmForcingNbOff() const override { return mcmNbOff; }
    void StopMcm() override { Add("StopMcm"); }
    // Joins the channel to the name without brackets, unlike Request: channel 5 logs "McmWatch5".
    void McmWatchChannel(int channel) override { Add("McmWatch" + std::to_string(channel)); }
    // Reports mcmScanStarts to the caller and leaves mcmState as the test set it.
    bool StartMcmScan() override
    {
        Add("StartMcmScan");
        return mcmScanStarts;
    }
    void McmBackToSingle() override { Add("McmBackToSingle"); }
    void ReleaseAfc(int rx) override { Add(Request("ReleaseAfc", rx)); }
    void RecenterAfc(int rx) override { Add(Request("RecenterAfc", rx)); }
    bool IsScopeSweeping() const override { return scopeSweeping; }
    int ScopeLogKind() const override { return scopeLogKind; }
    void EndDvCall() override { Add("EndDvCall"); }
    void EndDvCallDisplay() override { Add("EndDvCallDisplay"); }
    void EndP25Display() override { Add("EndP25Display"); }
    void ClearPocketBeep(int rx) override { Add(Request("ClearPocketBeep", rx)); }
};

// Windows, option dialogs and memory-channel editor that record what they
// were asked and give the answers the test set. Installed while they live;
// dialogs or an editor the test installs later answer in their place.
class FakeWindows final : public rxlogic::WindowHooks,
                          public rxlogic::DialogHooks,
                          public rxlogic::MemoryEditorHooks,
                          public RequestLog {
public:
    // One object fills three separate hook slots, so requests of all three kinds land in one log
    // in the order they came.
    FakeWindows()
    {
        rxlogic::InstallWindowHooks(this);
        rxlogic::InstallDialogHooks(this);
        rxlogic::InstallMemoryEditorHooks(this);
    }
    // Passes null for all three hooks without checking that this object is still the one
    // installed, so dialogs or an editor installed later are dropped too.
    ~FakeWindows() override
    {
        rxlogic::InstallWindowHooks(nullptr);
        rxlogic::InstallDialogHooks(nullptr);
        rxlogic::InstallMemoryEditorHooks(nullptr);
    }

    bool recording[2]{};
    bool longPressHeld[2]{};
    // Pairs of dialog and receiver that count as shown; a dialog shown for receiver 0 is not shown
    // for receiver 1 unless that pair is added too.
    std::set<std::pair<rxlogic::OptionDialog, int>> shownDialogs;
    rxlogic::MemoryLocation rxEntry;
    rxlogic::MemoryLocation mw;
    bool confirm = true;

    void ApplyAfGain(int rx) override { Add(Request("ApplyAfGain", rx)); }
    // Has three arguments, so it writes its text itself, with the bool as a digit: kind 2,
    // receiver 1, on gives "ApplyMute(2,1,1)".
    void ApplyMute(int kind, int rx, bool on) override
    {
        Add("ApplyMute(" + std::to_string(kind) + "," + std::to_string(rx) + "," + std::to_string(on) + ")");
    }
    void RefreshOptionDialogs(int rx) override { Add(Request("RefreshOptionDialogs", rx)); }
    void RedrawTunerChannel(int rx) override { Add(Request("RedrawTunerChannel", rx)); }
    bool IsLongPressHeld(int rx) const override { return longPressHeld[rx]; }
    // The dialog's enum value becomes part of the name: value 3 on receiver 1 logs
    // "HideDialog3(1)". The pair stays in shownDialogs, so the dialog still reads as shown until
    // the test removes it.
    void HideOptionDialog(rxlogic::OptionDialog dialog, int rx) override
    {
        Add(Request("HideDialog" + std::to_string(static_cast<int>(dialog)), rx));
    }
    bool IsOptionDialogShown(rxlogic::OptionDialog dialog, int rx) const override
    {
        return shownDialogs.count({dialog, rx}) != 0;
    }
    void HideScanSettingsFor(int rx) override { Add(Request("HideScanSettingsFor", rx)); }
    void HideSubDtmfWindow() override { Add("HideSubDtmfWindow"); }
    bool IsRecording(int rx) const override { return recording[rx]; }
    void StopRecording(int rx) override { Add(Request("StopRecording", rx)); }
    void UpdateAudioControls() override { Add("UpdateAudioControls"); }
    // Goes on to the base class's version after logging, so its effect is kept; the other
    // overrides here replace the base entirely.
    void SetOperatingReceiver(int main) override
    {
        Add(Request("SetOperatingReceiver", main));
        rxlogic::WindowHooks::SetOperatingReceiver(main);
    }
    void RedrawWatchKeys() override { Add("RedrawWatchKeys"); }
    void SetWindowsEnabled(bool enabled) override { Add(Request("SetWindowsEnabled", enabled)); }
    void SelectBank(int bank) override { Add(Request("SelectBank", bank)); }
    rxlogic::MemoryLocation RxEntryChannel() const override { return rxEntry; }
    rxlogic::MemoryLocation MwChannel() const override { return mw; }
    void CommitPendingEdits() override { Add("CommitPendingEdits"); }
    // Packs the place into one number: bank 3, channel 7 logs "ChannelChanged(307)". The text
    // identifies the place as long as channels stay within 0 to 99.
    void ChannelChanged(rxlogic::MemoryLocation where) override
    {
        Add(Request("ChannelChanged", where.bank * 100 + where.channel));
    }
    // Logs the key after a space, without brackets, then gives the answer in confirm, which is yes
    // unless the test changes it.
    bool ConfirmGTexMessage(std::string_view key) override
    {
        Add("Confirm " + std::string(key));
        return confirm;
    }
};

// Gives the text FakeWindows logs in HideOptionDialog, so a test can look for it with Has. The two
// must be changed together or such lookups stop matching.
inline std::string HideDialogRequest(rxlogic::OptionDialog dialog, int rx)
{
    return Request("HideDialog" + std::to_string(static_cast<int>(dialog)), rx);
}

// The PC sounds, recorded: each play as (kind, repeat).
class FakeSounds final : public rxlogic::SoundUtility {
public:
    FakeSounds() { rxlogic::InstallSoundUtility(this); }
    ~FakeSounds() override { rxlogic::InstallSoundUtility(nullptr); }

    std::vector<std::pair<int, int>> plays;
    int stops = 0;
    bool playing = false;
    std::function<void()> onStop;     // what the utility's stop also does

    // Does not set playing; IsPlaying reports only what the test put there.
    void Play(int kind, int repeat) override { plays.emplace_back(kind, repeat); }
    // Counts first, so onStop already sees this stop in the total. With no onStop set, the call
    // only counts, and playing keeps its value.
    void Stop() override
    {
        ++stops;
        if (onStop)
            onStop();
    }
    bool IsPlaying() const override { return playing; }
};

} // namespace testing_support
