/*
 * Shows a small skinned window with three key pictures and one knob, and turns clicks and wheel
 * turns on the knob into steps of the noise-reduction level. The constructor places the children
 * at fixed pixels, loads the pictures and draws the knob once from the display engine's snapshot.
 * Later drawing arrives through DrawPanel, which passes lamp states to PaintKeyState with the
 * panel itself as the drawer. FindImage resolves a key's name to its picture, for the Dsp window
 * only.
 */
#include "app/mode/gui/TFormDsp.h"

#include "app/core/ChangeFlags.h"
#include "app/display/LcdEngine.h"
#include "app/mode/ModeKnobs.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/KeyRepeat.h"
#include "app/panels/gui/AboutImage.h"
#include "app/panels/gui/KeyImageLabel.h"
#include "app/panels/gui/TitleStripMove.h"
#include "app/skin/SkinResources.h"

#include <QWheelEvent>

namespace mode {
namespace {

constexpr int TitleStrip = 14;
constexpr int TitleHeight = 20;
constexpr const char* DspPlacementKey = "\\Display\\dsp";

} // namespace

TFormDsp::TFormDsp(const skin::ControlBarSheets& sheets, const panels::TRotate& rotate,
                   const core::RegistryHelper& registry, QWidget* parent)
    : SkinnedPanel(sheets, registry, DspPlacementKey, parent)
    , rotate_(rotate)
{
    ImageOnoff = new panels::KeyImageLabel(panels::KeyDspOnOff, this);
    ImageAnf = new panels::KeyImageLabel(panels::KeyDspAnf, this);
    ImageNr = new panels::KeyImageLabel(panels::KeyDspNr, this);
    ImageVrNr2 = new panels::KnobBox([](bool up) { StepNrLevel(up, KnobSource::Click, true); }, this);
    imgAbout = new panels::AboutImage(this);
    ImageOnoff->setGeometry(7, 41, 45, 18);
    ImageAnf->setGeometry(154, 41, 45, 18);
    ImageNr->setGeometry(330, 41, 45, 18);
    ImageVrNr2->setGeometry(430, 32, 32, 32);
    ImageMin->setGeometry(452, 3, 15, 15);
    ImageClose->setGeometry(470, 3, 15, 15);
    // The drag area covers y 0 to 19; it is set apart from TitleStrip, which only goes to the base
    // picture.
    new panels::TitleStripMove(*this, [](QPoint at) { return at.y() < TitleHeight; });
    LoadBaseBitmaps("BMP_DSP_BASE", TitleStrip);
    ImageVrNr2->SetFace(skin::SkinResources::Load("BMP_DSP_VRNR"));
    // The knob needs its face first, so this draw follows SetFace; DrawPanel ignores the index 0.
    DrawPanel(display::PanelElement::NrKnob, 0, display::LcdCurrent.panel);
    core::SetRefreshFlag();
}

TFormDsp::~TFormDsp() = default;

void TFormDsp::SetAboutMenu(std::function<void(QPoint)> menu)
{
    imgAbout->SetMenu(std::move(menu));
}

void TFormDsp::DrawPanel(display::PanelElement element, int, const display::lcdIF_panel_tag& panel)
{
    switch (element) {
    case display::PanelElement::NrKnob:
        ImageVrNr2->Draw(rotate_, panel.nrLevel);
        break;
    case display::PanelElement::DspLamps:
    case display::PanelElement::ScopeMode:   // also drawn when the held key changes
        display::PaintKeyState(panels::KeyDspOnOff, panel.dspOn != 0, *this);
        display::PaintKeyState(panels::KeyDspAnf, panel.anfOn != 0, *this);
        display::PaintKeyState(panels::KeyDspNr, panel.nrOn != 0, *this);
        break;
    default:
        break;
    }
}

void TFormDsp::DrawKeySprite(panels::KeyImage& image, uint32_t sprite)
{
    // The cast throws std::bad_cast for any image that is not a KeyImageLabel, so FindImage must
    // hand out no other kind.
    const display::lcdIF_panel_tag& panel = display::LcdCurrent.panel;
    dynamic_cast<panels::KeyImageLabel&>(image).ShowSprite(Sheets(), sprite, {panel.dvOpt != 0, panel.regionSet != 0});
}

panels::KeyImage* TFormDsp::FindImage(panels::PanelWindow window, std::string_view name) const
{
    if (window != panels::PanelWindow::Dsp)
        return nullptr;
    // Names match exactly, case included; the knob cannot be found here.
    if (name == "ImageOnoff")
        return ImageOnoff;
    if (name == "ImageAnf")
        return ImageAnf;
    if (name == "ImageNr")
        return ImageNr;
    return nullptr;
}

void TFormDsp::Shown()
{
    display::ForceLcdUpdate();
}

void TFormDsp::hideEvent(QHideEvent* event)
{
    SkinnedPanel::hideEvent(event);
    core::SetRefreshFlag();
}

// The wheel over the knob steps the level: wheel down turns it up.
void TFormDsp::wheelEvent(QWheelEvent* event)
{
    // A purely horizontal wheel move has a zero y delta and would otherwise count as a step down;
    // a delta of -120 steps up.
    if (ImageVrNr2->geometry().contains(event->position().toPoint()) && event->angleDelta().y() != 0)
        StepNrLevel(event->angleDelta().y() < 0, KnobSource::Wheel, false);
    event->accept();
}

} // namespace mode
