#pragma once

#include <QObject>
#include <QWidget>

namespace settings {

class ShortcutList;

// Offers every key pressed in the windows it watches to the shortcut keys:
// installed on the control bar (which offers them only while the receiver
// is on) and on each receiver panel.
class ShortcutKeyFilter : public QObject {
public:
    enum class When { Always, WhilePowered };

    ShortcutKeyFilter(const ShortcutList& list, QObject* parent = nullptr);

    void Watch(QWidget& window, When when);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const ShortcutList& list_;
};

} // namespace settings
