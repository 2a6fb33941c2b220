/*
 * Runs one receiver's DTMF window on top of the shared core::Dtmf state. Tab and action keys
 * change that state through the entry functions; typed text goes through DtmfEditChange, and
 * SetDialogData copies the filtered entry back into the edits. Decoded digits arrive through
 * DrawDtmf, which compares them with the last drawn copy in drawn_ and touches only what changed
 * unless a redraw is forced. The constructor loads the stored state before it first draws or fills
 * the edits, then installs the window as the receiver's view; the destructor takes it out again.
 */
#include "app/dtmf/gui/TFormDtmf.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Dtmf.h"
#include "app/core/ModelKind.h"
#include "app/core/StateSizes.h"
#include "app/display/LcdEngine.h"
#include "app/dtmf/DtmfDecoder.h"
#include "app/dtmf/DtmfEntries.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/OperationDispatch.h"
#include "app/panels/gui/TitleButtons.h"
#include "app/panels/gui/TitleStripMove.h"
#include "app/skin/SkinBlits.h"
#include "app/skin/SkinResources.h"
#include "app/widgets/DialogFont.h"
#include "app/widgets/FileDialogFilter.h"
#include "app/panels/gui/SkinLabel.h"
#include "app/panels/gui/SkinPictures.h"

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <optional>

