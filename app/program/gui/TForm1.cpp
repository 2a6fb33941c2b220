/*
 * Builds the control bar and ties its parts together. Key presses and menu choices go from the
 * child widgets to ControlBarMenu, while power, port, title, position and closing matters go to
 * ControlBarLogic. Pictures come the other way: the display's menu-key states arrive through
 * DrawPanel or DrawMenuKeys and end as a sprite set on a key. The constructor's order matters,
 * because the logic supplies what the message pump, the window manager and the start-up object are
 * made from. Closing has two ways in, closeEvent and CloseForSignal, which share closed_ so that
 * FormClose runs once.
 */
#include "app/program/gui/TForm1.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/TimerService.h"
#include "app/digital/indVRig.h"
#include "app/program/ControlBarHooks.h"
#include "app/display/KeySprites.h"
#include "app/display/LcdEngine.h"
#include "app/display/MenuKeyStates.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/gui/TitleStripMove.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxlogic/FormDefaultPlacement.h"
#include "app/skin/SkinBlits.h"
#include "app/skin/SkinResources.h"
#include "app/widgets/AnsiText.h"
#include "app/widgets/FormHelpers.h"

#include <QCloseEvent>
#include <QCursor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QTimer>

namespace program {
namespace {

constexpr int kTitleDragHeight = 20;      // a press above this moves the bar
constexpr int kControlBarTitleStrip = 20; // the bar's own strip on the menu-bar sheet
constexpr int kFontPixels = 15;
constexpr int kTitleMargin = 3;
constexpr int kSmallestTitlePixels = 6;
// Key codes up to this one take their picture from the menu icons, higher ones from the menu-bar
// cells; DrawMenuKey makes the choice.
constexpr uint16_t kLastMenuIconKey = panels::KeyMenuDigital;

QRect ToQRect(const core::WindowRect& rect)
{
    return {rect.left, rect.top, rect.width, rect.height};
}

// The font at the largest pixel size, down from its own, at which the text
// fits the width.
QFont FittedFont(QFont font, const QString& text, int width)
{
    // Starting at 15 pixels the loop tries 15, 14, 13 and so on, and stops at 6 even if the text
    // is still too wide, so the caller must accept an overlong title.
    while (font.pixelSize() > kSmallestTitlePixels && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

} // namespace

WorkAreas ScreenWorkAreas()
{
    // The list stays empty when there is no screen. The areas are the available ones, without the
    // space that task bars and docks reserve.
    WorkAreas areas;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) {
        const QRect area = primary->availableGeometry();
        areas.push_back({area.left(), area.top(), area.width(), area.height()});
    }
    for (const QScreen* screen : QGuiApplication::screens()) {
        // The primary screen is already at the front of the list and must not appear twice.
        if (screen == primary)
            continue;
        const QRect area = screen->availableGeometry();
        areas.push_back({area.left(), area.top(), area.width(), area.height()});
    }
    return areas;
}

namespace {

// Fills the menu with the entries; choosing one runs `choose` with its index.
template <class Choose>
void FillMenu(QMenu& menu, const std::vector<MenuEntry>& entries, Choose choose)
{
    // Clearing deletes the actions the menu owns, and their connections go with them, so refilling
    // a menu never leaves an old choice connected.
    menu.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const MenuEntry& entry = entries[i];
        // An entry without text becomes a separator but still uses up its index. With entries "A",
        // "" and "B", choosing B therefore passes 2, its place in the caller's list.
        QAction* action = entry.text.empty() ? menu.addSeparator() : menu.addAction(widgets::FromAnsi(entry.text));
        action->setVisible(entry.visible);
        action->setEnabled(entry.enabled);
        // The action must be checkable before setChecked can have an effect, so this line comes
        // first. Unchecked entries stay plain ones.
        action->setCheckable(entry.checked);
        action->setChecked(entry.checked);
        if (!entry.text.empty())
            QObject::connect(action, &QAction::triggered, &menu, [choose, i] { choose(static_cast<int>(i)); });
    }
}

} // namespace

TForm1::TForm1(platform::Registry& registry, const Folders& folders, audio::WaveDevices* waveDevices)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , prompts_([this] { return title_; }, this)
{
    // Made before the other parts, which take its window, registry and tables. Its callbacks
    // capture this bar, so the logic must not outlive it.
    logic_ = std::make_unique<ControlBarLogic>(ControlBarLogic::Setup{
        registry, prompts_, core::CurrentTimerService(), folders.program, folders.data, [this](const std::string& title) {
            title_ = title;
            setWindowTitle(widgets::FromAnsi(title));
            // The application's name, not its display name: Qt writes a
            // display name after every window's own caption on the screen.
            QCoreApplication::setApplicationName(widgets::FromAnsi(title));
        },
        [this] { update(); }, waveDevices});
    pump_ = std::make_unique<platform::MessagePump>(logic_->Window());
    QFont barFont(logic_->Japanese() ? QStringLiteral("Noto Sans CJK JP") : QStringLiteral("DejaVu Sans"));
    barFont.setPixelSize(kFontPixels);
    setFont(barFont);

    // These handlers look up menu_ when a key is used, not now: the menu object is made further
    // down, after the keys.
    keyHandlers_ = {[this](uint16_t code, uint8_t button) { menu_->KeyDown(code, button); },
                    [this](uint16_t code, uint8_t button, bool inside) { menu_->KeyUp(code, button, inside); },
                    [this](uint16_t code, bool entered) { OnKeyHover(code, entered); }};
    // The keys are children of the bar, which deletes them; keys_ holds plain pointers in the
    // order of MenuKeyCode.
    for (int i = 0; i < MenuKeyCount; ++i)
        keys_[static_cast<size_t>(i)] = new MenuKeyImage(MenuKeyCode(i), keyHandlers_, this);
    // The inactive title strip is the top of the single-receiver bar's art.
    inactiveTitle_ = skin::SkinResources::Load(ControlBarBackground(false));
    PopupCompo = new QMenu(this);
    pmDigital = new QMenu(this);
    pmAbout = new QMenu(this);
    new panels::TitleStripMove(*this, [](QPoint at) { return at.y() < kTitleDragHeight; });

    // The menu takes the window manager by reference, and the start-up object takes it too, so it
    // has to exist before both.
    windows_ = std::make_unique<WindowManager>(logic_->Registry());
    menu_ = std::make_unique<ControlBarMenu>(*windows_, *this, prompts_);
    init_ = std::make_unique<TFormInit>(TFormInit::Parts{logic_->Registry(), *windows_, digital::VRig(),
                                                         logic_->RestoredTables(),
                                                         [] { return BarHooks().WaveOutDeviceCount(); }});
    managed_ = std::make_unique<QtManagedWindow>(*this, QtManagedWindow::Parts{this, this, {}, {}});
    windows_->Register(WindowRole::ControlBar, *managed_);
    display::InstallLcdPainter(&windows_->Painter());
    display::InstallLcdSources(menu_.get());

    // The layout comes first: it gives the bar the size that PlaceFromSettings reads through
    // width() and height(). The key states are worked out before DrawMenuKeys turns them into
    // pictures.
    ApplyModelLayout();
    display::UpdateMenuKeyStates();
    DrawMenuKeys();
    PlaceFromSettings();
}

TForm1::~TForm1()
{
    // Covers a bar destroyed without having been closed; after closeEvent or CloseForSignal the
    // closing work is already done.
    if (!closed_)
        logic_->FormClose();
    // The display holds plain pointers to the menu and the painter, so they are withdrawn while
    // both objects still exist.
    display::InstallLcdSources(nullptr);
    display::InstallLcdPainter(nullptr);
    windows_->Unregister(WindowRole::ControlBar);
    // The pump was made from the logic's window and therefore goes before the logic.
    pump_.reset();
    logic_.reset();
}

void TForm1::InitMainFormLink()
{
    logic_->InitMainFormLink();
}

void TForm1::LoadStartupState()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const ScreenSize size = screen ? ScreenSize{screen->size().width(), screen->size().height()} : ScreenSize{};
    init_->LoadStartupState(ScreenWorkAreas(), size);
    // Set after the restore, since CloseForSignal takes it as leave to close. A request that came
    // earlier is carried out now, through a zero timer, so that the close starts from the event
    // loop and not inside this start-up call.
    restored_ = true;
    if (closeRequested_)
        QTimer::singleShot(0, this, &TForm1::CloseForSignal);
}

