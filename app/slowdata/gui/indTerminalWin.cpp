/*
 * Displays the terminal logic's text and log state and turns menu choices into calls on that
 * logic. Data never reaches the text view directly: the logic changes its screen, calls the
 * changed handler, and Redraw copies the altered lines and the caret. Each screen line is one
 * block of the document, which lets line numbers serve as block numbers. Showing, hiding and
 * closing are reported to the logic, since they decide whether data is taken and when a running
 * log ends.
 */
#include "app/slowdata/gui/indTerminalWin.h"

#include "app/cells/cmcCellCapsule.h"
#include "app/cloneeditor/gui/DefinitionMenuBar.h"
#include "app/core/AnsiCodePage.h"
#include "app/sheet/CellNames.h"
#include "app/sheet/cmcGTex.h"
#include "app/widgets/AnsiText.h"
#include "app/widgets/DialogFont.h"
#include "app/widgets/FileDialogFilter.h"
#include "app/widgets/FormHelpers.h"
#include "app/widgets/LogStatusBar.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QVBoxLayout>

namespace slowdata {
namespace {

// These give the text view's size at construction; the user can resize the window afterwards.
constexpr int kScreenColumns = 81;
constexpr int kScreenRows = 24;
constexpr int kStatusBarHeight = 22;
constexpr int kSizePanelWidth = 80;

QFont TerminalFont()
{
    const bool japanese = core::CurrentAnsiCodePage() == core::AnsiCodePage::Japanese;
    QFont font(japanese ? QStringLiteral("Noto Sans Mono CJK JP") : QStringLiteral("DejaVu Sans Mono"));
    // If the named family is not installed, the hint makes Qt look for another fixed-width font,
    // which the width calculation from a single blank relies on.
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSize(japanese ? 9 : 10);
    return font;
}

} // namespace

indTerminalWin::indTerminalWin(TerminalLogic& logic, core::Prompts& prompts, QWidget* owner)
    : QWidget(owner, Qt::Window)
    , logic_(logic)
    , prompts_(prompts)
    , menuDefinition_(sheet::GTex(), "GI_Menu_Terminal", cloneeditor::ItemDefinition::Shape::Menu)
    , TerminalMenu_(new QMenuBar(this))
    , menu_(new cloneeditor::DefinitionMenuBar(*TerminalMenu_, menuDefinition_, this))
    , Memo_(new QPlainTextEdit(this))
    , StatusBar_(new widgets::LogStatusBar(this, 0, kSizePanelWidth))
{
    setWindowTitle(QStringLiteral("DV Terminal Window"));
    setFont(widgets::DialogFont());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(TerminalMenu_);
    Memo_->setReadOnly(true);
    Memo_->setFont(TerminalFont());
    // Wrapping a long line splits it only on display; it remains one block, so Redraw's block
    // numbers still match.
    Memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(Memo_);
    StatusBar_->setFixedHeight(kStatusBarHeight);
    layout->addWidget(StatusBar_);

    const QFontMetrics blank(Memo_->font());
    const int frame = 2 * Memo_->frameWidth() + 2 * int(Memo_->document()->documentMargin());
    // The minimum size is a temporary way to make adjustSize fit 81 columns and 24 rows plus
    // frame, margins and scroll bar. It is released afterwards so that the window can be made
    // smaller.
    Memo_->setMinimumSize(kScreenColumns * blank.horizontalAdvance(QLatin1Char(' ')) + frame
                              + style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                          kScreenRows * blank.lineSpacing() + frame);
    adjustSize();
    Memo_->setMinimumSize(0, 0);

    logic_.SetChangedHandler([this] { Redraw(); });
    UpdateLogPanels();
}

indTerminalWin::~indTerminalWin()
{
    delete menu_;               // it reads the menu definition, a member
}

// Handles the terminal's own menu cells and returns true for them even when nothing was chosen, so
// a call without Enter can still fetch an item's state. False leaves the cell to the caller.
bool indTerminalWin::RunOwnCell(cells::cmcCellCapsule& capsule)
{
    const bool chosen = capsule.keyMode && capsule.command == cells::CmdEnter;
    switch (capsule.cell->cell) {
    case sheet::CL_Terminal_Menu_File_Log:
        if (chosen)
            StartLog();
        // Read after StartLog, so the mark shows the outcome: a cancelled file choice leaves it
        // off.
        capsule.itemChecked = logic_.IsLogging();
        return true;
    case sheet::CL_Terminal_Menu_File_Exit:
        if (chosen)
            close();
        return true;
    case sheet::CL_Terminal_Menu_View_ClearBuf:
        if (chosen)
            logic_.Clear();
        return true;
    case sheet::CL_Terminal_Menu_Option_Set:
        if (chosen)
            ShowSettings();
        return true;
    default:
        return false;
    }
}

void indTerminalWin::Show()
{
    // The first branch opens a window that was closed or never opened. Otherwise it is merely
    // hidden or behind others, so it is brought to the front and data is still being taken.
    if (!logic_.IsShown()) {
        widgets::KeepFormInWorkArea(*this);
        show();
        // show() has already run showEvent by now, so the stored line-end choice is in place
        // before the first data is accepted.
        logic_.SetShown(true);
        return;
    }
    show();
    raise();
    activateWindow();
}

void indTerminalWin::showEvent(QShowEvent* event)
{
    widgets::ShowNormalInWorkArea(*this);
    logic_.OnShowOrHide(true);
    QWidget::showEvent(event);
}

void indTerminalWin::hideEvent(QHideEvent* event)
{
    // Ends a running log but leaves the logic's shown state alone, so a window hidden from the
    // menu goes on collecting text.
    logic_.OnShowOrHide(false);
    QWidget::hideEvent(event);
}

void indTerminalWin::closeEvent(QCloseEvent* event)
{
    if (logic_.IsLogging()) {
        if (!ConfirmStopLog()) {
            // Answering No keeps the window open and the log running.
            event->ignore();
            return;
        }
        // The log is stopped here, so the hide event that follows finds none to end.
        logic_.ToggleLog();
    }
    // From here on slow data is ignored, but the text already on the screen is kept for the next
    // opening.
    logic_.SetShown(false);
    QWidget::closeEvent(event);
}

// Only asks; the log itself ends in hideEvent when the window is then hidden. Without a log there
// is no question and the answer is true.
bool indTerminalWin::ConfirmHide()
{
    return !logic_.IsLogging() || ConfirmStopLog();
}

bool indTerminalWin::ConfirmStopLog()
{
    return prompts_.Show("The log is stopped.\r\nAre you sure?", core::PromptIcon::Warning,
                         core::PromptButtons::YesNo)
        == core::PromptAnswer::Yes;
}

void indTerminalWin::StartLog()
{
    // The same menu item stops a running log, without the question that closing asks.
    if (logic_.IsLogging()) {
        ToggleLog();
        return;
    }
    // A chooser that has been set replaces the file dialog. Either way an empty path means that no
    // file was chosen.
    const std::filesystem::path path = chooser_ ? chooser_() : ChooseLogPath();
    if (path.empty()) {
        UpdateLogPanels();
        return;
    }
    // Success needs no refresh here, because ToggleLog in the logic reports the change and Redraw
    // updates the panels. A failure reports nothing, so the panels are updated by hand.
    if (!logic_.StartLogTo(path)) {
        auto& texts = sheet::GTex();
        prompts_.Show(texts.GetLine("GI_Mess_FileErr_Headline", 0) + "\n\n"
                          + texts.GetLine("GI_Mess_FileErr_FileOpen", 0),
                      core::PromptIcon::Warning, core::PromptButtons::Ok);
        UpdateLogPanels();
    }
}

std::filesystem::path indTerminalWin::ChooseLogPath()
{
    auto& texts = sheet::GTex();
    QFileDialog dialog(this, widgets::FromAnsi(texts.GetLine("GI_Sys_Term_Log_FOpen", 2)));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(widgets::FromAnsi(texts.GetLine("GI_Sys_Term_Log_FOpen", 0)));
    dialog.setNameFilter(widgets::FileDialogFilter(texts.GetLine("GI_Sys_Term_Log_FOpen", 1)));
    if (!dataFolder_.empty())
        dialog.setDirectory(QString::fromStdString(dataFolder_.string()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front().toStdString();
}

void indTerminalWin::ToggleLog()
{
    logic_.ToggleLog();
}

void indTerminalWin::ShowSettings()
{
    auto& texts = sheet::GTex();
    QDialog dialog(this, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setWindowTitle(widgets::FromAnsi(texts.GetLine("GI_Sys_Term_Set_Window", 0)));
    dialog.setFont(font());
    auto* label = new QLabel(widgets::FromAnsi(texts.GetLine("GI_Sys_Term_Set_Window", 1)), &dialog);
    auto* lineEnd = new QComboBox(&dialog);
    lineEnd->addItems({QStringLiteral("CR"), QStringLiteral("CR+LF")});
    // Position 1 is CR+LF, and the same position is tested when the dialog is accepted.
    lineEnd->setCurrentIndex(logic_.LineEndCrLf() ? 1 : 0);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

    // Label and list on one line, the buttons below, 10 pixels apart and
    // from the edges.
    const QFontMetrics metrics(dialog.font());
    const int labelWidth = std::max(metrics.horizontalAdvance(label->text()),
                                    metrics.horizontalAdvance(widgets::FromAnsi(texts.GetLine("GI_Sys_Term_Set_Window", 3))));
    const int listHeight = lineEnd->sizeHint().height();
    const int listLeft = 10 + labelWidth + 10;
    lineEnd->setGeometry(listLeft, 10, std::max(2 * metrics.horizontalAdvance(QStringLiteral("CR+LF")) + 24,
                                                lineEnd->sizeHint().width()),
                         listHeight);
    label->setGeometry(10, 10, labelWidth, listHeight);
    // The longer sample text makes room around "Cancel", and both buttons share the width.
    const int buttonWidth = metrics.horizontalAdvance(QStringLiteral("Cancel+++")) + 8;
    const int buttonHeight = 2 * metrics.height();
    ok->setGeometry(10, 10 + listHeight + 10, buttonWidth, buttonHeight);
    cancel->setGeometry(10 + buttonWidth + 10, ok->y(), buttonWidth, buttonHeight);
    // QRect's right and bottom are the last pixel inside, so 11 leaves a margin of 10: a button at
    // 110 with width 100 has right 209, and the dialog becomes 220 wide.
    dialog.setFixedSize(std::max(cancel->geometry().right(), lineEnd->geometry().right()) + 11,
                        cancel->geometry().bottom() + 11);
    // Opens over the text view's top left corner, shifted 2 pixels up and left.
    const QPoint corner = Memo_->mapToGlobal(QPoint(0, 0));
    dialog.move(corner.x() - 2, corner.y() - 2);
    if (dialog.exec() == QDialog::Accepted)
        logic_.SetLineEndCrLf(lineEnd->currentIndex() == 1);
}

void indTerminalWin::Redraw()
{
    TerminalScreen& screen = logic_.Screen();
    const auto& lines = screen.Lines();
    const std::size_t first = screen.TakeFirstChangedLine();
    QTextDocument* document = Memo_->document();
    if (first < lines.size()) {
        QStringList changed;
        for (std::size_t i = first; i < lines.size(); ++i)
            changed.append(widgets::FromAnsi(lines[i]));
        QTextCursor cursor(document);
        const QTextBlock block = document->findBlockByNumber(int(first));
        // An existing block is selected through to the document's end, and the insertion replaces
        // it. A line beyond the last block is appended instead: with three lines shown and a line
        // feed, first is 3, no such block exists, and the empty string put in front yields the
        // line break that creates it.
        if (block.isValid()) {
            cursor.setPosition(block.position());
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        } else {
            cursor.movePosition(QTextCursor::End);
            changed.prepend(QString());
        }
        cursor.insertText(changed.join(QLatin1Char('\n')));
    }
    const std::string& caretLine = lines[screen.CaretLine()];
    const QTextBlock caretBlock = document->findBlockByNumber(int(screen.CaretLine()));
    QTextCursor caret(caretBlock);
    // The caret column counts bytes but document positions count QChars, so the text before the
    // caret is converted and measured. After "a" and a double-byte character that converts to one
    // QChar, column 3 becomes offset 2.
    caret.setPosition(caretBlock.position()
                      + int(widgets::FromAnsi(std::string_view(caretLine).substr(0, screen.CaretColumn())).size()));
    Memo_->setTextCursor(caret);
    Memo_->ensureCursorVisible();
    UpdateLogPanels();
}

void indTerminalWin::UpdateLogPanels()
{
    // While no log runs both texts are empty, so this call also clears the panels.
    StatusBar_->Show(logic_.IsLogging(), widgets::FromAnsi(logic_.LogNameText()), widgets::FromAnsi(logic_.LogSizeText()));
}

} // namespace slowdata
