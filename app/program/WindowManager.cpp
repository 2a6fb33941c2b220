/*
 * Holds a table of window pointers indexed by role and shows, hides, places, titles and enables
 * the windows through it. Register and Unregister keep the table, the joined painters and the key
 * image bindings in step. The windows are not owned, so each must be unregistered before it is
 * destroyed, which ScopedRegistration takes care of. The panel arrangements go through
 * ControlBar.PanelMode, while wasVisible_ carries visibility from power-off, or from the registry,
 * to the next power-on. StoredPlaces() drives both the restore and the saves, so a place is read
 * and written under the same key.
 */
#include "app/program/WindowManager.h"

#include "app/core/ChangeFlags.h"
#include "app/core/DockedPanels.h"
#include "app/core/ModelKind.h"
#include "app/core/StateSizes.h"
#include "app/panels/KeyImageTable.h"
#include "app/program/ControlBarKeys.h"
#include "app/program/StoredPlaces.h"
#include "app/rxlogic/AvailabilityChecks.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/MemoryChannelOps.h"
#include "app/sheet/SheetFactory.h"

#include <algorithm>

namespace program {
namespace {

using R = WindowRole;

// ReflowDockedComponents fills its arrays in this order and then reads them by core::DockedPanel,
// so the order must match that enumeration.
constexpr R kComponentPanels[] = {R::Tune, R::Mode, R::MeterScan, R::Scope};

// Hidden at power-off, in this order; the ones whose visibility is noted
// for the next power-on are marked.
struct HideStep {
    R role;
    bool noted;
};
// The six noted roles are the same six as in kReopenOrder. A role marked here but absent there
// would be recorded and then not reopened by that list.
constexpr HideStep kHideOrder[] = {
    {R::Tune, false},     {R::Mode, false},        {R::Tsql, false},       {R::Dtcs, false},
    {R::Train, false},    {R::AP25, false},        {R::Dstar, false},      {R::Scope, false},
    {R::MeterScan, false}, {R::ScanSet, false},    {R::Receiver, false},   {R::Compact, false},
    {R::Dtmf, true},      {R::DtmfSub, true},      {R::DtmfMes, false},    {R::Dsp, true},
    {R::MemCh, true},     {R::ShortCut, false},    {R::UserTs, false},     {R::Offset, false},
    {R::Mcm, true},       {R::McmBox, true},       {R::AudioSet, false},   {R::PortSelect, false},
    {R::CloneConv, false}, {R::PrintSetting, false}, {R::Clone, false},    {R::Recording, false},
    {R::ReceiveCall, false}, {R::Message, false},  {R::Terminal, false},   {R::DvSlow, false},
    {R::P25IdList, false}, {R::ReceiveCallP25, false},
};

// Reopened at power-on when noted, in this order.
constexpr R kReopenOrder[] = {R::Dsp, R::Dtmf, R::DtmfSub, R::Mcm, R::McmBox, R::MemCh};

// The windows titled with the application title.
constexpr R kTitled[] = {R::Opening, R::ControlBar, R::Tune,      R::Compact, R::Scope, R::Receiver,
                         R::Mode,    R::MeterScan,  R::Dtmf,      R::DtmfSub, R::Dsp};
constexpr const char* kDtmfMessageTitle = " DTMF Decode Message";

// The role's value is the array position, so every role used must lie below WindowRoleCount.
size_t IndexOf(R role)
{
    return static_cast<size_t>(role);
}

bool IsComponentPanel(R role)
{
    return std::find(std::begin(kComponentPanels), std::end(kComponentPanels), role) != std::end(kComponentPanels);
}

// The comparisons are strict, so a shared edge is no overlap: a window starting at 1920 lies
// outside an area that ends at 1920.
bool Overlaps(const core::WindowRect& a, const core::WindowRect& b)
{
    return a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() && b.top < a.Bottom();
}

} // namespace

core::WindowRect PlaceOnWorkArea(rxlogic::FormKind kind, core::WindowRect window, const WorkAreas& areas)
{
    if (areas.empty())
        return window;
    // The first overlapping area in the list wins, even when the window covers more of a later
    // one.
    const auto onScreen = std::find_if(areas.begin(), areas.end(), [&](const auto& area) { return Overlaps(window, area); });
    if (onScreen != areas.end())
        return rxlogic::PlaceFormDefault(kind, window, *onScreen);
    return core::KeepInWorkArea(rxlogic::PlaceFormDefault(kind, window, areas.front()), areas.front());
}

WindowManager::WindowManager(const core::RegistryHelper& registry) : registry_(registry)
{
    // Added without a visibility test, unlike the windows' painters. reflow_ is declared before
    // painters_, so it exists before the joined painter and is destroyed after it.
    painters_.Add(reflow_);
}

// Only the address is kept, and the painter's visibility test refers to the window too, so the
// window has to live until it is unregistered.
void WindowManager::Register(WindowRole role, ManagedWindow& window)
{
    // Must come before the slot is overwritten: it removes the former window's painter and, for a
    // layout place, saves where that window stood.
    Unregister(role);
    windows_[IndexOf(role)] = &window;
    // A window off the screen takes no drawing; it draws the whole display
    // as it shows.
    if (display::LcdPainter* painter = window.Painter())
        painters_.Add(*painter, [&window] { return window.IsVisible(); });
    // The images are looked up in the registered windows, so they are bound again whenever that
    // set changes.
    BindKeyImages();
}

void WindowManager::Unregister(WindowRole role)
{
    // A reference into the table, so that clearing slot below empties the role itself. An empty
    // role returns early, which makes a second call harmless.
    ManagedWindow*& slot = windows_[IndexOf(role)];
    if (!slot)
        return;
    // The place is read from the live window, so it is saved before the slot is cleared. Places
    // with another savedBy value are not written here.
    const StoredPlace* place = StoredPlaceOf(role);
    if (place && place->savedBy == SavedBy::Layout)
        SavePlacement(*place, *slot);
    if (slot->Painter())
        painters_.Remove(*slot->Painter());
    slot = nullptr;
    // Bound after the slot is cleared, so that FindImage can no longer hand out an image of the
    // departing window.
    BindKeyImages();
}

ManagedWindow* WindowManager::Window(WindowRole role) const
{
    return windows_[IndexOf(role)];
}

bool WindowManager::IsVisible(WindowRole role) const
{
    const ManagedWindow* window = Window(role);
    return window && window->IsVisible();
}

void WindowManager::BindKeyImages() const
{
    // The manager passes itself as the image source, so the table's lookups come back through
    // FindImage.
    panels::BindKeyImages(*this);
}

panels::KeyImage* WindowManager::FindImage(panels::PanelWindow window, std::string_view name) const
{
    // Windows are asked in role order and the first match is returned; empty roles and windows
    // without key images are passed over.
    for (const ManagedWindow* managed : windows_) {
        const panels::KeyImageSource* keys = managed ? managed->KeyImages() : nullptr;
        if (panels::KeyImage* image = keys ? keys->FindImage(window, name) : nullptr)
            return image;
    }
    return nullptr;
}

void WindowManager::ShowWindow(WindowRole role)
{
    if (ManagedWindow* window = Window(role))
        window->Show();
}

void WindowManager::HideWindow(WindowRole role)
{
    if (ManagedWindow* window = Window(role))
        window->Hide();
}

void WindowManager::SetPanelMode(int n)
{
    switch (n) {
    case rxlogic::PanelComponents:
        ShowComponentPanels();
        break;
    case rxlogic::PanelReceiver:
        ShowReceiverPanel();
        break;
    case rxlogic::PanelCompact:
        ShowCompactPanel();
        break;
    default:
        break;
    }
}

void WindowManager::ShowComponentPanelsFlagged()
{
    // Panels whose flag is off are left as they are; nothing is hidden here.
    for (const R role : kComponentPanels) {
        const ManagedWindow* window = Window(role);
        if (window && window->ComponentVisible())
            ShowWindow(role);
    }
}

void WindowManager::SelectOperatedBank()
{
    rxlogic::ShowBankInEditor(rxlogic::OperatedReceiver());
}

void WindowManager::ShowComponentPanels()
{
    // Set before BindKeyImages, which takes the images of the arrangement in force; the other way
    // round the keys of the previous arrangement would be bound.
    rxlogic::ControlBar.PanelMode = rxlogic::PanelComponents;
    BindKeyImages();
    HideWindow(R::Receiver);
    HideWindow(R::Compact);
    ShowComponentPanelsFlagged();
    SelectOperatedBank();
}

void WindowManager::ShowReceiverPanel()
{
    ShowWholePanel(rxlogic::PanelReceiver, R::Receiver, R::Compact);
}

void WindowManager::ShowCompactPanel()
{
    ShowWholePanel(rxlogic::PanelCompact, R::Compact, R::Receiver);
}

// PanelMode is set before the key images are bound, for the same reason as in ShowComponentPanels.
// The component panels are hidden without a SetComponentVisible call, so their flags can bring the
// same set back later.
void WindowManager::ShowWholePanel(int mode, WindowRole shown, WindowRole other)
{
    rxlogic::ControlBar.PanelMode = mode;
    BindKeyImages();
    for (const R role : kComponentPanels)
        HideWindow(role);
    HideWindow(other);
    ShowWindow(shown);
    SelectOperatedBank();
}

void WindowManager::Record(WindowRole role)
{
    Note(role, IsVisible(role));
}

// The note is kept even when no window has the role, but in that case no window is told. A window
// registered later does not receive it through Register.
void WindowManager::Note(WindowRole role, bool shown)
{
    wasVisible_[IndexOf(role)] = shown;
    if (ManagedWindow* window = Window(role))
        window->NoteShown(shown);
}

void WindowManager::HideAllWindows()
{
    // Visibility is recorded before the window is hidden; in the other order each noted window
    // would be recorded as closed.
    for (const HideStep& step : kHideOrder) {
        if (step.noted)
            Record(step.role);
        HideWindow(step.role);
    }
    sheet::CommitCellEdit();
}

// Takes the same notes as HideAllWindows but leaves the windows on the screen.
void WindowManager::RememberVisiblePanels()
{
    for (const HideStep& step : kHideOrder) {
        if (step.noted)
            Record(step.role);
    }
}

void WindowManager::ShowPanelsAfterPowerOn()
{
    switch (rxlogic::ControlBar.PanelMode) {
    case rxlogic::PanelComponents:
        ShowComponentPanelsFlagged();
        break;
    case rxlogic::PanelReceiver:
        ShowWindow(R::Receiver);
        break;
    case rxlogic::PanelCompact:
        ShowWindow(R::Compact);
        break;
    default:
        break;
    }
    for (const R role : kReopenOrder) {
        // DtmfSub needs its note, the Dtmf2 unit and a dual model together; the other roles depend
        // on their note alone.
        const bool subDtmfFitted = rxlogic::ControlBar.Units.Dtmf2 && core::IsDualModel();
        if (WasVisible(role) && (role != R::DtmfSub || subDtmfFitted))
            ShowWindow(role);
    }
    // Clone is not in kReopenOrder: the window itself is asked instead of wasVisible_.
    const ManagedWindow* clone = Window(R::Clone);
    if (clone && clone->ReopensAtPowerOn())
        ShowWindow(R::Clone);
}

// Changes only the note. A window now on the screen stays there, and for a role marked in
// kHideOrder a later power-off can note it as shown again.
void WindowManager::KeepClosed(WindowRole role)
{
    Note(role, false);
}

bool WindowManager::WasVisible(WindowRole role) const
{
    return wasVisible_[IndexOf(role)];
}

// The index is a position in the role table. One of WindowRoleCount or more matches no window, so
// every registered window is disabled.
void WindowManager::DisableWindowsExcept(size_t index)
{
    for (size_t i = 0; i < WindowRoleCount; ++i) {
        if (i != index && windows_[i])
            windows_[i]->SetEnabled(false);
    }
}

void WindowManager::EnableAllWindows()
{
    for (ManagedWindow* window : windows_) {
        if (window)
            window->SetEnabled(true);
    }
}

void WindowManager::UpdateWindowTitles(const std::string& title)
{
    for (const R role : kTitled) {
        if (ManagedWindow* window = Window(role))
            window->SetTitle(title);
    }
    // Kept out of kTitled because it gets a suffix: a title "X" becomes "X DTMF Decode Message".
    if (ManagedWindow* messages = Window(R::DtmfMes))
        messages->SetTitle(title + kDtmfMessageTitle);
}

void WindowManager::ReflowDockedComponents(bool dual)
{
    std::array<ManagedWindow*, core::DockedPanelCount> panels{};
    std::array<core::WindowRect, core::DockedPanelCount> bounds{};
    // All four panels are needed; if one is missing nothing moves. The geometry of all is
    // collected before the first move, so touching is judged on the places they had together.
    for (size_t k = 0; k < core::DockedPanelCount; ++k) {
        panels[k] = Window(kComponentPanels[k]);
        if (!panels[k])
            return;
        bounds[k] = panels[k]->Geometry();
    }
    // Only left edges are computed; each panel keeps its own top.
    const std::array<int, core::DockedPanelCount> lefts = core::ReflowDockedComponents(bounds, core::DockedPanelWidth(dual));
    for (const core::DockedPanel k : {core::ModePanel, core::MeterScanPanel, core::ScopePanel, core::TunerPanel})
        panels[k]->Move(lefts[k], bounds[k].top);
}

void WindowManager::ToggleWindow(WindowRole role)
{
    ManagedWindow* window = Window(role);
    if (!window)
        return;
    if (!window->IsVisible()) {
        window->Show();
        return;
    }
    // A refusal leaves the window open, its flag unchanged and no refresh requested.
    if (!window->ConfirmHide())
        return;
    window->Close();
    // Clearing the flag makes ShowComponentPanelsFlagged pass this panel over when its arrangement
    // returns.
    if (IsComponentPanel(role))
        window->SetComponentVisible(false);
    core::SetRefreshFlag();
}

namespace {

// A stored extent read back; `own` is the window's size as it is.
int ReadExtent(const core::RegistryHelper& registry, const std::string& key, const char* name,
               const StoredExtent& extent, int screen, int own)
{
    const auto ranged = [&](int fallback) {
        // A negative extent is raised to 0 first, because the cast would turn -1 into 4294967295
        // and lift the limit.
        const auto high = static_cast<uint32_t>(std::max(screen, 0));
        return static_cast<int>(registry.RegReadIntRange(kUser, key, name, 0, high, static_cast<uint32_t>(fallback)));
    };
    // Ranged falls back to the place's own value and OwnSize to the window's present size. Fixed
    // and NotKept do not touch the registry.
    switch (extent.kind) {
    case Extent::Ranged:
        return ranged(extent.value);
    case Extent::OwnSize:
        return ranged(own);
    case Extent::Fixed:
        return extent.value;
    case Extent::NotKept:
        break;
    }
    return own;
}

// These must be the kinds that ReadExtent reads from the registry, so that what is saved is also
// read back.
bool IsExtentStored(const StoredExtent& extent)
{
    return extent.kind == Extent::Ranged || extent.kind == Extent::OwnSize;
}

} // namespace

void WindowManager::RestorePlacements(const WorkAreas& areas, ScreenSize screen, const PlaceDone& done)
{
    // A width of 0 stands for a screen not given. If there are no work areas either, the extent
    // stays as passed.
    if (screen.width == 0 && !areas.empty())
        screen = {areas.front().width, areas.front().height};
    for (const StoredPlace& place : StoredPlaces()) {
        if (ManagedWindow* window = Window(place.role))
            RestorePlacement(place, *window, areas, screen);
        if (done)
            done(place.role);
    }
}

void WindowManager::RestorePlacement(const StoredPlace& place, ManagedWindow& window, const WorkAreas& areas,
                                     ScreenSize screen)
{
    const std::string key = Key(place.key);
    // Starts from the present geometry, so an extent that is not kept retains the window's own
    // value.
    core::WindowRect rect = window.Geometry();
    // The size is settled before the position, because PlaceOnWorkArea tests the whole rectangle
    // against the work areas.
    rect.height = ReadExtent(registry_, key, "Height", place.height, screen.height, rect.height);
    rect.width = ReadExtent(registry_, key, "Width", place.width, screen.width, rect.width);
    // One kept extent is enough to resize; the other is then passed as the window's own size.
    if (place.height.kind != Extent::NotKept || place.width.kind != Extent::NotKept)
        window.Resize(rect.width, rect.height);
    rect.left = registry_.RegReadPosition(kUser, key, "Left");
    rect.top = registry_.RegReadPosition(kUser, key, "Top");
    const core::WindowRect placed = PlaceOnWorkArea(place.kind, rect, areas);
    // Only the corner of the placed rectangle is used; the size was applied above.
    window.Move(placed.left, placed.top);
    if (place.tab)
        window.SetActivePage(static_cast<int>(registry_.RegReadIntRange(kUser, key, "Tab", 0, 1, 0)));
    // Nothing is shown at this point. The value becomes either the panel's component flag or the
    // note read at power-on.
    const bool shown = registry_.RegReadIntRange(kUser, key, "Visible", 0, 1, place.shownDefault) == 1;
    if (place.shown == Shown::Component)
        window.SetComponentVisible(shown);
    else if (place.shown == Shown::Noted)
        Note(place.role, shown);
}

void WindowManager::SavePlacement(const StoredPlace& place, const ManagedWindow& window) const
{
    const std::string key = Key(place.key);
    const core::WindowRect rect = window.Geometry();
    // Coordinates can be negative, for instance on a screen to the left of the primary one; -8 is
    // written as 4294967288.
    registry_.RegWriteInt(kUser, key, "Top", static_cast<uint32_t>(rect.top));
    registry_.RegWriteInt(kUser, key, "Left", static_cast<uint32_t>(rect.left));
    if (IsExtentStored(place.height))
        registry_.RegWriteInt(kUser, key, "Height", static_cast<uint32_t>(rect.height));
    if (IsExtentStored(place.width))
        registry_.RegWriteInt(kUser, key, "Width", static_cast<uint32_t>(rect.width));
    if (place.tab)
        registry_.RegWriteInt(kUser, key, "Tab", static_cast<uint32_t>(window.ActivePage()));
    // The note counts as well as the present state, so a window noted as shown and then hidden by
    // power-off is still saved as 1.
    if (place.shown == Shown::Noted)
        registry_.RegWriteInt(kUser, key, "Visible", WasVisible(place.role) || window.IsVisible() ? 1 : 0);
}

void WindowManager::SaveRecordPlacements(const PlaceDone& done) const
{
    for (const StoredPlace& place : StoredPlaces()) {
        if (place.savedBy != SavedBy::DualClose)
            continue;
        if (ManagedWindow* window = Window(place.role)) {
            // Has to precede SavePlacement, which stores whatever geometry the window has at that
            // moment.
            window->RestoreNormalBounds();
            SavePlacement(place, *window);
        }
        // Called even when no window has the role, so its records are still written.
        if (done)
            done(place.role);
    }
}

ScopedRegistration::ScopedRegistration(WindowManager& windows, std::initializer_list<Entry> entries)
    : windows_(windows)
{
    for (const Entry& entry : entries) {
        windows_.Register(entry.role, entry.window);
        roles_.push_back(entry.role);
    }
}

// Unregistering may read a window's geometry to save its place, so the windows must still exist
// here. An owner therefore has to declare this object after the windows it names.
ScopedRegistration::~ScopedRegistration()
{
    for (const WindowRole role : roles_)
        windows_.Unregister(role);
}

} // namespace program
