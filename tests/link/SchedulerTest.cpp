#include "LinkFixture.h"
#include "support/Eventually.h"
#include "support/NamedCase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace link_testing {
namespace {

using rigcore::kModeAm;
using rigcore::kModeCw;
using rigcore::kModeDv;
using rigcore::kModeFm;
using rigcore::kModeLsb;
using rigcore::kModeP25;
using rigcore::kModeUsb;
using rigcore::kModeWfm;
using rigcore::Pending;
using rigcore::Rx;
using rigcore::Setting;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::CaseName;
using testing_support::Eventually;
using testing_support::PrintTo;

using SchedulerTest = LinkTest;

// The threads of this process, by their kernel IDs.
std::set<std::string> ProcessThreads()
{
    std::set<std::string> ids;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
        ids.insert(task.path().filename().string());
    return ids;
}

// What the kernel tells of a thread of this process: whether it sleeps now,
// and how often it went to sleep and was woken again so far.
struct ThreadWakes {
    bool asleep = false;
    uint64_t wakes = 0;

    static ThreadWakes Of(const std::string& id)
    {
        ThreadWakes thread;
        std::ifstream status("/proc/self/task/" + id + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("State:"))
                thread.asleep = line.find("(sleeping)") != std::string::npos;
            else if (line.starts_with("voluntary_ctxt_switches:"))
                thread.wakes = std::stoull(line.substr(line.find(':') + 1));
        }
        return thread;
    }
};

TEST_F(SchedulerTest, ANinePassCycleServesTheGroupsInOrderAndHoldsWhatTheModeDoesNotUse)
{
    UseDualModel();
    const std::pair<Setting, uint32_t> settings[] = {
        {Setting::FreqMain, 100000000}, {Setting::ModeMain, kModeUsb}, {Setting::SqlMain, 0x10},
        {Setting::VscMain, 1}, {Setting::FreqSub, 200000000}, {Setting::ModeSub, kModeFm},
        {Setting::SqlSub, 0x20}, {Setting::SqlDly, 2}, {Setting::AfGainMain, 0x40},
        {Setting::AfGainSub, 0x41}, {Setting::Diversity, 1}, {Setting::P25Power, 1},
        {Setting::P25Mode, 3}, {Setting::IfShift, 0x90}, {Setting::AgcMain, 1},
        {Setting::AgcSub, 2}, {Setting::ToneCancelerMain, 5}, {Setting::ToneCancelerSub, 6},
        {Setting::P25Nac, 7}, {Setting::NbMain, 1}, {Setting::NbSub, 1},
        {Setting::AttMain, 0x10}, {Setting::AttSub, 0x20}, {Setting::MoniType, 1},
        {Setting::CtcssMain, 9}, {Setting::CtcssSub, 0x0A}, {Setting::DtcsSub, 0x17},
        {Setting::DsPower, 1}, {Setting::Speaker, 1}, {Setting::DspUnit, 1},
        {Setting::DspOn, 1}, {Setting::DspNr, 2}, {Setting::DspAn, 1},
        {Setting::DsBaud, 1},
    };
    for (const auto& [setting, value] : settings)
        ASSERT_TRUE(state_.Set(setting, value));

    const std::vector<Commands> cycle = Cycle();
    ASSERT_EQ(cycle.size(), 9u);
    // A: MAIN squelch clears only its squelch flag; the VSC flag waits.
    EXPECT_THAT(cycle[0], ElementsAre("K00100000000010000", "J4110", "J5001", "K10200000000050000", "J6120",
                                      "J7000", "J4202"));
    EXPECT_THAT(cycle[1], ElementsAre("J4040", "J6041", "J0001", "JB001")); // B; P25 mode needs P25
    EXPECT_THAT(cycle[2], ElementsAre("J4390", "J4501", "J730006")); // C; SUB AGC not in FM, MAIN canceller only in FM
    EXPECT_THAT(cycle[3], ElementsAre("J4601", "J6601"));            // D
    EXPECT_THAT(cycle[4], ElementsAre("J4110", "J5001"));            // A again: the VSC left over
    EXPECT_THAT(cycle[5], ElementsAre("J4710", "J6720", "JC401"));   // E
    EXPECT_THAT(cycle[6], ElementsAre("J710A", "J720017", "JC001")); // F; MAIN CTCSS only in FM
    EXPECT_THAT(cycle[7], ElementsAre("JA201"));                     // G
    EXPECT_THAT(cycle[8], ElementsAre("J8001", "J8101", "J8202", "J8301", "JC501")); // H

    EXPECT_THAT(Pass(), IsEmpty()) << "the next cycle starts with an idle group A";
    for (Pending held : {Pending::P25Mode, Pending::AgcSub, Pending::ToneCancelerMain, Pending::P25Nac,
                         Pending::CtcssMain})
        EXPECT_TRUE(state_.IsPending(held)) << static_cast<int>(held);
}

