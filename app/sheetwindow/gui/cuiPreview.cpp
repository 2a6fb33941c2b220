/*
 * Shows the pages of a print job on screen and reports whether the user chose to print. Prepare
 * must come first, as it sets the resolution by which AddPage scales pages to screen pixels;
 * ShowPreview then runs the dialog. ShowPage draws the current page into one bitmap, and SetZoom
 * puts that bitmap into the scroll area, fitted or at full size. A new font size lays the sheets
 * out again in printer pixels and refills the page list.
 */
#include "app/sheetwindow/gui/cuiPreview.h"

#include "app/sheet/SheetFactory.h"
#include "app/sheet/cmcGTex.h"
#include "app/sheetwindow/PrintFontSetting.h"
#include "app/sheetwindow/gui/QtPageSurface.h"
#include "app/widgets/AnsiText.h"
#include "app/widgets/DialogFont.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace sheetwindow {
namespace {

constexpr int TopPanelHeight = 25;
constexpr int StatusBarHeight = 20;
// Room around the page when the window is sized to it.
constexpr int PageMargin = 50;
constexpr int SmallestFontPoints = PrintFontSetting::SmallestPoints;
// Both ends count, hence the + 1: sizes 6 to 12 would make 7 choices.
constexpr int FontChoices = PrintFontSetting::LargestPoints - SmallestFontPoints + 1;

QString Text(const char* key, int line)
{
    return widgets::FromAnsi(sheet::GTex().GetLine(key, line));
}

int Scaled(int value, int to, int from)
{
    // The product is taken in 64 bits so that it cannot overflow, and the result drops its
    // fraction: 4960 pixels at 600 per inch become 793 at 96. A zero resolution divides by 1.
    return static_cast<int>(int64_t{value} * to / std::max(1, from));
}

CellRect Scaled(const CellRect& rect, int to, int from)
{
    return {Scaled(rect.left, to, from), Scaled(rect.top, to, from), Scaled(rect.right, to, from),
            Scaled(rect.bottom, to, from)};
}

} // namespace

cuiPreview::cuiPreview(QWidget* owner, const QString& caption, PageFrameTexts texts, int& fontPoints,
                       ScreenColWidths widths)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      texts_(std::move(texts)),
      widths_(widths),
      fontPoints_(fontPoints),
      screenPixelsPerInch_(ScreenPixelsPerInch())
{
    setWindowTitle(caption);
    setFont(widgets::DialogFont());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* top = new QWidget(this);
    top->setFixedHeight(TopPanelHeight);
    BuildToolBar(top);
    layout->addWidget(top);

    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::Box);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setStyleSheet("QScrollArea { background: #555555; }");
    scroll_->viewport()->setStyleSheet("background: #555555;");
    image_ = new QLabel;
    image_->setAlignment(Qt::AlignCenter);
    scroll_->setWidget(image_);
    // The viewport's resizes are watched, since a fitted page must be scaled anew when its room
    // changes.
    scroll_->viewport()->installEventFilter(this);
    layout->addWidget(scroll_, 1);

    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    status_ = new QLabel(" 1 / 1", status);
    status_->setFixedWidth(80);
    status_->setFrameShape(QFrame::Panel);
    status_->setFrameShadow(QFrame::Sunken);
    auto* second = new QLabel(status);
    second->setFrameShape(QFrame::Panel);
    second->setFrameShadow(QFrame::Sunken);
    status->addWidget(status_);
    status->addWidget(second, 1);
    layout->addWidget(status);
}

