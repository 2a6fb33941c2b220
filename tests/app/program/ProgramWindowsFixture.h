#pragma once

#include "ProgramFixture.h"
#include "ProgramHookParts.h"

#include "app/core/RegistryHelper.h"
#include "app/mode/gui/TFormAudioSet.h"
#include "app/program/gui/ComponentPanels.h"
#include "app/program/gui/EditorWindows.h"
#include "app/program/gui/OptionDialogWindows.h"
#include "app/program/gui/ProgramHooks.h"
#include "app/program/gui/ProgramWindowHooks.h"
#include "app/program/gui/RecordingWindow.h"
#include "app/program/gui/TForm1.h"
#include "platform/DynamicLibrary.h"

#include <optional>

namespace audio {
class WaveDevices;
}

namespace program_testing {

// The program's windows as main() makes them over the stored settings: the
// control bar and the Audio Setting window, the windows a fixture adds
// (panels, option dialogs, editors, recording window), then the window
// hooks and the program's hooks over them; they go in the reverse order,
// the control bar closed first.
class ProgramWindowsTest : public ProgramTest {
protected:
    ~ProgramWindowsTest() override { EndProgram(); }

    void MakeControlBar(audio::WaveDevices* devices = nullptr)
    {
        form_.emplace(Store(), program::TForm1::Folders{platform::ProgramFolder(), DataFolder()}, devices);
        audioSet_.emplace(form_->Logic().Registry(), platform::ProgramFolder(), DataFolder());
    }

    // The hooks over the windows made so far.
    void MakeHooks()
    {
        windowHooks_.emplace(*audioSet_, form_->Windows(), Made(recording_));
        programHooks_.emplace(program::ProgramHooks::Parts{
            parts_.dialogs, parts_.reception, parts_.slowDataOutput, &*form_, Made(panels_), &*audioSet_,
            Made(editors_), Made(recording_), nullptr, optionDialogs_ ? &optionDialogs_->Dialogs() : nullptr});
    }

    // The power-on that the splash and the control bar's first show make.
    void ShowPoweredOn()
    {
        form_->InitMainFormLink();
        form_->show();
        ASSERT_TRUE(WaitForPowerOn());
    }

    // A fixture whose own parts must outlive the windows calls it first.
    void EndProgram()
    {
        // The control bar does not close while the clone window shows.
        if (editors_)
            editors_->Clone().hide();
        if (form_)
            form_->close();
        programHooks_.reset();
        windowHooks_.reset();
        optionDialogs_.reset();
        panels_.reset();
        editors_.reset();
        recording_.reset();
        audioSet_.reset();
        form_.reset();
    }

    const core::RegistryHelper registry_{Store()};
    ProgramHookParts parts_{registry_, prompts_};
    std::optional<program::TForm1> form_;
    std::optional<mode::TFormAudioSet> audioSet_;
    std::optional<program::ComponentPanels> panels_;
    std::optional<program::OptionDialogWindows> optionDialogs_;
    std::optional<program::EditorWindows> editors_;
    std::optional<program::RecordingWindow> recording_;
    std::optional<program::ProgramWindowHooks> windowHooks_;
    std::optional<program::ProgramHooks> programHooks_;

private:
    template <class Window>
    static Window* Made(std::optional<Window>& window)
    {
        return window ? &*window : nullptr;
    }
};

} // namespace program_testing
