/*
 * Fills the lists of receivers, audio devices and COM ports, marks the entries that match the link
 * session, and writes the final choice back to it. SearchPorts or ShowChoiceInUse must run first,
 * since ApplySelection works on the lists and indexes they leave. The mode in core::Common decides
 * whether the receiver's record or the manual choice sets the ports in use. A receiver's index is
 * also its index in the session's record table, so the table must not change between listing and
 * applying.
 */
#include "app/settings/PortSelection.h"

#include "app/core/Common.h"
#include "app/program/LinkSession.h"
#include "app/program/PortChoice.h"
#include "app/program/PortSearchBinding.h"
#include "app/rxlogic/ControlBarState.h"
#include "platform/PortMap.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace settings {
namespace {

using program::LinkSession;

constexpr char ReceiverAudioName[] = "USB Audio";
constexpr int PortSelManual = 1;

bool IsManual()
{
    return core::Common.PortSelType == PortSelManual;
}

// The record's name up to its terminating zero, or all of it when it has none.
std::string NameOf(const PortRecord& record)
{
    return std::string(record.name, strnlen(record.name, sizeof(record.name)));
}

} // namespace

PortSources PortSources::Of(const program::PortSearchBinding& search)
{
    PortSources sources;
    // The search is captured by reference and must outlive these sources.
    sources.findReceivers = [&search](PortRecord* records, int32_t bufferBytes) {
        return search.FindReceiverPort(records, bufferBytes);
    };
    return sources;
}

PortSelection::PortSelection(program::LinkSession& session, PortSources sources)
    : session_(session)
    , sources_(std::move(sources))
{
    samplingRateIndex = session.SamplingRate;
}

PortSelection::Found PortSelection::SearchPorts(bool all)
{
    Found found;
    // Automatic mode needs only the receivers, manual mode only the audio devices and COM ports;
    // all fills both sets.
    if (all || !IsManual())
        found.receivers = FillReceivers(found.receiver);
    if (all || IsManual()) {
        FillAudioDevices();
        found.com = FillComPorts();
    }
    return found;
}

int PortSelection::FillReceivers(bool& found)
{
    // The second argument is the table's size in bytes, not its number of records.
    session_.PortRecordCount = sources_.findReceivers(session_.PortRecordTable.data(), sizeof(session_.PortRecordTable));
    found = ListReceivers();
    return session_.PortRecordCount;
}

// Of several records with the stored name the first is taken, as the
// automatic port choice at power-on takes it.
bool PortSelection::ListReceivers()
{
    receiverItems.clear();
    receiverIndex = -1;
    // The clamp keeps the loop inside the table and turns a negative count into an empty list.
    const int count = std::clamp(session_.PortRecordCount, 0, LinkSession::kPortRecordCount);
    for (int i = 0; i < count; ++i) {
        const PortRecord& record = session_.PortRecordTable[static_cast<size_t>(i)];
        receiverItems.push_back(NameOf(record) + "  COM=" + std::to_string(record.comPort));
        if (receiverIndex < 0 && session_.usbid == NameOf(record))
            receiverIndex = i;
    }
    const bool found = receiverIndex >= 0;
    // The first receiver is preselected when the stored name is missing, but the result stays
    // false so that the caller can tell the two cases apart.
    if (count > 0 && !found)
        receiverIndex = 0;
    return found;
}

void PortSelection::ShowChoiceInUse()
{
    // No new search for receivers runs here; the records already in the session are listed again.
    ListReceivers();
    FillAudioDevices();
    FillComPorts();
}

