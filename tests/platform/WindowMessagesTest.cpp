/*
 * Checks the numbers given to registered message names, also across separately loaded modules, and
 * then how sends, posts and notifications reach a message window. The window's handler runs on the
 * thread that created it, either directly or when that thread pumps the queue. In the delivery
 * cases another thread queues messages while the owner decides when to pump, and the handler
 * records what arrives. Time-outs, withdrawals and merged notifications are then read from the
 * send status, the pump's count and the recorded deliveries.
 */
#include "platform/DynamicLibrary.h"
#include "platform/WindowMessages.h"

#include <gtest/gtest.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <ostream>
#include <thread>
#include <vector>

namespace {

using namespace platform;
using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// Long enough never to run out on a loaded machine; reaching it means a hang.
constexpr uint32_t LongTimeoutMs = 10'000;
constexpr auto PromptWait = 5s; // "at once", with room for a slow machine
// Lies below 0xC000, the lowest number the registration tests accept, so it cannot be mistaken for
// a registered message.
constexpr uint32_t TestMessage = 0x8001;

// Registered messages

struct NamePair {
    const char* first;
    const char* second;
    // False demands that the two numbers differ; it does not merely allow it.
    bool same;
};

// GoogleTest finds this function by argument-dependent lookup and uses it to show the parameter of
// a case. Without it the struct would be printed as raw bytes.
void PrintTo(const NamePair& pair, std::ostream* out)
{
    *out << '"' << pair.first << "\" / \"" << pair.second << '"';
}

class WindowMessagesNames : public ::testing::TestWithParam<NamePair> {};

TEST_P(WindowMessagesNames, SameNameIgnoringCaseGivesTheSameNumber)
{
    const uint32_t first = RegisterWindowMessage(GetParam().first);
    const uint32_t second = RegisterWindowMessage(GetParam().second);
    EXPECT_GE(first, 0xC000u);
    EXPECT_GE(second, 0xC000u);
    EXPECT_EQ(first == second, GetParam().same) << GetParam().first << " / " << GetParam().second;
    // Asks again after the second name was registered, so a later registration must not change an
    // earlier number.
    EXPECT_EQ(RegisterWindowMessage(GetParam().first), first) << "a name keeps its number";
}

// The pairs that differ only in case must match. The trailing space and the missing last letter
// must not, which rules out trimming and prefix matching.
INSTANTIATE_TEST_SUITE_P(Pairs, WindowMessagesNames,
                         ::testing::Values(NamePair{"DyxTest.Alpha", "DyxTest.Alpha", true},
                                           NamePair{"DyxTest.Alpha", "dyxtest.alpha", true},
                                           NamePair{"DyxTest.Alpha", "DYXTEST.ALPHA", true},
                                           NamePair{"DyxTest.Alpha", "DyxTest.Beta", false},
                                           NamePair{"DyxTest.Alpha", "DyxTest.Alpha ", false},
                                           NamePair{"DyxTest.Alpha", "DyxTest.Alph", false}));

TEST(WindowMessagesRegistration, EmptyNameHasNoNumber)
{
    // Zero is below the range of real numbers, so a caller can tell the refusal from a number.
    EXPECT_EQ(RegisterWindowMessage(""), 0u);
}

TEST(WindowMessagesRegistration, ModulesLoadedApartShareTheNumbers)
{
    const std::filesystem::path folder = platform::ProgramFolder() / "testmodules";
    DynamicLibrary moduleA;
    DynamicLibrary moduleB;
    ASSERT_TRUE(moduleA.Load(folder / "libMessageModuleA.so")) << moduleA.Error();
    ASSERT_TRUE(moduleB.Load(folder / "libMessageModuleB.so")) << moduleB.Error();
    using RegisterFn = uint32_t (*)(const char*);
    const auto registerInA = moduleA.Function<RegisterFn>("RegisterFromModule");
    const auto registerInB = moduleB.Function<RegisterFn>("RegisterFromModule");
    ASSERT_NE(registerInA, nullptr);
    ASSERT_NE(registerInB, nullptr);
    // Equal addresses would mean that one loaded library answers for both, and the agreement
    // checked below would prove nothing.
    ASSERT_NE(registerInA, registerInB) << "the two modules must be separate copies";

    // Each name is registered first by a different party.
    const uint32_t firstByA = registerInA("DyxTest.FirstByModuleA");
    EXPECT_GE(firstByA, 0xC000u);
    EXPECT_EQ(registerInB("DyxTest.FirstByModuleA"), firstByA);
    EXPECT_EQ(RegisterWindowMessage("DyxTest.FirstByModuleA"), firstByA);

    const uint32_t firstByB = registerInB("DyxTest.FirstByModuleB");
    EXPECT_NE(firstByB, firstByA);
    // The lower-case spelling checks that case is ignored between modules too, not just within
    // one.
    EXPECT_EQ(registerInA("dyxtest.firstbymoduleb"), firstByB);
    EXPECT_EQ(RegisterWindowMessage("DyxTest.FirstByModuleB"), firstByB);

    const uint32_t firstByTest = RegisterWindowMessage("DyxTest.FirstByTest");
    EXPECT_EQ(registerInA("DyxTest.FirstByTest"), firstByTest);
    EXPECT_EQ(registerInB("DyxTest.FirstByTest"), firstByTest);
}

// Windows

bool DescriptorReadable(int fd)
{
    // The zero time-out makes poll report the state of this moment instead of waiting for a
    // change.
    pollfd watched{fd, POLLIN, 0};
    return ::poll(&watched, 1, 0) == 1 && (watched.revents & POLLIN) != 0;
}

struct SendOutcome {
    SendStatus status;
    MessageResult result;
    SteadyClock::duration took;
};

std::future<SendOutcome> SendFromAnotherThread(WindowHandle window, WParam wParam, uint32_t timeoutMs)
{
    // The async policy forces a second thread. A deferred call would run inside the owner's get()
    // and become a direct call to the handler. The arguments are captured by copy because this
    // function returns while the send may still be waiting.
    return std::async(std::launch::async, [=] {
        SendOutcome outcome{SendStatus::InvalidWindow, -1, {}};
        const auto start = SteadyClock::now();
        outcome.status = SendMessageTimeout(window, TestMessage, wParam, 0, timeoutMs, &outcome.result);
        outcome.took = SteadyClock::now() - start;
        return outcome;
    });
}

struct Delivery {
    WParam wParam;
    std::thread::id thread;
    // Lets a test compare whole lists, so a message run on the wrong thread fails just like a
    // wrong wParam or a wrong order.
    bool operator==(const Delivery&) const = default;
};

// A window owned by the test's thread. Its handler records each message and
// answers twice the wParam; a test may add work to the handler.
class WindowMessagesDelivery : public ::testing::Test {
protected:
    void SetUp() override
    {
        window_ = CreateMessageWindow([this](uint32_t message, WParam wParam, LParam) {
            EXPECT_EQ(message, TestMessage);
            // Recorded before the extra work, so a message sent from within alsoDo_ is listed
            // after the one that caused it.
            delivered_.push_back({wParam, std::this_thread::get_id()});
            if (alsoDo_)
                alsoDo_(wParam);
            return static_cast<MessageResult>(wParam * 2);
        });
        ASSERT_NE(window_, 0);
    }

