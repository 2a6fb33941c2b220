/*
 * Builds and draws the compact receiver panel, one window that serves one or two receivers. Its
 * widgets are made once into controls_, indexed by control number, and a receiver's own copy of a
 * control is found from the main receiver's number through Twin. Relayout places and shows the
 * widgets for the model's layout, then the Draw methods change their pictures, texts, colours and
 * visibility from the display model. Input runs the other way, from callbacks given to the keys,
 * dials, knobs and menu items out to the tuner and compact key functions. The layout in use is
 * remembered in twoRx_, and display::LcdCurrent supplies the model where a redraw gets no data of
 * its own.
 */
#include "app/rxpanel/gui/TFormSimple.h"

#include "app/core/ChangeFlags.h"
#include "app/display/LcdEngine.h"
#include "app/display/ReceiverLook.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/OperationDispatch.h"
#include "app/panels/gui/AboutImage.h"
#include "app/panels/gui/KeyImageLabel.h"
#include "app/panels/gui/KnobBox.h"
#include "app/panels/gui/PaintBox.h"
#include "app/panels/gui/SkinLabel.h"
#include "app/panels/gui/TRotate.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxpanel/CompactKeys.h"
#include "app/rxpanel/CompactLook.h"
#include "app/skin/SkinResources.h"
#include "app/tuner/TunerDial.h"
#include "app/tuner/TunerKeys.h"
#include "app/tuner/gui/DialBox.h"
#include "app/tuner/gui/PanelText.h"
#include "app/widgets/AnsiText.h"
#include "app/panels/gui/SkinPictures.h"

#include <QActionGroup>
#include <QLabel>
#include <QMenu>

