/*
 * Runs the flag-bits pop-up from opening to write-back. The constructor builds a sheet over bits_,
 * which holds the value being edited, then sizes, places and shows the window. Every way of
 * closing passes through closeEvent, which accepts the value unless Cancel has marked it as
 * discarded. The destructor then takes down the sheet and calls the closed hook.
 */
#include "app/sheetwindow/gui/cuiFBitsR.h"

#include "app/sheet/CellNames.h"
#include "app/sheet/EventNumbers.h"
#include "app/sheet/SheetFactory.h"
#include "app/sheetwindow/PlaceNearCell.h"
#include "app/sheetwindow/gui/SheetWindow.h"
#include "app/sheetwindow/gui/cuiGrid.h"
#include "app/widgets/AnsiText.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace sheetwindow {
namespace {

constexpr int PanelBorder = 5;
constexpr int ButtonGap = 8;
constexpr int OuterBevel = 2;
// In the form ResolveColour reads: index 8 gives 0x000000 and index 14 gives 0xFFFFFF.
constexpr core::ColorValue clWindowText = 0x80000008;
constexpr core::ColorValue clHighlightText = 0x8000000E;

} // namespace

// Keeps its own copy of the capsule for the later write-back. ownerView_ is null when the owner is
// not a sheet view; it serves only to recognise the owner in events.
cuiFBitsR::cuiFBitsR(QWidget* owner, const cells::cmcCellCapsule& capsule, sheet::cmcGTex* texts, const Flags& flags,
                     const std::string* spec, const CellRect& cellOnScreen)
    : QWidget(owner, Qt::Popup | Qt::FramelessWindowHint),
      ownerView_(dynamic_cast<SheetGridView*>(owner)),
      saved_(capsule),
      bits_(flags.value, flags.first, flags.last, flags.labelKind, flags.drawingKind)
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto* outer = new QFrame(this);
    outer->setFrameStyle(QFrame::Panel | QFrame::Raised);
    outer->setLineWidth(OuterBevel);
    auto* windowLayout = new QVBoxLayout(this);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->addWidget(outer);
    auto* layout = new QVBoxLayout(outer);
    layout->setContentsMargins(OuterBevel + PanelBorder, OuterBevel + PanelBorder, OuterBevel + PanelBorder,
                               OuterBevel + PanelBorder);

    std::unique_ptr<cuiSheet> sheet;
    // The caller's sheet needs both spec and texts; if either is missing, the dialog uses its
    // private definition.
    if (spec && texts) {
        const sheet::SheetSpecParts parts = sheet::SplitSheetSpec(*spec);
        sheet = std::make_unique<cuiSheet>(&saved_, 1, 0, *texts, parts.name);
        sheet->SetSpec(*spec);
        sheet->SetParams(parts.params);
    } else {
        privateTexts_ = std::make_unique<sheet::cmcGTex>();
        privateTexts_->SetBuiltinText(bits_.Definition());
        sheet = std::make_unique<cuiSheet>(&saved_, 1, 0, *privateTexts_, "GI_Sheet_FBitsR");
    }
    // The sheet holds a pointer to bits_, which as a member outlives it: the destructor deletes
    // the sheet in its body.
    sheet->SetCellEngine(FlagBitsSheet::Engine, &bits_);
    sheet_ = new SheetWindow(outer, std::move(sheet));
    layout->addWidget(sheet_);
    sheet_->Build();
    sheet_->SetCellDecorator([this](CellCanvas& canvas, GridCell cell, const CellRect& rect) {
        Decorate(canvas, cell, rect);
    });
    bits_.SetRepaint([this](int) { sheet_->Sheet().RefreshAll(); });
    sheet_->Grid().setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sheet_->Grid().setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sheet_->Grid().installEventFilter(this);

    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(0, PanelBorder, 0, 0);
    buttons->setSpacing(ButtonGap);
    buttons->addStretch();
    ok_ = new QPushButton(widgets::FromAnsi(sheet::GTex().GetLine("GI_AppInd_Button_OkCancel", 0)), outer);
    cancel_ = new QPushButton(widgets::FromAnsi(sheet::GTex().GetLine("GI_AppInd_Button_OkCancel", 1)), outer);
    ok_->setDefault(true);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, [this] { Accept(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { Cancel(); });

    const QSize sheetSize = sheet_->OverflowSize();
    const int buttonsWidth = ok_->sizeHint().width() + cancel_->sizeHint().width() + ButtonGap;
    const int frame = 2 * (OuterBevel + PanelBorder);
    // The wider of sheet and button row decides. A sheet 100 wide with two buttons of 75 gives
    // max(100, 158 + 10 + 8) + 14 = 190.
    const int width = std::max(sheetSize.width(), buttonsWidth + 2 * PanelBorder + ButtonGap) + frame;
    const int height = sheetSize.height() + frame + PanelBorder + ok_->sizeHint().height();
    sheet_->setMinimumSize(sheetSize);
    resize(width, height);
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect work = screen->availableGeometry();
    // QRect's right and bottom are the last pixels inside, so one is added to get the outer edges:
    // 1919 becomes 1920.
    const WindowPlace place
        = PlaceNearCell(cellOnScreen, width, height, {work.left(), work.top(), work.right() + 1, work.bottom() + 1});
    move(place.left, place.top);
    show();
    sheet_->Grid().setFocus(Qt::PopupFocusReason);
    sheet::EvMan().AddListener(OnEvent, this);
}

