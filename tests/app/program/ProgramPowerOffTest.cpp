#include "ProgramWindowsFixture.h"

#include "app/panels/KeyCodes.h"
#include "app/rxlogic/DialogHooks.h"

#include <QDialog>

#include <vector>

// The option dialogs and the scan settings dialog in the program as main()
// makes them: the control bar, its panels, the dialogs and the program's
// hooks, powered on against the simulated receiver, the power switched by
// the control bar's Power key.
namespace program_testing {
namespace {

using rxlogic::OptionDialog;

class ProgramPowerOffTest : public ProgramWindowsTest {
protected:
    // The program's windows and hooks, powered on in the receiver panel's
    // arrangement.
    void PowerOn()
    {
        StartReceiver(sim::ReceiverIdentity::Dual());
        StoreManualPort(kReceiverCom);
        Registry().RegWriteInt(program::kUser, program::Key(program::kPortKey), "UsbAudEna", 0);
        MakeControlBar();
        panels_.emplace(*form_, prompts_);
        optionDialogs_.emplace(*form_, prompts_);
        MakeHooks();
        rxlogic::ControlBar.PanelMode = rxlogic::PanelReceiver;
        ShowPoweredOn();
    }

    void PressPower() { QTest::mouseClick(form_->MenuKey(panels::KeyMenuPower), Qt::LeftButton); }

    // Every option dialog and the scan settings dialog.
    std::vector<QDialog*> AllDialogs()
    {
        settings::OptionDialogs& dialogs = optionDialogs_->Dialogs();
        return {&dialogs.tsql, &dialogs.dtcs,   &dialogs.train,  &dialogs.dstar,
                &dialogs.p25,  &dialogs.userTs, &dialogs.offset, &dialogs.scanSet};
    }
};

// The Power key switches the receiver off and every open option dialog and
// the scan settings dialog hide with the other windows; the next power-on
// shows the arrangement's panel again but none of the dialogs.
TEST_F(ProgramPowerOffTest, ThePowerKeyHidesTheOpenDialogsAndPowerOnLeavesThemClosed)
{
    PowerOn();
    rxlogic::DialogHooks& hooks = rxlogic::Dialogs();
    for (const OptionDialog dialog : {OptionDialog::Tsql, OptionDialog::Dtcs, OptionDialog::Train,
                                      OptionDialog::Dstar, OptionDialog::P25})
        hooks.ShowOptionDialog(dialog, core::RxMain);
    hooks.ShowOptionDialog(OptionDialog::UserTs, core::RxSub);
    hooks.ShowOptionDialog(OptionDialog::Offset, core::RxMain);
    hooks.ShowScanSettings(core::RxMain, rxlogic::ScanPanelDelay);
    for (const QDialog* dialog : AllDialogs())
        ASSERT_TRUE(dialog->isVisible()) << dialog->windowTitle().toStdString();

    PressPower();
    ASSERT_TRUE(WaitUntil([] { return rxlogic::ControlBar.LinkPowered == 0; }));
    EXPECT_FALSE(panels_->Receiver().isVisible());
    for (const QDialog* dialog : AllDialogs())
        EXPECT_FALSE(dialog->isVisible()) << dialog->windowTitle().toStdString();

    // The power-on runs whole once the Power key's deferral is over.
    PressPower();
    ASSERT_TRUE(WaitUntil([] { return rxlogic::ControlBar.LinkPowered == 1; }));
    EXPECT_TRUE(panels_->Receiver().isVisible());
    for (const QDialog* dialog : AllDialogs())
        EXPECT_FALSE(dialog->isVisible()) << dialog->windowTitle().toStdString();

    // Opened again, a dialog shows as before.
    hooks.ShowOptionDialog(OptionDialog::Offset, core::RxMain);
    EXPECT_TRUE(optionDialogs_->Dialogs().offset.isVisible());
}

} // namespace
} // namespace program_testing
