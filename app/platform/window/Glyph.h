#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

// A bitmap button's picture: every pixel of the bottom-left pixel's colour is background,
// left undrawn.
QPixmap TransparentGlyph(const QImage& image);

// The picture in `path` with its double-size drawing beside it ("name@2x.png"), so that
// the button stays sharp on a screen at 200 %. Disabled buttons show the icon's greyed form.
QIcon LoadGlyph(const QString& path);
