#include "app/program/gui/MessageBoxPrompts.h"

#include "app/widgets/AnsiText.h"
#include "app/widgets/FormHelpers.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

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

QMessageBox::Icon IconOfPrompt(core::PromptIcon icon)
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

// The answers and the buttons that give them.
struct AnswerButton {
    core::PromptAnswer answer;
    QMessageBox::StandardButton button;
};
constexpr AnswerButton kAnswerButtons[] = {{core::PromptAnswer::Ok, QMessageBox::Ok},
                                           {core::PromptAnswer::Cancel, QMessageBox::Cancel},
                                           {core::PromptAnswer::Yes, QMessageBox::Yes},
                                           {core::PromptAnswer::No, QMessageBox::No},
                                           {core::PromptAnswer::Retry, QMessageBox::Retry}};

QMessageBox::StandardButton ButtonOf(core::PromptAnswer answer)
{
    for (const AnswerButton& pair : kAnswerButtons) {
        if (pair.answer == answer)
            return pair.button;
    }
    return QMessageBox::NoButton;
}

// A box closed without a button of its own (its close box) is cancelled.
core::PromptAnswer AnswerOf(int button)
{
    for (const AnswerButton& pair : kAnswerButtons) {
        if (pair.button == button)
            return pair.answer;
    }
    return core::PromptAnswer::Cancel;
}

// Room a title bar takes beside its caption, in lines of text: the window's
// icon and its close, minimise and maximise buttons, with margins.
constexpr int kTitleBarControlLines = 8;

// A box's width is its text's and buttons': a short text would leave the
// title bar too narrow for the caption, which the window manager then cuts.
// The box is made as wide as the whole caption needs, in a bold font.
void WidenForCaption(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    QFont font = box.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(box.windowTitle()) + kTitleBarControlLines * metrics.height();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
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

core::PromptAnswer MessageBoxPrompts::Ask(std::string_view text, core::PromptIcon icon, core::PromptButtons buttons,
                                          core::PromptAnswer defaultButton)
{
    if (TellUnattended(caption_(), text))
        return EscapeAnswer(buttons);
    QMessageBox box(IconOfPrompt(icon), widgets::FromAnsi(caption_()), widgets::FromAnsi(text), ButtonsOf(buttons),
                    widgets::AskingWindow(idleOwner_));
    box.setDefaultButton(ButtonOf(defaultButton));
    WidenForCaption(box);
    return AnswerOf(box.exec());
}

} // namespace program
