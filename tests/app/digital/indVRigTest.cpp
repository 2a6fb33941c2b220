/*
 * Checks the lists of received calls and messages in memory: how texts are cleaned, how a call is
 * stamped with date and frequency, and how repeats, blanks and overflow move the entries. The call
 * tests add records to the fixture's store, where entry 0 is the newest, and read back both the
 * list and the events posted. The message tests work on an indMessage of their own. Both kinds of
 * list hold 101 entries, 0 to 100, and many expected values follow from that size.
 */
#include "app/core/Ram.h"
#include "app/core/StateSizes.h"
#include "app/core/Sys.h"
#include "app/digital/DigitalText.h"
#include "app/digital/indMessage.h"
#include "app/digital/indVRig.h"
#include "app/memory/LiveTables.h"
#include "app/sheet/EventNumbers.h"

#include "DigitalFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using digital::dst_VRig_ReceiveCallSign;
using digital::dst_VRig_ReceiveCallSign_P25;
using digital::indMessage;
using digital_testing::kStamp;

// The mode does not count towards blankness: DvCall("", "") makes a call that IsBlank accepts
// although its mode is "DV".
dst_VRig_ReceiveCallSign DvCall(const std::string& caller, const std::string& called = "CQCQCQ")
{
    dst_VRig_ReceiveCallSign call;
    call.Caller = caller;
    call.Called = called;
    call.Mode = "DV";
    return call;
}

// The talkgroup decides the call type, so leaving it out makes an individual call.
dst_VRig_ReceiveCallSign_P25 P25Call(const std::string& unit, const std::string& tgid = "")
{
    dst_VRig_ReceiveCallSign_P25 call;
    call.CallType = tgid.empty() ? "Individual" : "Group";
    call.UnitId = unit;
    call.Tgid = tgid;
    return call;
}

// count may not exceed the list's 101 entries, as the index is not checked here.
std::vector<std::string> Callers(const digital::DvCallList& calls, int count)
{
    std::vector<std::string> callers;
    for (int i = 0; i < count; ++i)
        callers.push_back(calls[static_cast<std::size_t>(i)].Caller);
    return callers;
}

struct NormalizeCase {
    const char* name;
    std::string raw;
    std::string normal;
};

class NormalizeCallSignTest : public ::testing::TestWithParam<NormalizeCase> {};

TEST_P(NormalizeCallSignTest, GivesTheRecordedText)
{
    EXPECT_EQ(digital::NormalizeCallSign(GetParam().raw), GetParam().normal);
}

