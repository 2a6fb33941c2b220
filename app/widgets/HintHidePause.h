#pragma once

#include <QObject>

class QPoint;
class QString;
class QWidget;

namespace widgets {

// How long a hint stays on screen, whatever the length of its text.
inline constexpr int HintHidePauseMs = 5000;

// Shows a hint at the global position for the widget; it hides after the
// hint hide pause.
void ShowHint(const QPoint& global, const QString& text, QWidget* widget);

// The application's hint hide pause: installed on the application for as
// long as it lives, it shows every widget's own hint through ShowHint.
// Widgets that make their hints themselves use ShowHint as well.
class HintHidePause final : public QObject {
public:
    HintHidePause();
    ~HintHidePause() override;
    HintHidePause(const HintHidePause&) = delete;
    HintHidePause& operator=(const HintHidePause&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace widgets