namespace dtmf {

namespace {

// {left, top, width, height} of a control.
struct LayoutRow {
    int left, top, width, height;
};

constexpr LayoutRow OnoffRow{7, 40, 45, 18};
constexpr LayoutRow RemoteRow{56, 40, 45, 18};
constexpr LayoutRow SetRow{439, 40, 45, 18};
constexpr LayoutRow DetailRow{407, 167, 45, 18};
constexpr LayoutRow MesRow{36, 135, 124, 28};
constexpr LayoutRow ExeRow{188, 135, 124, 28};
constexpr LayoutRow PlayRow{323, 135, 124, 28};
// Starts where tab 4 ends: TabRow(3) begins at 17 + 67 * 3 = 218 and is 67 wide, which gives 285.
constexpr LayoutRow Tab5Row{285, 76, 70, 18};
constexpr LayoutRow MinRow{452, 3, 15, 15};
constexpr LayoutRow CloseRow{470, 3, 15, 15};
constexpr LayoutRow EditCodeRow{127, 100, 339, 20};
constexpr LayoutRow EditPathRow{36, 166, 359, 20};
constexpr LayoutRow AboutRow{4, 2, 41, 17};

// Tabs 1 to 4 and the digits are spaced evenly.
constexpr LayoutRow TabRow(int n)
{
    return {17 + 67 * n, 76, 67, 18};
}
constexpr LayoutRow DigitRow(int n)
{
    // The 13-pixel digits stand 15 apart, so the last of the 20 begins at 113 + 15 * 19 = 398.
    return {113 + 15 * n, 40, 13, 11};
}

// The keys' names, in key-code order from the window's first code (91 MAIN,
// 103 SUB).
constexpr std::string_view KeyNames[] = {
    "ImageOnoff", "ImageRemote", "ImageSet", "ImageTab1", "ImageTab2", "ImageTab3",
    "ImageTab4",  "ImageTab5",   "ImageMes", "ImageExe",  "ImagePlay", "ImageDetail",
};
// Offsets from the window's first key code, which are also indexes into KeyNames and Keys(): tabs
// 3 to 7, action choices 8 to 10, Detail 11. In the MAIN window, starting at 91, the first tab is
// 94 and Detail 102.
constexpr int FirstTab = 3;
constexpr int FirstChoice = 8;
constexpr int DetailKey = 11;

constexpr int MovingStripHeight = 20;
constexpr int PartLeft = 38;
constexpr int PartTop = 26;
constexpr int DtmfTitle = 13;

constexpr const char* ExeFilter = "All files (*.*)|*.*";
constexpr const char* PlayFilter = "Wave files (*.wav)|*.wav|All files (*.*)|*.*";
constexpr int32_t ActionProgram = 1;

void Place(QWidget* control, const LayoutRow& row)
{
    control->setGeometry(row.left, row.top, row.width, row.height);
}

// The digit bitmap of a decoded character: "*" is "E", "#" is "F".
std::string DigitBitmap(char c)
{
    const char shown = c == '*' ? 'E' : c == '#' ? 'F' : c;
    return std::string("BMP_DTMF_N") + shown;
}

QString EditText(const std::string& text)
{
    // Entries hold UTF-8, which is what fromStdString expects and toStdString gives back.
    return QString::fromStdString(text);
}

} // namespace

TFormDtmf::TFormDtmf(const skin::ControlBarSheets& sheets, const core::RegistryHelper& registry, QWidget* parent)
    : TFormDtmf(core::RxMain, sheets, registry, parent)
{
}

TFormDtmf::TFormDtmf(int rx, const skin::ControlBarSheets& sheets, const core::RegistryHelper& registry,
                     QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), rx_(rx), sheets_(sheets), registry_(registry)
{
    setWindowTitle(QApplication::applicationName());
    setFont(widgets::DialogFont());
    // The other key codes are counted up from this one, so the two windows differ only in their
    // starting code.
    const uint16_t first = rx == core::RxMain ? panels::KeyDtmfOnOff : panels::KeyDtmf2OnOff;
    ImageOnoff = new panels::KeyImageLabel(first, this);
    ImageRemote = new panels::KeyImageLabel(first + 1, this);
    ImageSet = new panels::KeyImageLabel(first + 2, this);
    for (std::size_t n = 0; n < ImageTab.size(); ++n) {
        // Codes must rise with the tab number, because the tab handlers get the entry by
        // subtracting the first tab's code.
        const auto code = static_cast<uint16_t>(first + FirstTab + n);
        ImageTab[n] = MakeKey(code, &TFormDtmf::TabPressed, &TFormDtmf::TabReleased);
    }
    ImageMes = MakeKey(first + FirstChoice, &TFormDtmf::ChoicePressed, &TFormDtmf::ChoiceReleased);
    ImageExe = MakeKey(first + FirstChoice + 1, &TFormDtmf::ChoicePressed, &TFormDtmf::ChoiceReleased);
    ImagePlay = MakeKey(first + FirstChoice + 2, &TFormDtmf::ChoicePressed, &TFormDtmf::ChoiceReleased);
    ImageDetail = new panels::KeyImageLabel(first + DetailKey, this);
    for (QLabel*& digit : ImageDecode) {
        digit = new panels::SkinLabel(this);
        // A digit stays hidden until DrawDtmfDigits gets a character for it.
        digit->hide();
    }
    imgAbout = new panels::SkinLabel(this);
    imgAbout->installEventFilter(this);
    ImageMin = new panels::SkinLabel(this);
    ImageClose = new panels::SkinLabel(this);
    EditCode = new QLineEdit(this);
    // The edits share the limits of CommandOf and PathOf, so typing stops where the filters would
    // cut.
    EditCode->setMaxLength(static_cast<int>(CommandLength));
    EditPath = new QLineEdit(this);
    EditPath->setMaxLength(static_cast<int>(PathLength));
    for (QLineEdit* edit : {EditCode, EditPath}) {
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, [this] { DtmfEditChange(); });
    }
    PlaceControls();
    // Created after both edits, because the focus callback reads them.
    titleButtons_ = new panels::TitleButtons(sheets_, ImageMin, ImageClose, [this] { hide(); },
                                             [this] { return EditHasFocus(); });
    new panels::TitleStripMove(*this, [](QPoint at) { return at.y() < MovingStripHeight; });

    InitDtmfDecoder(rx_);
    LoadDtmfWindowState(rx_, registry_);
    // Seeds the drawn state from the loaded one, so the first DrawDtmf call lays the window out
    // again only if the detail state differs or a full draw is forced.
    drawn_.detailOpen = core::Dtmf[rx_].DtmfDetailOpen != 0;
    for (panels::KeyImageLabel* tab : ImageTab)
        tab->setVisible(drawn_.detailOpen);
    DrawDtmfBackground(drawn_.detailOpen);
    InstallDtmfView(rx_, this);
    // Needs the index loaded above, which decides whose texts the edits show.
    SetDialogData();
    core::SetRefreshFlag();
}

