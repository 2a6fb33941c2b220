#pragma once

#include "app/tuner/MeterScanLayout.h"
#include "app/tuner/ScanBlink.h"
#include "app/tuner/gui/ComponentPanel.h"

#include <array>

class QLabel;

namespace panels {
class KeyImageLabel;
class KnobBox;
class TRotate;
}

namespace tuner {

// The meter and scan panel of the component arrangement: per receiver the
// meter display (busy lamp, scan condition, scan-kind, weather and memory
// indicators, the 28-segment S-meter with its squelch marker, the centre
// meter), the scan keys (codes 61 to 78) and the scan speed and delay
// knobs, and in the one-receiver layout the diversity lamp. It draws from
// the display engine's calls, its keys and knobs only send key codes, and
// it keeps the condition text's blink that the display reads. A borderless
// skinned window that docks with the other component panels; its place is
// kept under "\Display\console\compo\meter" of the settings root when it
// goes.
class TFormMeterScan final : public ComponentPanel {
public:
    TFormMeterScan(const skin::ControlBarSheets& sheets, const panels::TRotate& rotate,
                   const core::RegistryHelper& registry, QWidget* parent = nullptr);
    ~TFormMeterScan() override;

    // The condition text's blink phase of each receiver, stepped by the
    // control bar's heartbeat through Timer1Timer.
    const ScanBlink& Blink() const { return blink_; }
    void Timer1Timer() { blink_.Tick(); }

    // display::LcdPainter
    void Relayout(const display::lcdIF_tag& model, bool twoRxChanged) override;
    void DrawOperatedReceiver(uint8_t selSub) override;
    void DrawMeter(int rx, display::MeterElement element, const display::lcdIF_meter_ms_tag& meter) override;
    void DrawDiversity(uint8_t diversity) override;
    void DrawPanel(display::PanelElement element, int index, const display::lcdIF_panel_tag& panel) override;
    void DrawKeys(const display::lcdIF_panel_tag& panel) override;

    // panels::KeyImageSource
    panels::KeyImage* FindImage(panels::PanelWindow window, std::string_view name) const override;

    // The controls by their place in the layout, for the tests and the
    // snapshot.
    QWidget* Control(int control) const { return controls_[static_cast<std::size_t>(control)]; }
    QLabel* Label(int control) const;
    panels::KeyImageLabel* Key(uint16_t code) const;
    panels::KnobBox* Knob(int control) const;

protected:
    int DisplayReceiverOf(const QObject* control) const override;
    void wheelEvent(QWheelEvent* event) override;

private:
    static constexpr int KeyCount = 18;

    void CreateControls();
    void ApplyLayout(const display::lcdIF_tag& model);
    void SetSprite(int control, const std::string& name);
    bool IsOperated(int rx) const;
    void LoadMeterSprites();
    void DrawCondition(int rx, const display::lcdif_meter_condition_tag& cond);
    void DrawScanIcon(int rx, uint8_t icon);
    void DrawSmeter(int rx, const display::lcdIF_meter_ms_tag& meter);
    void DrawCentre(int rx, uint8_t reading);
    void DrawKnobs(int rx, const display::lcdIF_panel_tag& panel);
    void StepKnob(int control, bool up, int32_t source);

    const panels::TRotate& rotate_;
    ScanBlink blink_;
    std::array<QWidget*, MeterControlCount> controls_{};
    // The S-meter segments lit on screen, per receiver.
    std::array<int, 2> litSegments_{};
    bool twoRx_ = true;
};

} // namespace tuner
