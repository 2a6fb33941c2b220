/*
 * Checks that the received-call and message lists come back from the registry as they were saved,
 * under the expected value names, and that damaged or missing values do no harm to the rest.
 * FillStore builds known lists, SaveAll writes them, and Reopen replaces the registry object with
 * a new one on the same folder. The Load functions then fill a second store, which is compared
 * with the first. The damage tests spoil one value of entry 42 between the save and the reopening.
 */
#include "app/core/RegistryHelper.h"
#include "app/digital/VRigRegistry.h"
#include "app/digital/indMessage.h"
#include "app/memory/LiveTables.h"
#include "app/sheet/EventNumbers.h"
#include "platform/Registry.h"
#include "support/TempFolder.h"

#include "DigitalFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using digital::dst_VRig_ReceiveCallSign;
using digital::dst_VRig_ReceiveCallSign_P25;

constexpr platform::Hive kUser = platform::Hive::CurrentUser;

// EntryKey("DvRCall", 42) gives the settings root followed by \Setting\log\DvRCall\42, so each
// list entry has a key of its own.
std::string EntryKey(const char* list, int n)
{
    return std::string(core::SettingsRootKey) + "\\Setting\\log\\" + list + "\\" + std::to_string(n);
}

class VRigRegistryTest : public digital_testing::DigitalFixture {
protected:
    // Fills every shown entry of the three lists and entry 100, which is
    // never stored.
    void FillStore()
    {
        // Gives unit 77 a name, which entry 3 of the P25 list picks up below.
        memory::LiveTables.P25UnitId[0] = {1, 77, "Old name"};
        // Counts down because each new call goes to the top: the call numbered 0 is added last, so
        // entry n ends up holding number n.
        for (int i = 100; i >= 0; --i) {
            dst_VRig_ReceiveCallSign dv;
            dv.Caller = "JA" + std::to_string(i);
            dv.CallerSuffix = "ID51";
            dv.Called = "CQCQCQ";
            dv.RxRpt1 = "JP1YIU A";
            dv.RxRpt2 = "JP1YIU G";
            // The marks vary by entry so that a mix-up between entries shows: BK is set on odd
            // numbers, Emr on multiples of 3 here and of 5 in the P25 list.
            dv.Bk = i % 2 ? "*" : "";
            dv.Emr = i % 3 ? "" : "*";
            dv.Status = "RPT UP";
            dv.Mode = "DV";
            store.AddReceiveCallSign(dv);
            dst_VRig_ReceiveCallSign_P25 p25;
            p25.CallType = "Group";
            // Entry 3 becomes unit 77, the others 1000 + i, so entry 0 is "1000".
            p25.UnitId = std::to_string(i == 3 ? 77 : 1000 + i);
            p25.Tgid = std::to_string(i);
            p25.Emr = i % 5 ? "" : "*";
            store.AddReceiveCallSignP25(p25);
        }
        digital::indMessage messages;
        for (int i = 100; i >= 0; --i) {
            // The comma and the quotes check that punctuation is stored unchanged. Message and
            // caller are both inserted at 0 to keep them paired.
            messages.InsertMessage(0, "Message, \"" + std::to_string(i) + "\"");
            messages.InsertCaller(0, "JA" + std::to_string(i), i % 2 ? "" : "ID51");
        }
        store.SetMessageData(messages.Data());
    }

    void SaveAll()
    {
        digital::SaveDvCallRecords(registry(), store);
        digital::SaveDvMessages(registry(), store);
        digital::SaveP25CallRecords(registry(), store);
    }

    platform::Registry& registry() { return *registry_; }
    // A restart: the hive read again from its file.
    void Reopen() { registry_ = std::make_unique<platform::Registry>(folder_.Path()); }

    // Must stay declared before registry_, whose initialiser uses the folder's path; it is also
    // destroyed after it.
    testing_support::TempFolder folder_;
    std::unique_ptr<platform::Registry> registry_ = std::make_unique<platform::Registry>(folder_.Path());
};