bool TForm1::IsDual() const
{
    return core::Common.mtype == core::ModelDual;
}

void TForm1::ApplyModelLayout()
{
    const bool dual = IsDual();
    for (int i = 0; i < MenuKeyCount; ++i) {
        const MenuKeyLayout layout = MenuKeyLayoutOf(dual, i);
        MenuKeyImage* key = keys_[static_cast<size_t>(i)];
        key->setGeometry(ToQRect(layout.place));
        key->setVisible(layout.shown);
        key->setToolTip(QString::fromLatin1(layout.hint));
    }
    // A fixed size keeps the user from resizing the bar; calling it again for the other model
    // replaces the old limits.
    setFixedSize(ControlBarWidth(), ControlBarHeight(dual));
    background_ = skin::SkinResources::Load(ControlBarBackground(dual));
    update();
    core::SetRefreshFlag();
}

MenuKeyImage* TForm1::MenuKey(uint16_t code) const
{
    // A code that belongs to no menu key gives a negative index and so nullptr, which DrawMenuKey
    // relies on to skip such states.
    const int index = MenuKeyIndex(code);
    return index < 0 ? nullptr : keys_[static_cast<size_t>(index)];
}

void TForm1::PlaceFromSettings()
{
    const ControlBarLogic::Position stored = logic_->GetPosition();
    // The stored corner is combined with the bar's present size and checked against the screens as
    // they are now, which may differ from those in use when it was stored.
    const core::WindowRect placed = PlaceOnWorkArea(rxlogic::FormKind::ControlBarForm,
                                                    {stored.left, stored.top, width(), height()}, ScreenWorkAreas());
    move(placed.left, placed.top);
}

