/*
 * Copies the store's call and message lists to the registry and back, one key per entry and one
 * string value per field. Tables that pair a value name with a member pointer drive both
 * directions, so saving and loading cannot drift apart. Saving reads the store's lists and writes
 * each text; loading builds records from the same names and hands them to the store. The messages
 * differ in shape, being parallel arrays, and travel as one block.
 */
#include "app/digital/VRigRegistry.h"

#include "app/core/RegistryHelper.h"
#include "app/digital/indVRig.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcEvMan.h"

#include <array>
#include <string_view>

namespace digital {
namespace {

constexpr platform::Hive kUser = platform::Hive::CurrentUser;
constexpr std::string_view kDvCallKey = "\\Setting\\log\\DvRCall\\";
constexpr std::string_view kP25CallKey = "\\Setting\\log\\P25RCall\\";
constexpr std::string_view kMessageKey = "\\Setting\\log\\DvRMess\\";

template <typename Record>
struct StoredValue {
    // Used exactly as written, so the blanks that pad "Mode     " belong to the stored name.
    // Changing a name here makes texts saved under the old one read as empty.
    std::string_view name;
    std::string Record::*field;
};

using DvRecord = dst_VRig_ReceiveCallSign;
using P25Record = dst_VRig_ReceiveCallSign_P25;

// The values of an entry, in the order they are written.
constexpr StoredValue<DvRecord> kDvValues[] = {
    {"Frequency", &DvRecord::Frequency},   {"Mode     ", &DvRecord::Mode},
    {"Caller", &DvRecord::Caller},         {"/", &DvRecord::CallerSuffix},
    {"Called", &DvRecord::Called},         {"Rx RPT1", &DvRecord::RxRpt1},
    {"Rx RPT2", &DvRecord::RxRpt2},        {"Status", &DvRecord::Status},
    {"Received date", &DvRecord::ReceivedDate}, {"BK", &DvRecord::Bk},
    {"EMR", &DvRecord::Emr},
};

// Unit name, talkgroup name and status have no row here, so they are not saved and are empty in a
// record just read. The names are looked up again after loading.
constexpr StoredValue<P25Record> kP25Values[] = {
    {"Frequency", &P25Record::Frequency}, {"Mode     ", &P25Record::Mode},
    {"Call Type", &P25Record::CallType},  {"Unit ID", &P25Record::UnitId},
    {"TGID", &P25Record::Tgid},           {"Received date", &P25Record::ReceivedDate},
    {"EMR", &P25Record::Emr},
};

// The message values: the arrays of the message block by value name.
struct MessageValue {
    std::string_view name;
    // Points at a whole array of the message block; the entry number then picks the text within
    // it.
    std::array<std::string, VRigEntryCount> dst_VRig_MessageData::*array;
};

constexpr MessageValue kMessageValues[] = {
    {"Caller", &dst_VRig_MessageData::Caller},
    {"/", &dst_VRig_MessageData::CallerSuffix},
    {"Message", &dst_VRig_MessageData::Message},
};

std::string EntryKey(std::string_view list, size_t n)
{
    // For the D-STAR list and n = 7 the path handed on is "\Setting\log\DvRCall\7".
    return core::SettingsKey(std::string(list) + std::to_string(n));
}

// The text of a value; "" when the key or the value is missing or holds no
// text. One unreadable value changes nothing else.
std::string ReadText(platform::Registry& registry, const std::string& key, std::string_view name)
{
    return registry.ReadString(kUser, key, name).value_or(std::string());
}

template <typename Record, std::size_t N>
Record ReadRecord(platform::Registry& registry, std::string_view list, size_t n, const StoredValue<Record> (&values)[N])
{
    // Fields without a row in the table keep their defaults, so Valid is 0 in every record read
    // here.
    Record record;
    const std::string key = EntryKey(list, n);
    for (const StoredValue<Record>& value : values)
        record.*value.field = ReadText(registry, key, value.name);
    return record;
}

template <typename Record, std::size_t N, typename List>
void SaveList(platform::Registry& registry, std::string_view list, const List& entries,
              const StoredValue<Record> (&values)[N])
{
    // Has to be a named local: it then lives until the function returns and spans all the writes
    // below.
    const platform::Registry::Batch batch(registry);
    // Stops at entry 99; the reserve entry 100 is left out. Empty entries are written too, so they
    // replace texts stored earlier under the same number.
    for (size_t n = 0; n < VRigShownCount; ++n) {
        const std::string key = EntryKey(list, n);
        for (const StoredValue<Record>& value : values)
            registry.WriteString(kUser, key, value.name, entries[n].*value.field);
    }
}

} // namespace

void SaveDvCallRecords(platform::Registry& registry, const indVRig& store)
{
    SaveList(registry, kDvCallKey, store.DvCalls(), kDvValues);
}

void SaveP25CallRecords(platform::Registry& registry, const indVRig& store)
{
    SaveList(registry, kP25CallKey, store.P25Calls(), kP25Values);
}

void SaveDvMessages(platform::Registry& registry, const indVRig& store)
{
    const platform::Registry::Batch batch(registry);
    // One copy serves the whole loop, so message, caller and suffix of an entry come from the same
    // state of the store.
    const dst_VRig_MessageData data = store.GetMessageData();
    for (size_t n = 0; n < VRigShownCount; ++n) {
        for (const MessageValue& value : kMessageValues)
            registry.WriteString(kUser, EntryKey(kMessageKey, n), value.name, (data.*value.array)[n]);
    }
}

void LoadDvCallRecords(platform::Registry& registry, indVRig& store)
{
    // Each record goes to the store under the number it was saved with, which keeps the
    // newest-first order.
    for (size_t n = 0; n < VRigShownCount; ++n)
        store.UpdateReceiveCallSign(n, ReadRecord(registry, kDvCallKey, n, kDvValues));
}

void LoadDvMessages(platform::Registry& registry, indVRig& store)
{
    // Starts with empty texts. Entry 100 is not read below, so the block handed to the store has
    // it empty.
    dst_VRig_MessageData data;
    for (size_t n = 0; n < VRigShownCount; ++n) {
        for (const MessageValue& value : kMessageValues)
            (data.*value.array)[n] = ReadText(registry, EntryKey(kMessageKey, n), value.name);
    }
    store.SetMessageData(data);
}

void LoadP25CallRecords(platform::Registry& registry, indVRig& store)
{
    for (size_t n = 0; n < VRigShownCount; ++n)
        store.UpdateReceiveCallSignP25(n, ReadRecord(registry, kP25CallKey, n, kP25Values));
    // Posted after the loop, when all the records have been handed to the store. The last
    // argument, 0 or 1, tells the two ID lists apart.
    sheet::EvMan().Post(sheet::EvP25IdListChanged, 0, 0);
    sheet::EvMan().Post(sheet::EvP25IdListChanged, 0, 1);
}

} // namespace digital
