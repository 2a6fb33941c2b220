#include "app/core/OperatingState.h"
#include "app/panels/KeyCodes.h"
#include "app/program/CommandFlush.h"
#include "app/rxlogic/ReceiverModes.h"
#include "app/rxlogic/ReceiverSetters.h"
#include "app/rxlogic/Tuning.h"
#include "app/settings/gui/OptionDialogs.h"
#include "app/panels/KeyLayerTest.h"
#include "support/FakePrompts.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using core::RxMain;
using core::RxSub;

// Renders a window to a PNG in the folder DYX_SNAPSHOT_DIR names, when set.
void Snapshot(QWidget& window, const char* name)
{
    if (const char* folder = std::getenv("DYX_SNAPSHOT_DIR"))
        window.grab().save(QString::fromLatin1(folder) + "/" + name + ".png");
}

// The option dialogs opened by their keys on a powered receiver, MAIN in FM
// at 145 MHz and SUB at 435 MHz.
class OptionDialogsTest : public panels_test::KeyLayerTest {
protected:
    OptionDialogsTest()
    {
        core::ControlBar.LinkPowered = 1;
        core::ControlBar.PowerOnComplete = 1;
        core::SelectMode(core::ModeFm, RxMain);
        program::CommandFlush();
        link.Clear();
    }

    // The receiver's settings reach the link.
    std::vector<int64_t> Flushed(const char* setter)
    {
        program::CommandFlush();
        const auto calls = link.CallsTo(setter);
        return calls.empty() ? std::vector<int64_t>{} : calls.back();
    }