// A setting that a mode does not use: held while its receiver is in the
// first mode, sent once it switches to the second.
struct GatingCase {
    const char* name;
    Setting setting;
    uint32_t value;
    Rx rx;
    uint32_t heldIn;
    uint32_t sentIn;
    const char* expected;
};

const GatingCase kGatingCases[] = {
    {"CtcssHeldInAmSentInFm", Setting::CtcssMain, 9, Rx::Main, kModeAm, kModeFm, "J5109"},
    {"CtcssSub", Setting::CtcssSub, 9, Rx::Sub, kModeAm, kModeFm, "J7109"},
    {"Dtcs", Setting::DtcsMain, 0x23, Rx::Main, kModeAm, kModeFm, "J520023"},
    {"DtcsSub", Setting::DtcsSub, 0x23, Rx::Sub, kModeUsb, kModeFm, "J720023"},
    {"ToneCanceler", Setting::ToneCancelerMain, 1, Rx::Main, kModeWfm, kModeFm, "J530001"},
    {"ToneCancelerSub", Setting::ToneCancelerSub, 1, Rx::Sub, kModeAm, kModeFm, "J730001"},
    {"IfShiftHeldInAmSentInCw", Setting::IfShift, 0x90, Rx::Main, kModeAm, kModeCw, "J4390"},
    {"AgcHeldInFmSentInAm", Setting::AgcMain, 1, Rx::Main, kModeFm, kModeAm, "J4501"},
    {"AgcSub", Setting::AgcSub, 1, Rx::Sub, kModeWfm, kModeLsb, "J6501"},
    {"P25Mode", Setting::P25Mode, 1, Rx::Main, kModeFm, kModeP25, "JB101"},
    {"P25Nac", Setting::P25Nac, 0x293, Rx::Main, kModeFm, kModeP25, "JB20293"},
    {"P25Talkgroup", Setting::P25Tgid, 2, Rx::Main, kModeDv, kModeP25, "JB30002"},
    {"P25UnitId", Setting::P25UnitId, 3, Rx::Main, kModeFm, kModeP25, "JB4000003"},
    {"DsMode", Setting::DsMode, 1, Rx::Main, kModeFm, kModeDv, "JC101"},
    {"DsDigitalSquelch", Setting::DsDsql, 1, Rx::Main, kModeP25, kModeDv, "JC301"},
    {"VscHeldInWfm", Setting::VscMain, 1, Rx::Main, kModeWfm, kModeFm, "J5001"},
    {"VscSubHeldInP25", Setting::VscSub, 1, Rx::Sub, kModeP25, kModeAm, "J7001"},
};

class SchedulerGating : public LinkTest, public ::testing::WithParamInterface<GatingCase> {};

TEST_P(SchedulerGating, HoldsASettingUntilTheModeUsesIt)
{
    const GatingCase& c = GetParam();
    const Setting mode = rigcore::SettingsOf(c.rx).mode;
    UseDualModel();
    state_.Set(mode, c.heldIn);
    CycleSent();

    state_.Set(c.setting, c.value);
    EXPECT_THAT(CycleSent(), IsEmpty());
    EXPECT_TRUE(state_.IsPending(rigcore::PendingOf(c.setting)));

    state_.Set(mode, c.sentIn);
    EXPECT_THAT(CycleSent(), Contains(c.expected));
    EXPECT_FALSE(state_.IsPending(rigcore::PendingOf(c.setting)));
}

INSTANTIATE_TEST_SUITE_P(All, SchedulerGating, ::testing::ValuesIn(kGatingCases),
                         CaseName());

