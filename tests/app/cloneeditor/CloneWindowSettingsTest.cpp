/*
 * Checks how the clone window's place, view options, recent files and folder are stored in the
 * registry and come back, and how a window rectangle is kept within reach on the screen. Loading
 * returns the window's layout and fills the editor's options, recent list and directory as a side
 * effect; saving takes its values from both. The tests therefore empty the editor between a save
 * and a load, or write single values straight to the registry to play stored input.
 */
#include "app/cloneeditor/CloneWindowSettings.h"

#include "CloneEditorFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using cloneeditor::CloneWindowLayout;
using core::WindowRect;

constexpr platform::Hive User = platform::Hive::CurrentUser;

class CloneWindowSettings : public cloneeditor_testing::CloneEditorFixture {
protected:
    // These paths repeat the ones that the settings code uses, so that a test can read or plant a
    // stored value without going through that code.
    const std::string display = std::string(core::SettingsRootKey) + "\\Clone\\Display";
    const std::string recent = std::string(core::SettingsRootKey) + "\\Clone\\Recent File List";

    CloneWindowLayout Load(int width = 1024, int height = 768)
    {
        return cloneeditor::LoadCloneWindowSettings(registry, editor, width, height);
    }
};

TEST_F(CloneWindowSettings, AFirstStartSizesTheWindowToTheScreen)
{
    struct Screen {
        int width;
        int height;
        int windowWidth;
        int windowHeight;
    };
    // On the 640 by 480 screen the window is nine tenths of each side, 576 by 432. Nine tenths of
    // 1024 by 768 would be 921 by 691, and there the smaller 708 by 503 is expected.
    for (const Screen& screen : {Screen{1024, 768, 708, 503}, Screen{640, 480, 576, 432}}) {
        const CloneWindowLayout layout = Load(screen.width, screen.height);
        EXPECT_EQ(layout.bounds.width, screen.windowWidth);
        EXPECT_EQ(layout.bounds.height, screen.windowHeight);
        EXPECT_EQ(layout.bounds.left, core::NeverPlacedPosition);
        EXPECT_EQ(layout.bounds.top, core::NeverPlacedPosition);
    }
    const CloneWindowLayout layout = Load();
    EXPECT_EQ(layout.splitter, 210);
    EXPECT_EQ(layout.printerFontSize, 10);
    EXPECT_EQ(editor.Options().fontSize, 80);
    EXPECT_EQ(editor.Options().toolBar, 1);
}

TEST_F(CloneWindowSettings, SettingsComeBackAsWrittenAndOutOfRangeValuesAsDefaults)
{
    editor.Options().tsql = 0;
    editor.Options().fontSize = 120;
    editor.Options().toolBar = 0;
    editor.SetCurrentDirectory("/data/clone");
    editor.Recent().Add("/data/clone/b.zcf");
    editor.Recent().Add("/data/clone/a.zcf");
    cloneeditor::SaveCloneWindowSettings(registry, editor, {{12, 34, 600, 400}, 250, 12});
    // The file added last comes first, so a.zcf is Recent0 and b.zcf Recent1; with two files,
    // Recent2 reads as empty.
    EXPECT_EQ(registry.RegReadString(User, recent, "Recent0"), "/data/clone/a.zcf");
    EXPECT_EQ(registry.RegReadString(User, recent, "Recent2"), "");

    editor.Recent().Clear();
    editor.Options() = {};
    editor.SetCurrentDirectory("");
    const CloneWindowLayout layout = Load();
    EXPECT_EQ(layout.bounds, (WindowRect{12, 34, 600, 400}));
    EXPECT_EQ(layout.splitter, 250);
    EXPECT_EQ(layout.printerFontSize, 12);
    EXPECT_EQ(editor.Options().tsql, 0);
    EXPECT_EQ(editor.Options().fontSize, 120);
    EXPECT_EQ(editor.Options().toolBar, 0);
    EXPECT_EQ(editor.Recent().GetPath(0), "/data/clone/a.zcf");
    EXPECT_EQ(editor.Recent().GetPath(1), "/data/clone/b.zcf");
    EXPECT_EQ(editor.Recent().GetCount(), 2);
    EXPECT_EQ(editor.CurrentDirectory(), "/data/clone");

    // Neither 200 as a font size nor 5000 as a height on a 768 high screen is accepted. Each falls
    // back to its first-start value, 80 and 503.
    registry.RegWriteInt(User, display, "FontSizeCLMch", 200);
    registry.RegWriteInt(User, display, "Height", 5000);
    EXPECT_EQ(Load().bounds.height, 503);
    EXPECT_EQ(editor.Options().fontSize, 80);
}

// The fixture's single receiver offers neither view. Both 0 and 1 are tried, because code that
// forced the option to a constant would still pass with one of them.
TEST_F(CloneWindowSettings, AViewTheModelLacksKeepsItsStoredChoice)
{
    for (uint32_t stored : {0u, 1u}) {
        registry.RegWriteInt(User, display, "p25", stored);
        registry.RegWriteInt(User, display, "dv", stored);
        Load();
        editor.ApplyModelChange();
        cloneeditor::SaveCloneWindowSettings(registry, editor, {});
        EXPECT_EQ(registry.RegReadInt(User, display, "p25"), static_cast<int32_t>(stored));
        EXPECT_EQ(registry.RegReadInt(User, display, "dv"), static_cast<int32_t>(stored));
    }
}

TEST(CloneWindowFit, AtLeastACornerStaysInTheWorkArea)
{
    // At least 16 units stay inside. The right edge is 1000, so left 1200 becomes 984; the bottom
    // is 20 + 700 = 720, so top 900 becomes 704; a window 400 wide may go left to -384. The top is
    // stricter and never lies above 20.
    const WindowRect work{0, 20, 1000, 700};
    struct Case {
        const char* name;
        WindowRect window;
        WindowRect fitted;
    };
    const Case cases[] = {
        {"inside", {100, 100, 400, 300}, {100, 100, 400, 300}},
        {"off the right", {1200, 100, 400, 300}, {984, 100, 400, 300}},
        {"off the bottom", {100, 900, 400, 300}, {100, 704, 400, 300}},
        {"off the left", {-700, 100, 400, 300}, {-384, 100, 400, 300}},
        {"above the top", {100, 0, 400, 300}, {100, 20, 400, 300}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cloneeditor::FitCloneWindow(c.window, work), c.fitted) << c.name;
}

} // namespace