TEST_F(VRigRegistryTest, TheListsSurviveARestartWithoutEntry100)
{
    FillStore();
    SaveAll();
    // Copies of the saved lists, to compare with the restarted store.
    const digital::DvCallList dv = store.DvCalls();
    const digital::P25CallList p25 = store.P25Calls();
    const digital::dst_VRig_MessageData messages = store.GetMessageData();
    TakeEvents();

    Reopen();
    // The stamp source answers "later", so a load that stamped the entries afresh would differ
    // from the saved dates.
    digital::indVRig restarted{[] { return std::string("later"); }};
    // Renamed after the save and before the load, to show that the name comes from the current ID
    // list and not from the registry.
    memory::LiveTables.P25UnitId[0].Name = "New name";
    digital::LoadDvCallRecords(registry(), restarted);
    digital::LoadDvMessages(registry(), restarted);
    digital::LoadP25CallRecords(registry(), restarted);
    Step();
    Step();

    for (size_t n = 0; n < 100; ++n) {
        EXPECT_EQ(restarted.DvCalls()[n], dv[n]) << n;
        dst_VRig_ReceiveCallSign_P25 expected = p25[n];
        // True for entry 3 alone; the other entries must match in full.
        if (expected.UnitId == "77")
            expected.UnitName = "New name";
        EXPECT_EQ(restarted.P25Calls()[n], expected) << n;
        EXPECT_EQ(restarted.GetMessageData().Message[n], messages.Message[n]) << n;
        EXPECT_EQ(restarted.GetMessageData().CallerSuffix[n], messages.CallerSuffix[n]) << n;
    }
    // Entry 100 was filled before the save, so finding it blank here shows that the lists stop at
    // entry 99 in the registry.
    EXPECT_EQ(restarted.DvCalls()[100], dst_VRig_ReceiveCallSign{});
    EXPECT_EQ(restarted.P25Calls()[100], dst_VRig_ReceiveCallSign_P25{});
    EXPECT_EQ(restarted.GetMessageData().Message[100], "");
    // One update for each of the 100 loaded entries, 0 to 99.
    EXPECT_EQ(std::count(events.begin(), events.end(), sheet::EvDvCallUpdated), 100);
}

TEST_F(VRigRegistryTest, EveryValueIsWrittenUnderItsName)
{
    FillStore();
    SaveAll();
    // The trailing blanks are part of the value's name, and existing settings can be found only if
    // they are kept.
    EXPECT_EQ(registry().ReadString(kUser, EntryKey("DvRCall", 0), "Mode     "), "DV");
    // The caller's suffix is stored under the name "/".
    EXPECT_EQ(registry().ReadString(kUser, EntryKey("DvRCall", 99), "/"), "ID51");
    EXPECT_EQ(registry().ReadString(kUser, EntryKey("DvRCall", 99), "Rx RPT2"), "JP1YIU G");
    // An unset mark is written as empty text, not left out: a missing value would read as nullopt
    // and fail this comparison.
    EXPECT_EQ(registry().ReadString(kUser, EntryKey("DvRCall", 4), "BK"), "");
    EXPECT_EQ(registry().ReadString(kUser, EntryKey("P25RCall", 2), "Call Type"), "Group");
    // The unit's name is not stored, since loading looks it up again from the ID.
    EXPECT_EQ(registry().ReadString(kUser, EntryKey("P25RCall", 2), "Unit ID Name"), std::nullopt);
    EXPECT_EQ(registry().ReadString(kUser, EntryKey("DvRMess", 0), "Message"), "Message, \"0\"");
    EXPECT_FALSE(registry().KeyExists(kUser, EntryKey("DvRCall", 100)));
}

struct DamageCase {
    const char* name;
    const char* list;
    // Names the registry value to spoil and also tells ValueOf which field to read back.
    const char* value;
    // Stores the damage.
    void (*damage)(platform::Registry&, const std::string& key, const char* value);
    // What entry 42 holds in that value after the restart.
    std::string reads;
};

