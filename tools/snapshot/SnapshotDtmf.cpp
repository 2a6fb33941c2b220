#include "tools/snapshot/SnapshotWindows.h"

#include "app/core/Common.h"
#include "app/core/Dtmf.h"
#include "app/core/RegistryHelper.h"
#include "app/display/KeySprites.h"
#include "app/display/LcdEngine.h"
#include "app/display/LcdPainter.h"
#include "app/dtmf/gui/TFormDtmf.h"
#include "app/dtmf/gui/TFormDtmfMes.h"
#include "app/panels/KeyImageTable.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/skin/SkinBlits.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>

#include <memory>

namespace snapshot {
namespace {

// Decoding and remote actions on, a burst decoded, and the five entries
// filled, the third selected.
void SetDecoder(int rx, const std::string& decoded)
{
    core::dtmf_s& dtmf = core::Dtmf[rx];
    dtmf = {};
    dtmf.Dtmf = 1;
    dtmf.Remote = 1;
    dtmf.Actions[0] = {"123", 0, "Gate opened"};
    dtmf.Actions[1] = {"*9#", 1, "/home/user/bin/logger"};
    dtmf.Actions[2] = {"A1B2C3D4", 2, "/home/user/Documents/Zarn/ZN-DYXKest_Vora/alarm.wav"};
    dtmf.Actions[3] = {"0000", 0, "Net check"};
    dtmf.Actions[4] = {"#", 2, "beep.wav"};
    dtmf.DtmfDecodedText = decoded;
    std::copy(decoded.begin(), decoded.end(), dtmf.DtmfDigits);
    dtmf.DtmfDigitCount = static_cast<int32_t>(decoded.size());
}

void SetModel(bool dual)
{
    core::Common.mtype = dual ? 1 : 0;
    core::Common.Dual = dual ? 1 : 0;
    core::Common.Main = 1;
    core::ControlBar.PanelMode = 0;
}

// One window, its decoder given a burst, in its states: detail area closed,
// then open.
void ShootWindow(const QDir& folder, dtmf::TFormDtmf& form, const std::string& decoded, const QString& name)
{
    const int rx = form.Receiver();
    SetDecoder(rx, decoded);
    display::ResetLcd();
    display::ResetKeyStates();
    display::InstallLcdPainter(&form);
    panels::BindKeyImages(form);
    form.show();
    for (const bool open : {false, true}) {
        core::Dtmf[rx].DtmfDetailOpen = open ? 1 : 0;
        core::Dtmf[rx].DtmfIndex = 2;
        form.SetDialogData();
        display::LcdFlags |= display::LcdDrawAll;
        display::ForceLcdUpdate();
        SaveImage(folder, QStringLiteral("%1-%2.png").arg(name, QLatin1String(open ? "open" : "closed")),
                  form.grab().toImage());
    }
    // Typing a command: the edit's focus gives the window its active title.
    QApplication::setActiveWindow(&form);
    form.EditCode->setFocus();
    SaveImage(folder, QStringLiteral("%1-editing.png").arg(name), form.grab().toImage());
    form.hide();
    panels::ClearKeyImages();
    display::InstallLcdPainter(nullptr);
}

} // namespace

void SaveDtmfShots(const QDir& folder, const std::filesystem::path& scratch)
{
    const skin::ControlBarSheets sheets;
    platform::Registry store(scratch / "dtmf-registry");
    const core::RegistryHelper registry(store);
    for (const bool dual : {false, true}) {
        SetModel(dual);
        dtmf::TFormDtmf form(sheets, registry);
        const QString name = QStringLiteral("dtmf-main-%1").arg(QLatin1String(dual ? "dual" : "single"));
        ShootWindow(folder, form, "1234567890ABCD*#1234", name);
    }
    {
        dtmf::TFormDtmfSub form(sheets, registry);
        ShootWindow(folder, form, "A1B2", QStringLiteral("dtmf-sub-dual"));
    }
    dtmf::TFormDtmfMes message;
    message.ShowMessage("Gate opened <b>by</b> the repeater's DTMF code 123, as asked on the net at 19:00.");
    SaveImage(folder, QStringLiteral("dtmf-message.png"), message.grab().toImage());
    for (core::dtmf_s& dtmf : core::Dtmf)
        dtmf = {};
    SetModel(false);
}

} // namespace snapshot
