#include "app/program/gui/ProgramHooks.h"

#include "app/digital/DigitalReception.h"
#include "app/settings/gui/SettingsDialogs.h"
#include "app/slowdata/indSlowOut.h"

namespace program {

ProgramHooks::ProgramHooks(Parts parts) : parts_(parts)
{
    InstallControlBarHooks(this);
}

ProgramHooks::~ProgramHooks()
{
    InstallControlBarHooks(nullptr);
}

void ProgramHooks::OnDigitalEvent(uint32_t code)
{
    parts_.reception.OnLinkEvent(code);
}

void ProgramHooks::OnDvSlowData()
{
    parts_.reception.OnDvSlowData();
}

bool ProgramHooks::OpenSlowDataOutput(int com, int baud)
{
    return parts_.slowDataOutput.Open(com, baud);
}

void ProgramHooks::SlowDataOutputStep()
{
    parts_.slowDataOutput.CheckPort();
    parts_.slowDataOutput.Port().SendPending();
}

bool ProgramHooks::ShowPortDialog(LinkSession& session)
{
    return parts_.dialogs.ShowPortDialog(session);
}

void ProgramHooks::ShowDigitalPages(bool dstar, bool p25)
{
    parts_.dialogs.ShowDigitalPages(dstar, p25);
}

void ProgramHooks::ReloadSettingsDialog()
{
    parts_.dialogs.ReloadSettingsDialog();
}

} // namespace program
