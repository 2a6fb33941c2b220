// The clone window over the real editor: its menu, tree and sheet driven as
// a user does, under the offscreen platform; end to end with the real link
// library and the simulated receiver on a pseudo-terminal.
#include "CloneEditorFixture.h"
#include "app/cells/CellServices.h"
#include "app/clone/CloneConvOptions.h"
#include "app/clone/DefaultImages.h"
#include "app/clone/gui/TFormCloneConv.h"
#include "app/cloneeditor/gui/CloneInformationDialog.h"
#include "app/cloneeditor/gui/DefinitionToolBar.h"
#include "app/cloneeditor/gui/DefinitionTree.h"
#include "app/cloneeditor/gui/TFormClone.h"
#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/image/ImageLayout.h"
#include "app/memory/LiveTables.h"
#include "app/memorylists/TableReset.h"
#include "app/sheet/CellNames.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/datCh.h"
#include "app/sheetwindow/gui/SheetWindow.h"
#include "app/sheetwindow/gui/TFormPrintSetting.h"
#include "app/sheetwindow/gui/cuiFlector.h"
#include "app/sheetwindow/gui/cuiGrid.h"
#include "support/FileDialogAnswer.h"
#include "support/LinkedReceiver.h"
#include "support/PdfPrinting.h"
#include "support/RealTimeTimers.h"
#include "support/SheetCells.h"

#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace {

using cloneeditor_testing::PutChannel;
using cloneeditor::TFormClone;
using Responder = sim::CloneResponder;

constexpr uint32_t WindowPatienceMs = 60000;
constexpr const char* AppTitle = "ZN-DYXKest";

class CloneWindow : public cloneeditor_testing::CloneEditorEnvironment<testing_support::RealTimeTimers> {
protected:
    ~CloneWindow() override
    {
        form.reset();
        cells::InstallCellServices(nullptr);
    }

    void Create(int model)
    {
        core::Common.mtype = model;
        form = std::make_unique<TFormClone>(prompts, registry, AppTitle);
    }

