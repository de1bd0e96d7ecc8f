#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a frame of `frame` size stands centred on `desktop`, never left of or above it.
QPoint DesktopCentred(QSize frame, const QRect& desktop);

// Moves a window, frame included, to the centre of the desktop that spans all screens;
// call it before the window is first shown. Once a window manager has framed the window,
// it is centred once more with its frame.
void CentreOnDesktop(QWidget& window);
