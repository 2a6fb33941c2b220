#pragma once

#include "app/core/RegistryHelper.h"
#include "app/display/KeySprites.h"
#include "app/display/LcdPainter.h"
#include "app/dtmf/DtmfView.h"
#include "app/panels/KeyImage.h"
#include "app/panels/gui/KeyImageLabel.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;

namespace skin {
class ControlBarSheets;
}
namespace panels {
class TitleButtons;
}

namespace dtmf {

// The DTMF window of one receiver: the decoder's switches (decoding on,
// remote actions, the detail area), the 20 decoded digits, and in the detail
// area the five entries' tabs, the selected entry's command and file and its
// action choice (message, program or document, sound), with the Detail key
// that chooses the file. A borderless skinned window drawn by the display
// engine's DTMF calls; its keys go through the key layer, the tabs and the
// action choice act themselves. It starts the receiver's decoder and keeps
// its place, visibility, detail area and selected entry in the registry.
class TFormDtmf : public QWidget,
                  public display::LcdPainter,
                  public display::KeySpriteDrawer,
                  public panels::KeyImageSource,
                  public DtmfView {
public:
    // The open dialog of an action's file: the chosen file, nullopt when
    // cancelled.
    using FileChooser =
        std::function<std::optional<std::filesystem::path>(int action, const std::filesystem::path& folder)>;

    // The MAIN receiver's window.
    TFormDtmf(const skin::ControlBarSheets& sheets, const core::RegistryHelper& registry, QWidget* parent = nullptr);
    ~TFormDtmf() override;

    int Receiver() const { return rx_; }
    // Set by the control bar when it records which windows show.
    bool windowVisible = false;
    // Replaces the open dialogs (an empty function restores them).
    void SetFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }
    // Pops up the about menu at a screen position (right release on the
    // logo); nothing without one.
    std::function<void(const QPoint&)> popupAboutMenu;

    // DtmfView
    void SetDialogData() override;
    std::optional<std::filesystem::path> AskActionFile(int action, const std::filesystem::path& folder) override;

    // display::LcdPainter
    void DrawDtmf(int rx, const display::lcdIF_dtmf_tag& dtmf) override;
    void UpdateWindows() override;

    // display::KeySpriteDrawer
    void DrawKeySprite(panels::KeyImage& image, uint32_t sprite) override;

    // panels::KeyImageSource
    panels::KeyImage* FindImage(panels::PanelWindow window, std::string_view name) const override;

    // The controls the tests and the snapshot click, type into and read.
    panels::KeyImageLabel& OnOffKey() { return *ImageOnoff; }
    panels::KeyImageLabel& RemoteKey() { return *ImageRemote; }
    panels::KeyImageLabel& SetKey() { return *ImageSet; }
    panels::KeyImageLabel& DetailFileKey() { return *ImageDetail; }
    // The entry's tab (0 to 4).
    panels::KeyImageLabel& TabKey(int index) { return *ImageTab.at(static_cast<size_t>(index)); }
    panels::KeyImageLabel& ExeKey() { return *ImageExe; }
    panels::KeyImageLabel& PlayKey() { return *ImagePlay; }
    // The 20 decoded digits, the first on the left.
    const std::array<QLabel*, 20>& DecodeImages() const { return ImageDecode; }
    QLabel& CloseImage() { return *ImageClose; }
    QLineEdit& CodeField() { return *EditCode; }
    QLineEdit& PathField() { return *EditPath; }

protected:
    // The SUB receiver's window.
    TFormDtmf(int rx, const skin::ControlBarSheets& sheets, const core::RegistryHelper& registry, QWidget* parent);

    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using KeyHandler = void (TFormDtmf::*)(uint16_t code, uint8_t button);

    std::array<panels::KeyImageLabel*, 12> Keys() const;
    void PlaceControls();
    // A tab or choice key, which acts itself.
    panels::KeyImageLabel* MakeKey(uint16_t code, KeyHandler pressed, KeyHandler released);
    void TabPressed(uint16_t code, uint8_t button);
    void TabReleased(uint16_t code, uint8_t button);
    void ChoicePressed(uint16_t code, uint8_t button);
    void ChoiceReleased(uint16_t code, uint8_t button);
    void DtmfEditChange();
    bool EditKeyPress(QLineEdit* edit, const QKeyEvent& key) const;
    void EditFocusChanged();
    bool EditHasFocus() const;
    void DrawDtmfBackground(bool open);
    void DrawDtmfDigits(const display::lcdIF_dtmf_tag& dtmf, bool forced);
    void PaintDtmfKeys();

    panels::KeyImageLabel* ImageOnoff;
    panels::KeyImageLabel* ImageRemote;
    panels::KeyImageLabel* ImageSet;
    panels::KeyImageLabel* ImageDetail;
    std::array<panels::KeyImageLabel*, 5> ImageTab{};
    panels::KeyImageLabel* ImageMes;
    panels::KeyImageLabel* ImageExe;
    panels::KeyImageLabel* ImagePlay;
    std::array<QLabel*, 20> ImageDecode{};
    QLabel* imgAbout;
    QLabel* ImageMin;
    QLabel* ImageClose;
    QLineEdit* EditCode;
    QLineEdit* EditPath;
    const int rx_;
    const skin::ControlBarSheets& sheets_;
    const core::RegistryHelper& registry_;
    FileChooser chooser_;
    QImage background_;
    display::lcdIF_dtmf_tag drawn_{};
    bool editSuppress_ = false;
    // Drawn in the focused look while one of the edits has the focus.
    panels::TitleButtons* titleButtons_;
};

// The SUB receiver's window: the MAIN window's twin on receiver 1, with the
// MAIN window's file dialogs.
class TFormDtmfSub final : public TFormDtmf {
public:
    TFormDtmfSub(const skin::ControlBarSheets& sheets, const core::RegistryHelper& registry, QWidget* parent = nullptr);
};

} // namespace dtmf
