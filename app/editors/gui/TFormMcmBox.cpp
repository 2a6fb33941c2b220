/*
 * Shows the channel monitor and turns clicks into panel keys, while the monitor's state and the
 * strip's movement are kept in box_. Cell presses, START/STOP and SET are injected as keys rather
 * than handled here. Drawing comes in through DrawMcmCell and DrawMcmInfo; the latter starts a
 * timer that moves the strip until box_ reports no more movement. A bank choice goes to both box_
 * and the list editor, so that the two stay on the same bank.
 */
#include "app/editors/gui/TFormMcmBox.h"

#include "app/core/ChangeFlags.h"
#include "app/display/LcdEngine.h"
#include "app/editors/McmCellText.h"
#include "app/editors/gui/TFormMcm.h"
#include "app/editors/gui/TMcmInfoPanel.h"
#include "app/editors/gui/TMcmPanel.h"
#include "app/memory/LiveTables.h"
#include "app/panels/KeyCodes.h"
#include "app/panels/OperationDispatch.h"
#include "app/program/ControlBarHooks.h"
#include "app/widgets/AnsiText.h"
#include "app/widgets/DialogFont.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace editors {
namespace {

// The client area: the controls with a 4-pixel margin (the bottom row ends
// at 516).
constexpr int McmBoxWidth = 493;
constexpr int McmBoxHeight = 520;
// The strip steps every 30 ms while it scrolls or blinks.
constexpr int InfoStepMs = 30;

// The injected key carries only the mouse button, so the cell number has to be in menuParameter
// before the key goes out.
void PressCell(int cell, uint8_t button)
{
    panels::KeyLayer.menuParameter = static_cast<uint8_t>(cell);
    panels::InjectPanelKey(panels::KeyMcmChSelect, button);
}

} // namespace

TFormMcmBox::TFormMcmBox(const core::RegistryHelper& registry, TFormMcm& editor, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      box_(registry), editor_(editor)
{
    setWindowTitle(QStringLiteral("Multi CH Monitor"));
    setFont(widgets::DialogFont(11, 12));
    ImageMcmbox = new TMcmPanel(PressCell, this);
    ImageMcmbox->move(4, 4);
    ImageInfo = new TMcmInfoPanel(this);
    ImageInfo->move(4, 495);
    btStart = new QPushButton(QStringLiteral("-----"), this);
    btStart->setGeometry(215, 495, 54, 21);
    lblBank = new QLabel(QStringLiteral("Bank"), this);
    lblBank->setGeometry(273, 495, 28, 21);
    cmbBank = new QComboBox(this);
    cmbBank->setGeometry(302, 495, 145, 21);
    btSet = new QPushButton(QStringLiteral("SET"), this);
    btSet->setGeometry(450, 495, 37, 21);
    timInfoDisp = new QTimer(this);
    timInfoDisp->setInterval(InfoStepMs);
    setFixedSize(McmBoxWidth, McmBoxHeight);

    connect(btStart, &QPushButton::clicked, this, [] { panels::InjectPanelKey(panels::KeyMcmStart, panels::ButtonLeft); });
    connect(btSet, &QPushButton::clicked, this, [] { panels::InjectPanelKey(panels::KeyMcmSet, panels::ButtonLeft); });
    // activated is emitted for the user's choice only, so the setCurrentIndex calls in this class
    // do not come back as a bank change.
    connect(cmbBank, &QComboBox::activated, this, [this](int index) { cmbBankChange(index); });
    connect(timInfoDisp, &QTimer::timeout, this, [this] { timInfoDispTimer(); });

    FillBankCombo();
    // The still empty combo box had index -1, and FillBankCombo put that back after filling, so
    // nothing is selected until the stored bank is set here.
    cmbBank->setCurrentIndex(box_.Bank());
}

TFormMcmBox::~TFormMcmBox()
{
    // The position is read here because the widget still exists in this destructor body;
    // visibility comes from the flag set through SetShownFlag, not from the window's present
    // state.
    box_.SaveSettings(x(), y(), visibleAtClose_);
}

void TFormMcmBox::FillBankCombo()
{
    // Clearing and refilling move the current index; with signals blocked, listeners see none of
    // these passing values.
    const QSignalBlocker block(cmbBank);
    const int selected = cmbBank->currentIndex();
    cmbBank->clear();
    for (int bank = 0; bank < memory::McmBankCount; ++bank) {
        const std::string& name = memory::LiveTables.McmBank[static_cast<std::size_t>(bank)].Name;
        cmbBank->addItem(widgets::FromAnsi(McmBankItem(bank, name)));
    }
    cmbBank->setCurrentIndex(selected);
}

void TFormMcmBox::DrawMcmCell(int cell, const display::mcmbox_box_tag& box)
{
    ImageMcmbox->SetCell(cell, box);
}

void TFormMcmBox::DrawMcmInfo(const display::lcdIF_mcmbox_tag& mcmbox)
{
    const bool force = (display::LcdFlags & display::LcdDrawAll) != 0;
    const McmBoxRefresh refresh = box_.RefreshInfo(mcmbox.info, mcmbox.scanning, force);
    if (refresh.caption)
        btStart->setText(QString::fromStdString(*refresh.caption));
    // Starting a timer that already runs only restarts its interval, so repeated changes do no
    // harm.
    if (refresh.infoChanged)
        timInfoDisp->start();
}

void TFormMcmBox::timInfoDispTimer()
{
    // The step is drawn before Moving is asked, so the last position reaches the strip before the
    // timer stops.
    ImageInfo->Update(box_.Step());
    if (!box_.Moving())
        timInfoDisp->stop();
}

bool TFormMcmBox::InfoStripRunning() const
{
    return timInfoDisp->isActive();
}

void TFormMcmBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The bank shown in the list is what the list editor is set to, which brings both windows to
    // the same bank on each showing.
    const int bank = cmbBank->currentIndex();
    box_.StopMonitor();
    editor_.Editor().SelectBank(bank);
    FillBankCombo();
    program::BarHooks().ForceLcdUpdate();
}

void TFormMcmBox::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // The list editor does not stay open without this window.
    if (editor_.isVisible())
        editor_.hide();
    timInfoDisp->stop();
    core::SetRefreshFlag();
    box_.StopMonitor();
    core::SetRefreshFlag();
}

// The items were added in bank order from 0, so the index is the bank number itself.
void TFormMcmBox::cmbBankChange(int index)
{
    box_.SelectBank(index);
    editor_.Editor().SelectBank(index);
}

} // namespace editors
