/*
 * Shows the scope engine's state in a skinned window and serves as the engine's view. The display
 * engine's calls arrive in Relayout, DrawScope, DrawPanel and DrawKeys, which place the controls
 * and set pictures, captions and keys from the records they are given. In the other direction the
 * engine switches the step timer, asks for redraws and opens dialogs through the view methods. Two
 * timers drive the rest: one steps the engine when a step is due, the other counts down the save
 * blink in ScopePanelState.
 */
#include "app/scope/gui/TFormScope.h"

#include "app/core/ChangeFlags.h"
#include "app/core/ScopeSet.h"
#include "app/display/LcdEngine.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/ScopeOperations.h"
#include "app/panels/gui/ComponentDock.h"
#include "app/rxlogic/ControlBarState.h"
#include "app/scope/ScopeEngine.h"
#include "app/skin/SkinBlits.h"
#include "app/widgets/DialogFont.h"
#include "app/widgets/FileDialogFilter.h"
#include "app/panels/gui/SkinLabel.h"
#include "app/panels/gui/SkinPictures.h"

#include <QFileDialog>
#include <QLabel>
#include <QTimer>

namespace scope {

namespace {

// {left, top, width, height} of a control.
struct LayoutRow {
    int left, top, width, height;
};

// The controls the layout places, in the order of the rows below.
enum Control {
    // Both layout tables and the control array in ApplyLayout follow this order, so a new control
    // needs its entry at the same place in all three.
    CtlStop, CtlStart, CtlPause, CtlPlus, CtlMinus, CtlScope, CtlGraph, CtlSearch, CtlSaveStop,
    CtlLcScope, CtlLcStep, CtlLcSave, CtlLimit, CtlLcPause,
    CtlLabel1, CtlLabelSpan, CtlLabel2, CtlLabel3,
    CtlMin, CtlClose, CtlPlot, CtlSpanTime,
    ControlCount,
};

// The limit and pause indicators share one rectangle in each layout.
constexpr LayoutRow DualLayout[ControlCount] = {
    {43, 136, 25, 18},  {89, 136, 25, 18},  {135, 136, 25, 18}, {207, 136, 25, 18}, {269, 136, 25, 18},
    {346, 136, 45, 18}, {412, 136, 45, 18}, {515, 136, 25, 18}, {577, 136, 25, 18},
    {18, 40, 38, 11},   {18, 59, 38, 11},   {18, 97, 38, 11},   {476, 39, 38, 11},  {476, 39, 38, 11},
    {60, 60, 44, 9},    {347, 39, 54, 10},  {125, 39, 54, 10},  {565, 39, 54, 10},
    {606, 3, 15, 15},   {624, 3, 15, 15},   {123, 52, 501, 62}, {236, 140, 29, 10},
};
// The same controls for the narrower window: the plot is 401 pixels wide here instead of 501, with
// the same height.
constexpr LayoutRow SingleLayout[ControlCount] = {
    {18, 136, 25, 18},  {55, 136, 25, 18},  {92, 136, 25, 18},  {142, 136, 25, 18}, {204, 136, 25, 18},
    {255, 136, 45, 18}, {312, 136, 45, 18}, {384, 136, 25, 18}, {446, 136, 25, 18},
    {14, 40, 38, 11},   {14, 59, 38, 11},   {14, 97, 38, 11},   {354, 39, 38, 11},  {354, 39, 38, 11},
    {19, 74, 44, 9},    {246, 39, 53, 10},  {75, 39, 54, 10},   {420, 39, 54, 10},
    {452, 3, 15, 15},   {470, 3, 15, 15},   {73, 52, 401, 62},  {171, 140, 29, 10},
};

// The captions sit 3 pixels higher than their rows and are 15 high.
constexpr int LabelRaise = 3;
constexpr int LabelHeight = 15;
constexpr int LabelFontPixels = 13;
// This is 0xFFD5C3 in the 0x00BBGGRR form: red 195, green 213, blue 255.
constexpr uint32_t LabelColour = 16766403;
// The title strips of the two layouts.
constexpr int DualTitle = 3;
constexpr int SingleTitle = 7;
// The timer ticks every 20 ms, but blinkClock_ lets a blink step through only after 200 ms, so a
// step comes at most about one tick late while the event loop is free.
constexpr int BlinkTimerMs = 20;
constexpr int BlinkStepMs = 200;

// The key images by key code, 79 to 87.
constexpr std::string_view KeyNames[] = {"ImageStop",  "ImageStart", "ImagePause",  "ImagePlus",    "ImageMinus",
                                         "ImageScope", "ImageGraph", "ImageSearch", "ImageSaveStop"};
constexpr const char* PlacementKey = "\\Display\\console\\compo\\scope";
constexpr const char* LogFilter = "CSV files (*.csv)|*.csv|All files (*.*)|*.*";

QLabel* Caption(QWidget* parent, Qt::Alignment alignment)
{
    auto* label = new panels::SkinLabel(parent);
    QFont font = widgets::DialogFont();
    // A size in pixels keeps the text within the fixed label height whatever the screen's DPI.
    font.setPixelSize(LabelFontPixels);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignVCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, BgrColour(LabelColour));
    label->setPalette(palette);
    return label;
}

void ShowCaption(QLabel* label, const display::lcdIF_scope_text_tag& caption)
{
    label->setText(QString::fromStdString(caption.text));
    label->setVisible(caption.shown != 0);
}

bool IsLit(uint16_t code, uint8_t scopeMode)
{
    // Only the FREQ and TIME keys can be lit; the other scope keys give false in either mode.
    return (code == panels::KeyScopeFreq && scopeMode == ScopeModeFreq) ||
           (code == panels::KeyScopeTime && scopeMode == ScopeModeTime);
}

} // namespace

