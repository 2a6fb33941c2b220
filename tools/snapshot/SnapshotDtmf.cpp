#include "tools/snapshot/SnapshotWindows.h"

#include "tools/snapshot/ProgramPanels.h"

#include "app/core/Common.h"
#include "app/core/Dtmf.h"
#include "app/display/LcdEngine.h"
#include "app/dtmf/gui/TFormDtmf.h"
#include "app/dtmf/gui/TFormDtmfMes.h"
#include "app/rxlogic/ControlBarState.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>

#include <string>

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

void SetDtmfModel(bool dual)
{
    core::Common.mtype = dual ? 1 : 0;
    core::Common.Dual = dual ? 1 : 0;
    core::Common.Main = 1;
    rxlogic::ControlBar.PanelMode = rxlogic::PanelComponents;
}

// One window of the component arrangement, opened as its menu key opens it
// with its decoder given a burst, in its states: detail area closed, then
// open, then a command being typed.
void ShootWindow(const QDir& folder, const std::filesystem::path& scratch, bool dual, program::WindowRole role,
                 const std::string& decoded, const QString& name)
{
    ProgramPanels program(scratch / "dtmf");
    SetDtmfModel(dual);
    program::ComponentPanels& panels = program.Panels();
    dtmf::TFormDtmf& form = role == program::WindowRole::DtmfSub ? panels.DtmfSub() : panels.Dtmf();
    const int rx = form.Receiver();
    SetDecoder(rx, decoded);
    program.Arrange(rxlogic::PanelComponents);
    program.Open(role);
    for (const bool open : {false, true}) {
        core::Dtmf[rx].DtmfDetailOpen = open ? 1 : 0;
        core::Dtmf[rx].DtmfIndex = 2;
        form.SetDialogData();
        display::LcdFlags |= display::LcdDrawAll;
        program.Shoot(folder, form, QStringLiteral("%1-%2").arg(name, QLatin1String(open ? "open" : "closed")));
    }
    // Typing a command: the edit's focus gives the window its active title.
    QApplication::setActiveWindow(&form);
    form.CodeField().setFocus();
    SaveImage(folder, QStringLiteral("%1-editing.png").arg(name), form.grab().toImage());
}

} // namespace

void SaveDtmfShots(const QDir& folder, const std::filesystem::path& scratch)
{
    const std::string main = "1234567890ABCD*#1234";
    ShootWindow(folder, scratch, false, program::WindowRole::Dtmf, main, QStringLiteral("dtmf-main-single"));
    ShootWindow(folder, scratch, true, program::WindowRole::Dtmf, main, QStringLiteral("dtmf-main-dual"));
    ShootWindow(folder, scratch, true, program::WindowRole::DtmfSub, "A1B2", QStringLiteral("dtmf-sub-dual"));
    dtmf::TFormDtmfMes message;
    message.ShowMessage("Gate opened <b>by</b> the repeater's DTMF code 123, as asked on the net at 19:00.");
    SaveImage(folder, QStringLiteral("dtmf-message.png"), message.grab().toImage());
}

} // namespace snapshot
