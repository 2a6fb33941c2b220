/*
 * Keeps two finished backgrounds, one for the active window and one for the inactive, and paints
 * the exposed region from whichever fits. LoadBaseBitmaps builds both and replaces what was there,
 * so DrawOnBaseBitmaps has to follow it each time. A change of activation redraws the title
 * buttons and the background together. The registry and the sheets are held by reference and must
 * outlive the panel, whose destructor still writes to the registry.
 */
#include "app/panels/gui/SkinnedPanel.h"

#include "app/panels/gui/TitleButtons.h"
#include "app/skin/SkinBlits.h"
#include "app/skin/SkinResources.h"
#include "app/panels/gui/RegionPaint.h"
#include "app/panels/gui/SkinLabel.h"

#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

namespace panels {

SkinnedPanel::SkinnedPanel(const skin::ControlBarSheets& sheets, const core::RegistryHelper& registry,
                           std::string placementKey, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      ImageMin(new SkinLabel(this)),
      ImageClose(new SkinLabel(this)),
      sheets_(sheets),
      registry_(registry),
      placementKey_(std::move(placementKey)),
      titleButtons_(new TitleButtons(sheets, ImageMin, ImageClose, [this] {
          // hide() alone leaves the panel wanted; it is Closed() that clears the flag by default,
          // and an override of it finds the window already hidden.
          hide();
          Closed();
      }))
{
    setWindowTitle(QApplication::applicationName());
    setAttribute(Qt::WA_OpaquePaintEvent);
}

SkinnedPanel::~SkinnedPanel()
{
    const std::string key = core::SettingsKey(placementKey_);
    const auto hive = platform::Hive::CurrentUser;
    registry_.RegWriteInt(hive, key, "Visible", componentVisible_ ? 1 : 0);
    // Negative coordinates, as on a screen left of the primary one, wrap: -8 is written as
    // 4294967288 and has to be read back as a signed value.
    registry_.RegWriteInt(hive, key, "Top", static_cast<uint32_t>(y()));
    registry_.RegWriteInt(hive, key, "Left", static_cast<uint32_t>(x()));
}

void SkinnedPanel::LoadBaseBitmaps(const char* base, int titleStrip, int unfocusedStrip)
{
    unfocused_ = skin::SkinResources::Load(base);
    // The two images share their pixels until a painter writes to one, which then gets its own
    // copy, so the strip drawn next stays off unfocused_.
    focused_ = unfocused_;
    QImage title;
    skin::DrawTitleBar(sheets_, title, titleStrip);
    QPainter(&focused_).drawImage(0, 0, title);
    if (unfocusedStrip >= 0) {
        skin::DrawTitleBar(sheets_, title, unfocusedStrip);
        QPainter(&unfocused_).drawImage(0, 0, title);
    }
    setFixedSize(unfocused_.size());
    titleButtons_->Redraw();
    update();
}

void SkinnedPanel::DrawOnBaseBitmaps(const QImage& picture, QPoint at)
{
    QPainter(&focused_).drawImage(at, picture);
    QPainter(&unfocused_).drawImage(at, picture);
    update();
}

void SkinnedPanel::paintEvent(QPaintEvent* event)
{
    if (event->rect().isEmpty())
        return;
    QPainter painter(this);
    DrawImageInRegion(painter, isActiveWindow() ? focused_ : unfocused_, event->region());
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
        titleButtons_->Redraw();
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace panels
