#pragma once

#include "app/core/TimerService.h"
#include "app/core/cmcTask.h"

#include <array>
#include <cstdint>

namespace engines {

// The S-meter maps that the panels' meters use, handed in by the program so
// that the monitor's cells read as the meters do.
struct MeterScale {
    // Level 0..255 to segments 0..28.
    uint16_t (*segments)(int level);
    // Segments to the signal class 0..3 and the bar length 0..10 of a cell.
    uint16_t (*signalClass)(int segments);
    uint16_t (*bar)(int segments);
};

// One cell of the monitor.
struct McmLevel {
    static constexpr uint8_t NarrowBand = 1;

    uint8_t flags = 0;
    int signalClass = 0;
    int bar = 0;
};

inline constexpr int McmCells = 25;
using McmLevels = std::array<McmLevel, McmCells>;

// The multi-channel monitor of the MAIN receiver: it watches the 25
// channels of one monitor bank, either scanning them over and over and
// keeping how strong each one was during the last pass, or staying on the
// selected channel and measuring that one. The receiver measures each
// channel itself: the engine hands it the channel with a scan request and
// reads back its scan status and S-meter. It steps on its own 50-ms task,
// which runs only while the monitor does, and on the link's status event;
// it owns MAIN through the scan lock as the monitor owner and steps aside
// while the weather alert asks for the receiver.
class mcmoni {
public:
    explicit mcmoni(const MeterScale& scale, core::TimerService& timers = core::CurrentTimerService());
    virtual ~mcmoni();
    mcmoni(const mcmoni&) = delete;
    mcmoni& operator=(const mcmoni&) = delete;

    // One of rxlogic::McmStates.
    int GetState() const { return state_; }
    int GetBank() const { return bank_; }
    int GetChannel() const { return selected_; }
    bool GetActiveNb() const { return activeNb_ != 0; }
    bool IsHolding() const;
    // The last completed pass, and the single channel's readings.
    const McmLevels& GetLevels() const { return listB_; }

    void Select(int bank, int channel);
    void ClearLevels();
    // Whether a channel to scan was found.
    bool StartScan();
    void StartSingle();
    void Stop();
    void TuneChannel(int n, bool asScanData);
    void TuneSelected();
    void SetHold(bool on);
    void SetActiveNb(bool on);
    void OnTask();

private:
    bool NextChannel(bool firstPass);
    void TickSingle();
    void TickScanning();
    void Measure(int32_t request);

    MeterScale scale_;
    core::cmcTask task_;
    bool inTask_ = false;
    int state_ = 0;
    int bank_ = 0;
    int position_ = 0;
    int selected_ = 0;
    uint8_t scanFlags_ = 0;
    int hold_ = 0;
    int resumeAfterMonitor_ = 0;
    int activeNb_ = 0;
    McmLevels listA_;
    McmLevels listB_;
};

} // namespace engines
