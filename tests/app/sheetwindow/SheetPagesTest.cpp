/*
 * Checks how sheets are cut into printed pages, drawn on them and fitted to a preview, with a fake
 * page surface and a canvas that records what is drawn in place of a printer. The fixture offers
 * two routes to the same sheet: LayOut builds it directly, so that a test can read its grid
 * geometry, and the paginator prints it from its spec, reporting pages through the addPage
 * callback. Several tests compare the two, which holds only while both use the same spec,
 * resolution and font size. Sheets take their rows from the live memory tables or the fixture's
 * clone image, so a test fills these before it lays out or prints. The tests of margins, font
 * shrinking and preview fitting need no fixture and call plain functions.
 */
#include "app/cells/CellEngineFixture.h"
#include "app/core/RegistryHelper.h"
#include "app/memory/LiveTables.h"
#include "app/sheet/CellNames.h"
#include "app/sheetwindow/PrintGridView.h"
#include "app/sheetwindow/SheetForSpec.h"
#include "app/sheetwindow/SheetPages.h"
#include "app/sheetwindow/SheetPaginator.h"
#include "app/sheetwindow/cuiSheet.h"
#include "platform/Registry.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <numeric>
#include <vector>

namespace sheetwindow_testing {
namespace {

using sheetwindow::CellRect;
using sheetwindow::PrintedPage;

// A polygon as the paginator handed it over, with its points copied so that it can be examined
// after the drawing call has returned. The four edge methods dereference the result of a search
// over the points, so they need at least one point.
struct DrawnPolygon {
    std::vector<sheetwindow::CanvasPoint> points;
    core::ColorValue fill;
    core::ColorValue outline;
    int outlineWidth;

    int Left() const { return std::min_element(points.begin(), points.end(), ByX)->x; }
    int Right() const { return std::max_element(points.begin(), points.end(), ByX)->x; }
    int Top() const { return std::min_element(points.begin(), points.end(), ByY)->y; }
    int Bottom() const { return std::max_element(points.begin(), points.end(), ByY)->y; }

    static bool ByX(const sheetwindow::CanvasPoint& a, const sheetwindow::CanvasPoint& b) { return a.x < b.x; }
    static bool ByY(const sheetwindow::CanvasPoint& a, const sheetwindow::CanvasPoint& b) { return a.y < b.y; }
};

// A canvas whose text grows with the font: a character is half the font's
// height wide, a line as high as the font. It keeps the polygons and marks
// drawn.
class ScalingCanvas final : public sheetwindow::CellCanvas {
public:
    // Font heights may come in negative, as LayOut's callers pass them. The sign is dropped, and a
    // height of 0 becomes 1 so that text never measures as zero pixels high.
    void SetFont(const core::FontSpec& font) override { height = std::max(1, std::abs(font.height)); }
    sheetwindow::TextExtent MeasureLine(std::string_view text) override
    {
        // The product is formed before the halving, so an odd height loses at most half a pixel
        // per line and not per character: 5 characters at height 11 give 55 / 2 = 27. Bytes are
        // counted, not displayed characters.
        return {static_cast<int>(text.size()) * height / 2, height};
    }
    void FillRect(const CellRect&, core::ColorValue) override { ++fills; }
    int TextOut(int x, int, std::string_view text, const CellRect&, core::ColorValue) override
    {
        // The text is kept whole and without its position or clipping rectangle, since the tests
        // only count how often a string was drawn. The returned x is where the text ends.
        texts.emplace_back(text);
        return x + MeasureLine(text).width;
    }
    void Polygon(std::span<const sheetwindow::CanvasPoint> points, core::ColorValue fill, core::ColorValue outline,
                 int outlineWidth) override
    {
        polygons.push_back({{points.begin(), points.end()}, fill, outline, outlineWidth});
    }
    void DrawMark(int, int, int) override { ++marks; }
    int MarkSize() const override { return 12; }
    // Keeps the low 24 bits, so the colours recorded in polygons can be compared with plain values
    // such as 0xFFFFFF.
    core::ColorValue Resolve(core::ColorValue colour) const override { return colour & 0xFFFFFF; }

