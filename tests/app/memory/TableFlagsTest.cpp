/*
 * Checks six global flags, each with its own three functions, from one table. A single test covers
 * them together because setting one flag must be seen to leave the others alone.
 */
#include "app/memory/TableFlags.h"

#include <gtest/gtest.h>

namespace {

struct Flag {
    const char* name;
    bool (*get)();
    void (*set)();
    void (*clear)();
};

const Flag Flags[] = {
    {"memory-channel modified", memory::IsMemChModified, memory::SetMemChModified, memory::ClearMemChModified},
    {"monitor modified", memory::IsMcmModified, memory::SetMcmModified, memory::ClearMcmModified},
    {"P25 ID modified", memory::IsP25IdModified, memory::SetP25IdModified, memory::ClearP25IdModified},
    {"memory-channel reload", memory::IsMemChReloadPending, memory::RequestMemChReload, memory::ClearMemChReloadPending},
    {"monitor reload", memory::IsMcmReloadPending, memory::RequestMcmReload, memory::ClearMcmReloadPending},
    {"P25 ID reload", memory::IsP25IdReloadPending, memory::RequestP25IdReload, memory::ClearP25IdReloadPending},
};

TEST(TableFlags, StartFalseAndEachSetsAndClearsOnlyItself)
{
    // Holds only while nothing earlier in the process has left a flag set.
    for (const Flag& flag : Flags)
        EXPECT_FALSE(flag.get()) << flag.name;
    for (const Flag& flag : Flags) {
        flag.set();
        // The addresses are equal only for the row being set, so exactly that flag must read true.
        for (const Flag& other : Flags)
            EXPECT_EQ(other.get(), &other == &flag) << flag.name << " set, " << other.name << " read";
        // Set twice but cleared once: the flag is no counter.
        flag.set();
        flag.clear();
        EXPECT_FALSE(flag.get()) << flag.name;
    }
}

} // namespace
