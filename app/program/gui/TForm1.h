#pragma once

#include "app/program/ControlBarLogic.h"
#include "app/program/gui/MessageBoxPrompts.h"
#include "app/skin/SkinBlits.h"
#include "platform/qt/MessagePump.h"

#include <QWidget>

#include <memory>
#include <string>

namespace program {

// The control bar: a small frameless window, the program's main window. It
// shows the title strip and the power and exit keys from the skin sheets,
// moves with a press on its title, delivers the link's messages from the
// event loop, and forwards every action to ControlBarLogic.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    struct Folders {
        std::filesystem::path program;
        std::filesystem::path data;
    };

    TForm1(platform::Registry& registry, const Folders& folders);
    ~TForm1() override;

    ControlBarLogic& Logic() { return *logic_; }
    // The skin sheets the bar owns.
    const skin::ControlBarSheets& SkinSheets() const { return sheets_; }

    // Hands the link the window for its events.
    void InitMainFormLink();
    // Brings the scan tables back from the settings.
    void RestoreScanTables();
    // A signal asks the program to end: the closing sequence of the exit key,
    // without the editors' questions, which nobody may be there to answer;
    // then the event loop ends.
    void CloseForSignal();

    // The keys' places on the bar.
    static QRect PowerKeyRect();
    static QRect ExitKeyRect();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void PlaceFromSettings();
    void DrawMenuIcon(QPainter& painter, const QRect& place, int row, int look) const;

    std::string title_;
    MessageBoxPrompts prompts_;
    skin::ControlBarSheets sheets_;
    std::unique_ptr<ControlBarLogic> logic_;
    std::unique_ptr<platform::MessagePump> pump_;
    bool shown_ = false;
    bool closed_ = false;
    int pressedKey_ = 0;
};

} // namespace program
