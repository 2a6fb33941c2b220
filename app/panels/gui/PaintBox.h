#pragma once

#include <QPixmap>
#include <QWidget>

namespace panels {

// A box of a display that shows one picture buffer, as a digit of a
// frequency does: handed a new picture it repaints its own rectangle, handed
// the one it shows it does nothing. It is lighter than a label: no frame, no
// style and no size hint to renew, since the display changes it many times
// a second. Like the skin's labels it looks the same whether or not its
// window takes input. The picture sits at the left, centred in height.
class PaintBox : public QWidget {
public:
    explicit PaintBox(QWidget* parent);

    void Show(const QPixmap& picture);
    const QPixmap& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

} // namespace panels
