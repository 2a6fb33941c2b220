/*
 * Runs one conversion between the live tables and the clone image, in the direction the flag
 * picks. Pending edits are committed first, then the user is asked, and only an Ok lets the
 * conversion write its target. Listeners are told next, and the conversion's result then decides
 * whether a box about left-out channels follows.
 */
#include "app/clone/CloneConvCommand.h"

#include "app/clone/CloneConvOptions.h"
#include "app/clone/CloneConversion.h"
#include "app/core/ChangeFlags.h"
#include "app/core/Prompts.h"
#include "app/memory/LiveTables.h"
#include "app/memory/TableFlags.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcEvMan.h"

namespace cloning {
namespace {

constexpr char ConfirmPcToReceiver[] = "Data Convert\r\nPC --> Receiver\r\nAre you sure?";
constexpr char ConfirmReceiverToPc[] = "Data Convert\r\nReceiver --> PC\r\nAre you sure?";
constexpr char ImageFullText[] =
    "Convert PC --> Receiver\n\nMemory Channel Data more than 1000 channels\nwas not converted.";
constexpr char ExtraBanksFullText[] =
    "Convert Receiver --> PC\n\nMemory Channel Data more than 500 channels\nwas not converted.  (Bank ---)";

// Runs after either direction, since the host and the editors need the news whichever side was
// written.
void TellChanged(bool pcToReceiver, CloneConvHost& host)
{
    sheet::cmcEvMan& bus = sheet::EvMan();
    bus.Send(sheet::EvCloneBankMapChanged);
    host.StartTreeDelay();
    host.UpdateModified();
    bus.Post(sheet::EvRedrawAllCells, 0, 0);
    bus.Post(sheet::EvChannelNameChanged, 255, 255);
    bus.Post(sheet::EvBankNamesChanged, 255, 0);
    core::SetRefreshFlag();
    // Only Receiver --> PC writes the memory tables, so only then are they marked modified; the
    // image's state was taken by UpdateModified above.
    if (!pcToReceiver)
        memory::SetMemChModified();
}

void ReportResult(const ConversionResult& result, bool pcToReceiver, core::Prompts& prompts)
{
    // Each direction reads its own overflow flag: imageFull going to the receiver, extraBanksFull
    // coming back.
    const bool lost = pcToReceiver ? result.imageFull : result.extraBanksFull;
    if (lost)
        prompts.Show(pcToReceiver ? ImageFullText : ExtraBanksFullText, core::PromptIcon::Information,
                     core::PromptButtons::Ok);
}

} // namespace

bool StartCloneConversion(bool pcToReceiver, CloneConvHost& host, core::Prompts& prompts)
{
    // Must precede the conversion, which would otherwise read or overwrite values while a cell
    // still holds uncommitted text.
    sheet::EvMan().Send(sheet::EvCommitEdits);
    const core::PromptAnswer answer = prompts.Show(pcToReceiver ? ConfirmPcToReceiver : ConfirmReceiverToPc,
                                                   core::PromptIcon::Warning, core::PromptButtons::OkCancel);
    if (answer != core::PromptAnswer::Ok)
        return false;
    const ConversionResult result =
        pcToReceiver ? ConvertMemoryToClone(ConvOptions.pcToReceiver, memory::LiveTables, host.CurrentImage(), host.Model())
                     : ConvertCloneToMemory(ConvOptions.receiverToPc, host.CurrentImage(), host.Model(),
                                            memory::LiveTables, memory::BlankTemplate);
    // Editors are told before the result box, which may wait for the user.
    TellChanged(pcToReceiver, host);
    ReportResult(result, pcToReceiver, prompts);
    return true;
}

} // namespace cloning
