/*
 * Splits the decoded text at '|' and keeps parts 0, 2, 4 and so on, since Qt reads patterns from a
 * description's parentheses.
 */
#include "app/widgets/FileDialogFilter.h"

#include "app/widgets/AnsiText.h"

#include <QStringList>

namespace widgets {

QString FileDialogFilter(std::string_view filter)
{
    const QStringList parts = FromAnsi(filter).split(QLatin1Char('|'));
    QStringList descriptions;
    for (qsizetype i = 0; i < parts.size(); i += 2)
        descriptions.append(parts[i]);
    return descriptions.join(QStringLiteral(";;"));
}

} // namespace widgets
