#pragma once

#include "app/editors/McmBox.h"
#include "app/editors/McmPanelDisp.h"
#include "app/editors/McmPanelLayout.h"

#include <QFont>
#include <QImage>
#include <QWidget>

namespace editors {

// The monitor box's information strip, drawn into an image of its own: the
// watched channel's line (scrolling through the strip when it is long
// enough to need it) or a message centred in it, on black. A press on it
// does nothing.
class TMcmInfoPanel final : public QWidget {
public:
    explicit TMcmInfoPanel(QWidget* parent);

    void Update(const McmInfoFrame& frame);
    const McmInfoPanelDisp& Disp() const { return disp_; }
    const QImage& Bitmap() const { return bitmap_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Draw();

    QFont font_;
    QImage bitmap_;
    McmInfoPanelDisp disp_;
    McmInfoScroll scroll_;
};

} // namespace editors