// A change after an idle spell. The grid starts with the first pass at tick
// 0, so pass k is due at 5k ms and serves the group at position k % 9 of the
// cycle A B C D A E F G H; the change goes out in the first pass due at or
// after it whose group serves it, as if the empty passes had run.
struct IdleGapCase {
    const char* name;
    int passesBefore; // run before the spell, from tick 0
    uint32_t changeAt;
    Setting setting;
    uint32_t value;
    uint32_t sentAt;
};

const IdleGapCase kIdleGapCases[] = {
    {"FrequencyAfterOneSecond", 1, 1000, Setting::FreqMain, 100000000, 1010},  // C D A
    {"FrequencyBetweenTwoPasses", 1, 1002, Setting::FreqMain, 100000000, 1010}, // D A
    {"FrequencyOnItsOwnPass", 1, 1010, Setting::FreqMain, 100000000, 1010},
    {"FrequencyJustAfterItsPass", 1, 1011, Setting::FreqMain, 100000000, 1035},
    {"AfGainWaitsForGroupB", 1, 1000, Setting::AfGainMain, 0x40, 1040},
    {"DspAfterALongerStart", 4, 1000, Setting::DspOn, 1, 1030},
    {"FrequencyAfterAMinute", 1, 60000, Setting::FreqMain, 100000000, 60005}, // D A
};

class SchedulerIdleGap : public LinkTest, public ::testing::WithParamInterface<IdleGapCase> {
protected:
    // The scheduler's loop as its thread runs it while there is work, on
    // the fake clock; the tick of the first pass that sends, 0 for none.
    uint32_t TickOfFirstSend()
    {
        for (int turn = 0; turn < 2 * 9 && link_->HasWork(); ++turn) {
            if (!LoopPass().empty())
                return clock_.TickCount();
        }
        return 0;
    }
};

TEST_P(SchedulerIdleGap, AChangeGoesOutInThePassThatAnUnbrokenGridGives)
{
    const IdleGapCase& c = GetParam();
    for (int pass = 0; pass < c.passesBefore; ++pass)
        Pass();
    EXPECT_FALSE(link_->HasWork()) << "nothing pending: the thread would sleep";

    clock_.Set(c.changeAt);
    state_.Set(c.setting, c.value);
    ASSERT_TRUE(link_->HasWork());
    EXPECT_EQ(TickOfFirstSend(), c.sentAt);
}

INSTANTIATE_TEST_SUITE_P(All, SchedulerIdleGap, ::testing::ValuesIn(kIdleGapCases), CaseName());

// A pass that runs into the next one's time loses no group: the next pass
// follows it a pass period after its end and serves the next group.
TEST_F(SchedulerTest, APassThatOverrunsItsTimeIsFollowedByTheNextGroup)
{
    state_.Set(Setting::FreqMain, 100000000);
    state_.Set(Setting::AfGainMain, 0x40);
    // The frequency command goes out at its second attempt, after a pause
    // that keeps group A's pass busy for 20 ms.
    device_->FailWrites(1);
    EXPECT_THAT(LoopPass(), ElementsAre("K00100000000000000"));
    const uint32_t passEnd = clock_.TickCount();
    ASSERT_GT(passEnd, kPassMs) << "the pass did not overrun";

    EXPECT_THAT(LoopPass(), ElementsAre("J4040")) << "group B comes next";
    EXPECT_EQ(clock_.TickCount(), passEnd + kPassMs);
}

TEST_F(SchedulerTest, ASettingThatItsModeHoldsBackIsNoWork)
{
    state_.Set(Setting::ModeMain, kModeAm);
    CycleSent();
    state_.Set(Setting::CtcssMain, 9);
    EXPECT_FALSE(link_->HasWork()) << "held until the mode is FM: no reason to wake";
    state_.Set(Setting::ModeMain, kModeFm);
    EXPECT_TRUE(link_->HasWork());
}

TEST_F(SchedulerTest, TheSingleReceiverModelDropsSubAndOptionUnitCommands)
{
    for (Setting setting : {Setting::FreqSub, Setting::SqlSub, Setting::AfGainSub, Setting::AttSub, Setting::NbSub,
                            Setting::Diversity, Setting::P25Power, Setting::DsPower, Setting::MoniType})
        state_.Set(setting, 1);

    EXPECT_THAT(CycleSent(), IsEmpty());
    for (Pending dropped : {Pending::FreqSub, Pending::SqlSub, Pending::AfSub, Pending::AttSub, Pending::NbSub,
                            Pending::Diversity, Pending::P25Power, Pending::DsPower, Pending::MoniType})
        EXPECT_FALSE(state_.IsPending(dropped)) << "flag cleared: " << static_cast<int>(dropped);
}

