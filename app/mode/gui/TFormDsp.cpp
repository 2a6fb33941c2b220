#include "app/mode/gui/TFormDsp.h"

#include "app/core/ChangeFlags.h"
#include "app/display/LcdEngine.h"
#include "app/mode/ModeKnobs.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/KeyRepeat.h"
#include "app/panels/gui/AboutImage.h"
#include "app/panels/gui/KeyImageLabel.h"
#include "app/panels/gui/TRotate.h"
#include "app/panels/gui/TitleButtons.h"
#include "app/panels/gui/TitleStripMove.h"
#include "app/skin/SkinBlits.h"
#include "app/skin/SkinResources.h"
#include "app/panels/gui/SkinLabel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

namespace mode {
namespace {

constexpr int TitleStrip = 14;
constexpr int TitleHeight = 20;
constexpr const char* PlacementKey = "\\Display\\dsp";

} // namespace

TFormDsp::TFormDsp(const skin::ControlBarSheets& sheets, const panels::TRotate& rotate,
                   const core::RegistryHelper& registry, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), sheets_(sheets), rotate_(rotate), registry_(registry)
{
    setWindowTitle(QApplication::applicationName());
    ImageOnoff = new panels::KeyImageLabel(panels::KeyDspOnOff, this);
    ImageAnf = new panels::KeyImageLabel(panels::KeyDspAnf, this);
    ImageNr = new panels::KeyImageLabel(panels::KeyDspNr, this);
    ImageVrNr2 = new panels::SkinLabel(this);
    ImageMin = new panels::SkinLabel(this);
    ImageClose = new panels::SkinLabel(this);
    imgAbout = new panels::AboutImage(this);
    ImageOnoff->setGeometry(7, 41, 45, 18);
    ImageAnf->setGeometry(154, 41, 45, 18);
    ImageNr->setGeometry(330, 41, 45, 18);
    ImageVrNr2->setGeometry(430, 32, 32, 32);
    ImageMin->setGeometry(452, 3, 15, 15);
    ImageClose->setGeometry(470, 3, 15, 15);
    ImageVrNr2->installEventFilter(this);
    titleButtons_ = new panels::TitleButtons(sheets_, ImageMin, ImageClose, [this] { hide(); });
    new panels::TitleStripMove(*this, [](QPoint at) { return at.y() < TitleHeight; });

    base_ = skin::SkinResources::Load("BMP_DSP_BASE");
    focused_ = base_;
    QImage title;
    skin::DrawTitleBar(sheets_, title, TitleStrip);
    QPainter(&focused_).drawImage(0, 0, title);
    setFixedSize(base_.size());
    knobFace_ = skin::SkinResources::Load("BMP_DSP_VRNR");
    DrawPanel(display::PanelElement::NrKnob, 0, display::LcdCurrent.panel);
    core::SetRefreshFlag();
}

TFormDsp::~TFormDsp()
{
    const std::string key = std::string(core::SettingsRootKey) + PlacementKey;
    const auto hive = platform::Hive::CurrentUser;
    registry_.RegWriteInt(hive, key, "Visible", shown_ ? 1 : 0);
    registry_.RegWriteInt(hive, key, "Top", static_cast<uint32_t>(y()));
    registry_.RegWriteInt(hive, key, "Left", static_cast<uint32_t>(x()));
}

void TFormDsp::SetAboutMenu(std::function<void(QPoint)> menu)
{
    imgAbout->SetMenu(std::move(menu));
}

void TFormDsp::DrawPanel(display::PanelElement element, int, const display::lcdIF_panel_tag& panel)
{
    switch (element) {
    case display::PanelElement::NrKnob: {
        QImage picture;
        rotate_.DrawKnob32(picture, knobFace_, panel.nrLevel);
        ImageVrNr2->setPixmap(QPixmap::fromImage(picture));
        break;
    }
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
    const display::lcdIF_panel_tag& panel = display::LcdCurrent.panel;
    dynamic_cast<panels::KeyImageLabel&>(image).ShowSprite(sheets_, sprite, {panel.dvOpt != 0, panel.regionSet != 0});
}

panels::KeyImage* TFormDsp::FindImage(panels::PanelWindow window, std::string_view name) const
{
    if (window != panels::PanelWindow::Dsp)
        return nullptr;
    if (name == "ImageOnoff")
        return ImageOnoff;
    if (name == "ImageAnf")
        return ImageAnf;
    if (name == "ImageNr")
        return ImageNr;
    return nullptr;
}

void TFormDsp::paintEvent(QPaintEvent* event)
{
    if (event->rect().isEmpty())
        return;
    QPainter(this).drawImage(0, 0, isActiveWindow() ? focused_ : base_);
}

void TFormDsp::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    shown_ = true;
    display::ForceLcdUpdate();
}

void TFormDsp::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    core::SetRefreshFlag();
}

void TFormDsp::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        titleButtons_->Redraw();
        update();
    }
    QWidget::changeEvent(event);
}

// The wheel over the knob steps the level: wheel down turns it up.
void TFormDsp::wheelEvent(QWheelEvent* event)
{
    if (ImageVrNr2->geometry().contains(event->position().toPoint()) && event->angleDelta().y() != 0)
        StepNrLevel(event->angleDelta().y() < 0, KnobSource::Wheel, false);
    event->accept();
}

bool TFormDsp::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != ImageVrNr2)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        const auto button = static_cast<QMouseEvent*>(event)->button();
        if (button == Qt::LeftButton || button == Qt::RightButton)
            StepNrLevel(button == Qt::RightButton, KnobSource::Click, true);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        panels::StopKeyRepeat();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace mode
