#include "app/program/gui/EndBySignal.h"

#include "app/program/gui/MessageBoxPrompts.h"
#include "app/program/gui/TForm1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

namespace program {
namespace {

// Answers the modal boxes and dialogs that are open, the innermost first,
// as their Escape key would.
void AnswerOpenBoxes()
{
    const QWidget* answered = nullptr;
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (modal == answered)
            return;
        answered = modal;
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box && box->escapeButton())
            box->escapeButton()->click();
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
}

} // namespace

EndBySignal::EndBySignal()
    : watch_([this] { OnSignal(); })
{
}

EndBySignal::~EndBySignal()
{
    MessageBoxPrompts::AnswerUnattended(false);
}

void EndBySignal::Attach(TForm1& controlBar)
{
    controlBar_ = &controlBar;
    QueueClose();
}

void EndBySignal::OnSignal()
{
    requested_ = true;
    MessageBoxPrompts::AnswerUnattended(true);
    AnswerOpenBoxes();
    QueueClose();
}

// Queued, so that the close runs once the boxes just answered have
// returned to the code that opened them.
void EndBySignal::QueueClose()
{
    if (!requested_ || !controlBar_)
        return;
    QTimer::singleShot(0, controlBar_.data(), &TForm1::CloseForSignal);
}

} // namespace program
