#pragma once

#include "app/core/InternalFault.h"

#include <stdexcept>
#include <string>

namespace testing_support {

// What an internal fault throws while a trap is set.
class InternalFaultRaised : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// While it lives, an internal fault throws InternalFaultRaised with its
// message instead of ending the process, so a test can watch it happen.
class InternalFaultTrap {
public:
    InternalFaultTrap() { core::SetInternalFaultHandler(Throw); }
    ~InternalFaultTrap() { core::SetInternalFaultHandler(nullptr); }
    InternalFaultTrap(const InternalFaultTrap&) = delete;
    InternalFaultTrap& operator=(const InternalFaultTrap&) = delete;

private:
    static void Throw(const std::string& message) { throw InternalFaultRaised(message); }
};

// The message of the internal fault that action raises; "" when it raises none.
template <typename Action>
std::string FaultMessageOf(Action action)
{
    InternalFaultTrap trap;
    try {
        action();
    } catch (const InternalFaultRaised& fault) {
        return fault.what();
    }
    return "";
}

} // namespace testing_support
