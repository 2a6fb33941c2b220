#include "app/panels/gui/SkinnedPanel.h"

#include "app/skin/SkinBlits.h"
#include "app/skin/SkinResources.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace panels {

namespace {

// Title button sprites: minimise and close at rest; +1 hovered, +2 held,
// +3 without the focus.
constexpr int MinSprite = 0;
constexpr int CloseSprite = 6;
constexpr int InactiveOffset = 3;

} // namespace

SkinnedPanel::SkinnedPanel(const skin::ControlBarSheets& sheets, const core::RegistryHelper& registry,
                           std::string placementKey, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      ImageMin(new QLabel(this)),
      ImageClose(new QLabel(this)),
      sheets_(sheets),
      registry_(registry),
      placementKey_(std::move(placementKey))
{
    setWindowTitle(QApplication::applicationDisplayName());
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (QLabel* button : {ImageMin, ImageClose}) {
        button->setAttribute(Qt::WA_Hover);
        button->installEventFilter(this);
    }
    DrawTitleButtons();
}

SkinnedPanel::~SkinnedPanel()
{
    const std::string key = std::string(core::SettingsRootKey) + placementKey_;
    const auto hive = platform::Hive::CurrentUser;
    registry_.RegWriteInt(hive, key, "Visible", componentVisible_ ? 1 : 0);
    registry_.RegWriteInt(hive, key, "Top", static_cast<uint32_t>(y()));
    registry_.RegWriteInt(hive, key, "Left", static_cast<uint32_t>(x()));
}

void SkinnedPanel::LoadBaseBitmaps(const char* base, int titleStrip)
{
    unfocused_ = skin::SkinResources::Load(base);
    focused_ = unfocused_;
    QImage title;
    skin::DrawTitleBar(sheets_, title, titleStrip);
    QPainter(&focused_).drawImage(0, 0, title);
    setFixedSize(unfocused_.size());
    DrawTitleButtons();
    update();
}

void SkinnedPanel::paintEvent(QPaintEvent* event)
{
    if (event->rect().isEmpty())
        return;
    QPainter(this).drawImage(0, 0, isActiveWindow() ? focused_ : unfocused_);
}

void SkinnedPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    componentVisible_ = true;
    Shown();
}

void SkinnedPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        DrawTitleButtons();
        update();
    }
    QWidget::changeEvent(event);
}

void SkinnedPanel::DrawTitleButtons()
{
    const int inactive = isActiveWindow() ? 0 : InactiveOffset;
    const auto look = [inactive](const TitleButtonState& state, int sprite) {
        return sprite + (state.pressed ? 2 : state.hovered ? 1 : 0) + inactive;
    };
    for (const auto& [button, index] : {std::pair{ImageMin, look(minState_, MinSprite)},
                                        std::pair{ImageClose, look(closeState_, CloseSprite)}}) {
        QImage picture;
        skin::DrawTitleButton(sheets_, picture, index);
        button->setPixmap(QPixmap::fromImage(picture));
    }
}

bool SkinnedPanel::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<QLabel*>(watched);
    if (button != ImageMin && button != ImageClose)
        return QWidget::eventFilter(watched, event);
    TitleButtonState& state = button == ImageMin ? minState_ : closeState_;
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
        state.hovered = event->type() == QEvent::HoverEnter;
        break;
    case QEvent::MouseButtonPress:
        state.pressed = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        break;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool click = state.pressed && mouse->button() == Qt::LeftButton &&
                           button->rect().contains(mouse->position().toPoint());
        state.pressed = false;
        DrawTitleButtons();
        if (click)
            TitleButtonClicked(button);
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
    DrawTitleButtons();
    return event->type() == QEvent::MouseButtonPress;
}

void SkinnedPanel::TitleButtonClicked(QLabel* button)
{
    if (button == ImageClose) {
        hide();
        componentVisible_ = false;
        return;
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->showMinimized();
    }
}

} // namespace panels
