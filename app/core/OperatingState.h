#pragma once

#include "app/core/cmcTick.h"

#include <array>
#include <cstdint>
#include <string>

namespace core {

// The operating state of the receivers: global records that live for the
// whole run. Per-receiver records are arrays of two, index 0 MAIN and 1 SUB;
// the single-receiver model operates only MAIN but loads and keeps both. The
// records start at zero, the settings store fills the stored fields, and the
// receiver logic, engines and panels change them directly, setting the send
// and refresh flags (ChangeFlags.h) for what must reach the receiver or the
// screen. Ranges and defaults of the stored fields are in the settings tables.

inline constexpr int ReceiverCount = 2;
inline constexpr int RxMain = 0;
inline constexpr int RxSub = 1;
// Common.mtype: the model last identified.
inline constexpr int32_t ModelSingle = 0;
inline constexpr int32_t ModelDual = 1;
inline constexpr int MemoryBankCount = 26;
inline constexpr int BandCount = 12;
inline constexpr int ModeStackCount = 7;
inline constexpr int StepStackCount = 2;
inline constexpr int DtmfActionCount = 5;
inline constexpr int DtmfDigitCapacity = 20;

// Modes: LSB 0, USB 1, AM 2, CW 3, FM 5, WFM 6, DV 7, P25 8 (4 names none).
// Filters: 2.8k 0, 6k 1, 15k 2, 50k 3, 230k 4.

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

// The remembered tuning of one band of one receiver. The frequency is
// unsigned like every frequency of the program (bands reach 3.3 GHz).
struct bandmem_s {
    uint32_t Freq{};
    int32_t Mode{};
    int32_t Filter{};
    int32_t Dup{};
    int32_t Offset{};       // duplex offset, Hz
    int32_t Ts{};
    int32_t UserTs{};       // user tuning step, Hz
};

// Model-wide state.
struct common_s {
    int32_t ftype{};                      // firmware type last identified
    int32_t ver1{};                       // firmware versions last identified
    int32_t ver2{};
    int32_t mtype{};                      // ModelSingle or ModelDual
    int32_t pat{};                        // region matrix byte last read
    int32_t iniload{};                    // start-up load state
    std::string InstallDate;
    uint8_t Diversity{};
    uint8_t Dual{};                       // dual watch
    uint8_t DualPref{};                   // the dual-watch choice to restore (not stored)
    uint8_t Main{};                       // 1 while MAIN is the operated receiver
    uint8_t PortSelType{};                // 0 automatic port search, 1 manual
    uint8_t UsbAudEna{};                  // use the receiver's USB audio
    int32_t IfShift{};                    // 128 = centre
    int32_t MstackFilter[ModeStackCount]{};  // last filter per mode group
    int32_t MstackTs[StepStackCount]{};      // last step per step group
};

// Scan settings of one receiver.
struct scanset_s {
    int32_t Speed{};
    int32_t Delay{};
    uint8_t ProgAllArea{};
    int32_t ProgNo{};                     // program-scan edge pair
    uint8_t Pskip{};
    int32_t MwBank{};                     // bank of the auto memory-write scan
    uint8_t Skip{};
    uint8_t Sel{};
    uint8_t Mode{};
    uint8_t Lsb{}, Usb{}, Cw{}, Am{}, Fm{}, Wfm{}, Dv{}, P25{};  // modes the scans take
    int32_t BankScanType{};               // 0 current bank, 1 all, 2 linked banks
    int32_t DelayType{};
    int32_t RestartDelay{};
    uint8_t WxOn{};                       // weather-alert watch on
    int32_t WxChannel{};
    int32_t PrioBank{};
    int32_t PrioCh{};
    int32_t PrioInterval{};               // seconds between priority checks
    uint8_t banksel[MemoryBankCount]{};   // banks of the linked memory scan
};

// Band-scope settings.
struct scopeset_s {
    uint8_t Mode{};           // 1 time scope, 0 frequency scope
    int32_t Span{};
    int32_t Time{};
    uint8_t WfmMoni{};
    int32_t On{};
    int32_t StepLimit{};
    uint8_t StepHalf{};
    int32_t Wb_ena{};
    int32_t Wb_afmoni{};
    int32_t TimeFileInterval{};
};

// One remote action of a DTMF decoder.
struct DtmfActionEntry {
    std::string Command;      // up to 20 of 0-9, A-D, *, #
    int32_t Action{};         // 0 message, 1 shell, 2 sound
    std::string Path;
};

// The DTMF decoder of one receiver.
struct dtmf_s {
    uint8_t Dtmf{};                           // decoding on
    uint8_t Remote{};                         // remote actions on
    cmcTick DtmfPauseTimer;
    uint8_t DtmfDetailOpen{};
    int32_t DtmfIndex{};                      // selected entry, 0 to 4
    char DtmfDigits[DtmfDigitCapacity]{};     // first 20 characters since the last pause
    uint8_t DtmfArmed{};
    std::string DtmfDecodedText;
    int32_t DtmfDigitCount{};
    DtmfActionEntry Actions[DtmfActionCount];
};

// DSP settings.
struct dspset_s {
    uint8_t Dsp{};
    uint8_t Anf{};
    uint8_t Nr{};
    int32_t NrLevel{};
};

// Settings of the settings dialogs.
struct setting_s {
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
    std::string PocketBeepFile;
    int32_t PocketBeepRepeat{};
};

// The scan of one receiver (scan kinds: EngineHooks.h).
struct scanstate_s {
    int32_t Kind{};
    int32_t AllAreas{};             // program scan without edges
    uint32_t Lower{};               // edges, Hz
    uint32_t Upper{};
    int32_t ToneKind{};             // 1 CTCSS, 0 DTCS
    uint8_t Down{};                 // direction: 1 down, 0 up
    uint8_t Holding{};              // stopped on a signal, waiting to resume
    int32_t ToneIndex{};            // code tried now, from 1
    uint8_t DirectionChanged{};     // the dial turned while scanning
    uint8_t Jumped{};               // the last step wrapped or skipped a range
    uint8_t Paused{};               // paused by the user
    int32_t DelayTime{};            // ms
    cmcTick SignalTimer;            // since the signal was last present
    cmcTick DelayTimer;             // since the scan stopped on the signal
    cmcTick SettleTimer;
    int32_t Held{};                 // another engine has the receiver
    int32_t SavedSignalTime{};      // the two timers' remaining times while held
    int32_t SavedDelayTime{};
};

// Delay × 290 + 1000.
int32_t ScanDelayTime(int32_t delay);

// Run-time state of one receiver.
inline constexpr int32_t CentreMeterMiddle = 128;

struct ram_rx_s {
    uint8_t SnapToStepGrid{};
    int32_t UserTsHz{};             // user step of the current band
    int32_t DupOffsetHz{};          // duplex offset of the current band
    uint8_t DuplexFreqInUse{};
    uint32_t DuplexFreq{};
    uint32_t ParkedFreq{};          // kept while Freq is 0 because the receiver may not run
    uint8_t PocketBeepArm[4]{};     // tone squelch, DTCS, DV, P25
    uint8_t MonitorOn{};
    uint8_t DtmfDecode{};
    uint8_t Busy{};                 // busy as last polled
    uint8_t Spare{};
    int32_t SmeterLevel{};          // as last polled
    int32_t CentreMeter{CentreMeterMiddle};  // as last polled; 128 on frequency
    int32_t SmeterShown{};          // segments shown
    uint8_t PocketBeepHit{};
    cmcTick SquelchQuietTimer;      // 200 ms after the MONI flag changed
    cmcTick SmeterTimer;            // time base of the S-meter's decay
    int32_t LastDvSql{};            // last non-zero DV and P25 squelch choices
    int32_t LastP25Sql{};

