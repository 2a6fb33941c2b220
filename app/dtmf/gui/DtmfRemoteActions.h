#pragma once

#include "app/dtmf/DtmfActions.h"

namespace audio {
class TVoicePlay;
}

namespace dtmf {

class TFormDtmfMes;

// The remote actions as the program performs them: messages in the message
// window, sounds on the WAV players, files opened by the system layer.
// Installs itself for the decoders while it lives.
class DtmfRemoteActions final : public DtmfActionHooks {
public:
    DtmfRemoteActions(TFormDtmfMes& messages, audio::TVoicePlay& voices);
    ~DtmfRemoteActions() override;
    DtmfRemoteActions(const DtmfRemoteActions&) = delete;
    DtmfRemoteActions& operator=(const DtmfRemoteActions&) = delete;

    void ShowMessage(const std::string& text) override;
    void PlaySound(const std::filesystem::path& file) override;

private:
    TFormDtmfMes& messages_;
    audio::TVoicePlay& voices_;
};

} // namespace dtmf
