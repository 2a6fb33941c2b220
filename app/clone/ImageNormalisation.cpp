/*
 * Adapts an image to the features of the connected receiver and replaces channels it cannot
 * receive. NormaliseImage first copies byte spans from the default image, chosen by a table of
 * feature tests, then corrects the channels row by row against the default image's same row, and
 * finally announces the change and stamps the header. RepairInvalidChannels is a separate pass
 * over the same rows that swaps whole channels.
 */
#include "app/clone/ImageNormalisation.h"

#include "app/clone/ImageHeader.h"
#include "app/core/ModelKind.h"
#include "app/core/SettingTables.h"
#include "app/core/StateSizes.h"
#include "app/image/ImageLayout.h"
#include "app/memory/ModeFixups.h"
#include "app/sheet/ChannelKind.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/cmcEvMan.h"
#include "app/sheet/datCh.h"

namespace cloning {
namespace {

using namespace image::layout;

// Both ends are included, so a single byte has first equal to last.
struct ByteSpan {
    int first;
    int last;
};

// Taken from the default image whatever the receiver has: the band records,
// which the default image builds from the band plan. The settings blocks, the
// common block and the fixed area are the receiver's own; the default image
// knows no better values for them, so they are kept.
constexpr ByteSpan AlwaysFromDefaults[] = {
    {BandRecords, BandRecordsEnd - 1},
};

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
    return f.model == image::ModelSingle;
}

bool NoDigitalOption(const ImageFeatures& f)
{
    // The single model counts as having neither option, whatever the two flags say.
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

// Taken from the default image when the feature is missing, which switches
// the feature off: there each of these settings holds 0, the first value of
// its list, and the call signs are blank.
struct FeatureSpan {
    // Returns true when the feature is absent, and that is when the span is overwritten.
    bool (*missing)(const ImageFeatures&);
    ByteSpan span;
};

constexpr int MainWeatherChannel = ReceiverBlockAt(core::RxMain) + WeatherChannel;

// A setting that both digital options use is reset only when both are missing: with P25 alone,
// 41294 is kept while the D-STAR bytes such as 41296 are reset.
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

void CopySpan(image::cmcEeprom& image, const image::cmcEeprom& defaults, ByteSpan span)
{
    for (int address = span.first; address <= span.last; ++address)
        image.SetByte(address, defaults.GetByte(address));
}

void CopySettingsFromDefaults(image::cmcEeprom& image, const image::cmcEeprom& defaults, const ImageFeatures& features)
{
    for (const ByteSpan& span : AlwaysFromDefaults)
        CopySpan(image, defaults, span);
    for (const FeatureSpan& entry : FromDefaultsWhenMissing)
        if (entry.missing(features))
            CopySpan(image, defaults, entry.span);
}

void NormaliseChannel(sheet::datCh& channel, const sheet::datCh& defaults, const ImageFeatures& features)
{
    // In region 0 the canceller survives unless VSC is on as well; in the other regions it is
    // replaced in every case.
    if (features.region != 0 || (channel.Vsc && channel.Canceller != 0)) {
        channel.Canceller = defaults.Canceller;
        channel.CancellerFreq = defaults.CancellerFreq;
    }
    // The mode is settled before the filter, because the filter check depends on it. A changed
    // mode makes the old filter choice meaningless, so the new mode's default is taken first and
    // then checked like any other.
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

// One span covers the memory rows and the scan-edge rows behind them, so edges are normalised and
// repaired too.
constexpr ChannelSpan ChannelSpans[] = {{sheet::KindCloneCh, 0, ChannelRowCount - 1}};

template <typename Visit>
void ForEachChannel(Visit visit)
{
    for (const ChannelSpan& span : ChannelSpans)
        for (int row = span.first; row <= span.last; ++row)
            visit(span.kind, row);
}

} // namespace

void NormaliseImage(image::cmcEeprom& image, image::cmcEeprom& defaults, const ImageFeatures& features)
{
    CopySettingsFromDefaults(image, defaults, features);
    sheet::datCh channel(&image);
    sheet::datCh fallback(&defaults);
    ForEachChannel([&](int kind, int row) {
        channel.Load(kind, row);
        // Reads the same row of the default image, so that each replaced field comes from the
        // matching channel.
        fallback.Load(kind, row);
        NormaliseChannel(channel, fallback, features);
        channel.StoreReload();
    });
    // Sent once after the loop, so that a listener sees the final state of all rows.
    sheet::EvMan().Send(sheet::EvCloneBankMapChanged);
    StampImageHeader(image, defaults, features.model);
}

void RepairInvalidChannels(image::cmcEeprom& image, image::cmcEeprom& defaults)
{
    sheet::datCh channel(&image);
    sheet::datCh replacement(&defaults);
    ForEachChannel([&](int kind, int row) {
        channel.Load(kind, row);
        // This leaves the visit of one row, not the whole pass; a channel within range is not
        // written back.
        if (!channel.IsOutOfRange())
            return;
        // After an earlier replacement the record still points at the image, so it must return to
        // the defaults before loading; otherwise it would read back the very channel to be
        // replaced.
        replacement.SetSource(&defaults);
        replacement.Load(kind, row);
        replacement.SetSource(&image);
        replacement.Store(kind, row);
    });
}

} // namespace cloning
