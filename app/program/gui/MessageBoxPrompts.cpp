#include "app/program/gui/MessageBoxPrompts.h"

#include "app/widgets/AnsiText.h"
#include "app/widgets/FormHelpers.h"

#include <QMessageBox>

namespace program {
namespace {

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

core::PromptAnswer MessageBoxPrompts::Show(std::string_view text, core::PromptIcon icon, core::PromptButtons buttons)
{
    QMessageBox box(IconOf(icon), widgets::FromAnsi(caption_()), widgets::FromAnsi(text), ButtonsOf(buttons),
                    widgets::AskingWindow(idleOwner_));
    return AnswerOf(box.exec());
}

} // namespace program
