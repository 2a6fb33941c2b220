#pragma once

#include "app/display/CompositeLcdPainter.h"
#include "app/display/KeyPainters.h"
#include "app/dtmf/gui/TFormDtmf.h"
#include "app/mode/gui/TFormDsp.h"
#include "app/mode/gui/TFormMode.h"
#include "app/panels/PanelDocking.h"
#include "app/panels/PanelHooks.h"
#include "app/panels/gui/ComponentDock.h"
#include "app/panels/gui/TRotate.h"
#include "app/program/WindowManager.h"
#include "app/program/gui/PanelSources.h"
#include "app/program/gui/QtManagedWindow.h"
#include "app/rxpanel/gui/TFormReceiver.h"
#include "app/rxpanel/gui/TFormSimple.h"
#include "app/scope/gui/TFormScope.h"
#include "app/settings/gui/ShortcutKeyFilter.h"
#include "app/tuner/gui/TFormMeterScan.h"
#include "app/tuner/gui/TFormTune.h"

namespace program {

class TForm1;

// The program's skinned panels drawn from the display engine, made once at
// start-up and registered with the control bar's window management by their
// roles: the four component panels that dock with one another (tuner, mode,
// meter and scan, band scope), the receiver panel of the second arrangement,
// the compact panel of the third, the DSP panel and the DTMF windows of both receivers. The start-up's one
// restore of the window layout brings back their stored places.
// While they live they answer the key layer's panel questions and give the
// display the tuner dials' angles and the meter panel's blink.
class ComponentPanels final : public panels::PanelHooks {
public:
    ComponentPanels(TForm1& controlBar, core::Prompts& prompts);
    ~ComponentPanels() override;
    ComponentPanels(const ComponentPanels&) = delete;
    ComponentPanels& operator=(const ComponentPanels&) = delete;

    tuner::TFormTune& Tune() { return tune_; }
    rxpanel::TFormReceiver& Receiver() { return receiver_; }
    rxpanel::TFormSimple& Compact() { return compact_; }
    tuner::TFormMeterScan& MeterScan() { return meter_; }
    mode::TFormMode& Mode() { return mode_; }
    scope::TFormScope& Scope() { return scope_; }
    mode::TFormDsp& Dsp() { return dsp_; }
    dtmf::TFormDtmf& Dtmf() { return dtmf_; }
    dtmf::TFormDtmfSub& DtmfSub() { return dtmfSub_; }
    panels::PanelDocking& Docking() { return docking_; }
    // Every skinned panel offers its key presses to the shortcut keys,
    // whether or not the receiver is on.
    void WatchShortcutKeys(settings::ShortcutKeyFilter& keys);

    // panels::PanelHooks
    bool IsCursorOverKeyImage(uint16_t code) const override;
    bool IsCursorOverDial(int rx) const override;
    bool IsCursorOverKnob(int kind) const override;
    void TurnDial(int rx, bool up) override;
    void PopupAtCursor(panels::PanelMenu menu, int rx) override;

private:
    // The receiver's tuning dial and the knob of a repeat kind in the
    // arrangement in force; nullptr where it has none.
    const QWidget* DialOf(int rx) const;
    const QWidget* KnobOf(int kind) const;

    TForm1& controlBar_;
    panels::PanelDocking docking_;
    panels::ComponentDock dock_{docking_};
    const panels::TRotate rotate_;
    tuner::TFormTune tune_;
    rxpanel::TFormReceiver receiver_;
    rxpanel::TFormSimple compact_;
    mode::TFormMode mode_;
    tuner::TFormMeterScan meter_;
    scope::TFormScope scope_;
    mode::TFormDsp dsp_;
    dtmf::TFormDtmf dtmf_;
    dtmf::TFormDtmfSub dtmfSub_;
    // The receiver and the compact panel show keys that the component
    // panels draw: each draws through its own painter and their key
    // painters.
    display::KeyPainters componentKeys_{&tune_, &mode_, &meter_, &scope_};
    display::CompositeLcdPainter receiverPainter_{&receiver_, &componentKeys_};
    display::CompositeLcdPainter compactPainter_{&compact_, &componentKeys_};
    QtManagedWindow tuneWindow_;
    QtManagedWindow receiverWindow_;
    QtManagedWindow compactWindow_;
    QtManagedWindow modeWindow_;
    QtManagedWindow meterWindow_;
    QtManagedWindow scopeWindow_;
    QtManagedWindow dspWindow_;
    QtManagedWindow dtmfWindow_;
    QtManagedWindow dtmfSubWindow_;
    ScopedRegistration registered_;
    PanelSources sources_;
};

} // namespace program
