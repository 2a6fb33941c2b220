// The link library's interface, in one list: every function it exports, with
// its result and parameters, and where the program binds it. The library's
// declarations, the program's tables of entry points and the check of what
// the library exports are all made from this list.
//
// Every argument and result is a 32-bit integer or a pointer to a buffer that
// stays the caller's; 8-bit results come in the low byte. A function with
// nothing to return returns 0, as does a buffer function given a null pointer
// or a negative count, which then does nothing, and as does a function whose
// work failed: no exception leaves the library. Functions for the SUB
// receiver end in "_Sub".
//
// Setters store the value and return it; the link sends it when it changed.
// Getters return what is stored or what the receiver last reported, and
// never ask the receiver. Frequencies are unsigned values in Hz, passed in
// the bits of the 32-bit argument.
//
// A line of the list is one of:
//   RIGCORE_SLOT(slot, name, returnType, parameters)
//       an export the program binds into that slot of its MAIN table;
//   RIGCORE_SLOT_SUB(slot, name, sub, returnType, parameters)
//       the same, and its SUB twin, an export of the same type, which the
//       program binds into the same slot of its SUB table;
//   RIGCORE_SLOT_MISSING_SUB(slot, name, sub, returnType, parameters)
//       the same, but the library does not export the SUB twin the program
//       looks up, so that the SUB table's slot stays empty;
//   RIGCORE_UNBOUND(name, returnType, parameters)
//       an export the program does not bind.
//
// To use it, define the macros wanted and include this file; it has no
// include guard, so that one file can use it more than once, and it undefines
// every macro at its end. RIGCORE_EXPORT(name, returnType, parameters) sees
// each exported function once; the line macros left undefined pass their
// exports on to it, and RIGCORE_SLOT_SUB and RIGCORE_SLOT_MISSING_SUB pass
// their MAIN export on to RIGCORE_SLOT.

#ifndef RIGCORE_EXPORT
#define RIGCORE_EXPORT(name, returnType, parameters)
#endif
#ifndef RIGCORE_SLOT
#define RIGCORE_SLOT(slot, name, returnType, parameters) RIGCORE_EXPORT(name, returnType, parameters)
#endif
#ifndef RIGCORE_SLOT_SUB
#define RIGCORE_SLOT_SUB(slot, name, sub, returnType, parameters)                                                    \
    RIGCORE_SLOT(slot, name, returnType, parameters) RIGCORE_EXPORT(sub, returnType, parameters)
#endif
#ifndef RIGCORE_SLOT_MISSING_SUB
#define RIGCORE_SLOT_MISSING_SUB(slot, name, sub, returnType, parameters)                                            \
    RIGCORE_SLOT(slot, name, returnType, parameters)
#endif
#ifndef RIGCORE_UNBOUND
#define RIGCORE_UNBOUND(name, returnType, parameters) RIGCORE_EXPORT(name, returnType, parameters)
#endif

// The link: port, model, notification window, power, and its error flag.
RIGCORE_SLOT(10, RsSetComportNum, int32_t, (int32_t comNumber))
RIGCORE_SLOT(11, RsGetComportNum, int32_t, ())
RIGCORE_SLOT(12, RsGetComportDSRstat, int32_t, ())
RIGCORE_UNBOUND(RsGetComportCTSstat, int32_t, ())
RIGCORE_SLOT(8, RsSetMachineType, int32_t, (int32_t type))
RIGCORE_SLOT(7, RsGetMachineType, int32_t, ())
RIGCORE_SLOT(99, RsSetHwndScanNotify, int32_t, (int32_t window))
RIGCORE_SLOT(14, RsPowerOn, int32_t, (int32_t answerTimeoutMs))
RIGCORE_SLOT(13, RsPowerOff, int32_t, ())
RIGCORE_SLOT(1, RsCheckTxErr, int32_t, ())

// The receiver's identification: -1 from power-on until it has answered.
RIGCORE_SLOT(79, RsGetCmdStat, int32_t, ())
RIGCORE_SLOT(80, RsGetVerSCI, int32_t, ())
RIGCORE_SLOT(81, RsGetVerCPU, int32_t, ())
RIGCORE_SLOT(82, RsGetUnitOption, int32_t, ())
RIGCORE_SLOT(83, RsGetMatrixVersion, int32_t, ())
RIGCORE_SLOT(84, RsGetMatrix, int32_t, ())
RIGCORE_SLOT(85, RsGetFirmType, int32_t, ())
RIGCORE_SLOT(86, RsGetPublicFirmVer, int32_t, ())
RIGCORE_SLOT(87, RsGetPrivateFirmVer, int32_t, ())
RIGCORE_SLOT(88, RsGetPowerOnStat, int32_t, ())

