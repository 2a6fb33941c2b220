/*
 * Sends internal faults to a modal error box, or to the standard error where no box can be shown.
 */
#include "app/program/gui/FaultBox.h"

#include "app/core/InternalFault.h"
#include "app/core/gui/AnsiText.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QThread>

#include <cstdio>

namespace program {
namespace {

void ShowFault(const std::string& message)
{
    // Qt allows widgets only on the GUI thread and with an application object, so a fault before
    // that object exists is also printed.
    if (!qApp || QThread::currentThread() != qApp->thread()) {
        std::fprintf(stderr, "%s\n", message.c_str());
        return;
    }
    const QString caption = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QMessageBox::critical(nullptr, caption, core::FromAnsi(message));
}

} // namespace

void InstallFaultBox()
{
    core::SetInternalFaultHandler(ShowFault);
}

} // namespace program