void TForm1::DrawMenuKey(int stateIndex)
{
    const uint16_t code = display::MenuStateKey(stateIndex);
    MenuKeyImage* key = MenuKey(code);
    if (!key)
        return;
    const uint8_t state = display::LcdCurrent.panel.menuState[static_cast<size_t>(stateIndex)];
    // The two flags overlap: MenuKeyOn is both at rest and lit, MenuKeyNormal is at rest but not
    // lit, MenuKeyOnHovered is lit but not at rest, and other states are neither.
    const bool atRest = state == display::MenuKeyNormal || state == display::MenuKeyOn;
    const bool lit = state == display::MenuKeyOnHovered || state == display::MenuKeyOn;
    const uint8_t look = display::KeyVisualState(atRest, lit, display::LcdCurrent.twoRx == 0);
    const uint32_t sprite = display::KeySpriteOf(rxlogic::ControlBar.PanelMode, code, look);
    // Without a sprite for this combination the key keeps the picture it had.
    if (sprite == display::NoKeySprite)
        return;
    QImage picture;
    // Sprite numbers run through both groups, so the group's first number is taken off to get the
    // cell: the first menu-key sprite becomes 0.
    if (code <= kLastMenuIconKey)
        skin::DrawMenuIcon(sheets_, picture, static_cast<int>(sprite - display::FirstMenuKeySprite));
    else
        skin::DrawMenuBarCell(sheets_, picture, static_cast<int>(sprite - display::FirstMenuBarSprite));
    key->SetPicture(picture);
}

void TForm1::DrawPanel(display::PanelElement element, int index, const display::lcdIF_panel_tag&)
{
    // The panel argument goes unused, because DrawMenuKey reads the state from LcdCurrent by
    // index.
    if (element == display::PanelElement::MenuKey)
        DrawMenuKey(index);
}

void TForm1::DrawMenuKeys()
{
    for (int i = 0; i < display::LcdMenuKeyCount; ++i)
        DrawMenuKey(i);
}

void TForm1::OnKeyHover(uint16_t code, bool entered)
{
    // Leaving clears the hover only if it still belongs to this key. If the pointer goes from key
    // 115 to 116 and the enter of 116 arrives first, the late leave of 115 must not wipe out 116.
    if (entered)
        display::HoverKey = code;
    else if (display::HoverKey == code)
        display::HoverKey = display::NoHoverKey;
    core::SetRefreshFlag();
}