void cuiPreview::BuildToolBar(QWidget* top)
{
    auto* row = new QHBoxLayout(top);
    row->setContentsMargins(4, 0, 0, 0);
    auto* bar = new QToolBar(top);
    bar->setIconSize({16, 16});
    row->addWidget(bar);
    // A positive width makes a text button of that width; zero makes an icon button with the text
    // as its tool tip. The object name is what Button and Zoomed look up, so it must stay the same
    // in both places.
    const auto button = [&](const char* name, const QString& text, QStyle::StandardPixmap icon, int width) {
        auto* made = new QToolButton(bar);
        made->setObjectName(name);
        made->setText(text);
        if (width > 0) {
            made->setToolButtonStyle(Qt::ToolButtonTextOnly);
            made->setFixedWidth(width);
        } else {
            made->setIcon(style()->standardIcon(icon));
            made->setToolTip(text);
        }
        bar->addWidget(made);
        return made;
    };
    connect(button("Print", "&Print", {}, 70), &QToolButton::clicked, this, [this] {
        // Set before the dialog ends, because ShowPreview returns this flag and not the result of
        // exec.
        print_ = true;
        accept();
    });
    bar->addSeparator();
    connect(button("Setting", "&Setting", {}, 70), &QToolButton::clicked, this, [this] { FontSizeDialog(); });
    bar->addSeparator();
    connect(button("Top Page", "Top Page", QStyle::SP_MediaSkipBackward, 0), &QToolButton::clicked, this,
            [this] { ShowPage(0); });
    connect(button("Previous Page", "Previous Page", QStyle::SP_MediaSeekBackward, 0), &QToolButton::clicked, this,
            [this] { ShowPage(current_ - 1); });
    pageEdit_ = new QLineEdit("1", bar);
    pageEdit_->setFixedWidth(30);
    pageEdit_->setMaxLength(3);
    pageEdit_->setAttribute(Qt::WA_InputMethodEnabled, false);
    // Digits, '.' and the characters '!' to '(' may be typed; others drop.
    pageEdit_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9.!-(]*"), pageEdit_));
    bar->addWidget(pageEdit_);
    // The box counts from 1 and pages from 0, so "12" asks for page 11. Text that is no number
    // reads as 0 and asks for -1, which ShowPage turns into the first page.
    connect(pageEdit_, &QLineEdit::returnPressed, this,
            [this] { ShowPage(pageEdit_->text().trimmed().toInt() - 1); });
    countLabel_ = new QLabel(" / 1", bar);
    countLabel_->setTextFormat(Qt::PlainText);
    bar->addWidget(countLabel_);
    connect(button("Next Page", "Next Page", QStyle::SP_MediaSeekForward, 0), &QToolButton::clicked, this,
            [this] { ShowPage(current_ + 1); });
    connect(button("Last Page", "Last Page", QStyle::SP_MediaSkipForward, 0), &QToolButton::clicked, this,
            [this] { ShowPage(PageCount() - 1); });
    bar->addSeparator();
    QToolButton* zoom = button("Zoom", "Zoom", QStyle::SP_FileDialogContentsView, 0);
    zoom->setCheckable(true);
    connect(zoom, &QToolButton::toggled, this, [this](bool on) { SetZoom(on); });
    setTabOrder(pageEdit_, findChild<QToolButton*>("Print"));
    setTabOrder(findChild<QToolButton*>("Print"), findChild<QToolButton*>("Setting"));
}

QToolButton& cuiPreview::Button(const char* name)
{
    // The result is used unchecked, so the name must be one given in BuildToolBar.
    return *findChild<QToolButton*>(name);
}

bool cuiPreview::Zoomed() const
{
    // The button's checked state is the only record of the zoom.
    return findChild<QToolButton*>("Zoom")->isChecked();
}

QString cuiPreview::StatusText() const
{
    return status_->text();
}

void cuiPreview::Prepare(int printerPixelsPerInch, QSize pagePixels)
{
    // Starts a new job: the old pages go, and the bitmap takes the page's size in screen pixels. A
    // page of 4960 x 7016 at 600 per inch gives 793 x 1122 on a screen of 96. At least one pixel
    // each way keeps the image valid.
    printerPixelsPerInch_ = printerPixelsPerInch;
    printerPageWidth_ = pagePixels.width();
    pages_.clear();
    current_ = 0;
    bitmap_ = QImage(std::max(1, Scaled(pagePixels.width(), screenPixelsPerInch_, printerPixelsPerInch)),
                     std::max(1, Scaled(pagePixels.height(), screenPixelsPerInch_, printerPixelsPerInch)),
                     QImage::Format_RGB32);
    // The size wished for, kept apart from the real one so that PlaceInWorkArea can start from it
    // again. A bitmap of 793 x 1122 asks for 843 x 1217.
    wanted_ = QSize(bitmap_.width() + PageMargin, bitmap_.height() + TopPanelHeight + StatusBarHeight + PageMargin);
    resize(wanted_);
}

