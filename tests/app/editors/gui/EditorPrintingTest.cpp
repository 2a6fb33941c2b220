#include "app/editors/gui/TFormMcm.h"
#include "app/editors/gui/TFormMemCH.h"
#include "app/editors/gui/TFormP25IdList.h"

#include "../MemChEditorFixture.h"
#include "ColumnBorderDrag.h"
#include "app/core/Ram.h"
#include "app/memorylists/TableReset.h"
#include "app/sheet/CellNames.h"
#include "app/sheetwindow/gui/QtPageSurface.h"
#include "app/sheetwindow/gui/cuiPreview.h"
#include "app/sheetwindow/gui/cuiPrinter.h"
#include "support/PdfPrinting.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

using memory::LiveTables;

// The three list editors' windows live side by side, as in the program;
// each prints to its own PDF file through its own printer.
class EditorPrintingTest : public editors_testing::MemChEditorFixture {
protected:
    EditorPrintingTest()
    {
        core::Ram.P25Option = 1;
        const auto title = [] { return std::string(AppTitle); };
        memory_ = std::make_unique<editors::TFormMemCH>(prompts, registry, title, fontScale);
        monitor_ = std::make_unique<editors::TFormMcm>(prompts, registry, title, fontScale);
        p25_ = std::make_unique<editors::TFormP25IdList>(prompts, registry, title);
        LiveTables.McmBank = memory::BlankTemplate.McmBank;
        LiveTables.P25UnitId = memory::BlankTemplate.P25UnitId;
        LiveTables.P25Tgid = memory::BlankTemplate.P25Tgid;
        UseChannel(0, 0, "MEMCHAN", 145000000);
        memory::memchtable& monitored = LiveTables.McmBank[0].Ch[0];
        monitored.Used = 1;
        monitored.Name = "MONCHAN";
        monitored.Freq = 433000000;
        LiveTables.P25UnitId[0] = {1, 1001, "UNITNAME"};
        LiveTables.P25Tgid[0] = {1, 100, "TALKGRP"};
        for (QWidget* window : {static_cast<QWidget*>(memory_.get()), static_cast<QWidget*>(monitor_.get()),
                                static_cast<QWidget*>(p25_.get())})
            window->show();
        QApplication::processEvents();
    }

    // The printer answers its setup with a PDF file of its own on A4 paper
    // at 150 dpi and presses Print in the preview.
    QString ToPdf(sheetwindow::cuiPrinter& printer, const char* name)
    {
        const QString pdf = QString::fromStdString((folder / name).string());
        testing_support::PrintToPdf(printer, pdf);
        return pdf;
    }

    // Where each word of the PDF's first page starts and ends, in printer
    // pixels.
    static std::map<QString, QRect> PdfWords(const QString& pdf) { return testing_support::PdfWords(pdf, Dpi); }

    // The PDF's first page in colour, at the printer's pixels.
    QImage PdfPage(const QString& pdf) const
    {
        const QString base = QString::fromStdString((folder / "page").string());
        testing_support::RunTool("pdftoppm", {"-r", QString::number(Dpi), "-png", "-f", "1", "-l", "1", "-singlefile", pdf, base});
        return QImage(base + ".png");
    }

    // Prints the memory editor's current bank from its menu to the PDF file.
    QString PrintMemoryBank(const char* name)
    {
        const QString pdf = ToPdf(memory_->Printer(), name);
        memory_->MenuAction("&Current Bank...")->trigger();
        EXPECT_TRUE(testing_support::PrintEnds(memory_->Printer()));
        return pdf;
    }

    // The memory sheet's column whose channel cells have the cell id.
    int MemoryColumn(int cellId)
    {
        const sheetwindow::cuiSheet& sheet = memory_->SheetWindow().Sheet();
        const int row = memory_->SheetWindow().Grid().Geometry().FixedRows();
        for (int col = 0; col < sheet.ColCount(); ++col) {
            if (sheet.GetCell(col, row).cell == cellId)
                return col;
        }
        return -1;
    }

