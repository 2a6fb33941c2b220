#include "app/core/OperatingState.h"
#include "app/program/gui/MessageBoxPrompts.h"
#include "app/settings/gui/OptionDialogs.h"
#include "tools/snapshot/SnapshotWindows.h"

#include <QDir>
#include <QImage>

namespace snapshot {
namespace {

void SaveShot(const QDir& folder, const QString& file, settings::OptionDialogForm& form)
{
    form.Show();
    SaveImage(folder, file, form.grab().toImage());
    form.hide();
}

} // namespace

void SaveDialogShots(const QDir& folder)
{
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
    sys.dstar.CallSign = "JA1YAA  ";
    sys.dstar.DsqlCode = 10;
    core::Ram.rx[core::RxMain].PocketBeepArm[0] = 1;
    {
        program::MessageBoxPrompts prompts([] { return std::string(); });
        settings::OptionDialogs dialogs(prompts);
        SaveShot(folder, QStringLiteral("tsql.png"), dialogs.tsql);
        SaveShot(folder, QStringLiteral("dtcs.png"), dialogs.dtcs);
        SaveShot(folder, QStringLiteral("p25-digital-sql.png"), dialogs.p25);
        SaveShot(folder, QStringLiteral("dv-digital-sql.png"), dialogs.dstar);
        SaveShot(folder, QStringLiteral("train-canceller.png"), dialogs.train);
        SaveShot(folder, QStringLiteral("user-ts.png"), dialogs.userTs);
        SaveShot(folder, QStringLiteral("dup-offset.png"), dialogs.offset);
    }
    core::Sys[core::RxMain] = savedMain;
    core::Ram.rx[core::RxMain] = savedRam;
}

} // namespace snapshot
