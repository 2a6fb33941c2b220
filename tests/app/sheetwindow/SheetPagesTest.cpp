#include "app/cells/CellEngineFixture.h"
#include "app/memory/LiveTables.h"
#include "app/sheetwindow/PrintGridView.h"
#include "app/sheetwindow/SheetForSpec.h"
#include "app/sheetwindow/SheetPages.h"
#include "app/sheetwindow/SheetPaginator.h"
#include "app/sheetwindow/cuiSheet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <numeric>

namespace sheetwindow_testing {
namespace {

using sheetwindow::CellRect;
using sheetwindow::PrintedPage;

// A canvas whose text grows with the font: a character is half the font's
// height wide, a line as high as the font.
class ScalingCanvas final : public sheetwindow::CellCanvas {
public:
    void SetFont(const core::FontSpec& font) override { height = std::max(1, std::abs(font.height)); }
    sheetwindow::TextExtent MeasureLine(std::string_view text) override
    {
        return {static_cast<int>(text.size()) * height / 2, height};
    }
    void FillRect(const CellRect&, core::ColorValue) override { ++fills; }
    int TextOut(int x, int, std::string_view text, const CellRect&, core::ColorValue) override
    {
        texts.emplace_back(text);
        return x + MeasureLine(text).width;
    }
    void Polygon(std::span<const sheetwindow::CanvasPoint>, core::ColorValue) override {}
    void DrawMark(int, int, int) override {}
    int MarkSize() const override { return 12; }
    core::ColorValue Resolve(core::ColorValue colour) const override { return colour & 0xFFFFFF; }

    int height = 11;
    int fills = 0;
    std::vector<std::string> texts;
};

class FakeSurface final : public sheetwindow::PageSurface {
public:
    explicit FakeSurface(int dpi) : dpi_(dpi) {}
    sheetwindow::CellCanvas& Canvas() override { return canvas; }
    int PixelsPerInch() const override { return dpi_; }
    int ScreenPixelsPerInch() const override { return 96; }
    void NewPage() override { ++newPages; }

    ScalingCanvas canvas;
    int newPages = 0;

private:
    int dpi_;
};

constexpr const char* BankA = "[St_ChBank]GI_Sheet_Mch, 0, 0, 1, 1, 1, 1, 1";

class SheetPages : public cells_testing::CellEngineFixture {
protected:
    // The memory bank A laid out for a printer of the surface.
    sheetwindow::cuiSheet& LayOut(FakeSurface& surface, int fontHeight)
    {
        view = std::make_unique<sheetwindow::PrintGridView>(surface.Canvas());
        sheet = sheetwindow::MakeSheetForSpec(BankA);
        sheet->SetPrinter(surface.PixelsPerInch(), surface.ScreenPixelsPerInch());
        sheet->SetFixedFontSize(fontHeight);
        sheet->Build(*view);
        return *sheet;
    }

    // The pages of bank A, each as the paginator lays it out.
    static std::vector<PrintedPage> PagesOf(FakeSurface& surface, const CellRect& printable, int points,
                                            bool countOnly, sheetwindow::SheetPaginator* paginator = nullptr)
    {
        sheetwindow::SheetPaginator own(surface, {"ZN-DYXKest", "Zarn Inc.", 14});
        std::vector<PrintedPage> pages;
        sheetwindow::SheetPaginator::Options options;
        options.countOnly = countOnly;
        options.addPage = [&](const PrintedPage& page) { pages.push_back(page); };
        const int count = (paginator ? *paginator : own).PrintSheet(BankA, printable, points, options);
        EXPECT_EQ(count, static_cast<int>(pages.size()));
        return pages;
    }

    static void UseChannels(int count)
    {
        for (int n = 0; n < count; ++n)
            memory::MemChannel(memory::LiveTables, n).Used = 1;
    }

