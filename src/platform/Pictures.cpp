/*
 * Pictures are read under readRegularFile's rules; any failure gives a null image or an empty
 * icon.
 */
#include "Pictures.h"

#include "RegularFile.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>

QImage readPicture(const QString &path)
{
    const Expected<QByteArray> bytes = readRegularFile(path);
    return bytes ? QImage::fromData(*bytes) : QImage();
}

QIcon readIcon(const QString &path)
{
    Expected<QByteArray> bytes = readRegularFile(path);
    if (!bytes) return {};
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QIcon icon;
    // Each image in the file, such as each size an icon file holds, becomes one pixmap; the first
    // unreadable image ends the loop.
    do {
        const QImage image = reader.read();
        if (image.isNull()) break;
        icon.addPixmap(QPixmap::fromImage(image));
    } while (reader.jumpToNextImage());
    return icon;
}
