/*
 * Checks the functions that turn the global core::Setting into page contents and write edited
 * pages back, and those that keep the last tab and a dialog's position in the registry. A page is
 * read as a plain struct, changed and handed back, and writing it also raises a flag asking for a
 * send.
 */
#include "app/core/ChangeFlags.h"
#include "app/core/RegistryHelper.h"
#include "app/core/Setting.h"
#include "app/settings/DialogPosition.h"
#include "app/settings/SettingPages.h"
#include "platform/Registry.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace settings;

class SettingPagesTest : public ::testing::Test {
protected:
    // The settings are one global object, so it is cleared before and after a test to keep values
    // from leaking into the next.
    SettingPagesTest() { core::Setting = {}; }
    ~SettingPagesTest() override { core::Setting = {}; }
};

TEST_F(SettingPagesTest, SlowDataLines)
{
    struct Case {
        uint8_t on;
        int32_t com;
        int32_t baud;
        const char* function;
        const char* comText;
        const char* baudText;
    };
    // SlowBaud is an index, not a speed: 0 shows 38400, 2 shows 9600 and 3 shows 4800. With the
    // function off, the port and speed texts are still filled in and slowEnabled alone turns
    // false.
    const Case cases[] = {
        {0, 3, 2, ": OFF", ": 3", ": 9600 bps"},
        {1, 12, 0, ": ON", ": 12", ": 38400 bps"},
        {1, 1, 3, ": ON", ": 1", ": 4800 bps"},
    };
    for (const Case& c : cases) {
        core::Setting.dv.SlowOn = c.on;
        core::Setting.dv.SlowCom = c.com;
        core::Setting.dv.SlowBaud = c.baud;
        const DvPage page = DvPageOf();
        EXPECT_EQ(page.slowFunction, c.function);
        EXPECT_EQ(page.slowCom, c.comText);
        EXPECT_EQ(page.slowBaud, c.baudText);
        EXPECT_EQ(page.slowEnabled, c.on != 0);
    }
}

TEST_F(SettingPagesTest, PagesWriteTheSettingsAndAskForASend)
{
    // Cleared first, so the bit seen below must have been set by GetDialogDataDv.
    core::SendFlags = 0;
    DvPage dv = DvPageOf();
    dv.baud4800 = true;
    dv.optionOn = true;
    dv.callDisplay = true;
    GetDialogDataDv(dv);
    EXPECT_EQ(core::Setting.dv.baud, 1);
    EXPECT_EQ(core::Setting.dv.Optpow, 1);
    EXPECT_EQ(core::Setting.dv.PopCallp, 1);
    EXPECT_TRUE(core::SendFlags & core::SendFlagBit);

    core::Setting.p25.PopIDp = 1;
    core::Setting.p25.PopIDhex = 1;
    P25Page p25 = P25PageOf();
    p25.idDisplay = false;
    GetDialogDataP25(p25);
    const P25Page shown = P25PageOf();
    EXPECT_FALSE(shown.hexEnabled);
    EXPECT_TRUE(shown.hex) << "unticking the display keeps the tick of Hex";

    SetSqlDelay(1);
    EXPECT_EQ(SqlDelayOf(), 1);
    core::SendFlags = 0;
}

TEST_F(SettingPagesTest, TabAndPositionAreStored)
{
    testing_support::TempFolder folder;
    platform::Registry store{folder.Path()};
    core::RegistryHelper registry{store};
    EXPECT_EQ(LoadSettingTab(registry), 0);
    EXPECT_EQ(LoadDialogPosition(registry, "setting").left, 30583);
    SaveSettingTab(registry, 4);
    EXPECT_EQ(LoadSettingTab(registry), 4);
    // Page 4 was read back unchanged, but 5 is past the last page, so the check on loading returns
    // 0.
    SaveSettingTab(registry, 5);
    EXPECT_EQ(LoadSettingTab(registry), 0) << "a page out of range opens the first";
    SaveDialogPosition(registry, "setting", {40, 50});
    EXPECT_EQ(LoadDialogPosition(registry, "setting").top, 50);
}

} // namespace
