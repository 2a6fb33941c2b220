#include "app/rxpanel/gui/TFormSimple.h"

#include "app/core/ChangeFlags.h"
#include "app/display/LcdEngine.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/OperationDispatch.h"
#include "app/panels/gui/AboutImage.h"
#include "app/panels/gui/KeyImageLabel.h"
#include "app/panels/gui/TRotate.h"
#include "app/panels/gui/TitleStripMove.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/rxpanel/CompactKeys.h"
#include "app/rxpanel/CompactLook.h"
#include "app/skin/SkinResources.h"
#include "app/tuner/TunerDial.h"
#include "app/tuner/TunerKeys.h"
#include "app/tuner/gui/DialBox.h"
#include "app/tuner/gui/DisplayPress.h"
#include "app/tuner/gui/KnobBox.h"
#include "app/tuner/gui/PanelText.h"
#include "app/widgets/AnsiText.h"
#include "app/panels/gui/SkinLabel.h"
#include "app/panels/gui/SkinPictures.h"

#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

namespace rxpanel {

namespace {

constexpr const char* PlacementKey = "\\Display\\console\\simple";
// The title strips: both receivers; one receiver focused and unfocused on
// the dual-receiver model and on the single-receiver model.
constexpr int TwoRxTitle = 19;
constexpr int DualOneRxTitle = 17;
constexpr int DualOneRxUnfocusedTitle = 18;
constexpr int SingleOneRxTitle = 15;
constexpr int SingleOneRxUnfocusedTitle = 16;
// The step, mode and filter fields take their captions and texts.
constexpr int FieldWidth = 110;
constexpr int TitleRaise = 2;
constexpr int TextHeight = 22;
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

constexpr CompactControl ModeItemTexts[] = {MainStepText, MainModeText, MainFilterText};

constexpr const char* ModeItems[] = {"LSB", "USB", "CW", "AM", "WFM", "FM", "DV", "P25"};
constexpr const char* FilterItems[] = {"2.8k", "6k", "15k", "50k", "230k"};

int Twin(int rx, CompactControl control)
{
    return ControlOf(rx, control);
}

// Whether a control is a text: none; false for a plain text, true for a
// memory or bank title.
std::optional<bool> TextKind(int control)
{
    for (int rx = 0; rx < 2; ++rx) {
        for (const CompactControl text : {MainMemoText, MainBankText, MainStepText, MainModeText, MainFilterText})
            if (control == Twin(rx, text))
                return false;
        for (const CompactControl title : {MainMemoTitle, MainBankTitle})
            if (control == Twin(rx, title))
                return true;
    }
    return std::nullopt;
}

} // namespace

TFormSimple::TFormSimple(const skin::ControlBarSheets& sheets, const panels::TRotate& rotate, tuner::TunerDial& dial,
                         const core::RegistryHelper& registry, QWidget* parent)
    : SkinnedPanel(sheets, registry, PlacementKey, parent), rotate_(rotate), dial_(dial)
{
    CreateControls();
    CreateMenus();
    imgAbout = new panels::AboutImage(this);
    // Only the focused window moves by its title strip.
    new panels::TitleStripMove(*this, [this](QPoint at) { return isActiveWindow() && at.y() < TitleStripHeight; });
    BuildBackgrounds(true, true);
    ApplyLayout(true);
    display::HighlightKey = panels::KeyNone;
    core::SetRefreshFlag();
}

TFormSimple::~TFormSimple() = default;

void TFormSimple::CreateControls()
{
    for (int control = 0; control < CompactControlCount; ++control)
        controls_[static_cast<std::size_t>(control)] = CreateControl(control);
}

QWidget* TFormSimple::CreateControl(int control)
{
    if (control == MinButton)
        return ImageMin;
    if (control == CloseButton)
        return ImageClose;
    if (const std::optional<bool> title = TextKind(control))
        return CreateText(control, *title);
    const ControlMeaning meaning = MeaningOf(control);
    switch (meaning.action) {
    case ControlAction::Key:
        return new panels::KeyImageLabel(meaning.code, CompactKeyDown, CompactKeyUp, this);
    case ControlAction::Dial:
        return new tuner::DialBox(
            [this, rx = meaning.rx](bool up) { dial_.Step(rx, up, true, int32_t(tuner::DialSource::Press)); }, this,
            true);
    case ControlAction::SqlKnob:
    case ControlAction::AfKnob: {
        const bool sql = meaning.action == ControlAction::SqlKnob;
        auto* knob = new tuner::KnobBox([rx = meaning.rx, sql](bool up) { PressCompactKnob(rx, sql, up); }, this, true);
        knob->SetFace(skin::SkinResources::Load("BDIAL_SIM_SQL"));
        return knob;
    }
    case ControlAction::Select:
    case ControlAction::None:
        break;
    }
    auto* picture = new panels::SkinLabel(this);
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
    if (MeaningOf(control).action == ControlAction::Select)
        label->installEventFilter(this);
    return label;
}

void TFormSimple::CreateMenus()
{
    for (int rx = 0; rx < 2; ++rx) {
        auto* modeMenu = new QMenu(this);
        auto* modes = new QActionGroup(modeMenu);
        modes->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        for (int item = 0; item < ModeMenuModes; ++item) {
            QAction* action = modeMenu->addAction(QString::fromLatin1(ModeItems[item]));
            action->setCheckable(true);
            modes->addAction(action);
            CompactModeMenuItems[static_cast<std::size_t>(rx)][static_cast<std::size_t>(item)] = action;
        }
        modeMenu->addSeparator();
        QAction* autoItem = modeMenu->addAction(QStringLiteral("Auto"));
        autoItem->setCheckable(true);
        CompactModeMenuItems[static_cast<std::size_t>(rx)][ModeMenuAuto] = autoItem;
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

void TFormSimple::RefreshMenus()
{
    for (int rx = 0; rx < 2; ++rx) {
        const auto& modeItems = CompactModeMenuItems[static_cast<std::size_t>(rx)];
        const ModeMenuState modes = ModeMenuOf(rx);
        for (int item = 0; item < ModeMenuModes; ++item) {
            QAction* action = modeItems[static_cast<std::size_t>(item)];
            action->setVisible(modes.visible[static_cast<std::size_t>(item)]);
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

QLabel* TFormSimple::Label(int control) const
{
    return qobject_cast<QLabel*>(controls_[static_cast<std::size_t>(control)]);
}

void TFormSimple::Relayout(const display::lcdIF_tag& model, bool)
{
    if (model.panelMode != core::PanelCompact)
        return;
    BuildBackgrounds(model.twoRx != 0, model.dualModel != 0);
    ApplyLayout(model.twoRx != 0);
}

void TFormSimple::BuildBackgrounds(bool twoRx, bool dualModel)
{
    if (twoRx)
        LoadBaseBitmaps("BMP_SIM_DBASE", TwoRxTitle);
    else if (dualModel)
        LoadBaseBitmaps("BMP_SIM_SBASE", DualOneRxTitle, DualOneRxUnfocusedTitle);
    else
        LoadBaseBitmaps("BMP_SIM_SBASE", SingleOneRxTitle, SingleOneRxUnfocusedTitle);
}

void TFormSimple::ApplyLayout(bool twoRx)
{
    twoRx_ = twoRx;
    for (int control = 0; control < CompactControlCount; ++control) {
        const tuner::LayoutRow& row = CompactLayoutRow(control, twoRx);
        QWidget* widget = controls_[static_cast<std::size_t>(control)];
        widget->setGeometry(row.left, row.top, row.width, row.height);
        widget->setVisible(row.Shown());
    }
    for (int rx = 0; rx < 2; ++rx) {
        // The click fields cover their captions and texts.
        for (const CompactControl field : {MainStepField, MainModeField, MainFilterField}) {
            QWidget* widget = controls_[static_cast<std::size_t>(Twin(rx, field))];
            widget->resize(FieldWidth, widget->height());
        }
        for (const CompactControl title : {MainMemoTitle, MainBankTitle}) {
            QWidget* widget = controls_[static_cast<std::size_t>(Twin(rx, title))];
            widget->setGeometry(widget->x(), widget->y() - TitleRaise, widget->width(), TextHeight);
        }
        // The texts lie over the fields, so that they show.
        for (const CompactControl text : ModeItemTexts)
            controls_[static_cast<std::size_t>(Twin(rx, text))]->raise();
    }
    pointLook_ = {};
}

bool TFormSimple::IsShown(int rx) const
{
    return rx == 0 || twoRx_;
}

bool TFormSimple::IsOperated(int rx) const
{
    return rx == display::LcdCurrent.tuner.selSub;
}

bool TFormSimple::IsModeOperated(int rx) const
{
    return rx == display::LcdCurrent.mode.selSub;
}

void TFormSimple::SetSprite(int control, const std::string& name)
{
    panels::SkinPictures::Show(*Label(control), panels::SkinPictures::Bitmap(name));
}

void TFormSimple::DrawOperatedReceiver(uint8_t)
{
    ApplyOperatedStyle();
    // Everything is drawn after this anyway.
    if (display::LcdFlags & display::LcdDrawAll)
        return;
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
    for (int rx = 0; rx < 2; ++rx) {
        const bool operated = IsOperated(rx);
        SetSprite(Twin(rx, MainMemoCaption), CompactCaptionSprite("MEMO", operated));
        SetSprite(Twin(rx, MainBankCaption), CompactCaptionSprite("BANK", operated));
        SetSprite(Twin(rx, MainStepField), CompactCaptionSprite("TS", operated));
        SetSprite(Twin(rx, MainModeField), CompactCaptionSprite("MODE", operated));
        SetSprite(Twin(rx, MainFilterField), CompactCaptionSprite("FILT", operated));
        for (const CompactControl text : {MainMemoText, MainBankText, MainMemoTitle, MainBankTitle})
            tuner::SetTextColour(Label(Twin(rx, text)), CompactTextColour(operated, false));
        const auto i = static_cast<std::size_t>(rx);
        const display::lcdIF_tuner_ms_tag& tuner = display::LcdCurrent.tuner.ms[i];
        const display::lcdIF_mode_ms_tag& mode = display::LcdCurrent.mode.ms[i];
        tuner::SetTextColour(Label(Twin(rx, MainStepText)), CompactTextColour(operated, tuner.grey != 0));
        tuner::SetTextColour(Label(Twin(rx, MainModeText)), CompactTextColour(operated, mode.mode.grey != 0));
        tuner::SetTextColour(Label(Twin(rx, MainFilterText)), CompactTextColour(operated, mode.filter.grey != 0));
    }
    SetSprite(EmrLamp, CompactCaptionSprite("EMR", IsOperated(0)));
    SetSprite(BkLamp, CompactCaptionSprite("BK", IsOperated(0)));
}

// Box j (0 the 1-GHz digit) shows digit 9 - j of the model; the 1-Hz digit
// has no box.
void TFormSimple::DrawDigit(int rx, int index, const display::lcdIF_tuner_ms_tag& tuner)
{
    const int box = CompactDigitBoxes - index;
    if (box < 0 || box >= CompactDigitBoxes || !IsShown(rx))
        return;
    const int control = Twin(rx, static_cast<CompactControl>(MainFirstDigit + box));
    const int32_t digit = tuner.digit[static_cast<std::size_t>(index)];
    if (digit == display::LcdBlankDigit) {
        controls_[static_cast<std::size_t>(control)]->hide();
    } else {
        SetSprite(control, CompactDigitSprite(digit, tuner::LookOf(IsOperated(rx), tuner.digitsGrey != 0)));
        controls_[static_cast<std::size_t>(control)]->show();
    }
    DrawPoints(rx, tuner);
}

// The points take the digits' look; loaded only when it changes.
void TFormSimple::DrawPoints(int rx, const display::lcdIF_tuner_ms_tag& tuner)
{
    const tuner::Look look = tuner::LookOf(IsOperated(rx), tuner.digitsGrey != 0);
    std::optional<tuner::Look>& shown = pointLook_[static_cast<std::size_t>(rx)];
    if (shown == look)
        return;
    shown = look;
    SetSprite(Twin(rx, MainHighDot), tuner::CompactPointSprite(look));
    SetSprite(Twin(rx, MainLowDot), tuner::CompactPointSprite(look));
}

void TFormSimple::DrawTuner(int rx, display::TunerElement element, const display::lcdIF_tuner_ms_tag& tuner)
{
    if (!IsShown(rx))
        return;
    switch (element) {
    case display::TunerElement::Dots:
        DrawPoints(rx, tuner);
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
    SetSprite(Twin(rx, MainStepMark), tuner::CompactStepMarkSprite(tuner::LookOf(operated, grey)));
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
    mark->move(CompactLayoutRow(control, twoRx_).left + *offset, mark->y());
    mark->show();
}

void TFormSimple::DrawDuplex(int rx, const display::lcdIF_tuner_ms_tag& tuner)
{
    const std::string sprite = CompactDuplexSprite(tuner.dup, tuner::LookOf(IsOperated(rx), tuner.dupGrey != 0));
    if (!sprite.empty())
        SetSprite(Twin(rx, MainDupField), sprite);
}

void TFormSimple::DrawDigitalBlink(uint8_t blinkA, uint8_t blinkB)
{
    controls_[EmrLamp]->setVisible(blinkA != 0);
    controls_[BkLamp]->setVisible(blinkB != 0);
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

void TFormSimple::DrawModeText(int rx, CompactControl field, CompactControl text,
                               const display::lcdIF_mode_text_tag& item)
{
    QLabel* label = Label(Twin(rx, text));
    label->setText(QString::fromStdString(item.text));
    tuner::SetTextColour(label, CompactTextColour(IsOperated(rx), item.grey != 0));
    label->setVisible(item.shown != 0);
    controls_[static_cast<std::size_t>(Twin(rx, field))]->setVisible(item.shown != 0);
}

void TFormSimple::DrawLamps(int rx, const display::lcdIF_mode_ms_tag& mode)
{
    constexpr std::pair<Lamp, CompactControl> lamps[] = {
        {Lamp::Afc, MainAfcLamp}, {Lamp::Agc, MainAgcLamp}, {Lamp::Nb, MainNbLamp}, {Lamp::Att, MainAttLamp}};
    for (const auto& [lamp, control] : lamps)
        SetSprite(Twin(rx, control), CompactLampSprite(lamp, IsLampOn(lamp, mode), IsModeOperated(rx)));
}

void TFormSimple::DrawMeter(int rx, display::MeterElement element, const display::lcdIF_meter_ms_tag& meter)
{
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
    controls_[DiversityLamp]->setVisible(!sprite.empty() && CompactLayoutRow(DiversityLamp, twoRx_).Shown());
}

void TFormSimple::DrawPanel(display::PanelElement element, int index, const display::lcdIF_panel_tag& panel)
{
    if (element == display::PanelElement::Knob && IsShown(index))
        DrawKnobs(index, panel);
}

void TFormSimple::DrawKnobs(int rx, const display::lcdIF_panel_tag& panel)
{
    const display::lcdIF_knob_tag& knob = panel.knob[static_cast<std::size_t>(rx)];
    static_cast<tuner::DialBox*>(controls_[static_cast<std::size_t>(Twin(rx, MainDial))])
        ->Draw(rotate_, panels::DialOwner::CompactPanel, knob.dialAngle);
    static_cast<tuner::KnobBox*>(controls_[static_cast<std::size_t>(Twin(rx, MainAfGainKnob))])
        ->Draw(rotate_, knob.afGain);
    static_cast<tuner::KnobBox*>(controls_[static_cast<std::size_t>(Twin(rx, MainSqlKnob))])->Draw(rotate_, knob.sql);
}

panels::KeyImage* TFormSimple::FindImage(panels::PanelWindow window, std::string_view name) const
{
    if (window != panels::PanelWindow::Simple)
        return nullptr;
    for (const auto& [control, keyName] : KeyNames) {
        if (keyName == name)
            return static_cast<panels::KeyImageLabel*>(controls_[static_cast<std::size_t>(control)]);
    }
    return nullptr;
}

void TFormSimple::Shown()
{
    display::ForceLcdUpdate();
}

// A press on a receiver's display band selects that receiver while SUB is
// switched on.
void TFormSimple::PressBareWindow(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    const int rx = DisplayBandReceiverAt(at.x(), at.y());
    if (rx >= 0)
        tuner::SelectReceiverAt(rx, panels::ButtonLeft);
}

void TFormSimple::mousePressEvent(QMouseEvent* event)
{
    PressBareWindow(event);
}

void TFormSimple::mouseDoubleClickEvent(QMouseEvent* event)
{
    PressBareWindow(event);
}

int TFormSimple::ControlUnderCursor(QPoint point, std::initializer_list<int> controls) const
{
    for (const int control : controls) {
        const QWidget* widget = controls_[static_cast<std::size_t>(control)];
        if (widget->isVisible() && widget->geometry().contains(point))
            return control;
    }
    return -1;
}

// The wheel steps the first dial or knob under the cursor, wheel down
// stepping up; the event stays unhandled.
void TFormSimple::wheelEvent(QWheelEvent* event)
{
    event->ignore();
    if (event->angleDelta().y() == 0)
        return;
    const bool up = event->angleDelta().y() < 0;
    const int control =
        ControlUnderCursor(event->position().toPoint(), {MainDial, MainDial + SubShift, MainAfGainKnob,
                                                         MainAfGainKnob + SubShift, MainSqlKnob,
                                                         MainSqlKnob + SubShift});
    if (control < 0)
        return;
    const ControlMeaning meaning = MeaningOf(control);
    if (meaning.action == ControlAction::Dial)
        dial_.Step(meaning.rx, up, false, int32_t(tuner::DialSource::Wheel));
    else
        WheelCompactKnob(meaning.rx, meaning.action == ControlAction::SqlKnob, up);
}

// A press on a picture or text of a receiver's display selects it, with
// the button pressed.
bool TFormSimple::eventFilter(QObject* watched, QEvent* event)
{
    const auto it = std::find(controls_.begin(), controls_.end(), watched);
    const int rx = it != controls_.end() ? MeaningOf(static_cast<int>(it - controls_.begin())).rx : -1;
    if (tuner::SelectOnDisplayPress(event, rx))
        return true;
    return SkinnedPanel::eventFilter(watched, event);
}

} // namespace rxpanel
