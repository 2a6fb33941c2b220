/*
 * Builds windows in a sample state and lists them by name, leaving showing and grabbing to the
 * caller. Each builder returns the window with a shared owner that keeps alive whatever the window
 * depends on, so the window is valid only as long as that owner.
 */
#include "tools/snapshot/WindowSnapshots.h"

#include "app/audio/RecordingControl.h"
#include "app/audio/gui/TFormRecording.h"
#include "app/clone/gui/CloneProgressForm.h"
#include "app/clone/gui/CloneProgressPaintBox.h"
#include "app/core/OperatingState.h"

namespace snapshot {
namespace {

// Message boxes nobody sees: the snapshot only draws.
class SilentPrompts final : public core::Prompts {
public:
    core::PromptAnswer Show(std::string_view, core::PromptIcon, core::PromptButtons) override
    {
        // Answers at once, so no prompt can block the run.
        return core::PromptAnswer::Ok;
    }
};

// The recording window with its settings group shown, MAIN recording for
// a while and its file named, over an engine without devices.
class RecordingSnapshot {
public:
    RecordingSnapshot()
        : engine_(devices_),
          control_({engine_, prompts_, "/home/user/Documents/Zarn/ZN-DYXKest_Vora", [] { return std::tm{}; },
                    [](uint8_t) {}, [] { return true; }, [] { return false; }})
    {
        // The shared recording state must be complete before the form is constructed from it.
        audio::Recording = {};
        audio::Recording.Folder = "/home/user/Documents/Zarn/ZN-DYXKest_Vora/rec";
        audio::Recording.Setting[0] = {"270305_001.wav", 0, 1, 1, 0};
        audio::Recording.Setting[1].RateIndex = 1;
        form_ = std::make_unique<audio::TFormRecording>(control_, audio::RecordingWindowLayout{0, 0, true});
    }
    audio::TFormRecording* Form() const { return form_.get(); }

private:
    // Members are built in this order and destroyed in reverse: the engine needs the devices, the
    // control needs engine and prompts, and the form goes first.
    audio::AlsaWaveDevices devices_;
    SilentPrompts prompts_;
    audio::TWavePlayRec engine_;
    audio::RecordingControl control_;
    std::unique_ptr<audio::TFormRecording> form_;
};

BuiltWindow Recording(int model)
{
    core::Common.mtype = model;
    core::Common.Dual = 1;
    auto holder = std::make_shared<RecordingSnapshot>();
    QWidget* form = holder->Form();
    // The holder, not the form, is the owner, since the form needs the engine and control beside
    // it.
    return {holder, form};
}

BuiltWindow CloneProgress(int)
{
    auto form = std::make_shared<cloning::CloneProgressForm>(nullptr);
    // Gives the progress box a partly advanced state instead of its initial one.
    form->PaintBox().SetFilled(20);
    return {form, form.get()};
}

} // namespace

const std::vector<WindowSnapshot>& WindowSnapshots()
{
    static const std::vector<WindowSnapshot> windows = {
        {"recording", Recording},
        {"clone_progress", CloneProgress},
    };
    return windows;
}

} // namespace snapshot
