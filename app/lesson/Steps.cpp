#include "Unit1.h"
#include "lesson/LessonColors.h"
#include "platform/Caption.h"

#include <QLabel>
#include <QTextCursor>

namespace
{

// write(...) without a line break: the text joins the screen's last line.
void Write(QPlainTextEdit& screen, const QString& text)
{
    QTextCursor end(screen.document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
}

} // namespace

// One step of the lesson program "program lab1;": the step numbered NextStep.
void TForm1::DoStep()
{
    switch (NextStep) {
    case 0: // randomize;
        Memo1->clear();
        for (int k = 1; k <= 5; ++k)
            m[k] = 0;
        HighlightCell(0, true);
        HighlightLine(6);
        NextStep = 1;
        break;
    case 1: // for x := 1 to 5 do   (filling)
        HighlightLine(7);
        MarkLoopLines({8, 9});
        x = 1;
        ShowX(1);
        NextStep = 2;
        break;
    case 2: // m[x] := random(4)+2;
        HighlightLine(8);
        m[x] = random_.Random(4) + 2;
        SetCaption(*mm[x], QString::number(m[x]));
        SetColor(*xx, clInfoBk);
        HighlightCell(x, true);
        NextStep = 3;
        break;
    case 3: // next x of the filling loop
        HighlightLine(7);
        ++x;
        HighlightCell(0, true);
        ShowX(x);
        NextStep = x > 5 ? 4 : 2;
        break;
    case 4: // for x := 1 to 5 do   (printing)
        HighlightLine(9);
        MarkLoopLines({10, 11});
        x = 1;
        ShowX(1);
        NextStep = 5;
        break;
    case 5: // write(m[x]:5);
        Write(*Memo1, QStringLiteral("%1").arg(m[x], 5));
        SetColor(*xx, clInfoBk);
        HighlightCell(x, false);
        HighlightLine(10);
        NextStep = 6;
        break;
    case 6: // next x of the printing loop
        ++x;
        HighlightLine(9);
        HighlightCell(0, true);
        ShowX(x);
        NextStep = x > 5 ? 7 : 5;
        break;
    case 7: // writeln;
        HighlightLine(11);
        MarkLoopLines({});
        SetColor(*xx, clInfoBk);
        NextStep = 8;
        break;
    case 8: // imax := 1;
        HighlightLine(12);
        imax = 1;
        SetCaption(*liMax, QString::number(1));
        SetColor(*liMax, clYellow);
        HighlightCell(0, true);
        NextStep = 9;
        break;
    case 9: // for x := 2 to 5 do
        HighlightLine(13);
        MarkLoopLines({14, 15, 16});
        HighlightCell(0, true);
        SetColor(*liMax, clInfoBk);
        x = 2;
        ShowX(2);
        NextStep = 10;
        break;
    case 10: // if m[x] > m[imax] then
        HighlightLine(14);
        HighlightCell(x, false);
        SetColor(*mm[imax], clLightOrange);
        SetColor(*xx, clInfoBk);
        SetFontColor(*codem[15], clGreen);
        if (m[x] > m[imax]) {
            SetFontColor(*codem[14], clGreen);
            NextStep = 11;
        } else {
            SetFontColor(*codem[14], clMaroon);
            NextStep = 12;
        }
        break;
    case 11: // imax := x;
        HighlightLine(15);
        imax = x;
        SetCaption(*liMax, QString::number(x));
        SetColor(*liMax, clYellow);
        SetColor(*xx, clLightOrange);
        HighlightCell(0, true);
        NextStep = 12;
        break;
    case 12: // next x of the search loop
        HighlightLine(13);
        MarkLoopLines({14, 15, 16});
        ++x;
        HighlightCell(0, true);
        SetColor(*liMax, clInfoBk);
        ShowX(x);
        NextStep = x > 5 ? 13 : 10;
        break;
    case 13: // writeln('Максимум = ', m[imax]);
        HighlightLine(16);
        MarkLoopLines({});
        SetColor(*xx, clInfoBk);
        Memo1->appendPlainText(QStringLiteral("Максимум = %1").arg(m[imax]));
        NextStep = 14;
        break;
    case 14: // writeln('Его индекс = ', imax);
        HighlightLine(17);
        SetColor(*xx, clInfoBk);
        Memo1->appendPlainText(QStringLiteral("Его индекс = %1").arg(imax));
        NextStep = 15;
        break;
    case 15: // end.
        bbStopClick(nullptr);
        return;
    default:
        return;
    }
    if (Auto)
        Timer1.SetEnabled(true);
    emit StepDone();
}
