#pragma once

#include "app/display/KeySprites.h"
#include "app/display/LcdPainter.h"
#include "app/panels/KeyImage.h"
#include "app/panels/gui/KnobBox.h"
#include "app/panels/gui/SkinnedPanel.h"

#include <functional>

class QLabel;

namespace panels {
class AboutImage;
class KeyImageLabel;
class TRotate;
}

namespace mode {

// The panel of the optional DSP unit: the DSP on/off, ANF and NR keys
// (codes 88 to 90) and the knob of the noise-reduction level 1 to 15. A
// borderless skinned window of 491 x 77 pixels, dragged by its title strip,
// drawn from the display engine's snapshot; it only produces key codes.
class TFormDsp final : public panels::SkinnedPanel,
                       public display::LcdPainter,
                       public display::KeySpriteDrawer,
                       public panels::KeyImageSource {
public:
    // Whether it is to be shown while the receiver is on, its place, kept
    // under "\Display\dsp" of the settings root when it goes.
    TFormDsp(const skin::ControlBarSheets& sheets, const panels::TRotate& rotate,
             const core::RegistryHelper& registry, QWidget* parent = nullptr);
    ~TFormDsp() override;

    // To be shown while the receiver is on: set when shown; the start-up
    // restore sets it from the settings, power-on clears it without a DSP
    // unit.
    bool ShownFlag() const { return ComponentVisible(); }
    void SetShownFlag(bool shown) { SetComponentVisible(shown); }
    // Power-off: the flag takes the panel's visibility.
    void RememberVisibility() { SetComponentVisible(isVisible()); }
    void SetAboutMenu(std::function<void(QPoint)> menu);

    // display::LcdPainter
    void DrawPanel(display::PanelElement element, int index, const display::lcdIF_panel_tag& panel) override;

    // display::KeySpriteDrawer
    void DrawKeySprite(panels::KeyImage& image, uint32_t sprite) override;

    // panels::KeyImageSource
    panels::KeyImage* FindImage(panels::PanelWindow window, std::string_view name) const override;

    // The keys and the noise reduction level knob.
    panels::KeyImageLabel& OnOffKey() { return *ImageOnoff; }
    panels::KeyImageLabel& AnfKey() { return *ImageAnf; }
    panels::KeyImageLabel& NrKey() { return *ImageNr; }
    panels::KnobBox& NrLevelKnob() const { return *ImageVrNr2; }

protected:
    void Shown() override;
    // The close button only hides it: the flag stays until power-off takes
    // the visibility.
    void Closed() override {}
    void hideEvent(QHideEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    panels::KeyImageLabel* ImageOnoff;
    panels::KeyImageLabel* ImageAnf;
    panels::KeyImageLabel* ImageNr;
    panels::KnobBox* ImageVrNr2;
    const panels::TRotate& rotate_;
    panels::AboutImage* imgAbout;
};

} // namespace mode
