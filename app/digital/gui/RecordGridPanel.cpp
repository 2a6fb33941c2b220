/*
 * Builds a raised frame around one RecordGrid. The grid is created as a child of the frame, gets a
 * font sized in pixels and fills the frame up to an even margin, so it is destroyed together with
 * the panel.
 */
#include "app/digital/gui/RecordGridPanel.h"

#include "app/digital/gui/RecordGrid.h"

#include <QVBoxLayout>

namespace digital {
namespace {

constexpr int kBevelWidth = 3;
constexpr int kGridMargin = 5;
constexpr int kGridFontPixels = 11;

} // namespace

RecordGridPanel::RecordGridPanel(QWidget* parent, std::span<const GridColumn> columns)
    : QFrame(parent), grid_(new RecordGrid(this, columns))
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(kBevelWidth);
    QFont gridFont(QStringLiteral("Verdana"));
    gridFont.setPixelSize(kGridFontPixels);
    grid_->setFont(gridFont);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kGridMargin, kGridMargin, kGridMargin, kGridMargin);
    layout->addWidget(grid_);
}

} // namespace digital
