#pragma once

#include <array>
#include <cstdint>

namespace core {

// The entry points of the link library that the program binds: their slots,
// the export bound into each slot of the MAIN and of the SUB table, and the
// shape of each call. Every argument and result is a 32-bit integer
// (frequencies travel as their unsigned bit pattern) or a pointer to a buffer
// the caller owns.

// The slots, named after their MAIN entry point. Slots 0, 33, 34, 72 and 78
// are empty in both tables.
enum class RxSlot : int {
    RsCheckTxErr = 1, RsSetDspUnitOn, RsSetDspOn, RsSetDspNr, RsSetDspAn, RsSetDtmfr,
    RsGetMachineType, RsSetMachineType, RsSendToneScan, RsSetComportNum, RsGetComportNum,
    RsGetComportDSRstat, RsPowerOff, RsPowerOn, RsSetFrequency, RsSetPllRefFrequency,
    RsSetMode, RsSetFilter, RsSetAfgain, RsSetAfmute, RsSetSql, RsSetSqlDly, RsSetMoni,
    RsSetIfshift, RsSetAgc, RsSetNb, RsSetAtt, RsSetVsc, RsSetCtcss, RsSetSpeaker,
    RsGetDSPowerOn, RsGetDSMode,
    RsGetDSBaud = 35, RsSetAfc, RsSetDiverCity, RsSetDtcs, RsSendBeep, RsSetToneCanceler,
    RsGetToneCanceler, RsSetApco25PowerOn, RsSetApco25Mode, RsSetApco25NACSet,
    RsSetApco25TGIDSet, RsSetApco25UnitIDSet, RsSetDSPowerOn, RsSetDSMode,
    RsSetDSCallSignSet, RsSetDSDSQL, RsSetDSBaud, RsSetMoniType, RsGetFrequency,
    RsGetPllRefFrequency, RsGetMode, RsGetFilter, RsGetAfgain, RsGetAfmute, RsGetSql,
    RsGetMoni, RsGetIfshift, RsGetAgc, RsGetNb, RsGetAtt, RsGetVsc, RsGetCtcss,
    RsGetSpeaker, RsGetBusy, RsGetAfopen, RsGetVscbusy, RsGetToneDet,
    RsGetSqlOpen = 73, RsGetRxerr, RsGetSmeter, RsGetCmeter, RsGetDtmfr,
    RsGetCmdStat = 79, RsGetVerSCI, RsGetVerCPU, RsGetUnitOption, RsGetMatrixVersion,
    RsGetMatrix, RsGetFirmType, RsGetPublicFirmVer, RsGetPrivateFirmVer, RsGetPowerOnStat,
    RsGetScanStat, RsGetScopeBuff, RsGetWXAlertStat, RsSendFreq, RsSendScan, RsSendScope,
    RsSetScanRxData, RsSetScanRxDataVora, RsSetScanRxDataVoraNew, RsSendWXAlert,
    RsSetHwndScanNotify, RsGetDiverCity, RsGetDtcs, RsGetApco25PowerOn, RsGetApco25Mode,
    RsGetApco25NACSet, RsGetApco25TGIDSet, RsGetApco25UnitIDSet, RsGetP25RxID,
    RsGetP25Mute, RsGetRxCallSign, RsGetTalkEnd, RsGetRxMessage, RsGetSlowData,
    RsSendOneShotAfMute, RsSendMute, RsGetP25StConnect, RsGetDiversityStat, RsSendCtcss,
    RsSendDtcs, RsCl_CommOpen_dummy, RsCl_CommClose_dummy, RsCl_Start, RsCl_Stop,
    RsCl_GetCommError, RsCl_Send, RsCl_Read, RsCl_Get_TxBufferCount,
};

inline constexpr int RxSlotCount = 127;

// The call shapes of the entry points.
enum class RxSignature {
    None,           // an empty slot
    Get,            // int32_t ()
    Set,            // int32_t (int32_t)
    Pair,           // int32_t (int32_t, int32_t)
    Scope,          // state, points, dwell, pitch
    P25RxId,        // call status byte, talkgroup, unit ID out
    RxCallSign,     // 3 header bytes, 36 call-sign bytes out
    BytesOut,       // a buffer the library fills
    BytesIn,        // 8 call-sign bytes
    ScanRxData,     // frequency, mode, filter, attenuator, CTCSS, PLL reference
    ScanRxDataVora, // the sixteen values of a whole channel
    ScanRxDataVoraNew, // the same and a flag
    CloneSend,      // bytes, count
    CloneRead,      // buffer, size
};

template <RxSignature> struct RxSignatureType;
template <> struct RxSignatureType<RxSignature::None> { using type = int32_t (*)(); };
template <> struct RxSignatureType<RxSignature::Get> { using type = int32_t (*)(); };
template <> struct RxSignatureType<RxSignature::Set> { using type = int32_t (*)(int32_t); };
template <> struct RxSignatureType<RxSignature::Pair> { using type = int32_t (*)(int32_t, int32_t); };
template <> struct RxSignatureType<RxSignature::Scope> { using type = int32_t (*)(int32_t, int32_t, int32_t, int32_t); };
template <> struct RxSignatureType<RxSignature::P25RxId> { using type = int32_t (*)(uint8_t*, int32_t*, int32_t*); };
template <> struct RxSignatureType<RxSignature::RxCallSign> { using type = int32_t (*)(uint8_t*, uint8_t*); };
template <> struct RxSignatureType<RxSignature::BytesOut> { using type = int32_t (*)(uint8_t*); };
template <> struct RxSignatureType<RxSignature::BytesIn> { using type = int32_t (*)(const uint8_t*); };
template <> struct RxSignatureType<RxSignature::ScanRxData> {
    using type = int32_t (*)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);
};
template <> struct RxSignatureType<RxSignature::ScanRxDataVora> {
    using type = int32_t (*)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                             int32_t, int32_t, int32_t, const uint8_t*, int32_t, int32_t, int32_t);
};
template <> struct RxSignatureType<RxSignature::ScanRxDataVoraNew> {
    using type = int32_t (*)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                             int32_t, int32_t, int32_t, const uint8_t*, int32_t, int32_t, int32_t, int32_t);
};
template <> struct RxSignatureType<RxSignature::CloneSend> { using type = int32_t (*)(const uint8_t*, int32_t); };
template <> struct RxSignatureType<RxSignature::CloneRead> { using type = int32_t (*)(uint8_t*, int32_t); };

