#pragma once

#include "app/cells/CellEngineFixture.h"
#include "app/core/RegistryHelper.h"
#include "app/memory/LiveTables.h"
#include "app/memorylists/MemChListFile.h"
#include "app/panels/KeyLayerTest.h"
#include "app/rxlogic/Tuning.h"
#include "platform/Registry.h"
#include "support/ReceiverLogicFixture.h"
#include "support/TempSettings.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace editors_testing {

// The memory channel editor's world without its window: the cell engine's
// fixture (texts, a bus on a manual clock, message boxes answered by the
// test), the receiver logic on a fake link with MAIN at 145 MHz, the key
// layer idle, a registry store and a folder for files.
class MemChEditorFixture : public cells_testing::CellEngineFixture, protected testing_support::TempSettings {
protected:
    // The model name that heads the files and that the readers expect.
    static constexpr const char* AppTitle = "ZN-DYXKest";

    MemChEditorFixture()
    {
        testing_support::StartDualModel();
        panels::ResetPanelKeyState();
        rxlogic::SetFrequency(145000000, core::RxMain);
        rxlogic::SetFrequency(435000000, core::RxSub);
        link.Clear();
    }

    ~MemChEditorFixture() override
    {
        panels::ResetPanelKeyState();
        testing_support::ResetReceiverLogicState();
    }

    static memory::memchtable& Channel(size_t bank, size_t channel)
    {
        return memory::LiveTables.Bank[bank].Ch[channel];
    }

    // A channel in use, from the blank entry.
    static void UseChannel(size_t bank, size_t channel, const char* name, uint32_t freq)
    {
        memory::memchtable& record = Channel(bank, channel);
        record = memory::BlankTemplate.Bank[bank].Ch[channel];
        record.Used = 1;
        record.Name = name;
        record.Freq = freq;
    }

    memorylists::ListFileContext Context();

    // The texts of the message boxes shown so far, and none from now on.
    std::vector<std::string> Shown() { return prompts.TakeTexts(); }

    testing_support::FakeLink link;
    testing_support::FakeSounds sounds;
    panels_test::FakePanels panelHooks;
};

} // namespace editors_testing
