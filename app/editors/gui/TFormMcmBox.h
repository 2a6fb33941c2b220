#pragma once

#include "app/core/RegistryHelper.h"
#include "app/display/LcdPainter.h"
#include "app/editors/McmBox.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace editors {

class TFormMcm;
class TMcmInfoPanel;
class TMcmPanel;

// The small window "Multi CH Monitor": the 25 channels of the monitored bank
// as a 5 x 5 grid of cells, the information strip, the START/STOP button,
// the bank choice and the SET button that shows or hides the list editor.
// It draws from the display engine's monitor part; a press on a cell
// selects that channel through the key layer. Showing or hiding it stops the
// monitor. The monitor's bank and channel, its place and whether it was
// visible at the close are kept under "\Setting\multichmonbox" and
// "\Display\multichmonbox" of the settings root when it goes.
class TFormMcmBox final : public QWidget, public display::LcdPainter {
public:
    TFormMcmBox(const core::RegistryHelper& registry, TFormMcm& editor, QWidget* parent = nullptr);
    ~TFormMcmBox() override;

    // The bank list from the banks' names, the chosen bank kept.
    void FillBankCombo();
    // Whether the window is to reappear at the next power-on.
    void SetShownFlag(bool shown) { visibleAtClose_ = shown; }

    // display::LcdPainter
    void DrawMcmCell(int cell, const display::mcmbox_box_tag& box) override;
    void DrawMcmInfo(const display::lcdIF_mcmbox_tag& mcmbox) override;

    // One step of the strip's timer.
    void timInfoDispTimer();

    TMcmPanel& CellPanel() { return *ImageMcmbox; }
    TMcmInfoPanel& InfoStrip() { return *ImageInfo; }
    QPushButton& StartButton() { return *btStart; }
    QComboBox& BankList() { return *cmbBank; }
    QPushButton& SetButton() { return *btSet; }
    // Whether the strip's timer runs.
    bool InfoStripRunning() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void cmbBankChange(int index);

    TMcmPanel* ImageMcmbox;
    TMcmInfoPanel* ImageInfo;
    QPushButton* btStart;
    QLabel* lblBank;
    QComboBox* cmbBank;
    QPushButton* btSet;
    QTimer* timInfoDisp;

    McmBox box_;
    TFormMcm& editor_;
    bool visibleAtClose_ = false;
};

} // namespace editors