namespace rxpanel {

namespace {

// The knobs in the order the wheel looks for them, after the dials.
constexpr int CompactWheelKnobs[] = {MainAfGainKnob, MainAfGainKnob + SubShift, MainSqlKnob, MainSqlKnob + SubShift};

// The description that ArrangementPanel works from. Entries in pairs hold the main receiver's
// control first and the second receiver's, SubShift further on, after it, so the index is the
// receiver number. The lambdas capture nothing, which lets the whole frame be a constant.
constexpr ArrangementFrame CompactFrame{
    .placementKey = "\\Display\\console\\simple",
    .twoRxBase = "BMP_SIM_DBASE",
    .oneRxBase = "BMP_SIM_SBASE",
    .twoRx = {19},
    .dualOneRx = {17, 18},
    .singleOneRx = {15, 16},
    .titleStripHeight = TitleStripHeight,
    .movesOnlyFocused = true,
    .receiverAt = DisplayBandReceiverAt,
    .selectReceiver = [](int rx) { tuner::SelectReceiverAt(rx, panels::ButtonLeft); },
    .controlCount = CompactControlCount,
    .receiverOf = [](int control) { return MeaningOf(control).rx; },
    .dials = {MainDial, MainDial + SubShift},
    .wheelKnobs = CompactWheelKnobs,
    .wheelKnob =
        [](int control, bool up) {
            // CompactWheelKnobs holds just AF gain and squelch knobs, so the flag is true for
            // squelch and false means AF gain. A knob of another kind added to that list would be
            // turned as AF gain here.
            const ControlMeaning meaning = MeaningOf(control);
            WheelCompactKnob(meaning.rx, meaning.action == ControlAction::SqlKnob, up);
        },
    .wheelDone = nullptr,
    .firstDigits = {MainFirstDigit, MainFirstDigit + SubShift},
    .digitBoxes = CompactDigitBoxes,
    .digitSprite = CompactDigitSprite,
    .highDots = {MainHighDot, MainHighDot + SubShift},
    .lowDots = {MainLowDot, MainLowDot + SubShift},
    .pointSprite = tuner::CompactPointSprite,
    .emrLamp = EmrLamp,
    .bkLamp = BkLamp,
};
// The step, mode and filter fields take their captions and texts.
constexpr int FieldWidth = 110;
// Titles sit this many pixels above their layout row: a row with top 50 puts the title at 48.
constexpr int CompactTitleRaise = 2;
// Replaces the row's own height for the memory and bank titles.
constexpr int CompactTextHeight = 22;
constexpr int TextFontPixels = 19;

// The image names of the keys and of the fields that act as keys, as the
// key image table knows them.
constexpr std::pair<int, std::string_view> KeyNames[] = {
    {MainMemoUpKey, "ImageMmemoup"},   {MainMemoDownKey, "ImageMmemodn"}, {MainBankUpKey, "ImageMbankup"},
    {MainBankDownKey, "ImageMbankdn"}, {MainMwKey, "ImageMmw"},           {MainMclKey, "ImageMmcl"},
    {MainWxKey, "ImageMwx"},           {MainMoniKey, "ImageMmoni"},       {MainMuteKey, "ImageMmute"},
    {MainStepField, "ImageLcMts1"},    {MainModeField, "ImageLcMmode"},   {MainFilterField, "ImageLcMfilter"},
    {MainDupField, "ImageLcMdup"},     {MainAfcLamp, "ImageLcMafc"},      {MainAttLamp, "ImageLcMatt"},
    {MainNbLamp, "ImageMnb"},          {MainAgcLamp, "ImageLcMagc"},
    {MainMemoUpKey + SubShift, "ImageSmemoup"},   {MainMemoDownKey + SubShift, "ImageSmemodn"},
    {MainBankUpKey + SubShift, "ImageSbankup"},   {MainBankDownKey + SubShift, "ImageSbankdn"},
    {MainMwKey + SubShift, "ImageSmw"},           {MainMclKey + SubShift, "ImageSmcl"},
    {MainWxKey + SubShift, "ImageSwx"},           {MainMoniKey + SubShift, "ImageSmoni"},
    {MainMuteKey + SubShift, "ImageSmute"},       {MainStepField + SubShift, "ImageLcSts1"},
    {MainModeField + SubShift, "ImageLcSmode"},   {MainFilterField + SubShift, "ImageLcSfilter"},
    {MainDupField + SubShift, "ImageLcSdup"},     {MainAfcLamp + SubShift, "ImageLcSafc"},
    {MainAttLamp + SubShift, "ImageLcSatt"},      {MainNbLamp + SubShift, "ImageLcSnb"},
    {MainAgcLamp + SubShift, "ImageLcSafg"},
};

// The texts that ApplyLayout raises above the click fields they lie on.
constexpr CompactControl ModeItemTexts[] = {MainStepText, MainModeText, MainFilterText};

// The position is the item number that PickModeItem gets and that ModeMenuOf answers with, so 2
// means CW. Reordering the captions alone would make a pick set another mode than the one shown.
constexpr const char* ModeItems[] = {"LSB", "USB", "CW", "AM", "WFM", "FM", "DV", "P25"};
// Numbered like the modes: the position goes to PickFilterItem and is compared with the checked
// item of FilterMenuOf, so 2 means 15k.
constexpr const char* FilterItems[] = {"2.8k", "6k", "15k", "50k", "230k"};

// Gives the control number of receiver rx for a control named by its main receiver's number; rx is
// 0 or 1.
int Twin(int rx, CompactControl control)
{
    return ControlOf(rx, control);
}

// Whether a control is a text: none; false for a plain text, true for a
// memory or bank title.
std::optional<bool> TextKind(int control)
{
    // Both receivers' numbers are tried, since CreateControl passes raw control numbers. A plain
    // text answers false, which is still an answer: callers must test whether the optional holds a
    // value before they look at the value.
    for (int rx = 0; rx < 2; ++rx) {
        for (const CompactControl text : {MainMemoText, MainBankText, MainStepText, MainModeText, MainFilterText})
            if (control == Twin(rx, text))
                return false;
        for (const CompactControl title : {MainMemoTitle, MainBankTitle})
            if (control == Twin(rx, title))
                return true;
    }
    // Neither a text nor a title, so CreateControl goes on to choose by the control's action.
    return std::nullopt;
}

} // namespace

// Starts in the two-receiver layout; a later Relayout replaces it with the one the model asks for.
TFormSimple::TFormSimple(const skin::ControlBarSheets& sheets, const panels::TRotate& rotate, tuner::TunerDial& dial,
                         const core::RegistryHelper& registry, QWidget* parent)
    : ArrangementPanel(sheets, registry, CompactFrame, dial, parent)
    , rotate_(rotate)
{
    // The controls have to exist first, because ApplyLayout goes through the whole of controls_
    // and uses each pointer without a null check.
    CreateControls();
    CreateMenus();
    imgAbout = new panels::AboutImage(this);
    BuildBackgrounds(true, true);
    ApplyLayout(true);
    core::SetRefreshFlag();
}

TFormSimple::~TFormSimple() = default;

void TFormSimple::CreateControls()
{
    // The slot number is the control number, and every slot is filled here, which the unchecked
    // lookups in the layout and drawing code rely on.
    for (int control = 0; control < CompactControlCount; ++control)
        controls_[static_cast<std::size_t>(control)] = CreateControl(control);
}

QWidget* TFormSimple::CreateControl(int control)
{
    // The two title buttons are members already at hand, so their slots point to these instead of
    // to new widgets.
    if (control == MinButton)
        return ImageMin;
    if (control == CloseButton)
        return ImageClose;
    // Texts are picked out before the action is looked at, because a text can carry the Select
    // action too and would otherwise become a picture below.
    if (const std::optional<bool> title = TextKind(control))
        return CreateText(control, *title);
    const ControlMeaning meaning = MeaningOf(control);
    switch (meaning.action) {
    case ControlAction::Key:
        return new panels::KeyImageLabel(meaning.code, CompactKeyDown, CompactKeyUp, this);
    case ControlAction::Dial:
        // The receiver number is copied into the callback, as meaning is gone when the dial is
        // pressed. The same holds for the knobs below.
        return new tuner::DialBox(
            [this, rx = meaning.rx](bool up) { dial_.Step(rx, up, true, int32_t(tuner::DialSource::Press)); }, this,
            true);
    case ControlAction::SqlKnob:
    case ControlAction::AfKnob: {
        const bool sql = meaning.action == ControlAction::SqlKnob;
        auto* knob = new panels::KnobBox([rx = meaning.rx, sql](bool up) { PressCompactKnob(rx, sql, up); }, this, true);
        // The AF gain and squelch knobs share one face picture; they differ in the callback and in
        // the value DrawKnobs gives them.
        knob->SetFace(skin::SkinResources::Load("BDIAL_SIM_SQL"));
        return knob;
    }
    case ControlAction::Select:
    case ControlAction::None:
        break;
    }
    // Digit boxes are painted by hand and the other pictures carry a sprite. The cast gives both
    // branches of the choice one common pointer type.
    QWidget* picture = IsDigitBox(control) ? static_cast<QWidget*>(new panels::PaintBox(this))
                                           : new panels::SkinLabel(this);
    // A picture has no press callback of its own, so this window watches its events to notice a
    // click that selects the receiver.
    if (meaning.action == ControlAction::Select)
        picture->installEventFilter(this);
    return picture;
}

// The texts are bold in the large font; the titles centred.
QLabel* TFormSimple::CreateText(int control, bool title)
{
    QLabel* label = tuner::PanelText(this, title ? Qt::AlignHCenter : Qt::AlignLeft);
    QFont font = label->font();
    font.setPixelSize(TextFontPixels);
    font.setBold(true);
    label->setFont(font);
    // Clicks on such a text select the receiver, as they do on the pictures with the same action.
    if (MeaningOf(control).action == ControlAction::Select)
        label->installEventFilter(this);
    return label;
}

void TFormSimple::CreateMenus()
{
    // Each receiver gets its own pair of menus. The menus are children of this window and own
    // their actions; the item tables outside the class hold plain pointers to them.
    for (int rx = 0; rx < 2; ++rx) {
        auto* modeMenu = new QMenu(this);
        auto* modes = new QActionGroup(modeMenu);
        // At most one mode is ticked, and none is allowed too, which RefreshMenus needs when the
        // checked number fits no item.
        modes->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        for (int item = 0; item < ModeMenuModes; ++item) {
            QAction* action = modeMenu->addAction(QString::fromLatin1(ModeItems[item]));
            action->setCheckable(true);
            modes->addAction(action);
            CompactModeMenuItems[static_cast<std::size_t>(rx)][static_cast<std::size_t>(item)] = action;
        }
        modeMenu->addSeparator();
        // Auto stays out of the exclusive group, so its tick can stand beside the tick of a mode.
        QAction* autoItem = modeMenu->addAction(QStringLiteral("Auto"));
        autoItem->setCheckable(true);
        CompactModeMenuItems[static_cast<std::size_t>(rx)][ModeMenuAuto] = autoItem;
        // Runs up to and including ModeMenuAuto, so Auto has to be the slot right after the modes.
        // The triggered signal comes from a user's pick and not from setChecked, so the ticks set
        // by RefreshMenus do not call PickModeItem.
        for (int item = 0; item <= ModeMenuAuto; ++item)
            connect(CompactModeMenuItems[static_cast<std::size_t>(rx)][static_cast<std::size_t>(item)],
                    &QAction::triggered, this, [rx, item] { PickModeItem(rx, item); });

        auto* filterMenu = new QMenu(this);
        auto* filters = new QActionGroup(filterMenu);
        filters->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        for (int item = 0; item < FilterMenuItems; ++item) {
            QAction* action = filterMenu->addAction(QString::fromLatin1(FilterItems[item]));
            action->setCheckable(true);
            filters->addAction(action);
            CompactFilterMenuItems[static_cast<std::size_t>(rx)][static_cast<std::size_t>(item)] = action;
            connect(action, &QAction::triggered, this, [rx, item] { PickFilterItem(rx, item); });
        }
        // Either menu shows both receivers' states.
        connect(modeMenu, &QMenu::aboutToShow, this, &TFormSimple::RefreshMenus);
        connect(filterMenu, &QMenu::aboutToShow, this, &TFormSimple::RefreshMenus);
        modeMenus_[static_cast<std::size_t>(rx)] = modeMenu;
        filterMenus_[static_cast<std::size_t>(rx)] = filterMenu;
    }
}

// Sets the visibility and ticks of both receivers' menu items from the state at the moment a menu
// opens. Items are hidden rather than removed, so their numbers stay the same.
void TFormSimple::RefreshMenus()
{
    for (int rx = 0; rx < 2; ++rx) {
        const auto& modeItems = CompactModeMenuItems[static_cast<std::size_t>(rx)];
        const ModeMenuState modes = ModeMenuOf(rx);
        for (int item = 0; item < ModeMenuModes; ++item) {
            QAction* action = modeItems[static_cast<std::size_t>(item)];
            action->setVisible(modes.visible[static_cast<std::size_t>(item)]);
            // With checked at 2 the CW item gets the tick and the others lose theirs; a number
            // outside the list clears them all.
            action->setChecked(item == modes.checked);
        }
        modeItems[ModeMenuAuto]->setChecked(modes.autoChecked);

        const FilterMenuState filters = FilterMenuOf(rx);
        for (int item = 0; item < FilterMenuItems; ++item) {
            QAction* action = CompactFilterMenuItems[static_cast<std::size_t>(rx)][static_cast<std::size_t>(item)];
            action->setVisible(filters.visible[static_cast<std::size_t>(item)]);
            action->setChecked(item == filters.checked);
        }
    }
}

// The call returns at once while the menu stays open, and the pick arrives later through the
// item's signal. The menu announces itself just before it shows, so RefreshMenus has run by then.
void TFormSimple::PopupModeMenu(int rx, QPoint at)
{
    ModeMenu(rx)->popup(at);
}

void TFormSimple::PopupFilterMenu(int rx, QPoint at)
{
    FilterMenu(rx)->popup(at);
}

void TFormSimple::SetAboutMenu(std::function<void(QPoint)> menu)
{
    imgAbout->SetMenu(std::move(menu));
}

// Does nothing while the model asks for another panel mode. The flag for a changed receiver count
// is not used: the layout is applied in full on each call.
void TFormSimple::Relayout(const display::lcdIF_tag& model, bool)
{
    if (model.panelMode != rxlogic::PanelCompact)
        return;
    BuildBackgrounds(model.twoRx != 0, model.dualModel != 0);
    // This sets the visibility of every control anew, the WX keys included, so hiding those keys
    // has to come after it.
    ApplyLayout(model.twoRx != 0);
    // The WX keys only where the weather channels are.
    if (!model.panel.regionWide) {
        controls_[MainWxKey]->hide();
        controls_[MainWxKey + SubShift]->hide();
    }
}

void TFormSimple::BuildBackgrounds(bool twoRx, bool dualModel)
{
    LoadLayoutBitmaps(twoRx, dualModel);
}

void TFormSimple::ApplyLayout(bool twoRx)
{
    // Kept because PlaceStepMark and DrawDiversity look up layout rows later, outside this call,
    // and need the rows of the layout on screen.
    twoRx_ = twoRx;
    for (int control = 0; control < CompactControlCount; ++control) {
        const tuner::LayoutRow& row = CompactLayoutRow(control, twoRx);
        QWidget* widget = controls_[static_cast<std::size_t>(control)];
        // Position, size and visibility all start again from the row, which undoes what the Draw
        // methods and the adjustments below did before.
        widget->setGeometry(row.left, row.top, row.width, row.height);
        widget->setVisible(row.Shown());
    }
    for (int rx = 0; rx < 2; ++rx) {
        // The click fields cover their captions and texts.
        for (const CompactControl field : {MainStepField, MainModeField, MainFilterField}) {
            // Only the width changes. A field as wide as its caption alone would leave the text
            // beside it without a click area.
            QWidget* widget = controls_[static_cast<std::size_t>(Twin(rx, field))];
            widget->resize(FieldWidth, widget->height());
        }
        for (const CompactControl title : {MainMemoTitle, MainBankTitle}) {
            // Works from the position the loop above has just set. Without that reset the raise
            // would add up, moving the title two pixels higher with each layout.
            QWidget* widget = controls_[static_cast<std::size_t>(Twin(rx, title))];
            widget->setGeometry(widget->x(), widget->y() - CompactTitleRaise, widget->width(), CompactTextHeight);
        }
        // The texts lie over the fields, so that they show.
        for (const CompactControl text : ModeItemTexts)
            controls_[static_cast<std::size_t>(Twin(rx, text))]->raise();
    }
    ForgetPointLooks();
}

// Reads the selection from the mode part of the current model. DrawLamps uses this, while the
// other drawing here asks IsOperated.
bool TFormSimple::IsModeOperated(int rx) const
{
    return display::IsOperatedReceiver(rx, display::LcdCurrent.mode.selSub);
}

void TFormSimple::DrawOperatedReceiver(uint8_t)
{
    // Runs even when a full redraw is due, since captions and the memory and bank text colours are
    // set there and not by the element calls.
    ApplyOperatedStyle();
    // Everything is drawn after this anyway.
    if (display::LcdFlags & display::LcdDrawAll)
        return;
    // A change of the operated receiver alters the look of parts whose own data stayed the same,
    // so they are painted again here from the current model.
    for (int rx = 0; rx < 2; ++rx) {
        if (!IsShown(rx))
            continue;
        const auto i = static_cast<std::size_t>(rx);
        const display::lcdIF_tuner_ms_tag& tuner = display::LcdCurrent.tuner.ms[i];
        for (int index = 0; index < display::LcdDigits; ++index)
            DrawDigit(rx, index, tuner);
        DrawStep(rx, tuner);
        DrawDuplex(rx, tuner);
        DrawLamps(rx, display::LcdCurrent.mode.ms[i]);
        DrawBusy(rx, display::LcdCurrent.meter.ms[i]);
    }
}

// The operated receiver's captions come from the M set, the other's from
// the S set; the texts take the receiver's colour, or grey where the
// model greys them.
void TFormSimple::ApplyOperatedStyle()
{
    // Hidden receivers are styled too, unlike in the Draw methods; only sprites and colours are
    // set, so nothing becomes visible by it.
    for (int rx = 0; rx < 2; ++rx) {
        const bool operated = IsOperated(rx);
        SetSprite(Twin(rx, MainMemoCaption), CompactCaptionSprite("MEMO", operated));
        SetSprite(Twin(rx, MainBankCaption), CompactCaptionSprite("BANK", operated));
        SetSprite(Twin(rx, MainStepField), CompactCaptionSprite("TS", operated));
        SetSprite(Twin(rx, MainModeField), CompactCaptionSprite("MODE", operated));
        SetSprite(Twin(rx, MainFilterField), CompactCaptionSprite("FILT", operated));
        // The memory and bank texts have no grey state here, hence the fixed false; the step, mode
        // and filter texts below each use their own flag.
        for (const CompactControl text : {MainMemoText, MainBankText, MainMemoTitle, MainBankTitle})
            tuner::SetTextColour(Label(Twin(rx, text)), CompactTextColour(operated, false));
        const auto i = static_cast<std::size_t>(rx);
        const display::lcdIF_tuner_ms_tag& tuner = display::LcdCurrent.tuner.ms[i];
        const display::lcdIF_mode_ms_tag& mode = display::LcdCurrent.mode.ms[i];
        tuner::SetTextColour(Label(Twin(rx, MainStepText)), CompactTextColour(operated, tuner.grey != 0));
        tuner::SetTextColour(Label(Twin(rx, MainModeText)), CompactTextColour(operated, mode.mode.grey != 0));
        tuner::SetTextColour(Label(Twin(rx, MainFilterText)), CompactTextColour(operated, mode.filter.grey != 0));
    }
    // These two lamps exist once for the panel and follow the first receiver: they take the M set
    // while it is operated and the S set otherwise.
    SetSprite(EmrLamp, CompactCaptionSprite("EMR", IsOperated(0)));
    SetSprite(BkLamp, CompactCaptionSprite("BK", IsOperated(0)));
}

void TFormSimple::DrawTuner(int rx, display::TunerElement element, const display::lcdIF_tuner_ms_tag& tuner)
{
    // The branches below show and hide widgets, so without this check a receiver left out of the
    // layout could have parts of it appear.
    if (!IsShown(rx))
        return;
    switch (element) {
    case display::TunerElement::Dots:
        DrawPoints(rx, display::LookOf(IsOperated(rx), tuner.digitsGrey != 0));
        controls_[static_cast<std::size_t>(Twin(rx, MainHighDot))]->setVisible(tuner.highDot != 0);
        controls_[static_cast<std::size_t>(Twin(rx, MainLowDot))]->setVisible(tuner.lowDot != 0);
        break;
    case display::TunerElement::Step:
        DrawStep(rx, tuner);
        break;
    case display::TunerElement::Memo:
        tuner::ShowCaptionItem(controls_[static_cast<std::size_t>(Twin(rx, MainMemoCaption))], Label(Twin(rx, MainMemoText)),
                               Label(Twin(rx, MainMemoTitle)), tuner.memo);
        break;
    case display::TunerElement::Bank:
        tuner::ShowCaptionItem(controls_[static_cast<std::size_t>(Twin(rx, MainBankCaption))], Label(Twin(rx, MainBankText)),
                               Label(Twin(rx, MainBankTitle)), tuner.bank);
        break;
    case display::TunerElement::Duplex:
        DrawDuplex(rx, tuner);
        break;
    }
}

// The step field and text show together; a grey receiver's text and mark
// are grey.
void TFormSimple::DrawStep(int rx, const display::lcdIF_tuner_ms_tag& tuner)
{
    const bool operated = IsOperated(rx);
    const bool grey = tuner.grey != 0;
    controls_[static_cast<std::size_t>(Twin(rx, MainStepField))]->setVisible(tuner.tsShown != 0);
    QLabel* text = Label(Twin(rx, MainStepText));
    text->setVisible(tuner.tsShown != 0);
    text->setText(widgets::FromAnsi(tuner.tsText));
    tuner::SetTextColour(text, CompactTextColour(operated, grey));
    SetSprite(Twin(rx, MainStepMark), tuner::CompactStepMarkSprite(display::LookOf(operated, grey)));
    // The mark's visibility hangs on tsMark alone and is settled here, after its sprite; tsShown
    // governs just the field and the text.
    PlaceStepMark(rx, tuner.tsMark);
}

// The mark goes under the digit the step changes; a value without a mark
// hides it.
void TFormSimple::PlaceStepMark(int rx, uint8_t tsMark)
{
    const int control = Twin(rx, MainStepMark);
    QWidget* mark = controls_[static_cast<std::size_t>(control)];
    const std::optional<int> offset = tuner::CompactStepMarkOffset(tsMark);
    if (!offset) {
        mark->hide();
        return;
    }
    // The offset counts from the row's left edge and not from where the mark is now, so repeated
    // calls do not add up. A row at 200 with an offset of 26 gives 226 each time. The height is
    // left as the layout set it.
    mark->move(CompactLayoutRow(control, twoRx_).left + *offset, mark->y());
    mark->show();
}

void TFormSimple::DrawDuplex(int rx, const display::lcdIF_tuner_ms_tag& tuner)
{
    const std::string sprite = CompactDuplexSprite(tuner.dup, display::LookOf(IsOperated(rx), tuner.dupGrey != 0));
    // A duplex value without a sprite leaves the field with the picture it had.
    if (!sprite.empty())
        SetSprite(Twin(rx, MainDupField), sprite);
}

void TFormSimple::DrawMode(int rx, display::ModeElement element, const display::lcdIF_mode_ms_tag& mode)
{
    if (!IsShown(rx))
        return;
    switch (element) {
    case display::ModeElement::Mode:
        DrawModeText(rx, MainModeField, MainModeText, mode.mode);
        break;
    case display::ModeElement::Filter:
        DrawModeText(rx, MainFilterField, MainFilterText, mode.filter);
        break;
    case display::ModeElement::Functions:
        DrawLamps(rx, mode);
        break;
    default:
        break;
    }
}

// Text and click field follow the same shown flag, so a hidden item cannot be clicked either. The
// text and colour are set even while hidden and are right when the item shows again.
void TFormSimple::DrawModeText(int rx, CompactControl field, CompactControl text,
                               const display::lcdIF_mode_text_tag& item)
{
    QLabel* label = Label(Twin(rx, text));
    label->setText(QString::fromStdString(item.text));
    tuner::SetTextColour(label, CompactTextColour(IsOperated(rx), item.grey != 0));
    label->setVisible(item.shown != 0);
    controls_[static_cast<std::size_t>(Twin(rx, field))]->setVisible(item.shown != 0);
}

// The lamps are not hidden when off: each gets a sprite for its on or off state in the look of an
// operated or other receiver.
void TFormSimple::DrawLamps(int rx, const display::lcdIF_mode_ms_tag& mode)
{
    constexpr std::pair<Lamp, CompactControl> lamps[] = {
        {Lamp::Afc, MainAfcLamp}, {Lamp::Agc, MainAgcLamp}, {Lamp::Nb, MainNbLamp}, {Lamp::Att, MainAttLamp}};
    for (const auto& [lamp, control] : lamps)
        SetSprite(Twin(rx, control), CompactLampSprite(lamp, IsLampOn(lamp, mode), IsModeOperated(rx)));
}

void TFormSimple::DrawMeter(int rx, display::MeterElement element, const display::lcdIF_meter_ms_tag& meter)
{
    // Busy is the one meter element this panel shows; the rest are passed over.
    if (element == display::MeterElement::Busy && IsShown(rx))
        DrawBusy(rx, meter);
}

void TFormSimple::DrawBusy(int rx, const display::lcdIF_meter_ms_tag& meter)
{
    SetSprite(Twin(rx, MainBusy), CompactBusySprite(meter.busy != 0));
}

// Only the one-receiver layout has a place for the diversity lamp.
void TFormSimple::DrawDiversity(uint8_t diversity)
{
    const std::string sprite = DiversitySprite(diversity);
    if (!sprite.empty())
        SetSprite(DiversityLamp, sprite);
    // Both conditions count: a value without a sprite hides the lamp, and so does a layout whose
    // row has no place for it, whatever the value.
    controls_[DiversityLamp]->setVisible(!sprite.empty() && CompactLayoutRow(DiversityLamp, twoRx_).Shown());
}

void TFormSimple::DrawPanel(display::PanelElement element, int index, const display::lcdIF_panel_tag& panel)
{
    // The index is a receiver number for knobs, so the element is tested before IsShown is asked
    // about it.
    if (element == display::PanelElement::Knob && IsShown(index))
        DrawKnobs(index, panel);
}

void TFormSimple::DrawKnobs(int rx, const display::lcdIF_panel_tag& panel)
{
    const display::lcdIF_knob_tag& knob = panel.knob[static_cast<std::size_t>(rx)];
    // The casts are unchecked and depend on CreateControl having made a DialBox for the dial and a
    // KnobBox for both knobs; a change of widget type there has to be made here too.
    static_cast<tuner::DialBox*>(controls_[static_cast<std::size_t>(Twin(rx, MainDial))])
        ->Draw(rotate_, panels::DialOwner::CompactPanel, knob.dialAngle);
    static_cast<panels::KnobBox*>(controls_[static_cast<std::size_t>(Twin(rx, MainAfGainKnob))])
        ->Draw(rotate_, knob.afGain);
    static_cast<panels::KnobBox*>(controls_[static_cast<std::size_t>(Twin(rx, MainSqlKnob))])->Draw(rotate_, knob.sql);
}

// Answers for the Simple window alone; another window or an unlisted name gives null, so callers
// have to check the result.
panels::KeyImage* TFormSimple::FindImage(panels::PanelWindow window, std::string_view name) const
{
    if (window != panels::PanelWindow::Simple)
        return nullptr;
    for (const auto& [control, keyName] : KeyNames) {
        // The cast is unchecked, so a control listed in KeyNames must be one that CreateControl
        // makes as a KeyImageLabel, that is, one whose action is Key.
        if (keyName == name)
            return static_cast<panels::KeyImageLabel*>(controls_[static_cast<std::size_t>(control)]);
    }
    return nullptr;
}

void TFormSimple::Shown()
{
    // Asks the display engine for a forced update, so that the panel does not have to wait for the
    // model to change before it is drawn.
    display::ForceLcdUpdate();
}

} // namespace rxpanel
