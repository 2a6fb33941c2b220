/*
 * Drives the monitor box with an engine set and checks what it paints by reading pixels and cell
 * texts back from its panel. The fixture fills one bank with three channels, hooks in the engines,
 * and builds the list editor before the box, which is constructed with it. A test puts receiver
 * readings on the link, lets timers.Advance run the engine over them, and calls TimerLcd to carry
 * the levels to the panel, so a check on the picture follows a display cycle. The editor and the
 * box share the bank choice and the bank names.
 */
#include "app/editors/gui/TFormMcmBox.h"

#include "../MemChEditorFixture.h"
#include "app/display/LcdEngine.h"
#include "app/display/LevelMaps.h"
#include "app/editors/McmPanelLayout.h"
#include "app/editors/gui/TFormMcm.h"
#include "app/editors/gui/TMcmInfoPanel.h"
#include "app/editors/gui/TMcmPanel.h"
#include "app/engines/EngineSet.h"
#include "app/memorylists/TableReset.h"
#include "app/sheetwindow/gui/SheetPalette.h"
#include "app/widgets/DialogFont.h"

#include <QApplication>
#include <QComboBox>
#include <QPaintEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using editors::McmCellRect;
using memory::LiveTables;

constexpr int Bank = 3;
constexpr int NoSignal = 1;

// The regions painted on a widget while it watches.
class PaintSpy final : public QObject {
public:
    // The widget does not own the spy. Qt drops a filter object by itself when it is destroyed, so
    // a spy local to a test may go before the widget does.
    explicit PaintSpy(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        // False passes the event on, so the widget still paints while it is watched.
        return false;
    }
    QRegion painted;
};

class TFormMcmBoxTest : public editors_testing::MemChEditorFixture {
protected:
    TFormMcmBoxTest()
    {
        memorylists::FillBlankTemplate();
        // Copying the blank banks first clears what an earlier test left in the global tables; the
        // three channels are then laid over them.
        LiveTables.McmBank = memory::BlankTemplate.McmBank;
        LiveTables.McmBank[Bank].Name = "Airband";
        UseMcmChannel(4, "Tower", 118700000);
        UseMcmChannel(9, "International Airport Ground", 121900000);
        UseMcmChannel(20, "ATIS", 127250000);
        rxlogic::InstallEngineHooks(&set);
        display::ResetLcd();
        const std::string setting = std::string(core::SettingsRootKey) + "\\Setting\\multichmonbox";
        // Stored before the box is built, because the tests expect the box to come up on this bank
        // without one being picked.
        registry.RegWriteInt(platform::Hive::CurrentUser, setting, "bank", Bank);
        editor =
            std::make_unique<editors::TFormMcm>(prompts, registry, [] { return std::string(AppTitle); }, fontScale);
        box = std::make_unique<editors::TFormMcmBox>(registry, *editor);
        display::InstallLcdPainter(box.get());
    }

    ~TFormMcmBoxTest() override
    {
        // The painter and the engine hooks are raw pointers to members of this fixture, so each is
        // taken out before its object dies. The box goes before the editor it was built with, and
        // the monitor is stopped while the hooks are still in place, since a test may end with it
        // running.
        display::InstallLcdPainter(nullptr);
        box.reset();
        editor.reset();
        set.StopMcm();
        rxlogic::InstallEngineHooks(nullptr);
        display::ResetLcd();
    }

    // FM with the wide filter: the receiver's reading counts as it is.
    static void UseMcmChannel(int channel, const char* name, uint32_t freq)
    {
        memory::memchtable& cell = LiveTables.McmBank[Bank].Ch[static_cast<std::size_t>(channel)];
        cell.Used = 1;
        cell.Name = name;
        cell.Freq = freq;
        cell.Mode = 5;
        cell.Filter = 4;
    }

    void Show()
    {
        box->show();
        // Delivers the show and paint events now, so that a PaintSpy installed afterwards does not
        // count the first painting of the whole panel.
        QApplication::processEvents();
    }

    // One engine step with the receiver's scan status and S-meter.
    void EngineStep(int32_t smeter)
    {
        // Both answers must be in place before the time moves on, because Advance is what makes
        // the engine take its step and read them.
        link.SetResult("RsGetScanStat", NoSignal);
        link.SetResult("RsGetSmeter", smeter);
        timers.Advance(50);
    }

