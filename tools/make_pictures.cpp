// Draws the five button pictures (24 x 24, and 48 x 48 for screens at 200 %) and the
// application icon. The pictures are 24-bit, neutral greys on a magenta background
// that the buttons leave undrawn.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QtEndian>
#include <cmath>
#include <cstdio>
#include <functional>

namespace
{

// DrawPicture fills the whole image with this colour first and never paints a pixel outside the
// disc, so the corners keep it.
const QRgb magenta = qRgb(255, 0, 255);

// Whether a point of the 24 x 24 grid (continuous coordinates) belongs to the symbol.
using Symbol = std::function<bool(double x, double y)>;

bool Within(double value, double from, double to)
{
    return value >= from && value < to;
}

// symbol is asked about each pixel centre in 24-grid units; topGrey and bottomGrey are the disc's
// fill colour at its first and last row.
struct Picture {
    const char* name;
    Symbol symbol;
    int topGrey;
    int bottomGrey;
};

const Picture pictures[] = {
    // The tip stands a quarter pixel right of column 16, so that the double size keeps it.
    {"start",
     [](double x, double y) {
         // A triangle from x 10 to 17.25 around row centre 11.5, its half height falling from 5.5
         // to 0. At x 13.625 the half height is 2.75, so y from 8.75 to 14.25 belongs.
         return Within(x, 10, 17.25) && std::abs(y - 11.5) <= 5.5 * (17.25 - x) / 7.25;
     },
     120, 37},
    {"next",
     [](double x, double y) {
         // Truncating to whole grid cells lets both pixels of a cell at double size give the same
         // answer.
         const int column = int(x), row = int(y);
         if (row < 6 || row > 15)
             return false;
         // A chevron two columns wide: rows 6 to 10 step right from columns 10–11 to 14–15, then
         // rows 11 to 15 step back to 10–11.
         const int step = row <= 10 ? row - 6 : 15 - row;
         return column == 10 + step || column == 11 + step;
     },
     120, 37},
    {"stop", [](double x, double y) { return Within(x, 7, 17) && Within(y, 6, 16); }, 120, 37},
    {"auto",
     [](double x, double y) {
         // A vertical bar (columns 10–11, rows 4–12) joined to a horizontal bar (columns 10–17,
         // rows 11–12).
         return (Within(x, 10, 12) && Within(y, 4, 13)) || (Within(x, 10, 18) && Within(y, 11, 13));
     },
     112, 79},
    {"pause",
     [](double x, double y) { return Within(y, 6, 16) && (Within(x, 8, 11) || Within(x, 13, 16)); },
     120, 37},
};

// The disc spans columns 1 to 22 and rows 0 to 21 of the 24 x 24 grid.
bool InDisc(int px, int py, int scale)
{
    const int size = 24 * scale;
    // A point off the image counts as outside, so outside() sees the image edge as the disc's
    // edge.
    if (px < 0 || py < 0 || px >= size || py >= size)
        return false;
    // Pixel centres are mapped back to grid units around the centre (12, 11); the radius is 11.
    const double x = (px + 0.5) / scale - 12, y = (py + 0.5) / scale - 11;
    return x * x + y * y <= 121;
}

QImage DrawPicture(const Picture& picture, int scale)
{
    const int size = 24 * scale;
    QImage image(size, size, QImage::Format_RGB888);
    image.fill(magenta);
    // True if any pixel in the square reach pixels around (px, py) falls outside the disc.
    auto outside = [&](int px, int py, int reach) {
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (!InDisc(px + dx, py + dy, scale))
                    return true;
        return false;
    };
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            if (!InDisc(px, py, scale))
                continue;
            const double x = (px + 0.5) / scale, y = (py + 0.5) / scale;
            int grey;
            // The rim is tested before the symbol, so a symbol never paints over the two grey
            // rings. Each ring is one grid unit wide at either scale.
            if (outside(px, py, scale))
                grey = 214;
            else if (outside(px, py, 2 * scale))
                grey = 168;
            else if (picture.symbol(x, y))
                grey = 255;
            else
                grey = int(std::lround(picture.topGrey +
                                       (picture.bottomGrey - picture.topGrey) * (y - 0.5) / 21));
            image.setPixel(px, py, qRgb(grey, grey, grey));
        }
    }
    return image;
}

