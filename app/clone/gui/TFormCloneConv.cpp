/*
 * Runs a dialog with one panel per conversion direction, its boxes tied by pointer to the fields
 * of the shared ConvOptions. The constructor builds both panels, and AddCheck and AddRadio record
 * each tie in bindings_. UpdateControls copies options to boxes and sets what is enabled;
 * GetDialogData copies boxes back after a click, then calls UpdateControls again. ShowPanel picks
 * the panel, and EvStart hands over to StartCloneConversion. The clone window is disabled and
 * enabled by the show and hide events.
 */
#include "app/clone/gui/TFormCloneConv.h"

#include "app/clone/CloneConvCommand.h"
#include "app/clone/CloneConvOptions.h"
#include "app/core/ReentryGuard.h"
#include "app/sheet/datCh.h"
#include "app/widgets/DialogFont.h"
#include "app/widgets/FormHelpers.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace cloning {
namespace {

constexpr int Indent = 18;          // a box that depends on the one above
constexpr int PanelMargin = 8;
constexpr int Spacing = 4;

QVBoxLayout* Column(QWidget* parent, int indent = 0)
{
    // Passing the parent installs the layout on it, which is how Add finds it later.
    auto* column = new QVBoxLayout(parent);
    column->setContentsMargins(indent, 0, 0, 0);
    column->setSpacing(Spacing);
    return column;
}

// The group must already have its layout from Column. Controls stand in the order they are added.
void Add(QWidget* group, QWidget* control)
{
    group->layout()->addWidget(control);
}

// A group of boxes indented below the box they depend on, the next in the
// parent's column.
QWidget* Indented(QWidget* parent)
{
    auto* group = new QWidget(parent);
    Column(group, Indent);
    // Appended at the current end of the parent's column, so call this right after adding the box
    // the group depends on.
    Add(parent, group);
    return group;
}

} // namespace

TFormCloneConv::TFormCloneConv(QWidget* cloneWindow, CloneConvHost& host, core::Prompts& prompts)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint)
    , cloneWindow_(cloneWindow)
    , host_(host)
    , prompts_(prompts)
{
    setWindowTitle(QStringLiteral("Data Convert"));
    // Must precede the panels: Caption copies the dialog's font as it is at that moment to make
    // its bold one.
    setFont(widgets::DialogFont());
    pnlDyx2R = BuildPcToReceiver();
    pnlR2Dyx = BuildReceiverToPc();
    // Child widgets appear with their dialog unless hidden explicitly, so both wait for ShowPanel
    // to choose.
    pnlDyx2R->hide();
    pnlR2Dyx->hide();
}

TFormCloneConv::~TFormCloneConv() = default;

QLabel* TFormCloneConv::Caption(const char* text, QWidget* parent) const
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    QFont bold = font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// The option pointer is kept as long as the dialog lives, so it must point to something that
// lasts, here a field of ConvOptions.
QCheckBox* TFormCloneConv::AddCheck(QWidget* parent, const char* text, bool* option)
{
    auto* box = new QCheckBox(QString::fromLatin1(text), parent);
    Add(parent, box);
    bindings_.push_back({box, option, false});
    // Qt sends clicked for a click but not for setChecked, so UpdateControls does not set this
    // off.
    connect(box, &QCheckBox::clicked, this, &TFormCloneConv::GetDialogData);
    return box;
}

// Qt makes radio buttons with the same parent exclude each other, so the two buttons of a pair
// must be added to the same widget. Both are tied to one option, the Off button with inverted set.
QRadioButton* TFormCloneConv::AddRadio(QWidget* parent, const char* text, bool* option, bool inverted)
{
    auto* button = new QRadioButton(QString::fromLatin1(text), parent);
    Add(parent, button);
    bindings_.push_back({button, option, inverted});
    connect(button, &QRadioButton::clicked, this, &TFormCloneConv::GetDialogData);
    return button;
}

QWidget* TFormCloneConv::BuildPanel(const char* caption, bool pcToReceiver, QPushButton*& start,
                                    const std::function<void(QWidget* setting)>& fill)
{
    auto* panel = new QWidget(this);
    auto* setting = new QFrame(panel);
    setting->setFrameShape(QFrame::StyledPanel);
    // Column sets its own margins first, so the panel's have to be set afterwards.
    Column(setting)->setContentsMargins(PanelMargin, PanelMargin, PanelMargin, PanelMargin);
    fill(setting);

    start = new QPushButton(QStringLiteral("START"), panel);
    // The direction is captured by value because the parameter is gone by the time the button is
    // clicked.
    connect(start, &QPushButton::clicked, this, [this, pcToReceiver] { EvStart(pcToReceiver); });

    auto* layout = Column(panel);
    layout->setContentsMargins(PanelMargin, PanelMargin, PanelMargin, PanelMargin);
    layout->addWidget(Caption(caption, panel));
    layout->addWidget(setting);
    layout->addWidget(start, 0, Qt::AlignRight);
    return panel;
}

