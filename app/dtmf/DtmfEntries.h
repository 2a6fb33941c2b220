#pragma once

#include "app/core/RegistryHelper.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace dtmf {

// The entries of a receiver's detail area and the window state kept in the
// registry.

inline constexpr std::size_t CommandLength = 20;
inline constexpr std::size_t PathLength = 256;

// A character a command may hold: "0"-"9", "A"-"D", "*" and "#"; lower-case
// "a"-"d" count as their upper case.
bool IsCommandCharacter(char c);

// A typed or pasted command as an entry keeps it: letters in upper case,
// every other character dropped, at most 20 characters.
std::string CommandOf(std::string_view text);

// A path (UTF-8) cut to at most 256 characters.
std::string PathOf(std::string_view text);

// The selected entry of the receiver takes the edits' texts, filtered as
// above.
void SetSelectedEntry(int rx, std::string_view command, std::string_view path);

// Selects entry 0 to 4; false when it was selected already.
bool SelectEntry(int rx, int entry);

// Sets the selected entry's action (0 message, 1 program or document, 2
// sound).
void SetSelectedAction(int rx, int32_t action);

// The detail area opens or closes. Result 1.
uint8_t ToggleDtmfDetail(int rx);

// The Detail key: for an entry whose action names a file, plays the accepted
// sound and lets the MAIN window's open dialog choose the entry's file,
// starting in the user's data folder; result 0. Refused (2) for a message.
uint8_t PickDtmfActionFile(int rx);

// The window's stored state: "Open" under "\Display\dtmf" and "Index" under
// "\Setting\dtmf" ("dtmf2" for SUB), out-of-range values as 0.
void LoadDtmfWindowState(int rx, const core::RegistryHelper& registry);
// Writes them with the window's place and visibility.
void SaveDtmfWindowState(int rx, const core::RegistryHelper& registry, int32_t top, int32_t left, bool visible);

} // namespace dtmf