    // Digital-call display.
    uint8_t DvSignal{};
    int32_t DvCallState{};
    int32_t DvCallKind{};
    uint8_t CallSignShown{};
    uint8_t MessageShown{};
    cmcTick CallSignTimer;
    std::string CallSignText[2];
    uint8_t P25CallActive{};
    uint8_t P25CallFlags{};
    int32_t P25CallTgid{};
    int32_t P25CallUnitId{};
    uint8_t P25Emergency{};
    uint8_t P25IdShown{};
    cmcTick P25IdTimer;
    std::string P25IdText[2];

    // P25 station-connect status, current and previous.
    int32_t PrioStationStatus[2]{};
    int32_t WxStationStatus[2]{};

    uint8_t SetterFlags[4]{};

    scanstate_s Scan;
};

// Run-time state; only Region is stored.
struct ram_s {
    int32_t Region{};               // region variant of the band plan, 0 to 14
    int32_t HighBandLevel{};
    uint8_t Region6{};
    uint8_t DvOption{};             // D-STAR option enabled
    uint8_t P25Option{};            // P25 option enabled
    char DecimalSeparator{};        // separators of the CSV files
    char ListSeparator{};
    int32_t HeldKey{};
    uint8_t RepeatRunning{};
    int32_t BeepLatch{};
    int32_t SpeakerOn{};
    int32_t DiversityStatus{};      // as last polled
    uint8_t CloneBusy{};
    ram_rx_s rx[ReceiverCount];
    // The band scope (MAIN only).
    int32_t ScopeKind{};            // 0 off, 1 FREQ, 2 TIME
    uint8_t ScopePaused{};          // by the user (FREQ kind)
    uint8_t ScopeSuspended{};       // while other engines hold MAIN (FREQ kind)
    std::array<uint8_t, 512> ScopeLevels{};   // per point, 128 the centre
    int32_t ScopePoints{};          // points asked for, 1 to 254
    uint32_t ScopeStepHz{};
    uint32_t ScopePitchHz{};        // between neighbouring points
    uint32_t ScopeDwell{};          // per point, ms
    std::array<std::array<uint8_t, 512>, 4> LevelHistory{};   // one ring per plot width
    std::array<int32_t, 4> LevelHistoryPos{};
};

extern sys_s Sys[ReceiverCount];
extern bandmem_s BandMem[ReceiverCount][BandCount];
extern common_s Common;
extern scanset_s ScanSet[ReceiverCount];
extern scopeset_s ScopeSet;
extern dtmf_s Dtmf[ReceiverCount];
extern dspset_s DspSet;
extern setting_s Setting;
extern ram_s Ram;

// Clears the run-time fields once the settings are loaded; the stored fields
// keep what the load gave them. The last digital squelch choices become 1.
void ResetRunState();

// The model last identified has a SUB receiver.
bool IsDualModel();

} // namespace core
