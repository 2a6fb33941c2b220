#pragma once

#include "app/core/StateSizes.h"

#include <cstdint>
#include <string>

namespace core {

// The D-STAR squelch of one receiver.
struct dstar_s {
    int32_t DvSql{};        // 0 off, 1 DSQL, 2 CSQL
    std::string CallSign;   // call sign of the call-sign squelch
    int32_t DsqlCode{};     // digital squelch code
};

// What a receiver is tuned to: the part a memory channel also holds.
struct sys_com_s {
    uint32_t Freq{};        // Hz; 0 = the receiver does not run
    int32_t Mode{};
    int32_t Filter{};
    int32_t Dup{};          // duplex direction: 0 off, 1 minus, 2 plus
    int32_t Ts{};           // tuning-step index; 26 is the user step
    uint8_t Att{};
    int32_t Tone{};         // bits 0-1: 0 off, 1 tone squelch, 2 DTCS; bit 2 reverse
    int32_t Ctcss{};        // CTCSS tone number
    uint8_t TsqlR{};
    int32_t Dtcs{};         // DTCS code number
    int32_t DtcsP{};        // DTCS polarity
    uint8_t DtcsR{};
    int32_t Msk{};
    int32_t Train{};        // train canceller on
    int32_t TrainFreq{};    // train canceller frequency, Hz
    int32_t P25Sql{};       // 0 off, 1 NAC, 2 selective
    int32_t Nac{};
    int32_t Tgid{};
    int32_t UnitId{};
    dstar_s dstar;
};

// One receiver's operating state.
struct sys_s : sys_com_s {
    int32_t Bank{};                          // selected memory bank
    int32_t Ch{};                            // selected memory channel
    int32_t chOfBank[MemoryBankCount]{};     // last channel used per bank
    int32_t Band{};                          // current band, 0 to 11
    uint8_t Auto{};                          // auto mode
    int32_t AfGainR{};                       // AF gain sent to the receiver
    int32_t AfGainP{};                       // playback level of the PC route
    int32_t Sql{};
    uint8_t MuteR{};                         // receiver speaker muted (PC route)
    uint8_t MuteP{};                         // PC playback muted
    uint8_t Afc{};
    uint8_t Nb{};
    uint8_t Agc{};
    uint8_t Vsc{};
};

extern sys_s Sys[ReceiverCount];

} // namespace core
