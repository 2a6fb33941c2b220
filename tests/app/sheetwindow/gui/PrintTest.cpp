/*
 * Prints sheet windows into PDF files with the setup dialog and the preview answered by the test,
 * then checks the result with command line PDF tools. A test opens a sheet, calls MakePrinter,
 * installs its answer with AnswerPreview and calls Print last, since both answers have to be in
 * place before the dialogs come up. A print of one sheet is finished when Print returns; a print
 * of the spec list goes on in the event loop and is awaited with PrintEnds. The remaining tests
 * cover the preview's controls, the stored font size and a settings dialog.
 */
#include "SheetWindowFixture.h"

#include "app/core/RegistryHelper.h"
#include "app/sheetwindow/gui/QtPageSurface.h"
#include "app/sheetwindow/gui/cuiPreview.h"
#include "app/sheetwindow/gui/TFormPrintSetting.h"
#include "app/sheetwindow/gui/cuiPrinter.h"
#include "support/ChildProcess.h"
#include "support/Eventually.h"
#include "support/FakePrompts.h"
#include "support/PdfPrinting.h"
#include "support/TempFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace sheetwindow_testing {
namespace {

using sheetwindow::cuiPreview;
using sheetwindow::cuiPrinter;

// The first two numbers are the bank and its first channel, here bank 0 from channel 0. The test
// of all banks formats the same text with bank and bank * 100.
constexpr const char* PrintedBankA = "[St_ChBank]GI_Sheet_Mch, 0, 0, 1, 1, 1, 1, 1";

// Printing a sheet window to a PDF file through the printer, its setup
// dialog answered by the test.
class Printing : public SheetWindowFixture {
protected:
    void SetUp() override
    {
        SheetWindowFixture::SetUp();
        // Only a name so far: the folder stays empty until something prints, so FilesInFolder
        // counts just what the printing left there.
        pdf = QString::fromStdString((folder / "print.pdf").string());
    }

    // Call this after Open, because the printer is tied to the host window that Open creates. A
    // second call replaces the printer along with its spec list, hook and setup answer. With
    // setupOk false the setup dialog counts as cancelled.
    cuiPrinter& MakePrinter(QPageSize::PageSizeId paper = QPageSize::A4, bool setupOk = true, int resolution = 300)
    {
        printer = std::make_unique<cuiPrinter>(host.get(), "ZN-DYXKest", *settings, prompts);
        // The choices are captured by value because the callback runs during Print, long after
        // this function has returned. The device is given the file name even when the answer is a
        // refusal, so a cancelled setup shows that no file is written despite a valid target.
        printer->SetSetupDialog([this, paper, setupOk, resolution](QPrinter& device, QWidget*) {
            device.setOutputFormat(QPrinter::PdfFormat);
            device.setOutputFileName(pdf);
            device.setResolution(resolution);
            device.setPageSize(QPageSize(paper));
            return setupOk;
        });
        return *printer;
    }

    // The preview, once shown, runs the check and then presses Print (or
    // closes).
    void AnswerPreview(bool print, std::function<void(cuiPreview&)> check = {})
    {
        // The check is copied along, since this function has returned when the hook runs. Anything
        // the check itself captured by reference has to live until Print returns.
        printer->SetPreviewHook([this, print, check](cuiPreview& preview) {
            // Deferred to the event loop, so the hook returns first and the answer meets a preview
            // that is already running. With the preview as context object, the timer is dropped if
            // the preview goes away before it fires.
            QTimer::singleShot(0, &preview, [this, &preview, print, check] {
                // Read before the check runs, because a check may change the font size and with it
                // the number of pages.
                previewPages = preview.PageCount();
                if (check)
                    check(preview);
                // A failed ASSERT inside the check leaves only the check, so the preview is still
                // answered here and Print does not wait forever.
                if (print)
                    preview.Button("Print").click();
                else
                    preview.reject();
            });
        });
    }

