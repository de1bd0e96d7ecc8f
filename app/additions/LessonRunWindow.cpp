#include "additions/LessonRunWindow.h"
#include "Unit1.h"
#include "platform/ControlColor.h"

LessonRunWindow::LessonRunWindow(TForm1& form) : form_(form)
{
    connect(&form, &TForm1::RunBegun, this, &RunWindow::RunBegun);
    connect(&form, &TForm1::StepDone, this, &RunWindow::StepDone);
    connect(&form, &TForm1::RunEnded, this, &RunWindow::RunEnded);
    connect(&form, &TForm1::LineHighlighted, this, &RunWindow::LineHighlighted);
}

QWidget& LessonRunWindow::Window()
{
    return form_;
}

// The listing's lines, each ended by a line break.
QString LessonRunWindow::Text() const
{
    QString text;
    for (int k = 1; k <= 18; ++k)
        text += form_.codem[k]->text() + u'\n';
    return text;
}

const Program* LessonRunWindow::ProgramShown() const
{
    return nullptr;
}

QWidget& LessonRunWindow::Listing()
{
    return *form_.Panel1;
}

QWidget& LessonRunWindow::Screen()
{
    return *form_.Panel5;
}

int LessonRunWindow::LineCount() const
{
    return 18;
}

QLabel& LessonRunWindow::Line(int number)
{
    return *form_.codem[number];
}

// The run's last step highlights no line: it is the program's "end.".
int LessonRunWindow::EndLine() const
{
    return 18;
}

QWidget& LessonRunWindow::Bar()
{
    return *form_.Panel6;
}

QLabel& LessonRunWindow::Credit()
{
    return *form_.Label9;
}

QFont LessonRunWindow::CaptionFont() const
{
    return form_.Label6->font();
}

bool LessonRunWindow::AtRest() const
{
    return form_.bbStart->isEnabledTo(form_.Panel6);
}

bool LessonRunWindow::Stepping() const
{
    return form_.bbNext->isEnabledTo(form_.Panel6);
}

// The lesson program reads nothing.
bool LessonRunWindow::WaitsForInput() const
{
    return false;
}

void LessonRunWindow::Next()
{
    form_.bbNextClick(nullptr);
}

QList<QAction*> LessonRunWindow::RunKeys()
{
    return {form_.aStart, form_.aNext, form_.AStop, form_.aAuto};
}

// In the order the lesson program first writes them.
QStringList LessonRunWindow::Variables() const
{
    return {QStringLiteral("x"),    QStringLiteral("m[1]"), QStringLiteral("m[2]"),
            QStringLiteral("m[3]"), QStringLiteral("m[4]"), QStringLiteral("m[5]"),
            QStringLiteral("imax")};
}

// The cells in the order of Variables().
std::vector<const QLabel*> LessonRunWindow::Cells() const
{
    std::vector<const QLabel*> cells{form_.xx};
    for (int k = 1; k <= 5; ++k)
        cells.push_back(form_.mm[k]);
    cells.push_back(form_.liMax);
    return cells;
}

RunWindow::Moment LessonRunWindow::Take() const
{
    TForm1::Snapshot snapshot = form_.TakeSnapshot();
    QStringList values;
    for (const QLabel* cell : Cells())
        values << cell->text();
    const int line = snapshot.LineNo;
    QString screen = snapshot.screen;
    return {line, values, std::move(screen), std::move(snapshot)};
}

void LessonRunWindow::Restore(const Moment& moment)
{
    form_.RestoreSnapshot(std::any_cast<const TForm1::Snapshot&>(moment.state));
}

// Read off the window: the cells marked as written, in the order of Variables(); from the
// lesson program's own variables, its test, its loops' verdicts and what it printed.
RunWindow::Account LessonRunWindow::LastStep() const
{
    const TForm1::Snapshot shown = form_.TakeSnapshot();
    Account step;
    step.line = shown.LineNo;
    const QStringList names = Variables();
    const std::vector<const QLabel*> cells = Cells();
    for (std::size_t k = 0; k < cells.size(); ++k)
        if (Color(*cells[k]) == ToQColor(clYellow))
            step.written.push_back({names[qsizetype(k)], cells[k]->text()});
    switch (shown.LineNo) {
    case 7: // each for x := ... to 5 do
    case 9:
    case 13:
        step.loopRuns = shown.x <= 5;
        break;
    case 10: // write(m[x]:5);
        step.printed = QStringLiteral("%1").arg(shown.m[shown.x], 5);
        break;
    case 11: // writeln;
        step.printed = QStringLiteral("\n");
        break;
    case 14: // if m[x] > m[imax] then: the then branch is the next step
        step.comparison = Comparison{QString::number(shown.m[shown.x]),
                                     QString::number(shown.m[shown.imax]), Operator::Greater};
        step.verdict = shown.NextStep == 11;
        break;
    case 16: // the two writeln with a text: the screen's last line
    case 17:
        step.printed = shown.screen.section(u'\n', -1) + u'\n';
        break;
    default:
        break;
    }
    return step;
}
