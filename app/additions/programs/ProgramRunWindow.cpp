#include "additions/programs/ProgramRunWindow.h"
#include "programwindow/ProgramWindow.h"

ProgramRunWindow::ProgramRunWindow(ProgramWindow& window) : window_(window)
{
    connect(&window, &ProgramWindow::RunBegun, this, &RunWindow::RunBegun);
    connect(&window, &ProgramWindow::StepDone, this, &RunWindow::StepDone);
    connect(&window, &ProgramWindow::RunEnded, this, &RunWindow::RunEnded);
    connect(&window, &ProgramWindow::LineHighlighted, this, &RunWindow::LineHighlighted);
}

QWidget& ProgramRunWindow::Window()
{
    return window_;
}

QString ProgramRunWindow::Text() const
{
    return window_.program().source.text;
}

const Program* ProgramRunWindow::ProgramShown() const
{
    return &window_.program();
}

QWidget& ProgramRunWindow::Listing()
{
    return *window_.Panel1;
}

QWidget& ProgramRunWindow::Screen()
{
    return *window_.Panel5;
}

int ProgramRunWindow::LineCount() const
{
    return int(window_.lines.size());
}

QLabel& ProgramRunWindow::Line(int number)
{
    return *window_.lines.at(std::size_t(number - 1));
}

int ProgramRunWindow::EndLine() const
{
    return window_.program().syntax.end.line;
}

QWidget& ProgramRunWindow::Bar()
{
    return *window_.Panel6;
}

QLabel& ProgramRunWindow::Credit()
{
    return *window_.Label9;
}

QFont ProgramRunWindow::CaptionFont() const
{
    return window_.Label8->font();
}

bool ProgramRunWindow::AtRest() const
{
    return window_.bbStart->isEnabledTo(window_.Panel6);
}

bool ProgramRunWindow::Stepping() const
{
    return window_.bbNext->isEnabledTo(window_.Panel6);
}

bool ProgramRunWindow::WaitsForInput() const
{
    return window_.WaitsForInput();
}

void ProgramRunWindow::Next()
{
    window_.NextClick();
}

QList<QAction*> ProgramRunWindow::RunKeys()
{
    return {window_.aStart, window_.aNext, window_.AStop, window_.aAuto};
}

QStringList ProgramRunWindow::Variables() const
{
    return window_.program().CellNames();
}

RunWindow::Moment ProgramRunWindow::Take() const
{
    const std::vector<Variable>& variables = window_.program().variables;
    QStringList values;
    for (std::size_t v = 0; v < variables.size(); ++v)
        for (int element = 0; element < variables[v].Elements(); ++element)
            values << window_.CellText({int(v), element});
    return {window_.Shown().line, values, ScreenLines(window_.Screen()).join(u'\n'),
            window_.TakeState()};
}

void ProgramRunWindow::Restore(const Moment& moment)
{
    if (const auto* state = std::any_cast<std::optional<ProgramWindow::State>>(&moment.state);
        state && *state)
        window_.RestoreState(**state);
}

RunWindow::Account ProgramRunWindow::LastStep() const
{
    const Step& step = window_.LastStep();
    Account account;
    account.line = step.line;
    account.comparison = step.comparison;
    const bool loop = step.kind == Step::Kind::ForStart || step.kind == Step::Kind::ForNext;
    (loop ? account.loopRuns : account.verdict) = step.verdict;
    account.printed = step.printed;
    account.error = step.error;
    const std::vector<Variable>& variables = window_.program().variables;
    for (const Access& access : step.written)
        account.written.push_back(
            {variables[std::size_t(access.cell.variable)].CellName(access.cell.element),
             access.value});
    return account;
}