    int PdfPages() const
    {
        // pdfinfo prints a line like "Pages:   3"; dropping the six characters of "Pages:" and
        // trimming leaves 3. Without such a line the result is -1, which no real document has.
        for (const QString& line : testing_support::RunTool("pdfinfo", {pdf}).split('\n')) {
            if (line.startsWith("Pages:"))
                return line.mid(6).trimmed().toInt();
        }
        return -1;
    }

    // The settings as the next start of the program reads them from disk.
    void RestartSettings()
    {
        // The users go before what they refer to: the printer was given the settings, and the
        // settings were built on the store. A test has to call MakePrinter again afterwards.
        printer.reset();
        settings.reset();
        store = std::make_unique<platform::Registry>(settingsFolder.Path());
        settings = std::make_unique<core::RegistryHelper>(*store);
    }

    QString PdfText() const { return testing_support::PdfText(pdf); }
    // The first page as a viewer shows it at 100 %: at the screen's pixels
    // per inch, in grey levels.
    QImage PdfFirstPage() const
    {
        // With -singlefile and -gray the tool writes one file, the base name plus ".pgm", with no
        // page number in it. That file stays in the folder, so FilesInFolder counts it from then
        // on.
        const QString base = QString::fromStdString((folder / "page").string());
        testing_support::RunTool("pdftoppm", {"-r", QString::number(sheetwindow::ScreenPixelsPerInch()), "-gray", "-f", "1", "-l",
                             "1", "-singlefile", pdf, base});
        return QImage(base + ".pgm");
    }
    bool PdfExists() const { return std::filesystem::exists(pdf.toStdString()); }
    // Nothing but the PDF in the folder: no scratch file left behind.
    int FilesInFolder() const
    {
        // The distance from the folder's first entry to the end iterator is the number of entries,
        // 0 for an empty folder.
        return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder.Path()),
                                              std::filesystem::directory_iterator()));
    }

    testing_support::TempFolder folder;
    QString pdf;
    testing_support::TempFolder settingsFolder;
    // The order of these members matters: the store needs its folder, the settings need the store,
    // and the printer, declared after the settings and the prompts, is destroyed before them.
    std::unique_ptr<platform::Registry> store = std::make_unique<platform::Registry>(settingsFolder.Path());
    std::unique_ptr<core::RegistryHelper> settings = std::make_unique<core::RegistryHelper>(*store);
    testing_support::FakePrompts prompts;
    std::unique_ptr<cuiPrinter> printer;
    // Stays -1 until a preview has been shown, and then holds the page count of the latest one.
    int previewPages = -1;
};

// The four rounds share one fixture, so each clears the channels and removes the previous file
// first. The page counts are collected on the way and compared across font sizes and papers once
// all rounds are done.
TEST_F(Printing, ABankPrintsThePreviewsPagesWithItsFirstAndLastChannel)
{
    struct Case {
        int points;
        QPageSize::PageSizeId paper;
        int channels;
    };
    std::map<std::pair<int, int>, int> pages;   // (points, paper) -> pages
    for (const Case& c : {Case{8, QPageSize::A4, 100}, Case{12, QPageSize::A4, 100}, Case{10, QPageSize::A5, 100},
                          Case{10, QPageSize::A4, 100}}) {
        memory::ClearTables(memory::LiveTables);
        // With 100 channels, channel 0 is FIRSTCH and channel 99 is LASTCH. Finding both names in
        // the text shows that the pages run from one end of the bank to the other.
        for (int n = 0; n < c.channels; ++n)
            UseChannel(n, n == 0 ? "FIRSTCH" : n == c.channels - 1 ? "LASTCH" : "MIDDLE", SteppedFrequency(n));
        // Otherwise the file of the round before would satisfy PdfExists even if this round
        // printed nothing.
        std::filesystem::remove(pdf.toStdString());
        Open(PrintedBankA);
        // The size is set through the returned reference before Print, as the preview lays out its
        // pages with it.
        MakePrinter(c.paper).FontPoints() = c.points;
        AnswerPreview(true);
        printer->Print(false, window);
        const std::string what = std::to_string(c.points) + " pt, paper " + std::to_string(c.paper);
        ASSERT_TRUE(PdfExists()) << what;
        EXPECT_EQ(PdfPages(), previewPages) << what;
        EXPECT_GT(previewPages, 1) << what;
        const QString text = PdfText();
        EXPECT_TRUE(text.contains("FIRSTCH")) << what;
        EXPECT_TRUE(text.contains("LASTCH")) << what;
        // The name appears once in each page's frame, so its count has to equal the number of
        // pages.
        EXPECT_EQ(text.count("Zarn Inc."), previewPages) << what << ": every page is framed";
        EXPECT_TRUE(text.contains(QRegularExpression("BANK\\s+0"))) << what;
        EXPECT_EQ(FilesInFolder(), 1) << what;
        EXPECT_TRUE(host->isEnabled()) << what;
        EXPECT_EQ(printer->PrintingWindow(), nullptr) << what;
        pages[{c.points, c.paper}] = previewPages;
    }
    const auto pagesOf = [&](int points, QPageSize::PageSizeId paper) { return pages[{points, paper}]; };
    // A larger font may still fit the same number of sheets, so equal counts pass here. The
    // smaller paper below has to need strictly more pages at the same size.
    EXPECT_GE(pagesOf(12, QPageSize::A4), pagesOf(8, QPageSize::A4));
    EXPECT_GT(pagesOf(10, QPageSize::A5), pagesOf(10, QPageSize::A4));
}

