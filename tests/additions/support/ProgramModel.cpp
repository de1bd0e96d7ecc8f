#include "ProgramModel.h"

#include "lesson/LessonColors.h"
#include "platform/ControlColor.h"
#include "programwindow/ProgramWindow.h"

#include <QPushButton>

namespace
{

const char* InkName(Ink ink)
{
    switch (ink) {
    case Ink::Blue:
        return "blue";
    case Ink::Green:
        return "green";
    case Ink::Maroon:
        return "maroon";
    case Ink::Black:
        break;
    }
    return "black";
}

QString Describe(const CellLook& cell)
{
    static const char* marks[] = {"rest", "written", "read"};
    return QStringLiteral("'%1' %2").arg(cell.text, QLatin1String(marks[int(cell.mark)]));
}

Ink InkOf(const QColor& colour)
{
    if (colour == ToQColor(clBlue))
        return Ink::Blue;
    if (colour == ToQColor(clGreen))
        return Ink::Green;
    if (colour == ToQColor(clMaroon))
        return Ink::Maroon;
    return Ink::Black;
}

Mark MarkOf(const QColor& colour)
{
    if (colour == ToQColor(clYellow))
        return Mark::Written;
    if (colour == ToQColor(clLightOrange))
        return Mark::Read;
    return Mark::Rest;
}

// What a step printed, as the trace table shows it: the text it added to the screen, its
// line breaks left out.
QString Printed(const QString& before, const QString& after)
{
    const QString shown = ScreenLines(after).join(u'\n');
    return shown.mid(ScreenLines(before).join(u'\n').size()).remove(u'\n');
}

} // namespace

QString Differences(const ProgramLook& e, const ProgramLook& a)
{
    QStringList out;
    static const char* names[] = {"Start", "Next", "Stop", "Auto", "Pause"};
    for (std::size_t k = 0; k < 5; ++k)
        if (e.buttons[k] != a.buttons[k])
            out << QStringLiteral("%1: expected %2").arg(QLatin1String(names[k])).arg(e.buttons[k]);
    if (e.autoRun != a.autoRun)
        out << QStringLiteral("Auto: expected %1").arg(e.autoRun);
    if (e.timer != a.timer)
        out << QStringLiteral("timer: expected %1").arg(e.timer);
    if (e.waiting != a.waiting)
        out << QStringLiteral("waiting for input: expected %1").arg(e.waiting);
    if (e.line != a.line)
        out << QStringLiteral("line: expected %1, got %2").arg(e.line).arg(a.line);
    for (std::size_t k = 0; k < e.ink.size() && k < a.ink.size(); ++k)
        if (e.ink[k] != a.ink[k])
            out << QStringLiteral("line %1: expected %2, got %3")
                       .arg(k + 1)
                       .arg(QLatin1String(InkName(e.ink[k])), QLatin1String(InkName(a.ink[k])));
    for (std::size_t k = 0; k < e.cells.size() && k < a.cells.size(); ++k)
        if (!(e.cells[k] == a.cells[k]))
            out << QStringLiteral("cell %1: expected %2, got %3")
                       .arg(k)
                       .arg(Describe(e.cells[k]), Describe(a.cells[k]));
    if (e.screen != a.screen)
        out << QStringLiteral("screen: expected [%1], got [%2]")
                   .arg(e.screen.join(u'|'), a.screen.join(u'|'));
    return out.join(QStringLiteral("; "));
}

ProgramLook Observe(const ProgramWindow& window)
{
    ProgramLook look;
    const QPushButton* buttons[] = {window.bbStart, window.bbNext, window.bbStop, window.bbAuto,
                                    window.bbPauseAuto};
    for (std::size_t k = 0; k < 5; ++k)
        look.buttons[k] = buttons[k]->isEnabled();
    look.autoRun = window.Auto;
    look.timer = window.timer.Enabled();
    look.waiting = window.WaitsForInput();
    for (std::size_t k = 0; k < window.lines.size(); ++k) {
        if (Color(*window.lines[k]) == ToQColor(clYellow))
            look.line = int(k) + 1;
        look.ink.push_back(InkOf(FontColor(*window.lines[k])));
    }
    for (const std::vector<QLabel*>& variable : window.cells)
        for (const QLabel* cell : variable)
            look.cells.push_back({cell->text(), MarkOf(Color(*cell))});
    const QString screen = window.Memo1->toPlainText();
    look.screen = screen.isEmpty() ? QStringList() : screen.split(u'\n');
    return look;
}

// The run's draws: the tests' values in turn, each drawn once in a run.
class ProgramModel::Draws final : public RandomGenerator
{
public:
    explicit Draws(ProgramModel& model) : model_(model) {}
    int Random(int) override
    {
        if (model_.nextDraw_ == model_.drawn_.size())
            model_.drawn_.push_back(model_.values_.at(model_.nextValue_++ % model_.values_.size()) -
                                    2);
        return model_.drawn_[model_.nextDraw_++];
    }

private:
    ProgramModel& model_;
};

// The run's typed lines, each typed once however often the run reads it.
class ProgramModel::Typed final : public InputSource
{
public:
    explicit Typed(ProgramModel& model) : model_(model) {}
    State Next(QString& line) override
    {
        if (model_.nextTyped_ == std::size_t(model_.typed_.size()))
            return State::Waiting;
        line = model_.typed_[qsizetype(model_.nextTyped_++)];
        return State::Line;
    }

private:
    ProgramModel& model_;
};

