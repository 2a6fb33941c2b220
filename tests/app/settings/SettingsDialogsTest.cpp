#include "app/core/OperatingState.h"
#include "app/core/RegistryHelper.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/OperationDispatch.h"
#include "app/program/LinkSession.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/settings/gui/ShortcutKeyFilter.h"
#include "app/settings/gui/TFormPortSelect.h"
#include "app/settings/gui/TFormShortCut.h"
#include "platform/PortMap.h"
#include "platform/Registry.h"
#include "support/FakePrompts.h"
#include "support/ReceiverLogicFixture.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

namespace {

using settings::TFormPortSelect;
using settings::TFormShortCut;

// Renders a window to a PNG in the folder DYX_SNAPSHOT_DIR names, when set.
void Snapshot(QWidget& window, const char* name)
{
    if (const char* folder = std::getenv("DYX_SNAPSHOT_DIR"))
        window.grab().save(QString::fromLatin1(folder) + "/" + name + ".png");
}

class SettingsDialogsTest : public testing_support::ReceiverLogicTest {
protected:
    SettingsDialogsTest()
    {
        std::ofstream(folder / "tty") << "";
        platform::PortMap::WriteEntry(folder / "portmap", 150, (folder / "tty").string());
        panels::ResetPanelKeyState();
    }
    ~SettingsDialogsTest() override { panels::ResetPanelKeyState(); }

    settings::PortSources Sources()
    {
        settings::PortSources sources;
        sources.findReceivers = [](PortRecord* out, int32_t) {
            out[0] = {};
            out[0].comPort = 7;
            out[0].waveInDevice = 2;
            std::strcpy(out[0].name, "RX0001");
            return 1;
        };
        sources.captureDevices = [] {
            return std::vector<platform::CaptureDevice>{{4, 1, 0, "CODEC", "USB Audio CODEC", "USB Audio"}};
        };
        return sources;
    }

    testing_support::TempFolder folder;
    testing_support::ScopedEnvironment portMapFile{"DYX_PORTMAP_FILE", (folder / "portmap").string()};
    platform::Registry store{folder / "registry"};
    core::RegistryHelper registry{store};
    testing_support::FakePrompts prompts;
};

TEST_F(SettingsDialogsTest, PortDialogOkStoresTheChoiceAndClosingChangesNothing)
{
    TFormPortSelect dialog(Sources(), registry);
    program::LinkSession session;
    session.ComPort = 3;
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.reject(); });
    EXPECT_FALSE(dialog.Execute(session));
    EXPECT_EQ(session.ComPort, 3);
    EXPECT_EQ(dialog.cbSelect->itemText(0), QStringLiteral("RX0001  COM=7"));

    QTimer::singleShot(0, &dialog, [&dialog] {
        Snapshot(dialog, "port-setting");
        QTest::mouseClick(dialog.btOk, Qt::LeftButton);
    });
    EXPECT_TRUE(dialog.Execute(session));
    EXPECT_EQ(session.ComPort, 7);
    EXPECT_EQ(session.WaveInDevice, 2);
    EXPECT_EQ(session.usbid, "RX0001");

    core::Common.UsbAudEna = 1;
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.rbManual->click();
        EXPECT_TRUE(dialog.cbComm->isEnabled());
        EXPECT_TRUE(dialog.cbAudio->isEnabled());
        EXPECT_FALSE(dialog.cbSelect->isEnabled());
        dialog.cbComm->setEditText(QStringLiteral("COM150"));
        QTest::mouseClick(dialog.btOk, Qt::LeftButton);
    });
    EXPECT_TRUE(dialog.Execute(session));
    EXPECT_EQ(core::Common.PortSelType, 1);
    EXPECT_EQ(session.ComPort, 150);
    EXPECT_EQ(session.WaveInDevice, 4) << "the device's number, not its place in the list";

    core::ControlBar.LinkPowered = 1;
    QTimer::singleShot(0, &dialog, [&dialog] {
        EXPECT_FALSE(dialog.btSearch->isVisible());
        dialog.cbComm->setEditText(QStringLiteral("COM1"));
        QTest::mouseClick(dialog.btOk, Qt::LeftButton);
    });
    EXPECT_TRUE(dialog.Execute(session));
    EXPECT_EQ(session.ComPort, 150) << "while the receiver is on OK stores nothing";
    core::ControlBar.LinkPowered = 0;
}

TEST_F(SettingsDialogsTest, BindingMadeOnThePageReachesItsActionFromEveryWindow)
{
    QWidget controlBar;
    QWidget panel;
    {
        TFormShortCut setting(registry, prompts);
        setting.show();
        setting.SettingPageControl->setCurrentIndex(TFormShortCut::PageShortcut);
        setting.CategoryBox->setCurrentIndex(settings::CategoryScan);
        emit setting.CategoryBox->activated(settings::CategoryScan);
        QTest::keyClick(setting.Edit1, Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(setting.Edit1->text(), QStringLiteral("Ctrl + P"));
        QTest::mouseClick(setting.ButtonAdd, Qt::LeftButton);
        QTest::keyClick(setting.Edit1, Qt::Key_Up, Qt::ShiftModifier);
        QTest::mouseClick(setting.ButtonAdd, Qt::LeftButton);
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].text, "Shift + Up is Already registered.");
        Snapshot(setting, "setting-shortcut");
        setting.hide();

        settings::ShortcutKeyFilter keys(setting.List());
        keys.Watch(controlBar, settings::ShortcutKeyFilter::When::WhilePowered);
        keys.Watch(panel, settings::ShortcutKeyFilter::When::Always);
        QTest::keyClick(&controlBar, Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(panels::KeyLayer.pendingKey, panels::KeyNone) << "the control bar waits for power";
        QTest::keyClick(&panel, Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(panels::KeyLayer.pendingKey, panels::KeyMainProgScan);
        panels::KeyLayer.pendingKey = panels::KeyNone;
        core::ControlBar.LinkPowered = 1;
        QTest::keyClick(&controlBar, Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(panels::KeyLayer.pendingKey, panels::KeyMainProgScan);
        core::ControlBar.LinkPowered = 0;
    }
    TFormShortCut restored(registry, prompts);
    EXPECT_EQ(restored.List().Count(), 33u) << "stored at the end, read at the start";
    EXPECT_GE(restored.List().FindEnabled('P', settings::ModCtrl), 0);
}

TEST_F(SettingsDialogsTest, PagesShowTheSettingsAndKeepTheirPage)
{
    core::Setting.p25.PopIDp = 1;
    {
        TFormShortCut setting(registry, prompts);
        setting.SettingPageControl->setCurrentIndex(TFormShortCut::PageP25);
        setting.show();
        setting.p25.idDisplay->click();
        EXPECT_EQ(core::Setting.p25.PopIDp, 0);
        EXPECT_FALSE(setting.p25.hex->isEnabled());
        setting.SettingPageControl->setCurrentIndex(TFormShortCut::PageDv);
        Snapshot(setting, "setting-dv");
        setting.ShowDigitalPages(false, true);
        EXPECT_EQ(setting.SettingPageControl->currentIndex(), TFormShortCut::PageAutoMode);
        setting.SettingPageControl->setCurrentIndex(TFormShortCut::PageOthers);
    }
    TFormShortCut again(registry, prompts);
    EXPECT_EQ(again.SettingPageControl->currentIndex(), TFormShortCut::PageOthers);
}

} // namespace
