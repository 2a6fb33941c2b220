#pragma once

#include <cstdint>
#include <functional>

namespace core {

// Every change of the operating state that must reach the receiver sets the
// send flag (bit 0 of the send word); the command flush then passes the whole
// state to the link and clears the word. Every change that must be shown sets
// the refresh flag (bit 0 of the redraw byte), which the LCD timer answers.
extern uint16_t SendFlags;
extern uint8_t RefreshFlags;

inline constexpr uint16_t SendFlagBit = 1;
inline constexpr uint8_t RefreshFlagBit = 1;

void SetSendFlag();
void SetRefreshFlag();

// Told when a flag goes from clear to set, so that the program's timers run
// only while a flag waits for them. An empty function tells nobody.
struct ChangeListeners {
    std::function<void()> sendFlagRaised;
    std::function<void()> refreshFlagRaised;
};
void InstallChangeListeners(ChangeListeners listeners);

} // namespace core
