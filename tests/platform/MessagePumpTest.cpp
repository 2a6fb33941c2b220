/*
 * Checks that messages sent from another thread reach a window of the GUI thread while a Qt event
 * loop runs, be it a plain QEventLoop or that of a modal dialog. The fixture creates the window
 * and attaches a MessagePump, a test sets onMessage_ and starts its loop, and the handler ends
 * that loop, after which the sender's status and result are read.
 */
#include "platform/qt/MessagePump.h"

#include <QDialog>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <memory>
#include <thread>

namespace {

using namespace platform;

constexpr uint32_t TestMessage = 0x8002;
constexpr uint32_t LongTimeoutMs = 10'000; // reaching it means a hang
constexpr int GiveUpMs = 10'000;

std::future<SendStatus> SendFromAnotherThread(WindowHandle window, MessageResult* result)
{
    // The pointer is copied, not the result, so the caller's variable must live until the future
    // is done.
    return std::async(std::launch::async, [=] {
        return SendMessageTimeout(window, TestMessage, 21, 0, LongTimeoutMs, result);
    });
}

// A window of the GUI thread, delivered to by the Qt event loop. Each test
// says what the handler does besides answering twice the wParam.
class MessagePumpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window_ = CreateMessageWindow([this](uint32_t, WParam wParam, LParam) {
            EXPECT_EQ(std::this_thread::get_id(), guiThread_);
            onMessage_();
            return static_cast<MessageResult>(wParam * 2);
        });
        ASSERT_NE(window_, 0);
        pump_ = std::make_unique<MessagePump>(window_);
    }

    // The pump goes first, as it was built on the window's handle.
    void TearDown() override
    {
        pump_.reset();
        DestroyMessageWindow(window_);
    }

    const std::thread::id guiThread_ = std::this_thread::get_id();
    WindowHandle window_ = 0;
    std::unique_ptr<MessagePump> pump_;
    // Must be set before a message arrives, since calling an empty std::function throws.
    std::function<void()> onMessage_;
};

TEST_F(MessagePumpTest, SendFromAnotherThreadIsDeliveredByTheEventLoop)
{
    QEventLoop loop;
    int delivered = 0;
    onMessage_ = [&] {
        ++delivered;
        loop.quit();
    };
    // Ends the loop if no message comes, so that a failure does not hang the test.
    QTimer::singleShot(GiveUpMs, &loop, &QEventLoop::quit);
    MessageResult result = 0;
    auto sender = SendFromAnotherThread(window_, &result);
    loop.exec();

    EXPECT_EQ(sender.get(), SendStatus::Delivered);
    // The sender passes 21 as wParam and the handler doubles it.
    EXPECT_EQ(result, 42);
    EXPECT_EQ(delivered, 1);
}

TEST_F(MessagePumpTest, ModalDialogKeepsDelivering)
{
    QDialog dialog;
    bool dialogWasOpen = false;
    onMessage_ = [&] {
        dialogWasOpen = dialog.isVisible();
        dialog.done(7);
    };
    // A rejected dialog returns 0, which the check for 7 below tells apart from a delivered
    // message.
    QTimer::singleShot(GiveUpMs, &dialog, &QDialog::reject);
    MessageResult result = 0;
    std::future<SendStatus> sender;
    // The send starts once the dialog's own loop runs.
    QTimer::singleShot(0, &dialog, [&] { sender = SendFromAnotherThread(window_, &result); });

    EXPECT_EQ(dialog.exec(), 7) << "the message did not reach the window while the dialog was open";
    EXPECT_TRUE(dialogWasOpen);
    // If the dialog closed before the send began, the future is empty, and get() must not be
    // called on it.
    ASSERT_TRUE(sender.valid());
    EXPECT_EQ(sender.get(), SendStatus::Delivered);
    EXPECT_EQ(result, 42);
}

} // namespace
