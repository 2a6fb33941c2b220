#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace core {
struct sys_com_s;
}

namespace settings {

// The tone and digital squelch dialogs without their widgets. Every dialog
// shows and edits the operated receiver: its squelch fields and its
// pocket-beep arms. Changes set the send flag where the receiver must hear
// of them and the refresh flag where the panels show them.

// The digital squelch kinds.
inline constexpr int P25SquelchNac = 1;
inline constexpr int P25SquelchSelective = 2;
inline constexpr int DvSquelchDsql = 1;
inline constexpr int DvSquelchCsql = 2;

// TSQL and DTCS share their pattern: a reverse-action byte, a pocket-beep
// arm and a tone type with and without the reverse bit.
struct ToneSquelchKind {
    uint8_t core::sys_com_s::*reverse;
    int arm;
    int32_t tone;
};
extern const ToneSquelchKind TsqlKind;
extern const ToneSquelchKind DtcsKind;

// What the TSQL and DTCS dialogs show. The pocket-beep box can be ticked
// only without reverse action.
struct ToneSquelchView {
    int index = 0;          // the tone or code box's item
    int polarity = 0;       // DTCS: 0 normal, 1 reverse
    bool reverse = false;
    bool pocket = false;
    bool pocketEnabled = false;
};
// With reverse action on, the pocket beep is disarmed first.
ToneSquelchView ToneSquelchDialogData(const ToneSquelchKind& kind);
void SelectCtcssTone(int index);
void SelectDtcsCode(int index, int polarity);
// Reverse action follows the box; the tone type gains or loses its reverse
// bit, and reverse action disarms the pocket beep.
void SetReverseAction(const ToneSquelchKind& kind, bool on);

// Arms or disarms one of the operated receiver's pocket beeps
// (engines::ArmTsql ...).
void SetPocketBeepArm(int arm, bool on);

// The P25 dialog: the squelch kind (0 off, 1 NAC, 2 selective) and the NAC,
// talkgroup and unit IDs, each ID in decimal and hexadecimal.
struct P25Fields {
    std::string nac;
    std::string tgidDec;
    std::string tgidHex;
    std::string unitIdDec;
    std::string unitIdHex;
};
struct P25View {
    int squelch = 0;
    P25Fields fields;
    bool pocket = false;
    bool idsEnabled = false;    // only with the selective squelch
};
P25View P25DialogData();
// The field whose edit applies the fields; the NAC is always taken.
enum class P25Sender { Form, TgidDec, TgidHex, UnitIdDec, UnitIdHex };
// Numbers are limited to their ranges; a text that is not a number keeps
// the stored value.
void ApplyP25Fields(const P25Fields& fields, P25Sender sender);
void SetP25SquelchKind(int kind);

// The DV dialog: the squelch kind (0 off, 1 DSQL, 2 CSQL), the call sign
// and the code.
struct DvView {
    int squelch = 0;
    std::string callSign;       // without trailing blanks
    std::string code;
    bool pocket = false;
    bool callSignEnabled = false;
    bool codeEnabled = false;
};
DvView DvDialogData();
// Digits, upper-case letters, "/" and blanks only; an empty text is valid.
bool IsCallSignValid(std::string_view text);
// A valid call sign is stored padded to 8 characters, an invalid one is
// dropped; the code is limited to 0..99.
void ApplyDvFields(std::string_view callSign, std::string_view code);
void SetDvSquelchKind(int kind);

} // namespace settings
