#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace display {

// The snapshot of everything the skinned panels show: their LCDs, lamps,
// knobs and key pictures. The engine keeps the current one, built from the
// operating state, and the previous one, what the painters last drew. Every
// per-receiver array has MAIN at index 0 and SUB at 1.

inline constexpr int LcdReceivers = 2;
inline constexpr int LcdDigits = 10;              // index 0 the 1-Hz digit, 9 the 1-GHz digit
inline constexpr int32_t LcdBlankDigit = 255;
// A digit's index counted from the 1-GHz end (a box of the panels' digit
// rows, a position of the ten-key entry) for its index counted from the
// 1-Hz end, and back: the flip is its own inverse. In the index's own type,
// a position or a subscript.
template <typename Index>
constexpr Index FlipDigitIndex(Index index)
{
    return static_cast<Index>(LcdDigits - 1) - index;
}
inline constexpr int LcdLampCount = 22;
inline constexpr int LcdDtmfLampCount = 11;
inline constexpr int LcdMenuKeyCount = 20;
inline constexpr int LcdScanLampCount = 6;
inline constexpr int LcdDtmfDigits = 20;
inline constexpr int LcdMcmCells = 25;

// One T for each receiver, indexed by the receiver number the builders and
// painters pass around (MAIN 0, SUB 1).
template <typename T>
struct PerReceiver {
    std::array<T, LcdReceivers> items{};
    T& operator[](int rx) { return items[static_cast<std::size_t>(rx)]; }
    const T& operator[](int rx) const { return items[static_cast<std::size_t>(rx)]; }
    bool operator==(const PerReceiver&) const = default;
};

// A caption with its title label.
struct lcdIF_tuner_text_tag {
    uint8_t shown{};
    std::string text;
    std::string title;
    bool operator==(const lcdIF_tuner_text_tag&) const = default;
};

struct lcdIF_tuner_ms_tag {
    uint8_t digitsGrey{};
    uint8_t lowDot{};                  // between the 1-kHz and 100-Hz digits
    uint8_t highDot{};                 // between the 1-MHz and 100-kHz digits
    std::array<int32_t, LcdDigits> digit{};
    uint8_t grey{};
    uint8_t tsShown{};
    std::string tsText;
    uint8_t tsMark{};                  // digit position with the step mark, 0 none
    lcdIF_tuner_text_tag memo;
    lcdIF_tuner_text_tag bank;
    uint8_t dupGrey{};
    uint8_t dup{};                     // 0 off, 1 DUP-, 2 DUP+
    bool operator==(const lcdIF_tuner_ms_tag&) const = default;
};

struct lcdIF_tuner_tag {
    uint8_t selSub{};
    PerReceiver<lcdIF_tuner_ms_tag> ms{};
    uint8_t blinkA{};
    uint8_t blinkB{};
};

// The mode and filter captions.
struct lcdIF_mode_text_tag {
    uint8_t grey{};
    uint8_t shown{};
    std::string text;
    bool operator==(const lcdIF_mode_text_tag&) const = default;
};

// Tone kinds.
inline constexpr uint8_t ToneKindNone = 0;
inline constexpr uint8_t ToneKindTsql = 1;
inline constexpr uint8_t ToneKindTsqlReverse = 2;
inline constexpr uint8_t ToneKindDtcs = 3;
inline constexpr uint8_t ToneKindDtcsReverse = 4;
inline constexpr uint8_t ToneKindDvSql1 = 5;
inline constexpr uint8_t ToneKindP25Sql1 = 7;

struct lcdIF_mode_ms_tag {
    lcdIF_mode_text_tag mode;
    lcdIF_mode_text_tag filter;
    uint8_t moni{};
    uint8_t mute{};
    uint8_t afc{};
    uint8_t agc{};
    uint8_t nb{};
    uint8_t att{};
    uint8_t toneKind{};
    uint8_t canceller{};               // 0 none, 1 MSK, 2 TRAIN, 3 VSC
    uint8_t pocketBeep{};
    std::array<uint8_t, 4> grey{};     // each the receiver's grey flag
    uint8_t filterIndex{};             // 2 when off
    uint8_t ifShift{};                 // 0..255, 128 when not shown
    uint8_t ifShown{};
    bool operator==(const lcdIF_mode_ms_tag&) const = default;
};

struct lcdIF_mode_tag {
    uint8_t selSub{};
    PerReceiver<lcdIF_mode_ms_tag> ms{};
};

struct lcdif_meter_condition_tag {
    uint8_t shown{};
    std::string label;
    std::string text;
    int32_t colour{};                  // 0x00BBGGRR
    bool operator==(const lcdif_meter_condition_tag&) const = default;
};

// Scan icons.
inline constexpr uint8_t ScanIconNone = 0;
inline constexpr uint8_t ScanIconProg = 1;
inline constexpr uint8_t ScanIconAutoMw = 2;
inline constexpr uint8_t ScanIconMemo = 3;
inline constexpr uint8_t ScanIconPrio = 4;
inline constexpr uint8_t ScanIconTone = 5;

