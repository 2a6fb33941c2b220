/*
 * Shows the audio settings and passes changes on as they are made. AudioSettings holds the values;
 * the controls are only a view of them. A user action goes through GetDialogData, or for some
 * fields straight to a setter, and SetDialogData then usually fills all controls again from the
 * settings. The flag filling_ stops that filling from being taken for user input. Each show fits
 * the layout to the model and reads the values afresh; each hide takes over the repeat count and
 * sets the refresh flag.
 */
#include "app/mode/gui/TFormAudioSet.h"

#include "app/core/ChangeFlags.h"
#include "app/core/ModelKind.h"
#include "app/core/StateSizes.h"
#include "app/widgets/DialogFont.h"
#include "app/widgets/FileDialogFilter.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace mode {
namespace {

constexpr int Width = 300;
constexpr int Height = 326;
// Two characters are enough for the largest count that the label names, 60.
constexpr int RepeatLength = 2;
constexpr const char* AudioSetPlacementKey = "\\Display\\audio";
// Caption and pattern alternate, separated by bars; FileDialogFilter turns this into the form that
// the Qt dialog is given.
constexpr const char* WaveFilter = "Wave files (*.wav)|*.wav|All files (*.*)|*.*";

// {left, top, width, height} of each control, the dual model's layout.
struct Place {
    int left, top, width, height;
};

// The rows of the two outputs: the label, the bar and the mute box.
constexpr int LabelLeft = 32, BarLeft = 72, BarWidth = 160, BoxLeft = 248;
// Shared by the label, the bar and the mute box of an output, which keeps the three level in their
// row.
constexpr int RowHeight = 20;
constexpr int ReceiverMainTop = 54, ReceiverSubTop = 76, PcMainTop = 122, PcSubTop = 144;

// What the dialog's fields discard: Enter and Esc in the file field; in the
// repeat field everything but Backspace, "#" to "(", "." and the digits.
bool IsRepeatCharacter(QChar c)
{
    const ushort code = c.unicode();
    return c.isDigit() || code == 8 || (code >= 35 && code <= 40) || code == 46;
}

} // namespace

TFormAudioSet::TFormAudioSet(const core::RegistryHelper& registry, std::filesystem::path programFolder,
                             std::filesystem::path dataFolder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), registry_(registry),
      settings_(std::move(programFolder)), dataFolder_(std::move(dataFolder))
{
    setWindowTitle(QStringLiteral("Audio Setting"));
    setFont(widgets::DialogFont());
    CreateControls();
    // AdjustLayoutForModel goes back to this height before it closes gaps, so it must be the
    // height of the full dual layout.
    laidOutHeight_ = Height;
    setFixedSize(Width, Height);
}

TFormAudioSet::~TFormAudioSet()
{
    const std::string key = core::SettingsKey(AudioSetPlacementKey);
    const auto hive = platform::Hive::CurrentUser;
    // The cast keeps the bits of a negative position, as on a screen left of the main one: -8 is
    // stored as 4294967288, and a reader has to turn it back into a signed number.
    registry_.RegWriteInt(hive, key, "Top", static_cast<uint32_t>(y()));
    registry_.RegWriteInt(hive, key, "Left", static_cast<uint32_t>(x()));
}