    static constexpr int Dpi = 150;
    int32_t fontScale = 80;
    std::unique_ptr<editors::TFormMemCH> memory_;
    std::unique_ptr<editors::TFormMcm> monitor_;
    std::unique_ptr<editors::TFormP25IdList> p25_;
};

TEST_F(EditorPrintingTest, EachEditorPrintsItsOwnSheetThroughItsOwnPrinter)
{
    struct Case {
        const char* what;
        std::function<sheetwindow::cuiPrinter&()> printer;
        std::function<void()> print;
        QStringList printed;
        QStringList notPrinted;
    };
    const Case cases[] = {
        {"memory bank", [&]() -> sheetwindow::cuiPrinter& { return memory_->Printer(); },
         [&] { memory_->MenuAction("&Current Bank...")->trigger(); }, {"MEMCHAN"}, {"MONCHAN"}},
        {"monitor bank", [&]() -> sheetwindow::cuiPrinter& { return monitor_->Printer(); },
         [&] { monitor_->MenuAction("&Current Bank...")->trigger(); }, {"MONCHAN"}, {"MEMCHAN"}},
        {"talkgroup list", [&]() -> sheetwindow::cuiPrinter& { return p25_->Printer(); },
         [&] {
             p25_->Tabs().setCurrentIndex(1);
             p25_->MenuAction("&Current List...")->trigger();
         },
         {"TALKGRP"}, {"UNITNAME"}},
        {"both ID lists", [&]() -> sheetwindow::cuiPrinter& { return p25_->Printer(); },
         [&] { p25_->MenuAction("&All Lists...")->trigger(); }, {"UNITNAME", "TALKGRP"}, {}},
        {"all monitor banks", [&]() -> sheetwindow::cuiPrinter& { return monitor_->Printer(); },
         [&] { monitor_->MenuAction("&All Banks...")->trigger(); }, {"MONCHAN"}, {"MEMCHAN"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString pdf = ToPdf(c.printer(), (std::to_string(n++) + ".pdf").c_str());
        c.print();
        ASSERT_TRUE(testing_support::PrintEnds(c.printer())) << c.what;
        const QString text = testing_support::PdfText(pdf);
        for (const QString& name : c.printed)
            EXPECT_TRUE(text.contains(name)) << c.what << ": " << name.toStdString();
        for (const QString& name : c.notPrinted)
            EXPECT_FALSE(text.contains(name)) << c.what << ": " << name.toStdString();
    }
}

// The name column prints as wide as the user left it on the screen, scaled
// from the screen's font to the printed one, and at most 3/5 of the page:
// the sub name beside it starts that much right of the name.
TEST_F(EditorPrintingTest, TheNameColumnPrintsAsWideAsOnTheScreenWithinThreeFifthsOfThePage)
{
    memory::memchtable& channel = Channel(0, 0);
    channel.SubName.fill(' ');
    std::copy_n("MSUB", 4, channel.SubName.begin());
    memory_->Printer().FontPoints() = 12;
    // 12 points at the printer's resolution against the screen's, from
    // widths stored at 80 %.
    const double factor = 12.0 * Dpi / sheetwindow::ScreenPixelsPerInch() * 16 / (fontScale * 16 / 80) * 0.1;
    const int pageLimit = QPageSize(QPageSize::A4).sizePixels(Dpi).width() * 3 / 5;
    const int name = MemoryColumn(sheet::CL_Mch_Name);
    ASSERT_GE(name, 0);
    const sheetwindow::GridGeometry& grid = memory_->SheetWindow().Grid().Geometry();
    struct Case {
        const char* what;
        int onScreen;
        int printed;
    };
    for (const Case& c : {Case{"as on the screen", 120, static_cast<int>(std::trunc(120 * factor + 0.5))},
                          Case{"at most 3/5 of the page", 450, pageLimit}}) {
        ASSERT_GT(pageLimit, 120 * factor);
        ASSERT_LT(pageLimit, 450 * factor);
        editors_testing::DragColumnBorder(memory_->SheetWindow(), name, c.onScreen - grid.ColWidth(name));
        ASSERT_EQ(grid.ColWidth(name), c.onScreen) << c.what;
        const std::map<QString, QRect> words = PdfWords(PrintMemoryBank("names.pdf"));
        ASSERT_TRUE(words.contains("MEMCHAN") && words.contains("MSUB")) << c.what;
        EXPECT_NEAR(words.at("MSUB").left() - words.at("MEMCHAN").left(), c.printed, 1) << c.what;
    }
}

// A channel beyond the receiver's range prints its warning mark in black,
// half as high as its row, in the frequency cell; nothing on the page is in
// colour.
TEST_F(EditorPrintingTest, AWarningPrintsBlackAndHalfARowHigh)
{
    bandPlan.outOfRange = [](uint32_t frequency, int) { return frequency == 145000000 ? 1 : 0; };
    const QString pdf = PrintMemoryBank("warning.pdf");
    const QImage page = PdfPage(pdf);
    ASSERT_FALSE(page.isNull());
    int coloured = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor pixel = page.pixelColor(x, y);
            coloured += std::max({pixel.red(), pixel.green(), pixel.blue()})
                                - std::min({pixel.red(), pixel.green(), pixel.blue()})
                            > 40;
        }
    }
    EXPECT_EQ(coloured, 0);

    const std::map<QString, QRect> words = PdfWords(pdf);
    ASSERT_TRUE(words.contains("MEMCHAN") && words.contains("145.000000"));
    const QRect name = words.at("MEMCHAN");
    const QRect frequency = words.at("145.000000");
    const auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
    // The channel's row lies between the rules above and below its name.
    const int blank = name.right() + 4;
    int top = name.center().y();
    while (top > 0 && !dark(blank, top))
        --top;
    int bottom = name.center().y();
    while (bottom < page.height() - 1 && !dark(blank, bottom))
        ++bottom;
    // Between the name and the frequency only the rules, which run about
    // the row's height, and the mark are dark.
    int markTop = bottom;
    int markBottom = top;
    for (int x = name.right() + 2; x < frequency.left() - 2; ++x) {
        std::vector<int> darkRows;
        for (int y = top + 1; y < bottom; ++y) {
            if (dark(x, y))
                darkRows.push_back(y);
        }
        if (darkRows.empty() || static_cast<int>(darkRows.size()) > (bottom - top) * 3 / 4)
            continue;
        markTop = std::min(markTop, darkRows.front());
        markBottom = std::max(markBottom, darkRows.back());
    }
    ASSERT_LE(markTop, markBottom) << "a mark is printed";
    EXPECT_NEAR(markBottom - markTop + 1, (bottom - top + 1) / 2, 2);
    EXPECT_GT(markTop, (top + bottom) / 2 - 2) << "in the lower half of the row";
}

