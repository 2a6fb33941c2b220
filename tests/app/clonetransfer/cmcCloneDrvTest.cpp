/*
 * Times the clone driver's waits on a fake clock: when it opens the link, sends, gives up and
 * ends. The fixture ties the driver to a fake channel that records each call with its tick, and
 * lets a simulated receiver answer the frames sent. The driver's task moves as the manual timers
 * advance, so a test prepares the channel or a receiver fault, starts a job and then advances
 * time. The completion stores the result and its tick, which the tests compare with the ticks of
 * recorded calls, allowing a few steps where the exact tick is not fixed.
 */
#include "support/FakeCloneChannel.h"
#include "support/ManualTimerService.h"
#include "support/NamedCase.h"

#include "app/clone/RangeLists.h"
#include "app/clonetransfer/CloneFrames.h"
#include "app/clonetransfer/cmcCloneDrv.h"
#include "app/image/ImageLayout.h"
#include "sim/CloneResponder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

// The clone driver's waits on the fake clock: its task driven by a manual
// timer service, the link's raw clone channel a fake whose receiver is the
// simulator's clone side.
namespace clone_testing {
namespace {

using clonetransfer::cmcCloneDrv;
using clonetransfer::dst_CDrv_Result;
using testing_support::CaseName;
using testing_support::FakeClock;
using testing_support::FakeCloneChannel;
using testing_support::ManualTimerService;
using testing_support::PrintTo;
using Fault = sim::CloneResponder::Fault;
using Receiver = sim::CloneResponder;

// The wait between opening the link and handing it the request; the first test expects exactly
// this distance between the two ticks.
constexpr int DrainMs = 100;
constexpr int StepTimeoutMs = cmcCloneDrv::StepTimeoutMs;
// Given to the driver by the fixture; it bounds the wait for the answer to a finished write, where
// the other waits use StepTimeoutMs.
constexpr int EndTimeoutMs = 10000;
// How finely RunUntil looks, and the unit of tolerance: upper bounds below allow two or three of
// these steps.
constexpr int StepMs = 10;
// Longer than any job here takes on the fake clock.
constexpr uint32_t DriverPatienceMs = 60000;

class CloneDriverTest : public ::testing::Test {
protected:
    CloneDriverTest()
    {
        // The lambda reads receiver_ through this; receiver_ is declared before channel_ and so
        // outlives it.
        channel_.SetResponder([this](const std::vector<uint8_t>& frame) { return receiver_.Answer(frame); });
        driver_.SetModelCodes(image::ModelCode1, image::ModelCode2(image::ModelSingle));
        driver_.SetImageSize(image::ImageSize);
        driver_.SetLineSize(32);
        driver_.SetEndTimeout(EndTimeoutMs);
    }

    // Completion for the jobs, with the fixture passed as user. It copies the result, so that
    // tests can read it after the callback has returned, and notes the tick, because RunToEnd
    // moves the clock well past the end of the job.
    static void Keep(void* user, dst_CDrv_Result& result)
    {
        auto* self = static_cast<CloneDriverTest*>(user);
        self->result_ = result;
        self->endTick_ = core::CoreClock().TickCount();
    }

    // Starts the job with fixed arguments for the single model, so that parameterized tests can
    // name a job by its value. Returns what the driver says about accepting it, or false for a
    // value outside the three cases.
    bool Start(clonetransfer::CloneJob job)
    {
        switch (job) {
        case clonetransfer::CloneJobIdCheck:
            return driver_.StartIdCheck(Keep, this);
        case clonetransfer::CloneJobRead:
            return driver_.StartRead(cloning::FullImageRanges(image::ModelSingle), Keep, this);
        case clonetransfer::CloneJobWrite:
            return driver_.StartWrite(Image(), cloning::WriteOrderRanges(image::ModelSingle), Keep, this);
        }
        return false;
    }

    // Runs the driver's task until the job has ended; whether it did.
    bool RunToEnd()
    {
        // Advances the full 60000 ms even if the job ends early, so the clock afterwards says
        // nothing about when it ended; endTick_ does.
        timers_.Advance(DriverPatienceMs);
        return result_.has_value();
    }

    // Runs the driver's task until the link has been handed the frame with
    // this command; its tick.
    std::optional<uint32_t> RunUntilSent(uint8_t command)
    {
        return RunUntil([this, command] { return SentAt(command); });
    }

    std::optional<uint32_t> RunUntilOpened()
    {
        return RunUntil([this] { return OpenedAt(); });
    }

