#pragma once

#include "app/core/StateSizes.h"
#include "app/core/cmcTick.h"

#include <array>
#include <cstdint>
#include <string>

namespace core {

// The scan of one receiver (scan kinds: EngineHooks.h).
struct scanstate_s {
    int32_t Kind{};
    int32_t AllAreas{};             // program scan without edges
    uint32_t Lower{};               // edges, Hz
    uint32_t Upper{};
    int32_t ToneKind{};             // 1 CTCSS, 0 DTCS
    uint8_t Down{};                 // direction: 1 down, 0 up
    uint8_t Holding{};              // stopped on a signal, waiting to resume
    int32_t ToneIndex{};            // code tried now, from 1
    uint8_t DirectionChanged{};     // the dial turned while scanning
    uint8_t Jumped{};               // the last step wrapped or skipped a range
    uint8_t Paused{};               // paused by the user
    int32_t DelayTime{};            // ms
    cmcTick SignalTimer;            // since the signal was last present
    cmcTick DelayTimer;             // since the scan stopped on the signal
    cmcTick SettleTimer;
    int32_t Held{};                 // another engine has the receiver
    int32_t SavedSignalTime{};      // the two timers' remaining times while held
    int32_t SavedDelayTime{};
};

// Run-time state of one receiver.
inline constexpr int32_t CentreMeterMiddle = 128;

struct ram_rx_s {
    uint8_t SnapToStepGrid{};
    int32_t UserTsHz{};             // user step of the current band
    int32_t DupOffsetHz{};          // duplex offset of the current band
    uint8_t DuplexFreqInUse{};
    uint32_t DuplexFreq{};
    uint32_t ParkedFreq{};          // kept while Freq is 0 because the receiver may not run
    uint8_t PocketBeepArm[4]{};     // tone squelch, DTCS, DV, P25
    uint8_t MonitorOn{};
    uint8_t DtmfDecode{};
    uint8_t Busy{};                 // busy as last polled
    uint8_t Spare{};
    int32_t SmeterLevel{};          // as last polled
    int32_t CentreMeter{CentreMeterMiddle};  // as last polled; 128 on frequency
    int32_t SmeterShown{};          // segments shown
    uint8_t PocketBeepHit{};
    cmcTick SquelchQuietTimer;      // 200 ms after the MONI flag changed
    cmcTick SmeterTimer;            // time base of the S-meter's decay
    int32_t LastDvSql{};            // last non-zero DV and P25 squelch choices
    int32_t LastP25Sql{};

    // Digital-call display.
    uint8_t DvSignal{};
    int32_t DvCallState{};
    int32_t DvCallKind{};
    uint8_t CallSignShown{};
    uint8_t MessageShown{};
    cmcTick CallSignTimer;
    std::string CallSignText[2];
    uint8_t P25CallActive{};
    uint8_t P25CallFlags{};
    int32_t P25CallTgid{};
    int32_t P25CallUnitId{};
    uint8_t P25Emergency{};
    uint8_t P25IdShown{};
    cmcTick P25IdTimer;
    std::string P25IdText[2];

    // P25 station-connect status, current and previous.
    int32_t PrioStationStatus[2]{};
    int32_t WxStationStatus[2]{};

    uint8_t SetterFlags[4]{};

    scanstate_s Scan;
};

// Run-time state; only Region is stored.
struct ram_s {
    int32_t Region{};               // region variant of the band plan, 0 to 14
    int32_t HighBandLevel{};
    uint8_t Region6{};
    uint8_t DvOption{};             // D-STAR option enabled
    uint8_t P25Option{};            // P25 option enabled
    char DecimalSeparator{};        // separators of the CSV files
    char ListSeparator{};
    int32_t HeldKey{};
    uint8_t RepeatRunning{};
    int32_t BeepLatch{};
    int32_t SpeakerOn{};
    int32_t DiversityStatus{};      // as last polled
    uint8_t CloneBusy{};
    ram_rx_s rx[ReceiverCount];
    // The band scope (MAIN only).
    int32_t ScopeKind{};            // 0 off, 1 FREQ, 2 TIME
    uint8_t ScopePaused{};          // by the user (FREQ kind)
    uint8_t ScopeSuspended{};       // while other engines hold MAIN (FREQ kind)
    std::array<uint8_t, 512> ScopeLevels{};   // per point, 128 the centre
    int32_t ScopePoints{};          // points asked for, 1 to 254
    uint32_t ScopeStepHz{};
    uint32_t ScopePitchHz{};        // between neighbouring points
    uint32_t ScopeDwell{};          // per point, ms
    std::array<std::array<uint8_t, 512>, 4> LevelHistory{};   // one ring per plot width
    std::array<int32_t, 4> LevelHistoryPos{};
};

extern ram_s Ram;

// Clears the run-time fields once the settings are loaded; the stored fields
// keep what the load gave them. The last digital squelch choices become 1.
void ResetRunState();

} // namespace core
