#pragma once

#include <cstddef>

namespace testing_support {

// While it lives, every `operator new` of a single object or buffer (what the
// standard containers and strings use) on the thread that made it throws
// std::bad_alloc, also in the shared libraries the test loads; other threads
// allocate as usual. It counts the allocations it refused, so that a test
// can tell that the code it ran did try to allocate. Its definitions replace
// the global operator new: a test executable that uses it compiles
// AllocationFailure.cpp in.
class AllocationFailure {
public:
    AllocationFailure();
    ~AllocationFailure();
    AllocationFailure(const AllocationFailure&) = delete;
    AllocationFailure& operator=(const AllocationFailure&) = delete;

    size_t Refused() const;
};

} // namespace testing_support
