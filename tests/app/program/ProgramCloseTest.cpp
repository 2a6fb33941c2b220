#include "ProgramFixture.h"

#include "app/panels/KeyCodes.h"
#include "app/program/gui/ComponentPanels.h"
#include "app/program/gui/TForm1.h"

#include <QTest>
#include <gtest/gtest.h>

#include <memory>

// The control bar and the component panels as the program makes them,
// against the simulated receiver: the panels placed at their default spots
// are found docked; the Exit key switches the receiver off, and the settings, the
// panels' places and the scan tables are written as the windows go.
namespace program_testing {
namespace {

using sim::ReceiverIdentity;

class ProgramCloseTest : public ProgramTest {
protected:
    ~ProgramCloseTest() override
    {
        panels_.reset();
        form_.reset();
    }

    // The program as main makes it: the control bar, its panels, the
    // start-up restore, then the bar shown.
    void StartProgram()
    {
        form_ = std::make_unique<program::TForm1>(*registryStore(), program::TForm1::Folders{
                                                                        platform::ProgramFolder(), dataFolder_.Path()});
        panels_ = std::make_unique<program::ComponentPanels>(*form_, prompts_);
        form_->InitMainFormLink();
        form_->LoadStartupState();
        form_->show();
    }

    platform::Registry* registryStore() { return &Registry().Store(); }

    testing_support::TempFolder dataFolder_;
    std::unique_ptr<program::TForm1> form_;
    std::unique_ptr<program::ComponentPanels> panels_;
};

TEST_F(ProgramCloseTest, TheExitKeySwitchesTheReceiverOffAndEverythingIsWrittenAsTheWindowsGo)
{
    sim::SimulatedReceiver& receiver = StartReceiver(ReceiverIdentity::Dual());
    StoreManualPort(kReceiverCom);
    const std::string skip = program::Key("\\Setting\\scan\\skiparea\\2");
    Registry().RegWriteInt(program::kUser, skip, "Blank", 1);
    Registry().RegWriteString(program::kUser, skip, "Name", "Airport");
    Registry().RegWriteInt(program::kUser, skip, "FreqLow", 118000000);
    Registry().RegWriteInt(program::kUser, skip, "FreqHigh", 137000000);
    StartProgram();
    ASSERT_TRUE(WaitForPowerOn());
    // The component panels at their default spots, stacked: those that touch
    // are docked.
    panels::PanelDocking& docking = panels_->Docking();
    form_->Init().DetectDockedComponents(docking);
    EXPECT_TRUE(docking.Attached(core::TunerPanel, core::ModePanel));
    EXPECT_TRUE(docking.Attached(core::ModePanel, core::MeterScanPanel));
    EXPECT_TRUE(docking.Attached(core::MeterScanPanel, core::ScopePanel));
    EXPECT_FALSE(docking.Attached(core::TunerPanel, core::ScopePanel));
    panels_->Tune().move(300, 500);

    program::MenuKeyImage* exitKey = form_->MenuKey(panels::KeyMenuExit);
    ASSERT_NE(exitKey, nullptr);
    QTest::mouseClick(exitKey, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return !form_->isVisible(); }));
    EXPECT_FALSE(receiver.Powered());
    EXPECT_NE(receiver.Transcript().find("H100"), std::string::npos);
    EXPECT_EQ(StoredPower(), 1u);

    panels_.reset();
    form_.reset();
    const std::string tuner = program::Key("\\Display\\console\\compo\\tuner");
    EXPECT_EQ(Registry().RegReadIntRange(program::kUser, tuner, "Left", 0, 0xFFFF, 0), 300u);
    EXPECT_EQ(Registry().RegReadIntRange(program::kUser, tuner, "Top", 0, 0xFFFF, 0), 500u);
    EXPECT_EQ(Registry().RegReadString(program::kUser, skip, "Name"), "Airport");
    EXPECT_NE(Registry().RegReadIntRange(program::kUser, program::Key(program::kDisplayKey), "PanelMode", 0, 2, 9), 9u);
    EXPECT_EQ(Registry().Store().LoadProblem(platform::Hive::CurrentUser), "");
}

// A signal that comes before the start-up restore has run closes the
// program once it has: what the close writes back is what was stored, not
// the state the windows were made with.
TEST_F(ProgramCloseTest, ASignalBeforeTheStartUpRestoreClosesOnceItHasRun)
{
    const std::string skip = program::Key("\\Setting\\scan\\skiparea\\0");
    Registry().RegWriteInt(program::kUser, skip, "Blank", 1);
    Registry().RegWriteString(program::kUser, skip, "Name", "Harbour");
    Registry().RegWriteInt(program::kUser, skip, "FreqLow", 156000000);
    Registry().RegWriteInt(program::kUser, skip, "FreqHigh", 163000000);
    const std::string meter = program::Key("\\Display\\console\\compo\\meter");
    Registry().RegWriteInt(program::kUser, meter, "Visible", 1);
    Registry().RegWriteInt(program::kUser, meter, "Left", 200);
    Registry().RegWriteInt(program::kUser, meter, "Top", 300);
    form_ = std::make_unique<program::TForm1>(*registryStore(), program::TForm1::Folders{
                                                                    platform::ProgramFolder(), dataFolder_.Path()});
    panels_ = std::make_unique<program::ComponentPanels>(*form_, prompts_);

    form_->CloseForSignal();
    EXPECT_EQ(Registry().RegReadString(program::kUser, skip, "Name"), "Harbour");
    form_->InitMainFormLink();
    form_->LoadStartupState();
    ASSERT_TRUE(WaitUntil([&] { return hooks_.Has("HideEditorWindows"); }));

    panels_.reset();
    form_.reset();
    EXPECT_EQ(Registry().RegReadString(program::kUser, skip, "Name"), "Harbour");
    EXPECT_EQ(Registry().RegReadIntRange(program::kUser, meter, "Visible", 0, 1, 9), 1u);
    EXPECT_EQ(Registry().RegReadIntRange(program::kUser, meter, "Left", 0, 0xFFFF, 0), 200u);
}

} // namespace
} // namespace program_testing