// A white monitor with a dark screen, drawn on a 48-unit grid.
QImage DrawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen width scales too, so the outline stays 2 of 48 units at every size.
    painter.scale(size / 48.0, size / 48.0);
    const QPen outline(QColor(0x4a, 0x4a, 0x4a), 2);
    painter.setPen(outline);
    painter.setBrush(Qt::white);
    // The frame is drawn after the stand and covers the stand's top. The screen is drawn last,
    // without a pen.
    painter.drawRect(QRectF(20, 34, 8, 6));
    painter.drawRoundedRect(QRectF(12, 39, 24, 5), 1.5, 1.5);
    painter.drawRoundedRect(QRectF(3, 5, 42, 30), 3, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1e, 0x2a, 0x38));
    painter.drawRect(QRectF(8, 10, 32, 20));
    return image;
}

// The same shapes and colours as DrawIcon, so the vector icon matches the bitmaps.
const char* iconSvg = R"(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">
  <g stroke="#4a4a4a" stroke-width="2" fill="#ffffff">
    <rect x="20" y="34" width="8" height="6"/>
    <rect x="12" y="39" width="24" height="5" rx="1.5"/>
    <rect x="3" y="5" width="42" height="30" rx="3"/>
  </g>
  <rect x="8" y="10" width="32" height="20" fill="#1e2a38"/>
</svg>
)";

QByteArray Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// An icon file holding PNG images, as Windows reads them since Vista.
QByteArray Ico(const QList<QImage>& images)
{
    // Header: a reserved word of 0, type 1 for an icon, then the image count.
    QByteArray header(6, '\0'), entries, data;
    qToLittleEndian<quint16>(1, header.data() + 2);
    qToLittleEndian<quint16>(quint16(images.size()), header.data() + 4);
    // Images follow the header and all the 16-byte entries: with four images, the first starts at
    // 6 + 64 = 70.
    const int firstOffset = 6 + 16 * int(images.size());
    for (const QImage& image : images) {
        const QByteArray png = Png(image);
        QByteArray entry(16, '\0');
        // Width and height take one byte each, which is enough for the sizes up to 48 used here.
        entry[0] = char(image.width());
        entry[1] = char(image.height());
        qToLittleEndian<quint16>(1, entry.data() + 4);
        qToLittleEndian<quint16>(32, entry.data() + 6);
        qToLittleEndian<quint32>(quint32(png.size()), entry.data() + 8);
        qToLittleEndian<quint32>(quint32(firstOffset + data.size()), entry.data() + 12);
        entries += entry;
        data += png;
    }
    return header + entries + data;
}

bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as a failure, just like a file that fails to open.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures RESOURCE_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // The folders are made before any file is written; if that fails, the tool exits with 1 and
    // prints nothing.
    if (!out.mkpath(QStringLiteral("pictures")) || !out.mkpath(QStringLiteral("icon")))
        return 1;
    // The &= keeps writing the other files after one fails, and the tool still exits with 1.
    bool written = true;
    for (const Picture& picture : pictures) {
        const QString base =
            out.filePath(QStringLiteral("pictures/") + QLatin1String(picture.name));
        written &= Write(base + QStringLiteral(".png"), Png(DrawPicture(picture, 1)));
        written &= Write(base + QStringLiteral("@2x.png"), Png(DrawPicture(picture, 2)));
    }
    QList<QImage> icons;
    // The PNG files and the icon file both take these sizes, largest first.
    for (int size : {48, 32, 24, 16}) {
        icons.append(DrawIcon(size));
        written &=
            Write(out.filePath(QStringLiteral("icon/lesson-%1.png").arg(size)), Png(icons.back()));
    }
    written &= Write(out.filePath(QStringLiteral("icon/lesson.ico")), Ico(icons));
    written &= Write(out.filePath(QStringLiteral("icon/lesson.svg")), iconSvg);
    return written ? 0 : 1;
}
