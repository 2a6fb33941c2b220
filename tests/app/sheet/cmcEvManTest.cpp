/*
 * Tests the event bus through which the sheet code talks: Send calls the listeners at once, Post
 * queues an event for the next timer tick, and Ask collects an answer while the listeners run. A
 * Recorder logs what it receives and can act from inside the callback, which lets the tests add,
 * remove, post, ask and tick in the middle of a delivery. Time moves only when a test advances the
 * manual timer, so ticks happen exactly where a test wants them.
 */
#include "app/sheet/cmcEvMan.h"

#include "support/FakeClock.h"
#include "support/InternalFaultTrap.h"
#include "support/ManualTimerService.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using sheet::cmcEvent;
using sheet::cmcEvMan;
using sheet::EvMode;

// A listener that records what it got and may act while handling it.
struct Recorder {
    struct Got {
        uint32_t number;
        EvMode mode;
        intptr_t a;
        intptr_t b;
        std::vector<uint8_t> data;
    };

    static void OnEvent(void* user, const cmcEvent& event)
    {
        auto* self = static_cast<Recorder*>(user);
        // The event is logged before the reaction runs, so events caused by the reaction come
        // after it in the log.
        self->got.push_back({event.number, event.mode, event.a, event.b, event.data});
        if (self->during)
            self->during(event);
    }

    std::vector<uint32_t> Numbers() const
    {
        std::vector<uint32_t> numbers;
        for (const Got& g : got)
            numbers.push_back(g.number);
        return numbers;
    }

    std::vector<Got> got;
    std::function<void(const cmcEvent&)> during;
};

class cmcEvManTest : public ::testing::Test {
protected:
    void Listen(Recorder& recorder) { bus.AddListener(Recorder::OnEvent, &recorder); }
    void Forget(Recorder& recorder) { bus.RemoveListener(Recorder::OnEvent, &recorder); }
    // Moves the clock by exactly one interval, enough for one tick.
    void Tick() { timers.Advance(cmcEvMan::TickIntervalMs); }

    testing_support::FakeClock clock;
    testing_support::ManualTimerService timers{clock};
    cmcEvMan bus;
    Recorder first, second;
};

TEST_F(cmcEvManTest, SendReachesEveryListenerNewestFirstBeforeItReturns)
{
    std::vector<const Recorder*> order;
    first.during = [&](const cmcEvent&) { order.push_back(&first); };
    second.during = [&](const cmcEvent&) { order.push_back(&second); };
    Listen(first);
    Listen(second);
    bus.Send(9, 4, -7);
    // The listener added last is called first. Several tests below depend on this order.
    EXPECT_EQ(order, (std::vector<const Recorder*>{&second, &first}));
    ASSERT_EQ(first.got.size(), 1u);
    EXPECT_EQ(first.got[0].mode, EvMode::Sent);
    EXPECT_EQ(first.got[0].a, 4);
    EXPECT_EQ(first.got[0].b, -7);
    EXPECT_TRUE(first.got[0].data.empty());
}

TEST_F(cmcEvManTest, SendTextCarriesTheTextWithItsTerminator)
{
    Listen(first);
    bus.SendText(4, 1, 2, "Copied");
    ASSERT_EQ(first.got.size(), 1u);
    // Six letters arrive as seven bytes.
    EXPECT_EQ(first.got[0].data, (std::vector<uint8_t>{'C', 'o', 'p', 'i', 'e', 'd', 0}));
}

TEST_F(cmcEvManTest, PostWaitsForTheTickAndCarriesACopyOfItsData)
{
    Listen(first);
    char bytes[] = {'a', 'b', 'c'};
    bus.Post(13, 0, 0);
    bus.PostData(59, bytes, sizeof bytes);
    // Overwrites the caller's buffer after posting; the listener must still see the old bytes, so
    // the bus cannot merely keep the pointer.
    std::memset(bytes, 'x', sizeof bytes);
    // One millisecond short of the tick, nothing may have been delivered yet.
    timers.Advance(cmcEvMan::TickIntervalMs - 1);
    EXPECT_TRUE(first.got.empty());

    timers.Advance(1);
    EXPECT_EQ(first.Numbers(), (std::vector<uint32_t>{13, 59}));
    EXPECT_EQ(first.got[1].mode, EvMode::Posted);
    EXPECT_EQ(first.got[1].data, (std::vector<uint8_t>{'a', 'b', 'c'}));

    Tick();
    EXPECT_EQ(first.got.size(), 2u);   // delivered once
}

TEST_F(cmcEvManTest, EventPostedDuringADeliveryWaitsForTheNextTick)
{
    // The post made while 33 is being handled has to stay out of the running tick. Otherwise a
    // listener that posts in answer to its own event could keep one tick going for ever.
    first.during = [&](const cmcEvent& event) {
        if (event.number == 33)
            bus.Post(38, 255, 255);
    };
    Listen(first);
    bus.Post(33, 1, 2);
    Tick();
    EXPECT_EQ(first.Numbers(), (std::vector<uint32_t>{33}));
    Tick();
    EXPECT_EQ(first.Numbers(), (std::vector<uint32_t>{33, 38}));
}

TEST_F(cmcEvManTest, ListenerRemovedDuringASendIsNotCalledAgain)
{
    // The second listener is newer and so runs first, removing the other before its turn in the
    // same send. On the later sends it removes a pair that is no longer there, which must do no
    // harm.
    second.during = [&](const cmcEvent&) { Forget(first); };
    Listen(first);
    Listen(second);
    bus.Send(21);
    bus.Send(21);
    Tick();
    bus.Send(21);
    EXPECT_TRUE(first.got.empty());
    EXPECT_EQ(second.got.size(), 3u);
}

