/*
 * Holds the received call lists and the messages and announces changes to the lists on the event
 * bus. A new call is first normalised or given its names, then stamped, then placed by AddAtTop;
 * its event is posted last, so a listener finds the finished list. In the other direction, a
 * changed P25 ID list comes in through OnEvent and leads to ResolveP25Names, which posts an event
 * of its own. Messages are only copied in and out as a whole, without an event.
 */
#include "app/digital/indVRig.h"

#include "app/core/CsvSeparators.h"
#include "app/core/Installed.h"
#include "app/core/StateSizes.h"
#include "app/digital/DigitalText.h"
#include "app/digital/ReceivedDate.h"
#include "app/rxlogic/Tuning.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcEvMan.h"
#include "app/sheet/datCh.h"

#include <cstdio>

namespace digital {
namespace {

core::Installed<indVRig> installedStore;

// These two lie just above the last accepted ID, so when ReadDecimal hands one back, the range
// check turns it into an empty name.
constexpr int64_t kUnreadableUnit = 10000000;
constexpr int64_t kUnreadableTalkgroup = 65536;
constexpr int64_t kLastNamedUnit = 9999999;
constexpr int64_t kLastTalkgroup = 65535;
constexpr size_t kLastShown = VRigShownCount - 1;

// What entry 99 becomes when a real call replaces a blank top entry and
// its older copy leaves the list.
enum class FreedTail { Empty, OldTop };

// Puts n at the top of the list: an equal older entry goes, a blank top
// entry is replaced by the first real call after it, else the last entry
// drops out.
template <typename List, typename Record>
void AddAtTop(List& list, const Record& n, FreedTail tail)
{
    // Without an equal entry the index stays at 100, so the shift below drops the last entry.
    size_t index = VRigEntryCount - 1;
    for (size_t i = 0; i < VRigEntryCount; ++i) {
        if (list[i].SameCall(n)) {
            index = i;
            break;
        }
    }
    if (list[0].IsBlank() && !n.IsBlank()) {
        if (index != VRigEntryCount - 1) {
            const Record oldTop = list[0];
            // Closes the gap of the older copy. With index 3, entries 4..99 move to 3..98 and
            // place 99 becomes free; entry 100 is not touched. With index 100 the whole step is
            // skipped and only the top entry is replaced.
            for (size_t i = index; i < kLastShown; ++i)
                list[i] = list[i + 1];
            Record freed = tail == FreedTail::OldTop ? oldTop : Record{};
            // Entry 99 has not been overwritten yet, so the blank record takes over the Valid flag
            // that stood there.
            if (tail == FreedTail::Empty)
                freed.Valid = list[kLastShown].Valid;
            list[kLastShown] = freed;
        }
    } else {
        // Going down from index overwrites the older copy and leaves the entries behind it in
        // place. With index 3, entry 2 goes to 3, 1 to 2 and 0 to 1.
        for (size_t i = index; i > 0; --i)
            list[i] = list[i - 1];
    }
    list[0] = n;
}

} // namespace

// An empty function is replaced here, so Stamp can call date_ without testing it.
indVRig::indVRig(DateSource date)
    : date_(date ? std::move(date) : DateSource(CurrentReceivedDate))
{
    // The bus is given the address of this object, which therefore must not move or be copied
    // while it is registered.
    sheet::EvMan().AddListener(OnEvent, this);
}

indVRig::~indVRig()
{
    sheet::EvMan().RemoveListener(OnEvent, this);
}

template <typename Record>
void indVRig::Stamp(Record& record) const
{
    record.ReceivedDate = date_();
    record.Frequency = FrequencyText(rxlogic::HeardFrequency(core::RxMain));
    record.Valid = 1;
}

dst_VRig_ReceiveCallSign indVRig::AddReceiveCallSign(const dst_VRig_ReceiveCallSign& raw)
{
    dst_VRig_ReceiveCallSign n = raw;
    // Normalising comes before AddAtTop, so the search for an equal call compares normalised call
    // signs with the normalised ones already added.
    for (std::string* field : {&n.Called, &n.RxRpt1, &n.RxRpt2, &n.Caller, &n.CallerSuffix})
        *field = NormalizeCallSign(*field);
    Stamp(n);
    AddAtTop(dvCalls_, n, FreedTail::Empty);
    sheet::EvMan().Post(sheet::EvDvCallAdded);
    // Read from the list and not from n, so the result is entry 0 as it stands after the post.
    return dvCalls_[0];
}

void indVRig::UpdateReceiveCallSign(int index, const dst_VRig_ReceiveCallSign& record)
{
    // The limit is the shown count, so entry 100 cannot be updated from outside.
    if (index < 0 || index >= VRigShownCount)
        return;
    dst_VRig_ReceiveCallSign& entry = dvCalls_[static_cast<size_t>(index)];
    entry = record;
    entry.Valid = 1;
    sheet::EvMan().Post(sheet::EvDvCallUpdated);
}

void indVRig::ClearDvCalls()
{
    dvCalls_.fill({});
    sheet::EvMan().Post(sheet::EvDvCallsCleared);
}

dst_VRig_ReceiveCallSign_P25 indVRig::AddReceiveCallSignP25(const dst_VRig_ReceiveCallSign_P25& raw)
{
    dst_VRig_ReceiveCallSign_P25 n = raw;
    n.UnitName = UnitNameOf(n.UnitId);
    n.TgidName = TalkgroupNameOf(n.Tgid);
    n.Mode = "P25";
    Stamp(n);
    AddAtTop(p25Calls_, n, FreedTail::OldTop);
    sheet::EvMan().Post(sheet::EvP25CallAdded);
    return p25Calls_[0];
}

void indVRig::UpdateReceiveCallSignP25(int index, const dst_VRig_ReceiveCallSign_P25& record)
{
    if (index < 0 || index >= VRigShownCount)
        return;
    dst_VRig_ReceiveCallSign_P25& entry = p25Calls_[static_cast<size_t>(index)];
    entry = record;
    entry.Valid = 1;
}

void indVRig::ClearP25Calls()
{
    p25Calls_.fill({});
    sheet::EvMan().Post(sheet::EvP25CallsCleared);
}

void indVRig::ResolveP25Names(bool talkgroupList)
{
    for (dst_VRig_ReceiveCallSign_P25& entry : p25Calls_) {
        if (talkgroupList)
            entry.TgidName = TalkgroupNameOf(entry.Tgid);
        else
            entry.UnitName = UnitNameOf(entry.UnitId);
    }
    sheet::EvMan().Post(sheet::EvP25NamesResolved);
}

void indVRig::OnEvent(void* user, const sheet::cmcEvent& event)
{
    // A nonzero event.b refills the talkgroup names, zero the unit names.
    if (event.number == sheet::EvP25IdListChanged)
        static_cast<indVRig*>(user)->ResolveP25Names(event.b != 0);
}

std::string FrequencyText(uint32_t hertz)
{
    char text[32];
    // The remainder is padded to six digits, or the decimals would shift: 7074000 Hz gives 7 and
    // 74000, written as 7, the separator and 074000.
    std::snprintf(text, sizeof text, "%u%c%06u", hertz / 1000000, core::DecimalSeparator(), hertz % 1000000);
    return text;
}

std::string UnitNameOf(const std::string& unitId)
{
    const int64_t unit = ReadDecimal(unitId, kUnreadableUnit);
    // Unit 0 gets no name, whereas TalkgroupNameOf does look up talkgroup 0.
    if (unit < 1 || unit > kLastNamedUnit)
        return {};
    return sheet::FindP25IdName(static_cast<int32_t>(unit), false);
}

std::string TalkgroupNameOf(const std::string& tgid)
{
    const int64_t talkgroup = ReadDecimal(tgid, kUnreadableTalkgroup);
    if (talkgroup < 0 || talkgroup > kLastTalkgroup)
        return {};
    return sheet::FindP25IdName(static_cast<int32_t>(talkgroup), true);
}

indVRig& VRig()
{
    return installedStore.Required("digital reception store");
}

void InstallVRig(indVRig* store)
{
    installedStore.Install(store);
}

} // namespace digital