// A caption of the band scope.
struct lcdIF_scope_text_tag {
    uint8_t shown{};
    std::string text;
    bool operator==(const lcdIF_scope_text_tag&) const = default;
};

struct lcdIF_scope_pause_tag {
    uint8_t shown{};
    int32_t centreHz{};                // sweep centre at the pause
    int32_t receiverHz{};
    bool operator==(const lcdIF_scope_pause_tag&) const = default;
};

// The band scope's captions and sweep; the level trace and history the
// scope panel draws from its own records.
struct lcdIF_scope_tag {
    uint8_t shownMode{};               // 1 FREQ, 2 TIME
    lcdIF_scope_text_tag step;         // sweep step
    lcdIF_scope_text_tag save;         // logging on
    uint8_t paused{};
    std::array<lcdIF_scope_text_tag, 3> index{};   // left, middle and right scale captions
    int32_t kind{};                    // running sweep: 0 stopped, 1 FREQ, 2 TIME
    lcdIF_scope_pause_tag pause;
    uint8_t limit{};                   // the pitch or point count was limited (not while paused)
    bool operator==(const lcdIF_scope_tag&) const = default;
};

struct lcdIF_meter_ms_tag {
    uint8_t busy{};
    lcdif_meter_condition_tag cond;
    uint8_t scanIcon{};
    uint8_t wxOn{};
    uint8_t smeter{};                  // segments 0..28
    uint8_t sqlMark{};                 // squelch position in segments
    uint8_t centre{};                  // 0 hidden, 1 below, 2 centred, 3 above
    bool operator==(const lcdIF_meter_ms_tag&) const = default;
};

struct lcdIF_meter_tag {
    uint8_t selSub{};
    PerReceiver<lcdIF_meter_ms_tag> ms{};
    uint8_t diversity{};
};

struct lcdIF_dtmf_tag {
    uint8_t detailOpen{};
    std::array<char, LcdDtmfDigits> digits{};   // 0 empty
    bool operator==(const lcdIF_dtmf_tag&) const = default;
};

// One cell of the multi-channel-monitor box.
struct mcmbox_box_tag {
    int32_t colour{};                  // 0x00BBGGRR
    int32_t channel{};
    std::string name;
    uint32_t frequency{};              // Hz
    uint8_t level{};                   // signal
    uint8_t selected{};
    uint8_t empty{};
    bool operator==(const mcmbox_box_tag&) const = default;
};

// The box's information line.
struct mcmbox_info_tag {
    int32_t colour{};
    int32_t channel{};
    std::string name;
    uint32_t frequency{};
    std::string text;
    int32_t state{};                   // 0 idle, 1 scanning, 2 one channel
    bool operator==(const mcmbox_info_tag&) const = default;
};

struct lcdIF_mcmbox_tag {
    std::array<mcmbox_box_tag, LcdMcmCells> box{};
    mcmbox_info_tag info;
    int32_t scanning{};
    bool operator==(const lcdIF_mcmbox_tag&) const = default;
};

struct lcdIF_knob_tag {
    int32_t dialAngle{};
    int32_t afGain{};
    int32_t sql{};
    int32_t ifShift{};
    int32_t scanSpeed{};
    int32_t scanDelay{};
    bool operator==(const lcdIF_knob_tag&) const = default;
};

// What the menu keys, the key painters and the knob painters read.
struct lcdIF_panel_tag {
    uint8_t selSub{};
    int32_t highlightKey{};
    uint8_t regionSet{};
    PerReceiver<uint8_t> dupOn{};
    std::array<uint8_t, LcdLampCount> lamp{};
    uint8_t dspOn{};
    uint8_t anfOn{};
    uint8_t nrOn{};
    PerReceiver<std::array<uint8_t, LcdDtmfLampCount>> dtmfLamp{};
    std::array<uint8_t, LcdMenuKeyCount> menuState{};
    PerReceiver<std::array<uint8_t, LcdScanLampCount>> scanLamp{};
    std::array<uint8_t, LcdReceivers> regionZero{};
    uint8_t p25Opt{};
    uint8_t dvOpt{};
    uint8_t regionWide{};
    uint8_t scopeMode{};
    PerReceiver<lcdIF_knob_tag> knob{};
    int32_t nrLevel{};
    bool operator==(const lcdIF_panel_tag&) const = default;
};

struct lcdIF_tag {
    uint8_t twoRx{};                   // SUB is shown beside MAIN
    uint8_t panelMode{};               // 0 components, 1 receiver panel, 2 compact panel
    uint8_t digitalOpt{};
    uint8_t dualModel{};
    lcdIF_tuner_tag tuner;
    lcdIF_mode_tag mode;
    lcdIF_meter_tag meter;
    lcdIF_scope_tag scope;
    PerReceiver<lcdIF_dtmf_tag> dtmf{};
    lcdIF_mcmbox_tag mcmbox;
    lcdIF_panel_tag panel;
};

} // namespace display
