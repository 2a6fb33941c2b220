#include "app/program/gui/MessageBoxPrompts.h"

#include "app/widgets/AnsiText.h"
#include "app/widgets/FormHelpers.h"

#include <QMessageBox>

#include <atomic>
#include <iostream>
#include <string>

namespace program {
namespace {

// Set on the GUI thread, read by any thread that shows a system box.
std::atomic<bool> UnattendedEnd = false;

// What the Escape key answers in a box with these buttons.
core::PromptAnswer EscapeAnswer(core::PromptButtons buttons)
{
    switch (buttons) {
    case core::PromptButtons::Ok:
        return core::PromptAnswer::Ok;
    case core::PromptButtons::YesNo:
        return core::PromptAnswer::No;
    default:
        return core::PromptAnswer::Cancel;
    }
}

QMessageBox::Icon IconOf(core::PromptIcon icon)
{
    switch (icon) {
    case core::PromptIcon::Error:
        return QMessageBox::Critical;
    case core::PromptIcon::Warning:
        return QMessageBox::Warning;
    case core::PromptIcon::Information:
        return QMessageBox::Information;
    case core::PromptIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsOf(core::PromptButtons buttons)
{
    switch (buttons) {
    case core::PromptButtons::Ok:
        return QMessageBox::Ok;
    case core::PromptButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case core::PromptButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case core::PromptButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case core::PromptButtons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

core::PromptAnswer AnswerOf(int button)
{
    switch (button) {
    case QMessageBox::Ok:
        return core::PromptAnswer::Ok;
    case QMessageBox::Yes:
        return core::PromptAnswer::Yes;
    case QMessageBox::No:
        return core::PromptAnswer::No;
    case QMessageBox::Retry:
        return core::PromptAnswer::Retry;
    default:
        return core::PromptAnswer::Cancel;
    }
}

} // namespace

MessageBoxPrompts::MessageBoxPrompts(Caption caption, QWidget* idleOwner)
    : caption_(std::move(caption))
    , idleOwner_(idleOwner)
{
}

void MessageBoxPrompts::AnswerUnattended(bool on)
{
    UnattendedEnd = on;
}

bool MessageBoxPrompts::TellUnattended(std::string_view caption, std::string_view text)
{
    if (!UnattendedEnd)
        return false;
    std::cerr << (caption.empty() ? std::string() : std::string(caption) + ": ") << text << std::endl;
    return true;
}

core::PromptAnswer MessageBoxPrompts::Show(std::string_view text, core::PromptIcon icon, core::PromptButtons buttons)
{
    if (TellUnattended(caption_(), text))
        return EscapeAnswer(buttons);
    QMessageBox box(IconOf(icon), widgets::FromAnsi(caption_()), widgets::FromAnsi(text), ButtonsOf(buttons),
                    widgets::AskingWindow(idleOwner_));
    return AnswerOf(box.exec());
}

} // namespace program
