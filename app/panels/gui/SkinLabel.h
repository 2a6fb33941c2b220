#pragma once

#include <QLabel>

namespace panels {

// A picture or a text on a skinned panel. It looks the same whether or not
// its window takes input: the skin has no greyed pictures, and a window
// disabled while a clone transfer runs keeps showing what it showed.
class SkinLabel : public QLabel {
public:
    explicit SkinLabel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace panels
