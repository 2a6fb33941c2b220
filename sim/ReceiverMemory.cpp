#include "sim/ReceiverMemory.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace sim {
namespace {

using Bytes = CloneResponder::Bytes;

// Where the receiver keeps what; multi-byte values are little-endian unless
// said otherwise.
constexpr size_t kFormatId = 0;
constexpr std::string_view kFormatIdentifier = "ZarnCloneFormat3";
constexpr size_t kFormatVersion = 16;
constexpr size_t kModelFlag = 17;
constexpr size_t kComment = 32;
constexpr size_t kCommentLength = 16;
constexpr size_t kHeaderFill = 48;
constexpr size_t kHeaderFillLength = 48;
constexpr size_t kChannelRecords = 2528;
constexpr size_t kChannelRecordSize = 32;
constexpr size_t kChannelRows = 1100;
constexpr size_t kChannelName = 26;
constexpr size_t kChannelNameLength = 6;
constexpr size_t kEmptyBitmap = 37728;        // a set bit: the row is empty
constexpr size_t kSkipBitmap = 37866;
constexpr size_t kPskipBitmap = 38004;
constexpr size_t kBankPlaces = 38142;         // per row: bank group, channel in the bank
constexpr size_t kBankPlacesEnd = kBankPlaces + 2 * kChannelRows;
constexpr size_t kBandRecords = 40352;
constexpr size_t kBandRecordSize = 52;        // the channel data for MAIN, then for SUB
constexpr size_t kChannelDataSize = 26;
constexpr size_t kCallSigns = 41504;          // dual-receiver model: 8 bytes per row
constexpr size_t kCallSignLength = 8;
constexpr size_t kFixedAreaEnd = 50496;       // dual-receiver model: the fixed area ends the memory

// Mode codes and filters of the channel data.
constexpr uint8_t kAm = 3;
constexpr uint8_t kWfm = 4;
constexpr uint8_t kFm = 5;
constexpr uint8_t kFilter6k = 1;
constexpr uint8_t kFilter15k = 2;
constexpr uint8_t kFilter230k = 4;

// Tuning-step codes.
constexpr uint8_t kStep5k = 7;
constexpr uint8_t kStep9k = 10;
constexpr uint8_t kStep12k5 = 12;
constexpr uint8_t kStep20k = 14;
constexpr uint8_t kStep25k = 15;
constexpr uint8_t kStep50k = 17;

// The settings of one channel that differ between channels here; every
// frequency and offset is on the 5-kHz raster.
struct ChannelData {
    uint32_t hz;
    uint8_t mode;
    uint8_t filter;
    uint8_t step;
    uint32_t offsetHz = 0;
};

// The receivers' band records.
constexpr ChannelData kBands[] = {
    {150000, kAm, kFilter6k, kStep5k},          {1620000, kAm, kFilter6k, kStep9k},
    {5000000, kAm, kFilter6k, kStep5k},         {51000000, kFm, kFilter15k, kStep20k},
    {76000000, kWfm, kFilter230k, kStep50k},    {118000000, kAm, kFilter6k, kStep25k},
    {145000000, kFm, kFilter15k, kStep20k},     {370000000, kFm, kFilter15k, kStep12k5},
    {433000000, kFm, kFilter15k, kStep20k, 5000000}, {850000000, kFm, kFilter15k, kStep12k5},
    {1295000000, kFm, kFilter15k, kStep25k, 20000000}, {2425000000u, kFm, kFilter15k, kStep20k},
};

constexpr uint8_t kNoBank = 255;

struct StoredChannel {
    size_t row;
    ChannelData data;
    std::string_view name;
    uint8_t bankGroup;
    uint8_t bankChannel;
};

// The memory channels in use.
constexpr StoredChannel kChannels[] = {
    {0, {145000000, kFm, kFilter15k, kStep20k}, "CALL", 0, 0},
    {1, {433500000, kFm, kFilter15k, kStep20k}, "UHF", 0, 1},
    {2, {118100000, kAm, kFilter6k, kStep25k}, "TOWER", kNoBank, 0},
};

void Fill(Bytes& image, size_t first, size_t end, uint8_t value)
{
    std::fill(image.begin() + static_cast<std::ptrdiff_t>(first), image.begin() + static_cast<std::ptrdiff_t>(end),
              value);
}

void PutText(Bytes& image, size_t at, size_t length, std::string_view text)
{
    Fill(image, at, at + length, ' ');
    std::copy_n(text.begin(), std::min(length, text.size()), image.begin() + static_cast<std::ptrdiff_t>(at));
}

void PutLittleEndian(Bytes& image, size_t at, size_t bytes, uint32_t value)
{
    for (size_t i = 0; i < bytes; ++i)
        image[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// The 26 bytes of channel data: besides the values given, no tone (CTCSS
// 88.5 Hz and DTCS 023 chosen), canceller off at 2280 Hz, simplex, no
// attenuator, and the neutral digital settings (unit ID 1).
void PutChannelData(Bytes& image, size_t at, const ChannelData& data)
{
    Fill(image, at, at + kChannelDataSize, 0);
    PutLittleEndian(image, at, 4, data.hz);
    PutLittleEndian(image, at + 4, 4, data.offsetHz);
    PutLittleEndian(image, at + 8, 2, 228);
    image[at + 10] = data.step;
    image[at + 11] = 0;
    image[at + 12] = 9;
    image[at + 13] = 0;                                  // both on the 5-kHz raster
    image[at + 14] = static_cast<uint8_t>(data.mode << 4 | data.filter);
    image[at + 24] = 1;                                  // unit ID, big-endian 00 00 01
}

void ClearRowBit(Bytes& image, size_t bitmap, size_t row)
{
    image[bitmap + row / 8] &= static_cast<uint8_t>(~(1u << (row % 8)));
}

void PutChannel(Bytes& image, const StoredChannel& channel, bool callSigns)
{
    const size_t record = kChannelRecords + kChannelRecordSize * channel.row;
    PutChannelData(image, record, channel.data);
    PutText(image, record + kChannelName, kChannelNameLength, channel.name);
    for (const size_t bitmap : {kEmptyBitmap, kSkipBitmap, kPskipBitmap})
        ClearRowBit(image, bitmap, channel.row);
    image[kBankPlaces + 2 * channel.row] = channel.bankGroup;
    image[kBankPlaces + 2 * channel.row + 1] = channel.bankChannel;
    if (callSigns)
        PutText(image, kCallSigns + kCallSignLength * channel.row, kCallSignLength, "");
}

} // namespace

CloneResponder::Bytes ReceiverMemory(CloneResponder::Model model)
{
    const bool dual = model == CloneResponder::Model::Dual;
    Bytes image(static_cast<size_t>(CloneResponder::ImageSize(model)), 0);
    PutText(image, kFormatId, kFormatIdentifier.size(), kFormatIdentifier);
    image[kFormatVersion] = 1;
    image[kModelFlag] = dual ? 1 : 0;
    PutText(image, kComment, kCommentLength, "");
    Fill(image, kHeaderFill, kHeaderFill + kHeaderFillLength, 0xFF);
    Fill(image, kChannelRecords, kBankPlacesEnd, 0xFF);
    if (dual)
        Fill(image, kCallSigns, kFixedAreaEnd, 0xFF);
    for (size_t band = 0; band < std::size(kBands); ++band) {
        PutChannelData(image, kBandRecords + kBandRecordSize * band, kBands[band]);
        PutChannelData(image, kBandRecords + kBandRecordSize * band + kChannelDataSize, kBands[band]);
    }
    for (const StoredChannel& channel : kChannels)
        PutChannel(image, channel, dual);
    return image;
}

} // namespace sim