ProgramModel::ProgramModel(std::shared_ptr<const Program> program, QList<int> values)
    : program_(std::move(program)), values_(std::move(values)), frame_(Frame::AtRest(*program_))
{
    ShownAnew();
}

void ProgramModel::ShownAnew()
{
    look_ = {};
    machine_.reset();
    frame_ = Frame::AtRest(*program_);
    screen_.clear();
    history_.clear();
    trace_.clear();
    Enter(State::Idle);
    Show(frame_);
}

void ProgramModel::Enter(State state)
{
    switch (state) {
    case State::Idle:
        look_.buttons = {true, false, false, true, false};
        break;
    case State::Stepping:
        look_.buttons = {false, true, true, false, true};
        break;
    case State::AutoRunning:
        look_.buttons = {false, false, true, false, true};
        break;
    }
}

void ProgramModel::Click(Button button)
{
    if (!Enabled(button))
        return;
    switch (button) {
    case Button::Start:
    case Button::Auto:
        Enter(button == Button::Start ? State::Stepping : State::AutoRunning);
        look_.autoRun = button == Button::Auto;
        machine_.emplace(program_);
        frame_ = Frame::AtRest(*program_);
        screen_.clear();
        drawn_.clear();
        nextDraw_ = 0;
        typed_.clear();
        nextTyped_ = 0;
        Step();
        break;
    case Button::Next:
        Step();
        break;
    case Button::Stop:
        Stop();
        break;
    case Button::Pause:
        look_.autoRun = !look_.autoRun;
        // A read that waits goes on waiting, the pace with it.
        look_.timer = look_.autoRun && !look_.waiting;
        Enter(look_.autoRun ? State::AutoRunning : State::Stepping);
        break;
    }
}

void ProgramModel::Tick()
{
    if (!look_.timer)
        return;
    look_.timer = false;
    Step();
}

void ProgramModel::Type(const QString& line)
{
    if (!look_.waiting)
        return;
    typed_ << line;
    look_.waiting = false;
    Step();
}

void ProgramModel::Escape()
{
    if (look_.waiting)
        Stop();
}

// Waiting is no step: F4 then brings back the step before the read; else the one before
// the last, as far back as the run's first.
void ProgramModel::StepBack()
{
    if (!Enabled(Button::Next) || history_.empty())
        return;
    if (!look_.waiting) {
        if (history_.size() < 2)
            return;
        history_.pop_back();
        trace_.pop_back();
    }
    const Moment& back = history_.back();
    machine_ = back.machine;
    frame_ = back.frame;
    screen_ = back.screen;
    nextDraw_ = back.draws;
    nextTyped_ = back.typed;
    look_.waiting = false;
    Show(frame_);
}

void ProgramModel::Step()
{
    if (!machine_ || look_.waiting)
        return;
    Draws draws(*this);
    Typed typed(*this);
    const ::Step step = machine_->Next(typed, draws);
    const QString before = screen_;
    screen_ += step.echoed + step.printed;
    switch (step.kind) {
    case Step::Kind::End:
        Stop();
        return;
    case Step::Kind::Error: {
        Frame failed = frame_;
        failed.line = step.line;
        Show(failed);
        look_.screen
            << QStringLiteral("Ошибка в строке %1: %2").arg(step.errorAt.line).arg(step.error);
        look_.timer = look_.autoRun = false;
        machine_.reset();
        history_.clear();
        trace_.clear();
        Enter(State::Idle);
        return;
    }
    case Step::Kind::Input:
        frame_ = frame_.After(step);
        Show(frame_);
        look_.waiting = true;
        // The caret stands on a line of its own after a line break.
        if (screen_.endsWith(u'\n'))
            look_.screen << QString();
        return;
    default:
        break;
    }
    frame_ = frame_.After(step);
    Show(frame_);
    if (look_.autoRun)
        look_.timer = true;
    history_.push_back({*machine_, frame_, screen_, nextDraw_, nextTyped_});
    QStringList row{QString::number(history_.size()), QString::number(frame_.line)};
    for (const CellLook& cell : look_.cells)
        row << cell.text;
    row << Printed(before, screen_);
    trace_.push_back(row);
}

void ProgramModel::Stop()
{
    look_.timer = look_.autoRun = look_.waiting = false;
    machine_.reset();
    Show(Frame::AtRest(*program_));
    look_.screen << QStringLiteral("Программа закончена...");
    history_.clear();
    trace_.clear();
    Enter(State::Idle);
}

void ProgramModel::Show(const Frame& frame)
{
    look_.line = frame.line;
    look_.ink = frame.ink;
    look_.cells.clear();
    const std::vector<Variable>& variables = program_->variables;
    for (std::size_t v = 0; v < variables.size(); ++v)
        for (int element = 0; element < variables[v].Elements(); ++element) {
            const CellRef cell{int(v), element};
            look_.cells.push_back(
                {machine_ ? machine_->CellText(cell) : QStringLiteral("?!"), frame.MarkOf(cell)});
        }
    look_.screen = ScreenLines(screen_);
}
