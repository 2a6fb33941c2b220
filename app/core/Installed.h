#pragma once

#include "app/core/InternalFault.h"

#include <atomic>
#include <string>

namespace core {

// One service of the program that its users reach without being handed it:
// the program installs the instance at start-up (tests install fakes) and
// uninstalls it with nullptr. A service with an idle default answers with
// that default while none is installed; a required one makes its absence an
// internal fault.
template <class Service>
class Installed {
public:
    void Install(Service* service) { installed_.store(service); }

    Service& Or(Service& idle) const
    {
        Service* service = installed_.load();
        return service ? *service : idle;
    }

    // `what` names the service in the fault, as in "No timer service".
    Service& Required(const char* what) const
    {
        Service* service = installed_.load();
        if (!service)
            RaiseInternalFault(std::string("No ") + what + " is installed.");
        return *service;
    }

private:
    std::atomic<Service*> installed_{nullptr};
};

} // namespace core
