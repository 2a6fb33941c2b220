/*
 * Passes each message box to one process-wide handler, kept in an atomic pointer so that one
 * thread can replace it while another shows a box.
 */
#include "platform/SystemMessageBox.h"

#include <atomic>
#include <cstdio>

namespace platform {
namespace {

void WriteToStandardError(const std::string& text, const std::string& caption, SystemBoxIcon)
{
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

std::atomic<SystemBoxHandler> TheHandler{WriteToStandardError};

} // namespace

void SetSystemBoxHandler(SystemBoxHandler handler)
{
    // Null is never stored, so ShowSystemBox calls without a check.
    TheHandler = handler ? handler : WriteToStandardError;
}

void ShowSystemBox(const std::string& text, const std::string& caption, SystemBoxIcon icon)
{
    TheHandler.load()(text, caption, icon);
}

} // namespace platform