panels::KeyImage* TForm1::FindImage(panels::PanelWindow window, std::string_view name) const
{
    if (window != panels::PanelWindow::ControlBar)
        return nullptr;
    for (int i = 0; i < MenuKeyCount; ++i) {
        // Names are compared with the layout of the model in force, so the same name may lead to a
        // different key, or to none, after a model change.
        if (name == MenuKeyLayoutOf(IsDual(), i).image)
            return keys_[static_cast<size_t>(i)];
    }
    return nullptr;
}

void TForm1::PowerKey()
{
    logic_->OnPowerKey();
}

void TForm1::DeferPanelMode(int arrangement)
{
    // The arrangement is an offset into a row of actions: 0 requests kActionFirstPanelMode itself,
    // 2 the action two after it.
    logic_->RequestAction(ControlBarLogic::kActionFirstPanelMode + arrangement);
}

void TForm1::ShowPortDialog()
{
    logic_->ShowPortDialog();
}

void TForm1::FillComponentMenu()
{
    FillMenu(*PopupCompo, menu_->ComponentMenu(), [this](int i) { menu_->ChooseComponentEntry(i); });
}

void TForm1::FillDigitalMenu()
{
    FillMenu(*pmDigital, menu_->DigitalMenu(), [this](int i) { menu_->ChooseDigitalEntry(i); });
}

void TForm1::FillAboutMenu()
{
    FillMenu(*pmAbout, menu_->AboutMenu(), [this](int i) { menu_->ChooseAboutEntry(i); });
}

void TForm1::PopupAboutMenu(const QPoint& at)
{
    FillAboutMenu();
    // popup() returns at once; the choice arrives later through the connections made by FillMenu.
    pmAbout->popup(at);
}

void TForm1::PopupComponentMenu()
{
    FillComponentMenu();
    PopupCompo->popup(QCursor::pos());
}

void TForm1::PopupDigitalMenu()
{
    FillDigitalMenu();
    pmDigital->popup(QCursor::pos());
}

void TForm1::CloseControlBar()
{
    // Goes through closeEvent, so an editor can still refuse.
    close();
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window can be shown more than once, but FormShow belongs to the first time.
    if (shown_)
        return;
    shown_ = true;
    logic_->FormShow();
}

void TForm1::CloseForSignal()
{
    if (!restored_) {
        closeRequested_ = true;
        return;
    }
    if (!closed_) {
        // Unsaved changes are kept before FormClose runs. Setting closed_ then makes closeEvent
        // accept the close() below without asking the editors, and a second signal skips this
        // block.
        logic_->KeepUnsavedChanges();
        logic_->FormClose();
        closed_ = true;
    }
    close();
    // Every running event loop ends, whatever window would refuse to close
    // (the clone window's question, the progress window): the windows go
    // when the program's objects do. With no loop running there is none to
    // end, and the request would stay to end the next loop at once.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // A bar already closed is accepted without asking again. If an editor refuses, closed_ is
    // still false, so the same setAccepted call turns the close down and the bar stays usable.
    if (closed_ || !logic_->QueryCloseEditors()) {
        event->setAccepted(closed_);
        return;
    }
    logic_->FormClose();
    closed_ = true;
    event->accept();
}

void TForm1::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, background_);
    // The strip is painted over the background, and which one depends on the window being active;
    // changeEvent asks for the repaint when that changes.
    if (isActiveWindow()) {
        QImage title;
        skin::DrawTitleBar(sheets_, title, kControlBarTitleStrip);
        painter.drawImage(0, 0, title);
    } else {
        painter.drawImage(QPoint(0, 0), inactiveTitle_, QRect(0, 0, inactiveTitle_.width(), TitleStripHeight));
    }
    const QRect plate = ToQRect(AboutImagePlace);
    painter.setPen(Qt::white);
    // The margin is kept on both sides, so the title gets 6 pixels less than the plate's width
    // before its font is shrunk.
    painter.setFont(FittedFont(font(), windowTitle(), plate.width() - 2 * kTitleMargin));
    painter.drawText(plate, Qt::AlignCenter, windowTitle());
}

void TForm1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange)
        update();
    QWidget::changeEvent(event);
}

void TForm1::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton && ToQRect(AboutImagePlace).contains(event->position().toPoint()))
        PopupAboutMenu(QCursor::pos());
}

void TForm1::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Reports each move to the logic, which hands the position out again through GetPosition.
    logic_->SetPosition({x(), y()});
}

} // namespace program
