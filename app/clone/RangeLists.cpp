/*
 * Holds the built-in address lists for each receiver part size and picks one by model.
 * LeadingRangesWithin trims a list to its usable front part before its ranges are used as image
 * addresses.
 */
#include "app/clone/RangeLists.h"

#include "app/image/ImageLayout.h"

#include <algorithm>

namespace cloning {
namespace {

constexpr AddressRange ListEnd = {1, 0};
constexpr int32_t SingleLast = image::ReceiverPartSingle - 1;
constexpr int32_t DualLast = image::ReceiverPartDual - 1;

constexpr AddressRange SingleWhole[] = {{0, SingleLast}, ListEnd};
constexpr AddressRange DualWhole[] = {{0, DualLast}, ListEnd};
// Starts at 0x10 so that the first 16 bytes, 0 to 0x0F, are written after the rest.
constexpr AddressRange SingleWriteOrder[] = {{0x10, 0x1F}, {0x20, SingleLast}, {0, 0x0F}, ListEnd};
constexpr AddressRange DualWriteOrder[] = {{0x10, 0x1F}, {0x20, DualLast}, {0, 0x0F}, ListEnd};

RangeList ByModel(int model, RangeList single, RangeList dual)
{
    // A model with any other part size than the dual one gets the single list.
    return image::ReceiverPartSize(model) == image::ReceiverPartDual ? dual : single;
}

} // namespace

RangeList FullImageRanges(int model)
{
    return ByModel(model, SingleWhole, DualWhole);
}

RangeList WriteOrderRanges(int model)
{
    return ByModel(model, SingleWriteOrder, DualWriteOrder);
}

RangeList FileRanges(int model)
{
    return ByModel(model, SingleWhole, DualWhole);
}

RangeList LeadingRangesWithin(RangeList list, const image::cmcEeprom& image)
{
    const auto end = std::find_if(list.begin(), list.end(), [&](const AddressRange& range) {
        return range.last < range.first || !image.IsValidAddress(range.first) || !image.IsValidAddress(range.last);
    });
    // The result is a view into the caller's list, without the end marker.
    return list.first(static_cast<std::size_t>(end - list.begin()));
}

} // namespace cloning
