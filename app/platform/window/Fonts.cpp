/*
 * Registers the fonts in the resources, builds Tahoma fonts by pixel size, and measures text
 * height from a font's OS/2 and head tables.
 */
#include "platform/window/Fonts.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QPointer>
#include <QRawFont>
#include <QtEndian>
#include <cmath>

void RegisterBundledFonts()
{
    // The font database forgets them with the application object.
    static QPointer<QCoreApplication> registeredFor;
    // The QPointer turns null when the application object goes, so a new one registers again.
    if (registeredFor == QCoreApplication::instance())
        return;
    registeredFor = QCoreApplication::instance();
    QDirIterator faces(QStringLiteral(":/fonts"));
    while (faces.hasNext())
        QFontDatabase::addApplicationFont(faces.next());
}

QFont Tahoma(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

namespace
{

int TableWord(const QByteArray& table, int offset)
{
    return qFromBigEndian<quint16>(table.constData() + offset);
}

} // namespace

int WindowsTextHeight(const QFont& font)
{
    const QRawFont face = QRawFont::fromFont(font);
    const QByteArray os2 = face.fontTable("OS/2");
    const QByteArray head = face.fontTable("head");
    constexpr int winAscent = 74, winDescent = 76, unitsPerEm = 18;
    // Tables too short to hold those fields fall back to Qt's ascent plus descent.
    if (os2.size() < winDescent + 2 || head.size() < unitsPerEm + 2)
        return int(std::lround(face.ascent() + face.descent()));
    const double units = TableWord(os2, winAscent) + TableWord(os2, winDescent);
    // Font units scale to pixels: 2500 units at 2048 units per em and 13 px give 15.87, rounded to
    // 16.
    return int(std::lround(units * face.pixelSize() / TableWord(head, unitsPerEm)));
}
