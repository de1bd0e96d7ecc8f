#pragma once

class QLabel;
class QWidget;

namespace Ui
{
class TForm1;
}

// The lesson window's look on the widgets of its definition (Unit1.ui): its type, colours
// and button pictures. Every window made from that definition wears it.
void SetUpLessonLook(QWidget& window, Ui::TForm1& parts);

// What a screen reader hears of the screen and the buttons; nothing visible changes.
void DescribeLessonControls(Ui::TForm1& parts);

// The layout is drawn for a window font 13 pixels high; where the window's font has
// another height, every position, size and font in `window` is scaled by it.
void ScaleForTextHeight(QWidget& window);

// The credit takes the size of its text and keeps its distance to the bar's right and
// bottom edges, as the layout, scaled or not, gives it.
void PlaceCredit(QLabel& credit);