// Creates the controls, connects them and records their places. The three helpers give every bar
// and box the same wiring, so a control made with them reaches GetDialogData without further code.
void TFormAudioSet::CreateControls()
{
    const auto label = [this](const char* text, bool bold) {
        auto* caption = new QLabel(QString::fromLatin1(text), this);
        if (bold) {
            QFont font = caption->font();
            font.setBold(true);
            caption->setFont(font);
        }
        return caption;
    };
    const auto bar = [this] {
        auto* scroll = new QScrollBar(Qt::Horizontal, this);
        scroll->setRange(0, 255);
        scroll->setSingleStep(1);
        scroll->setPageStep(1);
        // The filter sees a key before the bar does, which lets BarKey replace the bar's own
        // handling of Up, Down and the page keys.
        scroll->installEventFilter(this);
        // valueChanged is also emitted when code sets a value, not just when the user drags, so
        // GetDialogData depends on filling_ to ignore SetDialogData.
        connect(scroll, &QScrollBar::valueChanged, this, [this] { GetDialogData(); });
        return scroll;
    };
    const auto box = [this](const char* text) {
        auto* check = new QCheckBox(QString::fromLatin1(text), this);
        // clicked comes from the user only; setChecked does not emit it.
        connect(check, &QCheckBox::clicked, this, [this] { GetDialogData(); });
        return check;
    };
    QLabel* title = label("AF GAIN VR / MUTE Button Control", true);
    rbReceiver = new QRadioButton(QStringLiteral("Receiver"), this);
    rbPc = new QRadioButton(QStringLiteral("PC"), this);
    scrMmAfMain = bar();
    scrMmAfSub = bar();
    scrPcAfMain = bar();
    scrPcAfSub = bar();
    rxLabels_ = {label("MAIN", false), label("SUB", false), label("MAIN", false), label("SUB", false)};
    cbMmMuteMain = box("");
    cbMmMuteSub = box("");
    cbPcMuteMain = box("");
    cbPcMuteSub = box("");
    QLabel* receiverMute = label("Mute", false);
    QLabel* pcMute = label("Mute", false);
    cbAudMix = box("MAIN/SUB Mix");
    QLabel* beep = label("Beep", true);
    QLabel* repeat = label("Repeat (1-60)", false);
    QLabel* pocketBeep = label("Pocket Beep", false);
    cbBeepOn = box("Confirmation Beep");
    btnFindFile = new QPushButton(QStringLiteral("..."), this);
    ebPBeepFile = new QLineEdit(this);
    ebRepeat = new QLineEdit(this);
    ebRepeat->setMaxLength(RepeatLength);
    ebPBeepFile->installEventFilter(this);
    ebRepeat->installEventFilter(this);

    // The choice of output goes to the settings at once, and filling the dialog again shows what
    // it changed in the other values.
    connect(rbReceiver, &QRadioButton::clicked, this, [this] {
        settings_.ChooseSpeaker(false);
        SetDialogData();
    });
    connect(rbPc, &QRadioButton::clicked, this, [this] {
        settings_.ChooseSpeaker(true);
        SetDialogData();
    });
    connect(btnFindFile, &QPushButton::clicked, this, [this] { FindFile(); });
    // textEdited is not emitted by setText, so filling the field does not write the file name
    // back.
    connect(ebPBeepFile, &QLineEdit::textEdited, this,
            [this](const QString& text) { settings_.SetPocketBeepFile(text.toStdString()); });
    connect(ebRepeat, &QLineEdit::textEdited, this, [this](const QString& text) { settings_.RepeatTyped(text.toStdString()); });
    // Takes over the count when the field loses the focus. Enter does not arrive here, since
    // eventFilter handles it and discards the key.
    connect(ebRepeat, &QLineEdit::editingFinished, this, [this] { GetDialogPbRepeat(); });

    const std::pair<QWidget*, Place> places[] = {
        {title, {8, 8, 284, 16}},
        {rbReceiver, {16, 30, 120, 20}},
        {rbPc, {16, 100, 120, 20}},
        {scrMmAfMain, {BarLeft, ReceiverMainTop, BarWidth, RowHeight}},
        {scrMmAfSub, {BarLeft, ReceiverSubTop, BarWidth, RowHeight}},
        {scrPcAfMain, {BarLeft, PcMainTop, BarWidth, RowHeight}},
        {scrPcAfSub, {BarLeft, PcSubTop, BarWidth, RowHeight}},
        {rxLabels_[0], {LabelLeft, ReceiverMainTop, 36, RowHeight}},
        {rxLabels_[1], {LabelLeft, ReceiverSubTop, 36, RowHeight}},
        {rxLabels_[2], {LabelLeft, PcMainTop, 36, RowHeight}},
        {rxLabels_[3], {LabelLeft, PcSubTop, 36, RowHeight}},
        {cbMmMuteMain, {BoxLeft, ReceiverMainTop, 20, RowHeight}},
        {cbMmMuteSub, {BoxLeft, ReceiverSubTop, 20, RowHeight}},
        {cbPcMuteMain, {BoxLeft, PcMainTop, 20, RowHeight}},
        {cbPcMuteSub, {BoxLeft, PcSubTop, 20, RowHeight}},
        {receiverMute, {BoxLeft - 6, 34, 40, 16}},
        {pcMute, {BoxLeft - 6, 104, 40, 16}},
        {cbAudMix, {16, 170, 200, RowHeight}},
        {beep, {8, 198, 120, 16}},
        {repeat, {16, 296, 90, 18}},
        {pocketBeep, {16, 244, 120, 16}},
        {cbBeepOn, {16, 218, 200, RowHeight}},
        {btnFindFile, {256, 262, 32, 22}},
        {ebPBeepFile, {16, 262, 234, 22}},
        {ebRepeat, {110, 294, 32, 22}},
    };
    for (const auto& [control, place] : places) {
        control->setGeometry(place.left, place.top, place.width, place.height);
        // Records the place in the dual layout, which later moves start from. Control and row
        // share one entry, so an index into layout_ also fits the rows built from it.
        layout_.push_back({control, {place.top, place.height}});
    }
}

