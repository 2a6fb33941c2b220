/*
 * Checks a mutex known by its name: recursive within a thread, exclusive between threads and
 * processes, and released when its holder dies. The fixture gives DYX_RUNTIME_DIR a temporary
 * folder, so that mutexes of the same names used elsewhere on the machine do not interfere.
 * Attempts that should meet a lock come from another thread or process, because the holding thread
 * may take it again.
 */
#include "platform/Clock.h"
#include "platform/NamedMutex.h"

#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <future>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using testing_support::TempFolder;

class NamedMutexTest : public ::testing::Test {
protected:
    TempFolder runtime;
    testing_support::ScopedEnvironment runtimeDir{"DYX_RUNTIME_DIR", runtime.Path().string()};
};

TEST_F(NamedMutexTest, RecursiveForItsThreadExclusiveForOthers)
{
    platform::NamedMutex mutex("Sorvek_CLumCtrl_mt");
    ASSERT_TRUE(mutex.Valid());
    ASSERT_TRUE(mutex.Lock());
    ASSERT_TRUE(mutex.Lock(0)) << "the holder takes it again";

    platform::NamedMutex sameName("Sorvek_CLumCtrl_mt"); // another object, same mutex
    // Waits 50 ms and gives up, since the main thread has locked twice by now. One Unlock leaves
    // one lock in force; only the second frees the mutex.
    auto other = std::async(std::launch::async, [&] { return sameName.Lock(50); });
    EXPECT_FALSE(other.get());

    mutex.Unlock();
    auto stillHeld = std::async(std::launch::async, [&] { return sameName.TryLock(); });
    EXPECT_FALSE(stillHeld.get()) << "held until the last unlock";

    mutex.Unlock();
    auto freed = std::async(std::launch::async, [&] {
        const bool taken = sameName.Lock(1000);
        // The thread that took the mutex also gives it back, before it ends.
        if (taken)
            sameName.Unlock();
        return taken;
    });
    EXPECT_TRUE(freed.get());
}

TEST_F(NamedMutexTest, NamesWithSlashesAndSpacesAreSeparateMutexes)
{
    platform::NamedMutex first("Zarn DYX Kest APP Exclusive Mutex");
    platform::NamedMutex second("ZN-DYXKest/Vora");
    ASSERT_TRUE(first.TryLock());
    // Run on another thread: on this one, the attempt would succeed even if both names led to the
    // same mutex, because of recursion.
    auto other = std::async(std::launch::async, [&] {
        const bool taken = second.TryLock();
        if (taken)
            second.Unlock();
        return taken;
    });
    EXPECT_TRUE(other.get());
    first.Unlock();
}

// A second process is refused while the first holds the mutex, and gets it
// once the holder has died without unlocking.
TEST_F(NamedMutexTest, OtherProcessGetsItOnlyAfterTheHolderDies)
{
    const char* name = "Zarn DYX Kest APP Exclusive Mutex";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // The fork comes before the parent makes its own mutex object, so the child shares nothing of
    // it and opens the name by itself.
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        platform::NamedMutex mutex(name);
        const char taken = mutex.TryLock() ? 'y' : 'n';
        (void)!::write(ready[1], &taken, 1);
        ::pause(); // killed by the parent, never unlocks
        ::_exit(0);
    }
    ::close(ready[1]);
    char taken = 0;
    // Blocks until the child has reported its attempt, so the parent's tries below cannot come
    // before the child holds the mutex.
    ASSERT_EQ(::read(ready[0], &taken, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(taken, 'y');

    platform::NamedMutex mutex(name);
    EXPECT_FALSE(mutex.TryLock());
    EXPECT_FALSE(mutex.Lock(30));

    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_TRUE(mutex.Lock(1000));
    mutex.Unlock();
}

} // namespace