    // Runs the driver's task step by step until tickOf gives the tick when
    // something happened; that tick.
    std::optional<uint32_t> RunUntil(const std::function<std::optional<uint32_t>()>& tickOf)
    {
        // Looks before it advances, so something that has already happened costs no time. There
        // are 6000 looks, at 0, 10, up to 59990 ms; what happens in the last step is no longer
        // seen. The tick returned is the recorded one, which the clock may already have passed by
        // part of a step.
        for (uint32_t waited = 0; waited < DriverPatienceMs; waited += StepMs) {
            if (const auto tick = tickOf())
                return tick;
            timers_.Advance(StepMs);
        }
        return std::nullopt;
    }

    // When the link was first handed the frame with this command.
    std::optional<uint32_t> SentAt(uint8_t command) const
    {
        for (const auto& send : channel_.CallsTo("RsCl_Send")) {
            // The command is the fifth byte of a frame, so shorter sends are skipped before
            // indexing. That also keeps the one or three earlier bytes some tests queue from being
            // taken for a frame. With repeated commands, such as the write frames, the first one
            // counts.
            if (send.bytes.size() > 4 && send.bytes[4] == command)
                return send.tick;
        }
        return std::nullopt;
    }

    std::optional<uint32_t> OpenedAt() const
    {
        const auto opens = channel_.CallsTo("RsCl_CommOpen_dummy");
        return opens.empty() ? std::nullopt : std::optional(opens.front().tick);
    }

    // The receiver's answer to the identification request.
    std::vector<uint8_t> IdentityAnswer()
    {
        // Asks the receiver directly and not through the channel, so no send is recorded and the
        // caller decides when the driver gets the answer.
        const core::cmcBuff request = clonetransfer::RequestFrame(clonetransfer::frame::Identify, image::ModelCode1,
                                                                  image::ModelCode2(image::ModelSingle));
        return receiver_.Answer(std::span(request.GetData(), static_cast<size_t>(request.GetSize())));
    }

    static image::cmcEeprom Image()
    {
        image::cmcEeprom image(image::ImageSize);
        // The cast wraps at 256: address 0 holds 5, address 1 holds 18, and address 20 holds 265 -
        // 256 = 9. As 13 is odd, 256 neighbouring addresses all differ, so data written to a
        // slightly wrong address shows up in the comparison.
        for (int a = 0; a < image::ReceiverPartSingle; ++a)
            image.SetByte(a, static_cast<uint8_t>(a * 13 + 5));
        return image;
    }

    // Cuts an image down to the bytes from address 0 that a single-model receiver is compared on;
    // the rest of the image plays no part in the write test.
    static std::vector<uint8_t> ReceiverPart(const image::cmcEeprom& image)
    {
        std::vector<uint8_t> part(image::ReceiverPartSingle);
        image.ReadBytes(0, part);
        return part;
    }