    static void LcdCycle() { display::TimerLcd(1); }

    // The point is in the panel's own coordinates, the same ones McmCellRect uses.
    void Press(QPoint at) { QTest::mouseClick(&box->CellPanel(), Qt::LeftButton, {}, at); }

    QRgb Pixel(int x, int y) const { return box->CellPanel().Bitmap().pixel(x, y); }

    // The lit segments of a cell's level bar, read from its picture.
    int LitSegments(int cell) const
    {
        int lit = 0;
        for (int j = 0; j < editors::McmLevelSegments; ++j) {
            // One pixel, 3 right of and 6 below the segment's corner, stands for the whole
            // segment, and it counts only if it has exactly the lit colour.
            const editors::McmRect segment = editors::McmLevelSegment(McmCellRect(cell), j);
            lit += Pixel(segment.left + 3, segment.top + 6) == QColor(0x72, 0x81, 0xFF).rgb() ? 1 : 0;
        }
        return lit;
    }

    QRgb CellBackground(int cell) const
    {
        const editors::McmRect rect = McmCellRect(cell);
        // Taken 4 pixels in from the top right corner, clear of the frame that the selection test
        // looks for 1 pixel inside the left edge.
        return Pixel(rect.right - 4, rect.top + 4);
    }

    int32_t fontScale = 80;
    // Declared ahead of the two windows, so it is destroyed after them.
    engines::EngineSet set{engines::MeterScale{display::LevelToMeterSegments, display::MeterSegmentsToSignalClass,
                                               display::MeterSegmentsToBarLength},
                           timers};
    std::unique_ptr<editors::TFormMcm> editor;
    std::unique_ptr<editors::TFormMcmBox> box;
};

TEST_F(TFormMcmBoxTest, TheCellsAndBarsFollowTheScanningEngine)
{
    Show();
    EXPECT_EQ(box->BankList().currentIndex(), Bank);
    EXPECT_EQ(box->StartButton().text(), "START");
    EXPECT_EQ(CellBackground(5), QColor(Qt::black).rgb());   // unused

    box->StartButton().click();
    ASSERT_EQ(set.McmState(), rxlogic::McmScanning);
    // Each step gives one reading to the next used channel, and unused ones are passed over: 240
    // goes to channel 4, 90 to channel 9 and 0 to channel 20.
    for (const int32_t smeter : {240, 90, 0})   // channels 4, 9 and 20
        EngineStep(smeter);
    LcdCycle();

    EXPECT_EQ(box->StartButton().text(), "STOP");
    const engines::McmLevels& levels = set.Mcm().GetLevels();
    EXPECT_GT(levels[4].bar, levels[9].bar);
    for (const int cell : {4, 9, 20}) {
        SCOPED_TRACE(cell);
        // The segments counted in the picture must match the bar length the engine worked out,
        // also for cell 20 with its reading of 0.
        EXPECT_EQ(LitSegments(cell), levels[static_cast<std::size_t>(cell)].bar);
        const int32_t colour = display::LcdCurrent.mcmbox.box[static_cast<std::size_t>(cell)].colour;
        EXPECT_EQ(CellBackground(cell), sheetwindow::SheetColour(static_cast<core::ColorValue>(colour)).rgb());
    }
    EXPECT_NE(CellBackground(4), CellBackground(20));   // a strong signal and none
    EXPECT_EQ(box->CellPanel().Cell(20).frequency, " 127.250.000");

    // The timer's handler is called by hand, so the test need not wait for the timer.
    box->timInfoDispTimer();
    EXPECT_EQ(box->InfoStrip().Disp().message, "SCANNING");
    EXPECT_TRUE(box->InfoStripRunning());

    box->StartButton().click(); // back to watching the selected channel
    LcdCycle();
    EXPECT_EQ(box->StartButton().text(), "START");
}

