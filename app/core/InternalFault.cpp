/*
 * Reports a broken internal rule through a replaceable handler, then ends the program.
 */
#include "app/core/InternalFault.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace core {
namespace {

void WriteToStandardError(const std::string& message)
{
    std::fprintf(stderr, "%s\n", message.c_str());
}

std::atomic<InternalFaultHandler> currentHandler{WriteToStandardError};

} // namespace

void SetInternalFaultHandler(InternalFaultHandler handler)
{
    // Null restores the standard error writer, so the stored pointer is always callable.
    currentHandler.store(handler ? handler : WriteToStandardError);
}

void RaiseInternalFault(const std::string& message)
{
    currentHandler.load()(message);
    // Runs even when the handler returns, so callers may rely on not continuing.
    std::abort();
}

} // namespace core