// The horizontal rules that a vertical line at x crosses between top and
// bottom: runs of dark pixels.
int RulesCrossed(const QImage& page, int x, int top, int bottom)
{
    // Counts changes from light to dark, so a rule several pixels thick counts once: grey levels
    // 255, 90, 80, 255, 100 give 2. A dark pixel right at the top counts as a rule too. The caller
    // keeps x and the range inside the image.
    int rules = 0;
    bool dark = false;
    for (int y = top; y < bottom; ++y) {
        const bool now = qGray(page.pixel(x, y)) < 192;
        rules += now && !dark ? 1 : 0;
        dark = now;
    }
    return rules;
}

// A rule is a screen pixel wide at any printer resolution: the printed page
// at 100 % shows every rule the preview shows.
TEST_F(Printing, EveryRuleOfThePreviewPrintsVisibly)
{
    for (int n = 0; n < 20; ++n)
        UseChannel(n, "CH", SteppedFrequency(n));
    // A line one printer dot wide would be 1/300 or 1/1200 inch, so the higher resolution is the
    // harder case for a rule to stay visible.
    for (const int resolution : {300, 1200}) {
        Open(PrintedBankA);
        MakePrinter(QPageSize::A4, true, resolution);
        QImage preview;
        sheetwindow::CellRect block;
        // The bitmap and the block are copied out here, because the preview is no longer available
        // once Print has returned.
        AnswerPreview(true, [&](cuiPreview& shown) {
            preview = shown.Bitmap();
            block = shown.Pages().front().block;
        });
        printer->Print(false, window);
        const QImage printed = PdfFirstPage();
        // Both images have to be of the same scale before the preview's pixel coordinates can be
        // used on the printed page; one pixel is left for rounding.
        ASSERT_NEAR(printed.height(), preview.height(), 1) << resolution << " dpi";
        // Three tenths into the block, away from its side edges: with left 50 and width 600 this
        // is x = 230.
        const int x = block.left + block.Width() * 3 / 10;
        const int shown = RulesCrossed(preview, x, block.top, block.bottom);
        EXPECT_GT(shown, 50) << "a rule under every channel row";
        EXPECT_NEAR(RulesCrossed(printed, x, block.top, block.bottom), shown, 2) << resolution << " dpi";
    }
}

