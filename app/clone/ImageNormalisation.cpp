#include "app/clone/ImageNormalisation.h"

#include "app/clone/ImageHeader.h"
#include "app/core/OperatingState.h"
#include "app/core/SettingTables.h"
#include "app/image/ImageLayout.h"
#include "app/memory/ModeFixups.h"
#include "app/sheet/ChannelKind.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcEvMan.h"
#include "app/sheet/datCh.h"

namespace cloning {
namespace {

using namespace layout;

struct ByteSpan {
    int first;
    int last;
};

// Taken from the default image whatever the receiver has.
constexpr ByteSpan AlwaysFromDefaults[] = {
    {41248, 41248}, {41249, 41249}, {41251, 41254}, {41336, 41348}, {41350, 41353}, {41355, 41385},
    {BandRecords, BandRecordsEnd - 1},
    {FixedArea, FixedArea + FixedAreaSize - 1},
};

// Within each receiver settings block.
constexpr ByteSpan ReceiverBlockFromDefaults[] = {{0, 31}, {32, 35}, {37, 58}, {60, 60}};

struct BitsOfByte {
    int offset;
    uint8_t mask;
};

constexpr BitsOfByte ReceiverBlockBitsFromDefaults[] = {{59, 0x04}, {61, 0x83}};
constexpr BitsOfByte SubBlockBitsFromDefaults[] = {{61, 0x08}};

bool NotWeatherRegion(const ImageFeatures& f)
{
    return f.region != 6 && f.region != 14;
}

bool NoDspUnit(const ImageFeatures& f)
{
    return !f.dspUnit;
}

bool SingleModel(const ImageFeatures& f)
{
    return f.model == ModelSingle;
}

bool NoDigitalOption(const ImageFeatures& f)
{
    return SingleModel(f) || (!f.dvOption && !f.p25Option);
}

bool NoDvOption(const ImageFeatures& f)
{
    return SingleModel(f) || !f.dvOption;
}

bool NoP25Option(const ImageFeatures& f)
{
    return SingleModel(f) || !f.p25Option;
}

// Taken from the default image when the feature is missing.
struct FeatureSpan {
    bool (*missing)(const ImageFeatures&);
    ByteSpan span;
};

constexpr int MainWeatherChannel = ReceiverBlockAt(core::RxMain) + WeatherChannel;

constexpr FeatureSpan FromDefaultsWhenMissing[] = {
    {NotWeatherRegion, {41287, 41288}},
    {NotWeatherRegion, {MainWeatherChannel, MainWeatherChannel}},
    {NoDspUnit, {41292, 41293}},
    {SingleModel, {41290, 41290}},
    {SingleModel, {41305, 41305}},
    {NoDigitalOption, {41294, 41294}},
    {NoDvOption, {41296, 41296}},
    {NoDvOption, {41298, 41301}},
    {NoDvOption, {41303, 41303}},
    {NoDvOption, {CallSigns, FixedArea - 1}},
    {NoP25Option, {41297, 41297}},
    {NoP25Option, {41304, 41304}},
};

void CopySpan(cmcEeprom& image, const cmcEeprom& defaults, ByteSpan span, int base = 0)
{
    for (int address = base + span.first; address <= base + span.last; ++address)
        image.SetByte(address, defaults.GetByte(address));
}

void CopyBits(cmcEeprom& image, const cmcEeprom& defaults, int address, uint8_t mask)
{
    image.SetByte(address, static_cast<uint8_t>((image.GetByte(address) & ~mask) | (defaults.GetByte(address) & mask)));
}

void CopyReceiverBlock(cmcEeprom& image, const cmcEeprom& defaults, int rx)
{
    const int base = ReceiverBlockAt(rx);
    for (const ByteSpan& span : ReceiverBlockFromDefaults)
        CopySpan(image, defaults, span, base);
    for (const BitsOfByte& bits : ReceiverBlockBitsFromDefaults)
        CopyBits(image, defaults, base + bits.offset, bits.mask);
    if (rx == core::RxSub)
        for (const BitsOfByte& bits : SubBlockBitsFromDefaults)
            CopyBits(image, defaults, base + bits.offset, bits.mask);
}

void CopySettingsFromDefaults(cmcEeprom& image, const cmcEeprom& defaults, const ImageFeatures& features)
{
    for (const ByteSpan& span : AlwaysFromDefaults)
        CopySpan(image, defaults, span);
    for (int rx = 0; rx < core::ReceiverCount; ++rx)
        CopyReceiverBlock(image, defaults, rx);
    for (const FeatureSpan& entry : FromDefaultsWhenMissing)
        if (entry.missing(features))
            CopySpan(image, defaults, entry.span);
}

void NormaliseChannel(sheet::datCh& channel, const sheet::datCh& defaults, const ImageFeatures& features)
{
    if (features.region != 0 || (channel.Vsc && channel.Canceller != 0)) {
        channel.Canceller = defaults.Canceller;
        channel.CancellerFreq = defaults.CancellerFreq;
    }
    const int mode = memory::FixModeForFrequency(channel.Freq, channel.Mode);
    if (mode != channel.Mode) {
        channel.Mode = mode;
        channel.Filter = core::GetDefaultFilterForMode(mode);
    }
    channel.Filter = memory::FixFilterForMode(channel.Mode, channel.Filter);
    if (NoDvOption(features)) {
        channel.DsqlCode = defaults.DsqlCode;
        channel.DvSql = defaults.DvSql;
        channel.CallSign = defaults.CallSign;
    }
    if (NoP25Option(features)) {
        channel.P25Sql = defaults.P25Sql;
        channel.Nac = defaults.Nac;
        channel.Tgid = defaults.Tgid;
        channel.UnitId = defaults.UnitId;
    }
}

// The channel rows the passes over the channels cover.
struct ChannelSpan {
    int kind;
    int first;
    int last;
};

constexpr ChannelSpan ChannelSpans[] = {{sheet::KindCloneCh, 0, ChannelRowCount - 1}};

template <typename Visit>
void ForEachChannel(Visit visit)
{
    for (const ChannelSpan& span : ChannelSpans)
        for (int row = span.first; row <= span.last; ++row)
            visit(span.kind, row);
}

} // namespace

void NormaliseImage(cmcEeprom& image, cmcEeprom& defaults, const ImageFeatures& features)
{
    CopySettingsFromDefaults(image, defaults, features);
    sheet::datCh channel(&image);
    sheet::datCh fallback(&defaults);
    ForEachChannel([&](int kind, int row) {
        channel.Load(kind, row);
        fallback.Load(kind, row);
        NormaliseChannel(channel, fallback, features);
        channel.StoreReload();
    });
    sheet::EvMan().Send(sheet::EvCloneBankMapChanged);
    StampImageHeader(image, defaults, features.model);
}

void RepairInvalidChannels(cmcEeprom& image, cmcEeprom& defaults)
{
    sheet::datCh channel(&image);
    sheet::datCh replacement(&defaults);
    ForEachChannel([&](int kind, int row) {
        channel.Load(kind, row);
        if (!channel.IsOutOfRange())
            return;
        replacement.SetSource(&defaults);
        replacement.Load(kind, row);
        replacement.SetSource(&image);
        replacement.Store(kind, row);
    });
}

} // namespace cloning
