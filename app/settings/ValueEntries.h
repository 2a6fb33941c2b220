#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace settings {

// The one-field value dialogs without their widgets: "Train Canceller"
// (the operated receiver's canceller frequency in Hz), "User TS" (a
// receiver's user tuning step, typed in kHz) and "DUP Offset" (a receiver's
// duplex offset, typed in MHz). The field's text comes from the operating
// state and goes back into it through the receiver logic's setters.

inline constexpr int32_t TrainFreqMin = 300;
inline constexpr int32_t TrainFreqMax = 3000;
inline constexpr int32_t TrainFreqStep = 10;
inline constexpr uint32_t UserStepMaxHz = 9999999;
inline constexpr uint32_t OffsetMaxHz = 1000000000;

// The operated receiver's canceller frequency, in decimal.
std::string TrainFreqText();
// The typed frequency limited to 300..3000 and rounded to the nearest 10
// (halves up) is stored and the send flag set; a text that is not a number
// keeps the stored frequency.
void ApplyTrainFreqText(std::string_view text);
// The up-down arrows: 10 Hz up or down within 300..3000; send flag.
void StepTrainFreq(bool up);

// The user step in kHz with up to 3 decimals: 12500 Hz shows as 12.5.
std::string UserStepText(int rx);
// The typed kHz in Hz, limited to 1..9999999; nullopt when the text is not
// a number (digits and one "." only).
std::optional<uint32_t> ReadStepHz(std::string_view text);

// The offset in MHz with up to 6 decimals: 600000 Hz shows as 0.6.
std::string OffsetText(int rx);
// The typed MHz in Hz, limited to 0..1000000000; nullopt when the text is
// not a number.
std::optional<uint32_t> ReadOffsetHz(std::string_view text);

// What an entry of the user-step or offset field did.
enum class ValueEntry {
    Stored,
    NotANumber,   // nothing changed
};

// Stores the typed step as the receiver's user step and selects it.
ValueEntry ApplyUserStepText(std::string_view text, int rx);
// Stores the typed offset and recomputes the receiver's duplex frequency.
ValueEntry ApplyOffsetText(std::string_view text, int rx);

} // namespace settings