    // Also runs after tests that have already destroyed the window, so a second destroy of the
    // same handle must do no harm.
    void TearDown() override { DestroyMessageWindow(window_); }

    // The owner's loop: pumps until the sender is done (or a hang is plain).
    SendOutcome PumpUntilSent(std::future<SendOutcome>& sender)
    {
        const auto giveUp = SteadyClock::now() + std::chrono::milliseconds(LongTimeoutMs);
        while (sender.wait_for(0s) != std::future_status::ready && SteadyClock::now() < giveUp) {
            // The short wait lets the loop look at the sender again every 10 ms or so, because a
            // sender can finish without queuing anything more.
            if (WaitForMessage(window_, 10))
                PumpMessages(window_);
        }
        // If the loop gave up first, this still blocks until the sender ends, so senders need a
        // finite time-out of their own.
        return sender.get();
    }

    std::vector<WParam> DeliveredWParams() const
    {
        std::vector<WParam> wParams;
        for (const Delivery& delivery : delivered_)
            wParams.push_back(delivery.wParam);
        return wParams;
    }

    const std::thread::id owner_ = std::this_thread::get_id();
    WindowHandle window_ = 0;
    std::vector<Delivery> delivered_; // touched by the owner thread only
    // Runs on the thread that runs the handler; empty means no extra work. Nothing guards it, so a
    // test sets it before it queues a message.
    std::function<void(WParam)> alsoDo_;
};

TEST_F(WindowMessagesDelivery, SendFromTheOwnerThreadCallsTheHandlerDirectly)
{
    // The handler of 1 sends 2 to its own window: a nested direct call.
    MessageResult nested = 0;
    alsoDo_ = [&](WParam wParam) {
        // Only 1 sends on. Without this test the nested message would send another, and the
        // recursion would not end.
        if (wParam == 1) {
            EXPECT_EQ(SendMessageTimeout(window_, TestMessage, 2, 0, 0, &nested), SendStatus::Delivered);
        }
    };
    MessageResult result = 0;
    // A time-out of 0 is enough here, since a direct call does not wait for the owner to pump. The
    // answers are 1 * 2 = 2 for this send and 2 * 2 = 4 for the nested one.
    EXPECT_EQ(SendMessageTimeout(window_, TestMessage, 1, 0, 0, &result), SendStatus::Delivered);
    EXPECT_EQ(result, 2);
    EXPECT_EQ(nested, 4);
    EXPECT_EQ(delivered_, (std::vector<Delivery>{{1, owner_}, {2, owner_}}));
    EXPECT_EQ(PumpMessages(window_), 0) << "nothing was queued";
}

TEST_F(WindowMessagesDelivery, SendFromAnotherThreadIsDeliveredWhileTheOwnerPumps)
{
    auto sender = SendFromAnotherThread(window_, 21, LongTimeoutMs);
    // The sender stays blocked until the owner pumps, so a plain get() here would only run into
    // the time-out.
    const SendOutcome outcome = PumpUntilSent(sender);
    EXPECT_EQ(outcome.status, SendStatus::Delivered);
    EXPECT_EQ(outcome.result, 42);
    EXPECT_EQ(delivered_, (std::vector<Delivery>{{21, owner_}}));
}

TEST_F(WindowMessagesDelivery, SendToAWindowNotPumpedTimesOutAndIsNeverDelivered)
{
    auto sender = SendFromAnotherThread(window_, 1, 100);
    const SendOutcome outcome = sender.get(); // the owner does not pump meanwhile
    EXPECT_EQ(outcome.status, SendStatus::TimedOut);
    // The bound sits 10 ms below the requested 100 ms, so a slightly early wake still passes.
    EXPECT_GE(outcome.took, 90ms);
    EXPECT_LT(outcome.took, PromptWait);

    EXPECT_FALSE(DescriptorReadable(MessageEventFd(window_))) << "the withdrawn send left the window signalled";
    EXPECT_FALSE(WaitForMessage(window_, 0));
    // A send reported as timed out must leave the queue. If it ran later, a sender that tried
    // again would have its message handled twice.
    EXPECT_EQ(PumpMessages(window_), 0);
    EXPECT_TRUE(delivered_.empty());
}

TEST_F(WindowMessagesDelivery, SendWhoseHandlerOverrunsTheTimeOutDoesNotWaitForIt)
{
    // Declared before the handler's extra work, which captures it by reference. It is assigned
    // before the pump, and the handler runs on this same thread, so the handler finds the finished
    // assignment.
    std::future<SendOutcome> sender;
    // The handler ends only once the sender has given up on it.
    alsoDo_ = [&](WParam) {
        EXPECT_EQ(sender.wait_for(std::chrono::milliseconds(LongTimeoutMs)), std::future_status::ready);
    };
    // Time enough for the owner to wake and start the handler first.
    sender = SendFromAnotherThread(window_, 1, 500);
    ASSERT_TRUE(WaitForMessage(window_, LongTimeoutMs));
    // The handler runs to its end and is counted, although its sender has given up by then.
    EXPECT_EQ(PumpMessages(window_), 1);
    const SendOutcome outcome = sender.get();
    // Started tells that the handler had begun but did not answer in time. TimedOut, in the test
    // above, stands for a message withdrawn before the handler saw it.
    EXPECT_EQ(outcome.status, SendStatus::Started) << "the handler took it: it is not to be sent again";
    EXPECT_LT(outcome.took, PromptWait);
}

TEST_F(WindowMessagesDelivery, PostWithTimeOutRunsWhenTakenInTimeAndIsDroppedWhenTakenLate)
{
    EXPECT_TRUE(PostMessageTimeout(window_, TestMessage, 1, 0, 60000));
    EXPECT_TRUE(PostMessageTimeout(window_, TestMessage, 2, 0, 1));
    // Sleeping 20 ms outlasts the 1 ms limit of the second post but not the 60 s limit of the
    // first.
    std::this_thread::sleep_for(20ms);
    // The expired message is not counted: two were queued, one ran.
    EXPECT_EQ(PumpMessages(window_), 1);
    EXPECT_EQ(DeliveredWParams(), (std::vector<WParam>{1})) << "the late one never runs";
    EXPECT_FALSE(PostMessageTimeout(WindowHandle{0}, TestMessage, 3, 0, 60000)) << "unknown window";
}

TEST_F(WindowMessagesDelivery, NotificationsFromAnotherThreadJoinTheQueuedOneAndNoneIsLost)
{
    const auto notifyFromAnotherThread = [this](std::initializer_list<WParam> wParams) {
        // Waiting with get() ends the helper thread before the owner goes on. That fixes the order
        // of the queue and keeps the list, captured by reference, alive while it is read.
        std::async(std::launch::async, [&] {
            for (const WParam wParam : wParams)
                EXPECT_TRUE(SendNotifyMessage(window_, TestMessage, wParam, 0));
        }).get();
    };
    // While the owner does not pump, an equal notification joins the queued
    // one; another wParam, and a post, are messages of their own.
    notifyFromAnotherThread({1});
    EXPECT_TRUE(PostMessage(window_, TestMessage, 1, 0));
    notifyFromAnotherThread({1, 3, 1, 3});
    // Six calls leave three messages: notification 1, post 1 and notification 3. In the last batch
    // both 1s join the first notification, and the second 3 joins the first 3.
    EXPECT_EQ(PumpMessages(window_), 3);
    EXPECT_EQ(DeliveredWParams(), (std::vector<WParam>{1, 1, 3}));
    EXPECT_TRUE(std::all_of(delivered_.begin(), delivered_.end(), [&](const Delivery& d) { return d.thread == owner_; }));

    // Once the owner has taken it, the next notification is queued anew.
    notifyFromAnotherThread({1});
    EXPECT_EQ(PumpMessages(window_), 1);
    EXPECT_EQ(DeliveredWParams(), (std::vector<WParam>{1, 1, 3, 1}));
}

// A send takes the place of an equal notification still queued, since its
// handler reads the same state; other queued messages stay where they are.
// (The send, not taken in time, is withdrawn: what stays queued shows it.)
TEST_F(WindowMessagesDelivery, ASendTakesThePlaceOfAnEqualQueuedNotification)
{
    std::async(std::launch::async, [this] {
        EXPECT_TRUE(SendNotifyMessage(window_, TestMessage, 1, 0));
        EXPECT_TRUE(SendNotifyMessage(window_, TestMessage, 3, 0));
    }).get();
    // The send replaces notification 1 and is withdrawn after 50 ms, which leaves only 3. Had the
    // notification stayed beside it, the pump would run two messages.
    EXPECT_EQ(SendFromAnotherThread(window_, 1, 50).get().status, SendStatus::TimedOut);
    EXPECT_EQ(PumpMessages(window_), 1);
    EXPECT_EQ(DeliveredWParams(), (std::vector<WParam>{3}));
}

TEST_F(WindowMessagesDelivery, NotificationFromTheOwnerThreadCallsTheHandlerDirectly)
{
    EXPECT_TRUE(SendNotifyMessage(window_, TestMessage, 4, 0));
    // The handler has already run when the call returns, so the delivery shows before any pump.
    EXPECT_EQ(delivered_, (std::vector<Delivery>{{4, owner_}}));
    EXPECT_EQ(PumpMessages(window_), 0) << "nothing was queued";
    EXPECT_FALSE(SendNotifyMessage(WindowHandle{0}, TestMessage, 4, 0)) << "unknown window";
}

TEST_F(WindowMessagesDelivery, PostsAndSendsRunInTheOrderTheyWereQueued)
{
    auto sender = std::async(std::launch::async, [this] {
        // Blocks until the owner has run 1, so 3 and 4 cannot be queued before the owner has
        // posted 2.
        EXPECT_EQ(SendMessageTimeout(window_, TestMessage, 1, 0, LongTimeoutMs), SendStatus::Delivered);
        EXPECT_TRUE(PostMessage(window_, TestMessage, 3, 0));
        EXPECT_TRUE(PostMessage(window_, TestMessage, 4, 0));
        MessageResult result = 0;
        const SendStatus status = SendMessageTimeout(window_, TestMessage, 5, 0, LongTimeoutMs, &result);
        return SendOutcome{status, result, {}};
    });
    // The send of 1 is queued alone; the owner's own post of 2 goes behind it.
    ASSERT_TRUE(WaitForMessage(window_, LongTimeoutMs));
    EXPECT_TRUE(PostMessage(window_, TestMessage, 2, 0));
    // Running 1 frees the sender, which queues 3, 4 and 5 behind the 2 already there. It finishes
    // once 5 is answered with 5 * 2 = 10.
    const SendOutcome last = PumpUntilSent(sender);
    EXPECT_EQ(last.status, SendStatus::Delivered);
    EXPECT_EQ(last.result, 10);
    EXPECT_EQ(DeliveredWParams(), (std::vector<WParam>{1, 2, 3, 4, 5}));
}

TEST_F(WindowMessagesDelivery, DestroyFailsAWaitingSenderAtOnceAndDropsPosts)
{
    auto sender = SendFromAnotherThread(window_, 1, LongTimeoutMs);
    // Makes sure the send is queued before the window goes. Otherwise the sender might find the
    // window already gone, and no waiting sender would be tested.
    ASSERT_TRUE(WaitForMessage(window_, LongTimeoutMs));
    EXPECT_TRUE(PostMessage(window_, TestMessage, 2, 0));
    DestroyMessageWindow(window_);

    const SendOutcome outcome = sender.get();
    EXPECT_EQ(outcome.status, SendStatus::InvalidWindow);
    // Ending within 5 s of a 10 s time-out shows that the destroy woke the sender.
    EXPECT_LT(outcome.took, PromptWait);
    EXPECT_EQ(PumpMessages(window_), 0);
    EXPECT_TRUE(delivered_.empty());
}

TEST_F(WindowMessagesDelivery, HandlerMayDestroyItsOwnWindow)
{
    alsoDo_ = [this](WParam) { DestroyMessageWindow(window_); };
    EXPECT_TRUE(PostMessage(window_, TestMessage, 1, 0));
    EXPECT_TRUE(PostMessage(window_, TestMessage, 2, 0));
    // Message 1 counts although its window is gone when the handler returns, while 2 is dropped
    // with the window. The pump must therefore not rely on the window after a handler call.
    EXPECT_EQ(PumpMessages(window_), 1);
    EXPECT_FALSE(IsMessageWindow(window_));
    EXPECT_EQ(DeliveredWParams(), (std::vector<WParam>{1}));
}

TEST_F(WindowMessagesDelivery, EventFdIsReadableExactlyWhileMessagesAreQueued)
{
    const int fd = MessageEventFd(window_);
    ASSERT_GE(fd, 0);
    EXPECT_FALSE(DescriptorReadable(fd));
    EXPECT_FALSE(WaitForMessage(window_, 0));

    EXPECT_TRUE(PostMessage(window_, TestMessage, 1, 0));
    EXPECT_TRUE(PostMessage(window_, TestMessage, 2, 0));
    EXPECT_TRUE(DescriptorReadable(fd));
    EXPECT_TRUE(WaitForMessage(window_, 0));

    EXPECT_EQ(PumpMessages(window_), 2);
    // A descriptor left readable over an empty queue would make a poll loop spin, and one left
    // quiet over a queued message would let it sleep on.
    EXPECT_FALSE(DescriptorReadable(fd));
    EXPECT_FALSE(WaitForMessage(window_, 0));
}

TEST(WindowMessagesHandles, UnknownWindowsFailAtOnce)
{
    const WindowHandle destroyed = CreateMessageWindow([](uint32_t, WParam, LParam) { return MessageResult{0}; });
    ASSERT_NE(destroyed, 0);
    DestroyMessageWindow(destroyed);

    for (const WindowHandle window : {WindowHandle{0}, WindowHandle{-1}, destroyed, WindowHandle{0x7FFF0000}}) {
        SCOPED_TRACE(window);
        const auto start = SteadyClock::now();
        EXPECT_EQ(SendMessageTimeout(window, TestMessage, 0, 0, LongTimeoutMs), SendStatus::InvalidWindow);
        // The long time-out must not be used up, since no message can arrive for a window that
        // does not exist.
        EXPECT_FALSE(WaitForMessage(window, LongTimeoutMs));
        EXPECT_LT(SteadyClock::now() - start, PromptWait);
        EXPECT_FALSE(PostMessage(window, TestMessage, 0, 0));
        EXPECT_FALSE(IsMessageWindow(window));
        EXPECT_EQ(PumpMessages(window), 0);
        EXPECT_EQ(MessageEventFd(window), -1);
    }
}

TEST(WindowMessagesHandles, NewWindowDoesNotReuseARecentHandle)
{
    const auto handler = [](uint32_t, WParam, LParam) { return MessageResult{0}; };
    const WindowHandle first = CreateMessageWindow(handler);
    DestroyMessageWindow(first);
    const WindowHandle second = CreateMessageWindow(handler);
    EXPECT_GT(first, 0);
    EXPECT_GT(second, 0);
    // A thread that still holds the first handle must not reach the second window with it.
    EXPECT_NE(second, first);
    EXPECT_TRUE(IsMessageWindow(second));
    DestroyMessageWindow(second);
}

} // namespace
