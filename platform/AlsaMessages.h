#pragma once

namespace platform {

// The sound library writes its own messages to the standard error, among
// them eight lines on every start of a machine without a sound card. What
// fails is told by the callers in their own words (the error texts the
// program shows); the library's lines are passed on only when the variable
// DYX_ALSA_MESSAGES is set and not empty, for whoever chases an audio
// problem, and are dropped otherwise.
inline constexpr const char* kAlsaMessagesVariable = "DYX_ALSA_MESSAGES";

// Takes over the library's messages; called before each use of the library.
void RouteAlsaMessages();

} // namespace platform
