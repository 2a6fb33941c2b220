#include "app/program/gui/SystemBoxes.h"

#include "app/program/gui/MessageBoxPrompts.h"
#include "app/widgets/AnsiText.h"
#include "platform/SystemMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>

namespace program {
namespace {

QMessageBox::Icon IconOfSystemBox(platform::SystemBoxIcon icon)
{
    switch (icon) {
    case platform::SystemBoxIcon::Information:
        return QMessageBox::Information;
    case platform::SystemBoxIcon::Warning:
        return QMessageBox::Warning;
    case platform::SystemBoxIcon::Error:
        break;
    }
    return QMessageBox::Critical;
}

void ShowBox(const QString& text, const QString& caption, QMessageBox::Icon icon)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok);
    box.exec();
}

// On the GUI thread the box is modal at once, as the library expects; from
// another thread it is left to the GUI thread. While a signal ends the
// program it goes to the standard error, as the message boxes do.
void ShowSystemBox(const std::string& text, const std::string& caption, platform::SystemBoxIcon icon)
{
    if (MessageBoxPrompts::TellUnattended(caption, text))
        return;
    const QString boxText = widgets::FromAnsi(text);
    const QString boxCaption = widgets::FromAnsi(caption);
    if (QThread::currentThread() == qApp->thread())
        ShowBox(boxText, boxCaption, IconOfSystemBox(icon));
    else
        QMetaObject::invokeMethod(
            qApp, [=] { ShowBox(boxText, boxCaption, IconOfSystemBox(icon)); }, Qt::QueuedConnection);
}

} // namespace

void InstallSystemBoxes()
{
    platform::SetSystemBoxHandler(ShowSystemBox);
}

} // namespace program
