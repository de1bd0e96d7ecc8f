#include "Unit1.h"
#include "platform/Caption.h"
#include "platform/ControlColor.h"

void TForm1::bbStartClick(QObject*)
{
    EnterRunState(RunState::Stepping);
    Auto = false;
    NextStep = 0;
    DoStep();
}

void TForm1::bbNextClick(QObject*)
{
    DoStep();
}

// Ends a run, by the user or as the lesson program's last step, and resets the display.
void TForm1::bbStopClick(QObject*)
{
    Timer1.SetEnabled(false);
    Auto = false;
    NextStep = 0;
    HighlightLine(0);
    HighlightCell(0, true);
    MarkLoopLines({});
    SetColor(*xx, clInfoBk);
    SetCaption(*xx, QStringLiteral("?!"));
    SetColor(*liMax, clInfoBk);
    SetCaption(*liMax, QStringLiteral("?!"));
    for (int k = 1; k <= 5; ++k)
        SetCaption(*mm[k], QStringLiteral("?!"));
    EnterRunState(RunState::Idle);
    Memo1->appendPlainText(QStringLiteral("Программа закончена..."));
}