// Stars survive when all eight places hold them, while a few stars padded with blanks give empty
// text. In the last case the literal is split before "C", because C is a hex digit and would
// otherwise be read as part of the \x7F escape.
INSTANTIATE_TEST_SUITE_P(Cases, NormalizeCallSignTest,
                         ::testing::Values(NormalizeCase{"LowerCaseBecomesCapitals", "ja1xyz", "JA1XYZ"},
                                           NormalizeCase{"HyphenAndDotBecomeBlanks", "JA-1.XY", "JA 1 XY"},
                                           NormalizeCase{"DigitsBlanksSlashesStay", " 7J/1 A", " 7J/1 A"},
                                           NormalizeCase{"AllStarsStay", "********", "********"},
                                           NormalizeCase{"FewStarsVanish", "***     ", ""},
                                           NormalizeCase{"HighBytesBecomeBlanks",
                                                         "AB\xE9\x7F"
                                                         "C",
                                                         "AB  C"}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(DigitalTextTest, PrintableTextBlanksWhatCannotBeShown)
{
    // The five bytes between "Hi" and "!" each become one blank, so the text keeps its length of
    // 8.
    EXPECT_EQ(digital::PrintableText(std::string("Hi\x01\r\n\x7F\xA5!", 8)), "Hi     !");
}

class indVRigTest : public digital_testing::DigitalFixture {};

TEST_F(indVRigTest, AddStampsNormalisesAndPostsOnce)
{
    // The stamp splits the frequency at the millions and uses the separator set in Ram: 145012500
    // becomes "145,012500".
    core::Sys[core::RxMain].Freq = 145012500;
    core::Ram.DecimalSeparator = ',';
    const dst_VRig_ReceiveCallSign top = store.AddReceiveCallSign(DvCall("ja1xyz"));
    EXPECT_EQ(top.Caller, "JA1XYZ");
    EXPECT_EQ(top.ReceivedDate, kStamp);
    EXPECT_EQ(top.Frequency, "145,012500");
    EXPECT_EQ(top.Valid, 1);
    // The returned record is the one stored at the top, stamp included.
    EXPECT_EQ(store.DvCalls()[0], top);
    EXPECT_TRUE(store.DvCalls()[1].IsBlank());
    EXPECT_EQ(TakeEvents(), std::vector<uint32_t>{sheet::EvDvCallAdded});
}

TEST_F(indVRigTest, StampTakesTheDuplexFrequencyWhileInUse)
{
    core::Sys[core::RxMain].Freq = 145000000;
    core::Ram.rx[core::RxMain].DuplexFreqInUse = 1;
    // Above 2147483647, so the value fits only an unsigned 32-bit number; a signed step on the way
    // to the text would turn it negative.
    core::Ram.rx[core::RxMain].DuplexFreq = 3299999999u;
    EXPECT_EQ(store.AddReceiveCallSign(DvCall("A")).Frequency, "3299.999999");
}

// After 60 calls C59 is entry 0 and C2 is entry 57. Adding C2 again takes it out there and puts it
// on top, so C59 to C3 move down by one, while C1 and C0 stay at 58 and 59.
TEST_F(indVRigTest, TheSameCallAgainMovesToTheTop)
{
    for (int i = 0; i < 60; ++i)
        store.AddReceiveCallSign(DvCall("C" + std::to_string(i)));
    dst_VRig_ReceiveCallSign again = DvCall("C2");
    // A different mark does not make it a different call; the newer record, with its mark,
    // replaces the older one.
    again.Emr = "*";
    store.AddReceiveCallSign(again);
    EXPECT_EQ(store.DvCalls()[0].Caller, "C2");
    EXPECT_EQ(store.DvCalls()[0].Emr, "*");
    EXPECT_EQ(Callers(store.DvCalls(), 3), (std::vector<std::string>{"C2", "C59", "C58"}));
    EXPECT_EQ(store.DvCalls()[58].Caller, "C1");
    EXPECT_EQ(store.DvCalls()[59].Caller, "C0");
    // The repeat did not lengthen the list.
    EXPECT_TRUE(store.DvCalls()[60].IsBlank());
}

// Of C0 to C101 the oldest, C0, falls off the end, which leaves C1 in entry 100.
TEST_F(indVRigTest, TheListKeepsTheLast101Calls)
{
    for (int i = 0; i < 102; ++i)
        store.AddReceiveCallSign(DvCall("C" + std::to_string(i)));
    EXPECT_EQ(store.DvCalls()[0].Caller, "C101");
    EXPECT_EQ(store.DvCalls()[100].Caller, "C1");
}

// A blank top is overwritten and not pushed down. The second blank leaves entry 1 unused, with
// Valid 0, and the real call then takes the place of the blank.
TEST_F(indVRigTest, ARealCallReplacesABlankTop)
{
    store.AddReceiveCallSign(DvCall("", ""));
    store.AddReceiveCallSign(DvCall("", ""));
    EXPECT_TRUE(store.DvCalls()[0].IsBlank());
    EXPECT_EQ(store.DvCalls()[0].Valid, 1);
    EXPECT_EQ(store.DvCalls()[1].Valid, 0);
    store.AddReceiveCallSign(DvCall("REAL"));
    EXPECT_EQ(Callers(store.DvCalls(), 2), (std::vector<std::string>{"REAL", ""}));
}

// Covers a new call that meets a blank top and an older copy of itself at once. The blank is
// overwritten and the copy is taken out, which leaves a gap near the end of a full list. The two
// kinds of list fill that gap differently, and entry 100 stays as it was in both.
TEST_F(indVRigTest, ABlankTopAndAnOlderCopyLeaveTheTailAsTheListKind)
{
    // Added downwards, so D0 to D100 end in entries 0 to 100, and the P25 units run from 900 to
    // 1000 in the same way.
    for (int i = 0; i < 101; ++i) {
        store.AddReceiveCallSign(DvCall("D" + std::to_string(100 - i)));
        store.AddReceiveCallSignP25(P25Call(std::to_string(1000 - i)));
    }
    store.AddReceiveCallSign(DvCall("", ""));
    dst_VRig_ReceiveCallSign_P25 blank;
    // Still blank with the mark set, and the mark tells this record from a default one when it
    // turns up again below.
    blank.Emr = "*";
    store.AddReceiveCallSignP25(blank);
    const dst_VRig_ReceiveCallSign_P25 blankTop = store.P25Calls()[0];
    const std::string dv100 = store.DvCalls()[100].Caller;
    const std::string p25_100 = store.P25Calls()[100].UnitId;

    // The blanks pushed everything down by one, so entry 5 now holds D4 in one list and unit 904
    // in the other.
    store.AddReceiveCallSign(DvCall(store.DvCalls()[5].Caller));
    store.AddReceiveCallSignP25(P25Call(store.P25Calls()[5].UnitId));

    EXPECT_EQ(store.DvCalls()[0].Caller, "D4");
    EXPECT_EQ(store.DvCalls()[5].Caller, "D5");
    // The DV list has an empty entry in the gap, without even a date.
    EXPECT_TRUE(store.DvCalls()[99].IsBlank());
    EXPECT_EQ(store.DvCalls()[99].ReceivedDate, "");
    EXPECT_EQ(store.DvCalls()[100].Caller, dv100);
    EXPECT_EQ(store.P25Calls()[0].UnitId, "904");
    // The P25 list has a copy of the former blank top in the gap.
    EXPECT_EQ(store.P25Calls()[99], blankTop);
    EXPECT_EQ(store.P25Calls()[100].UnitId, p25_100);
}

TEST_F(indVRigTest, P25CallsGetTheirNamesFromTheIdLists)
{
    memory::LiveTables.P25UnitId[3] = {1, 4660, "Dispatch"};
    // Talkgroup 0 is a number like any other and gets its name when listed, as the second call
    // below shows.
    memory::LiveTables.P25Tgid[0] = {1, 0, "All"};
    memory::LiveTables.P25Tgid[7] = {1, 255, "Fire"};
    const dst_VRig_ReceiveCallSign_P25 group = store.AddReceiveCallSignP25(P25Call("4660", "255"));
    EXPECT_EQ(group.UnitName, "Dispatch");
    EXPECT_EQ(group.TgidName, "Fire");
    EXPECT_EQ(group.Mode, "P25");
    EXPECT_EQ(store.AddReceiveCallSignP25(P25Call("0", "0")).UnitName, "");
    EXPECT_EQ(store.P25Calls()[0].TgidName, "All");
    EXPECT_EQ(TakeEvents(), (std::vector<uint32_t>{sheet::EvP25CallAdded, sheet::EvP25CallAdded}));

    memory::LiveTables.P25UnitId[3].Name = "Control";
    memory::LiveTables.P25Tgid[7].Name = "Rescue";
    bus.Post(sheet::EvP25IdListChanged, 0, 0);
    bus.Post(sheet::EvP25IdListChanged, 0, 1);
    // The first take returns the two posted changes; the store's answers to them arrive only with
    // the second.
    EXPECT_EQ(TakeEvents(), (std::vector<uint32_t>{sheet::EvP25IdListChanged, sheet::EvP25IdListChanged}));
    EXPECT_EQ(TakeEvents(), (std::vector<uint32_t>{sheet::EvP25NamesResolved, sheet::EvP25NamesResolved}));
    // The group call is entry 1 by now. Its names follow the changed lists, while its date stays
    // that of reception.
    EXPECT_EQ(store.P25Calls()[1].UnitName, "Control");
    EXPECT_EQ(store.P25Calls()[1].TgidName, "Rescue");
    EXPECT_EQ(store.P25Calls()[1].ReceivedDate, kStamp);
}

TEST_F(indVRigTest, ClearsEmptyEveryEntryAndPost)
{
    store.AddReceiveCallSign(DvCall("A"));
    store.AddReceiveCallSignP25(P25Call("7"));
    store.ClearDvCalls();
    store.ClearP25Calls();
    EXPECT_EQ(store.DvCalls()[0], dst_VRig_ReceiveCallSign{});
    EXPECT_EQ(store.P25Calls()[0], dst_VRig_ReceiveCallSign_P25{});
    EXPECT_EQ(TakeEvents(), (std::vector<uint32_t>{sheet::EvDvCallAdded, sheet::EvP25CallAdded,
                                                   sheet::EvDvCallsCleared, sheet::EvP25CallsCleared}));
}

// After 101 inserts M100 is entry 0 and M0 is entry 100; one more pushes M0 out and leaves M1
// last. The second argument of GetCaller picks the caller with 0 and the suffix with 1.
TEST(indMessageTest, InsertPushesTheLastEntryOutAndIgnoresBadNumbers)
{
    indMessage messages;
    for (int i = 0; i < 101; ++i) {
        messages.InsertMessage(0, "M" + std::to_string(i));
        messages.InsertCaller(0, "C" + std::to_string(i), "S");
    }
    messages.InsertMessage(0, "M101");
    messages.InsertCaller(0, "C101", "S");
    EXPECT_EQ(messages.GetMessage(0), "M101");
    EXPECT_EQ(messages.GetMessage(100), "M1");
    EXPECT_EQ(messages.GetCaller(100, 0), "C1");
    EXPECT_EQ(messages.GetCaller(100, 1), "S");
    EXPECT_EQ(messages.GetMessage(101), std::nullopt);
    EXPECT_EQ(messages.GetCaller(-1, 0), std::nullopt);
    // Numbers outside 0 to 100 change nothing, so entry 5 still holds M96, which is 101 less 5.
    messages.SetMessage(101, "lost");
    messages.ClearMessages(-1, 10);
    EXPECT_EQ(messages.GetMessage(5), "M96");
    // Here -1 as the second number clears through to the last entry.
    messages.ClearMessages(0, -1);
    EXPECT_EQ(messages.GetMessage(100), "");
}

// Seven repeats under one other message shrink to a single "Hello" in entry 1, and the callers of
// the removed messages go with them. The result tells whether anything was removed, so a second
// run returns false.
TEST(indMessageTest, StoreUniqueKeepsOneOfEachMessageAndEnds)
{
    indMessage messages;
    for (int i = 0; i < 7; ++i) {
        messages.InsertMessage(0, "Hello");
        messages.InsertCaller(0, "JA1XYZ", "");
    }
    messages.InsertMessage(0, "Other");
    messages.InsertCaller(0, "JA1XYZ", "");
    EXPECT_TRUE(messages.StoreUnique());
    EXPECT_EQ(messages.GetMessage(0), "Other");
    EXPECT_EQ(messages.GetMessage(1), "Hello");
    EXPECT_EQ(messages.GetMessage(2), "");
    EXPECT_EQ(messages.GetCaller(2, 0), "");
    EXPECT_FALSE(messages.StoreUnique());
}

// With all 101 entries alike there is no blank entry at which a search for repeats could stop, so
// this shows that the removal still comes to an end.
TEST(indMessageTest, StoreUniqueOnAFullListOfRepeatsEnds)
{
    indMessage messages;
    for (int i = 0; i < 101; ++i)
        messages.SetMessage(i, "Same");
    EXPECT_TRUE(messages.StoreUnique());
    EXPECT_EQ(messages.GetMessage(0), "Same");
    for (int i = 1; i < 101; ++i)
        EXPECT_EQ(messages.GetMessage(i), "") << i;
}

} // namespace
