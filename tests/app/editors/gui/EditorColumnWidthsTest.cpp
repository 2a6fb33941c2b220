/*
 * Checks that column widths survive a restart of the memory and monitor editors. For each one a
 * window is opened, a column border is dragged, and the window is destroyed so that it stores its
 * widths; then the registry and a second window are compared with the dragged width.
 */
#include "../MemChEditorFixture.h"
#include "ColumnBorderDrag.h"
#include "app/core/RegistryHelper.h"
#include "app/editors/gui/TFormMcm.h"
#include "app/editors/gui/TFormMemCH.h"
#include "app/memorylists/TableReset.h"
#include "app/sheetwindow/gui/SheetWindow.h"
#include "app/sheetwindow/gui/cuiGrid.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using editors::BankEditorWindow;

class EditorColumnWidths : public editors_testing::MemChEditorFixture {
protected:
    using MakeWindow = std::function<std::unique_ptr<BankEditorWindow>(EditorColumnWidths&)>;

    // Gives both window types one signature, so the same test body can create either.
    template <typename Window>
    static MakeWindow Maker()
    {
        return [](EditorColumnWidths& test) -> std::unique_ptr<BankEditorWindow> {
            auto window = std::make_unique<Window>(test.prompts, test.registry,
                                                   [] { return std::string(AppTitle); }, test.fontScale);
            window->show();
            // Lets the pending show and layout events run before the test takes positions from the
            // grid.
            QApplication::processEvents();
            return window;
        };
    }

    int32_t fontScale = 80;
};

TEST_F(EditorColumnWidths, AWidenedColumnIsStoredAtCloseAndShownAtTheNextStart)
{
    memorylists::FillBlankTemplate();
    memory::LiveTables.McmBank = memory::BlankTemplate.McmBank;
    struct Case {
        const char* name;
        MakeWindow make;
        const char* subkey;
    };
    for (const Case& c : {Case{"memory", Maker<editors::TFormMemCH>(), "\\Display\\memory\\colwidth"},
                          Case{"monitor", Maker<editors::TFormMcm>(), "\\Display\\multichmon\\colwidth"}}) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<BankEditorWindow> window = c.make(*this);
        const sheetwindow::GridGeometry& grid = window->SheetWindow().Grid().Geometry();
        // The first column after the fixed ones.
        const int col = grid.FixedCols();
        const int widened = grid.ColWidth(col) + 40;
        editors_testing::DragColumnBorder(window->SheetWindow(), col, 40);
        ASSERT_EQ(grid.ColWidth(col), widened);
        // Destroying the window is what stores the widths, so the registry is read only
        // afterwards. The grid reference above dies with it and must not be used again.
        window.reset();

        const std::string key = std::string(core::SettingsRootKey) + c.subkey;
        EXPECT_EQ(registry.RegReadInt(platform::Hive::CurrentUser, key, std::to_string(col)), widened);
        window = c.make(*this);
        // Asks the new window's grid, not the old reference.
        EXPECT_EQ(window->SheetWindow().Grid().Geometry().ColWidth(col), widened);
    }
}

} // namespace
