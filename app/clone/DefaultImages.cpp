/*
 * Builds a model's default image in memory from a few fill spans and the band plan.
 * BuildDefaultImage writes the header, fills the empty areas and then adds the band records of the
 * region, after mapping the region to the one whose image it shares. LoadDefaultImage copies that
 * result into an image of full editor size.
 */
#include "app/clone/DefaultImages.h"

#include "app/core/BandDefaults.h"
#include "app/core/ModelKind.h"
#include "app/core/StateSizes.h"
#include "app/image/BankSlotIndex.h"
#include "app/image/ImageFields.h"
#include "app/image/ImageLayout.h"
#include "app/memory/BlankValues.h"
#include "app/sheet/CloneChannelCoding.h"
#include "app/sheet/datCh.h"

namespace cloning {
namespace {

using namespace image::layout;

// A region whose entry equals its own index has band records of its own: 0, 1, 2, 6, 8 and 13.
constexpr int ImageRegionOf[core::RegionCount] = {0, 1, 2, 0, 0, 0, 6, 0, 8, 0, 0, 0, 0, 13, 6};

struct FillSpan {
    int first;
    int length;
    uint8_t value;
};

// One past the last byte of the bank assignment, which takes two bytes per channel row.
constexpr int ChannelAreaEnd = BankAssignment + 2 * ChannelRowCount;

// Both models.
constexpr FillSpan ModelFills[] = {
    {Comment, CommentLength, ' '},
    {HeaderFill, HeaderFillLength, 0xFF},
    {ChannelRecords, ChannelAreaEnd - ChannelRecords, 0xFF},   // records, bitmaps, bank assignment
};

// The dual-receiver model's call signs and fixed area.
constexpr FillSpan DualFills[] = {
    {CallSigns, FixedArea + FixedAreaSize - CallSigns, 0xFF},
};

template <std::size_t N>
void FillAll(image::cmcEeprom& image, const FillSpan (&spans)[N])
{
    for (const FillSpan& span : spans)
        for (int i = 0; i < span.length; ++i)
            image.SetByte(span.first + i, span.value);
}

sheet::datCh BandChannel(const core::BandDefault& band)
{
    sheet::datCh channel;
    channel.Freq = band.Freq;
    channel.Offset = static_cast<uint32_t>(band.Offset);
    channel.Dup = band.Dup;
    channel.Mode = band.Mode;
    channel.Filter = band.Filter;
    channel.Ts = band.Ts;
    // The band plan supplies no tone, code, canceller or unit values, so these come from the blank
    // channel.
    channel.Ctcss = memory::BlankCtcss;
    channel.Dtcs = memory::BlankDtcs;
    channel.CancellerFreq = memory::BlankCancellerFreq;
    channel.UnitId = memory::BlankUnitId;
    return channel;
}

void WriteBandRecords(image::cmcEeprom& image, int region)
{
    for (int band = 0; band < BandRecordCount; ++band) {
        const sheet::datCh channel = BandChannel(core::GetBandDefault(region, band));
        for (int rx = 0; rx < core::ReceiverCount; ++rx)
            sheet::WriteChannelData(channel, image, BandRecordAt(band, rx));
    }
}

bool IsRegion(int region)
{
    return region >= 0 && region < core::RegionCount;
}

} // namespace

int DefaultImageRegion(int region)
{
    return IsRegion(region) ? ImageRegionOf[region] : 0;
}

image::cmcEeprom BuildDefaultImage(int model, int region)
{
    image::cmcEeprom image(image::ReceiverPartSize(model));
    image::WriteChars(image, FormatId, static_cast<int>(FormatIdentifier.size()), FormatIdentifier, ' ');
    image.SetByte(FormatVersion, 1);
    image.SetByte(ModelFlag, static_cast<uint8_t>(model));
    FillAll(image, ModelFills);
    // The single model's image ends where the call signs begin, so these spans would lie outside
    // it.
    if (model == image::ModelDual)
        FillAll(image, DualFills);
    WriteBandRecords(image, DefaultImageRegion(region));
    return image;
}

int LoadDefaultImage(int model, int region, image::cmcEeprom& image)
{
    const image::cmcEeprom defaults = BuildDefaultImage(model, region);
    // The receiver part is shorter than the editor image, so the size is set before anything is
    // copied.
    image.SetSize(image::ImageSize);
    for (int address = 0; address < defaults.GetSize(); ++address)
        image.SetByte(address, defaults.GetByte(address));
    image::ClearBankSlotIndex(image);
    // The variant itself is returned, not the one it shares an image with: 14 gives 14, although
    // its band records are those of region 6.
    return IsRegion(region) ? region : 0;
}

} // namespace cloning
