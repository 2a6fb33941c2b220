#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cells {

// Helpers of the value cells: which list a mode or filter cell offers, and
// the filters typed numbers pass through.

// The receiver's mode numbers the cells look at.
inline constexpr int ModeLsb = 0, ModeFm = 5, ModeWfm = 6, ModeDv = 7, ModeP25 = 8;

// Whether c is a decimal digit ('0' to '9').
bool IsDigit(int c);

// The mode list for a channel at the frequency: without LSB, USB and CW
// where the region plan blocks them, with DV and P25 where they can be used.
std::string_view ModeListForFrequency(uint32_t frequency);
// The filter list of the mode.
std::string_view FilterListForMode(int mode);

// Digits, '.' and '-' kept, cut to nine characters, read as a number and
// rounded half away from zero; 0 when no number can be read.
int32_t ParseIntegerText(std::string_view text);
// Every character removed that is neither a digit nor one of keep.
std::string KeepDigitsAnd(std::string_view text, std::string_view keep);
// Whether the text holds a digit.
bool HasDigit(std::string_view text);

// The clone bank (0 to 20, banks A to Y) that a clone bank sheet shows: the
// first comma-separated field of its parameters, digits only, minus 11 (the
// tree passes 11 to 31). -1 when the field names no bank.
int CloneBankOfSheet(std::string_view sheetParameters);

// Whether a page of the clone memory sheets has anything to print: pages 0
// to 10 are the hundreds of the clone channels (10 the scan edges), pages 11
// to 31 the banks A to Y; any other page has nothing.
bool ClonePageHasData(int page);
// Whether a page of the clone memory sheets is a bank's (from page 11 on).
bool IsCloneBankPage(int page);

} // namespace cells
