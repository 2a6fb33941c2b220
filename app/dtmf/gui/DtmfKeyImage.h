#pragma once

#include "app/panels/KeyImage.h"

#include <QLabel>

#include <cstdint>
#include <functional>

namespace dtmf {

// A key of a DTMF window: a skin image drawn by the key painters under its
// key code, which tells its owner of every press and release with the button
// used.
class DtmfKeyImage final : public QLabel, public panels::KeyImage {
public:
    using MouseHandler = std::function<void(DtmfKeyImage& key, Qt::MouseButton button)>;

    DtmfKeyImage(uint16_t code, MouseHandler pressed, MouseHandler released, QWidget* parent);

    uint16_t Code() const { return code_; }
    bool IsCursorOver() const override;
    panels::ScreenRect Bounds() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    uint16_t code_;
    MouseHandler pressed_;
    MouseHandler released_;
};

} // namespace dtmf
