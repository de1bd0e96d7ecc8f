#include "teaching/LessonRunWindow.h"
#include "Unit1.h"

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

RunWindow::Moment LessonRunWindow::Take() const
{
    TForm1::Snapshot snapshot = form_.TakeSnapshot();
    QStringList values{snapshot.xx.text};
    for (int k = 1; k <= 5; ++k)
        values << snapshot.cells[k].text;
    values << snapshot.liMax.text;
    const int line = snapshot.LineNo;
    QString screen = snapshot.screen;
    return {line, values, std::move(screen), std::move(snapshot)};
}

void LessonRunWindow::Restore(const Moment& moment)
{
    form_.RestoreSnapshot(std::any_cast<const TForm1::Snapshot&>(moment.state));
}
