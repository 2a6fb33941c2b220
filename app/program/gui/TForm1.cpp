#include "app/program/gui/TForm1.h"

#include "app/core/TimerService.h"
#include "app/core/gui/AnsiText.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/FormDefaultPlacement.h"
#include "app/skin/SkinResources.h"
#include "app/skin/SkinSheets.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace program {
namespace {

constexpr int kTitleHeight = 20;        // a press above this moves the bar
constexpr int kControlBarTitleStrip = 20; // the bar's own strip on the menu-bar sheet
constexpr int kBarWidth = 79;
constexpr int kBarHeight = 57;
constexpr int kKeyTop = 23;
constexpr int kKeySide = 31;
constexpr int kPowerIconRow = 0;
constexpr int kExitIconRow = 15;
constexpr int kLooksPerIcon = 4;
constexpr int kLookNormal = 0;
constexpr int kLookPressed = 1;
constexpr int kLookPressedLit = 2;
constexpr int kLookLit = 3;
constexpr int kFontPixels = 15;
// The title's plate on the strip (the about image), and the room the title
// leaves at each of its ends.
constexpr QRect kTitlePlate{4, 2, 71, 17};
constexpr int kTitleMargin = 3;
constexpr int kSmallestTitlePixels = 6;
constexpr int kPowerKey = 1;
constexpr int kExitKey = 2;

int SheetIndexOf(std::string_view name)
{
    const auto sheets = skin::SkinSheets::ControlBarSheets();
    for (size_t i = 0; i < sheets.size(); ++i) {
        if (sheets[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

// The font at the largest pixel size, down from its own, at which the text
// fits the width.
QFont FittedFont(QFont font, const QString& text, int width)
{
    while (font.pixelSize() > kSmallestTitlePixels && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

core::WindowRect ToWindowRect(const QRect& rect)
{
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

} // namespace

TForm1::TForm1(platform::Registry& registry, const Folders& folders)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , prompts_([this] { return title_; }, this)
{
    setFixedSize(kBarWidth, kBarHeight);
    LoadSkinSheets();
    logic_ = std::make_unique<ControlBarLogic>(ControlBarLogic::Setup{
        registry, prompts_, core::CurrentTimerService(), folders.program, folders.data, [this](const std::string& title) {
            title_ = title;
            setWindowTitle(core::FromAnsi(title));
            QGuiApplication::setApplicationDisplayName(core::FromAnsi(title));
        },
        [this] { update(); }});
    pump_ = std::make_unique<platform::MessagePump>(logic_->Window());
    QFont barFont(logic_->Japanese() ? QStringLiteral("Noto Sans CJK JP") : QStringLiteral("DejaVu Sans"));
    barFont.setPixelSize(kFontPixels);
    setFont(barFont);
    PlaceFromSettings();
}

TForm1::~TForm1()
{
    if (!closed_)
        logic_->FormClose();
    pump_.reset();
    logic_.reset();
}

void TForm1::InitMainFormLink()
{
    logic_->InitMainFormLink();
}

QRect TForm1::PowerKeyRect()
{
    return {4, kKeyTop, kKeySide, kKeySide};
}

QRect TForm1::ExitKeyRect()
{
    return {kBarWidth - 4 - kKeySide, kKeyTop, kKeySide, kKeySide};
}

void TForm1::LoadSkinSheets()
{
    for (const skin::SheetInfo& sheet : skin::SkinSheets::ControlBarSheets())
        sheets_.push_back(skin::SkinResources::Load(sheet.name));
}

void TForm1::PlaceFromSettings()
{
    const ControlBarLogic::Position stored = logic_->GetPosition();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const core::WindowRect workArea = ToWindowRect(screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768));
    const core::WindowRect placed = core::PlaceFormDefault(
        core::FormKind::ControlBar, {stored.left, stored.top, width(), height()}, workArea);
    move(placed.left, placed.top);
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    logic_->FormShow();
}

void TForm1::CloseForSignal()
{
    if (!closed_) {
        logic_->FormClose();
        closed_ = true;
    }
    close();
    QCoreApplication::quit();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (closed_ || !logic_->QueryCloseEditors()) {
        event->setAccepted(closed_);
        return;
    }
    logic_->FormClose();
    closed_ = true;
    event->accept();
}

void TForm1::DrawCell(QPainter& painter, QPoint at, int sheetIndex, const QRect& cell) const
{
    if (sheetIndex >= 0 && !sheets_[sheetIndex].isNull())
        painter.drawImage(at, sheets_[sheetIndex], cell);
}

void TForm1::DrawMenuIcon(QPainter& painter, const QRect& place, int row, int look) const
{
    const std::optional<skin::SheetCell> cell = skin::SkinSheets::MenuIcon(row * kLooksPerIcon + look);
    if (cell)
        DrawCell(painter, place.topLeft(), SheetIndexOf(cell->sheet), cell->rect);
}

void TForm1::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x30, 0x32, 0x36));
    if (const auto title = skin::SkinSheets::TitleBar(kControlBarTitleStrip))
        DrawCell(painter, {0, 0}, SheetIndexOf(title->sheet), title->rect);
    painter.setPen(Qt::white);
    painter.setFont(FittedFont(font(), windowTitle(), kTitlePlate.width() - 2 * kTitleMargin));
    painter.drawText(kTitlePlate, Qt::AlignCenter, windowTitle());

    const bool lit = core::ControlBar.LinkPowered != 0;
    const bool powerPressed = pressedKey_ == kPowerKey;
    DrawMenuIcon(painter, PowerKeyRect(), kPowerIconRow,
                 lit ? (powerPressed ? kLookPressedLit : kLookLit) : (powerPressed ? kLookPressed : kLookNormal));
    DrawMenuIcon(painter, ExitKeyRect(), kExitIconRow, pressedKey_ == kExitKey ? kLookPressed : kLookNormal);
}

void TForm1::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    if (at.y() < kTitleHeight) {
        if (windowHandle())
            windowHandle()->startSystemMove();
        return;
    }
    pressedKey_ = PowerKeyRect().contains(at) ? kPowerKey : ExitKeyRect().contains(at) ? kExitKey : 0;
    update();
}

void TForm1::mouseReleaseEvent(QMouseEvent* event)
{
    const int key = pressedKey_;
    pressedKey_ = 0;
    update();
    const QPoint at = event->position().toPoint();
    if (key == kPowerKey && PowerKeyRect().contains(at))
        logic_->OnPowerKey();
    else if (key == kExitKey && ExitKeyRect().contains(at))
        close();
}

void TForm1::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    logic_->SetPosition({x(), y()});
}

} // namespace program
