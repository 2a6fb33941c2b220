/*
 * Walks the sound cards and, on each, the PCM devices, and keeps those with a stream of the wanted
 * direction. Capture and playback share this walk; playback only counts the result. ALSA's handles
 * and info blocks are held by unique_ptr with ALSA's own release functions, so an early return
 * frees them.
 */
#include "platform/CaptureDevices.h"

#include "platform/AlsaMessages.h"

#include <alsa/asoundlib.h>

#include <memory>

namespace platform {
namespace {

using Control = std::unique_ptr<snd_ctl_t, decltype(&snd_ctl_close)>;
using CardInfo = std::unique_ptr<snd_ctl_card_info_t, decltype(&snd_ctl_card_info_free)>;
using PcmInfo = std::unique_ptr<snd_pcm_info_t, decltype(&snd_pcm_info_free)>;

Control OpenControl(int card)
{
    snd_ctl_t* control = nullptr;
    const std::string name = "hw:" + std::to_string(card);
    if (snd_ctl_open(&control, name.c_str(), 0) < 0)
        control = nullptr;
    return Control(control, &snd_ctl_close);
}

CardInfo ReadCardInfo(snd_ctl_t* control)
{
    snd_ctl_card_info_t* info = nullptr;
    if (snd_ctl_card_info_malloc(&info) < 0)
        return CardInfo(nullptr, &snd_ctl_card_info_free);
    // Owned from here on, so a failed query below frees the block through reset and the caller
    // gets null.
    CardInfo owned(info, &snd_ctl_card_info_free);
    if (snd_ctl_card_info(control, info) < 0)
        owned.reset();
    return owned;
}

PcmInfo NewPcmInfo()
{
    snd_pcm_info_t* info = nullptr;
    if (snd_pcm_info_malloc(&info) < 0)
        info = nullptr;
    return PcmInfo(info, &snd_pcm_info_free);
}

// True when the device has a stream of that direction; fills info with its
// details.
bool HasStream(snd_ctl_t* control, int device, snd_pcm_stream_t stream, snd_pcm_info_t* info)
{
    snd_pcm_info_set_device(info, static_cast<unsigned>(device));
    snd_pcm_info_set_subdevice(info, 0);
    snd_pcm_info_set_stream(info, stream);
    return snd_ctl_pcm_info(control, info) >= 0;
}

void AppendDevicesOf(int card, snd_pcm_stream_t stream, std::vector<CaptureDevice>& list)
{
    const Control control = OpenControl(card);
    if (!control)
        return;
    const CardInfo cardInfo = ReadCardInfo(control.get());
    const PcmInfo pcmInfo = NewPcmInfo();
    if (!cardInfo || !pcmInfo)
        return;
    // From -1 ALSA gives the first device, and after the last one it sets -1 again, which ends the
    // loop. With devices 0 and 3 the body runs for 0, then for 3.
    int device = -1;
    while (snd_ctl_pcm_next_device(control.get(), &device) >= 0 && device >= 0) {
        if (!HasStream(control.get(), device, stream, pcmInfo.get()))
            continue;
        CaptureDevice entry;
        // The size before the push is the new entry's index, counted across cards: after two
        // devices on card 0, the first one on card 1 gets number 2.
        entry.number = static_cast<int>(list.size());
        entry.card = card;
        entry.device = device;
        entry.cardId = snd_ctl_card_info_get_id(cardInfo.get());
        entry.cardName = snd_ctl_card_info_get_name(cardInfo.get());
        entry.deviceName = snd_pcm_info_get_name(pcmInfo.get());
        list.push_back(std::move(entry));
    }
}

std::vector<CaptureDevice> ListDevices(snd_pcm_stream_t stream)
{
    // Comes before the first ALSA call of the walk, so that messages about cards that fail to open
    // already go through the handler.
    RouteAlsaMessages();
    std::vector<CaptureDevice> list;
    int card = -1;
    while (snd_card_next(&card) >= 0 && card >= 0)
        AppendDevicesOf(card, stream, list);
    return list;
}

} // namespace

std::vector<CaptureDevice> ListCaptureDevices()
{
    return ListDevices(SND_PCM_STREAM_CAPTURE);
}

int CountPlaybackDevices()
{
    return static_cast<int>(ListDevices(SND_PCM_STREAM_PLAYBACK).size());
}

} // namespace platform
