#pragma once

class QMargins;
class QSize;
class QWidget;

// Fits a window laid out for one text height to another: every position and size in
// it, its own fixed size, and the size of every font set on a widget inside it, are
// multiplied by multiplier / divider.
void ScaleControls(QWidget& window, int multiplier, int divider);

// The largest factor, from 1 to `largest`, by which a window of `client` size can be enlarged
// with its frame, `frame` (which keeps its size), still within `available`; in hundredths.
double FittingScale(QSize client, const QMargins& frame, QSize available, double largest);
