#pragma once

#include <cstdint>

namespace rigcore {

// The link events: the wParam of the registered message the link sends to
// the host's window when a reply of interest has arrived; the host then
// fetches the data with the getters. The message's lParam is always
// kRxNotifyLParam.
enum RxNotify : uint32_t {
    RxNotifyNone = 0,
    RxNotifyStatus = 1,       // scan, weather-alert or receiver status
    RxNotifyTick = 2,         // the host's own heartbeat; never sent by the link
    RxNotifyCallSign = 3,     // a D-STAR call sign
    RxNotifyTalkEnd = 4,      // the end of a D-STAR talk
    RxNotifyMessage = 5,      // a D-STAR message
    RxNotifySlowData = 6,     // D-STAR slow data
    RxNotifyP25RxID = 7,      // a P25 unit and talkgroup ID
    RxNotifyP25Mute = 8,      // the P25 mute state
    RxNotifyP25StConnect = 9, // the P25 station-connect state
};

inline constexpr const char* kRxNotifyMessageName = "WM_ORBAXKestRX";
inline constexpr intptr_t kRxNotifyLParam = 10;

} // namespace rigcore