    static void Type(QLineEdit* edit, const QString& text)
    {
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    testing_support::FakePrompts prompts;
    settings::OptionDialogs dialogs{prompts};
};

TEST_F(OptionDialogsTest, UserStepOpensForTheKeysReceiverAndEnterStoresAndCloses)
{
    core::Ram.rx[RxSub].UserTsHz = 12500;
    Inject(panels::KeySubUserTsPick);
    settings::TFormUserTs& form = dialogs.userTs;
    ASSERT_TRUE(form.isVisible());
    EXPECT_EQ(form.Receiver(), RxSub);
    EXPECT_EQ(form.Edit->text(), QStringLiteral("12.5"));
    Snapshot(form, "user-ts");

    Type(form.Edit, QStringLiteral("6.25"));
    QTest::keyClick(form.Edit, Qt::Key_Return);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(core::GetTuningStepHz(RxSub), 6250u);
    EXPECT_EQ(form.Edit->text(), QStringLiteral("6.25"));

    Inject(panels::KeySubUserTsPick);
    QTest::keyClick(form.Edit, Qt::Key_Return);
    EXPECT_FALSE(form.isVisible()) << "Enter closes even when nothing changed";
}

TEST_F(OptionDialogsTest, AUserStepThatIsNotANumberIsRefusedAndTheWindowStays)
{
    Inject(panels::KeyMainUserTsPick);
    settings::TFormUserTs& form = dialogs.userTs;
    const int32_t stored = core::Ram.rx[RxMain].UserTsHz;
    for (const QString& text : {QString(), QStringLiteral("1.2.5")}) {
        prompts.shown.clear();
        Type(form.Edit, text);
        if (text.isEmpty())
            form.Edit->clear();
        QTest::keyClick(form.Edit, Qt::Key_Return);
        EXPECT_TRUE(form.isVisible()) << text.toStdString();
        ASSERT_EQ(prompts.shown.size(), 1u) << text.toStdString();
        EXPECT_EQ(prompts.shown[0].text, "The entry is not a number.");
        EXPECT_EQ(core::Ram.rx[RxMain].UserTsHz, stored);
    }
}

TEST_F(OptionDialogsTest, EscapeHidesAndChangesNothing)
{
    Inject(panels::KeyMainDupRight);
    settings::TFormOffset& offset = dialogs.offset;
    ASSERT_TRUE(offset.isVisible());
    const int32_t stored = core::Ram.rx[RxMain].DupOffsetHz;
    Type(offset.Edit, QStringLiteral("12"));
    QTest::keyClick(offset.Edit, Qt::Key_Escape);
    EXPECT_FALSE(offset.isVisible());
    EXPECT_EQ(core::Ram.rx[RxMain].DupOffsetHz, stored);

    core::Sys[RxMain].Train = 1;
    core::Sys[RxMain].TrainFreq = 1500;
    Inject(panels::KeyTrainRight);
    settings::TFormTrain& train = dialogs.train;
    ASSERT_TRUE(train.isVisible());
    Type(train.Edit1, QStringLiteral("2000"));
    QTest::keyClick(train.Edit1, Qt::Key_Escape);
    EXPECT_FALSE(train.isVisible());
    EXPECT_EQ(core::Sys[RxMain].TrainFreq, 1500);
    EXPECT_EQ(prompts.shown.size(), 0u);
}

TEST_F(OptionDialogsTest, OffsetOfSubIsSetFromSubsKeyAndClosesWithTheOperatedReceiversChange)
{
    core::Sys[RxSub].Dup = 2;
    core::Ram.rx[RxSub].MonitorOn = 1;
    core::Ram.rx[RxSub].DupOffsetHz = 5000000;
    const int32_t mainOffset = core::Ram.rx[RxMain].DupOffsetHz;
    Inject(panels::KeySubDupRight);
    settings::TFormOffset& form = dialogs.offset;
    ASSERT_TRUE(form.isVisible());
    EXPECT_EQ(form.Edit->text(), QStringLiteral("5.0"));
    Snapshot(form, "dup-offset");

    Type(form.Edit, QStringLiteral("5.6"));
    QTest::keyClick(form.Edit, Qt::Key_Return);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(core::Ram.rx[RxSub].DupOffsetHz, 5600000);
    EXPECT_EQ(core::Ram.rx[RxMain].DupOffsetHz, mainOffset);
    EXPECT_EQ(Flushed("RsSetFrequency_Sub"), std::vector<int64_t>{440600000}) << "SUB listens on its duplex frequency";

    Inject(panels::KeySubDupRight);
    Type(form.Edit, QStringLiteral("5000"));
    QTest::keyClick(form.Edit, Qt::Key_Return);
    EXPECT_EQ(core::Ram.rx[RxSub].DupOffsetHz, 1000000000);
    Inject(panels::KeySubDupRight);
    EXPECT_EQ(form.Edit->text(), QStringLiteral("1000.0"));
    Inject(panels::KeyLcdSub);
    EXPECT_FALSE(form.isVisible());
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
    EXPECT_EQ(form.Edit1->text(), QStringLiteral("1500"));
    Snapshot(form, "train-canceller");

    Type(form.Edit1, QStringLiteral("2285"));
    QTest::keyClick(form.Edit1, Qt::Key_Return);
    EXPECT_EQ(core::Sys[RxMain].TrainFreq, 2290);
    EXPECT_EQ(form.Edit1->text(), QStringLiteral("2290"));
    EXPECT_EQ(Flushed("RsSetToneCanceler"), std::vector<int64_t>{program::ToneCancellerValue(core::Sys[RxMain])});

    Type(form.Edit1, QStringLiteral("10x00"));
    EXPECT_EQ(form.Edit1->text(), QStringLiteral("1000")) << "letters are not typed";
    QTest::mouseClick(form.UpButton, Qt::LeftButton);
    EXPECT_EQ(core::Sys[RxMain].TrainFreq, 1010) << "the typed value first, then the step";

    Type(form.Edit1, QStringLiteral("12"));
    form.hide();
    EXPECT_EQ(core::Sys[RxMain].TrainFreq, 300) << "hiding applies the field";
    form.ShowGuarded();
    QTest::mouseClick(form.DownButton, Qt::LeftButton);
    EXPECT_EQ(core::Sys[RxMain].TrainFreq, 300);
}

} // namespace
