#pragma once

#include <string>

namespace core {

// An internal invariant was broken (an index beyond a buffer, a key added
// twice): the program says so and ends. The handler shows the message; the
// program installs one that opens an error box captioned with its file name,
// and tests install one that throws so that they can watch the fault happen.
// Input from outside (files, the registry, the receiver) is checked where it
// enters, so it never ends up here.
using InternalFaultHandler = void (*)(const std::string& message);

// nullptr restores the default handler, which writes to standard error.
void SetInternalFaultHandler(InternalFaultHandler handler);

// Calls the handler; when it returns, the process aborts.
[[noreturn]] void RaiseInternalFault(const std::string& message);

} // namespace core