// Settings of each receiver.
RIGCORE_SLOT_SUB(15, RsSetFrequency, RsSetFrequency_Sub, int32_t, (int32_t hz))
RIGCORE_SLOT_SUB(53, RsGetFrequency, RsGetFrequency_Sub, int32_t, ())
RIGCORE_SLOT_SUB(16, RsSetPllRefFrequency, RsSetPllRefFrequency_Sub, int32_t, (int32_t hz))
RIGCORE_SLOT_SUB(54, RsGetPllRefFrequency, RsGetPllRefFrequency_Sub, int32_t, ())
RIGCORE_SLOT_SUB(17, RsSetMode, RsSetMode_Sub, int32_t, (int32_t mode))
RIGCORE_SLOT_SUB(55, RsGetMode, RsGetMode_Sub, int32_t, ())
RIGCORE_SLOT_SUB(18, RsSetFilter, RsSetFilter_Sub, int32_t, (int32_t filter))
RIGCORE_SLOT_SUB(56, RsGetFilter, RsGetFilter_Sub, int32_t, ())
RIGCORE_SLOT_SUB(19, RsSetAfgain, RsSetAfgain_Sub, int32_t, (int32_t gain))
RIGCORE_SLOT_SUB(57, RsGetAfgain, RsGetAfgain_Sub, int32_t, ())
RIGCORE_SLOT_SUB(20, RsSetAfmute, RsSetAfmute_Sub, int32_t, (int32_t on))
RIGCORE_SLOT_SUB(58, RsGetAfmute, RsGetAfmute_Sub, int32_t, ())
RIGCORE_SLOT_SUB(21, RsSetSql, RsSetSql_Sub, int32_t, (int32_t level))
RIGCORE_SLOT_SUB(59, RsGetSql, RsGetSql_Sub, int32_t, ())
RIGCORE_SLOT(22, RsSetSqlDly, int32_t, (int32_t delay))
RIGCORE_UNBOUND(RsGetSqlDly, int32_t, ())
RIGCORE_SLOT_SUB(23, RsSetMoni, RsSetMoni_Sub, int32_t, (int32_t on))
RIGCORE_SLOT_SUB(60, RsGetMoni, RsGetMoni_Sub, int32_t, ())
RIGCORE_SLOT(24, RsSetIfshift, int32_t, (int32_t shift))
RIGCORE_SLOT_MISSING_SUB(61, RsGetIfshift, RsGetIfshift_Sub, int32_t, ())
RIGCORE_SLOT_SUB(25, RsSetAgc, RsSetAgc_Sub, int32_t, (int32_t agc))
RIGCORE_SLOT_SUB(62, RsGetAgc, RsGetAgc_Sub, int32_t, ())
RIGCORE_SLOT_SUB(26, RsSetNb, RsSetNb_Sub, int32_t, (int32_t nb))
RIGCORE_SLOT_SUB(63, RsGetNb, RsGetNb_Sub, int32_t, ())
RIGCORE_SLOT_SUB(36, RsSetAfc, RsSetAfc_Sub, int32_t, (int32_t on))
RIGCORE_UNBOUND(RsGetAfc, int32_t, ())
RIGCORE_UNBOUND(RsGetAfc_Sub, int32_t, ())
RIGCORE_SLOT_SUB(27, RsSetAtt, RsSetAtt_Sub, int32_t, (int32_t att))
RIGCORE_SLOT_SUB(64, RsGetAtt, RsGetAtt_Sub, int32_t, ())
RIGCORE_SLOT_SUB(28, RsSetVsc, RsSetVsc_Sub, int32_t, (int32_t on))
RIGCORE_SLOT_SUB(65, RsGetVsc, RsGetVsc_Sub, int32_t, ())
RIGCORE_SLOT_SUB(29, RsSetCtcss, RsSetCtcss_Sub, int32_t, (int32_t tone))
RIGCORE_SLOT_SUB(66, RsGetCtcss, RsGetCtcss_Sub, int32_t, ())
RIGCORE_SLOT_SUB(38, RsSetDtcs, RsSetDtcs_Sub, int32_t, (int32_t code))
RIGCORE_SLOT_SUB(101, RsGetDtcs, RsGetDtcs_Sub, int32_t, ())
RIGCORE_SLOT_SUB(40, RsSetToneCanceler, RsSetToneCanceler_Sub, int32_t, (int32_t value))
RIGCORE_SLOT_SUB(41, RsGetToneCanceler, RsGetToneCanceler_Sub, int32_t, ())
// The DTMF digit is reported by the receiver; the setter only overwrites it.
RIGCORE_SLOT_SUB(6, RsSetDtmfr, RsSetDtmfr_Sub, int32_t, (int32_t digit))
RIGCORE_SLOT_SUB(77, RsGetDtmfr, RsGetDtmfr_Sub, int32_t, ())

