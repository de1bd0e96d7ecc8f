#pragma once

class QWidget;

// Fits a window laid out for one text height to another: every position and size in
// it, its own fixed size, and the size of every font set on a widget inside it, are
// multiplied by multiplier / divider.
void ScaleControls(QWidget& window, int multiplier, int divider);
