/*
 * Collects the characters a receiver reports into a text and, in remote mode, runs the entries
 * whose command equals it. Each poll takes one value from the link, appends its character, tries
 * the commands, and then checks the pause timer, which clears the text and arms the decoder again.
 * All state lives in core::Dtmf[rx], so the two toggles and the poll share it. The poll does not
 * look at the decode switch itself; its caller has to.
 */
#include "app/dtmf/DtmfDecoder.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Dtmf.h"
#include "app/dtmf/DtmfActions.h"
#include "app/rxlogic/OperationSound.h"
#include "app/rxlogic/indRxFunc.h"

#include <algorithm>

namespace dtmf {

namespace {

constexpr int PauseMs = 6000;

// The characters of the reported values 16 to 31.
constexpr char ReportedCharacters[] = "0123456789ABCD*#";
constexpr int32_t FirstReportedValue = 16;

void ClearDecoded(core::dtmf_s& dtmf)
{
    dtmf.DtmfArmed = 1;
    dtmf.DtmfDigitCount = 0;
    dtmf.DtmfDecodedText.clear();
    std::fill(std::begin(dtmf.DtmfDigits), std::end(dtmf.DtmfDigits), '\0');
}

// Adds a character; false when the text is full and the character is
// dropped (a burst never grows the text beyond what can be shown).
bool AddCharacter(core::dtmf_s& dtmf, char c)
{
    // The pause restarts even when the character is then dropped, so a full text stays until the
    // sender has been silent for the whole 6 s.
    dtmf.DtmfPauseTimer.Start(PauseMs);
    if (dtmf.DtmfDigitCount >= core::DtmfDigitCapacity)
        return false;
    dtmf.DtmfDecodedText.push_back(c);
    dtmf.DtmfDigits[dtmf.DtmfDigitCount++] = c;
    return true;
}

// Runs every entry whose command equals the text, in entry order.
void RunMatchingEntries(core::dtmf_s& dtmf)
{
    for (const core::DtmfActionEntry& entry : dtmf.Actions) {
        // The whole text must match, so stray characters before a command prevent it until the
        // next clear. An empty command cannot match, as a character has just been added.
        if (entry.Command != dtmf.DtmfDecodedText)
            continue;
        // Disarming does not end this loop, so later entries with the same command still run; it
        // stops further matching on later polls.
        dtmf.DtmfArmed = 0;
        RunDtmfAction(entry);
    }
}

} // namespace

char DtmfCharacterOf(int32_t value)
{
    const int32_t index = value - FirstReportedValue;
    // sizeof counts the terminating null, hence the - 1. Value 26 gives index 10, which is 'A';
    // value 0, the cleared state, gives -16 and is rejected.
    if (index < 0 || index >= static_cast<int32_t>(sizeof ReportedCharacters) - 1)
        return 0;
    return ReportedCharacters[index];
}

void InitDtmfDecoder(int rx)
{
    core::dtmf_s& dtmf = core::Dtmf[rx];
    ClearDecoded(dtmf);
    dtmf.DtmfPauseTimer.Start(PauseMs);
    core::SetRefreshFlag();
}

void PollDtmfDecoder(int rx)
{
    core::dtmf_s& dtmf = core::Dtmf[rx];
    const char c = DtmfCharacterOf(rxlogic::CallRx<rxlogic::RxSlot::RsGetDtmfr>(rx));
    // Each reported value is taken once.
    rxlogic::CallRx<rxlogic::RxSlot::RsSetDtmfr>(rx, 0);
    if (c != 0) {
        // AddCharacter has to come first so that characters are kept and shown with remote off as
        // well. Its false on a full text prevents the unchanged text from being compared again.
        if (AddCharacter(dtmf, c) && dtmf.Remote == 1 && dtmf.DtmfArmed == 1)
            RunMatchingEntries(dtmf);
        core::SetRefreshFlag();
    }
    // This runs without a new character too, so an idle decoder is cleared and armed again every 6
    // s.
    if (dtmf.DtmfPauseTimer.Remaining() == 0) {
        ClearDecoded(dtmf);
        dtmf.DtmfPauseTimer.Start(PauseMs);
        core::SetRefreshFlag();
    }
}

uint8_t ToggleDtmfDecode(int rx)
{
    core::dtmf_s& dtmf = core::Dtmf[rx];
    if (dtmf.Dtmf == 1) {
        dtmf.Dtmf = 0;
        ClearDecoded(dtmf);
    } else {
        dtmf.Dtmf = 1;
        dtmf.DtmfArmed = 1;
        rxlogic::CallRx<rxlogic::RxSlot::RsSetDtmfr>(rx, 0);
    }
    core::SetRefreshFlag();
    return rxlogic::ResultAccepted;
}

uint8_t ToggleDtmfRemote(int rx)
{
    core::dtmf_s& dtmf = core::Dtmf[rx];
    if (dtmf.Dtmf == 0)
        return rxlogic::ResultRefused;
    // Remote keeps its value when decoding is switched off, so it applies again once decoding is
    // back on.
    dtmf.Remote = dtmf.Remote ? 0 : 1;
    core::SetRefreshFlag();
    return rxlogic::ResultAccepted;
}

} // namespace dtmf
