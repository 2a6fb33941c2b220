/*
 * Passes the digital-reception handlers' call indications on to the engines' functions of the same
 * names and returns their results unchanged. Two methods differ: ShowDvCallSign turns an empty
 * message into an absent one, and StationConnectChecks goes to the control bar's hooks instead.
 */
#include "app/program/EngineCallIndications.h"

#include "app/core/StateSizes.h"
#include "app/engines/DigitalCalls.h"
#include "app/program/ControlBarHooks.h"

#include <optional>

namespace program {

bool EngineCallIndications::TakeDvHeader(bool allBlank)
{
    // The engines:: qualifier is needed here and below: the bare name would find this member and
    // call itself without end.
    return engines::TakeDvHeader(allBlank);
}

void EngineCallIndications::ShowDvCallSign(const std::string& caller, const std::string& suffix,
                                           const std::string& message)
{
    // A call-sign event has no message; a message event always brings one.
    engines::ShowDvCallSign(caller, suffix, message.empty() ? std::nullopt : std::optional<std::string>(message));
}

void EngineCallIndications::SetDvCallKind(int kind)
{
    engines::SetDvCallKind(kind);
}

void EngineCallIndications::OnTalkEvent(bool talkEnded)
{
    engines::OnTalkEvent(talkEnded);
}

bool EngineCallIndications::TakeP25Call(uint8_t flags, int32_t talkgroup, int32_t unit)
{
    return engines::TakeP25Call(flags, talkgroup, unit);
}

void EngineCallIndications::ShowP25Ids(uint8_t flags, int32_t talkgroup, int32_t unit)
{
    engines::ShowP25Ids(flags, talkgroup, unit);
}

void EngineCallIndications::SetP25Emergency(bool on)
{
    engines::SetP25Emergency(on);
}

void EngineCallIndications::EndP25Display()
{
    engines::EndP25Display();
}

void EngineCallIndications::StationConnectChecks()
{
    // PrioTask runs before WxTask, both for the main receiver only.
    BarHooks().PrioTask(core::RxMain);
    BarHooks().WxTask(core::RxMain);
}

} // namespace program