// Positions in the list are not device numbers: a device that can't be
// opened leaves no item, so each item keeps its device's number.
void PortSelection::FillAudioDevices()
{
    audioItems.clear();
    audioDevices.clear();
    audioIndex = -1;
    for (const platform::CaptureDevice& device : sources_.captureDevices()) {
        // Taken before the item is added, so the list's size is the position the item will get.
        if (audioIndex < 0 && device.cardName == session_.Audio)
            audioIndex = static_cast<int>(audioItems.size());
        audioItems.push_back(device.cardName);
        audioDevices.push_back(device.number);
    }
    if (audioIndex >= 0 || audioItems.empty())
        return;
    // Without the stored device the first name containing "USB Audio" is chosen, or else the first
    // item.
    audioIndex = 0;
    for (size_t i = 0; i < audioItems.size(); ++i) {
        if (audioItems[i].find(ReceiverAudioName) != std::string::npos) {
            audioIndex = static_cast<int>(i);
            return;
        }
    }
}

bool PortSelection::FillComPorts()
{
    comItems.clear();
    comIndex = -1;
    for (const int number : platform::PortMap::Load().PresentPorts()) {
        const std::string name = "COM" + std::to_string(number);
        if (comIndex < 0 && name == session_.Com)
            comIndex = static_cast<int>(comItems.size());
        comItems.push_back(name);
    }
    const bool found = comIndex >= 0;
    // A stored port that is not present is not replaced: with COM7 stored and only COM3 present,
    // the index stays -1 and the text stays COM7. The first port is picked only when nothing is
    // stored.
    if (!found && session_.Com.empty() && !comItems.empty())
        comIndex = 0;
    comText = comIndex >= 0 ? comItems[static_cast<size_t>(comIndex)] : session_.Com;
    return found;
}

void PortSelection::ApplySelection()
{
    session_.Com = LinkSession::Cut(comText, LinkSession::kComLength);
    // Without a chosen input device the previous one stays: no device is
    // ever stored as -1.
    const bool audioChosen = audioIndex >= 0 && audioIndex < static_cast<int>(audioItems.size());
    if (audioChosen) {
        session_.Audio = LinkSession::Cut(audioItems[static_cast<size_t>(audioIndex)], LinkSession::kAudioLength);
        // The manual device is remembered in either mode, while WaveInDevice takes it only in
        // manual mode below.
        session_.ManualWaveInDevice = audioDevices[static_cast<size_t>(audioIndex)];
    }
    session_.SamplingRate = samplingRateIndex;
    if (IsManual()) {
        session_.ComPort = program::PortChoice::ComNumberOf(session_.Com);
        if (audioChosen)
            session_.WaveInDevice = session_.ManualWaveInDevice;
    }
    // Without a chosen receiver the session keeps its usbid and, in automatic mode, its port and
    // input device too.
    if (receiverIndex < 0 || receiverIndex >= static_cast<int>(receiverItems.size()))
        return;
    const PortRecord& record = session_.PortRecordTable[static_cast<size_t>(receiverIndex)];
    session_.usbid = LinkSession::Cut(NameOf(record), LinkSession::kUsbIdLength);
    // In automatic mode the port and the input device come from the same record, so they belong to
    // one receiver.
    if (!IsManual()) {
        session_.ComPort = record.comPort;
        session_.WaveInDevice = record.waveInDevice;
    }
}

bool PortSelection::IsPowered()
{
    return rxlogic::ControlBar.LinkPowered != 0;
}

bool PortSelection::NoReceiverFound() const
{
    return !IsPowered() && !IsManual() && receiverItems.empty();
}

PortSelection::Enables PortSelection::EnabledControls()
{
    // With the link powered every control here is disabled, so the ports can't be changed under a
    // running link.
    const bool off = !IsPowered();
    Enables enables;
    enables.select = off && !IsManual();
    enables.search = off;
    enables.modes = off;
    enables.comm = off && IsManual();
    // The audio choice needs manual mode and USB audio switched on as well.
    enables.audio = off && IsManual() && core::Common.UsbAudEna != 0;
    return enables;
}

void PortSelection::SetModes(bool manual, bool usbAudio)
{
    core::Common.PortSelType = manual ? PortSelManual : 0;
    core::Common.UsbAudEna = usbAudio ? 1 : 0;
}

} // namespace settings
