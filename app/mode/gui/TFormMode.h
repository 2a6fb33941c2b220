#pragma once

#include "app/display/KeySprites.h"
#include "app/display/LcdPainter.h"
#include "app/mode/ModeKnobs.h"
#include "app/mode/ModeLayout.h"
#include "app/panels/KeyImage.h"
#include "app/panels/gui/SkinnedPanel.h"

#include <array>
#include <functional>

class QLabel;

namespace panels {
class AboutImage;
class ComponentDock;
class KeyImageLabel;
class KnobBox;
class TRotate;
}

namespace mode {

// The mode panel of the component arrangement: per receiver the monitor
// and mute keys and the AF-gain and squelch knobs; for the operated
// receiver the mode, filter, IF-shift, tone, canceller and function keys
// (codes 32 to 56); and its LCD with the mode and filter captions, the
// function and squelch indicators, the pocket beep, and the filter and
// IF-shift passband graphs. It draws from the display engine's snapshot and
// only produces key codes. A borderless skinned window of 174 pixels'
// height, 645 wide with both receivers and 491 with one, that docks with the
// other component panels.
class TFormMode final : public panels::SkinnedPanel,
                        public display::LcdPainter,
                        public display::KeySpriteDrawer,
                        public panels::KeyImageSource {
public:
    // Its place and whether it shows on the component panels are kept
    // under "\Display\console\compo\mode" of the settings root when it goes.
    TFormMode(const skin::ControlBarSheets& sheets, const panels::TRotate& rotate,
              const core::RegistryHelper& registry, QWidget* parent = nullptr);
    ~TFormMode() override;

    // Joins the component panels' docking.
    void DockWith(panels::ComponentDock& dock);
    // The control bar's about menu, opened by the right button on the title
    // strip's about image.
    void SetAboutMenu(std::function<void(QPoint)> menu);
    // The x origin of the IF-shift graph in this window.
    int32_t IfShiftGraphLeft() const { return ifShiftGraphLeft_; }

    // display::LcdPainter
    void Relayout(const display::lcdIF_tag& model, bool twoRxChanged) override;
    void DrawOperatedReceiver(uint8_t selSub) override;
    void DrawMode(int rx, display::ModeElement element, const display::lcdIF_mode_ms_tag& mode) override;
    void DrawPanel(display::PanelElement element, int index, const display::lcdIF_panel_tag& panel) override;
    void DrawKeys(const display::lcdIF_panel_tag& panel) override;

    // display::KeySpriteDrawer
    void DrawKeySprite(panels::KeyImage& image, uint32_t sprite) override;

    // panels::KeyImageSource
    panels::KeyImage* FindImage(panels::PanelWindow window, std::string_view name) const override;

    // The controls of the layout by ModeControl, and the option keys that
    // PlaceOptionKeys places; for the tests and the snapshot.
    QLabel* Control(int control) const { return controls_[static_cast<std::size_t>(control)]; }
    // The key of a code 32 to 56; nullptr for a code without one.
    panels::KeyImageLabel* Key(uint16_t code) const;

protected:
    void Shown() override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void CreateControls();
    QLabel* CreateControl(int control);
    panels::KnobBox* Knob(int control) const;
    void BuildBackgrounds(bool twoRx, bool digitalOpt);
    void ApplyLayout(bool twoRx);
    void ApplyOptionLayout(bool twoRx);
    void PlaceOptionKeys(const display::lcdIF_tag& model);
    void DrawAllModes();
    void DrawIndicators(int rx, std::initializer_list<int> indicators, const display::lcdIF_mode_ms_tag& ms);
    void DrawCaption(int rx, const display::lcdIF_mode_text_tag& text, bool filter);
    void DrawFilter(int rx, const display::lcdIF_mode_ms_tag& ms);
    void DrawIfShift(const display::lcdIF_mode_ms_tag& main);
    bool IsOperated(int rx) const;
    void SetSprite(int control, const std::string& name);
    int KnobUnderCursor(QPoint point) const;
    void StepKnob(int control, bool up, KnobSource source, bool held);

    const panels::TRotate& rotate_;
    std::array<QLabel*, ModeControlCount> controls_{};
    panels::KeyImageLabel* ImageAP25;
    panels::KeyImageLabel* ImageDStar;
    panels::KeyImageLabel* ImageVSC;
    panels::AboutImage* imgAbout;
    bool twoRx_ = true;
    int32_t ifShiftGraphLeft_ = 0;
};

} // namespace mode
