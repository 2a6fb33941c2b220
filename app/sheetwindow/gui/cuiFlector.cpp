/*
 * Opens a popup around one compact sheet and keeps it until a choice, a key or an event ends it.
 * The constructor does the whole opening in order: build the sheet, size the window to it, set the
 * cursor, place and show the window, then listen for events. Closing deletes the object, so the
 * destructor is where the listener is removed and the closed hook runs.
 */
#include "app/sheetwindow/gui/cuiFlector.h"

#include "app/sheet/EventNumbers.h"
#include "app/sheet/SheetFactory.h"
#include "app/sheetwindow/PlaceNearCell.h"
#include "app/sheetwindow/gui/SheetWindow.h"
#include "app/sheetwindow/gui/cuiGrid.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

namespace sheetwindow {

// The owner is kept only as an address to compare with the one a destroy event carries. It is null
// when the owner is not a SheetGridView.
cuiFlector::cuiFlector(QWidget* owner, const cells::cmcCellCapsule& capsule, sheet::cmcGTex& texts,
                       const std::string& spec, const CellRect& cellOnScreen)
    : QWidget(owner, Qt::Popup | Qt::FramelessWindowHint),
      ownerView_(dynamic_cast<SheetGridView*>(owner))
{
    setAttribute(Qt::WA_DeleteOnClose);
    const sheet::SheetSpecParts parts = sheet::SplitSheetSpec(spec);
    auto sheet = std::make_unique<cuiSheet>(&capsule, 0, 0, texts, parts.name);
    sheet->SetSpec(spec);
    sheet->SetParams(parts.params);
    sheet->SetFontPercent(SheetFontPercent(sheet::SplitSheetSpec(capsule.sheetSpec).state));
    sheet->SetCompact(true);
    sheet_ = new SheetWindow(this, std::move(sheet));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sheet_);
    sheet_->Build();
    sheet_->Grid().installEventFilter(this);

    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect work = screen->availableGeometry();
    QSize size = sheet_->OverflowSize();
    if (size.width() > work.width() || size.height() > work.height()) {
        // The bars take room from the sheet, so their thickness is added before the size is
        // capped. With bars of 17 pixels, a 300 x 5000 sheet becomes 317 x 5017, then 317 x 1040
        // on a work area 1040 high.
        sheet_->Grid().setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        sheet_->Grid().setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        size = sheet_->OverflowSize() + QSize(sheet_->Grid().verticalScrollBar()->sizeHint().width(),
                                              sheet_->Grid().horizontalScrollBar()->sizeHint().height());
        size = size.boundedTo(work.size());
    } else {
        sheet_->Grid().setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        sheet_->Grid().setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    resize(size);
    sheet_->Sheet().ResetScroll();
    PlaceOnCurrentValue(capsule.valueText);
    // QRect's right() and bottom() are the last pixels inside, hence the + 1 for edges just
    // outside.
    const WindowPlace place = PlaceNearCell(cellOnScreen, size.width(), size.height(),
                                            {work.left(), work.top(), work.right() + 1, work.bottom() + 1});
    move(place.left, place.top);
    show();
    sheet_->Grid().setFocus(Qt::PopupFocusReason);
    sheet::EvMan().AddListener(OnEvent, this);
}

cuiFlector::~cuiFlector()
{
    // Removed first, so that no event reaches an object already being torn down.
    sheet::EvMan().RemoveListener(OnEvent, this);
    if (closed_)
        closed_();
}

void cuiFlector::PlaceOnCurrentValue(const std::string& valueText)
{
    cuiSheet& sheet = sheet_->Sheet();
    for (int row = 0; row < sheet.RowCount(); ++row) {
        for (int col = 0; col < sheet.ColCount(); ++col) {
            // The first match by rows wins when texts repeat; without a match the cursor stays
            // where it was.
            if (sheet.IsSelectable(col, row) && sheet.GetCell(col, row).GetText() == valueText) {
                sheet.PlaceCursor(col, row);
                return;
            }
        }
    }
}

void cuiFlector::OnEvent(void* user, const sheet::cmcEvent& event)
{
    auto* self = static_cast<cuiFlector*>(user);
    const bool ownerGone = event.number == sheet::EvSheetDestroyed
                           && reinterpret_cast<const void*>(event.b) == self->ownerView_;
    if (ownerGone) {
        // The destructor skips an empty hook, so nothing is called back once the opening sheet has
        // gone.
        self->closed_ = nullptr;
        self->close();
    } else if (event.number == sheet::EvCommitEdits) {
        self->close();
    }
}

bool cuiFlector::eventFilter(QObject* watched, QEvent* event)
{
    // The grid has the focus, so its keys are caught here before it sees them.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace sheetwindow
