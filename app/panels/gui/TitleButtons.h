#pragma once

#include <QObject>

#include <functional>

class QLabel;

namespace skin {
class ControlBarSheets;
}

namespace panels {

// The minimise and close buttons of a skinned panel's title strip: their
// sprites follow the hover, the press and whether the panel has the focus
// (by default: its window is active); a left click released on a button
// minimises the program's windows or closes the panel.
class TitleButtons final : public QObject {
public:
    TitleButtons(const skin::ControlBarSheets& sheets, QLabel* minimise, QLabel* close, std::function<void()> onClose,
                 std::function<bool()> focused = {});

    // Draws both buttons in the look of the window's activity.
    void Redraw();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct State {
        bool hovered = false;
        bool pressed = false;
    };

    void Draw(QLabel* button, const State& state, int firstSprite);
    void Clicked(QLabel* button);

    const skin::ControlBarSheets& sheets_;
    QLabel* minimise_;
    QLabel* close_;
    std::function<void()> onClose_;
    std::function<bool()> focused_;
    State minimiseState_;
    State closeState_;
};

} // namespace panels
