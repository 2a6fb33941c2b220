/*
 * Checks who may take and release the scan lock, and that a refused caller leaves the owner as it
 * was. A table runs each starting owner against a take or release by some caller. A second test
 * shows that the request value lives beside the owner and does not change with it.
 */
#include "app/rxlogic/clsScanLock.h"

#include <gtest/gtest.h>

namespace {

using rxlogic::clsScanLock;

TEST(clsScanLockTest, OnlyAFreeLockOrItsOwnerChangesHands)
{
    struct Case {
        int32_t owner;      // before
        bool take;
        int32_t caller;
        bool result;
        int32_t after;
    };
    // Releasing a lock that is already free succeeds and leaves it free, and taking it twice as
    // the same owner succeeds too.
    const Case cases[] = {
        {clsScanLock::Free, true, clsScanLock::ScanOwner, true, clsScanLock::ScanOwner},
        {clsScanLock::ScanOwner, true, clsScanLock::ScanOwner, true, clsScanLock::ScanOwner},
        {clsScanLock::WxOwner, true, clsScanLock::ScanOwner, false, clsScanLock::WxOwner},
        {clsScanLock::WxOwner, false, clsScanLock::ScanOwner, false, clsScanLock::WxOwner},
        {clsScanLock::Free, false, clsScanLock::McmOwner, true, clsScanLock::Free},
        {clsScanLock::McmOwner, false, clsScanLock::McmOwner, true, clsScanLock::Free},
        {clsScanLock::ScanOwner, true, clsScanLock::McmOwner, false, clsScanLock::ScanOwner},
    };
    for (const Case& c : cases) {
        clsScanLock lock;
        // A new lock is brought to the row's starting owner by a take in that owner's name; for
        // the Free rows this must leave it free.
        lock.Access(true, c.owner);
        EXPECT_EQ(lock.Access(c.take, c.caller), c.result) << c.owner << " " << c.take << " " << c.caller;
        EXPECT_EQ(lock.GetOwner(), c.after) << c.owner << " " << c.take << " " << c.caller;
        // Held by WxOwner and asked by ScanOwner gives true; a free lock or the caller's own gives
        // false.
        EXPECT_EQ(lock.IsHeldByOther(c.caller), c.after != clsScanLock::Free && c.after != c.caller);
    }
}

TEST(clsScanLockTest, TheRequestIsKeptApartFromTheOwner)
{
    clsScanLock lock;
    EXPECT_EQ(lock.GetRequest(), 0);
    lock.SetRequest(1);
    lock.Access(true, clsScanLock::ScanOwner);
    EXPECT_EQ(lock.GetRequest(), 1);
    EXPECT_EQ(lock.GetOwner(), clsScanLock::ScanOwner);
}

} // namespace
