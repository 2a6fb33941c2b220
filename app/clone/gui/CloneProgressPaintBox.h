#pragma once

#include <QWidget>

namespace cloning {

// The progress bar's paint box: 32 segments, the filled ones in the
// highlight colour, the rest and the gap after each in the window colour.
class CloneProgressPaintBox final : public QWidget {
public:
    explicit CloneProgressPaintBox(QWidget* parent);

    void SetFilled(int filledSegments);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int filled_ = 0;
};

} // namespace cloning