TFormScope::TFormScope(const skin::ControlBarSheets& sheets, core::Prompts& prompts,
                       const core::RegistryHelper& registry, QWidget* parent)
    : SkinnedPanel(sheets, registry, PlacementKey, parent), prompts_(prompts)
{
    // A key's index is its code minus KeyScopeStop. Key() and the names in KeyNames rely on this
    // order.
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys[i] = new panels::KeyImageLabel(static_cast<uint16_t>(panels::KeyScopeStop + i), this);
    ImageLcScope = new panels::SkinLabel(this);
    ImageLcStep = new panels::SkinLabel(this);
    ImageLcSave = new panels::SkinLabel(this);
    ImageLimit = new panels::SkinLabel(this);
    ImageLcPause = new panels::SkinLabel(this);
    Label1 = Caption(this, Qt::AlignLeft);
    LabelSpan = Caption(this, Qt::AlignHCenter);
    Label2 = Caption(this, Qt::AlignLeft);
    Label3 = Caption(this, Qt::AlignRight);
    PaintBox1 = new ScopePlotBox({[](int32_t x) { panels::ScopePlotClick(x); }, &ScopeHintAt}, this);
    ImageSpanTime = new panels::SkinLabel(this);
    SetSkinImage(ImageLcStep, "BLCD_SCP_STEP");
    SetSkinImage(ImageLcSave, "BLCD_SCP_SAVE");
    SetSkinImage(ImageLimit, "BLCD_SCP_LIMIT");
    SetSkinImage(ImageLcPause, "BLCD_SCP_PAUSE");
    // Until the first DrawScope the kind picture comes from the stored scope setting.
    SetSkinImage(ImageLcScope, core::ScopeSet.Mode == ScopeModeTime ? "BLCD_SCP_TIME" : "BLCD_SCP_FREQ");
    for (QLabel* hidden : {ImageLcStep, ImageLcSave, ImageLimit, ImageLcPause, Label1, LabelSpan, Label2, Label3})
        hidden->hide();

    Timer1 = new QTimer(this);
    // The timer fires once, because the time to the next step is asked anew after each step.
    Timer1->setSingleShot(true);
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    TimerBlink = new QTimer(this);
    TimerBlink->setInterval(BlinkTimerMs);
    connect(TimerBlink, &QTimer::timeout, this, [this] { TimerBlinkTimer(); });

    // The window starts in the wide layout; Relayout changes it when the model asks for the other
    // one.
    ApplyLayout(true);
    // The view is installed after the controls and timers exist, since the engine may call them
    // through it from here on. The refresh then fills in the items.
    InstallScopeView(this);
    core::SetRefreshFlag();
}

