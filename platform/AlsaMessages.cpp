/*
 * Installs one handler for ALSA's error messages for the whole process, which writes each message
 * to the standard error or drops it. The environment is read anew at each message, while the
 * handler is installed once, however many callers ask for it.
 */
#include "platform/AlsaMessages.h"

#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace platform {
namespace {

bool MessagesAsked()
{
    const char* value = std::getenv(kAlsaMessagesVariable);
    return value && *value;
}

// The library's own line: "ALSA lib file:line:(function) message".
void PassOn(const char* file, int line, const char* function, int error, const char* format, ...)
{
    if (!MessagesAsked())
        return;
    std::va_list arguments;
    va_start(arguments, format);
    std::fprintf(stderr, "ALSA lib %s:%d:(%s) ", file, line, function);
    std::vfprintf(stderr, format, arguments);
    // A zero error means that the message carries no error code, so no reason is added.
    if (error)
        std::fprintf(stderr, ": %s", snd_strerror(error));
    std::fputc('\n', stderr);
    va_end(arguments);
}

} // namespace

void RouteAlsaMessages()
{
    static std::once_flag routed;
    std::call_once(routed, [] { snd_lib_error_set_handler(PassOn); });
}

} // namespace platform
