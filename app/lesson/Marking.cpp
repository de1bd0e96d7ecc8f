#include "Unit1.h"
#include "lesson/LessonColors.h"
#include "platform/Caption.h"

#include <QLabel>

// Each marking operation repaints its whole range, so no mark outlives the next call.

void TForm1::HighlightLine(int LineNo)
{
    for (int k = 1; k <= 18; ++k) {
        SetColor(*codem[k], k == LineNo ? clYellow : clWhite);
        // A screen reader hears which line runs.
        const QString state = k == LineNo ? QStringLiteral("выполняется") : QString();
        if (codem[k]->accessibleDescription() != state)
            codem[k]->setAccessibleDescription(state);
    }
    emit LineHighlighted(LineNo);
}

// The members name the lines by their number plus one.
void TForm1::MarkLoopLines(SmallIntSet LineSet)
{
    for (int k = 1; k <= 18; ++k)
        SetFontColor(*codem[k], LineSet.contains(k + 1) ? clBlue : clBlack);
}

void TForm1::HighlightCell(int Index, bool Writing)
{
    for (int k = 1; k <= 5; ++k) {
        const TColor marked = Writing ? clYellow : clLightOrange;
        SetColor(*mm[k], k == Index ? marked : clInfoBk);
    }
}

void TForm1::ShowX(int Value)
{
    SetCaption(*xx, QString::number(Value));
    SetColor(*xx, clYellow);
}