    int height = 11;
    int fills = 0;
    int marks = 0;
    std::vector<std::string> texts;
    std::vector<DrawnPolygon> polygons;
};

// A page 8 inches wide at any resolution: 2400 pixels at 300 dpi, 1536 at 192 dpi. The screen
// stays at 96 dpi, so the ratio of printer to screen follows from the constructor's argument
// alone. The canvas and the page counter are public for the tests to read after printing.
class FakeSurface final : public sheetwindow::PageSurface {
public:
    explicit FakeSurface(int dpi) : dpi_(dpi) {}
    sheetwindow::CellCanvas& Canvas() override { return canvas; }
    int PixelsPerInch() const override { return dpi_; }
    int ScreenPixelsPerInch() const override { return 96; }
    int PageWidth() const override { return 8 * dpi_; }
    void NewPage() override { ++newPages; }

    ScalingCanvas canvas;
    int newPages = 0;

private:
    int dpi_;
};

constexpr const char* BankA = "[St_ChBank]GI_Sheet_Mch, 0, 0, 1, 1, 1, 1, 1";
constexpr const char* MonitorBankA = "[St_ChBankMcm]GI_Sheet_Mcm, 0, 0, 1, 1, 1, 1";
constexpr const char* ClonePage0 = "[St_ChCLMch]GI_Sheet_CLMch,0,0";
// Room for every column and row of a sheet on one page.
constexpr CellRect Everything{0, 0, 100000, 100000};

// GoogleTest makes a new fixture object for each test, so view and sheet start out null. They hold
// the result of the latest LayOut, and ColumnOf may be called only after one.
class SheetPages : public cells_testing::CellEngineFixture {
protected:
    // The spec's sheet (memory bank A unless given) laid out for a printer
    // of the surface, without stored widths.
    sheetwindow::cuiSheet& LayOut(FakeSurface& surface, int fontHeight, const char* spec = BankA)
    {
        // Printer and font are set before Build, because the geometry that the tests read from the
        // view comes from Build. A further call replaces both view and sheet, which ends the life
        // of the sheet returned earlier.
        view = std::make_unique<sheetwindow::PrintGridView>(surface.Canvas());
        sheet = sheetwindow::MakeSheetForSpec(spec);
        sheet->SetPrinter({surface.PixelsPerInch(), surface.ScreenPixelsPerInch(), surface.PageWidth()});
        sheet->SetFixedFontSize(fontHeight);
        sheet->Build(*view);
        return *sheet;
    }

    // The pages of bank A, each as the paginator lays it out.
    static std::vector<PrintedPage> PagesOf(FakeSurface& surface, const CellRect& printable, int points,
                                            bool countOnly, sheetwindow::SheetPaginator* paginator = nullptr)
    {
        // Serves when the caller passes no paginator of its own. A test that also needs PageFrame
        // passes one, so that the frame and the pages come from the same object.
        sheetwindow::SheetPaginator own(surface, {"ZN-DYXKest", "Zarn Inc.", 14});
        std::vector<PrintedPage> pages;
        sheetwindow::SheetPaginator::Options options;
        options.countOnly = countOnly;
        options.addPage = [&](const PrintedPage& page) { pages.push_back(page); };
        // Pages are collected while PrintSheet runs, and its return value must equal the number of
        // callbacks. This holds with countOnly too, so a counting run still reports the geometry
        // of its pages.
        const int count = (paginator ? *paginator : own).PrintSheet(BankA, printable, points, options);
        EXPECT_EQ(count, static_cast<int>(pages.size()));
        return pages;
    }

    // The first channels of the memory and the monitor banks in use.
    static void UseChannels(int count)
    {
        // Both tables are filled so that the memory and the monitor specs find rows to print; a
        // bank without used channels gives no page at all. The count must not exceed the size of
        // either table.
        for (int n = 0; n < count; ++n) {
            memory::MemChannel(memory::LiveTables, n).Used = 1;
            memory::McmChannel(memory::LiveTables, n).Used = 1;
        }
    }

