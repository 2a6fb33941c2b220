/*
 * Runs the clone manager against a simulated receiver and checks what the program notices of a
 * job: the completion's result, the message boxes, the progress window and the events on the bus.
 * The fixture installs its own bus for the length of a test and keeps the clone events it hears,
 * while fakes record the boxes and the window calls. A test sets a handler or a receiver fault
 * before it starts a job, then runs the timers until the completion has stored a result. The busy
 * flag in core::Ram is global, so tests that look at it set it themselves.
 */
#include "support/FakePrompts.h"
#include "support/LinkedReceiver.h"
#include "support/RealTimeTimers.h"

#include "app/clonetransfer/CloneErrorText.h"
#include "app/clonetransfer/indCloneMan.h"
#include "app/core/Ram.h"
#include "app/image/ImageLayout.h"
#include "app/sheet/BuiltinText.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcEvMan.h"
#include "app/sheet/cmcGTex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace clone_testing {
namespace {

using clonetransfer::dst_CDrv_Result;
using clonetransfer::indCloneMan;
using testing_support::LinkedReceiver;
using testing_support::RealTimeTimers;

constexpr uint32_t ManagerPatienceMs = 60000;

// Records what the manager does with its progress window.
class RecordingView final : public clonetransfer::CloneProgressView {
public:
    void ShowProgress() override { ++shown; }
    void HideProgress() override { ++hidden; }
    // Keeps every call in order, so that a test can check both the direction of the bar and
    // needless repaints.
    void PaintProgress(int filledSegments) override { painted.push_back(filledSegments); }

    int shown = 0;
    int hidden = 0;
    std::vector<int> painted;
};

class CloneManagerTest : public ::testing::Test {
protected:
    CloneManagerTest()
    {
        sheet::GTex().SetBuiltinText(sheet::BuiltinText());
        sheet::InstallEvMan(&bus_);
        bus_.AddListener(OnEvent, this);
        manager_.SetModelCodes(image::ModelCode1, image::ModelCode2(image::ModelSingle));
        manager_.SetImageSize(image::ImageSize);
    }
    // The installed bus is a global pointer to a member, so it has to be cleared before bus_ goes;
    // otherwise later code would reach a destroyed object.
    ~CloneManagerTest() override
    {
        bus_.RemoveListener(OnEvent, this);
        sheet::InstallEvMan(nullptr);
    }

    static void OnEvent(void* user, const sheet::cmcEvent& event)
    {
        auto* self = static_cast<CloneManagerTest*>(user);
        // Takes the clone events as one run of numbers, ends included, and keeps only the number
        // and the first argument; anything else on the bus is ignored.
        if (event.number >= sheet::EvCloneJobStarted && event.number <= sheet::EvCloneProgressHidden)
            self->events_.push_back({static_cast<int>(event.number), static_cast<int>(event.a)});
    }

    static void Keep(void* user, dst_CDrv_Result& result)
    {
        static_cast<CloneManagerTest*>(user)->result_ = result;
    }
    // A read handler that leaves the result as it is, so a good read reaches the completion as
    // CloneOk.
    static void Accept(void*, dst_CDrv_Result&) {}

    bool RunToEnd()
    {
        return timers_.RunUntil([this] { return result_.has_value(); }, ManagerPatienceMs);
    }

