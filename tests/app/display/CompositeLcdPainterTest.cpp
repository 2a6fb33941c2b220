#include "app/display/CompositeLcdPainter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using display::CompositeLcdPainter;
using display::LcdPainter;

// A panel that notes, in a log shared with the others, which calls reached
// it, and shows the panels of its bits.
class NotingPainter final : public LcdPainter {
public:
    NotingPainter(std::string name, uint8_t panels, std::vector<std::string>& log)
        : name_(std::move(name)), panels_(panels), log_(log)
    {
    }
    uint8_t VisiblePanels() const override { return panels_; }
    void SetVisiblePanels(uint8_t panels) override { panels_ = panels & mine_; }
    void Relayout(const display::lcdIF_tag&, bool) override { log_.push_back(name_ + " relayout"); }
    void DrawScope(const display::lcdIF_scope_tag&) override { log_.push_back(name_ + " scope"); }
    void DrawPanel(display::PanelElement, int index, const display::lcdIF_panel_tag&) override
    {
        log_.push_back(name_ + " panel " + std::to_string(index));
    }
    void UpdateWindows() override { log_.push_back(name_ + " windows"); }

private:
    std::string name_;
    uint8_t panels_;
    uint8_t mine_ = panels_;
    std::vector<std::string>& log_;
};

TEST(CompositeLcdPainterTest, EveryPanelAddedDrawsInTurnUntilRemoved)
{
    std::vector<std::string> log;
    NotingPainter scope("scope", LcdPainter::Scope, log);
    NotingPainter bar("bar", 0, log);
    CompositeLcdPainter painters;
    EXPECT_EQ(painters.VisiblePanels(), 0);
    painters.DrawScope({});
    EXPECT_TRUE(log.empty());

    painters.Add(scope);
    painters.Add(bar);
    painters.Add(scope);
    painters.DrawScope({});
    painters.DrawPanel(display::PanelElement::MenuKey, 7, {});
    painters.UpdateWindows();
    EXPECT_EQ(log, (std::vector<std::string>{"scope scope", "bar scope", "scope panel 7", "bar panel 7",
                                             "scope windows", "bar windows"}));

    // The visible panels are the union of each one's, and a change reaches each.
    EXPECT_EQ(painters.VisiblePanels(), LcdPainter::Scope);
    painters.SetVisiblePanels(0);
    EXPECT_EQ(painters.VisiblePanels(), 0);
    painters.SetVisiblePanels(LcdPainter::Scope | LcdPainter::Tune);
    EXPECT_EQ(painters.VisiblePanels(), LcdPainter::Scope);

    log.clear();
    painters.Remove(scope);
    EXPECT_FALSE(painters.Contains(scope));
    painters.UpdateWindows();
    EXPECT_EQ(log, std::vector<std::string>{"bar windows"});
}

// A panel added with the test of its window being on the screen takes the
// drawing and the end of the pass only while it is, and its layout and
// visible-panel bits always; one added without a test takes everything.
TEST(CompositeLcdPainterTest, APanelOffTheScreenTakesItsLayoutButNoDrawing)
{
    std::vector<std::string> log;
    NotingPainter scope("scope", LcdPainter::Scope, log);
    NotingPainter bar("bar", 0, log);
    bool scopeShown = false;
    CompositeLcdPainter painters;
    painters.Add(scope, [&] { return scopeShown; });
    painters.Add(bar);

    painters.Relayout({}, false);
    painters.DrawScope({});
    painters.DrawPanel(display::PanelElement::MenuKey, 7, {});
    painters.UpdateWindows();
    EXPECT_EQ(log, (std::vector<std::string>{"scope relayout", "bar relayout", "bar scope", "bar panel 7",
                                             "bar windows"}));
    EXPECT_EQ(painters.VisiblePanels(), LcdPainter::Scope);
    painters.SetVisiblePanels(0);
    EXPECT_EQ(painters.VisiblePanels(), 0);

    log.clear();
    scopeShown = true;
    painters.DrawScope({});
    painters.UpdateWindows();
    EXPECT_EQ(log, (std::vector<std::string>{"scope scope", "bar scope", "scope windows", "bar windows"}));
}

} // namespace
