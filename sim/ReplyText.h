#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace sim {

enum class Receiver { Main, Sub };

// The receiver's replies as the host reads them: a start letter, the rest of
// a fixed prefix, then upper-case hexadecimal fields, no separators, no line
// end. A value wider than its field is written with more digits, as the
// receiver would.
namespace reply {

// Status bits of Status().
inline constexpr uint8_t kBusy = 0x01;
inline constexpr uint8_t kAfOpen = 0x02;
inline constexpr uint8_t kVscBusy = 0x04;
inline constexpr uint8_t kSquelchOpen = 0x08;
inline constexpr uint8_t kToneDetected = 0x20;
inline constexpr uint8_t kRxError = 0x80;

// prefix followed by value in digits hexadecimal digits.
std::string Hex(std::string_view prefix, uint32_t value, int digits);

std::string Status(Receiver receiver, uint8_t bits);
std::string SMeter(Receiver receiver, uint8_t level);
std::string CentreMeter(Receiver receiver, uint8_t level);
std::string Dtmf(Receiver receiver, uint8_t code);
std::string ScanStatus(Receiver receiver, uint8_t status);
std::string WeatherAlertStatus(Receiver receiver, uint8_t status);
std::string DiversityStatus(uint8_t status);

// 16 band-scope samples for the points base to base + 15.
std::string ScopeSamples(uint8_t base, std::span<const uint8_t, 16> samples);

// D-STAR: a received call sign (3 header bytes, then 36 call-sign bytes:
// callSign cut or padded with blanks), the end of a talk, a received message
// (32 bytes: text cut or padded with blanks), slow data (the first 5 bytes of
// data; the count says how many are real, the rest are 0).
std::string CallSign(std::span<const uint8_t, 3> header, std::string_view callSign);
std::string TalkEnd(uint8_t value);
std::string Message(std::string_view text);
std::string SlowData(std::string_view data);

// P25: a received ID (call status, 16-bit talkgroup ID, 24-bit unit ID), the
// mute state, the station-connect state.
std::string P25RxId(uint8_t callStatus, uint16_t talkgroupId, uint32_t unitId);
std::string P25Mute(uint8_t value);
std::string P25StationConnect(uint8_t value);

} // namespace reply
} // namespace sim