TFormScope::~TFormScope()
{
    // The engine must not keep a view that is being destroyed.
    InstallScopeView(nullptr);
}

void TFormScope::DockWith(panels::ComponentDock& dock)
{
    dock.SetWindow(core::ScopePanel, this);
}

void TFormScope::Timer1Timer()
{
    // The heartbeat calls this too, so the flag is checked here and not just the timer. A call
    // that arrives while ScopeStep is still running returns at once, which keeps one step from
    // starting inside another.
    if (inTimer1_ || !stepTimerOn_)
        return;
    inTimer1_ = true;
    ScopeStep();
    inTimer1_ = false;
    // Armed after the step, so it sees both the new due time and a SetStepTimer call made during
    // the step.
    ArmStepTimer();
}

void TFormScope::ArmStepTimer()
{
    // A negative due time means that no step of its own is needed, and the timer stops. Zero fires
    // as soon as the event loop is free.
    const int32_t due = ScopeStepDueMs();
    if (stepTimerOn_ && due >= 0)
        Timer1->start(due);
    else
        Timer1->stop();
}

void TFormScope::TimerBlinkTimer()
{
    // The timer and the heartbeat both call this; the shared clock keeps the pace at one step per
    // 200 ms however many calls come.
    if (inTimerBlink_ || !TimerBlink->isActive() || blinkClock_.Remaining() > 0)
        return;
    inTimerBlink_ = true;
    blinkClock_.Start(BlinkStepMs);
    // A count of 3 steps to 2, 1 and 0 at about 200, 400 and 600 ms, and the last step stops the
    // timer. The picture itself changes in DrawScope, after the refresh asked for below.
    if (--ScopePanelState.blink <= 0) {
        TimerBlink->stop();
        ScopePanelState.blink = 0;
    }
    core::SetRefreshFlag();
    inTimerBlink_ = false;
}

void TFormScope::Relayout(const display::lcdIF_tag& model, bool)
{
    // The layout follows the receiver count only in panel mode 0; in other modes the last one
    // stays.
    if (model.panelMode == 0)
        ApplyLayout(model.twoRx != 0);
}

void TFormScope::ApplyLayout(bool dual)
{
    LoadBaseBitmaps(dual ? "BMP_SCOPE_BASE" : "BMP_SCOPE_BASE_S", dual ? DualTitle : SingleTitle);
    const LayoutRow* rows = dual ? DualLayout : SingleLayout;
    QWidget* const controls[ControlCount] = {
        keys[0],      keys[1],     keys[2],     keys[3],      keys[4],     keys[5],     keys[6],
        keys[7],      keys[8],     ImageLcScope, ImageLcStep, ImageLcSave, ImageLimit,  ImageLcPause,
        Label1,       LabelSpan,   Label2,      Label3,       ImageMin,    ImageClose,  PaintBox1,
        ImageSpanTime,
    };
    for (int i = 0; i < ControlCount; ++i) {
        const LayoutRow& row = rows[i];
        controls[i]->setGeometry(row.left, row.top, row.width, row.height);
    }
    // This must come after the loop, because it starts from the row's own top: in the wide layout
    // Label1 moves from 60 to 57 and grows from 9 to 15 pixels high.
    for (QLabel* label : {Label1, LabelSpan, Label2, Label3})
        label->setGeometry(label->x(), label->y() - LabelRaise, label->width(), LabelHeight);
}

