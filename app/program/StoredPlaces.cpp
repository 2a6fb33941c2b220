/*
 * Holds the fixed table that says where each window's place is stored, which extents come back and
 * how, and who saves them. One function hands out the whole table in its order, the other finds
 * the row of one role. Both give access to the same constant data, which lives as long as the
 * program, so callers may keep the pointers and own nothing.
 */
#include "app/program/StoredPlaces.h"

#include <algorithm>
#include <iterator>

namespace program {
namespace {

using R = WindowRole;
using K = rxlogic::FormKind;

constexpr StoredExtent kNone{};
constexpr StoredExtent Ranged(int32_t fallback)
{
    return {Extent::Ranged, fallback};
}
// The 0 is not used as a size, since the default here is the window's own size.
constexpr StoredExtent kOwnSize{Extent::OwnSize, 0};
constexpr StoredExtent Fixed(int32_t size)
{
    // Here the value is the size itself and not a fallback.
    return {Extent::Fixed, size};
}

constexpr int32_t kEditorHeight = 306;
constexpr int32_t kEditorWidth = 592;
constexpr int32_t kCallRecordHeight = 150;
constexpr int32_t kMessageHeight = 215;
constexpr int32_t kIdListHeight = 403;
constexpr int32_t kIdListWidth = 331;

// The row order is the restore order, and the fields are positional, so they must follow the
// declaration of StoredPlace. For example, the P25IdList row takes a stored height of 500 on a
// screen 1080 high, but 2000 or a missing value gives 403. Its width is 331 whatever is stored,
// and its active page is kept too.
constexpr StoredPlace kStoredPlaces[] = {
    {R::Tune, K::Tuner, "\\Display\\console\\compo\\tuner", Shown::Component, 1, kNone, kNone, false, SavedBy::Window},
    {R::Mode, K::Mode, "\\Display\\console\\compo\\mode", Shown::Component, 1, kNone, kNone, false, SavedBy::Window},
    {R::MeterScan, K::MeterScan, "\\Display\\console\\compo\\meter", Shown::Component, 1, kNone, kNone, false,
     SavedBy::Window},
    {R::Scope, K::Scope, "\\Display\\console\\compo\\scope", Shown::Component, 1, kNone, kNone, false, SavedBy::Window},
    {R::Receiver, K::Receiver, "\\Display\\console\\receiver", Shown::NotKept, 0, kNone, kNone, false,
     SavedBy::Window},
    {R::Compact, K::Compact, "\\Display\\console\\simple", Shown::NotKept, 0, kNone, kNone, false, SavedBy::Window},
    {R::PortSelect, K::Other, "\\Display\\port", Shown::NotKept, 0, kNone, kNone, false, SavedBy::Window},
    {R::Dsp, K::Other, "\\Display\\dsp", Shown::Noted, 0, kNone, kNone, false, SavedBy::Window},
    {R::Dtmf, K::Other, "\\Display\\dtmf", Shown::Noted, 0, kNone, kNone, false, SavedBy::Window},
    {R::DtmfSub, K::Other, "\\Display\\dtmf2", Shown::Noted, 0, kNone, kNone, false, SavedBy::Window},
    {R::MemCh, K::Other, "\\Display\\memory", Shown::Noted, 0, Ranged(kEditorHeight), Ranged(kEditorWidth), false,
     SavedBy::Layout},
    {R::Mcm, K::Other, "\\Display\\multichmon", Shown::Noted, 0, Ranged(kEditorHeight), Ranged(kEditorWidth), false,
     SavedBy::Layout},
    {R::McmBox, K::Other, "\\Display\\multichmonbox", Shown::Noted, 0, kNone, kNone, false, SavedBy::Window},
    {R::AudioSet, K::Other, "\\Display\\audio", Shown::NotKept, 0, kNone, kNone, false, SavedBy::Window},
    {R::ReceiveCall, K::Other, "\\Display\\dv\\rxcallrecord", Shown::NotKept, 0, Ranged(kCallRecordHeight), kNone,
     false, SavedBy::DualClose},
    {R::Message, K::Other, "\\Display\\dv\\message", Shown::NotKept, 0, Ranged(kMessageHeight), kNone, false,
     SavedBy::DualClose},
    {R::Terminal, K::Other, "\\Display\\dv\\terminal", Shown::NotKept, 0, kOwnSize, kOwnSize, false,
     SavedBy::DualClose},
    {R::ReceiveCallP25, K::Other, "\\Display\\p25\\rxcallrecord", Shown::NotKept, 0, Ranged(kCallRecordHeight), kNone,
     false, SavedBy::DualClose},
    {R::P25IdList, K::Other, "\\Display\\p25\\idlist", Shown::NotKept, 0, Ranged(kIdListHeight), Fixed(kIdListWidth),
     true, SavedBy::DualClose},
};

} // namespace

std::span<const StoredPlace> StoredPlaces()
{
    return kStoredPlaces;
}

const StoredPlace* StoredPlaceOf(WindowRole role)
{
    // Searches by role, because many rows share the kind Other. The first match wins, so a role
    // should have one row only.
    const auto* row = std::find_if(std::begin(kStoredPlaces), std::end(kStoredPlaces),
                                   [role](const StoredPlace& place) { return place.role == role; });
    return row == std::end(kStoredPlaces) ? nullptr : row;
}

} // namespace program
