/*
 * Shows a picture-shaped window that first drives the start-up and later serves as a dialog with
 * an OK button. A short timer shows the window and waits until paintEvent has set painted_; then
 * the startUp hook runs once, and a single-shot pause leads to FinishStartUp, which hides the
 * splash and calls showControlBar. The OK button stays hidden until that hand-over.
 */
#include "app/program/gui/TFormOpening.h"

#include "app/skin/SkinResources.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QScreen>

namespace program {
namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 400;
constexpr int kTickMs = 10;
constexpr QSize kOkSize(75, 25);
// The version text and the receiver lines, over the picture.
const QRect kImgText(50, 134, 100, 20);
const QRect kImgTextReceiver(50, 333, 200, 40);
constexpr int kSecondLineTop = 15;

} // namespace

QRegion TFormOpening::BitmapToRegion(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QRegion region;
    // The top byte is masked off so that pixels compare by colour alone. Each run becomes a
    // rectangle one pixel high, and their union is the window's shape.
    const auto runs = ShapeRuns(rgb.width(), rgb.height(),
                                [&rgb](int x, int y) { return static_cast<uint32_t>(rgb.pixel(x, y)) & 0xFFFFFFu; });
    for (const PixelRun& run : runs)
        region += QRect(run.left, run.top, run.width, 1);
    return region;
}

TFormOpening::TFormOpening(Hooks hooks, bool japanese, int pauseMs, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint), hooks_(std::move(hooks)), pauseMs_(pauseMs),
      picture_(skin::SkinResources::Load("BMP_OPEN_BASE")), btOk(new QPushButton(QStringLiteral("OK"), this))
{
    setWindowTitle(QString::fromStdString(hooks_.appTitle()));
    resize(kWidth, kHeight);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Centred across, with 30 percent of the free height above: on a 1920 by 1080 screen the
    // corner is at 660, 204. The nominal 600 by 400 size is used, even if the picture then resizes
    // the window.
    move((screen.width() - kWidth) / 2, static_cast<int>(0.3 * (screen.height() - kHeight)));
    btOk->setObjectName(QStringLiteral("btOk"));
    btOk->hide();
    btOk->resize(kOkSize);
    // Integer division comes before the multiplication: (400 - 25) / 10 gives 37, times 9 puts the
    // button at 333.
    btOk->move((kWidth - btOk->width()) / 2, ((kHeight - btOk->height()) / 10) * 9);
    connect(btOk, &QPushButton::clicked, this, &TFormOpening::btOkClick);

    textFont_ = japanese ? QFont(QStringLiteral("ＭＳ Ｐゴシック"), 11) : QFont(QStringLiteral("MS Sans Serif"), 10);
    if (!picture_.isNull()) {
        resize(picture_.size());
        setMask(BitmapToRegion(picture_));
    }
    TimerOpening.setInterval(kTickMs);
    connect(&TimerOpening, &QTimer::timeout, this, &TFormOpening::TimerOpeningTimer);
    TimerOpening.start();
}

void TFormOpening::paintEvent(QPaintEvent* /*event*/)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
    // Tells the timer that the picture has been drawn, which lets the start-up begin.
    painted_ = true;
    // The receiver is asked for again at each paint, so the about box shows its present data.
    content_.Paint(hooks_.receiver());
    DrawText(painter, kImgText, OpeningContent::VersionText, {});
    if (content_.ReceiverLinesShown())
        DrawText(painter, kImgTextReceiver, content_.Line1(), content_.Line2());
}

void TFormOpening::DrawText(QPainter& painter, const QRect& image, const std::string& line1,
                            const std::string& line2) const
{
    // Only the text shows over the picture, in black, cut to its image.
    painter.save();
    // Clip, font and pen apply to this text alone; the save and restore around them keep the next
    // call from inheriting them.
    painter.setClipRect(image);
    painter.setFont(textFont_);
    painter.setPen(Qt::black);
    // drawText places the baseline, so the ascent is added to make the text start at the top of
    // its image.
    const int ascent = painter.fontMetrics().ascent();
    painter.drawText(image.topLeft() + QPoint(0, ascent), QString::fromStdString(line1));
    painter.drawText(image.topLeft() + QPoint(0, kSecondLineTop + ascent), QString::fromStdString(line2));
    painter.restore();
}

void TFormOpening::TimerOpeningTimer()
{
    if (!isVisible())
        show();
    if (!isVisible() || !painted_ || sequenceRun_)
        return;
    // Set, and the timer stopped, before the hook runs: the start-up may show boxes, whose event
    // loops could otherwise deliver another tick and start it twice.
    sequenceRun_ = true;
    TimerOpening.stop();
    hooks_.startUp();
    // The splash stays on screen through the pause; the control bar is not
    // shown yet, so nothing waits on the GUI thread meanwhile.
    QTimer::singleShot(pauseMs_, this, &TFormOpening::FinishStartUp);
}

void TFormOpening::FinishStartUp()
{
    // The splash goes before the control bar appears. From here on the OK button is available for
    // the window's use as the about box.
    hide();
    hooks_.showControlBar();
    btOk->show();
    startUpDone_ = true;
}

void TFormOpening::btOkClick()
{
    content_.ClearReceiverLines();
    update();
    // Ends the dialog and hides it; the object remains and can be shown again.
    done(QDialog::Accepted);
}

} // namespace program