// The text of a value of entry n of one of the lists in a store.
std::string ValueOf(const digital::indVRig& store, const std::string& list, const std::string& value, size_t n)
{
    // Only one name per list is tested for; any other name falls through to the second field, such
    // as Called here.
    if (list == "DvRCall")
        return value == "Caller" ? store.DvCalls()[n].Caller : store.DvCalls()[n].Called;
    if (list == "P25RCall")
        return value == "Unit ID" ? store.P25Calls()[n].UnitId : store.P25Calls()[n].CallType;
    return value == "Message" ? store.GetMessageData().Message[n] : store.GetMessageData().Caller[n];
}

// Takes the parameter interface alone, because TestWithParam would bring in a second Test base
// beside the one from the fixture.
class VRigRegistryDamageTest : public VRigRegistryTest, public ::testing::WithParamInterface<DamageCase> {};

// A value that holds no text reads as empty; every other value of the
// lists, its own entry's included, loads as stored, and nothing is said.
TEST_P(VRigRegistryDamageTest, AnUnreadableValueReadsAsEmptyAndTheRestLoads)
{
    FillStore();
    SaveAll();
    const DamageCase& c = GetParam();
    // Done before Reopen, so the damage itself has to pass through the stored file.
    c.damage(registry(), EntryKey(c.list, 42), c.value);
    Reopen();
    digital::indVRig restarted;
    digital::LoadDvCallRecords(registry(), restarted);
    digital::LoadDvMessages(registry(), restarted);
    digital::LoadP25CallRecords(registry(), restarted);
    EXPECT_EQ(ValueOf(restarted, c.list, c.value, 42), c.reads);
    // Looks at entries 0, 42 and 99, so that a load that stopped or shifted at the damaged value
    // would be noticed.
    EXPECT_EQ(restarted.DvCalls()[0].Caller, "JA0");
    EXPECT_EQ(restarted.DvCalls()[42].Called, "CQCQCQ");
    EXPECT_EQ(restarted.DvCalls()[99].Caller, "JA99");
    EXPECT_EQ(restarted.P25Calls()[0].UnitId, "1000");
    EXPECT_EQ(restarted.P25Calls()[42].CallType, "Group");
    EXPECT_EQ(restarted.GetMessageData().Caller[0], "JA0");
    EXPECT_EQ(restarted.GetMessageData().Caller[42], "JA42");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VRigRegistryDamageTest,
    ::testing::Values(DamageCase{"NumberInPlaceOfText", "DvRCall", "Caller",
                                 [](platform::Registry& r, const std::string& key, const char* value) {
                                     // The number must read as empty text, not as "7".
                                     r.WriteDword(kUser, key, value, 7);
                                 },
                                 ""},
                      DamageCase{"BytesInPlaceOfText", "P25RCall", "Unit ID",
                                 [](platform::Registry& r, const std::string& key, const char* value) {
                                     r.WriteBinary(kUser, key, value, std::vector<uint8_t>{1, 2, 3});
                                 },
                                 ""},
                      DamageCase{"MissingValue", "DvRMess", "Message",
                                 [](platform::Registry& r, const std::string& key, const char* value) {
                                     r.DeleteValue(kUser, key, value);
                                 },
                                 ""},
                      DamageCase{"ControlBytes", "DvRMess", "Message",
                                 [](platform::Registry& r, const std::string& key, const char* value) {
                                     r.WriteString(kUser, key, value, "line\r\nbreak");
                                 },
                                 "line\r\nbreak"},
                      DamageCase{"Overlong", "P25RCall", "Unit ID",
                                 [](platform::Registry& r, const std::string& key, const char* value) {
                                     // All 5000 digits must return, so the load may not cut a long
                                     // text.
                                     r.WriteString(kUser, key, value, std::string(5000, '9'));
                                 },
                                 std::string(5000, '9')}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(VRigRegistryTest, MissingKeysReadAsEmptyEntries)
{
    digital::LoadDvCallRecords(registry(), store);
    digital::LoadP25CallRecords(registry(), store);
    // A loaded entry with no key is blank but still has Valid set to 1, unlike a default entry.
    EXPECT_TRUE(store.DvCalls()[0].IsBlank());
    EXPECT_EQ(store.DvCalls()[0].Valid, 1);
}

} // namespace
