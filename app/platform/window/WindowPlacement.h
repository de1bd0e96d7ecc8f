#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a frame of `frame` size stands centred on `desktop`, never left of or above it.
QPoint DesktopCentred(QSize frame, const QRect& desktop);

// Moves a window, frame included, to the centre of `area`; call it before the window is
// first shown. Where the frame is known before the window is shown, it is centred with it
// at once and never moves again; else, once a window manager has framed the window, it is
// centred once more with its frame.
void CentreOn(QWidget& window, const QRect& area);

// Where a window joins another on the desktop, frames included. The window stands beside
// `other`, level with its top: on its right where a screen has room there, else on its
// left. Where neither side has room, `other` moves aside on its own screen, by as little
// as lets the two stand side by side there. Where even that cannot be, the window stands in
// front of `cover`, a part of `other`, its height cut to `cover`'s. `screens` are the
// screens' available areas, other's own first; the window is never off them.
struct Joined {
    QPoint other; // where other's frame stands: moved aside, or where it was
    QRect window; // the window's frame
};
Joined JoinBeside(const QRect& other, QSize frame, const QRect& cover, const QList<QRect>& screens);

// The margins of the frame that `window` has, or will have once shown: its own when framed,
// else what the platform or the window manager tells of them before it is shown (Qt on
// Windows, an X11 window manager that answers _NET_REQUEST_FRAME_EXTENTS), else `otherwise`.
// Creates the native window.
QMargins FrameMargins(QWidget& window, const QMargins& otherwise);

// Where a frame of `frame` size stands in place of the frame `other`: centred where it was,
// and wholly within `screen` as far as it fits, never left of or above it.
QPoint PlaceOf(const QRect& other, QSize frame, const QRect& screen);

// Moves a window, frame included, to where `other` stands, as PlaceOf places it on the
// other's screen. Call it before the window is first shown.
void PlaceInstead(QWidget& window, const QWidget& other);
