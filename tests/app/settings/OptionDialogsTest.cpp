/*
 * Drives the receiver option dialogs and the scan settings dialog with injected panel keys and Qt
 * mouse and key events, then checks the global state they write. A typical test sets that state,
 * injects the key that opens a dialog, edits a field and commits it by Enter, by a click or by
 * leaving the field. What goes out to the receiver is read from the recorded link calls after a
 * command flush. The first fixture holds the event bus, the prompts and the dialogs; the second
 * builds on it with known scan settings. Much of the state is global, so some tests clear it again
 * at their end.
 */
#include "InstalledEventBus.h"
#include "SheetTyping.h"
#include "app/core/Ram.h"
#include "app/core/RegistryHelper.h"
#include "app/core/ScanSet.h"
#include "app/core/ScopeSet.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/engines/PocketBeep.h"
#include "app/memory/LiveTables.h"
#include "app/memorylists/RangeCsvFiles.h"
#include "app/memorylists/TableReset.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/KeyLayerTest.h"
#include "app/program/CommandFlush.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/rxlogic/ReceiverSetters.h"
#include "app/rxlogic/Tuning.h"
#include "app/scope/ScopeEngine.h"
#include "app/settings/ScanSettings.h"
#include "app/settings/gui/OptionDialogs.h"
#include "app/sheet/CellNames.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/ScanSetReceiver.h"
#include "app/sheet/cmcEvMan.h"
#include "platform/Registry.h"
#include "support/FakeBandPlan.h"
#include "support/FakePrompts.h"
#include "support/TempSettings.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QPushButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>


namespace {

using core::RxMain;
using core::RxSub;

// The option dialogs opened by their keys on a powered receiver, MAIN in FM
// at 145 MHz and SUB at 435 MHz.
class OptionDialogsTest : public panels_test::KeyLayerTest, protected testing_support::TempSettings {
protected:
    OptionDialogsTest()
    {
        rxlogic::ControlBar.LinkPowered = 1;
        rxlogic::ControlBar.PowerOnComplete = 1;
        rxlogic::SelectMode(rxlogic::ModeFm, RxMain);
        // Whatever the set-up sends is flushed out and then forgotten, so a test finds only the
        // calls its own steps caused.
        program::CommandFlush();
        link.Clear();
    }

    // The receiver's settings reach the link.
    std::vector<int64_t> Flushed(const char* setter)
    {
        // Returns the arguments of the latest call to the setter, or an empty list if there was
        // none, so that a comparison fails instead of reading the back of an empty list. Nothing
        // is cleared here, so a call from an earlier step of the same test still counts.
        program::CommandFlush();
        const auto calls = link.CallsTo(setter);
        return calls.empty() ? std::vector<int64_t>{} : calls.back();
    }

