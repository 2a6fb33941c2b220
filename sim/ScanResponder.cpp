/*
 * Answers scan, tone-scan and weather-alert requests from a small state kept for each receiver.
 * Answer looks the command up in a table that names its receiver and its meaning; frequency and
 * tone commands only change the state, the others produce replies. The carriers and alert tones
 * placed by the test are what those replies are computed from, through StatusBits. A frequency or
 * tone must therefore be set before the scan request that is to use it.
 */
#include "sim/ScanResponder.h"

#include <algorithm>
#include <iterator>

namespace sim {
namespace {

// Drops the reverse flag in the top bit: 0x85 leaves tone number 5.
constexpr uint8_t kToneNumberMask = 0x7F;
constexpr int64_t kScanOnMask = 0x7F;
constexpr int64_t kToneScanOnMask = 0x03;

// The commands the scan side follows, and what they carry.
enum class Carries { Frequency, Tone, Scan, ToneScan, WxAlert };
struct ScanCommand {
    std::string_view prefix;
    Receiver receiver;
    Carries carries;
};
constexpr ScanCommand kScanCommands[] = {
    {"K0", Receiver::Main, Carries::Frequency}, {"K1", Receiver::Sub, Carries::Frequency},
    {"K2", Receiver::Main, Carries::Frequency}, {"K3", Receiver::Sub, Carries::Frequency},
    {"J51", Receiver::Main, Carries::Tone},     {"J71", Receiver::Sub, Carries::Tone},
    {"H8", Receiver::Main, Carries::Scan},      {"HC", Receiver::Sub, Carries::Scan},
    {"H6", Receiver::Main, Carries::ToneScan},  {"H7", Receiver::Sub, Carries::ToneScan},
    {"HA", Receiver::Main, Carries::WxAlert},   {"HE", Receiver::Sub, Carries::WxAlert},
};

} // namespace

std::vector<std::string> ScanResponder::Answer(std::string_view prefix, const std::vector<int64_t>& fields)
{
    const auto* command = std::find_if(std::begin(kScanCommands), std::end(kScanCommands),
                                       [prefix](const ScanCommand& c) { return c.prefix == prefix; });
    // The cases below read fields.front(), so a command without fields has to leave here, as does
    // an unknown prefix.
    if (command == std::end(kScanCommands) || fields.empty())
        return {};
    Side& side = SideOf(command->receiver);
    switch (command->carries) {
    case Carries::Frequency:
        side.frequency = static_cast<uint32_t>(fields.front());
        return {};
    case Carries::Tone:
        side.ctcss = static_cast<uint8_t>(fields.front() & kToneNumberMask);
        return {};
    case Carries::Scan:
        return ScanRequest(command->receiver, (fields.front() & kScanOnMask) != 0, false);
    case Carries::ToneScan:
        return ScanRequest(command->receiver, (fields.front() & kToneScanOnMask) != 0, true);
    case Carries::WxAlert:
        return WxAlertRequest(command->receiver, static_cast<int>(fields.front()));
    }
    return {};
}

std::vector<std::string> ScanResponder::SetSignal(Receiver receiver, uint32_t hz, Signal signal)
{
    Side& side = SideOf(receiver);
    // A second signal on the same frequency replaces the first. Carriers are matched by exact
    // frequency, so one placed 1 Hz away is not heard.
    side.carriers[hz] = signal;
    if (side.frequency != hz)
        return {};
    return {reply::Status(receiver, StatusBits(side))};
}

std::vector<std::string> ScanResponder::ClearSignal(Receiver receiver, uint32_t hz)
{
    Side& side = SideOf(receiver);
    side.carriers.erase(hz);
    if (side.frequency != hz)
        return {};
    // The carrier is already erased, so these bits are 0 and the host sees the squelch close.
    return {reply::Status(receiver, StatusBits(side))};
}

void ScanResponder::EndNextScan(Receiver receiver)
{
    // The flag stays set until a request that starts a scan uses it up; a request to stop leaves
    // it in place.
    SideOf(receiver).endNext = true;
}

uint32_t ScanResponder::Frequency(Receiver receiver) const
{
    return SideOf(receiver).frequency;
}

const ScanResponder::Signal* ScanResponder::SignalHere(const Side& side) const
{
    const auto signal = side.carriers.find(side.frequency);
    return signal == side.carriers.end() ? nullptr : &signal->second;
}

uint8_t ScanResponder::StatusBits(const Side& side) const
{
    const Signal* signal = SignalHere(side);
    if (signal == nullptr)
        return 0;
    uint8_t bits = reply::kBusy | reply::kAfOpen | reply::kSquelchOpen;
    // Tone 0 means none on both sides, so it must not count as a match. A carrier with tone 12
    // gives 0x2B when the receiver is set to 12, and 0x0B when it is set to anything else.
    if (signal->ctcss != 0 && signal->ctcss == side.ctcss)
        bits |= reply::kToneDetected;
    return bits;
}

void ScanResponder::SetWxAlert(Receiver receiver, int channel, bool on)
{
    std::set<int>& alerts = SideOf(receiver).wxAlerts;
    if (on)
        alerts.insert(channel);
    else
        alerts.erase(channel);
}

// A check of weather channel n (1 to 10) reports the check, then the alert
// tone or its absence; 0 ends a check.
std::vector<std::string> ScanResponder::WxAlertRequest(Receiver receiver, int channel)
{
    if (channel == 0)
        return {reply::WeatherAlertStatus(receiver, kWxIdle)};
    const bool alert = SideOf(receiver).wxAlerts.count(channel) != 0;
    return {reply::WeatherAlertStatus(receiver, kWxChecking),
            reply::WeatherAlertStatus(receiver, alert ? kWxAlert : kWxIdle)};
}

std::vector<std::string> ScanResponder::ScanRequest(Receiver receiver, bool on, bool tone)
{
    Side& side = SideOf(receiver);
    if (!on)
        return {reply::ScanStatus(receiver, kStopped)};
    // The scripted end comes before the look at the signals, so it answers even where a carrier is
    // present, and only once.
    if (side.endNext) {
        side.endNext = false;
        return {reply::ScanStatus(receiver, kEnded)};
    }
    const uint8_t bits = StatusBits(side);
    // A plain scan stops at a carrier whatever its tone; a tone scan needs the tone bit. Status
    // 0x0B is thus found by the first and reported as no signal by the second.
    const bool found = tone ? (bits & reply::kToneDetected) != 0 : bits != 0;
    if (!found)
        return {reply::Status(receiver, bits), reply::ScanStatus(receiver, kNoSignal)};
    return {reply::Status(receiver, bits), reply::ScanStatus(receiver, kSignal), reply::ScanStatus(receiver, kFound)};
}

} // namespace sim
