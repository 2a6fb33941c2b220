#pragma once

#include <cstdint>

// The functions the link library exports by name. Every argument and result
// is a 32-bit integer or a pointer to a buffer that stays the caller's; 8-bit
// results come in the low byte. A function with nothing to return returns 0,
// as does a buffer function given a null pointer or a negative count, which
// then does nothing. Functions for the SUB receiver end in "_Sub".
//
// Setters store the value and return it; the link sends it when it changed.
// Getters return what is stored or what the receiver last reported, and
// never ask the receiver. Frequencies are unsigned values in Hz, passed in
// the bits of the 32-bit argument.
#define RIGCORE_API __attribute__((visibility("default")))

extern "C" {

// The link: port, model, notification window, power, and its error flag.
RIGCORE_API int32_t RsSetComportNum(int32_t comNumber);
RIGCORE_API int32_t RsGetComportNum();
RIGCORE_API int32_t RsGetComportDSRstat();
RIGCORE_API int32_t RsGetComportCTSstat();
RIGCORE_API int32_t RsSetMachineType(int32_t type);
RIGCORE_API int32_t RsGetMachineType();
RIGCORE_API int32_t RsSetHwndScanNotify(int32_t window);
RIGCORE_API int32_t RsPowerOn(int32_t answerTimeoutMs);
RIGCORE_API int32_t RsPowerOff();
RIGCORE_API int32_t RsCheckTxErr();

// The receiver's identification: -1 from power-on until it has answered.
RIGCORE_API int32_t RsGetCmdStat();
RIGCORE_API int32_t RsGetVerSCI();
RIGCORE_API int32_t RsGetVerCPU();
RIGCORE_API int32_t RsGetUnitOption();
RIGCORE_API int32_t RsGetMatrixVersion();
RIGCORE_API int32_t RsGetMatrix();
RIGCORE_API int32_t RsGetFirmType();
RIGCORE_API int32_t RsGetPublicFirmVer();
RIGCORE_API int32_t RsGetPrivateFirmVer();
RIGCORE_API int32_t RsGetPowerOnStat();

// Settings of each receiver.
RIGCORE_API int32_t RsSetFrequency(int32_t hz);
RIGCORE_API int32_t RsSetFrequency_Sub(int32_t hz);
RIGCORE_API int32_t RsGetFrequency();
RIGCORE_API int32_t RsGetFrequency_Sub();
RIGCORE_API int32_t RsSetPllRefFrequency(int32_t hz);
RIGCORE_API int32_t RsSetPllRefFrequency_Sub(int32_t hz);
RIGCORE_API int32_t RsGetPllRefFrequency();
RIGCORE_API int32_t RsGetPllRefFrequency_Sub();
RIGCORE_API int32_t RsSetMode(int32_t mode);
RIGCORE_API int32_t RsSetMode_Sub(int32_t mode);
RIGCORE_API int32_t RsGetMode();
RIGCORE_API int32_t RsGetMode_Sub();
RIGCORE_API int32_t RsSetFilter(int32_t filter);
RIGCORE_API int32_t RsSetFilter_Sub(int32_t filter);
RIGCORE_API int32_t RsGetFilter();
RIGCORE_API int32_t RsGetFilter_Sub();
RIGCORE_API int32_t RsSetAfgain(int32_t gain);
RIGCORE_API int32_t RsSetAfgain_Sub(int32_t gain);
RIGCORE_API int32_t RsGetAfgain();
RIGCORE_API int32_t RsGetAfgain_Sub();
RIGCORE_API int32_t RsSetAfmute(int32_t on);
RIGCORE_API int32_t RsSetAfmute_Sub(int32_t on);
RIGCORE_API int32_t RsGetAfmute();
RIGCORE_API int32_t RsGetAfmute_Sub();
RIGCORE_API int32_t RsSetSql(int32_t level);
RIGCORE_API int32_t RsSetSql_Sub(int32_t level);
RIGCORE_API int32_t RsGetSql();
RIGCORE_API int32_t RsGetSql_Sub();
RIGCORE_API int32_t RsSetSqlDly(int32_t delay);
RIGCORE_API int32_t RsGetSqlDly();
RIGCORE_API int32_t RsSetMoni(int32_t on);
RIGCORE_API int32_t RsSetMoni_Sub(int32_t on);
RIGCORE_API int32_t RsGetMoni();
RIGCORE_API int32_t RsGetMoni_Sub();
RIGCORE_API int32_t RsSetIfshift(int32_t shift);
RIGCORE_API int32_t RsGetIfshift();
RIGCORE_API int32_t RsSetAgc(int32_t agc);
RIGCORE_API int32_t RsSetAgc_Sub(int32_t agc);
RIGCORE_API int32_t RsGetAgc();
RIGCORE_API int32_t RsGetAgc_Sub();
RIGCORE_API int32_t RsSetNb(int32_t nb);
RIGCORE_API int32_t RsSetNb_Sub(int32_t nb);
RIGCORE_API int32_t RsGetNb();
RIGCORE_API int32_t RsGetNb_Sub();
RIGCORE_API int32_t RsSetAfc(int32_t on);
RIGCORE_API int32_t RsSetAfc_Sub(int32_t on);
RIGCORE_API int32_t RsGetAfc();
RIGCORE_API int32_t RsGetAfc_Sub();
RIGCORE_API int32_t RsSetAtt(int32_t att);
RIGCORE_API int32_t RsSetAtt_Sub(int32_t att);
RIGCORE_API int32_t RsGetAtt();
RIGCORE_API int32_t RsGetAtt_Sub();
RIGCORE_API int32_t RsSetVsc(int32_t on);
RIGCORE_API int32_t RsSetVsc_Sub(int32_t on);
RIGCORE_API int32_t RsGetVsc();
RIGCORE_API int32_t RsGetVsc_Sub();
RIGCORE_API int32_t RsSetCtcss(int32_t tone);
RIGCORE_API int32_t RsSetCtcss_Sub(int32_t tone);
RIGCORE_API int32_t RsGetCtcss();
RIGCORE_API int32_t RsGetCtcss_Sub();
RIGCORE_API int32_t RsSetDtcs(int32_t code);
RIGCORE_API int32_t RsSetDtcs_Sub(int32_t code);
RIGCORE_API int32_t RsGetDtcs();
RIGCORE_API int32_t RsGetDtcs_Sub();
RIGCORE_API int32_t RsSetToneCanceler(int32_t value);
RIGCORE_API int32_t RsSetToneCanceler_Sub(int32_t value);
RIGCORE_API int32_t RsGetToneCanceler();
RIGCORE_API int32_t RsGetToneCanceler_Sub();
// The DTMF digit is reported by the receiver; the setter only overwrites it.
RIGCORE_API int32_t RsSetDtmfr(int32_t digit);
RIGCORE_API int32_t RsSetDtmfr_Sub(int32_t digit);
RIGCORE_API int32_t RsGetDtmfr();
RIGCORE_API int32_t RsGetDtmfr_Sub();

// Settings of the receiver as a whole and of its option units.
RIGCORE_API int32_t RsSetDiverCity(int32_t on);
RIGCORE_API int32_t RsGetDiverCity();
RIGCORE_API int32_t RsSetSpeaker(int32_t speaker);
RIGCORE_API int32_t RsGetSpeaker();
RIGCORE_API int32_t RsSetDspUnitOn(int32_t on);
RIGCORE_API int32_t RsGetDspUnitOn();
RIGCORE_API int32_t RsSetDspOn(int32_t on);
RIGCORE_API int32_t RsGetDspOn();
RIGCORE_API int32_t RsSetDspNr(int32_t level);
RIGCORE_API int32_t RsGetDspNr();
RIGCORE_API int32_t RsSetDspAn(int32_t on);
RIGCORE_API int32_t RsGetDspAn();
RIGCORE_API int32_t RsSetApco25PowerOn(int32_t on);
RIGCORE_API int32_t RsGetApco25PowerOn();
RIGCORE_API int32_t RsSetApco25Mode(int32_t mode);
RIGCORE_API int32_t RsGetApco25Mode();
RIGCORE_API int32_t RsSetApco25NACSet(int32_t nac);
RIGCORE_API int32_t RsGetApco25NACSet();
RIGCORE_API int32_t RsSetApco25TGIDSet(int32_t talkgroup);
RIGCORE_API int32_t RsGetApco25TGIDSet();
RIGCORE_API int32_t RsSetApco25UnitIDSet(int32_t unit);
RIGCORE_API int32_t RsGetApco25UnitIDSet();
RIGCORE_API int32_t RsSetDSPowerOn(int32_t on);
RIGCORE_API int32_t RsGetDSPowerOn();
RIGCORE_API int32_t RsSetDSMode(int32_t mode);
RIGCORE_API int32_t RsGetDSMode();
// The call sign set: 8 bytes.
RIGCORE_API int32_t RsSetDSCallSignSet(const uint8_t* callSignSet);
RIGCORE_API int32_t RsGetDSCallSignSet(uint8_t* callSignSet);
RIGCORE_API int32_t RsSetDSDSQL(int32_t code);
RIGCORE_API int32_t RsGetDSDSQL();
RIGCORE_API int32_t RsSetDSBaud(int32_t baud);
RIGCORE_API int32_t RsGetDSBaud();
RIGCORE_API int32_t RsSetMoniType(int32_t type);

// What the receiver reports.
RIGCORE_API int32_t RsGetBusy();
RIGCORE_API int32_t RsGetBusy_Sub();
RIGCORE_API int32_t RsGetAfopen();
RIGCORE_API int32_t RsGetAfopen_Sub();
RIGCORE_API int32_t RsGetVscbusy();
RIGCORE_API int32_t RsGetVscbusy_Sub();
RIGCORE_API int32_t RsGetSqlOpen();
RIGCORE_API int32_t RsGetSqlOpen_Sub();
RIGCORE_API int32_t RsGetToneDet();
RIGCORE_API int32_t RsGetToneDet_Sub();
RIGCORE_API int32_t RsGetRxerr();
RIGCORE_API int32_t RsGetRxerr_Sub();
RIGCORE_API int32_t RsGetSmeter();
RIGCORE_API int32_t RsGetSmeter_Sub();
RIGCORE_API int32_t RsGetCmeter();
RIGCORE_API int32_t RsGetCmeter_Sub();
RIGCORE_API int32_t RsGetScanStat();
RIGCORE_API int32_t RsGetScanStat_Sub();
RIGCORE_API int32_t RsGetWXAlertStat();
RIGCORE_API int32_t RsGetWXAlertStat_Sub();
RIGCORE_API int32_t RsGetDiversityStat();
RIGCORE_API int32_t RsGetScopeBuff(int32_t index);
RIGCORE_API int32_t RsGetStereoDet();
RIGCORE_API int32_t RsGetExtspJackIn();
// Digital receptions. The call sign: a 3-byte header and 36 bytes; the
// message: 32 bytes; slow data: 5 bytes, the result is how many are data.
RIGCORE_API int32_t RsGetRxCallSign(uint8_t* header, uint8_t* callSign);
RIGCORE_API int32_t RsGetTalkEnd();
RIGCORE_API int32_t RsGetRxMessage(uint8_t* message);
RIGCORE_API int32_t RsGetSlowData(uint8_t* chunk);
// Returns the unit ID, which it also writes.
RIGCORE_API int32_t RsGetP25RxID(uint8_t* callStatus, int32_t* talkgroup, int32_t* unit);
RIGCORE_API int32_t RsGetP25Mute();
RIGCORE_API int32_t RsGetP25StConnect();

// Sent at once, not through the scheduler.
RIGCORE_API int32_t RsSendFreq();
RIGCORE_API int32_t RsSendFreq_Sub();
RIGCORE_API int32_t RsSendMute(int32_t value);
RIGCORE_API int32_t RsSendMute_Sub(int32_t value);
RIGCORE_API int32_t RsSendBeep(int32_t high, int32_t low);
RIGCORE_API int32_t RsSendBeep_Sub(int32_t high, int32_t low);
RIGCORE_API int32_t RsSendCtcss(int32_t tone);
RIGCORE_API int32_t RsSendCtcss_Sub(int32_t tone);
RIGCORE_API int32_t RsSendDtcs(int32_t code);
RIGCORE_API int32_t RsSendDtcs_Sub(int32_t code);
RIGCORE_API int32_t RsSendScan(int32_t value);
RIGCORE_API int32_t RsSendScan_Sub(int32_t value);
RIGCORE_API int32_t RsSendToneScan(int32_t value);
RIGCORE_API int32_t RsSendToneScan_Sub(int32_t value);
RIGCORE_API int32_t RsSendWXAlert(int32_t value);
RIGCORE_API int32_t RsSendWXAlert_Sub(int32_t value);
RIGCORE_API int32_t RsSendScope(int32_t state, int32_t points, int32_t dwell, int32_t pitch);
RIGCORE_API int32_t RsSendOneShotAfMute(int32_t ms);
RIGCORE_API int32_t RsSendOneShotAfMute_Sub(int32_t ms);

// A receiver retuned to a channel in one step.
RIGCORE_API int32_t RsSetScanRxData(int32_t hz, int32_t mode, int32_t filter, int32_t att, int32_t ctcss,
                                    int32_t pllRef);
RIGCORE_API int32_t RsSetScanRxData_Sub(int32_t hz, int32_t mode, int32_t filter, int32_t att, int32_t ctcss,
                                        int32_t pllRef);
RIGCORE_API int32_t RsSetScanRxDataVora(int32_t hz, int32_t mode, int32_t filter, int32_t att, int32_t ctcss,
                                        int32_t dtcs, int32_t toneCanceler, int32_t p25Mode, int32_t p25Nac,
                                        int32_t p25Talkgroup, int32_t p25Unit, int32_t dsMode,
                                        const uint8_t* dsCallSignSet, int32_t dsDsql, int32_t vsc, int32_t pllRef);
RIGCORE_API int32_t RsSetScanRxDataVora_Sub(int32_t hz, int32_t mode, int32_t filter, int32_t att, int32_t ctcss,
                                            int32_t dtcs, int32_t toneCanceler, int32_t p25Mode, int32_t p25Nac,
                                            int32_t p25Talkgroup, int32_t p25Unit, int32_t dsMode,
                                            const uint8_t* dsCallSignSet, int32_t dsDsql, int32_t vsc,
                                            int32_t pllRef);
RIGCORE_API int32_t RsSetScanRxDataVoraNew(int32_t hz, int32_t mode, int32_t filter, int32_t att, int32_t ctcss,
                                           int32_t dtcs, int32_t toneCanceler, int32_t p25Mode, int32_t p25Nac,
                                           int32_t p25Talkgroup, int32_t p25Unit, int32_t dsMode,
                                           const uint8_t* dsCallSignSet, int32_t dsDsql, int32_t vsc,
                                           int32_t pllRef, int32_t scanFlag);
RIGCORE_API int32_t RsSetScanRxDataVora_SubNew(int32_t hz, int32_t mode, int32_t filter, int32_t att, int32_t ctcss,
                                               int32_t dtcs, int32_t toneCanceler, int32_t p25Mode, int32_t p25Nac,
                                               int32_t p25Talkgroup, int32_t p25Unit, int32_t dsMode,
                                               const uint8_t* dsCallSignSet, int32_t dsDsql, int32_t vsc,
                                               int32_t pllRef, int32_t scanFlag);

// The raw clone channel.
RIGCORE_API int32_t RsCl_CommOpen_dummy();
RIGCORE_API int32_t RsCl_CommClose_dummy();
RIGCORE_API int32_t RsCl_Start();
RIGCORE_API int32_t RsCl_Stop();
RIGCORE_API int32_t RsCl_Send(const uint8_t* bytes, int32_t count);
RIGCORE_API int32_t RsCl_Read(uint8_t* buffer, int32_t size);
RIGCORE_API int32_t RsCl_Get_TxBufferCount();
RIGCORE_API int32_t RsCl_GetCommError();

} // extern "C"
