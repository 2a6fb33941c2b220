/*
 * Opens pseudo terminals and talks over them from both ends: the class under test holds the
 * terminal's end, and ProgramEnd opens the slave path as a program would. Bytes sent at one end
 * are collected at the other in a loop with a deadline, so a lost byte makes a comparison fail
 * rather than the test hang. The other tests cover what the terminal's end reports when the
 * program leaves, when it is closed, woken or opened twice.
 */
#include "platform/PseudoTerminal.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

using platform::PseudoTerminal;
using SteadyClock = std::chrono::steady_clock;

// How long a test waits for something that should happen at once; generous,
// for a loaded machine.
constexpr int kPatienceMs = 10000;

// The program's end of the line: the slave opened as a plain device, its
// settings left as the terminal made them.
class ProgramEnd {
public:
    // O_NOCTTY keeps the slave from becoming the test process's controlling terminal. O_NONBLOCK
    // makes a read without data return at once, which the deadline in Receive relies on.
    explicit ProgramEnd(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK))
    {
        EXPECT_GE(fd_, 0) << "errno " << errno;
    }
    ~ProgramEnd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }

    // A failed assertion here leaves only Send; the calling test goes on.
    void Send(const std::string& text) { ASSERT_EQ(::write(fd_, text.data(), text.size()), ssize_t(text.size())); }

    std::string Receive(size_t count)
    {
        std::string received;
        const auto deadline = SteadyClock::now() + std::chrono::milliseconds(kPatienceMs);
        // Each round waits at most 100 ms and then looks at the deadline again. When time runs
        // out, the bytes received so far are returned, and the caller's comparison shows what is
        // missing.
        while (received.size() < count && SteadyClock::now() < deadline) {
            pollfd entry{fd_, POLLIN, 0};
            ::poll(&entry, 1, 100);
            char chunk[256];
            // Asking for no more than is still missing leaves later bytes in the line for the next
            // call.
            const ssize_t n = ::read(fd_, chunk, std::min(sizeof chunk, count - received.size()));
            if (n > 0)
                received.append(chunk, static_cast<size_t>(n));
        }
        return received;
    }

    // The poll events that arrive within the patience.
    short AwaitEvents()
    {
        pollfd entry{fd_, POLLIN, 0};
        ::poll(&entry, 1, kPatienceMs);
        return entry.revents;
    }

private:
    int fd_;
};

// The same loop as ProgramEnd's, for the terminal's end. Results of zero or below add nothing, so
// an error is retried until the deadline.
std::string Receive(PseudoTerminal& terminal, size_t count)
{
    std::string received;
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(kPatienceMs);
    while (received.size() < count && SteadyClock::now() < deadline) {
        terminal.WaitReadable(100);
        char chunk[256];
        const int n = terminal.Read(reinterpret_cast<uint8_t*>(chunk), std::min(sizeof chunk, count - received.size()));
        if (n > 0)
            received.append(chunk, static_cast<size_t>(n));
    }
    return received;
}

void Send(PseudoTerminal& terminal, const std::string& text)
{
    ASSERT_EQ(terminal.Write(reinterpret_cast<const uint8_t*>(text.data()), text.size()), int(text.size()));
}

TEST(PseudoTerminal, CarriesBytesUnchangedBothWays)
{
    PseudoTerminal terminal;
    ASSERT_TRUE(terminal.Open());
    ProgramEnd program(terminal.SlavePath());

    // Line ends, control bytes and high bytes: no translation, no echo, no
    // signal characters.
    const std::string toProgram = std::string("a\r\n\x03\x04\x11\x13\x7F\xFE", 9) + std::string(1, '\0');
    Send(terminal, toProgram);
    // Ten bytes: nine from the literal and the NUL, which is appended separately.
    EXPECT_EQ(program.Receive(toProgram.size()), toProgram);
    const std::string toTerminal = "b\n\r\x1A\xFD";
    program.Send(toTerminal);
    EXPECT_EQ(Receive(terminal, toTerminal.size()), toTerminal) << "nothing echoed before it, \\n not widened";
}

TEST(PseudoTerminal, ProgramMayCloseAndReopenItsEnd)
{
    PseudoTerminal terminal;
    ASSERT_TRUE(terminal.Open());
    { ProgramEnd first(terminal.SlavePath()); }
    EXPECT_FALSE(terminal.WaitReadable(50)) << "no hang-up seen, nothing to read";
    uint8_t byte = 0;
    // Zero means nothing to read for now, while a closed terminal gives -1. A reader can thus keep
    // going while no program has the slave open.
    EXPECT_EQ(terminal.Read(&byte, 1), 0);

    ProgramEnd second(terminal.SlavePath());
    second.Send("x");
    EXPECT_EQ(Receive(terminal, 1), "x");
}

TEST(PseudoTerminal, CloseHangsUpTheProgram)
{
    PseudoTerminal terminal;
    ASSERT_TRUE(terminal.Open());
    ProgramEnd program(terminal.SlavePath());
    terminal.Close();
    // poll reports POLLHUP even though AwaitEvents asks only for POLLIN.
    EXPECT_TRUE(program.AwaitEvents() & POLLHUP);
    EXPECT_EQ(terminal.SlavePath(), "");
    uint8_t byte = 0;
    EXPECT_EQ(terminal.Read(&byte, 1), -1);
    EXPECT_EQ(terminal.Write(&byte, 1), -1);
    EXPECT_FALSE(terminal.WaitReadable(0));
}

TEST(PseudoTerminal, WakeCutsAWaitShort)
{
    PseudoTerminal terminal;
    ASSERT_TRUE(terminal.Open());

    // No wait is running yet, so the wake has to be remembered until the next one starts.
    terminal.Wake();
    const auto before = SteadyClock::now();
    EXPECT_FALSE(terminal.WaitReadable(60000)) << "a wake before the wait counts";

    // The delay gives the main thread time to be inside its wait. Should the wake still come
    // first, it counts for the wait that follows, so the outcome does not depend on timing.
    std::thread waker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        terminal.Wake();
    });
    EXPECT_FALSE(terminal.WaitReadable(60000));
    waker.join();
    // Covers both waits: if either had run its full 60 seconds, the total would be far above the
    // 10 allowed.
    EXPECT_LT(SteadyClock::now() - before, std::chrono::milliseconds(kPatienceMs));
}

TEST(PseudoTerminal, OpensOnce)
{
    PseudoTerminal terminal;
    ASSERT_TRUE(terminal.Open());
    const std::string path = terminal.SlavePath();
    EXPECT_FALSE(terminal.Open());
    EXPECT_EQ(terminal.LastError(), EBUSY);
    EXPECT_EQ(terminal.SlavePath(), path) << "the open terminal is kept";
}

} // namespace
