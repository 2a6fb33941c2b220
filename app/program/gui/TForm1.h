#pragma once

#include "app/display/LcdPainter.h"
#include "app/panels/KeyImage.h"
#include "app/program/ControlBarLayout.h"
#include "app/program/ControlBarLogic.h"
#include "app/program/ControlBarMenu.h"
#include "app/program/TFormInit.h"
#include "app/program/WindowManager.h"
#include "app/program/gui/MenuKeyImage.h"
#include "app/program/gui/MessageBoxPrompts.h"
#include "app/program/gui/QtManagedWindow.h"
#include "app/skin/SkinBlits.h"
#include "platform/qt/MessagePump.h"

#include <QWidget>

#include <array>
#include <memory>
#include <string>
#include <vector>

class QMenu;

namespace program {

// The work areas of the screens, the primary one's first.
WorkAreas ScreenWorkAreas();

// The control bar: a small frameless window, the program's main window. It
// shows the title strip and the menu keys of the model from the skin
// sheets, lights the keys from the display's menu-key states, opens the
// component, digital and about menus, moves with a press on its title,
// delivers the link's messages from the event loop, and forwards every
// action to ControlBarLogic, ControlBarMenu and the WindowManager, which it
// owns: the program's other windows register there.
class TForm1 : public QWidget,
               public display::LcdPainter,
               public ControlBarWindow,
               public panels::KeyImageSource {
    Q_OBJECT

public:
    struct Folders {
        std::filesystem::path program;
        std::filesystem::path data;
    };

    // waveDevices: where the audio engine's devices come from; nullptr for
    // the system's sound cards.
    TForm1(platform::Registry& registry, const Folders& folders, audio::WaveDevices* waveDevices = nullptr);
    ~TForm1() override;

    ControlBarLogic& Logic() { return *logic_; }
    WindowManager& Windows() { return *windows_; }
    ControlBarMenu& Menu() { return *menu_; }
    // The skin sheets the bar owns.
    const skin::ControlBarSheets& SkinSheets() const { return sheets_; }

    // Hands the link the window for its events.
    void InitMainFormLink();
    // The start-up restore of the window layout, the tables and the
    // records, on the screens as they are.
    void LoadStartupState();
    TFormInit& Init() { return *init_; }
    // A signal asks the program to end: the closing sequence of the exit key,
    // without the editors' questions, which nobody may be there to answer
    // (their unsaved changes are kept in recovery files instead); then every
    // event loop ends. Before the start-up restore has run the
    // close waits for it, so that what the close writes back is what was
    // stored, not the state the windows were made with.
    void CloseForSignal();

    // Places, shows and hints the keys of the model in force and sizes the
    // bar to it.
    void ApplyModelLayout();

    // The menu key of the code (115 to 134).
    MenuKeyImage* MenuKey(uint16_t code) const;

    // The pop-up menus, filled with their entries as they stand.
    QMenu& ComponentMenu() { return *PopupCompo; }
    QMenu& DigitalMenu() { return *pmDigital; }
    QMenu& AboutMenu() { return *pmAbout; }
    void FillComponentMenu();
    void FillDigitalMenu();
    void FillAboutMenu();
    // The about menu at a screen point: the bar's title strip and the
    // panels' about images open it.
    void PopupAboutMenu(const QPoint& at);

    // display::LcdPainter
    void DrawPanel(display::PanelElement element, int index, const display::lcdIF_panel_tag& panel) override;

    // ControlBarWindow
    void PowerKey() override;
    void DeferPanelMode(int arrangement) override;
    void ShowPortDialog() override;
    void PopupComponentMenu() override;
    void PopupDigitalMenu() override;
    void DrawMenuKeys() override;
    void CloseControlBar() override;

    // panels::KeyImageSource
    panels::KeyImage* FindImage(panels::PanelWindow window, std::string_view name) const override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void PlaceFromSettings();
    bool IsDual() const;
    void DrawMenuKey(int stateIndex);
    void OnKeyHover(uint16_t code, bool entered);

    QMenu* PopupCompo;
    QMenu* pmDigital;
    QMenu* pmAbout;
    std::string title_;
    MessageBoxPrompts prompts_;
    skin::ControlBarSheets sheets_;
    std::unique_ptr<ControlBarLogic> logic_;
    std::unique_ptr<WindowManager> windows_;
    std::unique_ptr<ControlBarMenu> menu_;
    std::unique_ptr<TFormInit> init_;
    std::unique_ptr<QtManagedWindow> managed_;
    std::unique_ptr<platform::MessagePump> pump_;
    MenuKeyImage::Handlers keyHandlers_;
    std::array<MenuKeyImage*, MenuKeyCount> keys_{};
    QImage background_;
    QImage inactiveTitle_;
    bool shown_ = false;
    bool closed_ = false;
    bool restored_ = false;
    bool closeRequested_ = false;
};

} // namespace program