TFormDtmf::~TFormDtmf()
{
    // Puts the default view back, so View() no longer returns a window that is being destroyed.
    InstallDtmfView(rx_, nullptr);
    // The SUB window's state is written only on a dual model; otherwise its stored values stay as
    // they were.
    if (rx_ == core::RxMain || core::IsDualModel())
        SaveDtmfWindowState(rx_, registry_, y(), x(), windowVisible);
}

TFormDtmfSub::TFormDtmfSub(const skin::ControlBarSheets& sheets, const core::RegistryHelper& registry, QWidget* parent)
    : TFormDtmf(core::RxSub, sheets, registry, parent)
{
}

panels::KeyImageLabel* TFormDtmf::MakeKey(uint16_t code, KeyHandler pressed, KeyHandler released)
{
    // The member-function pointers are bound to this window in lambdas, since the label calls
    // plain functions with a code and a button.
    return new panels::KeyImageLabel(
        code, [this, pressed](uint16_t key, uint8_t button) { (this->*pressed)(key, button); },
        [this, released](uint16_t key, uint8_t button) { (this->*released)(key, button); }, this);
}

std::array<panels::KeyImageLabel*, 12> TFormDtmf::Keys() const
{
    // The order must match KeyNames, the key codes and the lamp array, because FindImage and
    // PaintDtmfKeys pair them by index.
    return {ImageOnoff, ImageRemote, ImageSet,  ImageTab[0], ImageTab[1], ImageTab[2],
            ImageTab[3], ImageTab[4], ImageMes, ImageExe,    ImagePlay,   ImageDetail};
}

void TFormDtmf::PlaceControls()
{
    Place(ImageOnoff, OnoffRow);
    Place(ImageRemote, RemoteRow);
    Place(ImageSet, SetRow);
    Place(ImageDetail, DetailRow);
    Place(ImageMes, MesRow);
    Place(ImageExe, ExeRow);
    Place(ImagePlay, PlayRow);
    for (int n = 0; n < 4; ++n)
        Place(ImageTab[static_cast<std::size_t>(n)], TabRow(n));
    Place(ImageTab[4], Tab5Row);
    for (std::size_t n = 0; n < ImageDecode.size(); ++n)
        Place(ImageDecode[n], DigitRow(static_cast<int>(n)));
    Place(ImageMin, MinRow);
    Place(ImageClose, CloseRow);
    Place(EditCode, EditCodeRow);
    Place(EditPath, EditPathRow);
    Place(imgAbout, AboutRow);
}

void TFormDtmf::SetDialogData()
{
    const core::DtmfActionEntry& entry = core::Dtmf[rx_].Actions[core::Dtmf[rx_].DtmfIndex];
    // setText emits textChanged, which would call DtmfEditChange between the two edits and store
    // the new command together with the old path. The flag blocks that until both are filled.
    editSuppress_ = true;
    const std::pair<QLineEdit*, QString> texts[] = {{EditCode, EditText(entry.Command)}, {EditPath, EditText(entry.Path)}};
    for (const auto& [edit, text] : texts) {
        // Equal text is left alone; this also spares the edit's selection and undo history, which
        // setText would clear.
        if (edit->text() == text)
            continue;
        const int cursor = edit->cursorPosition();
        edit->setText(text);
        // setText moves the cursor to the end, so it is put back, clamped in case the text got
        // shorter. Typing "a" between "1" and "2" gives "1a2" with the cursor at 2; the edit is
        // rewritten as "1A2" and the cursor stays at 2.
        edit->setCursorPosition(std::min(cursor, static_cast<int>(text.size())));
    }
    editSuppress_ = false;
}

void TFormDtmf::DtmfEditChange()
{
    if (editSuppress_)
        return;
    // Both texts are stored, whichever edit changed. The entry filters them, and SetDialogData
    // then shows the result, so pasted characters that a command may not hold disappear from the
    // edit at once.
    SetSelectedEntry(rx_, EditCode->text().toStdString(), EditPath->text().toStdString());
    SetDialogData();
}

