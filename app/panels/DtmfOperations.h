#pragma once

#include <cstdint>

namespace panels {

// The DTMF windows' keys: decoding on and off, remote actions, the detail
// area and the Detail key's file choice, for MAIN (operations 59, 60, 61,
// 70) and SUB (71, 72, 73, 82).
uint8_t OpDtmfOnOff();
uint8_t OpDtmfRemote();
uint8_t OpDtmfSet();
uint8_t OpDtmfDetail();
uint8_t OpDtmf2OnOff();
uint8_t OpDtmf2Remote();
uint8_t OpDtmf2Set();
uint8_t OpDtmf2Detail();

} // namespace panels
