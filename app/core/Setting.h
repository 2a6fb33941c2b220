/*
 * Declares the one shared record of dialog settings, whose fields the general settings table binds
 * by address.
 */
#pragma once

#include <cstdint>
#include <string>

namespace core {

// Settings of the settings dialogs.
struct setting_s {
    // Each field here has a row in the general table, within GsFirstDigital to GsLastDigital.
    struct Dv {
        uint8_t baud{};
        uint8_t monidigi{};
        uint8_t Standby{};
        uint8_t SlowOn{};
        int32_t SlowCom{};
        int32_t SlowBaud{};
        uint8_t PopCallw{};
        uint8_t PopRMesw{};
        int32_t Termcrlf{};
        uint8_t PopCallp{};
        uint8_t Optpow{};
    } dv;
    struct P25 {
        uint8_t PopCallw{};
        uint8_t HexID{};
        uint8_t PopIDp{};
        uint8_t PopIDhex{};
        uint8_t Optpow{};
    } p25;
    int32_t sqlDelay{};
    uint8_t AudMix{};
    uint8_t BeepEnable{};           // confirmation beeps
    // Has no row in the settings tables, like AudMix, BeepEnable and PocketBeepRepeat.
    std::string PocketBeepFile;
    int32_t PocketBeepRepeat{};
};

extern setting_s Setting;

} // namespace core
