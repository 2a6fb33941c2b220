#pragma once

#include "app/core/RegistryHelper.h"

#include <QImage>
#include <QWidget>

#include <string>

class QLabel;

namespace skin {
class ControlBarSheets;
}

namespace panels {

class TitleButtons;

// The frame of a skinned panel: a borderless window painted with its
// skin base bitmap, the title strip drawn over it while the window has the
// focus, and the minimise and close buttons with their hover, pressed and
// unfocused looks. Shown it counts as wanted until its close button hides
// it; its place and that state are kept under its settings key (below the
// settings root) when it goes.
class SkinnedPanel : public QWidget {
public:
    SkinnedPanel(const skin::ControlBarSheets& sheets, const core::RegistryHelper& registry, std::string placementKey,
                 QWidget* parent);
    ~SkinnedPanel() override;

    bool ComponentVisible() const { return componentVisible_; }
    // The start-up restore and the control bar's menu set it.
    void SetComponentVisible(bool visible) { componentVisible_ = visible; }

    // The close button, which hides the window.
    QLabel& CloseImage() { return *ImageClose; }

protected:
    // The base bitmap, with the title strip for the focused look (and the
    // unfocused strip, when not negative, for the unfocused look); the
    // window takes the bitmap's size.
    void LoadBaseBitmaps(const char* base, int titleStrip, int unfocusedStrip = -1);
    // Draws a picture onto both backgrounds (parts that only some layouts
    // show), after LoadBaseBitmaps.
    void DrawOnBaseBitmaps(const QImage& picture, QPoint at);
    // The window has been shown.
    virtual void Shown() {}
    // The close button has hidden the window: by default it is no longer
    // wanted.
    virtual void Closed() { componentVisible_ = false; }

    const skin::ControlBarSheets& Sheets() const { return sheets_; }

    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

    QLabel* ImageMin;
    QLabel* ImageClose;

private:
    const skin::ControlBarSheets& sheets_;
    const core::RegistryHelper& registry_;
    const std::string placementKey_;
    bool componentVisible_ = false;
    QImage focused_;
    QImage unfocused_;
    TitleButtons* titleButtons_;
};

} // namespace panels