TEST_F(Printing, AllBanksPrintOneSheetPerTickSkippingBanksWithoutChannels)
{
    // With 100 channels to a bank, channel 0 lies in bank 0 and channel 250 in bank 2, which
    // leaves bank 1 without channels.
    UseChannel(0, "ALPHA", 145000000);
    UseChannel(250, "CHARLIE", 146000000);
    Open(PrintedBankA);
    MakePrinter();
    for (int bank = 0; bank < 3; ++bank) {
        char spec[80];
        // For bank 2 this gives "2, 200": the bank and the number of its first channel.
        std::snprintf(spec, sizeof spec, "[St_ChBank]GI_Sheet_Mch, %d, %d, 1, 1, 1, 1, 1", bank, bank * 100);
        printer->SpecList().push_back(spec);
    }
    AnswerPreview(true);
    printer->Print(true, window);
    // Print has returned but the sheets are still to come, so this has to be checked before
    // PrintEnds lets the event loop run.
    EXPECT_FALSE(host->isEnabled()) << "the editor waits while the sheets print";
    ASSERT_TRUE(testing_support::PrintEnds(*printer));
    EXPECT_TRUE(host->isEnabled());
    // The print uses up the list, so a later print of all sheets needs it filled again.
    EXPECT_TRUE(printer->SpecList().empty());
    ASSERT_TRUE(PdfExists());
    // The preview counted the pages before anything was printed; equal numbers mean that it left
    // out the empty bank as well.
    EXPECT_EQ(PdfPages(), previewPages);
    const QString text = PdfText();
    EXPECT_TRUE(text.contains("ALPHA"));
    EXPECT_TRUE(text.contains("CHARLIE"));
    EXPECT_TRUE(text.contains(QRegularExpression("BANK\\s+0")));
    EXPECT_FALSE(text.contains(QRegularExpression("BANK\\s+1"))) << "a bank without channels prints nothing";
    EXPECT_TRUE(text.contains(QRegularExpression("BANK\\s+2")));
}

TEST_F(Printing, CancelAnywhereLeavesNoDocument)
{
    UseChannel(0, "ALPHA", 145000000);
    Open(PrintedBankA);
    struct Case {
        const char* where;
        bool setupOk;
        bool print;
        bool all;
    };
    // One round for each place where the user can back out: the setup is refused, the preview is
    // closed, or Cancel is pressed while the sheets print.
    for (const Case& c : {Case{"setup dialog", false, true, false}, Case{"preview", true, false, false},
                          Case{"printing window", true, true, true}}) {
        MakePrinter(QPageSize::A4, c.setupOk);
        // Several sheets, one per tick, keep the print unfinished when Print returns, so there is
        // a printing window left to cancel.
        if (c.all)
            printer->SpecList() = {PrintedBankA, PrintedBankA, PrintedBankA};
        AnswerPreview(c.print);
        printer->Print(c.all, window);
        // Null in the first two rounds, which end before any printing window is up; PrintEnds
        // below has to hold for them too.
        if (QDialog* printing = printer->PrintingWindow())
            printing->findChild<QPushButton*>("Cancel")->click();
        ASSERT_TRUE(testing_support::PrintEnds(*printer)) << c.where;
        EXPECT_FALSE(PdfExists()) << c.where;
        EXPECT_EQ(FilesInFolder(), 0) << c.where;
        EXPECT_TRUE(host->isEnabled()) << c.where;
    }
}

TEST_F(Printing, ACancelledPrintLeavesAnEarlierFileAsItWas)
{
    UseChannel(0, "ALPHA", 145000000);
    Open(PrintedBankA);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // print starts.
    std::ofstream(pdf.toStdString()) << "earlier";
    MakePrinter();
    printer->SpecList() = {PrintedBankA, PrintedBankA};
    AnswerPreview(true);
    printer->Print(true, window);
    printer->PrintingWindow()->findChild<QPushButton*>("Cancel")->click();
    ASSERT_TRUE(testing_support::PrintEnds(*printer));
    std::ifstream kept(pdf.toStdString());
    std::string content;
    std::getline(kept, content);
    EXPECT_EQ(content, "earlier");
    // The earlier file alone remains, so whatever the cancelled print had written beside it is
    // gone.
    EXPECT_EQ(FilesInFolder(), 1);
}

// Set in the environment of a process of this program that a test below
// starts to print into the file it names until the test kills it.
constexpr const char* kPrintUntilKilled = "DYX_PRINT_UNTIL_KILLED";

