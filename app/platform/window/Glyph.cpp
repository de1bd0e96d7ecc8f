/*
 * Loads an icon from an image and its @2x twin, turning every pixel that matches the bottom-left
 * pixel's colour transparent.
 */
#include "platform/window/Glyph.h"

#include <QFileInfo>

QPixmap TransparentGlyph(const QImage& image)
{
    if (image.isNull())
        return {};
    // ARGB32 gives each pixel an alpha channel to clear and lets scan lines be read as QRgb.
    QImage glyph = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb background = glyph.pixel(0, glyph.height() - 1);
    for (int y = 0; y < glyph.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(glyph.scanLine(y));
        for (int x = 0; x < glyph.width(); ++x)
            if (line[x] == background)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return QPixmap::fromImage(glyph);
}

QIcon LoadGlyph(const QString& path)
{
    const QFileInfo file(path);
    const QString doubleSize =
        QStringLiteral("%1/%2@2x.%3").arg(file.path(), file.completeBaseName(), file.suffix());
    QIcon icon;
    icon.addPixmap(TransparentGlyph(QImage(path)));
    icon.addPixmap(TransparentGlyph(QImage(doubleSize)));
    return icon;
}
