/*
 * Builds the nine panel windows, wraps each for the window management and registers them under
 * their roles. The constructor also connects the dockable panels to a shared dock, hands out the
 * about menu, and installs the display sources and this object as the panel hooks; the destructor
 * undoes the installed parts before the members go. The remaining methods pick the dial or knob of
 * the arrangement in force from ControlBar.PanelMode, test the cursor against it, turn the dial or
 * open a menu. One dial object, owned by the tune panel, serves the receiver and compact panels
 * too.
 */
#include "app/program/gui/ComponentPanels.h"

#include "app/core/StateSizes.h"
#include "app/mode/ModeLayout.h"
#include "app/panels/KeyImageTable.h"
#include "app/panels/KeyRepeat.h"
#include "app/program/gui/TForm1.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxpanel/CompactLayout.h"
#include "app/rxpanel/ReceiverLayout.h"
#include "app/tuner/MeterScanLayout.h"
#include "app/tuner/gui/DialBox.h"
#include "app/widgets/FormHelpers.h"

#include <QCursor>

namespace program {
namespace {

// A component panel as the window management sees it: its painter, its
// keys and its flag of showing in the component arrangement.
template <class Panel>
QtManagedWindow::Parts ComponentParts(Panel& panel)
{
    // The panel is its own painter and key source. The lambdas refer to it, so it must outlive the
    // managed window made from these parts.
    return {&panel, &panel, [&panel] { return panel.ComponentVisible(); },
            [&panel](bool visible) { panel.SetComponentVisible(visible); }};
}

// KnobOf tests for this value before it asks a panel for a control, so -1 is not passed on as a
// control number.
constexpr int NoKnob = -1;

// Where the knob of a repeat kind sits in each arrangement: on the mode
// panel or the meter and scan panel among the component panels, on the
// receiver panel, on the compact panel. The NR level's knob is the DSP
// panel's in every arrangement.
struct KnobPlace {
    // For each kind at most one of mode and meter is set; KnobOf looks at mode first.
    int mode;
    int meter;
    int receiver;
    int compact;
};

constexpr KnobPlace KnobPlaceOf(int kind)
{
    using namespace rxpanel;
    switch (kind) {
    case panels::KnobMainAfGain:
        return {mode::CtlMafg2, NoKnob, RxMainAfGainKnob, MainAfGainKnob};
    case panels::KnobSubAfGain:
        // On the compact panel a SUB control has the number of its MAIN counterpart plus SubShift.
        return {mode::CtlSafg2, NoKnob, RxSubAfGainKnob, MainAfGainKnob + SubShift};
    case panels::KnobMainSql:
        return {mode::CtlMsql2, NoKnob, RxMainSqlKnob, MainSqlKnob};
    case panels::KnobSubSql:
        return {mode::CtlSsql2, NoKnob, RxSubSqlKnob, MainSqlKnob + SubShift};
    case panels::KnobIfShift:
        return {mode::CtlIfsft2, NoKnob, RxIfShiftKnob, NoKnob};
    case panels::KnobMainScanSpeed:
        return {NoKnob, tuner::MainSpeedKnob, RxMainSpeedKnob, NoKnob};
    case panels::KnobSubScanSpeed:
        return {NoKnob, tuner::SubSpeedKnob, RxSubSpeedKnob, NoKnob};
    case panels::KnobMainScanDelay:
        return {NoKnob, tuner::MainDelayKnob, RxMainDelayKnob, NoKnob};
    case panels::KnobSubScanDelay:
        return {NoKnob, tuner::SubDelayKnob, RxSubDelayKnob, NoKnob};
    // The NR level has no entry either, because KnobOf answers that kind before calling this
    // function.
    default:
        return {NoKnob, NoKnob, NoKnob, NoKnob};
    }
}

} // namespace

// Members are built in the order the class declares them, whatever this list says. tune_ must come
// before receiver_, compact_ and sources_, which take its dial, and the panels before their
// windows. registered_ must follow the windows, so that on destruction it unregisters them while
// they and their panels still exist.
ComponentPanels::ComponentPanels(TForm1& controlBar, core::Prompts& prompts)
    : controlBar_(controlBar)
    , tune_(controlBar.SkinSheets(), rotate_, controlBar.Logic().Registry())
    , receiver_(controlBar.SkinSheets(), rotate_, tune_.Dial(), controlBar.Logic().Registry())
    , compact_(controlBar.SkinSheets(), rotate_, tune_.Dial(), controlBar.Logic().Registry())
    , mode_(controlBar.SkinSheets(), rotate_, controlBar.Logic().Registry())
    , meter_(controlBar.SkinSheets(), rotate_, controlBar.Logic().Registry())
    , scope_(controlBar.SkinSheets(), prompts, controlBar.Logic().Registry())
    , dsp_(controlBar.SkinSheets(), rotate_, controlBar.Logic().Registry())
    , dtmf_(controlBar.SkinSheets(), controlBar.Logic().Registry())
    , dtmfSub_(controlBar.SkinSheets(), controlBar.Logic().Registry())
    , tuneWindow_(tune_, ComponentParts(tune_))
    , receiverWindow_(receiver_, {.painter = &receiverPainter_, .keys = &receiver_})
    , compactWindow_(compact_, {.painter = &compactPainter_, .keys = &compact_})
    , modeWindow_(mode_, ComponentParts(mode_))
    , meterWindow_(meter_, ComponentParts(meter_))
    , scopeWindow_(scope_, ComponentParts(scope_))
    , dspWindow_(dsp_, {.painter = &dsp_, .keys = &dsp_, .noteShown = [this](bool shown) { dsp_.SetShownFlag(shown); }})
    , dtmfWindow_(dtmf_, {.painter = &dtmf_, .keys = &dtmf_, .noteShown = [this](bool shown) { dtmf_.windowVisible = shown; }})
    , dtmfSubWindow_(dtmfSub_, {.painter = &dtmfSub_, .keys = &dtmfSub_,
                                .noteShown = [this](bool shown) { dtmfSub_.windowVisible = shown; }})
    , registered_(controlBar.Windows(), {{WindowRole::Tune, tuneWindow_},
                                         {WindowRole::Receiver, receiverWindow_},
                                         {WindowRole::Compact, compactWindow_},
                                         {WindowRole::Mode, modeWindow_},
                                         {WindowRole::MeterScan, meterWindow_},
                                         {WindowRole::Scope, scopeWindow_},
                                         {WindowRole::Dsp, dspWindow_},
                                         {WindowRole::Dtmf, dtmfWindow_},
                                         {WindowRole::DtmfSub, dtmfSubWindow_}})
    , sources_(controlBar.Menu(), tune_.Dial(), meter_.Blink())
{
    // The four panels of the component arrangement share one dock; the receiver, compact, DSP and
    // DTMF windows stay out of it.
    tune_.DockWith(dock_);
    mode_.DockWith(dock_);
    meter_.DockWith(dock_);
    scope_.DockWith(dock_);
    scope_.SetReceiverStrip(receiver_.Strip());
    // Each panel gets this same handler. It refers to the control bar object itself, so it stays
    // valid after the constructor returns for as long as the control bar lives.
    const auto about = [&controlBar](const QPoint& at) { controlBar.PopupAboutMenu(at); };
    receiver_.SetAboutMenu(about);
    compact_.SetAboutMenu(about);
    mode_.SetAboutMenu(about);
    dsp_.SetAboutMenu(about);
    dtmf_.popupAboutMenu = about;
    dtmfSub_.popupAboutMenu = about;
    // Sources and hooks are installed last, when every panel is built and registered, so a call
    // through them meets a complete object.
    display::InstallLcdSources(&sources_);
    panels::InstallPanelHooks(this);
}

void ComponentPanels::WatchShortcutKeys(settings::ShortcutKeyFilter& keys)
{
    // A panel added to the class needs an entry here as well as in registered_, or its keys go
    // unwatched.
    for (QWidget* panel : std::initializer_list<QWidget*>{&receiver_, &compact_, &tune_, &mode_, &meter_, &scope_, &dsp_,
                                                          &dtmf_, &dtmfSub_})
        keys.Watch(*panel, settings::ShortcutKeyFilter::When::Always);
}

ComponentPanels::~ComponentPanels()
{
    // The body of a destructor runs before the members are destroyed, so the hooks are withdrawn
    // while the panels still exist.
    panels::InstallPanelHooks(nullptr);
    // sources_ is about to be destroyed, so the control bar's menu, which was also passed to its
    // constructor, takes its place.
    display::InstallLcdSources(&controlBar_.Menu());
    // Empties the dock's four entries before the panels behind them are destroyed.
    for (const core::DockedPanel which : {core::TunerPanel, core::ModePanel, core::MeterScanPanel, core::ScopePanel})
        dock_.SetWindow(which, nullptr);
}

bool ComponentPanels::IsCursorOverKeyImage(uint16_t code) const
{
    return panels::IsCursorOverKeyImageOf(code);
}

bool ComponentPanels::IsCursorOverDial(int rx) const
{
    // The widget is looked up afresh on each call, so the answer follows a change of arrangement
    // at once.
    return widgets::IsCursorOverControl(DialOf(rx));
}

bool ComponentPanels::IsCursorOverKnob(int kind) const
{
    return widgets::IsCursorOverControl(KnobOf(kind));
}

const QWidget* ComponentPanels::DialOf(int rx) const
{
    // On the receiver and compact panels any value other than RxSub means the main dial; the tune
    // panel gets rx as it is.
    const bool sub = rx == core::RxSub;
    switch (rxlogic::ControlBar.PanelMode) {
    case rxlogic::PanelComponents:
        return tune_.DialOf(rx);
    case rxlogic::PanelReceiver:
        return receiver_.Control(sub ? rxpanel::RxSubDial : rxpanel::RxMainDial);
    case rxlogic::PanelCompact:
        return compact_.Control(sub ? rxpanel::MainDial + rxpanel::SubShift : rxpanel::MainDial);
    default:
        return nullptr;
    }
}

const QWidget* ComponentPanels::KnobOf(int kind) const
{
    // Answered before the arrangement is looked at, since this knob sits on the DSP panel in all
    // of them.
    if (kind == panels::KnobNrLevel)
        return &dsp_.NrLevelKnob();
    const KnobPlace place = KnobPlaceOf(kind);
    switch (rxlogic::ControlBar.PanelMode) {
    case rxlogic::PanelComponents:
        // The cast gives the branches a common pointer type. For KnobMainScanSpeed mode is NoKnob,
        // so the choice moves on to the meter panel's MainSpeedKnob; for KnobMainSql the mode
        // panel answers directly.
        return place.mode != NoKnob ? static_cast<const QWidget*>(mode_.Control(place.mode))
             : place.meter != NoKnob ? meter_.Control(place.meter)
                                     : nullptr;
    case rxlogic::PanelReceiver:
        return place.receiver != NoKnob ? receiver_.Control(place.receiver) : nullptr;
    case rxlogic::PanelCompact:
        // KnobIfShift, for example, has no place on the compact panel and gives null there.
        return place.compact != NoKnob ? compact_.Control(place.compact) : nullptr;
    default:
        return nullptr;
    }
}

void ComponentPanels::TurnDial(int rx, bool up)
{
    // The receiver and compact panels were built with this same dial, so one call serves every
    // arrangement.
    tune_.Dial().Turn(rx, up);
}

void ComponentPanels::PopupAtCursor(panels::PanelMenu menu, int rx)
{
    // The mode and filter menus belong to the compact panel.
    switch (menu) {
    case panels::PanelMenu::Mode:
        // QCursor::pos() gives global screen coordinates, not ones relative to a panel.
        compact_.PopupModeMenu(rx, QCursor::pos());
        break;
    case panels::PanelMenu::Filter:
        compact_.PopupFilterMenu(rx, QCursor::pos());
        break;
    case panels::PanelMenu::TuningStep:
        // The step menu comes from the tune panel in every arrangement, also while that panel is
        // hidden.
        tune_.PopupStepMenu(rx, QCursor::pos());
        break;
    }
}

} // namespace program
