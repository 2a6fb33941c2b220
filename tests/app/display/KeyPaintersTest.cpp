#include "app/display/KeyPainters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using display::KeyPainters;
using display::PanelElement;

// A panel whose keys note each drawing, and whose own display notes any
// other call that reaches it.
class KeyNotingPainter final : public display::LcdPainter {
public:
    KeyNotingPainter(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void DrawScope(const display::lcdIF_scope_tag&) override { log_.push_back(name_ + " scope"); }
    void DrawPanel(PanelElement, int, const display::lcdIF_panel_tag&) override { log_.push_back(name_ + " panel"); }
    void DrawKeys(const display::lcdIF_panel_tag&) override { log_.push_back(name_ + " keys"); }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

// The keys of panels off the screen are drawn once at the end of a pass in
// which a lamp, the held key or the operated receiver changed; a pass of
// knobs only, and the panels' own displays, draw nothing of theirs.
TEST(KeyPaintersTest, DrawsThePanelsKeysOncePerPassThatChangedThemAndNothingElse)
{
    std::vector<std::string> log;
    KeyNotingPainter mode("mode", log);
    KeyNotingPainter meter("meter", log);
    KeyPainters keys{&mode, &meter};

    keys.DrawScope({});
    keys.DrawPanel(PanelElement::Knob, 0, {});
    keys.DrawPanel(PanelElement::NrKnob, 0, {});
    keys.UpdateWindows();
    EXPECT_TRUE(log.empty());

    for (const PanelElement lamp : {PanelElement::ModeLamp, PanelElement::ScanLamp, PanelElement::ScopeMode})
        keys.DrawPanel(lamp, 1, {});
    EXPECT_TRUE(log.empty());
    keys.UpdateWindows();
    EXPECT_EQ(log, (std::vector<std::string>{"mode keys", "meter keys"}));

    log.clear();
    keys.UpdateWindows();
    keys.DrawOperatedReceiver(1);
    keys.UpdateWindows();
    EXPECT_EQ(log, (std::vector<std::string>{"mode keys", "meter keys"}));
}

} // namespace