QMargins cuiPreview::Frame() const
{
    // The frame's thickness on each side is the gap between the window's outer and inner
    // rectangles.
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// The window, frame and all, within the work area of its screen and
// centred in it.
void cuiPreview::PlaceInWorkArea()
{
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shown)
        return;
    const QRect area = shown->availableGeometry();
    create();   // the platform window knows the frame's size
    // Recorded before the resize and move below, whose events call FollowFrame; with the old value
    // still there, it would place the window again from within.
    fittedFrame_ = Frame();
    const QSize frame(fittedFrame_.left() + fittedFrame_.right(), fittedFrame_.top() + fittedFrame_.bottom());
    // The frame is taken off first, as resize sets the inner size. With a frame of 16 x 39 in a
    // 1920 x 1040 area, a wish for 843 x 1217 gives 843 x 1001, and the outer 859 x 1040 is placed
    // 530 from the left and 0 from the top.
    resize(wanted_.boundedTo(area.size() - frame));
    const QSize outer = size() + frame;
    move(area.left() + std::max(0, (area.width() - outer.width()) / 2),
         area.top() + std::max(0, (area.height() - outer.height()) / 2));
}

void cuiPreview::FollowFrame()
{
    // The frame's real size may be known only once the window is shown. The window is placed again
    // only when that size differs from the one it was fitted to, so a user's own moves are left
    // alone.
    if (isVisible() && Frame() != fittedFrame_)
        PlaceInWorkArea();
}

void cuiPreview::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    FollowFrame();
}

void cuiPreview::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    FollowFrame();
}

void cuiPreview::AddPage(const PrintedPage& page)
{
    // The list holds a copy in screen pixels for drawing, while printable_ keeps the area in
    // printer pixels, which Repaginate needs.
    PrintedPage scaled = page;
    scaled.printable = Scaled(page.printable, screenPixelsPerInch_, printerPixelsPerInch_);
    scaled.block = Scaled(page.block, screenPixelsPerInch_, printerPixelsPerInch_);
    printable_ = page.printable;
    pages_.push_back(std::move(scaled));
}

bool cuiPreview::ShowPreview()
{
    // Without pages no dialog opens, and the answer is the same as for a closed one.
    if (pages_.empty())
        return false;
    // Cleared so that a Print from an earlier showing does not count for this one.
    print_ = false;
    ShowPage(0);
    PlaceInWorkArea();
    exec();
    return print_;
}

void cuiPreview::ShowPage(int page)
{
    // Callers may pass one page too few or too many: of 3 pages, -1 gives 0 and 3 gives 2. With no
    // pages it is 0.
    current_ = std::clamp(page, 0, std::max(0, PageCount() - 1));
    // The white area starts one pixel in, which leaves a black line around the page.
    bitmap_.fill(Qt::black);
    {
        // The painter lives in its own block so that it has finished with the bitmap before
        // SetZoom reads it.
        QPainter painter(&bitmap_);
        painter.fillRect(1, 1, bitmap_.width() - 2, bitmap_.height() - 2, Qt::white);
        if (!pages_.empty()) {
            QtPageSurface surface(&painter, screenPixelsPerInch_, bitmap_.width());
            SheetPaginator(surface, texts_, widths_)
                .DrawPreviewPage(pages_[static_cast<std::size_t>(current_)], fontPoints_);
        }
    }
    // Called with the zoom unchanged, to put the newly drawn bitmap on the label.
    SetZoom(Zoomed());
    const bool first = current_ == 0;
    const bool last = current_ >= PageCount() - 1;
    Button("Top Page").setEnabled(!first);
    Button("Previous Page").setEnabled(!first);
    Button("Next Page").setEnabled(!last);
    Button("Last Page").setEnabled(!last);
    pageEdit_->setText(QString::number(current_ + 1));
    pageEdit_->setCursorPosition(pageEdit_->text().size());
    countLabel_->setText(QString(" / %1").arg(PageCount()));
    status_->setText(QString(" %1 / %2").arg(current_ + 1).arg(PageCount()));
    update();
}

