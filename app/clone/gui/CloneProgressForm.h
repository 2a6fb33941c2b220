#pragma once

#include <QWidget>

namespace cloning {

class CloneProgressPaintBox;

// The "Cloning" tool window: a lowered panel holding the progress bar, with
// a margin around it. The user cannot close it; the job's end does.
class CloneProgressForm final : public QWidget {
public:
    static constexpr int BarWidth = 256;
    static constexpr int BarHeight = 16;

    explicit CloneProgressForm(QWidget* over);

    CloneProgressPaintBox& PaintBox() { return *paintBox_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CloneProgressPaintBox* paintBox_;
};

} // namespace cloning
