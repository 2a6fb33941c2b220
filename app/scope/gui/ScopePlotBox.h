#pragma once

#include "app/scope/ScopePlot.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>
#include <string>

namespace scope {

// The colour of a 0x00BBGGRR value.
QColor BgrColour(uint32_t bgr);

// The band scope's plot: the scale of the running scope with the sweep bars
// (FREQ kind) or the level history (TIME kind) and the pause marker, drawn
// from the engine's records. The scale is kept as a bitmap and rebuilt only
// when the scope restarts or its geometry changes; a refresh repaints only
// the columns whose pixels changed since the last paint. A left click
// released on the plot and the hint under the cursor are handed to the
// owner.
class ScopePlotBox final : public QWidget {
public:
    struct Handlers {
        std::function<void(int32_t x)> click;
        std::function<std::string(int32_t x)> hint;
    };

    ScopePlotBox(Handlers handlers, QWidget* parent);

    // The gap between the level grid's lines; the scope panel's unless set.
    void SetGridGap(int32_t gap);
    // Repaints the columns that the engine's records now draw differently.
    void Refresh();

    // The plot as it is drawn now.
    QImage Render();
    // The hint last shown; empty when the cursor was over no point.
    const std::string& Hint() const { return hint_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // What the scale depends on: a change redraws it.
    struct ScaleKey {
        uint8_t kind = 0;
        int32_t state = 0;
        int32_t points = 0;
        int32_t geometryPoints = 0;
        uint32_t pitchHz = 0;
        int32_t barWidth = 0;
        int32_t limit = 0;
        int32_t startCounter = 0;
        int32_t index = 0;
        int32_t minutes = 0;
        int32_t width = 0;
        int32_t height = 0;
        int32_t gridGap = 0;

        friend bool operator==(const ScaleKey&, const ScaleKey&) = default;
    };

    PlotArea Area() const;
    void UpdateScale();
    void ShowHint(QPoint position, QPoint global);

    Handlers handlers_;
    int32_t gridGap_ = ScopePanelGridGap;
    QImage scale_;
    // The plot as the paints left it on screen.
    QImage painted_;
    ScaleKey scaleKey_;
    bool scaleDrawn_ = false;
    std::string hint_;
};

} // namespace scope