    // Replaces the field's text the way a user would: everything is selected and the first key
    // overwrites it. Keys pass the field's input checks, which QLineEdit::setText does not. An
    // empty text sends no key at all and leaves the old content in place.
    static void Type(QLineEdit* edit, const QString& text)
    {
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // The bus comes first so that it is installed before the dialogs are built and is removed
    // after they are destroyed.
    settings_testing::InstalledEventBus events;
    testing_support::FakePrompts prompts;
    settings::OptionDialogs dialogs{registry, prompts};
};

TEST_F(OptionDialogsTest, UserStepOpensForTheKeysReceiverAndEnterStoresAndCloses)
{
    // The field shows kHz while the store holds Hz: 12500 reads 12.5, and the 6.25 typed below is
    // stored as 6250.
    core::Ram.rx[RxSub].UserTsHz = 12500;
    Inject(panels::KeySubUserTsPick);
    settings::TFormUserTs& form = dialogs.userTs;
    ASSERT_TRUE(form.isVisible());
    EXPECT_EQ(form.Receiver(), RxSub);
    EXPECT_EQ(form.ValueField().text(), QStringLiteral("12.5"));

    Type(&form.ValueField(), QStringLiteral("6.25"));
    QTest::keyClick(&form.ValueField(), Qt::Key_Return);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(rxlogic::GetTuningStepHz(RxSub), 6250u);
    EXPECT_EQ(form.ValueField().text(), QStringLiteral("6.25"));

    Inject(panels::KeySubUserTsPick);
    QTest::keyClick(&form.ValueField(), Qt::Key_Return);
    EXPECT_FALSE(form.isVisible()) << "Enter closes even when nothing changed";
}

TEST_F(OptionDialogsTest, AUserStepThatIsNotANumberIsRefusedAndTheWindowStays)
{
    Inject(panels::KeyMainUserTsPick);
    settings::TFormUserTs& form = dialogs.userTs;
    const int32_t stored = core::Ram.rx[RxMain].UserTsHz;
    for (const QString& text : {QString(), QStringLiteral("1.2.5")}) {
        prompts.shown.clear();
        Type(&form.ValueField(), text);
        // Typing an empty string sends no keys, so the old step would still be there and Enter
        // would accept it. The field is emptied directly instead.
        if (text.isEmpty())
            form.ValueField().clear();
        QTest::keyClick(&form.ValueField(), Qt::Key_Return);
        EXPECT_TRUE(form.isVisible()) << text.toStdString();
        ASSERT_EQ(prompts.shown.size(), 1u) << text.toStdString();
        EXPECT_EQ(prompts.shown[0].text, "The entry is not a number.");
        // The refused entry must not reach the store, not even as the 1.2 that a lenient reading
        // of 1.2.5 would give.
        EXPECT_EQ(core::Ram.rx[RxMain].UserTsHz, stored);
    }
}

TEST_F(OptionDialogsTest, EscapeHidesAndChangesNothing)
{
    Inject(panels::KeyMainDupRight);
    settings::TFormOffset& offset = dialogs.offset;
    ASSERT_TRUE(offset.isVisible());
    const int32_t stored = core::Ram.rx[RxMain].DupOffsetHz;
    Type(&offset.ValueField(), QStringLiteral("12"));
    QTest::keyClick(&offset.ValueField(), Qt::Key_Escape);
    EXPECT_FALSE(offset.isVisible());
    EXPECT_EQ(core::Ram.rx[RxMain].DupOffsetHz, stored);

    // The train dialog opens in FM with the canceller on, so that is switched on before its key is
    // pressed.
    core::Sys[RxMain].Train = 1;
    core::Sys[RxMain].TrainFreq = 1500;
    Inject(panels::KeyTrainRight);
    settings::TFormTrain& train = dialogs.train;
    ASSERT_TRUE(train.isVisible());
    Type(&train.FrequencyField(), QStringLiteral("2000"));
    // Hiding this dialog by other means applies its field, so Esc has to drop the typed 2000
    // before the window goes; otherwise it would replace the stored 1500.
    QTest::keyClick(&train.FrequencyField(), Qt::Key_Escape);
    EXPECT_FALSE(train.isVisible());
    EXPECT_EQ(core::Sys[RxMain].TrainFreq, 1500);
    EXPECT_EQ(prompts.shown.size(), 0u);
}

// Presses Esc in the window as it is being shown.
class EscapeWhileShown final : public QObject {
public:
    // The filter runs before the window handles its own show event, so Esc arrives while the show
    // is still under way. Returning false lets the window receive the event afterwards. The cast
    // relies on the filter being installed on widgets alone.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            QTest::keyClick(static_cast<QWidget*>(watched), Qt::Key_Escape);
        return false;
    }
};

TEST_F(OptionDialogsTest, EscapeWhileTheWindowIsBeingShownHidesItOnceTheShowHasFinished)
{
    core::Sys[RxMain].Tone = rxlogic::ToneTsql;
    EscapeWhileShown escape;
    dialogs.tsql.installEventFilter(&escape);
    Inject(panels::KeyCtcssRight);
    // Without the filter the second show meets no Esc, so a window that stays hidden would mean
    // the first request to hide was still pending.
    dialogs.tsql.removeEventFilter(&escape);
    EXPECT_FALSE(dialogs.tsql.isVisible());
    Inject(panels::KeyCtcssRight);
    EXPECT_TRUE(dialogs.tsql.isVisible()) << "the next show is not hidden";
}

TEST_F(OptionDialogsTest, OffsetOfSubIsSetFromSubsKeyAndClosesWithTheOperatedReceiversChange)
{
    // With Dup 2 and the monitor on, SUB listens at its own frequency plus the offset. The 5.6 MHz
    // typed below therefore gives 435000000 + 5600000 = 440600000 Hz on the link.
    core::Sys[RxSub].Dup = 2;
    core::Ram.rx[RxSub].MonitorOn = 1;
    core::Ram.rx[RxSub].DupOffsetHz = 5000000;
    const int32_t mainOffset = core::Ram.rx[RxMain].DupOffsetHz;
    Inject(panels::KeySubDupRight);
    settings::TFormOffset& form = dialogs.offset;
    ASSERT_TRUE(form.isVisible());
    EXPECT_EQ(form.ValueField().text(), QStringLiteral("5.0"));

    Type(&form.ValueField(), QStringLiteral("5.6"));
    QTest::keyClick(&form.ValueField(), Qt::Key_Return);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(core::Ram.rx[RxSub].DupOffsetHz, 5600000);
    EXPECT_EQ(core::Ram.rx[RxMain].DupOffsetHz, mainOffset);
    EXPECT_EQ(Flushed("RsSetFrequency_Sub"), std::vector<int64_t>{440600000}) << "SUB listens on its duplex frequency";

    Inject(panels::KeySubDupRight);
    // 5000 MHz would be 5000000000 Hz, more than 32 bits hold. The entry is cut to the limit of
    // 1000 MHz, and the next opening shows the limited value.
    Type(&form.ValueField(), QStringLiteral("5000"));
    QTest::keyClick(&form.ValueField(), Qt::Key_Return);
    EXPECT_EQ(core::Ram.rx[RxSub].DupOffsetHz, 1000000000);
    Inject(panels::KeySubDupRight);
    EXPECT_EQ(form.ValueField().text(), QStringLiteral("1000.0"));
    // The dialog closes although it shows SUB, the very receiver that becomes the operated one:
    // the change itself closes it.
    Inject(panels::KeyLcdSub);
    EXPECT_FALSE(form.isVisible());
}

// A channel recalled on SUB refreshes the user-step and offset dialogs that
// show SUB: an open one keeps SUB, a closed one turns to the operated
// receiver, where it opens next.
TEST_F(OptionDialogsTest, AClosedReceiverDialogTurnsToTheOperatedReceiverWhenItsReceiverChanges)
{
    ASSERT_TRUE(rxlogic::IsOperated(RxMain));
    // Channel 1 of bank 0 is filled while SUB stands on channel 0, so one channel-up step recalls
    // it. Its frequency and offset differ from SUB's present ones, which makes the recall visible.
    memory::memchtable& channel = memory::LiveTables.Bank[0].Ch[1];
    channel = {};
    channel.Used = 1;
    channel.Freq = 435500000;
    channel.Mode = rxlogic::ModeFm;
    channel.Offset = 7000000;
    core::Sys[RxSub].Bank = 0;
    core::Sys[RxSub].Ch = 0;
    // The two receivers get different steps so that the field's text tells whose value is shown:
    // 12.5 for SUB, 9.0 for MAIN.
    core::Ram.rx[RxSub].UserTsHz = 12500;
    core::Ram.rx[RxMain].UserTsHz = 9000;
    Inject(panels::KeySubUserTsPick);
    Inject(panels::KeySubDupRight);
    settings::TFormUserTs& userTs = dialogs.userTs;
    settings::TFormOffset& offset = dialogs.offset;
    ASSERT_TRUE(userTs.isVisible());
    ASSERT_TRUE(offset.isVisible());
    // One dialog is closed and the other left open, so the single recall below meets both cases.
    QTest::keyClick(&userTs.ValueField(), Qt::Key_Escape);

    Inject(panels::KeySubChUp);
    EXPECT_EQ(core::Sys[RxSub].Freq, 435500000u);
    EXPECT_EQ(userTs.Receiver(), RxMain);
    EXPECT_EQ(userTs.ValueField().text(), QStringLiteral("9.0"));
    // The open dialog stays with SUB but reads its value again: the recalled channel's 7000000 Hz
    // shows as 7.0.
    EXPECT_EQ(offset.Receiver(), RxSub);
    EXPECT_EQ(offset.ValueField().text(), QStringLiteral("7.0"));
}

TEST_F(OptionDialogsTest, TrainOpensOnlyInFmWithTheCancellerOnAndSendsTheRoundedFrequency)
{
    Inject(panels::KeyTrainRight);
    EXPECT_FALSE(dialogs.train.isVisible()) << "the canceller is off";

    core::Sys[RxMain].Train = 1;
    core::Sys[RxMain].TrainFreq = 1500;
    Inject(panels::KeyTrainRight);
    settings::TFormTrain& form = dialogs.train;
    ASSERT_TRUE(form.isVisible());
    EXPECT_EQ(form.FrequencyField().text(), QStringLiteral("1500"));

    // The frequency is kept in steps of 10 Hz and a half step goes up, so 2285 becomes 2290 in the
    // store and in the field.
    Type(&form.FrequencyField(), QStringLiteral("2285"));
    QTest::keyClick(&form.FrequencyField(), Qt::Key_Return);
    EXPECT_EQ(core::Sys[RxMain].TrainFreq, 2290);
    EXPECT_EQ(form.FrequencyField().text(), QStringLiteral("2290"));
    // The expected number comes from the program's own encoder. This checks that the present
    // settings were sent, not how they are packed.
    EXPECT_EQ(Flushed("RsSetToneCanceler"), std::vector<int64_t>{program::ToneCancellerValue(core::Sys[RxMain])});

    Type(&form.FrequencyField(), QStringLiteral("10x00"));
    EXPECT_EQ(form.FrequencyField().text(), QStringLiteral("1000")) << "letters are not typed";
    // The field still holds an uncommitted 1000 while the store has 2290. The arrow first takes
    // over the field and then adds 10, giving 1010; stepping from the store would give 2300.
    QTest::mouseClick(&form.UpArrow(), Qt::LeftButton);
    EXPECT_EQ(core::Sys[RxMain].TrainFreq, 1010) << "the typed value first, then the step";

    // 12 lies below the lower limit, so applying it stores 300. The down arrow then starts from
    // that limit and must not go under it.
    Type(&form.FrequencyField(), QStringLiteral("12"));
    form.hide();
    EXPECT_EQ(core::Sys[RxMain].TrainFreq, 300) << "hiding applies the field";
    form.ShowGuarded();
    QTest::mouseClick(&form.DownArrow(), Qt::LeftButton);
    EXPECT_EQ(core::Sys[RxMain].TrainFreq, 300);
}

TEST_F(OptionDialogsTest, TsqlShowsTheToneAndReverseActionMovesTheToneTypeAndDisarmsThePocketBeep)
{
    core::Sys[RxMain].Tone = rxlogic::ToneTsql;
    core::Sys[RxMain].Ctcss = 5;
    Inject(panels::KeyCtcssRight);
    settings::TFormTsql& form = dialogs.tsql;
    ASSERT_TRUE(form.isVisible());
    EXPECT_EQ(form.ToneList().currentText(), QStringLiteral("74.4Hz"));
    EXPECT_EQ(form.ToneList().count(), 51);

    // QComboBox::setCurrentIndex does not emit activated, the signal that stands for a user's
    // choice, so the test emits it. The stored tone number is the list index plus one: index 13
    // becomes 14.
    form.ToneList().setCurrentIndex(13);
    emit form.ToneList().activated(13);
    EXPECT_EQ(core::Sys[RxMain].Ctcss, 14);
    EXPECT_EQ(Flushed("RsSetCtcss"), std::vector<int64_t>{program::CtcssValue(core::Sys[RxMain])});

    QTest::mouseClick(&form.PocketBox(), Qt::LeftButton);
    EXPECT_TRUE(engines::IsPocketBeepShown(RxMain, engines::ArmTsql)) << "the pocket beep is armed";
    // Reverse action is kept as a tone type of its own: ToneTsql turns into 5, and the second
    // click turns it back. The pocket beep cannot be used with it, so its box is unticked and
    // greyed in the meantime.
    QTest::mouseClick(&form.ReverseBox(), Qt::LeftButton);
    EXPECT_EQ(core::Sys[RxMain].Tone, 5);
    EXPECT_FALSE(engines::IsPocketBeepShown(RxMain, engines::ArmTsql)) << "reverse action disarms it";
    EXPECT_FALSE(form.PocketBox().isChecked());
    EXPECT_FALSE(form.PocketBox().isEnabled());
    QTest::mouseClick(&form.ReverseBox(), Qt::LeftButton);
    EXPECT_EQ(core::Sys[RxMain].Tone, rxlogic::ToneTsql);
    EXPECT_TRUE(form.PocketBox().isEnabled());
    // The box comes back enabled but unticked, so the first click arms the beep and the second
    // disarms it.
    QTest::mouseClick(&form.PocketBox(), Qt::LeftButton);
    QTest::mouseClick(&form.PocketBox(), Qt::LeftButton);
    EXPECT_FALSE(engines::IsPocketBeepShown(RxMain, engines::ArmTsql)) << "unticking disarms it";
}

TEST_F(OptionDialogsTest, ReverseActionKeepsAToneTypeOfTheOtherSquelch)
{
    core::Sys[RxMain].Tone = rxlogic::ToneTsql;
    Inject(panels::KeyCtcssRight);
    // The tone type is changed behind the open dialog. The click on the reverse box may then
    // record its own flag in TsqlR, but it must leave Tone alone, or it would replace the DTCS
    // squelch now in use.
    core::Sys[RxMain].Tone = rxlogic::ToneDtcs;
    QTest::mouseClick(&dialogs.tsql.ReverseBox(), Qt::LeftButton);
    EXPECT_EQ(core::Sys[RxMain].Tone, rxlogic::ToneDtcs);
    EXPECT_EQ(core::Sys[RxMain].TsqlR, 1);
}

TEST_F(OptionDialogsTest, DtcsTakesCodeAndPolarityAndArmsItsPocketBeep)
{
    core::Sys[RxMain].Tone = rxlogic::ToneDtcs;
    core::Sys[RxMain].Dtcs = 1;
    Inject(panels::KeyDtcsRight);
    settings::TFormDtcs& form = dialogs.dtcs;
    ASSERT_TRUE(form.isVisible());
    EXPECT_EQ(form.CodeList().currentText(), QStringLiteral("023"));
    EXPECT_TRUE(form.NormalPolarity().isChecked());

    // There are two kinds of reverse here. The polarity button sets DtcsP and keeps the tone type,
    // while the reverse box further down moves Tone to 6 and disarms the pocket beep.
    QTest::mouseClick(&form.ReversePolarity(), Qt::LeftButton);
    EXPECT_EQ(core::Sys[RxMain].DtcsP, 1);
    EXPECT_EQ(Flushed("RsSetDtcs"), std::vector<int64_t>{program::DtcsValue(core::Sys[RxMain])});
    QTest::mouseClick(&form.PocketBox(), Qt::LeftButton);
    EXPECT_TRUE(engines::IsPocketBeepShown(RxMain, engines::ArmDtcs));
    QTest::mouseClick(&form.ReverseBox(), Qt::LeftButton);
    EXPECT_EQ(core::Sys[RxMain].Tone, 6);
    EXPECT_FALSE(engines::IsPocketBeepShown(RxMain, engines::ArmDtcs));
}

TEST_F(OptionDialogsTest, P25FieldsAreLimitedAndShownInBothNotations)
{
    core::Sys[RxMain].Mode = rxlogic::ModeP25;
    // P25Sql selects the button and with it the usable fields: 1 is NAC, which greys the talkgroup
    // fields, and 2 is selective, which enables them.
    core::Sys[RxMain].P25Sql = 1;
    core::Sys[RxMain].Tgid = 100;
    core::Sys[RxMain].UnitId = 5;
    Inject(panels::KeyDsqlRight);
    settings::TFormAP25& form = dialogs.p25;
    ASSERT_TRUE(form.isVisible());
    EXPECT_TRUE(form.NacButton().isChecked());
    EXPECT_FALSE(form.TalkgroupDecimalField().isEnabled()) << "greyed with NAC";
    EXPECT_EQ(form.TalkgroupDecimalField().text(), QStringLiteral("100")) << "but still showing the stored value";
    // The hexadecimal unit field is filled with zeros to six digits, so 5 reads 000005.
    EXPECT_EQ(form.UnitHexField().text(), QStringLiteral("000005"));

    // Small letters are accepted and shown as capitals. FFF is 4095, and that plain number is what
    // goes to the link.
    Type(&form.NacField(), QStringLiteral("fff"));
    QTest::keyClick(&form.NacField(), Qt::Key_Return);
    EXPECT_EQ(core::Sys[RxMain].Nac, 4095);
    EXPECT_EQ(form.NacField().text(), QStringLiteral("FFF"));
    EXPECT_EQ(Flushed("RsSetApco25NACSet"), std::vector<int64_t>{4095});

    QTest::mouseClick(&form.SelectiveButton(), Qt::LeftButton);
    EXPECT_EQ(core::Sys[RxMain].P25Sql, 2);
    ASSERT_TRUE(form.TalkgroupHexField().isEnabled());
    // The fifth F is not taken, which leaves FFFF, or 65535. Entering it in the hexadecimal field
    // also renews the decimal field beside it.
    Type(&form.TalkgroupHexField(), QStringLiteral("FFFFF"));
    EXPECT_EQ(form.TalkgroupHexField().text(), QStringLiteral("FFFF")) << "four characters at most";
    QTest::keyClick(&form.TalkgroupHexField(), Qt::Key_Return);
    EXPECT_EQ(core::Sys[RxMain].Tgid, 65535);
    EXPECT_EQ(form.TalkgroupDecimalField().text(), QStringLiteral("65535"));

    // The lowest unit number is 1, so an entry of 0 is raised to it instead of being refused.
    Type(&form.UnitDecimalField(), QStringLiteral("0"));
    QTest::keyClick(&form.UnitDecimalField(), Qt::Key_Return);
    EXPECT_EQ(core::Sys[RxMain].UnitId, 1);
    Type(&form.UnitDecimalField(), QStringLiteral("#"));
    QTest::keyClick(&form.UnitDecimalField(), Qt::Key_Return);
    EXPECT_EQ(core::Sys[RxMain].UnitId, 1) << "a text that is not a number keeps the value";

    QTest::mouseClick(&form.PocketBox(), Qt::LeftButton);
    EXPECT_TRUE(engines::IsPocketBeepShown(RxMain, engines::ArmP25));
    // The 1 is typed without Enter, so the store still holds 4095 when Esc arrives.
    Type(&form.NacField(), QStringLiteral("1"));
    QTest::keyClick(&form.NacField(), Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(core::Sys[RxMain].Nac, 4095) << "Esc drops what was typed";
}

TEST_F(OptionDialogsTest, DvCallSignIsPaddedOrRejectedAndTheCodeLimited)
{
    core::Sys[RxMain].Mode = rxlogic::ModeDv;
    core::Sys[RxMain].dstar.DvSql = 1;
    // A call sign is stored as eight characters filled up with spaces, and the field shows it
    // without them. The same padding applies to each value stored below, down to eight spaces for
    // an empty field.
    core::Sys[RxMain].dstar.CallSign = "JA1ABC  ";
    Inject(panels::KeyDsqlRight);
    settings::TFormDstar& form = dialogs.dstar;
    ASSERT_TRUE(form.isVisible());
    EXPECT_EQ(form.CallSignField().text(), QStringLiteral("JA1ABC"));
    EXPECT_FALSE(form.CodeField().isEnabled());

    Type(&form.CallSignField(), QStringLiteral("ab/1-"));
    EXPECT_EQ(form.CallSignField().text(), QStringLiteral("AB/1")) << "capitals; a hyphen is not typed";
    QTest::keyClick(&form.CallSignField(), Qt::Key_Return);
    EXPECT_EQ(core::Sys[RxMain].dstar.CallSign, "AB/1    ");

    // QLineEdit::setText goes round the check that stops a typed hyphen, so this reaches the
    // second check, made on Enter. The stored call sign is kept and put back in the field.
    form.CallSignField().setText(QStringLiteral("AB-1"));
    QTest::keyClick(&form.CallSignField(), Qt::Key_Return);
    EXPECT_EQ(core::Sys[RxMain].dstar.CallSign, "AB/1    ") << "a pasted hyphen is rejected";
    EXPECT_EQ(form.CallSignField().text(), QStringLiteral("AB/1"));

    form.CallSignField().clear();
    QTest::keyClick(&form.CallSignField(), Qt::Key_Return);
    EXPECT_EQ(core::Sys[RxMain].dstar.CallSign, "        ");
    EXPECT_EQ(form.CallSignField().text(), QString());

    // The code field can be used with DvSql 2; with the 1 set at the start it was greyed.
    QTest::mouseClick(&form.CsqlButton(), Qt::LeftButton);
    EXPECT_EQ(core::Sys[RxMain].dstar.DvSql, 2);
    ASSERT_TRUE(form.CodeField().isEnabled());
    Type(&form.CodeField(), QStringLiteral("42"));
    QTest::keyClick(&form.CodeField(), Qt::Key_Return);
    EXPECT_EQ(Flushed("RsSetDSDSQL"), std::vector<int64_t>{42});
    EXPECT_EQ(Flushed("RsSetDSMode").empty(), false);

    QTest::mouseClick(&form.PocketBox(), Qt::LeftButton);
    EXPECT_TRUE(engines::IsPocketBeepShown(RxMain, engines::ArmDv));
    QTest::mouseClick(&form.PocketBox(), Qt::LeftButton);
    EXPECT_FALSE(engines::IsPocketBeepShown(RxMain, engines::ArmDv));
}

TEST_F(OptionDialogsTest, SquelchDialogsCloseWhenTheOperatedReceiverChanges)
{
    core::Sys[RxMain].Tone = rxlogic::ToneTsql;
    Inject(panels::KeyCtcssRight);
    ASSERT_TRUE(dialogs.tsql.isVisible());
    // The TSQL dialog was opened for MAIN, the operated receiver, so it has to go when SUB takes
    // over that role.
    Inject(panels::KeyLcdSub);
    EXPECT_FALSE(dialogs.tsql.isVisible());
}

// The scan settings dialog as its keys open it.
class ScanSetDialogTest : public OptionDialogsTest {
protected:
    ScanSetDialogTest()
    {
        // Both receivers get the same known values, so a test can tell a changed interval or
        // channel from an untouched one.
        for (core::scanset_s& set : core::ScanSet) {
            set.PrioInterval = 5;
            set.WxChannel = 1;
        }
    }
    // The scope settings are global and some tests change them, so they are reset for whichever
    // test runs next.
    ~ScanSetDialogTest() override { core::ScopeSet = {}; }

    static void Leave(QLineEdit* edit)
    {
        // The event is sent straight to the field, so leaving it does not depend on the window
        // having the real focus. sendEvent returns after delivery, which is why the event can live
        // on the stack.
        QFocusEvent focusOut(QEvent::FocusOut);
        QApplication::sendEvent(edit, &focusOut);
    }

    settings::TFormScanSet& form = dialogs.scanSet;
    testing_support::FakeBandPlan bandPlan;
};

TEST_F(ScanSetDialogTest, PriorityCheckLightsAndOpeningSubSwitchesMainsPriorityViewOff)
{
    Inject(panels::KeyMainPrioRight);
    ASSERT_TRUE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Priority Scan"));
    EXPECT_TRUE(form.PriorityPanel().isVisible());
    EXPECT_FALSE(form.ProgramScanPanel().isVisible());
    // The button names what the next press will do: CHECK while the priority view is off, OFF
    // while it is on.
    EXPECT_EQ(form.PriorityButton().text(), QStringLiteral("CHECK"));
    QTest::mouseClick(&form.PriorityButton(), Qt::LeftButton);
    EXPECT_TRUE(engines.Has("PrioViewOn(0)"));
    EXPECT_EQ(form.PriorityButton().text(), QStringLiteral("OFF"));

    // One dialog serves both receivers. Turning it to SUB stops the view started for MAIN, moves
    // the receiver number the sheets use along with it, and brings the button back to CHECK.
    Inject(panels::KeySubPrioRight);
    EXPECT_TRUE(engines.Has("PrioViewOff(0)"));
    EXPECT_EQ(form.Receiver(), RxSub);
    EXPECT_EQ(sheet::ScanSetReceiver, RxSub);
    EXPECT_EQ(form.PriorityButton().text(), QStringLiteral("CHECK"));
}

TEST_F(ScanSetDialogTest, PriorityIntervalTakesTwoDigitsAsTypedAndIsLimitedWhenLeft)
{
    Inject(panels::KeyMainPrioRight);
    Type(&form.PriorityIntervalField(), QStringLiteral("1"));
    EXPECT_EQ(core::ScanSet[RxMain].PrioInterval, 5) << "1 waits for a second digit";
    // These keys are added without selecting first, so the 5 joins the waiting 1 and makes 15.
    QTest::keyClicks(&form.PriorityIntervalField(), QStringLiteral("5"));
    EXPECT_EQ(core::ScanSet[RxMain].PrioInterval, 15);
    Type(&form.PriorityIntervalField(), QStringLiteral("70"));
    EXPECT_EQ(core::ScanSet[RxMain].PrioInterval, 7) << "7 is taken as typed, 70 waits";
    // 70 is above the limit. Leaving the field turns it into 60 both in the store and in the text,
    // replacing the 7 taken along the way.
    Leave(&form.PriorityIntervalField());
    EXPECT_EQ(core::ScanSet[RxMain].PrioInterval, 60);
    EXPECT_EQ(form.PriorityIntervalField().text(), QStringLiteral("60"));

    Type(&form.PriorityIntervalField(), QStringLiteral("1"));
    QTest::keyClick(&form.PriorityIntervalField(), Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(core::ScanSet[RxMain].PrioInterval, 60) << "Esc drops what was typed";
}

TEST_F(ScanSetDialogTest, AllAreaDisablesTheProgramNumberOnlyOnTheProgramScanPanel)
{
    Inject(panels::KeyMainProgScanRight);
    ASSERT_TRUE(form.ProgramScanPanel().isVisible());
    EXPECT_FALSE(form.AutoWriteGroupBox().isVisible());
    Type(&form.ProgramNumberField(), QStringLiteral("12"));
    EXPECT_EQ(core::ScanSet[RxMain].ProgNo, 12);
    QTest::mouseClick(&form.AllAreaBox(), Qt::LeftButton);
    EXPECT_EQ(core::ScanSet[RxMain].ProgAllArea, 1);
    EXPECT_FALSE(form.ProgramNumberField().isEnabled());

    // All Area is still set, yet on this page the number field is usable and the box itself is
    // greyed.
    Inject(panels::KeyMainAutoScanRight);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("AutoMW Scan"));
    EXPECT_TRUE(form.AutoWriteGroupBox().isVisible());
    EXPECT_TRUE(form.ProgramNumberField().isEnabled());
    EXPECT_FALSE(form.AllAreaBox().isEnabled());
    // setText puts the number in without typing, and leaving the field has it judged. Unlike the
    // priority interval, a number out of range is not cut to the limit: the stored 12 comes back.
    form.ProgramNumberField().setText(QStringLiteral("77"));
    Leave(&form.ProgramNumberField());
    EXPECT_EQ(core::ScanSet[RxMain].ProgNo, 12) << "a number beyond 49 is not taken";
    EXPECT_EQ(form.ProgramNumberField().text(), QStringLiteral("12"));

    form.AutoWriteBankList().setCurrentIndex(7);
    emit form.AutoWriteBankList().activated(7);
    EXPECT_EQ(core::ScanSet[RxMain].MwBank, 7);
    // Stands in for a click on the edge sheet. The 31 becomes the program number by the time Send
    // returns, with no timer to wait for.
    sheet::EvMan().Send(sheet::EvProgScanClicked, 0, 31);
    EXPECT_EQ(core::ScanSet[RxMain].ProgNo, 31) << "an entry picked on the edge sheet";
    EXPECT_EQ(form.ProgramNumberField().text(), QStringLiteral("31"));
}

TEST_F(ScanSetDialogTest, SubsModeBoxesStayDisabledWithModeSelect)
{
    Inject(panels::KeySubMemoScanRight);
    ASSERT_TRUE(form.MemoryScanPanel().isVisible());
    QTest::mouseClick(&form.ModeSelectBox(), Qt::LeftButton);
    EXPECT_EQ(core::ScanSet[RxSub].Mode, 1);
    // Mode select makes the FM and WFM boxes usable on SUB, while the five modes listed next stay
    // greyed.
    EXPECT_TRUE(form.ModeBox(settings::BoxFm).isEnabled());
    for (int box : {settings::BoxLsb, settings::BoxUsb, settings::BoxCw, settings::BoxDv, settings::BoxP25})
        EXPECT_FALSE(form.ModeBox(box).isEnabled()) << box;
    QTest::mouseClick(&form.ModeBox(settings::BoxWfm), Qt::LeftButton);
    EXPECT_EQ(core::ScanSet[RxSub].Wfm, 1);
    form.BankScanTypeButton(2).click();
    EXPECT_EQ(core::ScanSet[RxSub].BankScanType, 2) << "Select Bank";
    // The choice was made for SUB, so MAIN's scan type must not move with it.
    EXPECT_EQ(core::ScanSet[RxMain].BankScanType, 0);
}

TEST_F(ScanSetDialogTest, ScopePanelsFollowTheScopesKindAndOutliveAReceiverChange)
{
    Inject(panels::KeyScopeFreqRight);
    ASSERT_EQ(form.ShownPanel(), rxlogic::ScanPanelScopeFreq);
    QTest::mouseClick(&form.WbEnableBox(), Qt::LeftButton);
    EXPECT_EQ(core::ScopeSet.Wb_ena, 1);
    EXPECT_TRUE(form.WbAfMonitorBox().isEnabled());
    Inject(panels::KeyLcdSub);
    EXPECT_TRUE(form.isVisible()) << "a scope panel stays when the operated receiver changes";
    // The frequency page does not suit a time scope, so the change of kind closes it. The same is
    // checked the other way round below.
    scope::SetScopeTimeMode();
    EXPECT_FALSE(form.isVisible());

    Inject(panels::KeyScopeTimeRight);
    ASSERT_EQ(form.ShownPanel(), rxlogic::ScanPanelScopeTime);
    form.SaveIntervalButton(3).click();
    EXPECT_EQ(core::ScopeSet.TimeFileInterval, 3);
    scope::SetScopeFreqMode();
    EXPECT_FALSE(form.isVisible());

    // MAIN is made the operated receiver again, so that the later change to SUB is a real one and
    // has something to close.
    Inject(panels::KeyLcdMain);
    Inject(panels::KeyMainScanSet);
    ASSERT_EQ(form.ShownPanel(), rxlogic::ScanPanelDelay);
    Inject(panels::KeyLcdSub);
    EXPECT_FALSE(form.isVisible()) << "other panels close";
}

// The kind key of the kind that runs only resumes it: the scan dialog stays
// on whatever page it shows, the other kind's one included.
TEST_F(ScanSetDialogTest, TheKindKeyOfTheRunningScopeLeavesTheDialogAsItIs)
{
    struct Case {
        uint16_t runningKey;
        int32_t runningKind;
        int otherPage;
    };
    for (const Case& c : {Case{panels::KeyScopeFreq, scope::ScopeKindFreq, rxlogic::ScanPanelScopeTime},
                          Case{panels::KeyScopeTime, scope::ScopeKindTime, rxlogic::ScanPanelScopeFreq}}) {
        SCOPED_TRACE(c.otherPage);
        Inject(c.runningKey);
        Inject(panels::KeyScopeStart);
        ASSERT_EQ(core::Ram.ScopeKind, c.runningKind);
        // The page is opened directly, so that it belongs to one kind while the other kind runs. A
        // dialog that followed the key pressed next would change page or close.
        dialogs.ShowScanSettings(RxMain, c.otherPage);
        ASSERT_EQ(form.ShownPanel(), c.otherPage);
        Inject(c.runningKey);
        EXPECT_EQ(core::Ram.ScopeKind, c.runningKind);
        EXPECT_EQ(form.ShownPanel(), c.otherPage);
        EXPECT_TRUE(form.isVisible());
        // Both rounds share one scope and one dialog, so the second has to start with the scope
        // stopped and the dialog hidden.
        Inject(panels::KeyScopeStop);
        form.HideDialog(false);
    }
}

TEST_F(ScanSetDialogTest, EdgeAndSkipSheetsEditTheLiveTablesInPlace)
{
    memory::ClearTables(memory::LiveTables);
    Inject(panels::KeyMainProgScanRight);
    ASSERT_TRUE(form.ProgramEdgeSheet().isVisible());
    // Frequencies are typed in MHz and stored in Hz: 145.5 becomes 145500000. Filling a cell of an
    // empty entry also marks the entry as used.
    settings_testing::TypeIntoCell(form.ProgramEdgeSheet(), sheet::CT_ScPg, sheet::CL_ScPg_FreqL, 4, "145.5");
    EXPECT_EQ(memory::LiveTables.Scan[4].Used, 1);
    EXPECT_EQ(memory::LiveTables.Scan[4].FreqLow, 145500000u);

    form.EdgeTabs().setCurrentIndex(1);
    ASSERT_TRUE(form.SkipAreaSheet().isVisible());
    settings_testing::TypeIntoCell(form.SkipAreaSheet(), sheet::CT_ScSk, sheet::CL_ScSk_FreqH, 7, "430.025");
    EXPECT_EQ(memory::LiveTables.Skip[7].Used, 1);
    EXPECT_EQ(memory::LiveTables.Skip[7].FreqHigh, 430025000u);
    // Both sheets number their entries alike but edit separate tables, so skip area 7 must leave
    // scan edge 7 unused.
    EXPECT_EQ(memory::LiveTables.Scan[7].Used, 0);

    // The first Esc belongs to the open cell editor and drops the 12. With no editor shown, the
    // next Esc reaches the dialog and closes it.
    settings_testing::TypeIntoCell(form.SkipAreaSheet(), sheet::CT_ScSk, sheet::CL_ScSk_FreqL, 8, "12", Qt::Key_Escape);
    EXPECT_FALSE(form.SkipAreaSheet().EditorShown());
    EXPECT_TRUE(form.isVisible()) << "Esc in the sheet's editor leaves the dialog open";
    EXPECT_EQ(memory::LiveTables.Skip[8].Used, 0);
    QTest::keyClick(&form.SkipAreaSheet().Grid(), Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    memory::ClearTables(memory::LiveTables);
}

TEST_F(ScanSetDialogTest, TheProgramNumberAndTheEdgeSheetsCursorFollowEachOther)
{
    Inject(panels::KeyMainProgScanRight);
    Type(&form.ProgramNumberField(), QStringLiteral("23"));
    EXPECT_EQ(core::ScanSet[RxMain].ProgNo, 23);
    EXPECT_EQ(settings_testing::CursorCell(form.ProgramEdgeSheet()).number, 23);

    // A click on an entry's number picks it.
    sheetwindow::cuiSheet& sheet = form.ProgramEdgeSheet().Sheet();
    const sheetwindow::GridCell cursor = sheet.Cursor();
    // The column showing entry numbers is looked up along the cursor's row, so the test does not
    // depend on the column order.
    int numberCol = 0;
    while (numberCol < sheet.ColCount() && sheet.GetCell(numberCol, cursor.row).cell != sheet::CL_Misc_ChNo_0Base)
        ++numberCol;
    // Each entry takes one row, so two rows below 23 is 25. This is checked before the click
    // relies on it.
    ASSERT_EQ(sheet.GetCell(numberCol, cursor.row + 2).number, 25);
    const sheetwindow::CellRect rect =
        form.ProgramEdgeSheet().Grid().Geometry().CellRectOf({numberCol, cursor.row + 2});
    QTest::mouseClick(form.ProgramEdgeSheet().Grid().viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2));
    // The click comes back to the dialog through the event bus, whose timers run in real time, so
    // the test waits up to 2000 ms instead of checking at once.
    ASSERT_TRUE(events.timers.RunUntil([] { return core::ScanSet[RxMain].ProgNo == 25; }, 2000));
    EXPECT_EQ(form.ProgramNumberField().text(), QStringLiteral("25"));
    // Picking by number leaves the cursor on the entry's name cell, not on the number that was
    // clicked.
    EXPECT_EQ(settings_testing::CursorCell(form.ProgramEdgeSheet()).cell, sheet::CL_ScPg_Name);
    EXPECT_EQ(settings_testing::CursorCell(form.ProgramEdgeSheet()).number, 25);
}

TEST_F(ScanSetDialogTest, AnImportedEdgeFileShowsOnItsSheetAndACancelledOneChangesNothing)
{
    memory::ClearTables(memory::LiveTables);
    auto file = std::make_unique<memory::cmap_eepPc>();
    // The entry is written to a file from a separate table, so the live one stays empty until the
    // import fills it.
    file->Scan[6] = {1, "Marine", 156000000, 162025000, 0};
    const std::filesystem::path csv = folder / "edges.csv";
    ASSERT_TRUE(memorylists::ExportProgScanCsv(*file, csv, settings::ProgramListFileContext(prompts)));
    Inject(panels::KeyMainProgScanRight);
    QAction* import = settings_testing::MenuItem(form.EdgeMenu(), "&Program Scan Edge", "&Import...");
    ASSERT_NE(import, nullptr);
    settings_testing::PaintedRows painted(form.ProgramEdgeSheet());
    // Drops the rows painted while the dialog opened, so the next count covers just what the
    // import causes.
    painted.Take();
    // The cursor stands on the entry ProgNo, as the next check confirms, and each entry takes one
    // row. Entry 6 is therefore 6 - ProgNo rows further down: with ProgNo 2 it would be four rows
    // below.
    const int row = form.ProgramEdgeSheet().Sheet().Cursor().row + 6 - core::ScanSet[RxMain].ProgNo;
    ASSERT_EQ(settings_testing::CursorCell(form.ProgramEdgeSheet()).number, core::ScanSet[RxMain].ProgNo);

    // An empty path plays the part of a file dialog that was cancelled.
    settings_testing::ChooseFileThrough(*import, {});
    EXPECT_EQ(painted.Take().count(row), 0u) << "nothing to redraw";
    settings_testing::ChooseFileThrough(*import, csv);
    EXPECT_EQ(memory::LiveTables.Scan[6], file->Scan[6]);
    EXPECT_EQ(painted.Take().count(row), 1u) << "the imported entry is redrawn";
    memory::ClearTables(memory::LiveTables);
}

TEST_F(ScanSetDialogTest, TheBankSelectionSheetTakesTheShownReceiversSelection)
{
    Inject(panels::KeySubMemoScanRight);
    sheetwindow::SheetWindow& banks = form.BankSelectSheet();
    ASSERT_TRUE(banks.isVisible());
    // Qt gives a widget the keyboard focus only in an active window, so the window is activated
    // before the grid asks for it.
    QApplication::setActiveWindow(&form);
    banks.Grid().setFocus();
    banks.Sheet().SelectCell(sheet::CT_ScBk, sheet::CL_ScBk_Sel, 2);
    QTest::keyClick(&banks.Grid(), Qt::Key_Return);
    // A QPointer turns null if the chooser is destroyed, so the check that follows cannot pass on
    // a dead window.
    QPointer<sheetwindow::cuiFlector> chooser = banks.Chooser();
    ASSERT_TRUE(chooser);
    sheetwindow::cuiSheet& list = chooser->Sheet().Sheet();
    const auto listCell = [&list] { return list.GetCell(list.Cursor().col, list.Cursor().row).GetText(); };
    // Walks down the list until ON is under the cursor. The limit of two steps ends the loop if ON
    // is not found, and the check after it then reports that.
    for (int i = 0; i < 2 && listCell() != "ON"; ++i)
        QTest::keyClick(&chooser->Sheet().Grid(), Qt::Key_Down);
    ASSERT_EQ(listCell(), "ON");
    QTest::keyClick(&chooser->Sheet().Grid(), Qt::Key_Return);
    EXPECT_EQ(core::ScanSet[RxSub].banksel[2], 1);
    EXPECT_EQ(core::ScanSet[RxMain].banksel[2], 0);

    settings::SaveBankSelect(registry, form.Tab());
    // The live value is cleared between saving and loading, so the 1 found afterwards must have
    // come from the registry.
    core::ScanSet[RxSub].banksel[2] = 0;
    settings::LoadBankSelect(registry);
    EXPECT_EQ(core::ScanSet[RxSub].banksel[2], 1) << "kept with the settings";
    core::ScanSet[RxSub].banksel[2] = 0;
}

} // namespace
