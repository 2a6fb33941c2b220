/*
 * Builds the clone window's icons at run time from the style's standard pictures and from small
 * painted ones, so no image files are loaded here. The two list functions return their icons in a
 * fixed order, and callers pick one by its position. MarkedIcon combines two finished icons into a
 * new one, which is how a tree node shows an error or a warning. The style belongs to the
 * QApplication, which must therefore exist before the lists are made.
 */
#include "app/cloneeditor/gui/CloneIcons.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace cloneeditor {
namespace {

constexpr int ImageSize = 32;

QIcon Standard(QStyle::StandardPixmap pixmap)
{
    return QApplication::style()->standardIcon(pixmap);
}

// A sheet of paper with a badge: the clone transfers and the conversions
// show which way the data go.
QIcon Drawn(const QColor& badge, const QString& glyph)
{
    QPixmap pixmap(ImageSize, ImageSize);
    // A new QPixmap has undefined content, so it is cleared before anything is painted on it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 90, 90), 1.5));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(5.5, 2.5, 18, 24));
    painter.setPen(QPen(QColor(150, 150, 150), 1));
    // Four lines of writing, at y = 8, 12, 16 and 20.
    for (int y = 8; y <= 20; y += 4)
        painter.drawLine(9, y, 20, y);
    painter.setPen(Qt::NoPen);
    painter.setBrush(badge);
    painter.drawEllipse(QRectF(14, 14, 17, 17));
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The same rectangle as the badge's circle, so that the glyph sits in its centre.
    painter.drawText(QRectF(14, 14, 17, 17), Qt::AlignCenter, glyph);
    return QIcon(pixmap);
}

} // namespace

std::vector<QIcon> CloneTreeImages()
{
    const QIcon note = Standard(QStyle::SP_FileIcon);
    // The order is the meaning: DefinitionTree also takes entries 4 and 5 as its warning and error
    // marks.
    return {Standard(QStyle::SP_ComputerIcon), Standard(QStyle::SP_DirIcon), note, note,
            Standard(QStyle::SP_MessageBoxWarning), Standard(QStyle::SP_MessageBoxCritical)};
}

std::vector<QIcon> CloneToolBarImages()
{
    const QIcon port = Standard(QStyle::SP_DriveNetIcon);
    return {
        Standard(QStyle::SP_FileIcon),
        Standard(QStyle::SP_DialogOpenButton),
        Standard(QStyle::SP_DialogSaveButton),
        port, port, port, port,
        Drawn(QColor(0, 110, 190), QStringLiteral("\u2193")),
        Drawn(QColor(200, 60, 40), QStringLiteral("\u2191")),
        Drawn(QColor(0, 128, 128), QStringLiteral("i")),
        Standard(QStyle::SP_FileDialogDetailedView),
        Standard(QStyle::SP_FileDialogListView),
        Standard(QStyle::SP_FileDialogInfoView),
        Drawn(QColor(40, 140, 60), QStringLiteral("\u2192")),
        Drawn(QColor(140, 90, 20), QStringLiteral("\u2190")),
        Standard(QStyle::SP_MediaSkipBackward),
        Standard(QStyle::SP_MediaSeekBackward),
        Standard(QStyle::SP_MediaSeekForward),
        Standard(QStyle::SP_MediaSkipForward),
        Standard(QStyle::SP_FileDialogContentsView),
    };
}

QIcon MarkedIcon(const QIcon& image, const QIcon& mark)
{
    QPixmap pixmap = image.pixmap(ImageSize, ImageSize);
    // An icon without a picture gives a null pixmap, which cannot be painted on; an empty one
    // takes its place, so that the mark still shows.
    if (pixmap.isNull()) {
        pixmap = QPixmap(ImageSize, ImageSize);
        pixmap.fill(Qt::transparent);
    }
    QPainter painter(&pixmap);
    // Taken from the real width, since an icon may give a pixmap smaller than asked for: 32 gives
    // a mark of 20 drawn at 12, 16 gives a mark of 10 drawn at 6.
    const int side = pixmap.width() * 5 / 8;
    painter.drawPixmap(pixmap.width() - side, pixmap.height() - side, mark.pixmap(side, side));
    return QIcon(pixmap);
}

} // namespace cloneeditor
