/*
 * Raises ending signals in the test process and watches how a live platform::TerminationSignals
 * object changes their effect. Cases that must end in death run in a child process through
 * EXPECT_EXIT, so the test program outlives them.
 */
#include "platform/TerminationSignals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <poll.h>

namespace {

bool Readable(int fd)
{
    pollfd watched = {fd, POLLIN, 0};
    return ::poll(&watched, 1, 0) == 1 && (watched.revents & POLLIN) != 0;
}

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

TEST(TerminationSignalsTest, TheFirstSignalMakesTheDescriptorReadableAndTheProcessRunsOn)
{
    for (const int signal : kEndingSignals) {
        // Built anew in each turn, since a second signal to the same object would end the test
        // program.
        const platform::TerminationSignals signals;
        ASSERT_GE(signals.Descriptor(), 0);
        EXPECT_FALSE(Readable(signals.Descriptor())) << signal;
        std::raise(signal);
        EXPECT_TRUE(Readable(signals.Descriptor())) << signal;
    }
}

TEST(TerminationSignalsDeathTest, ASecondSignalEndsTheProcessAtOnce)
{
    // Exit code 0 is reached only if both signals are survived, and then the check for death by
    // SIGINT fails.
    EXPECT_EXIT(
        {
            const platform::TerminationSignals signals;
            std::raise(SIGTERM);
            std::raise(SIGINT);
            std::exit(0);
        },
        testing::KilledBySignal(SIGINT), "");
}

TEST(TerminationSignalsDeathTest, WithoutTheObjectTheSignalsEndTheProcessAgain)
{
    EXPECT_EXIT(
        {
            { const platform::TerminationSignals signals; }
            std::raise(SIGHUP);
            std::exit(0);
        },
        testing::KilledBySignal(SIGHUP), "");
}

} // namespace