TEST_F(TFormMcmBoxTest, APressOnACellWatchesItAndAPressBetweenCellsDoesNothing)
{
    Show();
    const editors::McmRect cell9 = McmCellRect(9);
    // The left edge belongs to the cell but left - 1 does not, and bottom is already the first row
    // outside it, so both presses miss by the smallest distance.
    Press({cell9.left - 1, cell9.top + 40});   // the gap left of it
    Press({cell9.left + 40, cell9.bottom});    // the gap below it
    EXPECT_EQ(set.McmState(), rxlogic::McmOff);

    Press({cell9.left + 40, cell9.top + 40});
    EXPECT_EQ(set.McmState(), rxlogic::McmOneChannel);
    EXPECT_EQ(set.Mcm().GetChannel(), 9);
    LcdCycle();
    EXPECT_EQ(Pixel(cell9.left + 1, cell9.top + 40), QColor(Qt::yellow).rgb());
    EXPECT_NE(Pixel(McmCellRect(4).left + 1, McmCellRect(4).top + 40), QColor(Qt::yellow).rgb());

    // The strip shows the channel's line and stands before it scrolls.
    std::vector<QImage> strip;
    // Nineteen pictures, indexes 0 to 18: the line stands still up to index 16, has moved at 17
    // and moves again at 18.
    for (int step = 0; step < 19; ++step) {
        box->timInfoDispTimer();
        strip.push_back(box->InfoStrip().Bitmap());
    }
    // Channels count from 0 in the tables and from 1 on the strip, so channel 9 reads 10ch.
    EXPECT_EQ(box->InfoStrip().Disp().Line(), "10ch  International Airport Ground  121.900.000");
    EXPECT_EQ(strip[0], strip[16]);
    EXPECT_NE(strip[16], strip[17]);
    EXPECT_NE(strip[17], strip[18]);
}

TEST_F(TFormMcmBoxTest, OnlyTheChangedCellIsRepainted)
{
    Show();
    PaintSpy spy(box->CellPanel());
    // Written straight into the table with no notice to anyone, so the display cycle has to find
    // the difference itself.
    LiveTables.McmBank[Bank].Ch[20].Name = "ATIS 2";
    LcdCycle();
    QApplication::processEvents();
    EXPECT_EQ(spy.painted, QRegion(editors::McmQRect(McmCellRect(20))));
    EXPECT_EQ(box->CellPanel().Cell(20).name1, "ATIS 2");
}

TEST_F(TFormMcmBoxTest, ALongNameIsCutIntoTwoLinesNarrowerThan86Pixels)
{
    Show();
    const QFontMetrics metrics(widgets::DialogFont(13, 15));
    const editors::McmPanelDisp& cell = box->CellPanel().Cell(9);
    const std::string name = "International Airport Ground";
    const std::string rest = name.substr(cell.name1.size());
    // Searching backwards from position 0 is a prefix test. The second line must begin exactly
    // where the first one ended, with no character lost or repeated at the cut.
    ASSERT_EQ(name.rfind(cell.name1, 0), 0u);
    ASSERT_EQ(rest.rfind(cell.name2, 0), 0u);
    const auto width = [&metrics](const std::string& text) {
        return metrics.horizontalAdvance(QString::fromStdString(text));
    };
    for (const auto& [line, source] : {std::pair{cell.name1, name}, std::pair{cell.name2, rest}}) {
        SCOPED_TRACE(line);
        EXPECT_LT(width(line), 86);
        // One character more would reach 86 pixels, so each line is as long as it can be. This
        // needs a name too long for both lines together; a second line that held the whole rest
        // would fail here.
        EXPECT_GE(width(source.substr(0, line.size() + 1)), 86);
    }
}

TEST_F(TFormMcmBoxTest, TheBankChoiceDrivesTheMonitorAndTheEditorAndFollowsItsNames)
{
    // Without this listener a name committed in the editor would not reach the combo, which has to
    // be refilled while keeping its selection.
    editor->SetBankNamesListener([this] { box->FillBankCombo(); });
    Show();
    EXPECT_EQ(editor->Editor().CurrentBank(), Bank);
    editor->BankNameBox().setEditText("Harbour");
    editor->Editor().CommitBankName();
    EXPECT_EQ(box->BankList().itemText(Bank), " 3   Harbour");
    EXPECT_EQ(box->BankList().currentIndex(), Bank);

    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
    // signal is emitted directly.
    emit box->BankList().activated(5);
    EXPECT_EQ(set.Mcm().GetBank(), 5);
    EXPECT_EQ(editor->Editor().CurrentBank(), 5);

    emit box->BankList().activated(Bank);
    editor->show();
    box->StartButton().click();
    ASSERT_EQ(set.McmState(), rxlogic::McmScanning);
    // Hiding the box also closes the editor and turns the monitor off, even in the middle of a
    // scan.
    box->hide();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(set.McmState(), rxlogic::McmOff);
}

} // namespace