    std::unique_ptr<sheetwindow::PrintGridView> view;
    std::unique_ptr<sheetwindow::cuiSheet> sheet;
};

TEST(PrintableRect, MarginsInMillimetresAtThePrintersResolution)
{
    struct Case {
        const char* margins;
        int dpi;
        CellRect expected;
    };
    for (const Case& c : {Case{"15,10,5,5", 600, {354, 236, 4961 - 119, 7016 - 119}},
                          Case{" 15 , 10 ,5, 5 ", 600, {354, 236, 4961 - 119, 7016 - 119}},
                          Case{"15,10,5,5", 96, {56, 37, 4961 - 19, 7016 - 19}},
                          Case{"0,0", 600, {0, 0, 4961, 7016}}})
        EXPECT_EQ(sheetwindow::PrintableRect(c.margins, c.dpi, 4961, 7016), c.expected) << c.margins << " " << c.dpi;
}

TEST(FontShrink, TheHeightStaysNegativeAndAtLeastOnePixel)
{
    struct Case {
        int height;
        double factor;
        int expected;
    };
    for (const Case& c : {Case{-40, 0.5, -20}, Case{40, 0.5, -20}, Case{-83, 0.9, -74}, Case{-40, 0.01, -1},
                          Case{-1, 0.5, -1}})
        EXPECT_EQ(sheetwindow::ShrunkFontHeight(c.height, c.factor), c.expected) << c.height << " " << c.factor;
}

TEST_F(SheetPages, ColumnBlocksRepeatTheFixedPartAndNeverSplitAJoinedHeader)
{
    FakeSurface surface(300);
    sheetwindow::cuiSheet& bank = LayOut(surface, -42);
    const sheetwindow::GridGeometry& grid = view->Geometry();
    const int width = grid.FixedWidth() + grid.TotalWidth() / 4;
    const sheetwindow::PagePlan plan = sheetwindow::PlanPages(bank, grid, width, 2000);
    ASSERT_GT(plan.colBlocks.size(), 1u);
    EXPECT_EQ(std::accumulate(plan.colBlocks.begin(), plan.colBlocks.end(), 0), grid.ColCount() - grid.FixedCols());
    EXPECT_EQ(std::accumulate(plan.rowBlocks.begin(), plan.rowBlocks.end(), 0), grid.RowCount() - grid.FixedRows());
    bool anyJoined = false;
    int col = grid.FixedCols();
    for (int count : plan.colBlocks) {
        ASSERT_GE(count, 1);
        int used = grid.FixedWidth();
        for (int c = col; c < col + count; ++c)
            used += grid.ColWidth(c);
        if (count > 1) {
            EXPECT_LE(used, width) << "block at column " << col;
        }
        for (int row = 0; row < grid.FixedRows(); ++row) {
            EXPECT_FALSE(bank.GetCell(col, row).lookFlags & sheet::cmcCellObj::LookJoined) << "block at " << col;
            for (int c = col; c < col + count; ++c)
                anyJoined |= (bank.GetCell(c, row).lookFlags & sheet::cmcCellObj::LookJoined) != 0;
        }
        col += count;
    }
    EXPECT_TRUE(anyJoined) << "the memory sheet's header joins cells";
}

TEST_F(SheetPages, PagesFollowTheBlocksRowBlocksOuter)
{
    UseChannels(1);
    FakeSurface surface(300);
    sheetwindow::SheetPaginator paginator(surface, {"ZN-DYXKest", "Zarn Inc.", 14});
    const CellRect printable{0, 0, 2400, 3300};
    const std::vector<PrintedPage> pages = PagesOf(surface, printable, 10, false, &paginator);
    const int count = static_cast<int>(pages.size());
    ASSERT_GT(count, 1);
    EXPECT_EQ(surface.newPages, count - 1);
    const CellRect inner = paginator.PageFrame(*sheetwindow::MakeSheetForSpec(BankA), printable, true);
    for (std::size_t i = 1; i < pages.size(); ++i) {
        const bool sameRows = pages[i].firstRow == pages[i - 1].firstRow;
        EXPECT_TRUE(sameRows ? pages[i].firstCol > pages[i - 1].firstCol : pages[i].firstRow > pages[i - 1].firstRow);
    }
    for (const PrintedPage& page : pages)
        EXPECT_TRUE(sheetwindow::BlockFits(page.block, inner)) << page.firstCol << "," << page.firstRow;
    EXPECT_EQ(std::count(surface.canvas.texts.begin(), surface.canvas.texts.end(), "Zarn Inc."), count);
}

TEST_F(SheetPages, ABlockTooLargeForThePagePrintsWithASmallerFont)
{
    UseChannels(1);
    FakeSurface surface(300);
    // A page too small for the fixed columns and rows at any of the sizes.
    const std::vector<PrintedPage> pages = PagesOf(surface, {0, 0, 300, 400}, 12, true);
    LayOut(surface, 12 * 300 / -72);
    ASSERT_FALSE(pages.empty());
    EXPECT_LT(pages.front().block.Height(), view->Geometry().FixedHeight());
    EXPECT_GT(pages.front().block.Height(), 0);
}

TEST_F(SheetPages, AnUnprintableOrCancelledSheetGivesNoPage)
{
    FakeSurface surface(300);
    sheetwindow::SheetPaginator paginator(surface, {"ZN-DYXKest", "Zarn Inc.", 14});
    sheetwindow::SheetPaginator::Options options;
    EXPECT_EQ(paginator.PrintSheet(BankA, {0, 0, 2400, 3300}, 10, options), 0) << "a bank without channels";
    UseChannels(1);
    const bool cancel = true;
    options.cancel = &cancel;
    EXPECT_EQ(paginator.PrintSheet(BankA, {0, 0, 2400, 3300}, 10, options), 0);
    options.checkPrintable = false;
    EXPECT_GT(paginator.PrintSheet(BankA, {0, 0, 2400, 3300}, 10, options), 0);
}

TEST(FitPreviewBlock, SpreadsTheDifferenceOverTheBlocksColumnsAndRows)
{
    sheetwindow::GridGeometry grid;
    grid.SetSize(5, 6, 40, 20);
    grid.SetFixed(1, 1);
    PrintedPage page{"", {0, 0, 1000, 1000}, {0, 0, 200, 140}, 1, 1, 3, 4};
    const CellRect measured{0, 0, 160, 100};   // 1 + 3 columns of 40, 1 + 4 rows of 20
    ASSERT_TRUE(sheetwindow::FitPreviewBlock(grid, page, measured));
    EXPECT_EQ(grid.ColWidth(1) + grid.ColWidth(2) + grid.ColWidth(3), 160);
    EXPECT_EQ(grid.RowHeight(1) + grid.RowHeight(2) + grid.RowHeight(3) + grid.RowHeight(4), 120);
    EXPECT_EQ(grid.ColWidth(0), 40) << "fixed columns stay";
    EXPECT_EQ(grid.RowHeight(0), 20) << "fixed rows stay";
}

TEST(FitPreviewBlock, RefusesAnEmptyOrZeroSizeBlock)
{
    struct Case {
        const char* what;
        PrintedPage page;
        int width;
        int height;
    };
    for (const Case& c : {Case{"no columns", {"", {0, 0, 900, 900}, {0, 0, 300, 300}, 1, 1, 0, 2}, 40, 20},
                          Case{"no rows", {"", {0, 0, 900, 900}, {0, 0, 300, 300}, 1, 1, 2, 0}, 40, 20},
                          Case{"zero widths", {"", {0, 0, 900, 900}, {0, 0, 300, 300}, 1, 1, 2, 2}, 0, 20},
                          Case{"zero heights", {"", {0, 0, 900, 900}, {0, 0, 300, 300}, 1, 1, 2, 2}, 40, 0},
                          Case{"beyond the grid", {"", {0, 0, 900, 900}, {0, 0, 300, 300}, 3, 1, 5, 2}, 40, 20}}) {
        sheetwindow::GridGeometry grid;
        grid.SetSize(4, 4, c.width, c.height);
        grid.SetFixed(1, 1);
        EXPECT_FALSE(sheetwindow::FitPreviewBlock(grid, c.page, {0, 0, 100, 100})) << c.what;
        EXPECT_EQ(grid.ColWidth(2), c.width) << c.what;
    }
}

} // namespace
} // namespace sheetwindow_testing
