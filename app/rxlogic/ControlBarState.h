#pragma once

#include <cstdint>

namespace rxlogic {

// The control bar's members that the receiver logic and the panels read.
// Power-on fills the option units and the band-plan flag, the power
// sequences keep LinkPowered and PowerOnComplete, the audio switch keeps
// PcAudio and the panel arrangement PanelMode.
struct ControlBarState {
    uint8_t LinkPowered{};          // from the hand-over of the port to power-off
    uint8_t PowerOnComplete{};
    struct {
        uint8_t Dsp{};              // DSP unit
        uint8_t Dtmf2{};            // SUB DTMF decoder
        uint8_t Dstar{};            // D-STAR unit
        uint8_t P25{};              // P25 unit
    } Units;                        // option units fitted, as power-on found them
    uint8_t PcAudio{};              // the receiver's audio is routed to the PC
    int32_t PanelMode{};            // 0 component panels, 1 receiver panel, 2 compact panel
    // The tuner's band-plan flag: while set, the region's excluded ranges do
    // not apply (the cellular block still does).
    uint8_t ExclusionBypass{};
};

inline constexpr int32_t PanelComponents = 0;
inline constexpr int32_t PanelReceiver = 1;
inline constexpr int32_t PanelCompact = 2;

extern ControlBarState ControlBar;

} // namespace rxlogic