    void Show()
    {
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Runs the core's timers and Qt's events until the condition holds.
    bool WaitFor(const std::function<bool()>& condition, uint32_t timeoutMs = WindowPatienceMs)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!condition()) {
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            timers.RunUntil(condition, 5);
            QCoreApplication::processEvents();
        }
        return true;
    }

    void Choose(const char* caption)
    {
        QAction* action = form->MenuAction(QString::fromUtf8(caption));
        ASSERT_NE(action, nullptr) << caption;
        action->trigger();
    }

    // Chooses a Clone menu item and waits for the transfer to end; the
    // program's window management then enables the windows again.
    bool Transfer(const char* caption)
    {
        Choose(caption);
        const bool ended = WaitFor([this] { return !form->Editor().JobManager().IsBusy() && core::Ram.CloneBusy == 0; });
        form->setEnabled(true);
        return ended;
    }

    bool OpenNode(const char* text)
    {
        const QList<QTreeWidgetItem*> nodes
            = form->Tree().findItems(QString::fromUtf8(text), Qt::MatchExactly | Qt::MatchRecursive);
        if (nodes.isEmpty())
            return false;
        form->Tree().setCurrentItem(nodes.front());
        const std::string spec = form->Tree().SelectedItem()->Spec();
        return WaitFor([this, spec] { return form->Sheet() && form->Editor().SheetSpec() == spec; }, 5000);
    }

    // The width of the tree's panel, left of the splitter.
    int TreeWidth() const { return form->Tree().parentWidget()->width(); }

    // Drags the splitter between the tree and the sheet by dx pixels.
    void DragSplitter(int dx)
    {
        QSplitterHandle* handle = form->findChild<QSplitter*>()->handle(1);
        const QPoint middle = handle->rect().center();
        QTest::mousePress(handle, Qt::LeftButton, {}, middle);
        QTest::mouseMove(handle, middle + QPoint(dx, 0));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, middle + QPoint(dx, 0));
    }

    // Types the text into the cell of the channel in the sheet shown, then
    // Enter.
    void EditCell(int cell, int number, const char* text)
    {
        sheetwindow::SheetWindow& sheet = *form->Sheet();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        sheet.Sheet().SelectCell(sheet::CT_CLMch, cell, number);
        sheet.Grid().setFocus();
        for (const char* c = text; *c; ++c)
            QTest::keyClicks(FocusOr(sheet), QString(QChar(*c)));
        QTest::keyClick(FocusOr(sheet), Qt::Key_Return);
    }

    // The grid or its in-place editor, whichever has the focus.
    static QWidget* FocusOr(sheetwindow::SheetWindow& sheet)
    {
        QWidget* focused = QApplication::focusWidget();
        return focused ? focused : &sheet.Grid();
    }

    struct Channel {
        uint32_t frequency = 0;
        std::string name;
        bool operator==(const Channel&) const = default;
        friend void PrintTo(const Channel& channel, std::ostream* out)
        {
            *out << channel.frequency << " \"" << channel.name << '"';
        }
    };

    static Channel ChannelAt(image::cmcEeprom& image, int row)
    {
        sheet::datCh channel(&image);
        channel.Load(sheet::KindCloneCh, row);
        if (!channel.Used)
            return {};
        // The image keeps a name padded with blanks to its width.
        std::string name(channel.SubName.data(), strnlen(channel.SubName.data(), channel.SubName.size()));
        name.erase(name.find_last_not_of(' ') + 1);
        return {channel.Freq, name};
    }

    static std::vector<uint8_t> ReceiverPart(const image::cmcEeprom& image, int model)
    {
        std::vector<uint8_t> bytes(static_cast<std::size_t>(image::ReceiverPartSize(model)));
        image.ReadBytes(0, bytes);
        return bytes;
    }

    // The clone channel in the row in use, named, in the bank (0 = A) or in
    // none, as an edit in the window leaves it.
    void PutNamedChannel(int row, uint32_t hz, std::string_view name, int bank)
    {
        PutChannel(form->Editor().Image(), row, hz);
        sheet::datCh channel(&form->Editor().Image());
        channel.Load(sheet::KindCloneCh, row);
        channel.SubName.fill(' ');
        std::copy_n(name.begin(), std::min(name.size(), channel.SubName.size()), channel.SubName.begin());
        channel.BankGroup = bank < 0 ? image::layout::NoBankGroup : bank;
        channel.BankCh = 0;
        channel.StoreCurrent();
        cells::CloneBankMapChanged();
    }

    // Opens the menu of the menu bar's item, as a user does, so that its
    // items show what they do now, and closes it again.
    void OpenMenu(const char* caption)
    {
        QAction* action = form->MenuAction(QString::fromUtf8(caption));
        ASSERT_TRUE(action && action->menu()) << caption;
        action->menu()->popup(form->mapToGlobal(QPoint(0, 0)));
        QApplication::processEvents();
        action->menu()->hide();
    }

    // Where the window prints, to a file.
    QString PrintToPdf(const char* name)
    {
        const QString pdf = QString::fromStdString((folder / name).string());
        testing_support::PrintToPdf(form->Printer(), pdf);
        return pdf;
    }

    std::unique_ptr<TFormClone> form;
};

using CloneWindowForm = CloneWindow;

TEST_F(CloneWindowForm, ClosingWithChangesAsksAndCancelKeepsTheWindowWhileNoStartsAnewAtTheNextShowing)
{
    Create(image::ModelSingle);
    Show();
    PutChannel(form->Editor().Image(), 3, 145000000);
    prompts.answer = [](const auto&) { return core::PromptAnswer::Cancel; };
    form->close();
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "Clone Data have changed.\nSave the changes to Untitled?");

    prompts.answer = [](const auto&) { return core::PromptAnswer::No; };
    form->close();
    EXPECT_FALSE(form->isVisible());
    Show();
    EXPECT_FALSE(form->Editor().IsModified());
    EXPECT_EQ(ChannelAt(form->Editor().Image(), 3), Channel{});
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Untitled - ZN-DYXKest"));

    form->resize(100, 50);
    EXPECT_GE(form->width(), TFormClone::MinimumWidth);
    EXPECT_GE(form->height(), TFormClone::MinimumHeight);
}

