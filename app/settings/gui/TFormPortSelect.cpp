/*
 * Lets the user choose the receiver's ports in a modal dialog. Execute makes a fresh PortSelection
 * for the session and runs the dialog; showing it calls FormShow, which searches the ports or,
 * with the receiver on, shows the choice in use. The lists are drawn from the selection, and OK
 * copies the controls back into it before applying it. The mode buttons and the USB audio box take
 * another path: a click goes to PortSelection::SetModes at once, without waiting for OK.
 */
#include "app/settings/gui/TFormPortSelect.h"

#include "app/core/ChangeFlags.h"
#include "app/core/Common.h"
#include "app/core/ReentryGuard.h"
#include "app/program/LinkSession.h"
#include "app/settings/gui/DialogLook.h"
#include "app/widgets/AnsiText.h"
#include "app/widgets/DialogFont.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

namespace settings {
namespace {

constexpr int ClientWidth = 257;
constexpr int ClientHeight = 286;
constexpr int ComTextLength = 63;
constexpr char PositionKey[] = "port";
// Why every control is greyed while the receiver is on.
constexpr char ReceiverOnNote[] = "The receiver is on: switch it off to change the port setting.";
// The search alone would leave an empty list without a word.
constexpr char NoReceiverNote[] = "No receiver was found. Connect the receiver by USB, switch it on and press "
                                  "Search; or choose Manual and the receiver's COM port.";

} // namespace

// The registry helper is kept by reference and used again by the destructor, so it must outlive
// the dialog.
TFormPortSelect::TFormPortSelect(PortSources sources, const core::RegistryHelper& registry,
                                 QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , sources_(std::move(sources))
    , registry_(registry)
{
    setWindowTitle(QStringLiteral("Port Setting"));
    setFont(widgets::DialogFont());
    setFixedSize(ClientWidth, ClientHeight);

    auto* gbPortSetting = new QGroupBox(this);
    rbAuto = new QRadioButton(QStringLiteral("Auto"), gbPortSetting);
    rbAuto->setChecked(true);
    cbSelect = new QComboBox(gbPortSetting);
    rbManual = new QRadioButton(QStringLiteral("Manual"), gbPortSetting);
    cbComm = new QComboBox(gbPortSetting);
    cbComm->setEditable(true);
    // The line edit exists only once the combo box is editable, so this has to follow setEditable.
    cbComm->lineEdit()->setMaxLength(ComTextLength);
    cbAudio = new QComboBox(gbPortSetting);
    cbSamplingRate = new QComboBox(gbPortSetting);
    cbSamplingRate->addItems({QStringLiteral("44.1kHz"), QStringLiteral("22.05kHz"), QStringLiteral("11.025kHz")});
    cbSamplingRate->setCurrentIndex(0);

    auto* manual = new QGridLayout;
    manual->setContentsMargins(0, 0, 0, 0);
    manual->setHorizontalSpacing(4);
    manual->addWidget(new QLabel(QStringLiteral("COM"), gbPortSetting), 0, 0);
    manual->addWidget(cbComm, 0, 1);
    manual->addWidget(new QLabel(QStringLiteral("Audio"), gbPortSetting), 1, 0);
    manual->addWidget(cbAudio, 1, 1);
    manual->addWidget(new QLabel(QStringLiteral("Sampling Rate"), gbPortSetting), 2, 0);
    manual->addWidget(cbSamplingRate, 2, 1);
    manual->setColumnStretch(1, 1);

    auto* group = new QVBoxLayout(gbPortSetting);
    group->setContentsMargins(6, 6, 6, 6);
    group->addWidget(rbAuto);
    auto* select = new QHBoxLayout;
    select->setContentsMargins(18, 0, 0, 0);
    select->addWidget(cbSelect);
    group->addLayout(select);
    group->addSpacing(6);
    group->addWidget(rbManual);
    group->addLayout(manual);
    group->addStretch();

    btSearch = new QPushButton(QStringLiteral("Search"), this);
    btOk = new QPushButton(QStringLiteral("OK"), this);
    btOk->setDefault(true);
    cbUsbAudioEna = new QCheckBox(QStringLiteral("USB Audio Enable"), this);
    // Stays greyed until EnableControls decides.
    cbUsbAudioEna->setEnabled(false);
    lblReceiverOn = new QLabel(QString::fromLatin1(ReceiverOnNote), this);
    lblReceiverOn->setWordWrap(true);
    lblReceiverOn->hide();
    lblNoReceiver = new QLabel(QString::fromLatin1(NoReceiverNote), this);
    lblNoReceiver->setWordWrap(true);
    lblNoReceiver->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btSearch);
    buttons->addStretch();
    buttons->addWidget(btOk);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(gbPortSetting, 1);
    layout->addWidget(lblReceiverOn);
    layout->addWidget(lblNoReceiver);
    layout->addLayout(buttons);
    layout->addWidget(cbUsbAudioEna);

    // clicked is used rather than toggled because setChecked does not emit it, so filling the
    // dialog does not look like a user's choice.
    connect(rbAuto, &QRadioButton::clicked, this, &TFormPortSelect::GetDialogData);
    connect(rbManual, &QRadioButton::clicked, this, &TFormPortSelect::GetDialogData);
    connect(cbUsbAudioEna, &QCheckBox::clicked, this, &TFormPortSelect::GetDialogData);
    connect(btSearch, &QPushButton::clicked, this, &TFormPortSelect::btSearchClick);
    connect(btOk, &QPushButton::clicked, this, &TFormPortSelect::btOkClick);

    PlaceDialog(*this, LoadDialogPosition(registry_, PositionKey));
}

TFormPortSelect::~TFormPortSelect()
{
    SaveDialogPosition(registry_, PositionKey, PositionOf(*this));
}

bool TFormPortSelect::Execute(program::LinkSession& session)
{
    // Must come before exec, because showing the dialog runs FormShow, which returns at once
    // without a selection. The previous session's selection is dropped here.
    selection_ = std::make_unique<PortSelection>(session, sources_);
    return exec() == QDialog::Accepted;
}

void TFormPortSelect::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TFormPortSelect::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    core::SetRefreshFlag();
}

