#include "platform/CaptureDevices.h"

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

// True when the device has a capture stream; fills info with its details.
bool CanCapture(snd_ctl_t* control, int device, snd_pcm_info_t* info)
{
    snd_pcm_info_set_device(info, static_cast<unsigned>(device));
    snd_pcm_info_set_subdevice(info, 0);
    snd_pcm_info_set_stream(info, SND_PCM_STREAM_CAPTURE);
    return snd_ctl_pcm_info(control, info) >= 0;
}

void AppendCaptureDevicesOf(int card, std::vector<CaptureDevice>& list)
{
    const Control control = OpenControl(card);
    if (!control)
        return;
    const CardInfo cardInfo = ReadCardInfo(control.get());
    const PcmInfo pcmInfo = NewPcmInfo();
    if (!cardInfo || !pcmInfo)
        return;
    int device = -1;
    while (snd_ctl_pcm_next_device(control.get(), &device) >= 0 && device >= 0) {
        if (!CanCapture(control.get(), device, pcmInfo.get()))
            continue;
        CaptureDevice entry;
        entry.number = static_cast<int>(list.size());
        entry.card = card;
        entry.device = device;
        entry.cardId = snd_ctl_card_info_get_id(cardInfo.get());
        entry.cardName = snd_ctl_card_info_get_name(cardInfo.get());
        entry.deviceName = snd_pcm_info_get_name(pcmInfo.get());
        list.push_back(std::move(entry));
    }
}

} // namespace

std::vector<CaptureDevice> ListCaptureDevices()
{
    std::vector<CaptureDevice> list;
    int card = -1;
    while (snd_card_next(&card) >= 0 && card >= 0)
        AppendCaptureDevicesOf(card, list);
    return list;
}

} // namespace platform
