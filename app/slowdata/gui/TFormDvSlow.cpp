/*
 * Shows the stored output settings and hands the edited ones to the logic. Each show fills the
 * controls afresh from DvSlowLogic, so edits left by Cancel do not return. OK collects the
 * controls and closes the dialog only if ApplyOk succeeds. The show and hide events also disable
 * and enable the owner, which keeps the two calls paired however the dialog is ended.
 */
#include "app/slowdata/gui/TFormDvSlow.h"

#include "app/core/WindowPlacement.h"
#include "app/widgets/DialogFont.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>

#include <utility>

namespace slowdata {
namespace {

// Passes width and height rather than QRect's right and bottom, which lie one pixel inside the
// real edge.
core::WindowRect RectOf(const QRect& r)
{
    return {r.left(), r.top(), r.width(), r.height()};
}

} // namespace

TFormDvSlow::TFormDvSlow(DvSlowLogic& logic, std::function<void(bool)> ownerEnabled, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , logic_(logic)
    , ownerEnabled_(std::move(ownerEnabled))
    , cbSlowDataOn(new QCheckBox(QStringLiteral("ON"), this))
    , comLabel_(new QLabel(QStringLiteral("COM Port (1-256)"), this))
    , edSlowDataCom(new QLineEdit(this))
    , baudLabel_(new QLabel(QStringLiteral("Baud Rate"), this))
    , cbSlowDataBaud(new QComboBox(this))
    , btOk(new QPushButton(QStringLiteral("OK"), this))
    , btCancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setWindowTitle(QStringLiteral("Slow data --> COM Port"));
    setFont(widgets::DialogFont());
    setFixedSize(ClientWidth, ClientHeight);

    cbSlowDataOn->setGeometry(16, 10, 120, 20);
    comLabel_->setGeometry(32, 37, 100, 21);
    edSlowDataCom->setGeometry(140, 37, 48, 21);
    // Three characters are enough for the highest port number, 256.
    edSlowDataCom->setMaxLength(DvSlowLogic::ComTextLength);
    // The field takes only the characters the logic accepts; backspace is
    // an edit, not a character, and always works.
    edSlowDataCom->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9#$%&'(.]*")), edSlowDataCom));
    baudLabel_->setGeometry(32, 62, 100, 21);
    cbSlowDataBaud->setGeometry(140, 62, 80, 21);
    // The order matters, since the list position is what DvSlowControls carries as baudPosition;
    // it must stay from slow to fast.
    cbSlowDataBaud->addItems({QStringLiteral("4800 bps"), QStringLiteral("9600 bps"), QStringLiteral("19200 bps"),
                              QStringLiteral("38400 bps")});
    btOk->setGeometry(32, 88, 75, 23);
    btCancel->setGeometry(121, 88, 75, 23);
    btOk->setDefault(true);

    // clicked is emitted for the user's clicks but not for setChecked, so showEvent has to call
    // the handler itself.
    connect(cbSlowDataOn, &QCheckBox::clicked, this, [this] { cbSlowDataOnClick(); });
    connect(btOk, &QPushButton::clicked, this, [this] { btOkClick(); });
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormDvSlow::showEvent(QShowEvent* event)
{
    const DvSlowControls controls = DvSlowLogic::ControlsOnShow();
    cbSlowDataOn->setChecked(controls.on);
    edSlowDataCom->setText(QString::fromStdString(controls.comText));
    cbSlowDataBaud->setCurrentIndex(controls.baudPosition);
    // Brings the enabled state of the port and speed controls in line with the box just set.
    cbSlowDataOnClick();
    // Digits typed right after opening do not reach the number field until the user moves there.
    btCancel->setFocus();
    if (ownerEnabled_)
        ownerEnabled_(false);
    PlaceAtCursor();
    QDialog::showEvent(event);
}

void TFormDvSlow::hideEvent(QHideEvent* event)
{
    // Hiding follows OK, Cancel and the close box alike, so the owner is enabled again in each
    // case.
    if (ownerEnabled_)
        ownerEnabled_(true);
    QDialog::hideEvent(event);
}

void TFormDvSlow::cbSlowDataOnClick()
{
    // The check reads only the box's state, so the text and position can be left empty here.
    const bool enabled = DvSlowLogic::PortControlsEnabled({cbSlowDataOn->isChecked(), {}, 0});
    for (QWidget* control : {static_cast<QWidget*>(comLabel_), static_cast<QWidget*>(edSlowDataCom),
                             static_cast<QWidget*>(baudLabel_), static_cast<QWidget*>(cbSlowDataBaud)})
        control->setEnabled(enabled);
}

void TFormDvSlow::btOkClick()
{
    const DvSlowControls controls{cbSlowDataOn->isChecked(), edSlowDataCom->text().toStdString(),
                                  cbSlowDataBaud->currentIndex()};
    // On failure the dialog stays open with the user's entries, ready for another port or speed.
    if (logic_.ApplyOk(controls))
        accept();
}

void TFormDvSlow::PlaceAtCursor()
{
    const QPoint cursor = QCursor::pos();
    // screenAt gives null when no screen contains the point; the primary screen then supplies the
    // work area.
    const QScreen* screen = QGuiApplication::screenAt(cursor);
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    // Places the cursor a third of the way across the dialog and 8 pixels below its top: with a
    // width of 228, a cursor at (500, 300) asks for left 424 and top 292. KeepInWorkArea then
    // adjusts this for the screen's edges.
    const core::WindowRect wanted{cursor.x() - width() / 3, cursor.y() - 8, width(), height()};
    const core::WindowRect placed = core::KeepInWorkArea(wanted, RectOf(screen->availableGeometry()));
    move(placed.left, placed.top);
}

} // namespace slowdata