// One slot: the export bound into the MAIN table and into the SUB table
// (nullptr: that table's slot stays empty), and its call shape.
struct RxSlotEntry {
    const char* mainName;
    const char* subName;
    RxSignature signature;
};

// The slots in order, bound by name. Slot 61's SUB name is not exported
// by the library, so that slot stays empty; nothing calls it.
inline constexpr std::array<RxSlotEntry, RxSlotCount> RxSlotTable = {{
    {nullptr, nullptr, RxSignature::None},
    {"RsCheckTxErr", nullptr, RxSignature::Get}, // 1
    {"RsSetDspUnitOn", nullptr, RxSignature::Set}, // 2
    {"RsSetDspOn", nullptr, RxSignature::Set}, // 3
    {"RsSetDspNr", nullptr, RxSignature::Set}, // 4
    {"RsSetDspAn", nullptr, RxSignature::Set}, // 5
    {"RsSetDtmfr", "RsSetDtmfr_Sub", RxSignature::Set}, // 6
    {"RsGetMachineType", nullptr, RxSignature::Get}, // 7
    {"RsSetMachineType", nullptr, RxSignature::Set}, // 8
    {"RsSendToneScan", "RsSendToneScan_Sub", RxSignature::Set}, // 9
    {"RsSetComportNum", nullptr, RxSignature::Set}, // 10
    {"RsGetComportNum", nullptr, RxSignature::Get}, // 11
    {"RsGetComportDSRstat", nullptr, RxSignature::Get}, // 12
    {"RsPowerOff", nullptr, RxSignature::Get}, // 13
    {"RsPowerOn", nullptr, RxSignature::Set}, // 14
    {"RsSetFrequency", "RsSetFrequency_Sub", RxSignature::Set}, // 15
    {"RsSetPllRefFrequency", "RsSetPllRefFrequency_Sub", RxSignature::Set}, // 16
    {"RsSetMode", "RsSetMode_Sub", RxSignature::Set}, // 17
    {"RsSetFilter", "RsSetFilter_Sub", RxSignature::Set}, // 18
    {"RsSetAfgain", "RsSetAfgain_Sub", RxSignature::Set}, // 19
    {"RsSetAfmute", "RsSetAfmute_Sub", RxSignature::Set}, // 20
    {"RsSetSql", "RsSetSql_Sub", RxSignature::Set}, // 21
    {"RsSetSqlDly", nullptr, RxSignature::Set}, // 22
    {"RsSetMoni", "RsSetMoni_Sub", RxSignature::Set}, // 23
    {"RsSetIfshift", nullptr, RxSignature::Set}, // 24
    {"RsSetAgc", "RsSetAgc_Sub", RxSignature::Set}, // 25
    {"RsSetNb", "RsSetNb_Sub", RxSignature::Set}, // 26
    {"RsSetAtt", "RsSetAtt_Sub", RxSignature::Set}, // 27
    {"RsSetVsc", "RsSetVsc_Sub", RxSignature::Set}, // 28
    {"RsSetCtcss", "RsSetCtcss_Sub", RxSignature::Set}, // 29
    {"RsSetSpeaker", nullptr, RxSignature::Set}, // 30
    {"RsGetDSPowerOn", nullptr, RxSignature::Get}, // 31
    {"RsGetDSMode", nullptr, RxSignature::Get}, // 32
    {nullptr, nullptr, RxSignature::None},
    {nullptr, nullptr, RxSignature::None},
    {"RsGetDSBaud", nullptr, RxSignature::Get}, // 35
    {"RsSetAfc", "RsSetAfc_Sub", RxSignature::Set}, // 36
    {"RsSetDiverCity", nullptr, RxSignature::Set}, // 37
    {"RsSetDtcs", "RsSetDtcs_Sub", RxSignature::Set}, // 38
    {"RsSendBeep", "RsSendBeep_Sub", RxSignature::Pair}, // 39
    {"RsSetToneCanceler", "RsSetToneCanceler_Sub", RxSignature::Set}, // 40
    {"RsGetToneCanceler", "RsGetToneCanceler_Sub", RxSignature::Get}, // 41
    {"RsSetApco25PowerOn", nullptr, RxSignature::Set}, // 42
    {"RsSetApco25Mode", nullptr, RxSignature::Set}, // 43
    {"RsSetApco25NACSet", nullptr, RxSignature::Set}, // 44
    {"RsSetApco25TGIDSet", nullptr, RxSignature::Set}, // 45
    {"RsSetApco25UnitIDSet", nullptr, RxSignature::Set}, // 46
    {"RsSetDSPowerOn", nullptr, RxSignature::Set}, // 47
    {"RsSetDSMode", nullptr, RxSignature::Set}, // 48
    {"RsSetDSCallSignSet", nullptr, RxSignature::BytesIn}, // 49
    {"RsSetDSDSQL", nullptr, RxSignature::Set}, // 50
    {"RsSetDSBaud", nullptr, RxSignature::Set}, // 51
    {"RsSetMoniType", nullptr, RxSignature::Set}, // 52
    {"RsGetFrequency", "RsGetFrequency_Sub", RxSignature::Get}, // 53
    {"RsGetPllRefFrequency", "RsGetPllRefFrequency_Sub", RxSignature::Get}, // 54
    {"RsGetMode", "RsGetMode_Sub", RxSignature::Get}, // 55
    {"RsGetFilter", "RsGetFilter_Sub", RxSignature::Get}, // 56
    {"RsGetAfgain", "RsGetAfgain_Sub", RxSignature::Get}, // 57
    {"RsGetAfmute", "RsGetAfmute_Sub", RxSignature::Get}, // 58
    {"RsGetSql", "RsGetSql_Sub", RxSignature::Get}, // 59
    {"RsGetMoni", "RsGetMoni_Sub", RxSignature::Get}, // 60
    {"RsGetIfshift", "RsGetIfshift_Sub", RxSignature::Get}, // 61
    {"RsGetAgc", "RsGetAgc_Sub", RxSignature::Get}, // 62
    {"RsGetNb", "RsGetNb_Sub", RxSignature::Get}, // 63
    {"RsGetAtt", "RsGetAtt_Sub", RxSignature::Get}, // 64
    {"RsGetVsc", "RsGetVsc_Sub", RxSignature::Get}, // 65
    {"RsGetCtcss", "RsGetCtcss_Sub", RxSignature::Get}, // 66
    {"RsGetSpeaker", nullptr, RxSignature::Get}, // 67
    {"RsGetBusy", "RsGetBusy_Sub", RxSignature::Get}, // 68
    {"RsGetAfopen", "RsGetAfopen_Sub", RxSignature::Get}, // 69
    {"RsGetVscbusy", "RsGetVscbusy_Sub", RxSignature::Get}, // 70
    {"RsGetToneDet", "RsGetToneDet_Sub", RxSignature::Get}, // 71
    {nullptr, nullptr, RxSignature::None},
    {"RsGetSqlOpen", "RsGetSqlOpen_Sub", RxSignature::Get}, // 73
    {"RsGetRxerr", "RsGetRxerr_Sub", RxSignature::Get}, // 74
    {"RsGetSmeter", "RsGetSmeter_Sub", RxSignature::Get}, // 75
    {"RsGetCmeter", "RsGetCmeter_Sub", RxSignature::Get}, // 76
    {"RsGetDtmfr", "RsGetDtmfr_Sub", RxSignature::Get}, // 77
    {nullptr, nullptr, RxSignature::None},
    {"RsGetCmdStat", nullptr, RxSignature::Get}, // 79
    {"RsGetVerSCI", nullptr, RxSignature::Get}, // 80
    {"RsGetVerCPU", nullptr, RxSignature::Get}, // 81
    {"RsGetUnitOption", nullptr, RxSignature::Get}, // 82
    {"RsGetMatrixVersion", nullptr, RxSignature::Get}, // 83
    {"RsGetMatrix", nullptr, RxSignature::Get}, // 84
    {"RsGetFirmType", nullptr, RxSignature::Get}, // 85
    {"RsGetPublicFirmVer", nullptr, RxSignature::Get}, // 86
    {"RsGetPrivateFirmVer", nullptr, RxSignature::Get}, // 87
    {"RsGetPowerOnStat", nullptr, RxSignature::Get}, // 88
    {"RsGetScanStat", "RsGetScanStat_Sub", RxSignature::Get}, // 89
    {"RsGetScopeBuff", nullptr, RxSignature::Set}, // 90
    {"RsGetWXAlertStat", "RsGetWXAlertStat_Sub", RxSignature::Get}, // 91
    {"RsSendFreq", "RsSendFreq_Sub", RxSignature::Get}, // 92
    {"RsSendScan", "RsSendScan_Sub", RxSignature::Set}, // 93
    {"RsSendScope", nullptr, RxSignature::Scope}, // 94
    {"RsSetScanRxData", "RsSetScanRxData_Sub", RxSignature::ScanRxData}, // 95
    {"RsSetScanRxDataVora", "RsSetScanRxDataVora_Sub", RxSignature::ScanRxDataVora}, // 96
    {"RsSetScanRxDataVoraNew", "RsSetScanRxDataVora_SubNew", RxSignature::ScanRxDataVoraNew}, // 97
    {"RsSendWXAlert", "RsSendWXAlert_Sub", RxSignature::Set}, // 98
    {"RsSetHwndScanNotify", nullptr, RxSignature::Set}, // 99
    {"RsGetDiverCity", nullptr, RxSignature::Get}, // 100
    {"RsGetDtcs", "RsGetDtcs_Sub", RxSignature::Get}, // 101
    {"RsGetApco25PowerOn", nullptr, RxSignature::Get}, // 102
    {"RsGetApco25Mode", nullptr, RxSignature::Get}, // 103
    {"RsGetApco25NACSet", nullptr, RxSignature::Get}, // 104
    {"RsGetApco25TGIDSet", nullptr, RxSignature::Get}, // 105
    {"RsGetApco25UnitIDSet", nullptr, RxSignature::Get}, // 106
    {"RsGetP25RxID", nullptr, RxSignature::P25RxId}, // 107
    {"RsGetP25Mute", nullptr, RxSignature::Get}, // 108
    {"RsGetRxCallSign", nullptr, RxSignature::RxCallSign}, // 109
    {"RsGetTalkEnd", nullptr, RxSignature::Get}, // 110
    {"RsGetRxMessage", nullptr, RxSignature::BytesOut}, // 111
    {"RsGetSlowData", nullptr, RxSignature::BytesOut}, // 112
    {"RsSendOneShotAfMute", nullptr, RxSignature::Set}, // 113
    {"RsSendMute", "RsSendMute_Sub", RxSignature::Set}, // 114
    {"RsGetP25StConnect", nullptr, RxSignature::Get}, // 115
    {"RsGetDiversityStat", nullptr, RxSignature::Get}, // 116
    {"RsSendCtcss", "RsSendCtcss_Sub", RxSignature::Set}, // 117
    {"RsSendDtcs", "RsSendDtcs_Sub", RxSignature::Set}, // 118
    {"RsCl_CommOpen_dummy", nullptr, RxSignature::Get}, // 119
    {"RsCl_CommClose_dummy", nullptr, RxSignature::Get}, // 120
    {"RsCl_Start", nullptr, RxSignature::Get}, // 121
    {"RsCl_Stop", nullptr, RxSignature::Get}, // 122
    {"RsCl_GetCommError", nullptr, RxSignature::Get}, // 123
    {"RsCl_Send", nullptr, RxSignature::CloneSend}, // 124
    {"RsCl_Read", nullptr, RxSignature::CloneRead}, // 125
    {"RsCl_Get_TxBufferCount", nullptr, RxSignature::Get}, // 126
}};

constexpr RxSignature SignatureOf(RxSlot slot)
{
    return RxSlotTable[static_cast<int>(slot)].signature;
}

template <RxSlot S>
using RxFunction = typename RxSignatureType<SignatureOf(S)>::type;

} // namespace core
