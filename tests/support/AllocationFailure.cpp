#include "support/AllocationFailure.h"

#include <dlfcn.h>
#include <new>
#include <type_traits>

namespace testing_support {
namespace {

// Whether this thread's allocations fail, and how many have failed.
thread_local bool t_failing = false;
thread_local size_t t_refused = 0;

using OperatorNew = void* (*)(std::size_t);
static_assert(std::is_same_v<std::size_t, unsigned long>, "_Znwm names operator new(unsigned long)");

// The operator new this one replaces: the sanitizer's or the C++ library's.
OperatorNew NextOperatorNew()
{
    static const auto next = reinterpret_cast<OperatorNew>(::dlsym(RTLD_NEXT, "_Znwm"));
    return next;
}

} // namespace

AllocationFailure::AllocationFailure()
{
    t_refused = 0;
    t_failing = true;
}

AllocationFailure::~AllocationFailure()
{
    t_failing = false;
}

size_t AllocationFailure::Refused() const
{
    return t_refused;
}

} // namespace testing_support

void* operator new(std::size_t size)
{
    if (testing_support::t_failing) {
        ++testing_support::t_refused;
        throw std::bad_alloc();
    }
    return testing_support::NextOperatorNew()(size);
}