// Settings of the receiver as a whole and of its option units.
RIGCORE_SLOT(37, RsSetDiverCity, int32_t, (int32_t on))
RIGCORE_SLOT(100, RsGetDiverCity, int32_t, ())
RIGCORE_SLOT(30, RsSetSpeaker, int32_t, (int32_t speaker))
RIGCORE_SLOT(67, RsGetSpeaker, int32_t, ())
RIGCORE_SLOT(2, RsSetDspUnitOn, int32_t, (int32_t on))
RIGCORE_UNBOUND(RsGetDspUnitOn, int32_t, ())
RIGCORE_SLOT(3, RsSetDspOn, int32_t, (int32_t on))
RIGCORE_UNBOUND(RsGetDspOn, int32_t, ())
RIGCORE_SLOT(4, RsSetDspNr, int32_t, (int32_t level))
RIGCORE_UNBOUND(RsGetDspNr, int32_t, ())
RIGCORE_SLOT(5, RsSetDspAn, int32_t, (int32_t on))
RIGCORE_UNBOUND(RsGetDspAn, int32_t, ())
RIGCORE_SLOT(42, RsSetApco25PowerOn, int32_t, (int32_t on))
RIGCORE_SLOT(102, RsGetApco25PowerOn, int32_t, ())
RIGCORE_SLOT(43, RsSetApco25Mode, int32_t, (int32_t mode))
RIGCORE_SLOT(103, RsGetApco25Mode, int32_t, ())
RIGCORE_SLOT(44, RsSetApco25NACSet, int32_t, (int32_t nac))
RIGCORE_SLOT(104, RsGetApco25NACSet, int32_t, ())
RIGCORE_SLOT(45, RsSetApco25TGIDSet, int32_t, (int32_t talkgroup))
RIGCORE_SLOT(105, RsGetApco25TGIDSet, int32_t, ())
RIGCORE_SLOT(46, RsSetApco25UnitIDSet, int32_t, (int32_t unit))
RIGCORE_SLOT(106, RsGetApco25UnitIDSet, int32_t, ())
RIGCORE_SLOT(47, RsSetDSPowerOn, int32_t, (int32_t on))
RIGCORE_SLOT(31, RsGetDSPowerOn, int32_t, ())
RIGCORE_SLOT(48, RsSetDSMode, int32_t, (int32_t mode))
RIGCORE_SLOT(32, RsGetDSMode, int32_t, ())
// The call sign set: 8 bytes.
RIGCORE_SLOT(49, RsSetDSCallSignSet, int32_t, (const uint8_t* callSignSet))
RIGCORE_UNBOUND(RsGetDSCallSignSet, int32_t, (uint8_t* callSignSet))
RIGCORE_SLOT(50, RsSetDSDSQL, int32_t, (int32_t code))
RIGCORE_UNBOUND(RsGetDSDSQL, int32_t, ())
RIGCORE_SLOT(51, RsSetDSBaud, int32_t, (int32_t baud))
RIGCORE_SLOT(35, RsGetDSBaud, int32_t, ())
RIGCORE_SLOT(52, RsSetMoniType, int32_t, (int32_t type))

// What the receiver reports.
RIGCORE_SLOT_SUB(68, RsGetBusy, RsGetBusy_Sub, int32_t, ())
RIGCORE_SLOT_SUB(69, RsGetAfopen, RsGetAfopen_Sub, int32_t, ())
RIGCORE_SLOT_SUB(70, RsGetVscbusy, RsGetVscbusy_Sub, int32_t, ())
RIGCORE_SLOT_SUB(73, RsGetSqlOpen, RsGetSqlOpen_Sub, int32_t, ())
RIGCORE_SLOT_SUB(71, RsGetToneDet, RsGetToneDet_Sub, int32_t, ())
RIGCORE_SLOT_SUB(74, RsGetRxerr, RsGetRxerr_Sub, int32_t, ())
RIGCORE_SLOT_SUB(75, RsGetSmeter, RsGetSmeter_Sub, int32_t, ())
RIGCORE_SLOT_SUB(76, RsGetCmeter, RsGetCmeter_Sub, int32_t, ())
RIGCORE_SLOT_SUB(89, RsGetScanStat, RsGetScanStat_Sub, int32_t, ())
RIGCORE_SLOT_SUB(91, RsGetWXAlertStat, RsGetWXAlertStat_Sub, int32_t, ())
RIGCORE_SLOT(116, RsGetDiversityStat, int32_t, ())
RIGCORE_SLOT(90, RsGetScopeBuff, int32_t, (int32_t index))
RIGCORE_UNBOUND(RsGetStereoDet, int32_t, ())
RIGCORE_UNBOUND(RsGetExtspJackIn, int32_t, ())
// Digital receptions. The call sign: a 3-byte header and 36 bytes; the
// message: 32 bytes; slow data: 5 bytes, the result is how many are data.
RIGCORE_SLOT(109, RsGetRxCallSign, int32_t, (uint8_t* header, uint8_t* callSign))
RIGCORE_SLOT(110, RsGetTalkEnd, int32_t, ())
RIGCORE_SLOT(111, RsGetRxMessage, int32_t, (uint8_t* message))
RIGCORE_SLOT(112, RsGetSlowData, int32_t, (uint8_t* chunk))
// Returns the unit ID, which it also writes.
RIGCORE_SLOT(107, RsGetP25RxID, int32_t, (uint8_t* callStatus, int32_t* talkgroup, int32_t* unit))
RIGCORE_SLOT(108, RsGetP25Mute, int32_t, ())
RIGCORE_SLOT(115, RsGetP25StConnect, int32_t, ())

