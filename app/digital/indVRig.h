#pragma once

#include "app/digital/VRigRecords.h"

#include <functional>
#include <string>

namespace sheet {
struct cmcEvent;
}

namespace digital {

// The one store of what the receiver reports from digital reception: the
// received D-STAR calls, P25 calls and short messages, 101 entries each,
// newest first. An add stamps the call with the time and the MAIN
// receiver's frequency, removes an older equal entry, puts the new one at
// the top and posts its event on the bus; the windows read the lists, clear
// them through the store and listen to the events. It listens itself for a
// changed P25 ID list and fills the names again. Needs the event bus
// installed while it lives. GUI thread only.
class indVRig {
public:
    // The time stamp of an add; the current local time unless a test sets
    // another.
    using DateSource = std::function<std::string()>;

    explicit indVRig(DateSource date = {});
    ~indVRig();
    indVRig(const indVRig&) = delete;
    indVRig& operator=(const indVRig&) = delete;

    const DvCallList& DvCalls() const { return dvCalls_; }
    const P25CallList& P25Calls() const { return p25Calls_; }

    // The raw record's call signs normalised, stamped, at the top; event 52.
    // A copy of entry 0.
    dst_VRig_ReceiveCallSign AddReceiveCallSign(const dst_VRig_ReceiveCallSign& raw);
    // Entry index (0..99) becomes the record as it is; event 53.
    void UpdateReceiveCallSign(int index, const dst_VRig_ReceiveCallSign& record);
    // Every entry empty; event 54.
    void ClearDvCalls();

    // Names and stamp filled in, at the top; event 55. A copy of entry 0.
    dst_VRig_ReceiveCallSign_P25 AddReceiveCallSignP25(const dst_VRig_ReceiveCallSign_P25& raw);
    // Entry index (0..99) becomes the record; no event.
    void UpdateReceiveCallSignP25(int index, const dst_VRig_ReceiveCallSign_P25& record);
    // Every entry empty; event 56.
    void ClearP25Calls();
    // The unit names (talkgroupList false) or talkgroup names of every entry
    // from the current P25 ID lists; event 58.
    void ResolveP25Names(bool talkgroupList);

    dst_VRig_MessageData GetMessageData() const { return messages_; }
    void SetMessageData(const dst_VRig_MessageData& data) { messages_ = data; }

private:
    static void OnEvent(void* user, const sheet::cmcEvent& event);
    template <typename Record>
    void Stamp(Record& record) const;

    DateSource date_;
    dst_VRig_MessageData messages_;
    DvCallList dvCalls_;
    P25CallList p25Calls_;
};

// The frequency text of a stamp: megahertz with the locale's decimal
// separator and six decimals.
std::string FrequencyText(uint32_t hertz);

// The names of the P25 ID lists for a unit or talkgroup ID as the records
// hold it ("" for an ID outside the lists' ranges).
std::string UnitNameOf(const std::string& unitId);
std::string TalkgroupNameOf(const std::string& tgid);

// The program's store. The program creates it once the event bus is in
// place, installs it and removes it (nullptr) before the bus goes; tests
// install their own. Reaching it while none is installed is an internal
// fault.
indVRig& VRig();
void InstallVRig(indVRig* store);

} // namespace digital