QWidget* TFormCloneConv::BuildPcToReceiver()
{
    // Refers to the shared options themselves; a local copy would leave the bindings dangling
    // after the return.
    PcToReceiverOptions& o = ConvOptions.pcToReceiver;
    return BuildPanel("PC --> Receiver", true, btnDyx2R_Start, [&](QWidget* setting) {
        cbDyx2R_Mch = AddCheck(setting, "Memory Channel", &o.memoryChannels);
        QWidget* mch = Indented(setting);
        rbDyx2R_BankOn = AddRadio(mch, "Bank 0-20   -->   Bank A-Y", &o.bankMode, false);
        QWidget* banked = Indented(mch);
        cbDyx2R_BankPlus = AddCheck(banked, "Bank 21-25   -->   Bank ---", &o.extraBanks);
        // Goes into mch, not banked, to be a sibling of the BankOn button; otherwise the two would
        // not exclude each other.
        rbDyx2R_BankOff = AddRadio(mch, "Bank 0-9   -->   0-999ch", &o.bankMode, true);
        cbDyx2R_ScanEdge = AddCheck(setting, "Program Scan Edge", &o.scanEdges);
        cbDyx2R_BankSel = AddCheck(setting, "Bank Select", &o.bankSelect);
        cbDyx2R_SkipArea = AddCheck(setting, "Skip Area", &o.skipAreas);
        cbDyx2R_AutoMode = AddCheck(setting, "Auto Mode", &o.autoMode);
    });
}

QWidget* TFormCloneConv::BuildReceiverToPc()
{
    ReceiverToPcOptions& o = ConvOptions.receiverToPc;
    return BuildPanel("Receiver --> PC", false, btnR2Dyx_Start, [&](QWidget* setting) {
        cbR2Dyx_Mch = AddCheck(setting, "Memory Channel", &o.memoryChannels);
        QWidget* mch = Indented(setting);
        rbR2Dyx_BankOn = AddRadio(mch, "Bank A-Y   -->   Bank 0-20", &o.bankMode, false);
        QWidget* banked = Indented(mch);
        cbR2Dyx_BankPlus = AddCheck(banked, "Bank ---   -->   Bank 21-25", &o.extraBanks);
        rbR2Dyx_BankOff = AddRadio(mch, "0-999ch   -->   Bank 0-9", &o.bankMode, true);
        cbR2Dyx_NameKeep = AddCheck(mch, "Name Keep", &o.keepName);
        // Starts a group of its own below Name Keep, since the sub name box depends on that one.
        QWidget* name = Indented(mch);
        cbR2Dyx_SubNameCp = AddCheck(name, "Sub Name   -->   Name", &o.subNameToName);
        cbR2Dyx_SelKeep = AddCheck(mch, "SEL Keep", &o.keepSel);
        cbR2Dyx_RemKeep = AddCheck(mch, "Remark Keep", &o.keepRemark);
        cbR2Dyx_BankKeep = AddCheck(mch, "Bank Name Keep", &o.keepBankNames);

        cbR2Dyx_Edge = AddCheck(setting, "Program Scan Edge", &o.scanEdges);
        QWidget* edge = Indented(setting);
        cbR2Dyx_Edge_NameKeep = AddCheck(edge, "Name Keep", &o.keepEdgeName);
        cbR2Dyx_Edge_AttKeep = AddCheck(edge, "ATT Keep", &o.keepEdgeAtt);
        cbR2Dyx_BankSel = AddCheck(setting, "Bank Select", &o.bankSelect);
        cbR2Dyx_SkipArea = AddCheck(setting, "Skip Area", &o.skipAreas);
        QWidget* skip = Indented(setting);
        cbR2Dyx_Skip_NameKeep = AddCheck(skip, "Name Keep", &o.keepSkipName);
        cbR2Dyx_AutoMode = AddCheck(setting, "Auto Mode", &o.autoMode);
        QWidget* autoMode = Indented(setting);
        cbR2Dyx_Autom_NameKeep = AddCheck(autoMode, "Name Keep", &o.keepAutoModeName);
    });
}

void TFormCloneConv::ShowPanel(bool pcToReceiver)
{
    // Hides both first, so that a change of direction does not leave the other panel showing.
    pnlDyx2R->hide();
    pnlR2Dyx->hide();
    QWidget* panel = pcToReceiver ? pnlDyx2R : pnlR2Dyx;
    // The dialog has no layout of its own, so the panel is sized to its contents here and the
    // dialog then takes over that size.
    panel->adjustSize();
    panel->move(0, 0);
    panel->show();
    setFixedSize(panel->size());
    // These options are reset at each opening, whichever direction is shown, while the PC to
    // receiver choices carry over from the last time.
    ConvOptions.receiverToPc = ReceiverToPcDefaults(sheet::CloneHasBankedChannel(host_.CurrentImage()));
    // Needed besides the call in showEvent, because show() on a dialog already visible sends no
    // show event.
    UpdateControls();
    show();
}