// Not a test of its own: the print that the next test kills, run in a
// process of its own. Every bank of a long list prints, one per tick.
TEST_F(Printing, PrintsForTheTestThatKillsIt)
{
    const char* target = std::getenv(kPrintUntilKilled);
    // In an ordinary run the variable is not set, and this test skips itself.
    if (!target)
        GTEST_SKIP() << "run by KilledInTheMiddleLeavesNothingOnceTheFolderIsPrintedToAgain";
    // Aims at the file in the parent's folder instead of this fixture's own, so that the parent
    // can watch it appear.
    pdf = QString::fromLocal8Bit(target);
    UseChannel(0, "ALPHA", 145000000);
    Open(PrintedBankA);
    MakePrinter();
    // Forty sheets at one per tick give the parent time to notice the file and kill this process
    // before the print ends.
    printer->SpecList() = std::vector<std::string>(40, PrintedBankA);
    AnswerPreview(true);
    printer->Print(true, window);
    EXPECT_TRUE(testing_support::PrintEnds(*printer));
}

// A print that ends with its program in the middle leaves a partial file
// beside the one it printed to; the next print in that folder removes it.
TEST_F(Printing, KilledInTheMiddleLeavesNothingOnceTheFolderIsPrintedToAgain)
{
    // A killed process runs no destructors, so its temporary files would stay behind; here they go
    // together with this folder.
    testing_support::TempFolder childTemporaries;
    std::vector<std::string> environment = {std::string(kPrintUntilKilled) + "=" + pdf.toStdString(),
                                            "TMPDIR=" + childTemporaries.Path().string()};
    // Without this run's choice of cases: the child runs the one it is
    // given, whatever shard this process is.
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view(*variable).starts_with("GTEST_"))
            environment.emplace_back(*variable);
    }
    // Starts this same test program again, narrowed to the one test above. The link is resolved
    // here, so the child is given the program's real path.
    testing_support::ChildProcess child(
        {.arguments = {std::filesystem::read_symlink("/proc/self/exe").string(),
                       "--gtest_filter=*Printing.PrintsForTheTestThatKillsIt"},
         .environment = std::move(environment)});
    ASSERT_TRUE(child.Started());
    // Polls until the print has created a file or the child has exited, so that a child failing
    // early does not use up the whole minute.
    ASSERT_TRUE(testing_support::Eventually([&] { return FilesInFolder() > 0 || child.WaitForExit(0); }, 60000))
        << "the print's file did not appear";
    child.Signal(SIGKILL);
    // Death by signal is reported as 128 plus the signal number, 137 for SIGKILL. A child that
    // finished by itself gives another code, and the checks below would then mean nothing.
    ASSERT_EQ(child.WaitForExit(30000), 128 + SIGKILL) << "the print ended before it was killed";
    // The print writes under another name in the same folder, so the target does not exist before
    // a print is complete.
    ASSERT_FALSE(PdfExists()) << "a print cut short replaces nothing";
    ASSERT_EQ(FilesInFolder(), 1) << "the partial file is left";

    UseChannel(0, "ALPHA", 145000000);
    Open(PrintedBankA);
    MakePrinter();
    AnswerPreview(true);
    printer->Print(false, window);
    ASSERT_TRUE(PdfExists());
    EXPECT_TRUE(PdfText().contains("ALPHA"));
    EXPECT_EQ(FilesInFolder(), 1) << "the partial file of the killed print is gone";
}

