#include "app/digital/VRigRegistry.h"

#include "app/core/RegistryHelper.h"
#include "app/digital/indVRig.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcEvMan.h"

#include <array>
#include <optional>
#include <string_view>

namespace digital {
namespace {

constexpr platform::Hive kUser = platform::Hive::CurrentUser;
constexpr std::string_view kDvCallKey = "\\Setting\\log\\DvRCall\\";
constexpr std::string_view kP25CallKey = "\\Setting\\log\\P25RCall\\";
constexpr std::string_view kMessageKey = "\\Setting\\log\\DvRMess\\";
// No stored text of these lists is longer.
constexpr std::size_t kLongestText = 64;

template <typename Record>
struct StoredValue {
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

constexpr StoredValue<P25Record> kP25Values[] = {
    {"Frequency", &P25Record::Frequency}, {"Mode     ", &P25Record::Mode},
    {"Call Type", &P25Record::CallType},  {"Unit ID", &P25Record::UnitId},
    {"TGID", &P25Record::Tgid},           {"Received date", &P25Record::ReceivedDate},
    {"EMR", &P25Record::Emr},
};

// The message values: the arrays of the message block by value name.
struct MessageValue {
    std::string_view name;
    std::array<std::string, VRigEntryCount> dst_VRig_MessageData::*array;
};

constexpr MessageValue kMessageValues[] = {
    {"Caller", &dst_VRig_MessageData::Caller},
    {"/", &dst_VRig_MessageData::CallerSuffix},
    {"Message", &dst_VRig_MessageData::Message},
};

std::string EntryKey(std::string_view list, int n)
{
    return std::string(core::SettingsRootKey) + std::string(list) + std::to_string(n);
}

std::string DamagedNote(std::string_view what)
{
    return "The stored " + std::string(what) + " were damaged and have been cleared.";
}

// Reads the stored texts of one list; nullopt once one is damaged.
class ListReader {
public:
    explicit ListReader(platform::Registry& registry) : registry_(registry) {}

    // The text of a value; "" when the key or value is missing.
    std::optional<std::string> Read(const std::string& key, std::string_view name) const
    {
        if (std::optional<std::string> text = registry_.ReadString(kUser, key, name))
            return IsSound(*text) ? text : std::nullopt;
        const bool otherType = registry_.ReadDword(kUser, key, name) || registry_.ReadBinary(kUser, key, name);
        return otherType ? std::nullopt : std::optional<std::string>(std::string());
    }

    template <typename Record, std::size_t N>
    std::optional<Record> ReadRecord(std::string_view list, int n, const StoredValue<Record> (&values)[N]) const
    {
        Record record;
        const std::string key = EntryKey(list, n);
        for (const StoredValue<Record>& value : values) {
            std::optional<std::string> text = Read(key, value.name);
            if (!text)
                return std::nullopt;
            record.*value.field = std::move(*text);
        }
        return record;
    }

private:
    static bool IsSound(const std::string& text)
    {
        if (text.size() > kLongestText)
            return false;
        for (const char c : text) {
            const auto byte = static_cast<uint8_t>(c);
            if (byte < 0x20 || byte == 0x7F)
                return false;
        }
        return true;
    }

    platform::Registry& registry_;
};

template <typename Record, std::size_t N, typename List>
void SaveList(platform::Registry& registry, std::string_view list, const List& entries,
              const StoredValue<Record> (&values)[N])
{
    const platform::Registry::Batch batch(registry);
    for (int n = 0; n < VRigShownCount; ++n) {
        const std::string key = EntryKey(list, n);
        for (const StoredValue<Record>& value : values)
            registry.WriteString(kUser, key, value.name, entries[n].*value.field);
    }
}

template <typename Record, std::size_t N>
std::optional<std::array<Record, VRigShownCount>> ReadList(platform::Registry& registry, std::string_view list,
                                                          const StoredValue<Record> (&values)[N])
{
    const ListReader reader(registry);
    std::array<Record, VRigShownCount> records;
    for (int n = 0; n < VRigShownCount; ++n) {
        std::optional<Record> record = reader.ReadRecord(list, n, values);
        if (!record)
            return std::nullopt;
        records[n] = std::move(*record);
    }
    return records;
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
    const dst_VRig_MessageData data = store.GetMessageData();
    for (int n = 0; n < VRigShownCount; ++n) {
        for (const MessageValue& value : kMessageValues)
            registry.WriteString(kUser, EntryKey(kMessageKey, n), value.name, (data.*value.array)[n]);
    }
}

std::string LoadDvCallRecords(platform::Registry& registry, indVRig& store)
{
    const auto records = ReadList(registry, kDvCallKey, kDvValues);
    if (!records) {
        store.ClearDvCalls();
        return DamagedNote("DV call records");
    }
    for (int n = 0; n < VRigShownCount; ++n)
        store.UpdateReceiveCallSign(n, (*records)[n]);
    return {};
}

std::string LoadDvMessages(platform::Registry& registry, indVRig& store)
{
    const ListReader reader(registry);
    dst_VRig_MessageData data;
    for (int n = 0; n < VRigShownCount; ++n) {
        for (const MessageValue& value : kMessageValues) {
            std::optional<std::string> text = reader.Read(EntryKey(kMessageKey, n), value.name);
            if (!text) {
                store.SetMessageData({});
                return DamagedNote("DV messages");
            }
            (data.*value.array)[n] = std::move(*text);
        }
    }
    store.SetMessageData(data);
    return {};
}

std::string LoadP25CallRecords(platform::Registry& registry, indVRig& store)
{
    const auto records = ReadList(registry, kP25CallKey, kP25Values);
    std::string note;
    if (records) {
        for (int n = 0; n < VRigShownCount; ++n)
            store.UpdateReceiveCallSignP25(n, (*records)[n]);
    } else {
        store.ClearP25Calls();
        note = DamagedNote("P25 call records");
    }
    sheet::EvMan().Post(sheet::EvP25IdListChanged, 0, 0);
    sheet::EvMan().Post(sheet::EvP25IdListChanged, 0, 1);
    return note;
}

} // namespace digital