    RealTimeTimers timers_;
    sheet::cmcEvMan bus_;
    LinkedReceiver link_{sim::ReceiverIdentity::Single()};
    testing_support::FakePrompts prompts_;
    RecordingView view_;
    // Refers to prompts_ and view_, so it is declared after them and destroyed first.
    indCloneMan manager_{prompts_, view_};
    std::optional<dst_CDrv_Result> result_;
    std::vector<std::pair<int, int>> events_;
};

TEST_F(CloneManagerTest, ReadShowsProgressToTheEndAndHandsTheResultOn)
{
    manager_.SetReadHandler(Accept, nullptr);
    ASSERT_TRUE(manager_.StartRead(cloning::FullImageRanges(image::ModelSingle), Keep, this));
    // One job at a time: the second start is refused while the read is running, and the read goes
    // on undisturbed.
    EXPECT_FALSE(manager_.StartIdCheck(Keep, this));
    ASSERT_TRUE(RunToEnd());

    EXPECT_EQ(result_->result, clonetransfer::CloneOk);
    EXPECT_TRUE(prompts_.shown.empty());
    EXPECT_EQ(view_.shown, 1);
    EXPECT_EQ(view_.hidden, 1);
    // Together with the next check this asks for strictly rising values: 1, 2, 3 passes, 2, 1
    // fails here and 1, 1, 2 fails below.
    EXPECT_TRUE(std::is_sorted(view_.painted.begin(), view_.painted.end()));
    // The bar is repainted only when the segments it shows change.
    EXPECT_EQ(std::adjacent_find(view_.painted.begin(), view_.painted.end()), view_.painted.end());
    // Compares the whole list, so the window must be gone before the end is announced, and no
    // other clone event may appear. The 1 marks success; failed jobs end with 0.
    EXPECT_EQ(events_, (std::vector<std::pair<int, int>>{{sheet::EvCloneProgressHidden, 0}, {sheet::EvCloneJobEnded, 1}}));
}

TEST_F(CloneManagerTest, IdentificationWithoutCheckIsIllegalInformation)
{
    // Set beforehand so that the 0 expected at the end proves the manager cleared it.
    core::Ram.CloneBusy = 1;
    // No handler for the identity has been set and no fault is scripted, so the failure comes from
    // the absent check and not from the link.
    ASSERT_TRUE(manager_.StartIdCheck(Keep, this));
    ASSERT_TRUE(RunToEnd());

    EXPECT_EQ(result_->result, clonetransfer::CloneIllegalInformation);
    ASSERT_EQ(prompts_.shown.size(), 1u);
    EXPECT_EQ(prompts_.shown[0].text, clonetransfer::CloneErrorText(clonetransfer::CloneIllegalInformation));
    EXPECT_EQ(prompts_.shown[0].icon, core::PromptIcon::Error);
    EXPECT_EQ(core::Ram.CloneBusy, 0);
    EXPECT_EQ(view_.shown, 0);
    EXPECT_EQ(events_.front(), (std::pair<int, int>{sheet::EvCloneJobStarted, 0}));
    EXPECT_EQ(events_.back(), (std::pair<int, int>{sheet::EvCloneJobEnded, 0}));
}

TEST_F(CloneManagerTest, FailedReadIsToldWithItsText)
{
    link_.Receiver().ScriptCloneFault(sim::CloneResponder::Fault::WrongChecksum);
    manager_.SetReadHandler(Accept, nullptr);
    ASSERT_TRUE(manager_.StartRead(cloning::FullImageRanges(image::ModelSingle), Keep, this));
    ASSERT_TRUE(RunToEnd());

    EXPECT_EQ(result_->result, clonetransfer::CloneIllegalData);
    ASSERT_EQ(prompts_.shown.size(), 1u);
    // The 13 characters of the heading plus two line breaks make 15; the text that follows is left
    // open.
    EXPECT_EQ(prompts_.shown[0].text.substr(0, 15), "Illegal data.\n\n");
    EXPECT_EQ(view_.hidden, 1);
}

// A read the program cancels (it is closing) ends at once, without a box:
// the progress window goes, the busy state ends and the completion hears of
// a failed job; the channel is free for the next job.
TEST_F(CloneManagerTest, ACancelledReadEndsWithoutABox)
{
    // A silent receiver keeps the read pending, so the cancel meets a running job.
    link_.Receiver().ScriptCloneFault(sim::CloneResponder::Fault::Silence);
    core::Ram.CloneBusy = 1;
    manager_.SetReadHandler(Accept, nullptr);
    ASSERT_TRUE(manager_.StartRead(cloning::FullImageRanges(image::ModelSingle), Keep, this));
    manager_.Cancel();

    // The timers have not run since the cancel, so the completion must have been called from
    // within Cancel.
    ASSERT_TRUE(result_.has_value());
    EXPECT_EQ(result_->result, clonetransfer::CloneCancelled);
    EXPECT_FALSE(manager_.IsBusy());
    EXPECT_TRUE(prompts_.shown.empty());
    EXPECT_EQ(view_.hidden, 1);
    EXPECT_EQ(core::Ram.CloneBusy, 0);
    EXPECT_EQ(events_.back(), (std::pair<int, int>{sheet::EvCloneJobEnded, 0}));

    link_.Receiver().ScriptCloneFault(sim::CloneResponder::Fault::None);
    // Without this, RunToEnd would find the cancelled result and return before the second read had
    // ended.
    result_.reset();
    ASSERT_TRUE(manager_.StartRead(cloning::FullImageRanges(image::ModelSingle), Keep, this));
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(result_->result, clonetransfer::CloneOk);
}

} // namespace
} // namespace clone_testing