TEST_F(SchedulerTest, SeveralChangesOfOneGroupGiveOneCommandWithTheLatestValues)
{
    state_.Set(Setting::FreqMain, 433920000);
    state_.Set(Setting::FreqMain, 144000000);
    state_.Set(Setting::ModeMain, kModeFm);
    state_.Set(Setting::FilterMain, 2);
    state_.Set(Setting::AfGainMain, 0x10);
    state_.Set(Setting::AfMuteMain, 1);
    state_.Set(Setting::AfMuteMain, 0);
    state_.Set(Setting::AfGainMain, 0x20);

    EXPECT_THAT(CycleSent(), ElementsAre("K00144000000050200", "J4020"));

    state_.Set(Setting::AfGainMain, 0x20);
    EXPECT_THAT(CycleSent(), IsEmpty()) << "an equal value sends nothing";
}

TEST_F(SchedulerTest, ACommandThatFailsIsNotRetriedAndLatchesTheLinkError)
{
    state_.Set(Setting::AfGainMain, 0x20);
    device_->FailWrites(3);
    EXPECT_THAT(CycleSent(), IsEmpty());
    EXPECT_EQ(state_.LinkError().Value(), 1);
    EXPECT_THAT(CycleSent(), IsEmpty());
}

class OneShotTest : public LinkTest {
protected:
    OneShotTest()
    {
        UseDualModel();
        state_.Set(Setting::AfGainMain, 0xC8);
        state_.Set(Setting::AfGainSub, 0x64);
        CycleSent();
    }

    // Runs passes for ms; when each command first went out, in ms from now.
    std::map<std::string, uint32_t> RunFor(uint32_t ms)
    {
        std::map<std::string, uint32_t> firstSent;
        const uint32_t start = clock_.TickCount();
        while (clock_.TickCount() - start < ms) {
            const uint32_t at = clock_.TickCount() - start;
            for (const std::string& command : Pass())
                firstSent.emplace(command, at);
        }
        return firstSent;
    }
};

