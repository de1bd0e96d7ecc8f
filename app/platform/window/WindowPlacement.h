#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a frame of `frame` size stands centred on `desktop`, never left of or above it.
QPoint DesktopCentred(QSize frame, const QRect& desktop);

// Moves a window, frame included, to the centre of the desktop that spans all screens;
// call it before the window is first shown. Where the frame is known before the window is
// shown, it is centred with it at once and never moves again; else, once a window manager
// has framed the window, it is centred once more with its frame.
void CentreOnDesktop(QWidget& window);

// Where a frame of `frame` size stands beside the frame `other` and level with its top: on
// its right where `screen` has room, else on its left; where neither side has room, as far
// right as the screen allows. Never off the screen.
QPoint BesidePosition(const QRect& other, QSize frame, const QRect& screen);

// Where a frame of `frame` size stands in place of the frame `other`: centred where it was,
// and wholly within `screen` as far as it fits, never left of or above it.
QPoint PlaceOf(const QRect& other, QSize frame, const QRect& screen);

// Moves a window, frame included, to where `other` stands, as PlaceOf places it on the
// other's screen. Call it before the window is first shown.
void PlaceInstead(QWidget& window, const QWidget& other);

// Moves a window, frame included, beside `other`, as BesidePosition places it on the
// other's screen. Call it before the window is first shown.
void PlaceBeside(QWidget& window, const QWidget& other);
