#pragma once

#include "app/display/ReceiverLook.h"
#include "app/tuner/TunerDial.h"
#include "app/tuner/TunerLayout.h"
#include "app/tuner/TunerLook.h"
#include "app/tuner/gui/ComponentPanel.h"

#include <array>
#include <optional>

class QLabel;

namespace panels {
class KeyImageLabel;
class PaintBox;
class TRotate;
}

namespace tuner {

class DialBox;

// The tuner panel of the component arrangement: per receiver the frequency
// display (ten digits, decimal points, step mark, memory-channel, bank and
// step texts, duplex), the tuning dial and the memory keys, the EMR and BK
// lamps and the ten-key pad. It draws from the display engine's calls, its
// keys and dials only send key codes, and it carries the dials' angles that
// every arrangement's dial shows. A borderless skinned window that docks
// with the other component panels; its place is kept under
// "\Display\console\compo\tuner" of the settings root when it goes.
class TFormTune final : public ComponentPanel {
public:
    TFormTune(const skin::ControlBarSheets& sheets, const panels::TRotate& rotate,
              const core::RegistryHelper& registry, QWidget* parent = nullptr);
    ~TFormTune() override;

    // The dials of both receivers, stepped by this panel, the other
    // arrangements' panels, the dial repeat and the shortcuts.
    TunerDial& Dial() { return dial_; }

    // Shows the receiver's tuning-step menu at a screen point, the
    // receiver's step checked; a pick goes to the key layer.
    void PopupStepMenu(int rx, QPoint at);

    // display::LcdPainter
    void Relayout(const display::lcdIF_tag& model, bool twoRxChanged) override;
    void DrawOperatedReceiver(uint8_t selSub) override;
    void DrawDigit(int rx, int index, const display::lcdIF_tuner_ms_tag& tuner) override;
    void DrawTuner(int rx, display::TunerElement element, const display::lcdIF_tuner_ms_tag& tuner) override;
    void DrawDigitalBlink(uint8_t blinkA, uint8_t blinkB) override;
    void DrawPanel(display::PanelElement element, int index, const display::lcdIF_panel_tag& panel) override;
    void DrawKeys(const display::lcdIF_panel_tag& panel) override;

    // panels::KeyImageSource
    panels::KeyImage* FindImage(panels::PanelWindow window, std::string_view name) const override;

    // The controls by their place in the layout, for the tests and the
    // snapshot.
    QWidget* Control(TunerControl control) const { return controls_[control]; }
    QLabel* Label(TunerControl control) const;
    // The receiver's digit box, 0 the 1-GHz digit to 9 the 1-Hz digit.
    panels::PaintBox* DigitBox(int rx, int box) const;
    DialBox* DialOf(int rx) const { return dials_[rx == 0 ? 0 : 1]; }
    // The key of a code, nullptr for a code the panel has no key for.
    panels::KeyImageLabel* Key(uint16_t code) const { return code < KeyCount ? keys_[code] : nullptr; }

protected:
    int DisplayReceiverOf(const QObject* control) const override;
    void wheelEvent(QWheelEvent* event) override;

private:
    static constexpr int KeyCount = 32;

    void CreateControls();
    void ApplyLayout(bool twoRx);
    void SetSprite(TunerControl control, const std::string& name);
    bool IsOperated(int rx) const;
    void DrawCaptionLooks(int rx);
    void DrawPoints(int rx, const display::lcdIF_tuner_ms_tag& tuner);
    void DrawStep(int rx, const display::lcdIF_tuner_ms_tag& tuner);
    void DrawDuplex(int rx, const display::lcdIF_tuner_ms_tag& tuner);
    void PlaceStepMark(int rx, uint8_t tsMark);
    void DrawDial(int rx, const display::lcdIF_panel_tag& panel);

    const panels::TRotate& rotate_;
    TunerDial dial_;
    std::array<QWidget*, TunerControlCount> controls_{};
    std::array<panels::KeyImageLabel*, KeyCount> keys_{};
    std::array<DialBox*, 2> dials_{};
    // The look the decimal points of each receiver show, none before the
    // first draw.
    std::array<std::optional<display::Look>, 2> pointLook_{};
    bool twoRx_ = true;
};

} // namespace tuner
