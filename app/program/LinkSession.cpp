/*
 * Reads and writes the stored port choice through the registry helper, leaving the session's other
 * fields alone.
 */
#include "app/program/LinkSession.h"

#include "app/program/ControlBarKeys.h"

namespace program {
std::string LinkSession::Cut(std::string text, size_t length)
{
    // Without this test resize would pad a shorter text with null characters up to length.
    if (text.size() > length)
        text.resize(length);
    return text;
}

void LinkSession::LoadPortSettings(const core::RegistryHelper& registry)
{
    // The receiver identity lies under a key of its own, apart from the manual choice; saving must
    // use the same pairs.
    usbid = Cut(registry.RegReadString(kUser, Key(kModelUsbKey), "usbid"), kUsbIdLength);
    Com = Cut(registry.RegReadString(kUser, Key(kPortKey), "Com"), kComLength);
    Audio = Cut(registry.RegReadString(kUser, Key(kPortKey), "Audio"), kAudioLength);
    SamplingRate = static_cast<int32_t>(registry.RegReadIntRange(kUser, Key(kPortKey), "SamplingRate", 0, 2, 0));
}

void LinkSession::SavePortSettings(const core::RegistryHelper& registry) const
{
    registry.RegWriteString(kUser, Key(kModelUsbKey), "usbid", usbid);
    registry.RegWriteString(kUser, Key(kPortKey), "Com", Com);
    registry.RegWriteString(kUser, Key(kPortKey), "Audio", Audio);
    registry.RegWriteInt(kUser, Key(kPortKey), "SamplingRate", static_cast<uint32_t>(SamplingRate));
}

} // namespace program
