#pragma once

#include "app/panels/KeyImage.h"
#include "app/rxpanel/CompactLayout.h"
#include "app/rxpanel/gui/ArrangementPanel.h"

#include <array>

class QAction;
class QLabel;
class QMenu;

namespace panels {
class AboutImage;
class KeyImageLabel;
class TRotate;
}

namespace rxpanel {

// The compact panel, the third panel arrangement: one borderless skinned
// window with, per receiver, the large frequency digits, the memory-channel
// and bank names, the step, mode and filter fields, the function and busy
// lamps, the tuning dial, the AF-gain and squelch knobs and the memory,
// bank, MW, MCL, WX, MONI and MUTE keys; SUB beside MAIN while SUB is
// switched on. It draws its display from the display engine's calls; its
// keys' pictures are drawn by the component panels' key painters through
// the key image table. It also owns the mode and filter menus that the
// mode and filter keys open in every arrangement. Its place is kept under
// "\Display\console\simple" of the settings root when it goes.
class TFormSimple final : public ArrangementPanel, public panels::KeyImageSource {
public:
    // dial: the tuning dials the tuner panel keeps, which this panel steps
    // and shows.
    TFormSimple(const skin::ControlBarSheets& sheets, const panels::TRotate& rotate, tuner::TunerDial& dial,
                const core::RegistryHelper& registry, QWidget* parent = nullptr);
    ~TFormSimple() override;

    // The control bar's about menu, opened by the right button on the
    // title strip's about image.
    void SetAboutMenu(std::function<void(QPoint)> menu);

    // The mode or filter menu of a receiver, refreshed and opened at a
    // screen point; a pick goes to the key layer.
    void PopupModeMenu(int rx, QPoint at);
    void PopupFilterMenu(int rx, QPoint at);

    // display::LcdPainter
    void Relayout(const display::lcdIF_tag& model, bool twoRxChanged) override;
    void DrawOperatedReceiver(uint8_t selSub) override;
    void DrawTuner(int rx, display::TunerElement element, const display::lcdIF_tuner_ms_tag& tuner) override;
    void DrawMode(int rx, display::ModeElement element, const display::lcdIF_mode_ms_tag& mode) override;
    void DrawMeter(int rx, display::MeterElement element, const display::lcdIF_meter_ms_tag& meter) override;
    void DrawDiversity(uint8_t diversity) override;
    void DrawPanel(display::PanelElement element, int index, const display::lcdIF_panel_tag& panel) override;

    // panels::KeyImageSource: the keys and the fields that act as keys
    // (the fields have no key pictures, so the key painters leave them to
    // this panel's display painter).
    panels::KeyImage* FindImage(panels::PanelWindow window, std::string_view name) const override;

    // The menus, for the tests and the snapshot.
    QMenu* ModeMenu(int rx) const { return modeMenus_[rx == 0 ? 0 : 1]; }
    QMenu* FilterMenu(int rx) const { return filterMenus_[rx == 0 ? 0 : 1]; }

protected:
    void Shown() override;

private:
    void CreateControls();
    QWidget* CreateControl(int control);
    QLabel* CreateText(int control, bool title);
    void CreateMenus();
    void RefreshMenus();
    void BuildBackgrounds(bool twoRx, bool dualModel);
    void ApplyLayout(bool twoRx);
    bool IsModeOperated(int rx) const;
    void ApplyOperatedStyle();
    void DrawStep(int rx, const display::lcdIF_tuner_ms_tag& tuner);
    void PlaceStepMark(int rx, uint8_t tsMark);
    void DrawDuplex(int rx, const display::lcdIF_tuner_ms_tag& tuner);
    void DrawModeText(int rx, CompactControl field, CompactControl text, const display::lcdIF_mode_text_tag& item);
    void DrawLamps(int rx, const display::lcdIF_mode_ms_tag& mode);
    void DrawBusy(int rx, const display::lcdIF_meter_ms_tag& meter);
    void DrawKnobs(int rx, const display::lcdIF_panel_tag& panel);

    const panels::TRotate& rotate_;
    std::array<QMenu*, 2> modeMenus_{};
    std::array<QMenu*, 2> filterMenus_{};
    // By receiver: LSB, USB, CW, AM, WFM, FM, DV, P25, Auto; 2.8k to 230k.
    std::array<std::array<QAction*, 9>, 2> CompactModeMenuItems{};
    std::array<std::array<QAction*, 5>, 2> CompactFilterMenuItems{};
    panels::AboutImage* imgAbout;
};

} // namespace rxpanel