    // The order matters: timers_ holds on to clock_, and driver_ comes after the channel and
    // timers so that it is destroyed before them.
    FakeClock clock_;
    ManualTimerService timers_{clock_};
    Receiver receiver_{Receiver::Model::Single};
    FakeCloneChannel channel_;
    cmcCloneDrv driver_;
    std::optional<dst_CDrv_Result> result_;
    uint32_t endTick_ = 0;
};

TEST_F(CloneDriverTest, RequestGoesOutWhenTheDrainAfterOpeningIsOver)
{
    ASSERT_TRUE(Start(clonetransfer::CloneJobIdCheck));
    const auto opened = RunUntilOpened();
    ASSERT_TRUE(opened);

    // The task's steps come back while the drain lasts; nothing goes out.
    timers_.Advance(DrainMs - 1);
    // The clock stood at the opening tick, so 99 ms later it is one tick short of the end of the
    // drain.
    EXPECT_TRUE(driver_.IsBusy());
    EXPECT_TRUE(channel_.CallsTo("RsCl_Send").empty());

    EXPECT_EQ(RunUntilSent(clonetransfer::frame::Identify), *opened + DrainMs);
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(result_->result, clonetransfer::CloneOk);
    EXPECT_EQ(result_->modelCode1, image::ModelCode1);
}

TEST_F(CloneDriverTest, LinkErrorDuringTheDrainEndsTheJobWithoutARequest)
{
    ASSERT_TRUE(Start(clonetransfer::CloneJobIdCheck));
    ASSERT_TRUE(RunUntilOpened());
    channel_.SetCommError(1);
    // A single step, far shorter than the drain, must be enough for the driver to notice the
    // error.
    timers_.Advance(StepMs);

    ASSERT_TRUE(result_.has_value());
    EXPECT_EQ(result_->result, clonetransfer::CloneCommError);
    EXPECT_TRUE(channel_.CallsTo("RsCl_Send").empty());
    // The close being the last recorded call shows that a failed job, too, gives the link back.
    EXPECT_EQ(channel_.Calls().back().name, "RsCl_CommClose_dummy");
}

// Bytes that wait in the link before the job: the drain discards up to
// 65535 of them, so that an answer among them is not taken for the job's.
struct StaleInputCase {
    const char* name;
    bool answerBeyondTheLimit;
    int32_t result;
};

class StaleInputTest : public CloneDriverTest, public ::testing::WithParamInterface<StaleInputCase> {};

TEST_P(StaleInputTest, IsDiscardedUpToTheDrainLimit)
{
    constexpr size_t DrainLimit = 65535;
    const std::vector<uint8_t> answer = IdentityAnswer();
    // The receiver stays silent from here on, so only the stale answer can make the job succeed.
    // IdentityAnswer needs the same receiver, so it has to run before this.
    receiver_.ScriptFault(Fault::Silence);
    // Zero filler ahead of the answer. Within the limit, filler and answer together are exactly
    // 65535 bytes and both are discarded; beyond it, the filler alone uses up the limit and the
    // whole answer is left for the job to read.
    channel_.Receive(std::vector<uint8_t>(GetParam().answerBeyondTheLimit ? DrainLimit : DrainLimit - answer.size()));
    channel_.Receive(answer);

    ASSERT_TRUE(Start(clonetransfer::CloneJobIdCheck));
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(result_->result, GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Drain, StaleInputTest,
                         ::testing::Values(StaleInputCase{"AnswerWithinTheLimit", false, clonetransfer::CloneNoAnswer},
                                           StaleInputCase{"AnswerBeyondTheLimit", true, clonetransfer::CloneOk}),
                         CaseName());

TEST_F(CloneDriverTest, OpensOnceTheLinkHasSentWhatItHeldAndTheDelayPassed)
{
    // Shorter than the step time-out, or the wait for the held bytes would end the job before it
    // opened the link.
    constexpr uint32_t HeldMs = StepTimeoutMs - 500;
    constexpr int OpenDelayMs = 200;
    channel_.HoldOutput();
    const uint8_t earlier[] = {0x00, 0x01, 0x02};
    rxlogic::CallRx<rxlogic::RxSlot::RsCl_Send>(0, earlier, 3);
    driver_.SetOpenDelay(OpenDelayMs);
    ASSERT_TRUE(Start(clonetransfer::CloneJobIdCheck));

    timers_.Advance(HeldMs);
    EXPECT_FALSE(OpenedAt());
    channel_.ReleaseOutput();
    ASSERT_TRUE(RunToEnd());

    EXPECT_EQ(result_->result, clonetransfer::CloneOk);
    ASSERT_TRUE(OpenedAt());
    // The delay counts from the release, not from the job's start. The clock starts at 0, so the
    // opening is due 200 to 230 ms after HeldMs.
    EXPECT_GE(*OpenedAt(), HeldMs + OpenDelayMs);
    EXPECT_LE(*OpenedAt(), HeldMs + OpenDelayMs + 3 * StepMs);
}

TEST_F(CloneDriverTest, WriteKeepsFewerThan400BytesWithTheLinkAndEndsOnceItSentThem)
{
    // Nothing is queued yet, so the opening is not held up; only the job's own frames pile up.
    channel_.HoldOutput();
    ASSERT_TRUE(Start(clonetransfer::CloneJobWrite));
    ASSERT_TRUE(RunUntilSent(clonetransfer::frame::Write));

    int most = 0;
    for (int step = 0; step < 100; ++step) {
        timers_.Advance(StepMs);
        most = std::max(most, channel_.TxCount());
    }
    // Guards the next check, which would also pass if nothing had been queued at all.
    EXPECT_GT(most, 0);
    EXPECT_LT(most, 400);
    EXPECT_FALSE(SentAt(clonetransfer::frame::EndOfData));

    channel_.ReleaseOutput();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(result_->result, clonetransfer::CloneOk);
    EXPECT_EQ(receiver_.Image(Receiver::Model::Single), ReceiverPart(Image()));
}

// An answered identification ends only once the link has sent what it
// holds; a link that keeps it ends the job without answer a step time-out
// after the answer.
struct HeldOutputCase {
    const char* name;
    // Time from the answer to the release; empty if the link keeps its output for good.
    std::optional<uint32_t> releaseAfterMs;
    int32_t result;
    uint32_t endsAfterMs;
};

class HeldOutputTest : public CloneDriverTest, public ::testing::WithParamInterface<HeldOutputCase> {};

TEST_P(HeldOutputTest, AnsweredJobWaitsForTheLink)
{
    channel_.HoldOutput();
    ASSERT_TRUE(Start(clonetransfer::CloneJobIdCheck));
    ASSERT_TRUE(RunUntilSent(clonetransfer::frame::Identify));
    // The request is still held in the link, so the test hands over the answer itself.
    channel_.Receive(IdentityAnswer());
    const uint32_t answered = clock_.TickCount();

    if (const auto release = GetParam().releaseAfterMs) {
        timers_.Advance(*release);
        EXPECT_FALSE(result_.has_value());
        channel_.ReleaseOutput();
    }
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(result_->result, GetParam().result);
    EXPECT_GE(endTick_ - answered, GetParam().endsAfterMs);
    EXPECT_LE(endTick_ - answered, GetParam().endsAfterMs + 2 * StepMs);
}

INSTANTIATE_TEST_SUITE_P(LastWait, HeldOutputTest,
                         ::testing::Values(HeldOutputCase{"LinkSendsLater", 1000, clonetransfer::CloneOk, 1000},
                                           HeldOutputCase{"LinkNeverSends", std::nullopt, clonetransfer::CloneNoAnswer,
                                                          StepTimeoutMs}),
                         CaseName());

// A wait that makes no progress ends the job with no answer, one time-out
// after the last thing that happened: the job's start, or the frame the
// link was handed last.
enum class Link { Sends, HoldsEarlierBytes, StopsSending };

struct TimeoutCase {
    const char* name;
    clonetransfer::CloneJob job;
    Fault fault;
    Link link;
    // The command of the frame the time-out counts from; empty means from the job's start.
    std::optional<uint8_t> lastSent;
    uint32_t timeoutMs;
};

class StepTimeoutTest : public CloneDriverTest, public ::testing::WithParamInterface<TimeoutCase> {};

TEST_P(StepTimeoutTest, EndsWithNoAnswer)
{
    receiver_.ScriptFault(GetParam().fault);
    // Both holding cases stop the output, but only HoldsEarlierBytes queues a byte before the job.
    // That one stalls ahead of the opening, whereas StopsSending gets as far as handing over its
    // request.
    if (GetParam().link != Link::Sends)
        channel_.HoldOutput();
    if (GetParam().link == Link::HoldsEarlierBytes) {
        const uint8_t earlier[] = {0x00};
        rxlogic::CallRx<rxlogic::RxSlot::RsCl_Send>(0, earlier, 1);
    }
    ASSERT_TRUE(Start(GetParam().job));
    ASSERT_TRUE(RunToEnd());

    EXPECT_EQ(result_->result, clonetransfer::CloneNoAnswer);
    // No time passes before Start, so the job's start is tick 0.
    const auto last = GetParam().lastSent ? SentAt(*GetParam().lastSent) : std::optional<uint32_t>(0);
    ASSERT_TRUE(last);
    EXPECT_GE(endTick_ - *last, GetParam().timeoutMs);
    EXPECT_LE(endTick_ - *last, GetParam().timeoutMs + 3 * StepMs);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, StepTimeoutTest,
    ::testing::Values(TimeoutCase{"LinkBusyBeforeOpening", clonetransfer::CloneJobIdCheck, Fault::None,
                                  Link::HoldsEarlierBytes, std::nullopt, StepTimeoutMs},
                      TimeoutCase{"RequestNeverLeaves", clonetransfer::CloneJobIdCheck, Fault::None, Link::StopsSending,
                                  clonetransfer::frame::Identify, StepTimeoutMs},
                      TimeoutCase{"SilentOnIdentify", clonetransfer::CloneJobIdCheck, Fault::Silence, Link::Sends,
                                  clonetransfer::frame::Identify, StepTimeoutMs},
                      TimeoutCase{"SilentOnRead", clonetransfer::CloneJobRead, Fault::Silence, Link::Sends,
                                  clonetransfer::frame::Read, StepTimeoutMs},
                      TimeoutCase{"NoWriteAnswer", clonetransfer::CloneJobWrite, Fault::NoAck, Link::Sends,
                                  clonetransfer::frame::EndOfData, EndTimeoutMs}),
    CaseName());

} // namespace
} // namespace clone_testing
