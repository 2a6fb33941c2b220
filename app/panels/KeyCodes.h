#pragma once

#include <cstdint>

namespace panels {

// The key codes: one number for every key, knob step, dial step, menu pick
// and clickable display area of every panel, the control bar's menu keys and
// the editor buttons that act on the receiver. Codes 0 to 138 have key
// images and can be drawn pressed. The DTMF panels' tab, Mes, Exe and Play
// codes are never produced; their keys only report their release.
enum KeyCode : uint16_t {
    KeyMainDup = 0, KeyMainTsDown, KeyMainTsUp, KeyMainChDown, KeyMainChUp, KeyMainBankDown, KeyMainBankUp,
    KeyMainMcl, KeyMainMw,
    KeySubDup = 9, KeySubTsDown, KeySubTsUp, KeySubChDown, KeySubChUp, KeySubBankDown, KeySubBankUp,
    KeySubMcl, KeySubMw,
    KeyDigit1 = 18, KeyDigit2, KeyDigit3, KeyDigit4, KeyDigit5, KeyDigit6, KeyDigit7, KeyDigit8, KeyDigit9,
    KeyDigit0, KeyDecimal,
    KeyCe = 29, KeyMch, KeyEnt,
    KeyMainMoni = 32, KeyMainMute, KeySubMoni, KeySubMute,
    KeySsb = 36, KeyCw, KeyAm, KeyWfm, KeyFm,
    KeyAutoM = 41, KeyWide, KeyNar, KeyIfCenter, KeyCtcss, KeyDtcs, KeyMsk, KeyTrain,
    KeyAp25 = 49, KeyDstar,
    KeyVsc = 51, KeyDsql,
    KeyMainAfc = 53, KeyMainAtt, KeyMainNb, KeyMainAgc,
    KeySubAfc = 57, KeySubAtt, KeySubNb, KeySubAgc,
    KeyMainScanSet = 61, KeyMainProgScan, KeyMainAutoScan, KeyMainMemoScan, KeyMainToneScan, KeyMainPrio,
    KeyMainWx, KeyMainScanPause, KeyMainScanStop,
    KeySubScanSet = 70, KeySubProgScan, KeySubAutoScan, KeySubMemoScan, KeySubToneScan, KeySubPrio, KeySubWx,
    KeySubScanPause, KeySubScanStop,
    KeyScopeStop = 79, KeyScopeStart, KeyScopePause, KeyScopeUp, KeyScopeDown, KeyScopeFreq, KeyScopeTime,
    KeyScopeSave, KeyScopeSaveStop,
    KeyDspOnOff = 88, KeyDspAnf, KeyDspNr,
    KeyDtmfOnOff = 91, KeyDtmfRemote, KeyDtmfSet,
    KeyDtmfTab1 = 94, KeyDtmfTab2, KeyDtmfTab3, KeyDtmfTab4, KeyDtmfTab5, KeyDtmfMes, KeyDtmfExe, KeyDtmfPlay,
    KeyDtmfDetail = 102,
    KeyDtmf2OnOff = 103, KeyDtmf2Remote, KeyDtmf2Set,
    KeyDtmf2Tab1 = 106, KeyDtmf2Tab2, KeyDtmf2Tab3, KeyDtmf2Tab4, KeyDtmf2Tab5, KeyDtmf2Mes, KeyDtmf2Exe,
    KeyDtmf2Play,
    KeyDtmf2Detail = 114,
    KeyMenuPower = 115, KeyMenuCompo, KeyMenuReceiver, KeyMenuCompact, KeyMenuMemory,
    KeyMenuDtmfMain = 120, KeyMenuDtmfSub,
    KeyMenuDsp = 122, KeyMenuDiversity, KeyMenuMultiChMon, KeyMenuRecording, KeyMenuAudio, KeyMenuSingleWatch,
    KeyMenuExit, KeyMenuShortCut, KeyMenuPortSelect, KeyMenuClone, KeyMenuDigital,
    KeyLcdMain = 133, KeyLcdSub,
    KeyMainModeMenu = 135, KeyMainFilterMenu, KeySubModeMenu, KeySubFilterMenu,
    KeyNone = 139, KeyCancel,
    KeyEsc = 141,
    KeyMemRxEntry = 142, KeyMemChSelect, KeyMemChSelect2, KeyMemWrite, KeyMemSpare,
    KeyMcmChSelect = 147, KeyMcmStart, KeyMcmSet,
    KeyMainPrioToggle = 150, KeySubPrioToggle,
    KeyMainWxToggle = 152, KeySubWxToggle,
    KeyMainTsPick = 154, KeyMainUserTsPick, KeyMainModePick, KeyMainAutoModePick, KeyMainFilterPick,
    KeySubTsPick = 159, KeySubUserTsPick, KeySubModePick, KeySubAutoModePick, KeySubFilterPick,
    KeyMainTsDownRepeat = 164, KeyMainTsUpRepeat, KeyMainChDownRepeat, KeyMainChUpRepeat,
    KeyMainBankDownRepeat, KeyMainBankUpRepeat,
    KeySubTsDownRepeat = 170, KeySubTsUpRepeat, KeySubChDownRepeat, KeySubChUpRepeat, KeySubBankDownRepeat,
    KeySubBankUpRepeat,
    KeyMainMclHold = 176, KeyMainMwHold, KeySubMclHold, KeySubMwHold,
    KeyMainDialDown = 180, KeyMainDialDownStep, KeyMainDialDownWheel, KeyMainDialUp, KeyMainDialUpStep,
    KeyMainDialUpWheel,
    KeySubDialDown = 186, KeySubDialDownStep, KeySubDialDownWheel, KeySubDialUp, KeySubDialUpStep,
    KeySubDialUpWheel,
    KeyMainAfDown = 192, KeyMainAfDownKnob, KeyMainAfDownBig, KeyMainAfUp, KeyMainAfUpKnob, KeyMainAfUpBig,
    KeySubAfDown = 198, KeySubAfDownKnob, KeySubAfDownBig, KeySubAfUp, KeySubAfUpKnob, KeySubAfUpBig,
    KeyMainSqlDown = 204, KeyMainSqlDownKnob, KeyMainSqlDownBig, KeyMainSqlUp, KeyMainSqlUpKnob,
    KeyMainSqlUpBig,
    KeySubSqlDown = 210, KeySubSqlDownKnob, KeySubSqlDownBig, KeySubSqlUp, KeySubSqlUpKnob, KeySubSqlUpBig,
    KeyIfShiftLeft = 216, KeyIfShiftLeftKnob, KeyIfShiftLeftBig, KeyIfShiftRight, KeyIfShiftRightKnob,
    KeyIfShiftRightBig,
    KeyMainScanSpeedDown = 222, KeyMainScanSpeedDownKnob, KeyMainScanSpeedDownKnob2, KeyMainScanSpeedUp,
    KeyMainScanSpeedUpKnob, KeyMainScanSpeedUpKnob2,
    KeySubScanSpeedDown = 228, KeySubScanSpeedDownKnob, KeySubScanSpeedDownKnob2, KeySubScanSpeedUp,
    KeySubScanSpeedUpKnob, KeySubScanSpeedUpKnob2,
    KeyMainScanDelayDown = 234, KeyMainScanDelayDownKnob, KeyMainScanDelayDownKnob2, KeyMainScanDelayUp,
    KeyMainScanDelayUpKnob, KeyMainScanDelayUpKnob2,
    KeySubScanDelayDown = 240, KeySubScanDelayDownKnob, KeySubScanDelayDownKnob2, KeySubScanDelayUp,
    KeySubScanDelayUpKnob, KeySubScanDelayUpKnob2,
    KeyNrLevelDown = 246, KeyNrLevelDownKnob, KeyNrLevelDownKnob2, KeyNrLevelUp, KeyNrLevelUpKnob,
    KeyNrLevelUpKnob2,
    KeyMainDupRight = 252, KeyMainTsUpRight, KeyMainTsDownRight,
    KeySubDupRight = 255, KeySubTsUpRight, KeySubTsDownRight,
    KeyCtcssRight = 258, KeyDtcsRight, KeyTrainRight, KeyDsqlRight,
    KeyMainProgScanRight = 262, KeyMainAutoScanRight, KeyMainMemoScanRight, KeyMainPrioRight, KeyMainWxRight,
    KeySubProgScanRight = 267, KeySubAutoScanRight, KeySubMemoScanRight, KeySubPrioRight, KeySubWxRight,
    KeyScopeFreqRight = 272, KeyScopeTimeRight,
};

inline constexpr int KeyCodeCount = 274;
inline constexpr uint16_t LastImageKey = 138;

// A knob's code: its three down codes from firstDownCode come first, then
// its three up codes; variant picks one of the three.
constexpr uint16_t KnobCode(uint16_t firstDownCode, bool up, int variant)
{
    return static_cast<uint16_t>(firstDownCode + (up ? 3 : 0) + variant);
}

} // namespace panels