void TFormPortSelect::FormShow()
{
    // Without Execute there is no selection to show, as when the window is shown directly.
    if (!selection_)
        return;
    if (PortSelection::IsPowered()) {
        // With the receiver on no search is made; the lists show what is being used.
        selection_->ShowChoiceInUse();
        ShowLists();
    } else {
        SearchPorts(true);
    }
    EnableControls();
    // The list of rates is fixed, so ShowLists leaves it alone and only its index is set here.
    cbSamplingRate->setCurrentIndex(selection_->samplingRateIndex);
    SetDialogData();
    core::SetRefreshFlag();
}

void TFormPortSelect::SearchPorts(bool all)
{
    // The selection searches first, then the lists and the enabling follow from its result,
    // including the note that no receiver was found.
    selection_->SearchPorts(all);
    ShowLists();
    EnableControls();
}

void TFormPortSelect::ShowLists()
{
    widgets::SetAnsiItems(*cbSelect, selection_->receiverItems, selection_->receiverIndex);
    widgets::SetAnsiItems(*cbAudio, selection_->audioItems, selection_->audioIndex);
    widgets::SetAnsiItems(*cbComm, selection_->comItems, selection_->comIndex);
    // Set last, because filling the list and choosing an index change the text of an editable
    // combo box, and the port text may not be in the list.
    cbComm->setEditText(widgets::FromAnsi(selection_->comText));
}

void TFormPortSelect::EnableControls()
{
    const PortSelection::Enables enables = PortSelection::EnabledControls();
    cbSelect->setEnabled(enables.select);
    btSearch->setVisible(enables.search);
    lblReceiverOn->setVisible(PortSelection::IsPowered());
    // The selection is tested because a click on a mode button reaches this method even before the
    // first Execute.
    lblNoReceiver->setVisible(selection_ && selection_->NoReceiverFound());
    cbUsbAudioEna->setEnabled(enables.modes);
    rbAuto->setEnabled(enables.modes);
    rbManual->setEnabled(enables.modes);
    cbComm->setEnabled(enables.comm);
    cbAudio->setEnabled(enables.audio);
    cbSamplingRate->setEnabled(enables.audio);
}

void TFormPortSelect::SetDialogData()
{
    const core::ReentryGuard guard(filling_);
    cbUsbAudioEna->setChecked(core::Common.UsbAudEna != 0);
    // Zero is the automatic mode; other values count as manual.
    rbAuto->setChecked(core::Common.PortSelType == 0);
    rbManual->setChecked(core::Common.PortSelType != 0);
}

void TFormPortSelect::GetDialogData()
{
    if (filling_)
        return;
    PortSelection::SetModes(rbManual->isChecked(), cbUsbAudioEna->isChecked());
    // The new mode decides which controls can be used, so the enabling is worked out after
    // SetModes. SetDialogData then shows what is really stored.
    EnableControls();
    SetDialogData();
}

void TFormPortSelect::btSearchClick()
{
    if (selection_)
        SearchPorts(false);
}

void TFormPortSelect::TakeControls()
{
    // With nothing chosen, currentIndex is -1, and it is passed on as it is.
    selection_->receiverIndex = cbSelect->currentIndex();
    selection_->audioIndex = cbAudio->currentIndex();
    // The COM port is taken as text and not as an index, since the user may type a port that is
    // not listed.
    selection_->comText = cbComm->currentText().toLatin1().toStdString();
    selection_->samplingRateIndex = cbSamplingRate->currentIndex();
}

void TFormPortSelect::btOkClick()
{
    // With the receiver on nothing is applied, but the dialog still closes as accepted, so Execute
    // returns true.
    if (selection_ && !PortSelection::IsPowered()) {
        TakeControls();
        selection_->ApplySelection();
    }
    accept();
}

} // namespace settings