TEST_F(Printing, ThePreviewPagesZoomsAndReplansAtAnotherFontSize)
{
    for (int n = 0; n < 100; ++n)
        UseChannel(n, "CH", SteppedFrequency(n));
    Open(PrintedBankA);
    // Small paper makes several pages even at 8 points, which leaves room for the paging checks
    // and for a larger font later.
    MakePrinter(QPageSize::A5).FontPoints() = 8;
    bool checked = false;
    AnswerPreview(false, [&](cuiPreview& preview) {
        const QRect workArea = preview.screen()->availableGeometry();
        EXPECT_TRUE(workArea.contains(preview.frameGeometry()))
            << "the preview fits the work area: " << preview.frameGeometry().x() << ", "
            << preview.frameGeometry().y() << ", " << preview.frameGeometry().width() << " x "
            << preview.frameGeometry().height();
        const int last = preview.PageCount();
        ASSERT_GT(last, 2);
        // The column headers are drawn as wide as the printed block.
        const sheetwindow::PrintedPage& page = preview.Pages().front();
        const QImage& bitmap = preview.Bitmap();
        const QColor dark(0x60, 0x60, 0x60);
        // Walks down just inside the block's left edge to the first pixel in the header's grey,
        // then finds the rightmost pixel of that grey two rows below. The block's right edge is
        // exclusive: a block from 40 to 540 should end at pixel 539, give or take 3.
        int y = page.block.top;
        while (y < page.block.bottom && bitmap.pixelColor(page.block.left + 2, y) != dark)
            ++y;
        int right = page.block.left;
        for (int x = page.block.left; x < bitmap.width(); ++x) {
            if (bitmap.pixelColor(x, y + 2) == dark)
                right = x;
        }
        EXPECT_NEAR(right, page.block.right - 1, 3);
        EXPECT_EQ(preview.StatusText(), QString(" 1 / %1").arg(last));
        EXPECT_FALSE(preview.Button("Previous Page").isEnabled());
        preview.Button("Last Page").click();
        // The status text counts from 1 while CurrentPage counts from 0. One arg call replaces
        // both %1 marks, so with five pages this reads " 5 / 5".
        EXPECT_EQ(preview.StatusText(), QString(" %1 / %1").arg(last));
        EXPECT_FALSE(preview.Button("Next Page").isEnabled());
        EXPECT_FALSE(preview.Button("Last Page").isEnabled());
        EXPECT_TRUE(preview.Button("Top Page").isEnabled());
        preview.Button("Top Page").click();
        QTest::keyClick(&preview, Qt::Key_Down);
        EXPECT_EQ(preview.CurrentPage(), 1) << "Down pages while not zoomed";
        QTest::keyClick(&preview, Qt::Key_PageUp);
        EXPECT_EQ(preview.CurrentPage(), 0);

        preview.PageEdit().setFocus();
        preview.PageEdit().setText("99");
        QTest::keyClick(&preview.PageEdit(), Qt::Key_Return);
        EXPECT_EQ(preview.CurrentPage(), last - 1) << "beyond the last page";
        preview.PageEdit().clear();
        // Typed key by key because setText bypasses an edit's validator; the "x" has to be refused
        // on its way in.
        QTest::keyClicks(&preview.PageEdit(), "2x");
        EXPECT_EQ(preview.PageEdit().text(), "2") << "only digits and a few signs are typed";
        QTest::keyClick(&preview.PageEdit(), Qt::Key_Return);
        EXPECT_EQ(preview.CurrentPage(), 1);
        preview.PageEdit().setText("(");
        QTest::keyClick(&preview.PageEdit(), Qt::Key_Return);
        EXPECT_EQ(preview.CurrentPage(), 0) << "not a number";

        preview.Button("Zoom").click();
        // Lets the layout catch up with the zoom, since the scroll bar has no valid range before
        // that.
        QApplication::processEvents();
        QScrollBar* bar = preview.ScrollBox().verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0) << "the page at its own size is taller than the window";
        QTest::keyClick(&preview, Qt::Key_Down);
        EXPECT_EQ(preview.CurrentPage(), 0) << "Down scrolls while zoomed";
        EXPECT_GT(bar->value(), 0);

        // Queued before the call below, which does not return until its dialog has been answered.
        QTimer::singleShot(0, [] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QComboBox*>()->setCurrentIndex(4);
            for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
                if (button->text() == "OK")
                    button->click();
            }
        });
        preview.FontSizeDialog();
        EXPECT_EQ(printer->FontPoints(), 12);
        EXPECT_GT(preview.PageCount(), last) << "a larger font needs more pages";
        EXPECT_EQ(preview.CurrentPage(), 0);
        EXPECT_EQ(preview.StatusText(), QString(" 1 / %1").arg(preview.PageCount()));
        // Reached only if no ASSERT above left the check early, so the flag also proves that the
        // checks ran to their end.
        checked = true;
    });
    printer->Print(false, window);
    EXPECT_TRUE(checked);
    EXPECT_FALSE(PdfExists());
}