// The layout comes first and the values second, both before the base class handles the event, so a
// model or setting changed while the dialog was hidden is taken up.
void TFormAudioSet::showEvent(QShowEvent* event)
{
    AdjustLayoutForModel();
    SetDialogData();
    QWidget::showEvent(event);
}

void TFormAudioSet::hideEvent(QHideEvent* event)
{
    // Takes over a count that was typed but not yet finished when the dialog is hidden.
    GetDialogPbRepeat();
    core::SetRefreshFlag();
    QWidget::hideEvent(event);
}

// The single-receiver model has no SUB controls and no mix: they are
// hidden, and the gaps of the two SUB bars and of the mix are closed.
void TFormAudioSet::AdjustLayoutForModel()
{
    // Every control goes back to its recorded top and is shown again before the model is tested.
    // This undoes the single-receiver layout of an earlier show, so a change to the dual model
    // brings back the SUB controls.
    for (const Recorded& recorded : layout_) {
        recorded.control->move(recorded.control->x(), recorded.row.top);
        recorded.control->show();
    }
    setFixedHeight(laidOutHeight_);
    if (core::IsDualModel())
        return;
    // The MAIN captions go as well: with one receiver there is nothing to tell apart.
    for (QWidget* hidden : {static_cast<QWidget*>(rxLabels_[0]), static_cast<QWidget*>(rxLabels_[1]),
                            static_cast<QWidget*>(rxLabels_[2]), static_cast<QWidget*>(rxLabels_[3]),
                            static_cast<QWidget*>(scrMmAfSub), static_cast<QWidget*>(scrPcAfSub),
                            static_cast<QWidget*>(cbMmMuteSub), static_cast<QWidget*>(cbPcMuteSub),
                            static_cast<QWidget*>(cbAudMix)})
        hidden->hide();
    std::vector<LaidOutRow> rows;
    std::vector<int> gaps;
    // Only the two SUB bars and the mix box count as gaps. The SUB labels and mute boxes are
    // hidden too, but they share the rows of those bars and would close the same gap twice.
    for (const Recorded& recorded : layout_) {
        // The index is taken before the row is added, so it is the control's own. With the order
        // in CreateControls the gaps are 4, 6 and 17.
        if (recorded.control == scrMmAfSub || recorded.control == scrPcAfSub || recorded.control == cbAudMix)
            gaps.push_back(static_cast<int>(rows.size()));
        rows.push_back(recorded.row);
    }
    const CompactedLayout compact = CloseGaps(rows, laidOutHeight_, gaps);
    // compact.tops is read with the indexes of layout_, which works because one row was added for
    // each entry, hidden controls included.
    for (std::size_t i = 0; i < layout_.size(); ++i)
        layout_[i].control->move(layout_[i].control->x(), compact.tops[i]);
    setFixedHeight(compact.windowHeight);
}

void TFormAudioSet::SetDialogData()
{
    // Without the flag the first setValue that changes a bar would run GetDialogData, which would
    // write the old contents of the controls not yet filled back to the settings.
    filling_ = true;
    // All controls are filled from this one copy, so they agree with each other.
    const AudioSettings::Values values = settings_.Read();
    scrMmAfMain->setValue(values.receiverGain[0]);
    scrMmAfSub->setValue(values.receiverGain[1]);
    scrPcAfMain->setValue(values.pcGain[0]);
    scrPcAfSub->setValue(values.pcGain[1]);
    cbMmMuteMain->setChecked(values.receiverMute[0]);
    cbMmMuteSub->setChecked(values.receiverMute[1]);
    cbPcMuteMain->setChecked(values.pcMute[0]);
    cbPcMuteSub->setChecked(values.pcMute[1]);
    (values.pcAudio ? rbPc : rbReceiver)->setChecked(true);
    cbBeepOn->setChecked(values.beep);
    cbAudMix->setChecked(values.mix);
    ebPBeepFile->setText(QString::fromStdString(values.pocketBeepFile));
    // Replaces whatever is in the field, so text that the settings did not accept gives way to the
    // count in force.
    ebRepeat->setText(QString::number(values.repeat));
    filling_ = false;
}

// Enables the controls in three groups: PC output, PC output for SUB together with the mix, and
// receiver SUB. The receiver's MAIN controls and the beep fields are not touched here.
void TFormAudioSet::EnableControls()
{
    const AudioSettings::Enables enables = settings_.EnablesNow();
    for (QWidget* pc : {static_cast<QWidget*>(rbPc), static_cast<QWidget*>(scrPcAfMain),
                        static_cast<QWidget*>(cbPcMuteMain)})
        pc->setEnabled(enables.pc);
    for (QWidget* pcSub : {static_cast<QWidget*>(scrPcAfSub), static_cast<QWidget*>(cbPcMuteSub),
                           static_cast<QWidget*>(cbAudMix)})
        pcSub->setEnabled(enables.pcSub);
    scrMmAfSub->setEnabled(enables.receiverSub);
    cbMmMuteSub->setEnabled(enables.receiverSub);
}