TEST_F(OneShotTest, TheMuteEndsWithTheReceiversAfCommandAfterItsTime)
{
    senders_->SendOneShotAfMute(Rx::Main, 300);
    EXPECT_THAT(Sent(), ElementsAre("J4000"));

    const auto sent = RunFor(400);
    ASSERT_EQ(sent.count("J40C8"), 1u);
    EXPECT_GE(sent.at("J40C8"), 295u);
    EXPECT_LE(sent.at("J40C8"), 305u);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(OneShotTest, OverlappingMainAndSubMutesBothEnd)
{
    senders_->SendOneShotAfMute(Rx::Main, 300);
    EXPECT_THAT(Sent(), ElementsAre("J4000"));
    EXPECT_THAT(RunFor(50), IsEmpty());
    senders_->SendOneShotAfMute(Rx::Sub, 100);
    EXPECT_THAT(Sent(), ElementsAre("J6000"));

    const auto sent = RunFor(400);
    ASSERT_EQ(sent.count("J6064"), 1u) << "SUB restored";
    ASSERT_EQ(sent.count("J40C8"), 1u) << "MAIN restored";
    EXPECT_GE(sent.at("J6064"), 95u);
    EXPECT_LE(sent.at("J6064"), 105u);
    EXPECT_GE(sent.at("J40C8"), 245u);
    EXPECT_LE(sent.at("J40C8"), 255u);
}

TEST_F(OneShotTest, CloneModeSendsNothingAndStopsTheTimeThatIsCountedAfterwards)
{
    senders_->SendOneShotAfMute(Rx::Main, 100);
    Sent();
    state_.Set(Setting::AttMain, 1);
    link_->SetCloneMode(true);

    senders_->SendOneShotAfMute(Rx::Sub, 100);
    EXPECT_THAT(RunFor(300), IsEmpty()) << "no group, no one-shot in clone mode";

    link_->SetCloneMode(false);
    EXPECT_THAT(Pass(), Contains("J40C8")) << "the time spent in clone mode counts at once";
    EXPECT_THAT(CycleSent(), ElementsAre("J4701"));
}

TEST_F(SchedulerTest, TheThreadSendsPendingSettingsAndStopsPromptly)
{
    link_->Start();
    state_.Set(Setting::AfGainMain, 0x33);
    EXPECT_TRUE(Eventually([&] { return !device_->Writes().empty(); }));
    EXPECT_THAT(device_->Writes(), ElementsAre("J4033"));

    const uint32_t start = platform::GetTickCount();
    link_->Stop();
    EXPECT_LT(platform::GetTickCount() - start, 2000u);
    EXPECT_FALSE(link_->Running());
}

TEST_F(SchedulerTest, TheIdleThreadWakesForEachKindOfWork)
{
    UseDualModel();
    link_->Start();
    ASSERT_FALSE(link_->HasWork());

    state_.Set(Setting::AttMain, 1);
    EXPECT_TRUE(Eventually([&] { return device_->Writes().size() == 1; })) << "a pending flag";

    const uint8_t frame[] = {0xFE, 0x01, 0xFD};
    ASSERT_TRUE(link_->QueueCloneSend(frame));
    EXPECT_TRUE(Eventually([&] { return device_->Writes().size() == 2; })) << "clone bytes";

    senders_->SendOneShotAfMute(Rx::Sub, 20);
    clock_.Advance(20);
    EXPECT_TRUE(Eventually([&] { return device_->Writes().size() == 4; })) << "the end of a one-shot mute";
    EXPECT_THAT(Sent(), ElementsAre("J4701", std::string(frame, frame + 3), "J6000", "J6000"));
    link_->Stop();
}

// A scan steps by the scan-data setters, which mark the channel's settings
// and send them inside the link mutex: the idle thread sleeps on. What a
// holder of the mutex leaves pending goes out once it lets go.
TEST_F(SchedulerTest, SettingsSentInsideTheLinkMutexLeaveTheIdleThreadAsleep)
{
    const uint8_t callSign[rigcore::RxState::kCallSignSetBytes] = {};
    const auto step = [&](uint32_t frequency) {
        senders_->SetScanRxDataVora(Rx::Main, {frequency, kModeWfm, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, callSign, 0, 0, 5000},
                                    0);
    };
    const std::set<std::string> before = ProcessThreads();
    link_->Start();
    std::vector<std::string> started;
    std::ranges::set_difference(ProcessThreads(), before, std::back_inserter(started));
    ASSERT_EQ(started.size(), 1u);
    const std::string scheduler = started.front();
    // The first step changes the mode too, and leaves work for the thread.
    step(145000000);
    ASSERT_TRUE(Eventually([&] { return !link_->HasWork() && ThreadWakes::Of(scheduler).asleep; }));
    Sent();

    const uint64_t wakes = ThreadWakes::Of(scheduler).wakes;
    for (uint32_t frequency = 145005000; frequency <= 145100000; frequency += 5000) {
        step(frequency);
        platform::SleepMs(1); // time for a thread that was woken to run, so that its wake counts
    }
    EXPECT_EQ(ThreadWakes::Of(scheduler).wakes, wakes);
    EXPECT_EQ(Sent().size(), 20u) << "each step retuned at once";

    {
        std::lock_guard lock(link_->Mutex());
        state_.Set(Setting::AfGainMain, 0x33);
    }
    EXPECT_TRUE(Eventually([&] { return device_->Writes().size() == 1; }));
    EXPECT_THAT(Sent(), ElementsAre("J4033"));
    link_->Stop();
}

TEST_F(SchedulerTest, StoppingTheThreadWhileHoldingTheLinkMutexDoesNotDeadlock)
{
    link_->Start();
    std::lock_guard lock(link_->Mutex());
    // Marked by another thread, the setting wakes the scheduler at once.
    std::thread([&] { state_.Set(Setting::AfGainMain, 0x33); }).join();
    platform::SleepMs(30); // the scheduler now waits for the mutex

    const uint32_t start = platform::GetTickCount();
    link_->Stop();
    EXPECT_LT(platform::GetTickCount() - start, 2000u);
    EXPECT_TRUE(device_->Writes().empty()) << "nothing sent while the mutex was held";
}

} // namespace
} // namespace link_testing