// The View menu's column groups reach the channel sheet: the tone columns
// show while their item is ticked and go when it is not.
TEST_F(CloneWindowForm, TheViewMenusColumnGroupsReachTheChannelSheet)
{
    Create(image::ModelDual);
    Show();
    ASSERT_TRUE(OpenNode("  0 -  99"));
    // A column cut from the sheet takes no cursor.
    const auto toneColumnShown = [this] {
        sheetwindow::cuiSheet& sheet = form->Sheet()->Sheet();
        for (int col = 0; col < sheet.ColCount(); ++col) {
            for (int row = 0; row < sheet.RowCount(); ++row) {
                const sheet::cmcCellObj& cell = sheet.GetCell(col, row);
                if (cell.cell == sheet::CL_CLMch_Tsql && (cell.behaviourFlags & sheet::cmcCellObj::Selectable))
                    return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(toneColumnShown());

    const std::string spec = form->Editor().SheetSpec();
    form->Editor().ToggleView(cloneeditor::CloneView::Tsql);
    ASSERT_TRUE(WaitFor([this, spec] { return form->Sheet() && form->Editor().SheetSpec() == spec; }, 5000));
    EXPECT_FALSE(toneColumnShown());
}

// A command on a cell of the sheet refreshes the menu: a file saved from the
// tool bar shows as the first recent file once a cell is edited.
TEST_F(CloneWindowForm, MenuItemsTakeTheirStatesAfterACommandOnACell)
{
    Create(image::ModelSingle);
    Show();
    QAction* recent = QMenu::menuInAction(form->menuBar()->actions()[0])->actions()[7];
    EXPECT_FALSE(recent->isEnabled());
    ASSERT_TRUE(OpenNode("  0 -  99"));
    testing_support::AnswerFileDialog(*form, folder / "relays.zcf");
    for (QAction* button : form->ToolBar().actions()) {
        if (button->toolTip() == QStringLiteral("Save"))
            button->trigger();
    }
    ASSERT_TRUE(std::filesystem::exists(folder / "relays.zcf"));

    EditCell(sheet::CL_CLMch_Freq, 5, "430.125");
    EXPECT_TRUE(recent->isEnabled());
    EXPECT_EQ(recent->text(), QStringLiteral("&1 relays.zcf"));
}

// The tree tells its selected node and selects the node of a sheet spec over
// the bus; a tree that a sheet owns goes with the sheet.
TEST_F(CloneWindowForm, TheTreeAnswersItsSelectionAndSelectsTheNodeOfASpec)
{
    Create(image::ModelSingle);
    Show();
    ASSERT_TRUE(OpenNode("  0 -  99"));
    const sheet::cmcEvAns selected = bus.Ask(sheet::EvAskSelectedNode);
    ASSERT_FALSE(selected.data.empty());
    EXPECT_STREQ(reinterpret_cast<const char*>(selected.data.data()), "  0 -  99");

    const std::string skipArea = "[St_Clone]GI_Sheet_CLSkip";
    bus.SendText(sheet::EvSelectNode, 0, 0, skipArea);
    ASSERT_TRUE(WaitFor([&] { return form->Sheet() && form->Editor().SheetSpec() == skipArea; }, 5000));
    EXPECT_EQ(form->Tree().currentItem()->text(0), QStringLiteral("Skip Area"));

    const std::vector<QIcon> images;
    sheetwindow::SheetWindow* sheetWindow = form->Sheet();
    QPointer<cloneeditor::DefinitionTree> owned = new cloneeditor::DefinitionTree(sheetWindow, images, 200);
    bool beforeItsWindow = false;
    QObject::connect(owned, &QObject::destroyed, [&] {
        beforeItsWindow = dynamic_cast<sheetwindow::SheetGridView*>(static_cast<QWidget*>(sheetWindow)) != nullptr;
    });
    ASSERT_TRUE(OpenNode("Auto Mode"));
    ASSERT_TRUE(WaitFor([&] { return owned.isNull(); }, 5000));
    EXPECT_TRUE(beforeItsWindow) << "deleted when its sheet went, not with the window's children";
}

TEST_F(CloneWindowForm, TheInformationDialogDisablesTheWindowUntilItsOkButton)
{
    Create(image::ModelSingle);
    Show();
    form->ShowInformation();
    ASSERT_NE(form->Information(), nullptr);
    EXPECT_FALSE(form->isEnabled());
    EXPECT_TRUE(form->Information()->isEnabled());
    form->Information()->OkButton().click();
    EXPECT_TRUE(WaitFor([this] { return form->Information() == nullptr; }, 5000));
    EXPECT_TRUE(form->isEnabled());
}

// The Option menu opens the conversion dialog on its direction; its START
// converts the memory tables into the window's document.
TEST_F(CloneWindowForm, TheConvertItemsOpenTheirPanelAndStartConvertsIntoTheDocument)
{
    memory::ClearTables(memory::LiveTables);
    memorylists::FillBlankTemplate();
    memory::memchtable& channel = memory::MemChannel(memory::LiveTables, 0);
    channel = memory::MemChannel(memory::BlankTemplate, 0);
    channel.Used = 1;
    channel.Freq = 145000000;
    Create(image::ModelSingle);
    Show();

    Choose("&Receiver -> PC");
    EXPECT_TRUE(form->Conversion().isVisible());
    EXPECT_TRUE(form->Conversion().ToPcPanel().isVisible());
    EXPECT_FALSE(form->Conversion().ToReceiverPanel().isVisible());
    form->Conversion().hide();

    Choose("&PC -> Receiver");
    ASSERT_TRUE(form->Conversion().ToReceiverPanel().isVisible());
    EXPECT_FALSE(form->Editor().IsModified());
    form->Conversion().ToReceiverStartButton().click();
    EXPECT_FALSE(form->Conversion().isVisible());
    EXPECT_TRUE(form->Editor().IsModified());
    memory::ClearTables(memory::LiveTables);
}

// Enter on a bank-link cell of the common settings opens the flag-bits
// dialog beside it; its OK (or Return) stores the flags ticked in the cell,
// Esc drops them, and the cell's letter keys still toggle a bank on the cell
// itself.
TEST_F(CloneWindowForm, EnterOnABankLinkCellOpensTheFlagBitsDialogWhoseOkStoresTheFlags)
{
    Create(image::ModelSingle);
    Show();
    ASSERT_TRUE(OpenNode("Common Setting"));
    sheetwindow::SheetWindow& shown = *form->Sheet();
    sheetwindow::cuiSheet& sheet = shown.Sheet();
    const sheetwindow::GridCell at = testing_support::FirstSelectableCell(sheet, sheet::CL_Common_HO);
    ASSERT_GE(at.col, 0);
    const auto cellText = [&] { return testing_support::CellValueText(sheet, at); };
    const sheetwindow::CellRect rect = shown.Grid().Geometry().CellRectOf(at);
    QTest::mouseClick(shown.Grid().viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2));
    ASSERT_EQ(sheet.Cursor(), at);
    ASSERT_EQ(cellText(), "_______\n");

    QTest::keyClick(&shown.Grid(), Qt::Key_Return);
    ASSERT_NE(shown.FlagsDialog(), nullptr);
    QWidget& checks = shown.FlagsDialog()->Sheet().Grid();
    QTest::keyClick(&checks, Qt::Key_Space);
    QTest::keyClick(&checks, Qt::Key_Right);
    QTest::keyClick(&checks, Qt::Key_Space);
    shown.FlagsDialog()->OkButton().click();
    EXPECT_TRUE(WaitFor([&] { return shown.FlagsDialog() == nullptr; }, 5000));
    EXPECT_EQ(cellText(), "HJ_____\n");
    EXPECT_TRUE(form->Editor().IsModified());

    QTest::keyClick(&shown.Grid(), Qt::Key_Return);
    ASSERT_NE(shown.FlagsDialog(), nullptr);
    QTest::keyClick(&shown.FlagsDialog()->Sheet().Grid(), Qt::Key_Space);
    QTest::keyClick(&shown.FlagsDialog()->Sheet().Grid(), Qt::Key_Escape);
    EXPECT_TRUE(WaitFor([&] { return shown.FlagsDialog() == nullptr; }, 5000));
    EXPECT_EQ(cellText(), "HJ_____\n");

    QTest::keyClicks(&shown.Grid(), QStringLiteral("o"));
    EXPECT_EQ(cellText(), "HJ____O\n");

    // Return in the dialog presses OK.
    QTest::keyClick(&shown.Grid(), Qt::Key_Return);
    ASSERT_NE(shown.FlagsDialog(), nullptr);
    QTest::keyClick(&shown.FlagsDialog()->Sheet().Grid(), Qt::Key_Space);
    QTest::keyClick(&shown.FlagsDialog()->Sheet().Grid(), Qt::Key_Return);
    EXPECT_TRUE(WaitFor([&] { return shown.FlagsDialog() == nullptr; }, 5000)) << "Return left the dialog open";
    EXPECT_EQ(cellText(), "_J____O\n");

    // The window goes with the dialog open, as at the program's end.
    QTest::keyClick(&shown.Grid(), Qt::Key_Return);
    ASSERT_NE(shown.FlagsDialog(), nullptr);
    QTest::keyClick(&shown.FlagsDialog()->Sheet().Grid(), Qt::Key_Space);
    form.reset();
}

// The bank-link cells of the common settings show the letters of the banks
// linked, in the window and on paper.
TEST_F(CloneWindowForm, TheBankLinkCellsShowTheLettersOfTheLinkedBanks)
{
    Create(image::ModelSingle);
    Show();
    ASSERT_TRUE(OpenNode("Common Setting"));
    sheetwindow::SheetWindow& shown = *form->Sheet();
    sheetwindow::cuiSheet& sheet = shown.Sheet();
    const auto click = [&](sheetwindow::GridCell at) {
        const sheetwindow::CellRect rect = shown.Grid().Geometry().CellRectOf(at);
        QTest::mouseClick(shown.Grid().viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2));
    };
    const sheetwindow::GridCell link = testing_support::FirstSelectableCell(sheet, sheet::CL_Common_Link);
    struct Case {
        int cell;
        const char* label;
        const char* letter;
        const char* text;
    };
    const Case cases[] = {{sheet::CL_Common_AG, "ABCDEFG", "c", "__C____\n"},
                          {sheet::CL_Common_HO, "HJKLMNO", "h", "H______\n"},
                          {sheet::CL_Common_PY, "PQRTUWY", "y", "______Y\n"}};
    for (const Case& c : cases) {
        const sheetwindow::GridCell at = testing_support::FirstSelectableCell(sheet, c.cell);
        ASSERT_GE(at.col, 0) << c.text;
        const sheetwindow::CellRect rect = shown.Grid().Geometry().CellRectOf(at);
        const QRect area(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
        const auto picture = [&] {
            shown.Grid().viewport()->repaint();
            return shown.Grid().viewport()->grab(area).toImage();
        };
        const QImage unlinked = picture();
        click(at);
        ASSERT_EQ(sheet.Cursor(), at);
        QTest::keyClicks(&shown.Grid(), QString::fromLatin1(c.letter));
        ASSERT_EQ(testing_support::CellValueText(sheet, at), c.text);
        click(link);
        EXPECT_NE(picture(), unlinked) << c.label << ": the cell shows no letter";
    }

    const QString pdf = PrintToPdf("common.pdf");
    Choose("&Current Sheet...");
    ASSERT_TRUE(WaitFor([this] { return !form->Printer().Busy(); }));
    // Each prints on its own line, level with its label.
    const std::map<QString, QRect> words = testing_support::PdfWords(pdf, 72);
    for (const Case& c : cases) {
        const auto value = words.find(QString::fromLatin1(c.text).trimmed());
        const auto label = words.find(QString::fromLatin1(c.label));
        ASSERT_TRUE(value != words.end() && label != words.end()) << c.label << ": not printed";
        EXPECT_TRUE(label->second.contains(label->second.center().x(), value->second.center().y()))
            << c.label << ": printed off its line";
    }
}

// File > Print > All asks in the "Print All" window which memory channels
// to take, "Bank CH" ticked when a channel lies in a bank; on OK the sheets
// of the tree that the choices take print, with the View menu's columns.
TEST_F(CloneWindowForm, PrintAllAsksWhichChannelsAndPrintsTheTreesSheetsTheyTake)
{
    Create(image::ModelSingle);
    Show();
    PutNamedChannel(3, 145000000, "LOOSE", -1);
    PutNamedChannel(205, 146000000, "BANKED", 0);
    ASSERT_TRUE(OpenNode("  0 -  99"));
    struct Case {
        const char* what;
        bool all;
        bool bank;
        QStringList printed;
        QStringList notPrinted;
    };
    const Case cases[] = {
        {"bank channels", false, true, {"Bank A", "BANKED", "Skip Area", "TSQL/DTCS"}, {"Memory CH", "LOOSE"}},
        {"all channels", true, false, {"Memory CH", "LOOSE", "BANKED", "Skip Area"}, {"Bank A"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString pdf = PrintToPdf((std::to_string(n++) + ".pdf").c_str());
        bool asked = false;
        QTimer::singleShot(0, form.get(), [&] {
            sheetwindow::TFormPrintSetting& setting = form->PrintSetting();
            asked = setting.isVisible();
            EXPECT_EQ(setting.windowTitle(), QStringLiteral("Print All")) << c.what;
            EXPECT_FALSE(setting.SeriesCh().isChecked()) << c.what;
            EXPECT_TRUE(setting.BankCh().isChecked()) << c.what;
            if (c.all)
                setting.SeriesCh().click();
            if (!c.bank)
                setting.BankCh().click();
            setting.OkButton().click();
        });
        Choose("&All...");
        ASSERT_TRUE(WaitFor([this] { return !form->Printer().Busy(); })) << c.what;
        EXPECT_TRUE(asked) << c.what;
        EXPECT_TRUE(form->isEnabled()) << c.what;
        const QString text = testing_support::PdfText(pdf);
        for (const QString& shown : c.printed)
            EXPECT_TRUE(text.contains(shown)) << c.what << ": " << shown.toStdString();
        for (const QString& left : c.notPrinted)
            EXPECT_FALSE(text.contains(left)) << c.what << ": " << left.toStdString();
    }

    // Without a channel in a bank "All" is ticked; Cancel prints nothing.
    PutNamedChannel(205, 146000000, "BANKED", -1);
    const QString pdf = PrintToPdf("cancelled.pdf");
    QTimer::singleShot(0, form.get(), [this] {
        EXPECT_TRUE(form->PrintSetting().SeriesCh().isChecked());
        EXPECT_FALSE(form->PrintSetting().BankCh().isChecked());
        form->PrintSetting().CancelButton().click();
    });
    Choose("&All...");
    EXPECT_FALSE(form->Printer().Busy());
    EXPECT_FALSE(std::filesystem::exists(pdf.toStdString()));
}

// File > Print > Current Sheet prints the sheet shown with both print
// options on; it is greyed while the sheet shown has nothing to print.
TEST_F(CloneWindowForm, PrintCurrentSheetPrintsTheSheetShownAndIsGreyedWithNothingToPrint)
{
    Create(image::ModelSingle);
    Show();
    ASSERT_TRUE(OpenNode("  0 -  99"));
    OpenMenu("&Print");
    QAction* current = form->MenuAction(QStringLiteral("&Current Sheet..."));
    ASSERT_NE(current, nullptr);
    EXPECT_FALSE(current->isEnabled()) << "no channel in use";

    PutNamedChannel(3, 145000000, "LOOSE", -1);
    form->Editor().ToggleView(cloneeditor::CloneView::Tsql);
    ASSERT_TRUE(OpenNode("  0 -  99"));
    OpenMenu("&Print");
    ASSERT_TRUE(current->isEnabled());
    const QString pdf = PrintToPdf("current.pdf");
    Choose("&Current Sheet...");
    ASSERT_TRUE(WaitFor([this] { return !form->Printer().Busy(); }));
    EXPECT_EQ(form->Editor().PrintOptions().allChannels, 1);
    EXPECT_EQ(form->Editor().PrintOptions().bankChannels, 1);
    const QString text = testing_support::PdfText(pdf);
    EXPECT_TRUE(text.contains("Memory CH"));
    EXPECT_TRUE(text.contains("LOOSE"));
    EXPECT_FALSE(text.contains("Skip Area"));
    EXPECT_FALSE(text.contains("TSQL/DTCS")) << "the tone columns are off in the View menu";
}

// A choice pop-up opened in a clone channel sheet is drawn at the font size
// of the View menu, like the sheet.
TEST_F(CloneWindowForm, AChoicePopUpTakesTheFontSizeOfTheViewMenu)
{
    Create(image::ModelSingle);
    Show();
    PutNamedChannel(3, 145000000, "LOOSE", -1);
    ASSERT_TRUE(OpenNode("  0 -  99"));
    std::map<int, int> heights;
    for (const auto& [item, percent] : {std::pair{"&1 (Small)", 64}, std::pair{"&5 (Big)", 120}}) {
        const std::string spec = form->Editor().SheetSpec();
        Choose(item);
        ASSERT_EQ(form->Editor().Options().fontSize, percent);
        ASSERT_TRUE(WaitFor([this, spec] { return form->Sheet() && form->Editor().SheetSpec() == spec; }, 5000));
        sheetwindow::SheetWindow& shown = *form->Sheet();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        shown.Sheet().SelectCell(sheet::CT_CLMch, sheet::CL_CLMch_Dup, 3);
        shown.Grid().setFocus();
        QTest::keyClick(&shown.Grid(), Qt::Key_Return);
        QPointer<sheetwindow::cuiFlector> chooser = shown.Chooser();
        ASSERT_TRUE(chooser) << item;
        const sheet::cmcCellObj& basic = chooser->Sheet().Sheet().BasicCell();
        ASSERT_TRUE(basic.font && shown.Sheet().BasicCell().font) << item;
        heights[percent] = basic.font->height;
        EXPECT_EQ(basic.font->height, shown.Sheet().BasicCell().font->height) << item;
        QTest::keyClick(&chooser->Sheet().Grid(), Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(chooser) << item;
    }
    EXPECT_LT(-heights[64], -heights[120]);
}

// The tool bar's choice from the View menu, the tree's width and the
// conversion options live on in the registry from one window to the next.
TEST_F(CloneWindowForm, ItsSettingsAreWrittenAtDestructionAndReadByTheNextWindow)
{
    Create(image::ModelSingle);
    Show();
    EXPECT_EQ(TreeWidth(), 210) << "the tree's width at a first start";
    DragSplitter(+60);
    const int dragged = TreeWidth();
    EXPECT_NEAR(dragged, 270, 1);
    EXPECT_TRUE(form->ToolBar().isVisible());
    Choose("Toolbar");
    EXPECT_FALSE(form->ToolBar().isVisible());
    cloning::ConvOptions.pcToReceiver.skipAreas = false;
    form->close();
    form.reset();
    const std::string conversionKey = std::string(core::SettingsRootKey) + std::string(cloning::PcToReceiverKey);
    EXPECT_EQ(registry.RegReadInt(platform::Hive::CurrentUser, conversionKey, "skiparea"), 0);

    cloning::ConvOptions = {};
    // A run in which the window is never opened keeps what the last left.
    Create(image::ModelSingle);
    form.reset();
    Create(image::ModelSingle);
    Show();
    EXPECT_FALSE(form->ToolBar().isVisible());
    EXPECT_FALSE(cloning::ConvOptions.pcToReceiver.skipAreas);
    Choose("Toolbar");
    EXPECT_TRUE(form->ToolBar().isVisible());
    EXPECT_EQ(TreeWidth(), dragged) << "the tree as wide as the user left it";
    cloning::ConvOptions = {};
}

struct ModelCase {
    int model;
    Responder::Model simulated;
    sim::ReceiverIdentity (*identity)();
};

class CloneWindowEndToEnd : public CloneWindow, public testing::WithParamInterface<ModelCase> {
protected:
    CloneWindowEndToEnd() { Create(GetParam().model); }

    image::cmcEeprom ReceiverImage()
    {
        const Responder::Bytes bytes = link.Receiver().CloneImage(GetParam().simulated);
        image::cmcEeprom image(image::ImageSize);
        image.WriteBytes(0, bytes);
        return image;
    }

    void SetReceiverImage(const image::cmcEeprom& image)
    {
        const std::vector<uint8_t> bytes = ReceiverPart(image, GetParam().model);
        link.Receiver().SetCloneImage(GetParam().simulated, Responder::Bytes(bytes.begin(), bytes.end()));
    }

    testing_support::LinkedReceiver link{GetParam().identity()};
};

TEST_P(CloneWindowEndToEnd, ReadEditWriteThenSaveNewAndOpenGiveTheEditedImage)
{
    const int model = GetParam().model;
    image::cmcEeprom start;
    cloning::LoadDefaultImage(model, 0, start);
    PutChannel(start, 42, 145500000);
    SetReceiverImage(start);
    Show();

    ASSERT_TRUE(Transfer("&Read <- Receiver"));
    EXPECT_EQ(ChannelAt(form->Editor().Image(), 42).frequency, 145500000u);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Untitled - ZN-DYXKest"));

    ASSERT_TRUE(OpenNode("  0 -  99"));
    EditCell(sheet::CL_CLMch_Freq, 5, "430.125");
    EditCell(sheet::CL_CLMch_Name, 5, "Relay");
    const Channel edited{430125000, "Relay"};
    ASSERT_EQ(ChannelAt(form->Editor().Image(), 5), edited);

    ASSERT_TRUE(Transfer("&Write -> Receiver"));
    ASSERT_FALSE(prompts.shown.empty());
    EXPECT_EQ(prompts.shown.back().text, "Cloning is succeeded.");
    image::cmcEeprom written = ReceiverImage();
    EXPECT_EQ(ChannelAt(written, 5), edited);
    EXPECT_EQ(ChannelAt(written, 42).frequency, 145500000u);
    EXPECT_EQ(ReceiverPart(written, model), ReceiverPart(form->Editor().Image(), model));

    const std::vector<uint8_t> editedImage = ReceiverPart(form->Editor().Image(), model);
    const std::string path = (folder / "edited.zcf").string();
    testing_support::AnswerFileDialog(*form, path);
    Choose("Save &As...");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("edited.zcf - ZN-DYXKest"));

    Choose("&New");
    EXPECT_EQ(ChannelAt(form->Editor().Image(), 5), Channel{});
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Untitled - ZN-DYXKest"));

    testing_support::AnswerFileDialog(*form, path);
    Choose("&Open...");
    EXPECT_EQ(form->Editor().GetFilePath(), path);
    EXPECT_EQ(ReceiverPart(form->Editor().Image(), model), editedImage);
    EXPECT_FALSE(form->Editor().IsModified());
}

INSTANTIATE_TEST_SUITE_P(
    Models, CloneWindowEndToEnd,
    testing::Values(ModelCase{image::ModelSingle, Responder::Model::Single, &sim::ReceiverIdentity::Single},
                    ModelCase{image::ModelDual, Responder::Model::Dual, &sim::ReceiverIdentity::Dual}),
    [](const auto& c) { return c.param.model == image::ModelDual ? "Dual" : "Single"; });

} // namespace