TEST_F(cmcEvManTest, ListenerAddedDuringADeliveryMissesThatEvent)
{
    // The second listener joins while event 1 is under way and hears only event 2. During event 2
    // it is added again, but a pair already listening is not called twice.
    first.during = [&](const cmcEvent&) { Listen(second); };
    Listen(first);
    bus.Send(1);
    EXPECT_TRUE(second.got.empty());
    bus.Send(2);
    EXPECT_EQ(second.Numbers(), (std::vector<uint32_t>{2}));
}

TEST_F(cmcEvManTest, SamePairAddedTwiceListensOnceAndMissingCallbackIsIgnored)
{
    Listen(first);
    Listen(first);
    // An entry without a callback has to be dropped when it is added, because a send would
    // otherwise call a null pointer.
    bus.AddListener(nullptr, &second);
    bus.Send(9);
    Tick();
    bus.Send(9);
    EXPECT_EQ(first.got.size(), 2u);
}

TEST_F(cmcEvManTest, AskGivesTheFirstAnswer)
{
    const uint8_t cell[] = {1, 2, 3, 4};
    // This listener always answers with 7 and 8, but it is the older one. While the second
    // listener is present, its bytes are the answer and the value stays 0; the 7 and 8 get through
    // only once it has left.
    first.during = [&](const cmcEvent&) { bus.Answer(7, 8); };
    second.during = [&](const cmcEvent& event) {
        EXPECT_EQ(event.mode, EvMode::Asked);
        EXPECT_EQ(event.a, 12345);
        bus.AnswerData(cell, sizeof cell);
    };
    Listen(first);
    Listen(second);   // newest: asked first
    const sheet::cmcEvAns answer = bus.Ask(12, 12345, 0);
    EXPECT_EQ(answer.value, 0);
    EXPECT_EQ(answer.data, (std::vector<uint8_t>{1, 2, 3, 4}));

    Forget(second);
    const sheet::cmcEvAns values = bus.Ask(41);
    EXPECT_EQ(values.value, 7);
    EXPECT_EQ(values.value2, 8);
    EXPECT_TRUE(values.data.empty());
}

TEST_F(cmcEvManTest, AskThatNobodyAnswersGivesZeros)
{
    Listen(first);
    bus.Answer(5, 5);   // outside an ask: read by no one
    const sheet::cmcEvAns answer = bus.Ask(41);
    EXPECT_EQ(answer.value, 0);
    EXPECT_EQ(answer.value2, 0);
    EXPECT_TRUE(answer.data.empty());
    // The listener was asked and kept silent, so the zeros do not come from skipping it.
    EXPECT_EQ(first.got.size(), 1u);
}

TEST_F(cmcEvManTest, AskInsideAnAskKeepsEachAnswerApart)
{
    sheet::cmcEvAns inner;
    first.during = [&](const cmcEvent& event) {
        if (event.number == 41)
            bus.Answer(41, 0);
    };
    second.during = [&](const cmcEvent& event) {
        if (event.number == 12) {
            // The inner ask runs in the middle of the outer one: the first listener answers 41 to
            // it, and only then does the second give 12 to the outer ask. With one shared answer
            // slot, the 41 would be taken as the outer answer.
            inner = bus.Ask(41);
            bus.Answer(12, 0);
        }
    };
    Listen(first);
    Listen(second);
    const sheet::cmcEvAns outer = bus.Ask(12);
    EXPECT_EQ(inner.value, 41);
    EXPECT_EQ(outer.value, 12);
}

TEST_F(cmcEvManTest, TickRunningANestedEventLoopDoesNotRunIntoItself)
{
    // Another interval passes while 13 is still being handled and 16 is waiting. Both must still
    // arrive once and in order.
    first.during = [&](const cmcEvent& event) {
        if (event.number == 13)
            Tick();   // a modal loop inside the listener
    };
    Listen(first);
    bus.Post(13);
    bus.Post(16);
    Tick();
    EXPECT_EQ(first.Numbers(), (std::vector<uint32_t>{13, 16}));
}

TEST_F(cmcEvManTest, ListenerThatLeavesAndRunsAModalLoopDuringASendIsSafe)
{
    bus.Post(13);
    // The first listener is the newest, so it gets 21 first, leaves, and then runs a tick that
    // delivers the waiting 13 to the second alone. Only after that does the send go on, which is
    // why the second sees 13 before 21.
    first.during = [&](const cmcEvent& event) {
        if (event.number == 21) {
            Forget(first);
            Tick();   // the queued event is delivered; the list stays walkable
        }
    };
    Listen(second);
    Listen(first);
    bus.Send(21);
    EXPECT_EQ(first.Numbers(), (std::vector<uint32_t>{21}));
    EXPECT_EQ(second.Numbers(), (std::vector<uint32_t>{13, 21}));
}

TEST(cmcEvManGlobal, ReachingTheBusBeforeItIsInstalledIsAnInternalFault)
{
    // This holds only while no bus is installed, so a test that installs one has to clear it
    // again, as the last line here does.
    EXPECT_EQ(testing_support::FaultMessageOf([] { sheet::EvMan(); }), "No event bus is installed.");
    testing_support::FakeClock clock;
    testing_support::ManualTimerService timers(clock);
    cmcEvMan bus;
    sheet::InstallEvMan(&bus);
    EXPECT_EQ(&sheet::EvMan(), &bus);
    sheet::InstallEvMan(nullptr);
}

} // namespace