// Printing to a PDF file needs no printer. A print set up for the system's
// printers on a system without one (as the test machine is) ends at the
// "No printer is found." box: no preview, nothing printed, the editor
// usable.
TEST_F(EditorPrintingTest, APrintForTheSystemsPrinterWithoutOneShowsNoPrinterIsFound)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed";
    sheetwindow::cuiPrinter& printer = memory_->Printer();
    bool previewed = false;
    printer.SetSetupDialog([](QPrinter& device, QWidget*) {
        device.setOutputFileName(QString());
        device.setOutputFormat(QPrinter::NativeFormat);
        return true;
    });
    printer.SetPreviewHook([&previewed](sheetwindow::cuiPreview& preview) {
        previewed = true;
        QTimer::singleShot(0, &preview, [&preview] { preview.reject(); });
    });
    memory_->MenuAction("&Current Bank...")->trigger();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "No printer is found.\nInstall a printer or check the connection, etc.");
    EXPECT_EQ(prompts.shown[0].icon, core::PromptIcon::Error);
    EXPECT_FALSE(previewed);
    EXPECT_FALSE(printer.Busy());
    EXPECT_TRUE(memory_->isEnabled());

    prompts.shown.clear();
    const QString pdf = ToPdf(printer, "file.pdf");
    memory_->MenuAction("&Current Bank...")->trigger();
    ASSERT_TRUE(testing_support::PrintEnds(printer));
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_TRUE(testing_support::PdfText(pdf).contains("MEMCHAN"));
}

} // namespace