std::optional<std::filesystem::path> TFormDtmf::AskActionFile(int action, const std::filesystem::path& folder)
{
    // An installed chooser replaces the dialog completely, filters included.
    if (chooser_)
        return chooser_(action, folder);
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Action 1 offers all files; any other action gets the wave filter first.
    dialog.setNameFilter(widgets::FileDialogFilter(action == ActionProgram ? ExeFilter : PlayFilter));
    if (!folder.empty())
        dialog.setDirectory(QString::fromStdString(folder.string()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(dialog.selectedFiles().first().toStdString());
}

void TFormDtmf::DrawDtmf(int rx, const display::lcdIF_dtmf_tag& dtmf)
{
    // Calls for the other receiver are ignored, as each window draws only its own.
    if (rx != rx_)
        return;
    const uint16_t flags = display::LcdFlags;
    // A full draw counts as forced only while the layout-changed flag is clear; with both set,
    // just a change of the detail area lays the window out again.
    const bool forced = (flags & display::LcdDrawAll) && !(flags & display::LcdLayoutChanged);
    const bool relaid = forced || dtmf.detailOpen != drawn_.detailOpen;
    if (relaid) {
        for (panels::KeyImageLabel* tab : ImageTab)
            tab->setVisible(dtmf.detailOpen);
        DrawDtmfBackground(dtmf.detailOpen);
        titleButtons_->Redraw();
    }
    DrawDtmfDigits(dtmf, relaid);
    // Must come last: the detail test and DrawDtmfDigits compare the new state with the previous
    // one held here.
    drawn_ = dtmf;
}

void TFormDtmf::DrawDtmfDigits(const display::lcdIF_dtmf_tag& dtmf, bool forced)
{
    for (std::size_t n = 0; n < ImageDecode.size(); ++n) {
        const char c = dtmf.digits[n];
        // An unchanged digit is skipped unless the window was just laid out again.
        if (!forced && c == drawn_.digits[n])
            continue;
        QLabel* digit = ImageDecode[n];
        // A zero character marks an empty place, which has no bitmap.
        if (c == 0) {
            digit->hide();
            continue;
        }
        panels::SkinPictures::Show(*digit, panels::SkinPictures::Bitmap(DigitBitmap(c)));
        digit->show();
    }
}

// Composes the whole background into background_, which paintEvent copies to the window. The order
// of drawing matters: the title bar and the receiver's mark go on top of the base picture.
void TFormDtmf::DrawDtmfBackground(bool open)
{
    background_ = skin::SkinResources::Load(open ? "BMP_DTMF_BASE1" : "BMP_DTMF_BASE0");
    QPainter painter(&background_);
    // The highlighted title is laid over the base picture only while an edit has the focus;
    // without it the base picture's own title shows.
    if (EditHasFocus()) {
        QImage title;
        skin::DrawTitleBar(sheets_, title, DtmfTitle);
        painter.drawImage(0, 0, title);
    }
    if (rx_ == core::RxSub)
        painter.drawImage(PartLeft, PartTop, skin::SkinResources::Load("BMP_PARTS_S"));
    else if (core::IsDualModel())
        painter.drawImage(PartLeft, PartTop, skin::SkinResources::Load("BMP_PARTS_M"));
    painter.end();
    // The window takes the size of the loaded picture, so opening or closing the detail area
    // resizes it.
    setFixedSize(background_.size());
    update();
}

void TFormDtmf::UpdateWindows()
{
    PaintDtmfKeys();
}

void TFormDtmf::PaintDtmfKeys()
{
    const auto& lamps = display::LcdCurrent.panel.dtmfLamp[static_cast<std::size_t>(rx_)];
    const std::array<panels::KeyImageLabel*, 12> keys = Keys();
    // The Detail key is always painted unlit, and testing the index first means its lamp value is
    // not read.
    for (std::size_t i = 0; i < keys.size(); ++i)
        display::PaintKeyState(keys[i]->Code(), i != DetailKey && lamps[i] != 0, *this);
}

void TFormDtmf::DrawKeySprite(panels::KeyImage& image, uint32_t sprite)
{
    // The reference cast throws for any other kind of key image; FindImage hands out only
    // KeyImageLabel objects.
    dynamic_cast<panels::KeyImageLabel&>(image).ShowSprite(sheets_, sprite, {});
}

panels::KeyImage* TFormDtmf::FindImage(panels::PanelWindow window, std::string_view name) const
{
    // Returns nullptr for another window or an unknown name, so a name shared by the MAIN and SUB
    // windows finds the right key.
    if (window != (rx_ == core::RxMain ? panels::PanelWindow::Dtmf : panels::PanelWindow::DtmfSub))
        return nullptr;
    const std::array<panels::KeyImageLabel*, 12> keys = Keys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (KeyNames[i] == name)
            return keys[i];
    }
    return nullptr;
}

void TFormDtmf::TabPressed(uint16_t code, uint8_t button)
{
    // In the MAIN window the third tab has code 96 and the first 94, which gives entry 2.
    const int entry = code - ImageTab[0]->Code();
    // Selection happens on the press. Pressing the tab already selected changes nothing, and the
    // edits are not refilled.
    if (button != panels::ButtonLeft || !SelectEntry(rx_, entry))
        return;
    SetDialogData();
    display::HighlightKey = panels::KeyNone;
    core::SetRefreshFlag();
}

void TFormDtmf::TabReleased(uint16_t code, uint8_t button)
{
    const int entry = code - ImageTab[0]->Code();
    // After a press that selected this tab the index already equals its entry, so the highlight is
    // set only if another entry is selected by the time of release.
    if (button == panels::ButtonLeft && core::Dtmf[rx_].DtmfIndex != entry)
        display::HighlightKey = code;
}

void TFormDtmf::ChoicePressed(uint16_t code, uint8_t button)
{
    if (button != panels::ButtonLeft)
        return;
    // The press only highlights the key; the action is stored on release.
    display::HighlightKey = code;
    core::SetRefreshFlag();
}

void TFormDtmf::ChoiceReleased(uint16_t code, uint8_t button)
{
    if (button != panels::ButtonLeft)
        return;
    // The choice keys' codes follow the action numbers: message is 0, program 1 and sound 2.
    SetSelectedAction(rx_, code - ImageMes->Code());
    display::HighlightKey = panels::KeyNone;
    core::SetRefreshFlag();
}

// True when the key is swallowed. While the detail area is closed every key
// is; Enter and Esc always are; the command takes only its characters (the
// edit's text is made upper case as it changes), editing and shortcut keys
// without a character pass.
bool TFormDtmf::EditKeyPress(QLineEdit* edit, const QKeyEvent& key) const
{
    if (!core::Dtmf[rx_].DtmfDetailOpen)
        return true;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    // Backspace carries a control character as its text, so the command filter below would swallow
    // it.
    case Qt::Key_Backspace:
        return false;
    default:
        break;
    }
    // The path edit takes any character. Ctrl shortcuts pass as well, and text pasted that way is
    // filtered in DtmfEditChange.
    if (edit != EditCode || key.text().isEmpty() || (key.modifiers() & Qt::ControlModifier))
        return false;
    const QString text = key.text();
    // The range test must precede the cast to char: U+0141 would otherwise be cut to 0x41 and pass
    // as "A".
    return text.size() != 1 || text[0].unicode() > 0x7F || !IsCommandCharacter(static_cast<char>(text[0].unicode()));
}

