/*
 * Creates the output folder, paints and saves one BMP per catalogue entry, then writes the
 * resource collection naming the same files. Both passes walk SkinCatalogue() and take their names
 * from FileName, so the collection matches the bitmaps on disk. The collection goes last: a bitmap
 * that cannot be written throws before the collection is replaced.
 */
#include "tools/skingen/SkinWriter.h"

#include "tools/skingen/SheetPainter.h"
#include "tools/skingen/SkinCatalogue.h"

#include <QDir>
#include <QSaveFile>

#include <stdexcept>

namespace skingen {
namespace {

QString FileName(const SkinBitmap& bitmap)
{
    return QString::fromLatin1(bitmap.name.data(), qsizetype(bitmap.name.size())) + QStringLiteral(".bmp");
}

[[noreturn]] void Fail(const QString& what)
{
    throw std::runtime_error(what.toStdString());
}

void WriteBitmap(const QDir& folder, const SkinBitmap& bitmap)
{
    const QString path = folder.filePath(FileName(bitmap));
    // The BMP writer stores an opaque image with 24 bits per pixel.
    if (!PaintBitmap(bitmap).save(path, "BMP"))
        Fail(QStringLiteral("cannot write ") + path);
}

QByteArray ResourceCollection()
{
    QByteArray text = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/skin\">\n";
    for (const SkinBitmap& bitmap : SkinCatalogue())
        text += "  <file>" + FileName(bitmap).toLatin1() + "</file>\n";
    return text + "</qresource>\n</RCC>\n";
}

void WriteResourceCollection(const QDir& folder)
{
    // QSaveFile writes to a temporary file that takes the target's place at commit(), so a failed
    // write leaves an earlier collection as it was.
    QSaveFile file(folder.filePath(QStringLiteral("dyxskin.qrc")));
    if (!file.open(QIODevice::WriteOnly) || file.write(ResourceCollection()) < 0 || !file.commit())
        Fail(QStringLiteral("cannot write ") + file.fileName());
}

} // namespace

void WriteSkin(const QString& folder)
{
    const QDir dir(folder);
    // mkpath also succeeds on an existing folder, so a second run overwrites its files.
    if (!dir.mkpath(QStringLiteral(".")))
        Fail(QStringLiteral("cannot create ") + folder);
    for (const SkinBitmap& bitmap : SkinCatalogue())
        WriteBitmap(dir, bitmap);
    WriteResourceCollection(dir);
}

} // namespace skingen