cuiFBitsR::~cuiFBitsR()
{
    // Taken off first, so that no event reaches the dialog while it is being torn down.
    sheet::EvMan().RemoveListener(OnEvent, this);
    // The sheet reads the private text table to its end; the table goes
    // after it.
    delete sheet_;
    privateTexts_.reset();
    // Runs last, when the dialog's sheet is already gone. OnEvent empties the hook if the owner's
    // sheet is ending.
    if (closed_)
        closed_();
}

void cuiFBitsR::SetAcceptEngine(SheetCellEngine engine, void* engineData)
{
    acceptEngine_ = engine;
    acceptData_ = engineData;
}

void cuiFBitsR::Accept()
{
    if (done_)
        return;
    // Set before the engine and close run, because close leads through closeEvent back into
    // Accept.
    done_ = true;
    sheet::cmcCellObj choice;
    choice.cell = sheet::Flex0;
    cells::cmcCellCapsule child;
    child.cell = &choice;
    // Presents the value to the engine as a picked item of the opening cell. The parent capsule
    // and its Flex0 cell are locals, valid only during the call. The value travels as decimal
    // text, so binary 101 becomes "5".
    cells::cmcCellCapsule pick = saved_;
    pick.parentCapsule = &child;
    pick.editState = cells::cmcCellCapsule::ItemPicked;
    pick.keyMode = false;
    pick.command = 0;
    pick.typedText = std::to_string(bits_.Value());
    // Without an opening cell nothing is written, but the dialog still closes.
    if (pick.cell)
        acceptEngine_(acceptData_, pick, 1);
    close();
}

void cuiFBitsR::Cancel()
{
    // Must precede close, or closeEvent would accept the value.
    cancelled_ = true;
    close();
}

// A click outside closes a pop-up window, and so accepts the flags just as OK does.
void cuiFBitsR::closeEvent(QCloseEvent* event)
{
    if (!cancelled_)
        Accept();
    QWidget::closeEvent(event);
}

// A pop-up window has no default button of its own: Return and Enter press
// OK, Esc presses Cancel.
bool cuiFBitsR::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Clicking the button takes the same path as the mouse; returning true keeps the key from
        // the grid.
        ok_->click();
        return true;
    case Qt::Key_Escape:
        cancel_->click();
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void cuiFBitsR::OnEvent(void* user, const sheet::cmcEvent& event)
{
    auto* self = static_cast<cuiFBitsR*>(user);
    if (event.number == sheet::EvSheetDestroyed && reinterpret_cast<const void*>(event.b) == self->ownerView_) {
        // The owner is going: nothing of it is called back.
        self->closed_ = nullptr;
        self->Cancel();
    } else if (event.number == sheet::EvCommitEdits) {
        // Closing without the cancelled mark makes closeEvent write the flags back.
        self->close();
    }
}

// Adds the check mark over an already painted cell, only in the check mark drawing kind and only
// for flag cells whose bit is set. The cursor cell gets the highlight text colour.
void cuiFBitsR::Decorate(CellCanvas& canvas, GridCell at, const CellRect& rect)
{
    const sheet::cmcCellObj& cell = sheet_->Sheet().GetCell(at.col, at.row);
    if (bits_.DrawingKindOf() != FlagBitsSheet::DrawCheckMark || cell.cell != sheet::CL_FBits
        || !bits_.IsSet(cell.number))
        return;
    const bool cursor = sheet_->Grid().Geometry().Cursor() == at;
    bits_.PaintCheck(canvas, rect, cursor ? clHighlightText : clWindowText);
}

} // namespace sheetwindow
