#include "app/dtmf/gui/DtmfRemoteActions.h"

#include "app/audio/TVoicePlay.h"
#include "app/dtmf/gui/TFormDtmfMes.h"

namespace dtmf {

DtmfRemoteActions::DtmfRemoteActions(TFormDtmfMes& messages, audio::TVoicePlay& voices)
    : messages_(messages), voices_(voices)
{
    InstallDtmfActionHooks(this);
}

DtmfRemoteActions::~DtmfRemoteActions()
{
    InstallDtmfActionHooks(nullptr);
}

void DtmfRemoteActions::ShowMessage(const std::string& text)
{
    messages_.ShowMessage(text);
}

// A new sound replaces one still playing: the players are stopped, and the
// second takes the file when the first is still ending its last block.
void DtmfRemoteActions::PlaySound(const std::filesystem::path& file)
{
    voices_.Stop();
    if (voices_.Play(file, true, -1, false, -1) & audio::TVoicePlay::kCore0Busy)
        voices_.Play(file, false, -1, true, -1);
}

} // namespace dtmf