void TFormCloneConv::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (cloneWindow_)
        cloneWindow_->setEnabled(false);
    UpdateControls();
    CentreOverCloneWindow();
}

void TFormCloneConv::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // Escape, the close button and a successful START all end in hiding the dialog, so enabling
    // the clone window here covers each of them.
    if (cloneWindow_)
        cloneWindow_->setEnabled(true);
}

void TFormCloneConv::keyPressEvent(QKeyEvent* event)
{
    // Hides directly; the base class would answer Escape with reject() and its signals.
    if (event->key() == Qt::Key_Escape) {
        hide();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFormCloneConv::CentreOverCloneWindow()
{
    if (!cloneWindow_)
        return;
    const QRect clone = cloneWindow_->frameGeometry();
    const QRect frame = frameGeometry();
    // Half of the difference in size goes on each side: a clone window at 100 and 800 wide with a
    // 300 wide dialog gives 100 + 250 = 350. A dialog larger than the clone window gets a negative
    // offset.
    move(clone.left() + (clone.width() - frame.width()) / 2, clone.top() + (clone.height() - frame.height()) / 2);
    // Has to follow the move, which would otherwise override its result.
    widgets::KeepFormInWorkArea(*this);
}

void TFormCloneConv::UpdateControls()
{
    // While updating_ is held, GetDialogData returns at once, so half-updated boxes are not read
    // back into the options.
    const core::ReentryGuard guard(updating_);
    // The != flips the option for inverted buttons: with bankMode true, On gets true != false,
    // checked, and Off gets true != true, unchecked. Qt ignores unchecking the checked button of
    // an exclusive pair, so on a change to false it is checking Off that clears On.
    for (const Binding& binding : bindings_)
        binding.control->setChecked(*binding.option != binding.inverted);

    // Only the enabled state changes below; a greyed box keeps its tick and its option keeps its
    // value.
    const PcToReceiverEnables toReceiver = EnabledOptions(ConvOptions.pcToReceiver);
    rbDyx2R_BankOn->setEnabled(toReceiver.bankModes);
    rbDyx2R_BankOff->setEnabled(toReceiver.bankModes);
    cbDyx2R_BankPlus->setEnabled(toReceiver.bankOptions);
    cbDyx2R_BankSel->setEnabled(toReceiver.bankOptions);

    const ReceiverToPcEnables toPc = EnabledOptions(ConvOptions.receiverToPc);
    // The casts give the list a single element type, as it mixes radio buttons and check boxes.
    for (QAbstractButton* control : {static_cast<QAbstractButton*>(rbR2Dyx_BankOn),
                                     static_cast<QAbstractButton*>(rbR2Dyx_BankOff),
                                     static_cast<QAbstractButton*>(cbR2Dyx_NameKeep),
                                     static_cast<QAbstractButton*>(cbR2Dyx_SelKeep),
                                     static_cast<QAbstractButton*>(cbR2Dyx_RemKeep),
                                     static_cast<QAbstractButton*>(cbR2Dyx_BankKeep)})
        control->setEnabled(toPc.channelOptions);
    cbR2Dyx_BankPlus->setEnabled(toPc.bankOptions);
    cbR2Dyx_BankSel->setEnabled(toPc.bankOptions);
    cbR2Dyx_SubNameCp->setEnabled(toPc.subNameToName);
    cbR2Dyx_Edge_NameKeep->setEnabled(toPc.edgeKeeps);
    cbR2Dyx_Edge_AttKeep->setEnabled(toPc.edgeKeeps);
    cbR2Dyx_Skip_NameKeep->setEnabled(toPc.skipNameKeep);
    cbR2Dyx_Autom_NameKeep->setEnabled(toPc.autoModeNameKeep);
}

void TFormCloneConv::GetDialogData()
{
    if (updating_)
        return;
    // Reads back all boxes, not just the clicked one. Off buttons are skipped because they share
    // their option with the On button: clicking Off has already unchecked On, so bankMode becomes
    // false through On alone.
    for (const Binding& binding : bindings_)
        if (!binding.inverted)
            *binding.option = binding.control->isChecked();
    // The new values may enable or disable the boxes that depend on them.
    UpdateControls();
}

void TFormCloneConv::EvStart(bool pcToReceiver)
{
    // When the conversion returns false, the dialog stays open with the choices as they were.
    if (StartCloneConversion(pcToReceiver, host_, prompts_))
        hide();
}

} // namespace cloning