// Sent at once, not through the scheduler.
RIGCORE_SLOT_SUB(92, RsSendFreq, RsSendFreq_Sub, int32_t, ())
RIGCORE_SLOT_SUB(114, RsSendMute, RsSendMute_Sub, int32_t, (int32_t value))
RIGCORE_SLOT_SUB(39, RsSendBeep, RsSendBeep_Sub, int32_t, (int32_t high, int32_t low))
RIGCORE_SLOT_SUB(117, RsSendCtcss, RsSendCtcss_Sub, int32_t, (int32_t tone))
RIGCORE_SLOT_SUB(118, RsSendDtcs, RsSendDtcs_Sub, int32_t, (int32_t code))
RIGCORE_SLOT_SUB(93, RsSendScan, RsSendScan_Sub, int32_t, (int32_t value))
RIGCORE_SLOT_SUB(9, RsSendToneScan, RsSendToneScan_Sub, int32_t, (int32_t value))
RIGCORE_SLOT_SUB(98, RsSendWXAlert, RsSendWXAlert_Sub, int32_t, (int32_t value))
RIGCORE_SLOT(94, RsSendScope, int32_t, (int32_t state, int32_t points, int32_t dwell, int32_t pitch))
RIGCORE_SLOT(113, RsSendOneShotAfMute, int32_t, (int32_t ms))
RIGCORE_UNBOUND(RsSendOneShotAfMute_Sub, int32_t, (int32_t ms))

// A receiver retuned to a channel in one step.
RIGCORE_SLOT_SUB(95, RsSetScanRxData, RsSetScanRxData_Sub, int32_t,
                 (int32_t hz, int32_t mode, int32_t filter, int32_t att, int32_t ctcss, int32_t pllRef))
RIGCORE_SLOT_SUB(96, RsSetScanRxDataVora, RsSetScanRxDataVora_Sub, int32_t,
                 (int32_t hz, int32_t mode, int32_t filter, int32_t att, int32_t ctcss, int32_t dtcs,
                  int32_t toneCanceler, int32_t p25Mode, int32_t p25Nac, int32_t p25Talkgroup, int32_t p25Unit,
                  int32_t dsMode, const uint8_t* dsCallSignSet, int32_t dsDsql, int32_t vsc, int32_t pllRef))
RIGCORE_SLOT_SUB(97, RsSetScanRxDataVoraNew, RsSetScanRxDataVora_SubNew, int32_t,
                 (int32_t hz, int32_t mode, int32_t filter, int32_t att, int32_t ctcss, int32_t dtcs,
                  int32_t toneCanceler, int32_t p25Mode, int32_t p25Nac, int32_t p25Talkgroup, int32_t p25Unit,
                  int32_t dsMode, const uint8_t* dsCallSignSet, int32_t dsDsql, int32_t vsc, int32_t pllRef,
                  int32_t scanFlag))

// The raw clone channel.
RIGCORE_SLOT(119, RsCl_CommOpen_dummy, int32_t, ())
RIGCORE_SLOT(120, RsCl_CommClose_dummy, int32_t, ())
RIGCORE_SLOT(121, RsCl_Start, int32_t, ())
RIGCORE_SLOT(122, RsCl_Stop, int32_t, ())
RIGCORE_SLOT(124, RsCl_Send, int32_t, (const uint8_t* bytes, int32_t count))
RIGCORE_SLOT(125, RsCl_Read, int32_t, (uint8_t* buffer, int32_t size))
RIGCORE_SLOT(126, RsCl_Get_TxBufferCount, int32_t, ())
RIGCORE_SLOT(123, RsCl_GetCommError, int32_t, ())

#undef RIGCORE_EXPORT
#undef RIGCORE_SLOT
#undef RIGCORE_SLOT_SUB
#undef RIGCORE_SLOT_MISSING_SUB
#undef RIGCORE_UNBOUND
