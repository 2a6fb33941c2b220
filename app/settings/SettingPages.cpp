/*
 * Translates between the small integers of the global settings record and the switches and texts
 * of the dialog pages. The reading functions build a page from the record, and the writing ones
 * store it back and raise the send flag last, when the record is complete. The slow-data values go
 * one way, from record to page. The number of the open page is kept in the registry instead.
 */
#include "app/settings/SettingPages.h"

#include "app/core/ChangeFlags.h"
#include "app/core/RegistryHelper.h"
#include "app/core/Setting.h"

#include <array>

namespace settings {
namespace {

// The position is the value stored in SlowBaud, so 0 means 38400 and 3 means 4800.
constexpr std::array<int32_t, 4> SlowBaudRates = {38400, 19200, 9600, 4800};
const std::string DialogKey = core::SettingsKey("\\Display\\setting");

int32_t SlowBaudRate(int32_t index)
{
    // An index outside the table yields 0, which the page shows as ": 0 bps".
    if (index < 0 || index >= static_cast<int32_t>(SlowBaudRates.size()))
        return 0;
    return SlowBaudRates[static_cast<size_t>(index)];
}

uint8_t Flag(bool on)
{
    return on ? 1 : 0;
}

} // namespace

DvPage DvPageOf()
{
    const core::setting_s::Dv& dv = core::Setting.dv;
    DvPage page;
    page.callDisplay = dv.PopCallp != 0;
    page.baud4800 = dv.baud == 1;
    page.digital = dv.monidigi != 0;
    page.standbyBeep = dv.Standby != 0;
    // A value other than 1 reads as "Auto".
    page.optionOn = dv.Optpow == 1;
    page.slowFunction = dv.SlowOn ? ": ON" : ": OFF";
    page.slowCom = ": " + std::to_string(dv.SlowCom);
    page.slowBaud = ": " + std::to_string(SlowBaudRate(dv.SlowBaud)) + " bps";
    page.slowEnabled = dv.SlowOn != 0;
    return page;
}

P25Page P25PageOf()
{
    const core::setting_s::P25& p25 = core::Setting.p25;
    P25Page page;
    page.idDisplay = p25.PopIDp != 0;
    page.hex = p25.PopIDhex != 0;
    page.hexEnabled = page.idDisplay;
    page.optionOn = p25.Optpow == 1;
    return page;
}

int32_t SqlDelayOf()
{
    return core::Setting.sqlDelay;
}

void GetDialogDataDv(const DvPage& page)
{
    // The slow-data fields are not written here, since the page merely displays them.
    core::setting_s::Dv& dv = core::Setting.dv;
    dv.PopCallp = Flag(page.callDisplay);
    dv.baud = Flag(page.baud4800);
    dv.monidigi = Flag(page.digital);
    dv.Standby = Flag(page.standbyBeep);
    dv.Optpow = Flag(page.optionOn);
    core::SetSendFlag();
}

void GetDialogDataP25(const P25Page& page)
{
    core::setting_s::P25& p25 = core::Setting.p25;
    p25.PopIDp = Flag(page.idDisplay);
    p25.PopIDhex = Flag(page.hex);
    p25.Optpow = Flag(page.optionOn);
    core::SetSendFlag();
}

void SetSqlDelay(int32_t index)
{
    core::Setting.sqlDelay = index;
    core::SetSendFlag();
}

int32_t LoadSettingTab(const core::RegistryHelper& registry)
{
    // The upper limit is the last page, 4 with five pages; a first start without a stored value
    // opens page 0.
    return static_cast<int32_t>(
        registry.RegReadIntRange(platform::Hive::CurrentUser, DialogKey, "Tab", 0, SettingPageCount - 1, 0));
}

void SaveSettingTab(const core::RegistryHelper& registry, int32_t tab)
{
    registry.RegWriteInt(platform::Hive::CurrentUser, DialogKey, "Tab", static_cast<uint32_t>(tab));
}

} // namespace settings