// Answers the preview's font size dialog, once it shows, by picking an item
// and pressing the button with the given text; the item shown at first is
// kept in shownItem.
void AnswerFontSizeDialog(int item, const QString& button, int& shownItem)
{
    // Call this before the dialog opens, as the opening call blocks. The item and the button text
    // are copied into the timer, but shownItem is a reference and has to outlive the dialog.
    QTimer::singleShot(0, [item, button, &shownItem] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        auto* list = dialog->findChild<QComboBox*>();
        shownItem = list->currentIndex();
        list->setCurrentIndex(item);
        for (QPushButton* each : dialog->findChildren<QPushButton*>()) {
            if (each->text() == button)
                each->click();
        }
    });
}

TEST_F(Printing, TheFontSizeChosenInThePreviewIsTheNextStartsSize)
{
    UseChannel(0, "CH", 145000000);
    Open(PrintedBankA);
    EXPECT_EQ(MakePrinter().FontPoints(), 10) << "nothing stored yet: the built-in size";
    int shownItem = -1;
    // The preview's Setting button, its dialog answered, then the preview closed.
    const auto chooseInPreview = [&](int item, const QString& button) {
        AnswerPreview(false, [&, item, button](cuiPreview& preview) {
            // The answer is queued first, because the click on Setting returns only after the font
            // size dialog has closed.
            AnswerFontSizeDialog(item, button, shownItem);
            preview.Button("Setting").click();
        });
        printer->Print(false, window);
    };
    chooseInPreview(4, "OK");
    EXPECT_EQ(shownItem, 2) << "10 points is item \"3\"";

    // Reading the settings anew from disk shows that the choice was stored and not merely
    // remembered by the printer.
    RestartSettings();
    EXPECT_EQ(MakePrinter().FontPoints(), 12);
    chooseInPreview(0, "Cancel");
    EXPECT_EQ(shownItem, 4) << "the new preview starts at 12 points";

    RestartSettings();
    EXPECT_EQ(MakePrinter().FontPoints(), 12) << "a cancelled choice is not stored";
}

TEST(PrintAllSetting, ShowsTheChoicesAndKeepsWhatIsClicked)
{
    QWidget owner;
    owner.resize(400, 300);
    owner.show();
    sheetwindow::TFormPrintSetting setting(&owner);
    setting.bankChoice = 1;
    struct Case {
        const char* how;
        std::function<void()> answer;
        int result;
    };
    // The same dialog object runs twice, closed with OK and then with Esc, and has to start from
    // the same state both times.
    for (const Case& c : {Case{"OK", [&] { setting.OkButton().click(); }, QDialog::Accepted},
                          Case{"Esc", [&] { QTest::keyClick(&setting, Qt::Key_Escape); }, QDialog::Rejected}}) {
        QTimer::singleShot(0, &setting, [&] {
            EXPECT_FALSE(setting.SeriesCh().isChecked()) << c.how;
            EXPECT_TRUE(setting.BankCh().isChecked()) << c.how;
            EXPECT_EQ(setting.focusWidget(), &setting.OkButton()) << c.how;
            // Two clicks bring the box back to where it was, so allChoice has to be 0 again after
            // either way of closing.
            setting.SeriesCh().click();
            setting.SeriesCh().click();
            c.answer();
        });
        EXPECT_EQ(setting.exec(), c.result) << c.how;
        EXPECT_EQ(setting.allChoice, 0) << c.how;
        EXPECT_EQ(setting.bankChoice, 1) << c.how;
    }
    // SeriesCh shows allChoice and BankCh shows bankChoice. Starting from 1, the single click on
    // BankCh has to turn bankChoice to 0.
    setting.allChoice = 1;
    QTimer::singleShot(0, &setting, [&] {
        EXPECT_TRUE(setting.SeriesCh().isChecked());
        setting.BankCh().click();
        setting.OkButton().click();
    });
    EXPECT_EQ(setting.exec(), QDialog::Accepted);
    EXPECT_EQ(setting.bankChoice, 0);
}

} // namespace
} // namespace sheetwindow_testing
