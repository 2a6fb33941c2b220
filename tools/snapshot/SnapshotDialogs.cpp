/*
 * Puts sample values into MAIN's receiver, scan and scope state and into the live memory tables,
 * then saves the option dialogs as PNG files. The globals are written before the dialogs are
 * built, so that the dialogs find them filled. A timer service and an event manager stay installed
 * for the dialogs' whole lifetime. Afterwards both are uninstalled, the tables are cleared, and
 * MAIN's saved records and the scope settings are put back.
 */
#include "app/core/Common.h"
#include "app/core/Ram.h"
#include "app/core/RegistryHelper.h"
#include "app/core/ScanSet.h"
#include "app/core/ScopeSet.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/memory/LiveTables.h"
#include "app/program/gui/MessageBoxPrompts.h"
#include "app/program/gui/QtTimerService.h"
#include "app/settings/gui/OptionDialogs.h"
#include "app/sheet/cmcEvMan.h"
#include "platform/Registry.h"
#include "tools/snapshot/SnapshotWindows.h"

#include <QDir>
#include <QImage>

namespace snapshot {
namespace {

// The form has to be visible while it is grabbed, and it is hidden again so that only one dialog
// is on screen at a time.
void SaveShot(const QDir& folder, const QString& file, settings::OptionDialogForm& form)
{
    form.Show();
    SaveImage(folder, file, form.grab().toImage());
    form.hide();
}

// A few program-scan edges and skip areas, and named banks.
void FillScanTables()
{
    const struct {
        const char* name;
        uint32_t low;
        uint32_t high;
    } ranges[] = {{"Airband", 118000000, 136975000}, {"2m Amateur", 144000000, 146000000},
                  {"Marine VHF", 156000000, 162025000}, {"70cm Amateur", 430000000, 440000000}};
    // One range feeds the same slot of three tables. For i = 1 the scan edge is 144000000 to
    // 146000000 with a last field of 1 % 2 = 1, the skip area is the first 25 kHz, 144000000 to
    // 144025000, and bank 1 takes the name.
    for (std::size_t i = 0; i < std::size(ranges); ++i) {
        memory::LiveTables.Scan[i] = {1, ranges[i].name, ranges[i].low, ranges[i].high, static_cast<int32_t>(i % 2)};
        memory::LiveTables.Skip[i] = {1, ranges[i].name, ranges[i].low, ranges[i].low + 25000, 1};
        memory::LiveTables.Bank[i].Name = ranges[i].name;
    }
}

} // namespace

void SaveDialogShots(const QDir& folder, const std::filesystem::path& scratch)
{
    // Copies by value, which must be taken before the first write below; the end of the function
    // restores MAIN from them.
    const core::sys_s savedMain = core::Sys[core::RxMain];
    const core::ram_rx_s savedRam = core::Ram.rx[core::RxMain];
    core::Common.Main = 1;
    core::Sys[core::RxMain].TrainFreq = 1500;
    core::Ram.rx[core::RxMain].UserTsHz = 12500;
    core::Ram.rx[core::RxMain].DupOffsetHz = 600000;
    core::sys_s& sys = core::Sys[core::RxMain];
    sys.Ctcss = 9;
    sys.Dtcs = 12;
    sys.DtcsP = 1;
    sys.P25Sql = 2;
    sys.Nac = 0x293;
    sys.Tgid = 1234;
    sys.UnitId = 98765;
    sys.dstar.DvSql = 1;
    // Two trailing blanks pad the call sign to eight characters.
    sys.dstar.CallSign = "JA1YAA  ";
    sys.dstar.DsqlCode = 10;
    core::Ram.rx[core::RxMain].PocketBeepArm[0] = 1;
    const core::scanset_s savedScan = core::ScanSet[core::RxMain];
    const core::scopeset_s savedScope = core::ScopeSet;
    core::scanset_s& scan = core::ScanSet[core::RxMain];
    scan.ProgNo = 3;
    scan.Pskip = 1;
    scan.MwBank = 25;
    scan.Skip = 1;
    scan.Mode = 1;
    scan.Lsb = scan.Usb = scan.Cw = 0;
    scan.Am = scan.Fm = scan.Wfm = 1;
    scan.DelayType = 1;
    scan.RestartDelay = 2;
    scan.WxChannel = 1;
    scan.PrioInterval = 5;
    core::ScopeSet.Wb_ena = 1;
    core::ScopeSet.Wb_afmoni = 1;
    core::ScopeSet.TimeFileInterval = 2;
    program::QtTimerService timers;
    core::InstallTimerService(&timers);
    // The event manager is built on the timer service, so it is declared after it and destroyed
    // before it.
    sheet::cmcEvMan bus(timers);
    sheet::InstallEvMan(&bus);
    FillScanTables();
    {
        program::MessageBoxPrompts prompts([] { return std::string(); });
        // The store, the registry helper and the prompts are declared before the dialogs that use
        // them, so they are destroyed after them.
        platform::Registry store(scratch / "dialogs");
        const core::RegistryHelper registry(store);
        settings::OptionDialogs dialogs(registry, prompts);
        SaveShot(folder, QStringLiteral("tsql.png"), dialogs.tsql);
        SaveShot(folder, QStringLiteral("dtcs.png"), dialogs.dtcs);
        SaveShot(folder, QStringLiteral("p25-digital-sql.png"), dialogs.p25);
        SaveShot(folder, QStringLiteral("dv-digital-sql.png"), dialogs.dstar);
        SaveShot(folder, QStringLiteral("train-canceller.png"), dialogs.train);
        SaveShot(folder, QStringLiteral("user-ts.png"), dialogs.userTs);
        SaveShot(folder, QStringLiteral("dup-offset.png"), dialogs.offset);
        // Two banks selected on MAIN, over what the dialogs read from the
        // settings.
        core::ScanSet[core::RxMain].banksel[1] = 1;
        core::ScanSet[core::RxMain].banksel[3] = 1;
        // The panel number goes into the file name, so a change in the order of the panels also
        // changes which picture each file holds.
        for (int kind = 0; kind < settings::ScanPanelCount; ++kind) {
            dialogs.scanSet.ShowPanel(core::RxMain, kind);
            SaveImage(folder, QStringLiteral("scan-set-%1.png").arg(kind), dialogs.scanSet.grab().toImage());
        }
        dialogs.scanSet.ShowPanel(core::RxMain, rxlogic::ScanPanelProgram);
        // The skip tab exists as a picture of its own because the loop above does not switch tabs.
        // Tab 0 is selected again before the SUB picture.
        dialogs.scanSet.SetTab(1);
        SaveImage(folder, QStringLiteral("scan-set-0-skip.png"), dialogs.scanSet.grab().toImage());
        dialogs.scanSet.SetTab(0);
        dialogs.scanSet.ShowPanel(core::RxSub, rxlogic::ScanPanelMemory);
        SaveImage(folder, QStringLiteral("scan-set-2-sub.png"), dialogs.scanSet.grab().toImage());
        dialogs.scanSet.hide();
    }
    // Both globals are cleared while the objects they point to still exist; the bus and the timers
    // die when the function returns.
    sheet::InstallEvMan(nullptr);
    core::InstallTimerService(nullptr);
    memory::ClearTables(memory::LiveTables);
    core::Sys[core::RxMain] = savedMain;
    core::ScanSet[core::RxMain] = savedScan;
    core::ScopeSet = savedScope;
    core::Ram.rx[core::RxMain] = savedRam;
}

} // namespace snapshot
