#pragma once

#include "app/program/OpeningContent.h"

#include <QDialog>
#include <QImage>
#include <QRegion>
#include <QTimer>

#include <functional>

class QPushButton;

namespace program {

// The splash and about window: borderless, in the shape of its picture.
// At start-up its timer shows it, and once it has been painted runs the
// rest of the start-up, keeps it on screen for a pause and hands over to
// the control bar. Afterwards it is the about box, shown modally and closed
// by its OK.
class TFormOpening final : public QDialog {
    Q_OBJECT

public:
    struct Hooks {
        std::function<std::string()> appTitle;
        std::function<OpeningContent::Receiver()> receiver;
        // The start-up that runs once the splash has been painted.
        std::function<void()> startUp;
        // The hand-over after the pause: the control bar shows.
        std::function<void()> showControlBar;
    };

    static constexpr int PauseMs = 2000;

    // pauseMs: how long the splash stays after the start-up has run.
    explicit TFormOpening(Hooks hooks, bool japanese, int pauseMs = PauseMs, QWidget* parent = nullptr);

    const OpeningContent& Content() const { return content_; }
    // Whether the start-up has been handed over.
    bool StartUpDone() const { return startUpDone_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The window's shape: every pixel of the picture whose colour is not the
    // colour of its bottom-left pixel.
    static QRegion BitmapToRegion(const QImage& picture);

    void TimerOpeningTimer();
    void FinishStartUp();
    void btOkClick();
    void DrawText(QPainter& painter, const QRect& image, const std::string& line1, const std::string& line2) const;

    Hooks hooks_;
    int pauseMs_;
    QImage picture_;
    QFont textFont_;
    OpeningContent content_;
    QTimer TimerOpening;
    QPushButton* btOk;
    bool painted_ = false;
    bool sequenceRun_ = false;
    bool startUpDone_ = false;
};

} // namespace program
