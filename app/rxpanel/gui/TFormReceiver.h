#pragma once

#include "app/panels/KeyImage.h"
#include "app/rxpanel/ReceiverLayout.h"
#include "app/rxpanel/gui/ArrangementPanel.h"

#include <array>
#include <functional>

class QLabel;

namespace panels {
class AboutImage;
class KeyImageLabel;
class TRotate;
}
namespace scope {
class ScopePlotBox;
}

namespace rxpanel {

// The receiver panel, the second panel arrangement: the whole front panel
// in one borderless skinned window: both receivers' displays, the band
// scope's strip, the mode column, the ten-key pad, the memory, scan, scope,
// tone and function keys, the knobs and both tuning dials; SUB's column and
// display only while SUB is switched on. The component panels' key painters
// draw its keys through the key image table; it draws its display from the
// display engine's calls with the component panels' sprites. Its place is
// kept under "\Display\console\receiver" of the settings root when it goes.
class TFormReceiver final : public ArrangementPanel, public panels::KeyImageSource {
public:
    // dial: the tuning dials the tuner panel keeps, which this panel steps
    // and shows.
    TFormReceiver(const skin::ControlBarSheets& sheets, const panels::TRotate& rotate, tuner::TunerDial& dial,
                  const core::RegistryHelper& registry, QWidget* parent = nullptr);
    ~TFormReceiver() override;

    // The control bar's about menu, opened by the right button on the
    // title strip's about image.
    void SetAboutMenu(std::function<void(QPoint)> menu);

    // display::LcdPainter
    void Relayout(const display::lcdIF_tag& model, bool twoRxChanged) override;
    void DrawOperatedReceiver(uint8_t selSub) override;
    void DrawTuner(int rx, display::TunerElement element, const display::lcdIF_tuner_ms_tag& tuner) override;
    void DrawMode(int rx, display::ModeElement element, const display::lcdIF_mode_ms_tag& mode) override;
    void DrawMeter(int rx, display::MeterElement element, const display::lcdIF_meter_ms_tag& meter) override;
    void DrawDiversity(uint8_t diversity) override;
    void DrawScope(const display::lcdIF_scope_tag& scope) override;
    void DrawPanel(display::PanelElement element, int index, const display::lcdIF_panel_tag& panel) override;

    // panels::KeyImageSource
    panels::KeyImage* FindImage(panels::PanelWindow window, std::string_view name) const override;

    // The option keys outside the layout, for the tests and the snapshot.
    panels::KeyImageLabel* OptionKey(uint16_t code) const;
    scope::ScopePlotBox* Strip() const;

protected:
    void Shown() override;

private:
    void CreateControls();
    QWidget* CreateControl(int control);
    void BuildBackgrounds(const display::lcdIF_tag& model);
    void ApplyLayout(bool twoRx);
    void ApplyDigitalLayout(const display::lcdIF_tag& model);
    void PlaceOptionKeys(const display::lcdIF_tag& model);
    QWidget* Twin(int rx, int mainControl) const;
    QLabel* TextOf(int rx, int mainControl) const;
    void SetSprite(int rx, int mainControl, const std::string& name);
    void DrawCaptionLooks(int rx);
    void DrawStep(int rx, const display::lcdIF_tuner_ms_tag& tuner);
    void DrawDuplex(int rx, const display::lcdIF_tuner_ms_tag& tuner);
    void DrawIndicators(int rx, const display::lcdIF_mode_ms_tag& mode);
    void DrawIfShift(const display::lcdIF_mode_ms_tag& main, bool operated);
    void DrawScanIcons(int rx, const display::lcdIF_meter_ms_tag& meter);
    void DrawSmeter(int rx, const display::lcdIF_meter_ms_tag& meter);
    void DrawCondition(int rx, const display::lcdIF_meter_ms_tag& meter);
    void DrawKnobs(int rx, const display::lcdIF_panel_tag& panel);

    const panels::TRotate& rotate_;
    // ImageAp25, ImageDstar, ImageVsc.
    std::array<panels::KeyImageLabel*, 3> optionKeys_{};
    std::array<int, 2> segmentsShown_{};
    panels::AboutImage* imgAbout;
};

} // namespace rxpanel
