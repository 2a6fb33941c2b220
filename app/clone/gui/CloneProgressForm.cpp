/*
 * Builds the fixed-size progress window from the bar outward: paint box, sunken panel, then the
 * margin around it.
 */
#include "app/clone/gui/CloneProgressForm.h"

#include "app/clone/gui/CloneProgressPaintBox.h"

#include <QCloseEvent>
#include <QFrame>
#include <QVBoxLayout>

namespace cloning {
namespace {

constexpr int ExtraWidth = 32;
constexpr int ExtraHeight = 32;
constexpr int PanelLeft = 16;
constexpr int PanelTop = 8;

} // namespace

CloneProgressForm::CloneProgressForm(QWidget* over)
    : QWidget(over, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Cloning"));
    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    paintBox_ = new CloneProgressPaintBox(panel);
    layout->addWidget(paintBox_);
    const int frame = panel->frameWidth();
    // The frame takes room on both sides, so a frame width of 1 gives a 258 by 18 panel and a 290
    // by 50 window.
    panel->setGeometry(PanelLeft, PanelTop, BarWidth + 2 * frame, BarHeight + 2 * frame);
    setFixedSize(panel->width() + ExtraWidth, panel->height() + ExtraHeight);
    // The parent's geometry is used as screen coordinates, which fits a top-level window.
    if (over)
        move(over->geometry().center() - rect().center());
}

void CloneProgressForm::closeEvent(QCloseEvent* event)
{
    // Deleting the form, as CloneProgressWindow does, is not held up by this.
    event->ignore();
}

} // namespace cloning
