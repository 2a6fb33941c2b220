/*
 * Builds the recording window, lays it out for a single or dual model and keeps it in step with
 * the recording logic. Button clicks go straight to control_; edits of the settings go through
 * GetDialogData into the global Recording, followed by SettingsChanged. In the other direction
 * control_.changed leads to SetDialogData, which refills the controls under the filling_ flag so
 * that this does not count as an edit. The timer drives the control's tick while the window is
 * shown.
 */
#include "app/audio/gui/TFormRecording.h"

#include "app/core/ModelKind.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace audio {

// A control and where it sits on each model (an empty rectangle: hidden).
struct TFormRecording::Placed {
    QWidget* widget;
    QRect single;
    QRect dual;
};

namespace {

constexpr int kTimerMs = 100;
constexpr QSize kClientSingle(284, 181);
constexpr QSize kClientDual(334, 281);
// With the settings group hidden, the window ends about where GroupBox1 begins in placed_, at y 73
// or 106.
constexpr int kHeightWithoutGroupSingle = 74;
constexpr int kHeightWithoutGroupDual = 106;
constexpr int kFontPixels = 11;
// The settings store the index into this list (RateIndex), so the order carries meaning: 0 is
// 44.1kHz.
const QStringList kRates = {QStringLiteral("44.1kHz"), QStringLiteral("22.05kHz"), QStringLiteral("11.025kHz")};

QLabel* Label(QWidget* parent, const char* name, const char* text)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

template <typename Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

TFormRecording::TFormRecording(RecordingControl& control, RecordingWindowLayout layout, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), control_(control), layout_(layout)
{
    setWindowTitle(QStringLiteral("Recording"));
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPixelSize(kFontPixels);
    setFont(font);
    // Build has to come before Connect. Filling the empty rate lists selects their first entry,
    // and with the signals already connected GetDialogData would write those initial values over
    // the stored settings.
    Build();
    Connect();
    tmRec_ = new QTimer(this);
    tmRec_->setInterval(kTimerMs);
    connect(tmRec_, &QTimer::timeout, this, [this] { tmRecTimer(); });
    // The recording clock changes at every heartbeat; a window off the
    // screen shows the state as it shows (FormShow).
    control_.changed = [this] {
        if (isVisible())
            SetDialogData();
    };
    // If either coordinate was never set, the placement is left to the window system.
    if (layout_.top != core::NeverPlacedPosition && layout_.left != core::NeverPlacedPosition)
        move(layout_.left, layout_.top);
    FormShow();
}

TFormRecording::~TFormRecording()
{
    // The callback captures this window, and the control is only referenced here, so a later
    // change must not call into the destroyed window.
    control_.changed = nullptr;
}

QToolButton* TFormRecording::SpeedButton(const char* name, RecordingGlyph glyph, bool sticky)
{
    auto* button = Named(new QToolButton(this), name);
    button->setIcon(RecordingGlyphIcon(glyph));
    button->setCheckable(sticky);
    // A click leaves the keyboard focus where it is, so it does not end an edit in the folder
    // field.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void TFormRecording::Build()
{
    QLabel* lblMain = Label(this, "lblMain", "MAIN");
    btMrec = SpeedButton("btMrec", RecordingGlyph::Record, true);
    btMstop = SpeedButton("btMstop", RecordingGlyph::Stop, false);
    btMpause = SpeedButton("btMpause", RecordingGlyph::Pause, true);
    lblMtime = Label(this, "lblMtime", "00:00:00.0");
    lblMname = Label(this, "lblMname", "Filename");
    QLabel* lblSub = Label(this, "lblSub", "SUB");
    btSrec = SpeedButton("btSrec", RecordingGlyph::Record, true);
    btSstop = SpeedButton("btSstop", RecordingGlyph::Stop, false);
    btSpause = SpeedButton("btSpause", RecordingGlyph::Pause, true);
    lblStime = Label(this, "lblStime", "00:00:00.0");
    lblSname = Label(this, "lblSname", "Filename");
    btOpen = Named(new QPushButton(QStringLiteral("Folder Open"), this), "btOpen");
    btSet = Named(new QPushButton(QStringLiteral("Setting"), this), "btSet");
    GroupBox1 = Named(new QGroupBox(QStringLiteral("Setting"), this), "GroupBox1");
    chkStereo = Named(new QCheckBox(QStringLiteral("MAIN/SUB Stereo Recording"), GroupBox1), "chkStereo");
    QLabel* lblMain2 = Label(GroupBox1, "lblMain2", "MAIN");
    QLabel* lblMsample = Label(GroupBox1, "lblMsample", "Sampling Rate");
    cbMsample = Named(new QComboBox(GroupBox1), "cbMsample");
    chkMremote = Named(new QCheckBox(QStringLiteral("Rec Remote"), GroupBox1), "chkMremote");
    QLabel* lblSub2 = Label(GroupBox1, "lblSub2", "SUB");
    QLabel* lblSsample = Label(GroupBox1, "lblSsample", "Sampling Rate");
    cbSsample = Named(new QComboBox(GroupBox1), "cbSsample");
    chkSremote = Named(new QCheckBox(QStringLiteral("Rec Remote"), GroupBox1), "chkSremote");
    QLabel* lblFolder = Label(GroupBox1, "lblFolder", "Recording Folder");
    ebFolder = Named(new QLineEdit(GroupBox1), "ebFolder");
    btFolder = Named(new QPushButton(QStringLiteral("..."), GroupBox1), "btFolder");
    cbMsample->addItems(kRates);
    cbSsample->addItems(kRates);
    // Lets eventFilter see the keys typed in the folder field before the field itself does.
    ebFolder->installEventFilter(this);

    // Controls created with GroupBox1 as their parent have rectangles relative to the group, the
    // others relative to the window. A control added in Build needs an entry here, or FormShow
    // will not place it.
    placed_ = {
        {lblMain, {}, {8, 16, 30, 16}},
        {btMrec, {14, 10, 23, 22}, {52, 10, 23, 22}},
        {btMstop, {38, 10, 23, 22}, {76, 10, 23, 22}},
        {btMpause, {62, 10, 23, 22}, {100, 10, 23, 22}},
        {lblMtime, {106, 18, 64, 12}, {152, 16, 64, 12}},
        {lblMname, {190, 18, 80, 12}, {240, 16, 80, 12}},
        {lblSub, {}, {8, 46, 30, 16}},
        {btSrec, {}, {52, 40, 23, 22}},
        {btSstop, {}, {76, 40, 23, 22}},
        {btSpause, {}, {100, 40, 23, 22}},
        {lblStime, {}, {152, 46, 64, 12}},
        {lblSname, {}, {240, 46, 80, 12}},
        {btOpen, {137, 40, 75, 25}, {187, 72, 75, 25}},
        {btSet, {225, 40, 49, 25}, {275, 72, 49, 25}},
        {GroupBox1, {8, 73, 267, 100}, {8, 106, 317, 167}},
        {chkStereo, {}, {8, 16, 173, 17}},
        {lblMain2, {}, {32, 57, 30, 12}},
        {lblMsample, {8, 16, 90, 12}, {72, 40, 90, 12}},
        {cbMsample, {8, 29, 89, 20}, {72, 53, 89, 20}},
        {chkMremote, {116, 30, 89, 17}, {192, 54, 89, 17}},
        {lblSub2, {}, {32, 94, 30, 12}},
        {lblSsample, {}, {72, 77, 90, 12}},
        {cbSsample, {}, {72, 90, 89, 20}},
        {chkSremote, {}, {192, 91, 89, 17}},
        {lblFolder, {8, 57, 100, 12}, {8, 123, 100, 12}},
        {ebFolder, {8, 72, 208, 20}, {8, 138, 256, 20}},
        {btFolder, {225, 73, 33, 17}, {273, 139, 33, 17}},
    };
}

void TFormRecording::Connect()
{
    const std::array<QToolButton*, 2> rec = {btMrec, btSrec};
    const std::array<QToolButton*, 2> stop = {btMstop, btSstop};
    const std::array<QToolButton*, 2> pause = {btMpause, btSpause};
    // The index rx is 0 for MAIN and 1 for SUB, as in Recording.Setting. The buttons use clicked,
    // which setChecked does not emit, so UpdateControls can press or release them without starting
    // or pausing a recording.
    for (int rx = 0; rx < 2; ++rx) {
        connect(rec[static_cast<size_t>(rx)], &QToolButton::clicked, this, [this, rx] { control_.StartRecording(rx, false); });
        connect(stop[static_cast<size_t>(rx)], &QToolButton::clicked, this, [this, rx] { control_.StopRecording(rx, false); });
        connect(pause[static_cast<size_t>(rx)], &QToolButton::clicked, this, [this, rx] { control_.OnRecPause(rx); });
    }
    connect(btOpen, &QPushButton::clicked, this, [this] { btOpenClick(); });
    connect(btSet, &QPushButton::clicked, this, [this] { btSetClick(); });
    connect(btFolder, &QPushButton::clicked, this, [this] { btFolderClick(); });
    // Unlike clicked, toggled and currentIndexChanged also fire when the program sets a value;
    // filling_ tells the two cases apart.
    connect(chkStereo, &QCheckBox::toggled, this, [this] { GetDialogData(); });
    connect(chkMremote, &QCheckBox::toggled, this, [this] { GetDialogData(); });
    connect(chkSremote, &QCheckBox::toggled, this, [this] { GetDialogData(); });
    connect(cbMsample, &QComboBox::currentIndexChanged, this, [this] { GetDialogData(); });
    connect(cbSsample, &QComboBox::currentIndexChanged, this, [this] { GetDialogData(); });
    connect(ebFolder, &QLineEdit::editingFinished, this, [this] { GetDialogData(); });
}

// Runs in the constructor and again at every show, so a model changed while the window was hidden
// gets its own layout. The label widths are fixed as minimums before SetDialogData, because the
// adjustSize in UpdateControls would otherwise shrink labels with short texts.
void TFormRecording::FormShow()
{
    const bool dual = core::IsDualModel();
    for (const Placed& placed : placed_) {
        const QRect& rect = dual ? placed.dual : placed.single;
        placed.widget->setVisible(!rect.isEmpty());
        if (!rect.isEmpty())
            placed.widget->setGeometry(rect);
    }
    // Labels grow with their text from their left edge, as the window's
    // labels always did.
    for (QLabel* label : {lblMtime, lblStime, lblMname, lblSname})
        label->setMinimumWidth(label->width());
    // Must follow the loop, which shows GroupBox1 on both models; ApplyHeight hides it again when
    // the settings are folded away.
    ApplyHeight();
    SetDialogData();
}

void TFormRecording::ApplyHeight()
{
    const bool dual = core::IsDualModel();
    const QSize client = dual ? kClientDual : kClientSingle;
    // On a single model the window is 284 wide and 181 high with the settings, 74 high without
    // them.
    const int height = layout_.settingsShown ? client.height() : (dual ? kHeightWithoutGroupDual : kHeightWithoutGroupSingle);
    GroupBox1->setVisible(layout_.settingsShown);
    setFixedSize(client.width(), height);
}

void TFormRecording::showEvent(QShowEvent* event)
{
    // Laid out and filled before the base class handles the event. The changes skipped while the
    // window was invisible are caught up here.
    FormShow();
    tmRec_->start();
    QDialog::showEvent(event);
}

void TFormRecording::hideEvent(QHideEvent* event)
{
    // A hidden window no longer drives control_.tmRecTimer; showEvent starts the timer again.
    tmRec_->stop();
    QDialog::hideEvent(event);
}

void TFormRecording::moveEvent(QMoveEvent* event)
{
    // x() and y() include the window frame, as move() does, so a position read through Layout()
    // can be given back to the constructor unchanged.
    layout_.top = y();
    layout_.left = x();
    QDialog::moveEvent(event);
}

bool TFormRecording::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ebFolder && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // These keys store the folder and stop here. Passed on, Escape would close the dialog and
        // Return could press one of its buttons. Escape therefore keeps the typed text and does
        // not restore the old one.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            GetDialogData();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFormRecording::SetDialogData()
{
    // Setting a box or list below emits its change signal at once. Without the flag GetDialogData
    // would run while later controls still hold old values, and write those back into Recording.
    filling_ = true;
    // The default goes into the settings themselves, so other users of Recording.Folder see it
    // too.
    if (Recording.Folder.empty())
        Recording.Folder = DefaultRecordingFolder(control_.DataFolder());
    chkStereo->setChecked(Recording.Stereo != 0);
    chkMremote->setChecked(Recording.Setting[0].RecRemote != 0);
    chkSremote->setChecked(Recording.Setting[1].RecRemote != 0);
    cbMsample->setCurrentIndex(Recording.Setting[0].RateIndex);
    cbSsample->setCurrentIndex(Recording.Setting[1].RateIndex);
    // Refills arrive while a recording runs; a field with the focus is left alone so that they do
    // not overwrite what the user is typing.
    if (!ebFolder->hasFocus()) {
        // A path longer than the box shows from its start, as the folder
        // names it, not scrolled to its end where the text cursor lands.
        ebFolder->setText(QString::fromStdString(Recording.Folder));
        ebFolder->setCursorPosition(0);
    }
    lblMname->setText(QString::fromStdString(Recording.Setting[0].FileName));
    lblSname->setText(QString::fromStdString(Recording.Setting[1].FileName));
    UpdateControls();
    filling_ = false;
}

// Copies every settings control, whichever one changed, and so relies on the others already
// showing the current settings.
void TFormRecording::GetDialogData()
{
    if (filling_)
        return;
    Recording.Stereo = chkStereo->isChecked() ? 1 : 0;
    Recording.Setting[0].RecRemote = chkMremote->isChecked() ? 1 : 0;
    Recording.Setting[1].RecRemote = chkSremote->isChecked() ? 1 : 0;
    Recording.Setting[0].RateIndex = cbMsample->currentIndex();
    Recording.Setting[1].RateIndex = cbSsample->currentIndex();
    Recording.Folder = ebFolder->text().toStdString();
    // An emptied field means the default folder. The field shows it at the next SetDialogData that
    // finds it without focus.
    if (Recording.Folder.empty())
        Recording.Folder = DefaultRecordingFolder(control_.DataFolder());
    // Called last, so the control finds all the new values in place.
    control_.SettingsChanged();
}

// Takes one snapshot of the states and applies it. A sticky button flips by itself when clicked,
// so setChecked here brings it back to what the recording logic reports, for instance when a start
// did not succeed.
void TFormRecording::UpdateControls()
{
    const RecordingControlStates states = control_.States();
    chkStereo->setEnabled(states.stereo);
    // The folder is locked and released together with the stereo option, by the same flag.
    ebFolder->setEnabled(states.stereo);
    btFolder->setEnabled(states.stereo);
    cbMsample->setEnabled(states.mainRate);
    for (QWidget* widget : {static_cast<QWidget*>(btSrec), static_cast<QWidget*>(btSstop), static_cast<QWidget*>(btSpause),
                            static_cast<QWidget*>(chkSremote)})
        widget->setEnabled(states.subKeys);
    cbSsample->setEnabled(states.subRate);
    btMrec->setChecked(states.recordDown[0]);
    btSrec->setChecked(states.recordDown[1]);
    btMpause->setChecked(states.pauseDown[0]);
    btSpause->setChecked(states.pauseDown[1]);
    lblMtime->setText(QString::fromStdString(control_.TimeText(0)));
    lblStime->setText(QString::fromStdString(control_.TimeText(1)));
    // Runs after the texts are set, so each label is fitted to its new text but not below its
    // minimum width from FormShow.
    for (QLabel* label : {lblMtime, lblStime, lblMname, lblSname})
        label->adjustSize();
}

void TFormRecording::tmRecTimer()
{
    // Does not touch the controls; the display follows through control_.changed.
    control_.tmRecTimer();
}

void TFormRecording::btSetClick()
{
    // Kept in layout_, so the choice survives hiding the window and can be read through Layout().
    layout_.settingsShown = !layout_.settingsShown;
    ApplyHeight();
}

void TFormRecording::btFolderClick()
{
    const QString chosen = QFileDialog::getExistingDirectory(this, QStringLiteral("Select Recording Folder"),
                                                             QString::fromStdString(Recording.Folder));
    // A cancelled dialog returns an empty string, which leaves the folder as it was.
    if (!chosen.isEmpty())
        Recording.Folder = chosen.toStdString();
    SetDialogData();
}

void TFormRecording::btOpenClick()
{
    // Nothing is opened unless the control accepts the folder.
    if (!control_.CheckFolder())
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(control_.RecordingFolder().string())));
}

} // namespace audio
