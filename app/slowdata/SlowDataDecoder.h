#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace slowdata {

// The slow data of one event as the terminal takes it: the bytes with their
// escape coding removed, which a log gets unchanged, and the characters to
// show, each one or two bytes (a double-byte character whole), or a
// carriage return, line feed or backspace.
struct DecodedSlowData {
    std::vector<uint8_t> bytes;
    std::vector<std::string> characters;
};

// Turns the link's slow-data bytes into the terminal's bytes and characters.
// A byte 0xFF escapes the byte after it (0x0D, 0x0E and 0x0F stand for
// 0xFD, 0xFE and 0xFF, anything else for 0x00); an escape that ends an event
// is dropped. Printable bytes are shown (from 0x20 up but 0x7F; with the
// double-byte code page 0x20..0x7E, 0xA1..0xDF and whole double-byte
// characters, whose first byte may wait for the next event); a carriage
// return brings a line feed when chosen; other control bytes are not shown.
class SlowDataDecoder {
public:
    explicit SlowDataDecoder(bool doubleByte) : doubleByte_(doubleByte) {}

    void SetLineEndCrLf(bool on) { lineEndCrLf_ = on; }
    bool LineEndCrLf() const { return lineEndCrLf_; }

    DecodedSlowData Decode(const uint8_t* bytes, std::size_t count);

    // A byte that opens a double-byte character of the terminal.
    static bool IsLeadByte(uint8_t byte);

private:
    void Show(uint8_t byte, std::vector<std::string>& characters);
    bool IsPrintable(uint8_t byte) const;

    bool doubleByte_;
    bool lineEndCrLf_ = true;
    bool LeadPending = false;
    uint8_t LeadByte = 0;
};

} // namespace slowdata
