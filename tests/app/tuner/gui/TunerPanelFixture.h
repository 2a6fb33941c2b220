#pragma once

#include "app/core/RegistryHelper.h"
#include "app/display/KeySprites.h"
#include "app/display/LcdEngine.h"
#include "app/display/LcdPainter.h"
#include "app/panels/KeyImageTable.h"
#include "app/panels/KeyRepeat.h"
#include "app/panels/OperationDispatch.h"
#include "app/panels/gui/PaintBox.h"
#include "app/panels/gui/TRotate.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/Tuning.h"
#include "app/skin/SkinBlits.h"
#include "app/skin/SkinResources.h"
#include "support/FakeRepeatTimer.h"
#include "support/LcdFixture.h"
#include "support/TempSettings.h"

#include <QApplication>
#include <QLabel>
#include <QWheelEvent>
#include <QWidget>

namespace tuner_testing {

// A panel of the component arrangement painting the display engine's calls,
// shown on the dual-receiver model with SUB switched on, MAIN at 145 MHz
// and SUB at 435 MHz, powered, on the fake link and repeat timer.
template <class Panel>
class PanelTest : public testing_support::LcdTest, protected testing_support::TempSettings {
protected:
    PanelTest()
    {
        panels::ResetPanelKeyState();
        panels::ResetKeyRepeatTimer();
        panels::StopKeyRepeat();
        display::ResetKeyStates();
        rxlogic::ControlBar.PanelMode = rxlogic::PanelComponents;
        rxlogic::ControlBar.LinkPowered = 1;
        rxlogic::SetFrequency(145000000, core::RxMain);
        rxlogic::SetFrequency(435000000, core::RxSub);
    }

    ~PanelTest() override
    {
        panels::ClearKeyImages();
        display::InstallLcdPainter(nullptr);
        panels::StopKeyRepeat();
        panels::ResetPanelKeyState();
    }

    // Shows the panel as the program does: installed as the painter, its
    // keys bound, shown (which draws everything).
    void Show(Panel& panel)
    {
        display::InstallLcdPainter(&panel);
        panels::BindKeyImages(panel);
        panel.show();
    }

    // One tick of the LCD timer with the refresh flag set.
    static void Redraw() { display::TimerLcd(1); }

    // What the panel shows where the control is.
    static QImage Shown(QWidget& panel, const QWidget* control)
    {
        return panel.grab(control->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // A wheel turn over a point of the panel: down is a step up.
    static void WheelAt(QWidget& panel, QPoint at, bool down)
    {
        QWheelEvent wheel(at, panel.mapToGlobal(at), {}, {0, down ? -120 : 120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&panel, &wheel);
    }
    // The picture a digit box or a label holds.
    static QImage HeldPicture(const QWidget* control)
    {
        const auto* box = dynamic_cast<const panels::PaintBox*>(control);
        const QPixmap picture = box ? box->Picture() : static_cast<const QLabel*>(control)->pixmap();
        return picture.toImage().convertToFormat(QImage::Format_RGB32);
    }
    static QImage Sprite(const std::string& name)
    {
        return skin::SkinResources::Load(name).convertToFormat(QImage::Format_RGB32);
    }

    skin::ControlBarSheets sheets;
    testing_support::FakeRepeatTimer timer;
};

} // namespace tuner_testing
