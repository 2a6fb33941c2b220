#pragma once

#include "app/core/CoreClock.h"
#include "app/core/ScopeSet.h"
#include "app/core/StateSizes.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/scope/ScopeEngine.h"
#include "app/scope/ScopeLog.h"
#include "app/scope/ScopeView.h"
#include "support/FakeClock.h"
#include "support/ReceiverLogicFixture.h"

#include <optional>
#include <string>
#include <vector>

namespace scope_testing {

// The scope panel as the engine sees it: visible, and answering the save
// dialog with a chosen file; it records the messages it was asked to show.
class FakeScopeView : public scope::ScopeView {
public:
    bool IsPlotVisible() const override { return true; }
    void SetStepTimer(bool on) override { timerOn = on; }
    void RequestRedraw() override { ++redraws; }
    std::optional<std::filesystem::path> AskLogFileName(const std::filesystem::path&) override
    {
        if (whileAsking)
            whileAsking();
        return logFile;
    }
    void ShowMessage(std::string_view text, core::PromptIcon icon) override
    {
        messages.emplace_back(text);
        icons.push_back(icon);
    }

    bool timerOn = false;
    int redraws = 0;
    std::optional<std::filesystem::path> logFile;
    std::function<void()> whileAsking;
    std::vector<std::string> messages;
    std::vector<core::PromptIcon> icons;
};

// MAIN at 145 MHz in FM on the component panels with SUB shown, on a fake
// link and a fake clock, the scope off with its settings at rest.
class ScopeTest : public testing_support::ReceiverLogicTest {
protected:
    ScopeTest()
    {
        core::InstallCoreClock(&clock);
        scope::InstallScopeView(&view);
        scope::ResetScopeEngine();
        core::ScopeSet = {};
        rxlogic::ControlBar.PanelMode = 0;
        rxlogic::ControlBar.LinkPowered = 1;
        Tune(Centre, rxlogic::ModeFm, 5000);
    }

    ~ScopeTest() override
    {
        scope::ResetScopeEngine();
        scope::SetScopeLogClock({});
        core::ScopeSet = {};
        scope::InstallScopeView(nullptr);
        core::InstallCoreClock(nullptr);
    }

    // MAIN at f in the mode, tuned with a step of stepHz.
    static void Tune(uint32_t f, int32_t mode, int32_t stepHz)
    {
        testing_support::TuneOnUserStep(core::RxMain, f, mode, stepHz);
    }

    // Engine steps of the 10-ms timer over ms of the clock.
    void Run(uint32_t ms)
    {
        for (uint32_t t = 0; t < ms; t += 10) {
            clock.Advance(10);
            scope::ScopeStep();
        }
    }

    static constexpr uint32_t Centre = 145000000;
    testing_support::FakeClock clock{1000};
    FakeScopeView view;
};

} // namespace scope_testing