void TFormScope::DrawScope(const display::lcdIF_scope_tag& scope)
{
    SetSkinImage(ImageLcScope, scope.shownMode == 2 ? "BLCD_SCP_TIME" : "BLCD_SCP_FREQ");
    ImageLcStep->setVisible(scope.step.shown != 0);
    ShowCaption(Label1, scope.step);
    // Only the picture follows the save item; its caption text is not shown.
    ImageLcSave->setVisible(scope.save.shown != 0);
    ImageLcPause->setVisible(scope.paused != 0);
    ImageLimit->setVisible(scope.limit != 0);
    // The three index captions belong to the plot's left edge, middle and right edge, in this
    // order.
    ShowCaption(Label2, scope.index[0]);
    ShowCaption(LabelSpan, scope.index[1]);
    ShowCaption(Label3, scope.index[2]);
    PaintBox1->Refresh();
}

void TFormScope::DrawPanel(display::PanelElement element, int, const display::lcdIF_panel_tag& panel)
{
    if (element != display::PanelElement::ScopeMode)
        return;
    SetSkinImage(ImageSpanTime, panel.scopeMode == ScopeModeTime ? "BMP_TIMER" : "BMP_SPANR");
    // A change of mode also changes which key is lit, so the keys are painted again.
    DrawKeys(panel);
}

void TFormScope::DrawKeys(const display::lcdIF_panel_tag& panel)
{
    for (const panels::KeyImageLabel* key : keys)
        display::PaintKeyState(key->Code(), IsLit(key->Code(), panel.scopeMode), *this);
}

void TFormScope::DrawKeySprite(panels::KeyImage& image, uint32_t sprite)
{
    const display::lcdIF_panel_tag& panel = display::LcdCurrent.panel;
    // The cast throws std::bad_cast for an image of another class. FindImage gives out only this
    // form's key labels, which fit.
    dynamic_cast<panels::KeyImageLabel&>(image).ShowSprite(Sheets(), sprite, {panel.dvOpt != 0, panel.regionSet != 0});
}

panels::KeyImage* TFormScope::FindImage(panels::PanelWindow window, std::string_view name) const
{
    if (window != panels::PanelWindow::Scope)
        return nullptr;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Names and keys share one index: "ImagePause" is the third name and gives keys[2].
        if (KeyNames[i] == name)
            return keys[i];
    }
    return nullptr;
}

// The plot shows in this window in the component arrangement, in the
// receiver panel's strip in the second.
bool TFormScope::IsPlotVisible() const
{
    switch (rxlogic::ControlBar.PanelMode) {
    case rxlogic::PanelComponents:
        return isVisible();
    case rxlogic::PanelReceiver:
        return receiverStrip_ && receiverStrip_->isVisible();
    default:
        return false;
    }
}

void TFormScope::SetStepTimer(bool on)
{
    // The wish is kept apart from the timer's own state: with no step due the timer is stopped,
    // yet the heartbeat may still step the engine.
    stepTimerOn_ = on;
    ArmStepTimer();
}

void TFormScope::RequestRedraw()
{
    // The LCD items wait for the next refresh, while the plots are compared and updated right
    // away.
    core::SetRefreshFlag();
    RedrawPlot();
}

void TFormScope::RedrawPlot()
{
    // Both plots can be asked without a check of the arrangement, since a hidden one returns from
    // Refresh at once.
    PaintBox1->Refresh();
    if (receiverStrip_)
        receiverStrip_->Refresh();
}

void TFormScope::StartSaveBlink()
{
    // The clock starts with the timer, so the first blink step comes a full 200 ms later.
    blinkClock_.Start(BlinkStepMs);
    TimerBlink->start();
}

std::optional<std::filesystem::path> TFormScope::AskLogFileName(const std::filesystem::path& folder)
{
    if (chooser_)
        return chooser_(folder);
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension gets ".csv".
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.setNameFilter(widgets::FileDialogFilter(LogFilter));
    dialog.setDirectory(QString::fromStdString(folder.string()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(dialog.selectedFiles().first().toStdString());
}

void TFormScope::ShowMessage(std::string_view text, core::PromptIcon icon)
{
    prompts_.Show(text, icon, core::PromptButtons::Ok);
}

void TFormScope::Shown()
{
    display::ForceLcdUpdate();
}

void TFormScope::SetSkinImage(QLabel* image, const char* name)
{
    panels::SkinPictures::Show(*image, panels::SkinPictures::Bitmap(name));
}

} // namespace scope