void TFormAudioSet::SetPcAvailable(bool available)
{
    // Only tells the settings; the controls follow when EnableControls runs.
    settings_.SetPcAvailable(available);
}

void TFormAudioSet::GetDialogData()
{
    if (filling_)
        return;
    // Starts from the current values because not every field is read below: the speaker choice,
    // the pocket beep file and the repeat count pass through unchanged.
    AudioSettings::Values values = settings_.Read();
    values.beep = cbBeepOn->isChecked();
    values.mix = cbAudMix->isChecked();
    values.receiverGain[0] = scrMmAfMain->value();
    values.receiverGain[1] = scrMmAfSub->value();
    values.pcGain[0] = scrPcAfMain->value();
    values.pcGain[1] = scrPcAfSub->value();
    values.receiverMute[0] = cbMmMuteMain->isChecked();
    values.receiverMute[1] = cbMmMuteSub->isChecked();
    values.pcMute[0] = cbPcMuteMain->isChecked();
    values.pcMute[1] = cbPcMuteSub->isChecked();
    settings_.Apply(values);
    // Shows what the settings made of the values, which may differ from what the controls held.
    SetDialogData();
}

// Hands the text over as it stands, empty or not; the settings decide on the count and the field
// then shows it.
void TFormAudioSet::GetDialogPbRepeat()
{
    // Does nothing while the dialog is being filled, as in GetDialogData.
    if (filling_)
        return;
    settings_.RepeatLeft(ebRepeat->text().toStdString());
    SetDialogData();
}

void TFormAudioSet::FindFile()
{
    std::optional<std::filesystem::path> chosen;
    // When chooser_ is set it replaces the system's file dialog, so a file can be chosen without
    // opening a window.
    if (chooser_) {
        chosen = chooser_(dataFolder_);
    } else {
        const QString file = QFileDialog::getOpenFileName(this, QString(), QString::fromStdString(dataFolder_.string()),
                                                          widgets::FileDialogFilter(WaveFilter));
        // Cancelling the dialog gives an empty name; chosen then stays empty and the setting is
        // left alone.
        if (!file.isEmpty())
            chosen = std::filesystem::path(file.toStdString());
    }
    if (!chosen)
        return;
    settings_.SetPocketBeepFile(chosen->string());
    SetDialogData();
}

// Up and Page Up raise a bar's gain, Down and Page Down lower it.
bool TFormAudioSet::BarKey(QScrollBar* bar, int key)
{
    int delta = 0;
    // The bar's own step sizes are used. CreateControls sets both to 1, so Page Up raises the gain
    // by 1 just like Up.
    if (key == Qt::Key_Up || key == Qt::Key_PageUp)
        delta = key == Qt::Key_Up ? bar->singleStep() : bar->pageStep();
    else if (key == Qt::Key_Down || key == Qt::Key_PageDown)
        delta = -(key == Qt::Key_Down ? bar->singleStep() : bar->pageStep());
    if (delta != 0) {
        const bool pc = bar == scrPcAfMain || bar == scrPcAfSub;
        const int rx = bar == scrMmAfSub || bar == scrPcAfSub ? core::RxSub : core::RxMain;
        // The step goes to the settings and not to the bar. SetDialogData then moves the bar with
        // filling_ set, so the change is not applied a second time.
        settings_.StepGain(pc, rx, delta);
    }
    SetDialogData();
    // For any other key delta stays 0, and the false result lets the bar handle the key itself.
    return delta != 0;
}

// Sees the events of the four bars and the two text fields. A true result discards the key before
// the control gets it; false lets it through.
bool TFormAudioSet::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (auto* bar = qobject_cast<QScrollBar*>(watched))
        return BarKey(bar, key->key());
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == ebPBeepFile)
        return enter || key->key() == Qt::Key_Escape;
    if (watched == ebRepeat) {
        if (enter) {
            GetDialogPbRepeat();
            // Filling the field leaves the cursor at the end, so it is put back to the start only
            // after GetDialogPbRepeat.
            ebRepeat->setCursorPosition(0);
            return true;
        }
        const QString text = key->text();
        // Keys without text, such as the arrows, pass, and the empty test must come first because
        // front() needs a character. A "5" or Backspace (8) reaches the field, while an "a" (97)
        // is discarded.
        return !text.isEmpty() && !IsRepeatCharacter(text.front());
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace mode
