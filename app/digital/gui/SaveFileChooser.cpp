/*
 * Runs a modal Qt save dialog that starts in the given folder and turns its outcome into an
 * optional path.
 */
#include "app/digital/gui/SaveFileChooser.h"

#include <QFileDialog>

namespace digital {

std::optional<std::filesystem::path> DialogSaveFileChooser::ChooseCsvFile(QWidget* owner, const QString& title,
                                                                         const std::filesystem::path& folder)
{
    QFileDialog dialog(owner, title, QString::fromStdString(folder.string()),
                       QStringLiteral("CSV files (*.csv);;All files (*.*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    // An accepted dialog with an empty selection counts as cancelled, so front() below has an
    // element to return.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(dialog.selectedFiles().front().toStdString());
}

} // namespace digital