void cuiPreview::SetZoom(bool on)
{
    QPixmap shown = QPixmap::fromImage(bitmap_);
    if (!on) {
        // The fitted page keeps its shape: 793 x 1122 in a room of 796 x 596 becomes about 421 x
        // 596. The lower limit of 1 x 1 covers a viewport smaller than the 4 pixels taken off.
        const QSize room = scroll_->viewport()->size() - QSize(4, 4);
        shown = shown.scaled(room.expandedTo({1, 1}), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    image_->setPixmap(shown);
    image_->resize(shown.size());
    // A fitted label fills the viewport and centres the page; a zoomed one keeps the bitmap's
    // size, so that the scroll area can scroll it.
    scroll_->setWidgetResizable(!on);
}

bool cuiPreview::eventFilter(QObject* watched, QEvent* event)
{
    // A zoomed page does not depend on the viewport's size and is left as it is.
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize && !Zoomed())
        SetZoom(false);
    return QDialog::eventFilter(watched, event);
}

void cuiPreview::Scroll(bool vertical, int lines)
{
    QScrollBar* bar = vertical ? scroll_->verticalScrollBar() : scroll_->horizontalScrollBar();
    // The bar itself keeps the value within its range.
    bar->setValue(bar->value() + lines * bar->singleStep());
}

void cuiPreview::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageUp: ShowPage(current_ - 1); return;
    case Qt::Key_PageDown: ShowPage(current_ + 1); return;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int step = event->key() == Qt::Key_Up ? -1 : 1;
        // Up and down scroll a zoomed page, but turn pages when the whole page is in view.
        if (Zoomed())
            Scroll(true, step);
        else
            ShowPage(current_ + step);
        return;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (Zoomed()) {
            Scroll(false, event->key() == Qt::Key_Left ? -1 : 1);
            return;
        }
        break;
    // Stopped here because QDialog would answer Enter by pressing a default button. The page box
    // passes the key on after its own returnPressed.
    case Qt::Key_Return:
    case Qt::Key_Enter: return;
    default: break;
    }
    QDialog::keyPressEvent(event);
}

void cuiPreview::FontSizeDialog()
{
    QDialog dialog(this, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setWindowTitle("Setting");
    dialog.setFont(widgets::DialogFont());
    auto* label = new QLabel("Font Size: ", &dialog);
    auto* list = new QComboBox(&dialog);
    for (int item = 1; item <= FontChoices; ++item)
        list->addItem(QString::number(item));
    // Index 0 stands for the smallest size, and a size outside the range selects the nearest end.
    list->setCurrentIndex(std::clamp(fontPoints_ - SmallestFontPoints, 0, FontChoices - 1));
    const QFontMetrics metrics(dialog.font());
    label->adjustSize();
    label->setGeometry(10, 10, label->width(), list->sizeHint().height());
    list->setGeometry(10 + label->width() + 10, 10, 2 * metrics.horizontalAdvance("WWW") + 24,
                      list->sizeHint().height());
    auto* ok = new QPushButton(Text("GI_AppInd_Button_OkCancel", 0), &dialog);
    auto* cancel = new QPushButton(Text("GI_AppInd_Button_OkCancel", 1), &dialog);
    const int width = metrics.horizontalAdvance(Text("GI_AppInd_Opt_ComSel_SizeOfButtons", 0)) + 16;
    const int height = 2 * metrics.height();
    const int y = label->geometry().bottom() + 1 + 10;
    ok->setGeometry(10, y, width, height);
    cancel->setGeometry(10 + width + 10, y, width, height);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    // The wider of the two rows sets the width. QRect's right() is the last pixel inside, hence +
    // 1 before the margin of 10.
    dialog.setFixedSize(std::max(cancel->geometry().right() + 1 + 10, list->geometry().right() + 1 + 10),
                        y + height + 10);
    if (dialog.exec() == QDialog::Accepted) {
        // Repaginate reads the new size, so it is stored first. The view then returns to the first
        // page, as Repaginate resets current_; Cancel changes nothing.
        fontPoints_ = list->currentIndex() + SmallestFontPoints;
        Repaginate();
        ShowPage(current_);
    }
    pageEdit_->setFocus();
}

void cuiPreview::Repaginate()
{
    // The specs are gathered before the pages are cleared, as the pages are their only source
    // here. A sheet of several pages counts once, in order of first appearance: pages of A, A, B
    // give A, B.
    std::vector<std::string> specs;
    for (const PrintedPage& page : pages_) {
        if (std::find(specs.begin(), specs.end(), page.spec) == specs.end())
            specs.push_back(page.spec);
    }
    // Measured at the printer's resolution and page width, with no painter as nothing is drawn.
    QtPageSurface measuring(nullptr, printerPixelsPerInch_, printerPageWidth_);
    SheetPaginator paginator(measuring, texts_, widths_);
    SheetPaginator::Options options;
    options.checkPrintable = false;
    pages_.clear();
    options.addPage = [this](const PrintedPage& page) { AddPage(page); };
    // Copied because AddPage writes printable_ while the loop runs.
    const CellRect printable = printable_;
    for (const std::string& spec : specs)
        paginator.PrintSheet(spec, printable, fontPoints_, options);
    current_ = 0;
}

} // namespace sheetwindow