    // The width of the one block the spec's sheet prints on a page with
    // room for everything.
    static int BlockWidth(FakeSurface& surface, const char* spec, sheetwindow::ScreenColWidths widths)
    {
        sheetwindow::SheetPaginator paginator(surface, {"ZN-DYXKest", "Zarn Inc.", 14}, widths);
        sheetwindow::SheetPaginator::Options options;
        // Stays -1 if no page is reported, which no real block width can be mistaken for. A single
        // page is required, since with several the callback would keep just the last one's width.
        int width = -1;
        options.addPage = [&](const PrintedPage& page) { width = page.block.Width(); };
        EXPECT_EQ(paginator.PrintSheet(spec, Everything, 10, options), 1) << spec;
        return width;
    }

    // The column whose cells after the fixed rows have the cell id.
    int ColumnOf(int cellId) const
    {
        // Looks at the first row below the fixed ones, because header cells need not carry the id
        // of the cells under them. The first match from the left wins, and -1 means that the sheet
        // has no such column.
        const sheetwindow::GridGeometry& grid = view->Geometry();
        for (int col = 0; col < grid.ColCount(); ++col) {
            if (sheet->GetCell(col, grid.FixedRows()).cell == cellId)
                return col;
        }
        return -1;
    }

    // Members are destroyed in reverse order, so the sheet goes before the view it was built on.
    // Swapping the two declarations would turn that round.
    std::unique_ptr<sheetwindow::PrintGridView> view;
    std::unique_ptr<sheetwindow::cuiSheet> sheet;
};

// The margins come in the order left, top, then the far sides, and those left out count as 0.
// Edges are cut down to whole pixels: at 600 dpi, 15 mm is 15 x 600 / 25.4 = 354.3, giving 354,
// while 5 mm is 118.1, so the right edge is 4961 - 118.1 = 4842.9, giving 4842, or 4961 - 119.
// Blanks around the numbers do not matter.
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

// The result is negative whatever the sign of the input, and fractions are cut towards zero: -83 x
// 0.9 = -74.7 gives -74. A result that would reach 0, as -40 x 0.01 = -0.4 does, is held at -1, so
// repeated shrinking cannot end in a font of height 0.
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
    // Room for the fixed columns and a quarter of the total width, narrow enough to force more
    // than one column block.
    const int width = grid.FixedWidth() + grid.TotalWidth() / 4;
    const sheetwindow::PagePlan plan = sheetwindow::PlanPages(bank, grid, width, 2000);
    ASSERT_GT(plan.colBlocks.size(), 1u);
    // The blocks count scrolled columns and rows only. Their sums must equal the grid's size less
    // the fixed part, or a column or row would be lost or printed twice.
    EXPECT_EQ(std::accumulate(plan.colBlocks.begin(), plan.colBlocks.end(), 0), grid.ColCount() - grid.FixedCols());
    EXPECT_EQ(std::accumulate(plan.rowBlocks.begin(), plan.rowBlocks.end(), 0), grid.RowCount() - grid.FixedRows());
    bool anyJoined = false;
    int col = grid.FixedCols();
    for (int count : plan.colBlocks) {
        ASSERT_GE(count, 1);
        // Each block starts from the fixed width, as the fixed columns are printed again beside
        // it.
        int used = grid.FixedWidth();
        for (int c = col; c < col + count; ++c)
            used += grid.ColWidth(c);
        // A block of one column may be wider than the page, because a column is not divided; the
        // width limit therefore binds only blocks of two or more.
        if (count > 1) {
            EXPECT_LE(used, width) << "block at column " << col;
        }
        for (int row = 0; row < grid.FixedRows(); ++row) {
            // The joined flag on a block's first column would mean that the header cell it belongs
            // to began in the block before. Joined cells further inside a block are fine, and
            // finding at least one shows that this check had something to test.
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
    // 8 by 11 inches at 300 dpi, too small for the whole bank at 10 points, so several pages
    // result.
    const CellRect printable{0, 0, 2400, 3300};
    const std::vector<PrintedPage> pages = PagesOf(surface, printable, 10, false, &paginator);
    const int count = static_cast<int>(pages.size());
    ASSERT_GT(count, 1);
    // The surface already stands on its first page when printing starts, so NewPage is called
    // between pages: three pages need two calls.
    EXPECT_EQ(surface.newPages, count - 1);
    const CellRect inner = paginator.PageFrame(*sheetwindow::MakeSheetForSpec(BankA), printable, true);
    for (std::size_t i = 1; i < pages.size(); ++i) {
        const bool sameRows = pages[i].firstRow == pages[i - 1].firstRow;
        // Within one band of rows the first column must grow from page to page; when the band
        // changes, the first row must grow. Going through the columns in the outer loop would
        // break this on a sheet split both ways.
        EXPECT_TRUE(sameRows ? pages[i].firstCol > pages[i - 1].firstCol : pages[i].firstRow > pages[i - 1].firstRow);
    }
    for (const PrintedPage& page : pages)
        EXPECT_TRUE(sheetwindow::BlockFits(page.block, inner)) << page.firstCol << "," << page.firstRow;
    // One heading text per page, so the heading is repeated on each page and not only on the
    // first.
    EXPECT_EQ(std::count(surface.canvas.texts.begin(), surface.canvas.texts.end(), "Zarn Inc."), count);
}

TEST_F(SheetPages, ABlockTooLargeForThePagePrintsWithASmallerFont)
{
    UseChannels(1);
    FakeSurface surface(300);
    // A page too small for the fixed columns and rows at any of the sizes.
    const std::vector<PrintedPage> pages = PagesOf(surface, {0, 0, 300, 400}, 12, true);
    // Lays the sheet out again at the full 12 points, which is 12 x 300 / -72 = -50 pixels, to
    // have a measure for comparison. The printed block includes the fixed rows, so a block lower
    // than the fixed rows alone at full size proves that the font was reduced.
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
    // Options keeps a pointer and not the value, so the flag can be raised while printing is under
    // way and has to outlive the call. Here it is already set at the start.
    options.cancel = &cancel;
    EXPECT_EQ(paginator.PrintSheet(BankA, {0, 0, 2400, 3300}, 10, options), 0);
    // The cancel flag is still set, yet pages are now expected: with checkPrintable off it does
    // not stop the sheet.
    options.checkPrintable = false;
    EXPECT_GT(paginator.PrintSheet(BankA, {0, 0, 2400, 3300}, 10, options), 0);
}

// The widths left on the screen, stored at the screen's font percentage,
// print at 10 points on a 192-dpi printer: from a sheet at 80 % twice as
// wide (10 points x 192 / 96 x 16 / (80 x 16 / 80) x 0.1), at most as wide
// as the column measures; names and remarks, which the user widens for long
// texts, up to 3/5 of the page instead.
TEST_F(SheetPages, PrintedColumnsTakeTheWidthsLeftOnTheScreen)
{
    UseChannels(1);
    constexpr const char* MemoryWidths = "\\Display\\memory\\colwidth";
    constexpr const char* MonitorWidths = "\\Display\\multichmon\\colwidth";
    FakeSurface surface(192);
    // 3/5 of 1536 pixels, cut to 921. A stored width of 600 from a sheet at 80 % would print 1200
    // wide and is therefore held at this limit.
    const int pageLimit = surface.PageWidth() * 3 / 5;
    struct Case {
        const char* what;
        const char* spec;
        const char* subkey;
        int cell;
        int stored;
        int percent;
        int printed;   // -1: as measured
    };
    // At 64 % the screen's font term 64 x 16 / 80 = 12.8 is cut to 12, so the factor is 10 x 2 x
    // 16 / 12 x 0.1 = 2.67 and 30 becomes 80; without the cut it would be 75. The widened
    // frequency, 1200 by the factor of 2, falls back to its measured width because it is neither a
    // name nor a remark.
    for (const Case& c : {
             Case{"a name", BankA, MemoryWidths, sheet::CL_Mch_Name, 100, 80, 200},
             Case{"a name wider than the page allows", BankA, MemoryWidths, sheet::CL_Mch_Name, 600, 80, pageLimit},
             Case{"a wide remark", BankA, MemoryWidths, sheet::CL_Mch_Remk, 600, 80, pageLimit},
             Case{"a monitored channel's wide name", MonitorBankA, MonitorWidths, sheet::CL_Mcm_Name, 600, 80,
                  pageLimit},
             Case{"a monitored channel's remark", MonitorBankA, MonitorWidths, sheet::CL_Mcm_Remk, 100, 80, 200},
             Case{"a narrowed frequency", BankA, MemoryWidths, sheet::CL_Mch_Freq, 20, 80, 40},
             Case{"a frequency from a sheet at 64 %", BankA, MemoryWidths, sheet::CL_Mch_Freq, 30, 64, 80},
             Case{"a widened frequency", BankA, MemoryWidths, sheet::CL_Mch_Freq, 600, 80, -1},
         }) {
        LayOut(surface, 10 * surface.PixelsPerInch() / -72, c.spec);
        const int col = ColumnOf(c.cell);
        ASSERT_GE(col, 0) << c.what;
        const int measured = view->Geometry().ColWidth(col);
        // A new folder and registry for each case, so no width stored by an earlier case is found.
        // The folder is declared first and thus outlives the registry that works in it.
        testing_support::TempFolder folder;
        platform::Registry registry(folder.Path());
        const core::RegistryHelper store(registry);
        // Taken before anything is stored, as the baseline for the whole block.
        const int asMeasured = BlockWidth(surface, c.spec, {&store, c.percent});
        store.RegWriteInt(platform::Hive::CurrentUser, std::string(core::SettingsRootKey) + c.subkey,
                          std::to_string(col), static_cast<uint32_t>(c.stored));
        // A page reports just the width of its whole block. As one column alone has a stored
        // width, the change in the block is the change in that column, and adding it to the
        // measured width gives the column as printed.
        const int printed = measured + BlockWidth(surface, c.spec, {&store, c.percent}) - asMeasured;
        EXPECT_EQ(printed, c.printed < 0 ? measured : c.printed) << c.what;
        EXPECT_EQ(BlockWidth(surface, c.spec, {nullptr, c.percent}), asMeasured) << c.what << ": without a store";
    }
}

// A warning (a channel beyond the receiver's range) and an error (a clone
// channel beyond the highest frequency) print as black shapes half as high
// as the cell, at the left of the right-aligned frequency, an eighth of
// their size in from the cell's left and up from its bottom.
TEST_F(SheetPages, MarksPrintAsBlackShapesHalfTheCellHigh)
{
    constexpr core::ColorValue Black = 0x000000;
    constexpr core::ColorValue White = 0xFFFFFF;
    constexpr uint32_t Beyond = 145000000;
    // Puts exactly one frequency out of range, so the first case draws a warning on its single
    // channel and nowhere else.
    bandPlan.outOfRange = [](uint32_t frequency, int) { return frequency == Beyond ? 1 : 0; };
    // The clone editor's print choice takes every channel page.
    services.clonePrintsInAll = [](bool) { return true; };
    struct Case {
        const char* what;
        const char* spec;
        int freqCell;
        std::function<void()> setUp;
        // Three corners stand for the warning's triangle, followed by two four-cornered shapes
        // within it; the error is a single outline of twelve corners. The checks below choose the
        // expected fill and line width by whether the count is 3.
        std::vector<std::size_t> corners;   // of each polygon, the first outlining the mark
    };
    for (const Case& c : {
             Case{"a warning",
                  BankA,
                  sheet::CL_Mch_Freq,
                  [] {
                      memory::memchtable& channel = memory::MemChannel(memory::LiveTables, 0);
                      channel.Used = 1;
                      channel.Freq = Beyond;
                  },
                  {3, 4, 4}},
             Case{"an error",
                  ClonePage0,
                  sheet::CL_CLMch_Freq,
                  [this] {
                      // Sets the whole bitmap, one bit per channel row with the byte count rounded
                      // up, before one channel is placed. Done afterwards, it would overwrite the
                      // bit of that channel.
                      for (int i = 0; i < (image::layout::ChannelRowCount + 7) / 8; ++i)
                          image.SetByte(image::layout::EmptyBitmap + i, 0xFF);
                      cells_testing::PlaceCloneChannel(image, 0, sheet::datCh::HighestFrequency + 1,
                                                       image::layout::NoBankGroup, 0);
                  },
                  {12}},
         }) {
        // Has to run before setUp, as it would wipe the channel just entered, and setUp before
        // LayOut, which builds the sheet from that data.
        memory::ClearTables(memory::LiveTables);
        c.setUp();
        FakeSurface surface(300);
        LayOut(surface, 10 * surface.PixelsPerInch() / -72, c.spec);
        const sheetwindow::GridGeometry& grid = view->Geometry();
        const int col = ColumnOf(c.freqCell);
        ASSERT_GE(col, 0) << c.what;
        sheetwindow::SheetPaginator paginator(surface, {"ZN-DYXKest", "Zarn Inc.", 14});
        const CellRect inner = paginator.PageFrame(*sheet, Everything, true);
        // The expected cell lies in the first row under the fixed ones, measured from the page's
        // inner frame. Its left edge is moved by the widths of the columns before it, fixed ones
        // included, since everything fits on one page that starts at column 0.
        CellRect cell{inner.left, inner.top + grid.FixedHeight(), inner.left + grid.ColWidth(col),
                      inner.top + grid.FixedHeight() + grid.RowHeight(grid.FixedRows())};
        for (int before = 0; before < col; ++before)
            cell.left += grid.ColWidth(before);
        sheetwindow::SheetPaginator::Options options;
        options.countOnly = false;
        ASSERT_EQ(paginator.PrintSheet(c.spec, Everything, 10, options), 1) << c.what;

        const std::vector<DrawnPolygon>& drawn = surface.canvas.polygons;
        ASSERT_EQ(drawn.size(), c.corners.size()) << c.what;
        EXPECT_EQ(surface.canvas.marks, 0) << c.what << ": no image of the screen";
        // For a cell 48 pixels high the mark is 24 wide and high, set in by 24 / 8 = 3 from the
        // left and the bottom, and a warning's outline is 24 / 16 + 1 = 2 pixels thick. Adding 1
        // keeps the line visible on small cells.
        const int size = cell.Height() / 2;
        const DrawnPolygon& outline = drawn.front();
        EXPECT_EQ(outline.Left(), cell.left + size / 8) << c.what;
        EXPECT_EQ(outline.Right(), cell.left + size / 8 + size) << c.what;
        EXPECT_EQ(outline.Bottom(), cell.bottom - size / 8) << c.what;
        EXPECT_EQ(outline.Top(), cell.bottom - size / 8 - size) << c.what;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].points.size(), c.corners[i]) << c.what << " " << i;
            EXPECT_EQ(drawn[i].outline, Black) << c.what << " " << i;
            EXPECT_EQ(drawn[i].fill, c.corners[i] == 3 ? White : Black) << c.what << " " << i;
            EXPECT_GE(drawn[i].Left(), outline.Left()) << c.what << " " << i;
            EXPECT_LE(drawn[i].Bottom(), outline.Bottom()) << c.what << " " << i;
        }
        EXPECT_EQ(outline.outlineWidth, c.corners.front() == 3 ? size / 16 + 1 : 1) << c.what;
    }
}

// The block is to be 200 by 140 but measures 160 by 100, so 40 pixels are shared out each way.
// Three columns grow from 120 to 160 and four rows from 80 to 120. As 40 does not divide evenly by
// 3, the test checks sums and leaves open which column takes the remainder.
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

// Without columns, rows or any size there is nothing to spread a difference over, and a share
// worked out from a zero count or size would divide by zero. The last four numbers of a page are
// first column, first row, column count and row count, so 3 and 5 reach past a grid of 4 columns.
// A refusal must leave the column widths as they were.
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
