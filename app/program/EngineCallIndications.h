#pragma once

#include "app/digital/DigitalCallIndications.h"

namespace program {

// The digital-reception handlers' call indications, given to the engines:
// the LCD texts, the call kinds and their blink, the save-and-restore
// machines, and the MAIN watches that read the P25 station-connect state.
class EngineCallIndications final : public digital::DigitalCallIndications {
public:
    bool TakeDvHeader(bool allBlank) override;
    void ShowDvCallSign(const std::string& caller, const std::string& suffix, const std::string& message) override;
    void SetDvCallKind(int kind) override;
    void OnTalkEvent(bool talkEnded) override;
    bool TakeP25Call(uint8_t flags, int32_t talkgroup, int32_t unit) override;
    void ShowP25Ids(uint8_t flags, int32_t talkgroup, int32_t unit) override;
    void SetP25Emergency(bool on) override;
    void EndP25Display() override;
    void StationConnectChecks() override;
};

} // namespace program
