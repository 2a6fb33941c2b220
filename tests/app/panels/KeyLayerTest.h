#pragma once

#include "app/core/StateSizes.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/OperationDispatch.h"
#include "app/panels/PanelHooks.h"
#include "app/rxlogic/Tuning.h"
#include "support/ReceiverLogicFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace panels_test {

// Panels whose cursor the test moves on and off the keys.
class FakePanels final : public panels::PanelHooks {
public:
    FakePanels() { panels::InstallPanelHooks(this); }
    ~FakePanels() override { panels::InstallPanelHooks(nullptr); }

    bool cursorOnKey = true;
    bool cursorOnDial = true;
    bool cursorOnKnob = true;

    bool IsCursorOverKeyImage(uint16_t /*code*/) const override { return cursorOnKey; }
    bool IsCursorOverDial(int /*rx*/) const override { return cursorOnDial; }
    bool IsCursorOverKnob(int /*kind*/) const override { return cursorOnKnob; }
    void PopupAtCursor(panels::PanelMenu menu, int rx) override { popups.emplace_back(menu, rx); }

    std::vector<std::pair<panels::PanelMenu, int>> popups;
};

// A test of the key layer on top of the receiver logic's fixture, with the
// key layer idle and MAIN at 145 MHz.
class KeyLayerTest : public testing_support::ReceiverLogicTest {
protected:
    KeyLayerTest()
    {
        panels::ResetPanelKeyState();
        panels::KeyLayer.highlightedKey = panels::KeyNone;
        panels::KeyLayer.menuParameter = 0;
        rxlogic::SetFrequency(145000000, core::RxMain);
        rxlogic::SetFrequency(435000000, core::RxSub);
        windows.Clear();
        engines.Clear();
    }

    ~KeyLayerTest() override { panels::ResetPanelKeyState(); }

    // Press and release at once, as editors and menus do.
    static void Inject(uint16_t code) { panels::InjectPanelKey(code, panels::ButtonLeft); }

    // The sound kinds played so far.
    std::vector<int> Sounds() const
    {
        std::vector<int> kinds;
        for (const auto& [kind, repeat] : sounds.plays)
            kinds.push_back(kind);
        return kinds;
    }

    FakePanels panelHooks;
};

} // namespace panels_test