bool TFormDtmf::EditHasFocus() const
{
    return EditCode->hasFocus() || EditPath->hasFocus();
}

void TFormDtmf::EditFocusChanged()
{
    // The focus decides whether the title bar is drawn, so the background is composed again with
    // the detail state last drawn.
    DrawDtmfBackground(drawn_.detailOpen);
    titleButtons_->Redraw();
}

bool TFormDtmf::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == imgAbout) {
        const auto* mouse = dynamic_cast<QMouseEvent*>(event);
        // The cast gives null for events that are not mouse events; testing the type first keeps
        // the pointer from being used then.
        if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::RightButton && popupAboutMenu) {
            popupAboutMenu(mouse->globalPosition().toPoint());
            return true;
        }
        return false;
    }
    // The filter is installed only on the logo and the two edits, so whatever is left here is a
    // QLineEdit.
    auto* edit = static_cast<QLineEdit*>(watched);
    switch (event->type()) {
    case QEvent::KeyPress:
        // Returning true keeps the key from reaching the edit.
        return EditKeyPress(edit, static_cast<const QKeyEvent&>(*event));
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // Only the title changes here; the event still goes on to the edit, which needs it for its
        // cursor.
        EditFocusChanged();
        return false;
    default:
        return false;
    }
}

void TFormDtmf::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, background_);
}

void TFormDtmf::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    display::ForceLcdUpdate();
}

void TFormDtmf::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    core::SetRefreshFlag();
}

} // namespace dtmf
