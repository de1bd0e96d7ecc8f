#pragma once

#include "LessonModel.h"
#include "program/Frame.h"
#include "program/Machine.h"

#include <QList>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class ProgramWindow;

// What one cell shows.
struct CellLook {
    QString text;
    Mark mark = Mark::Rest;
    bool operator==(const CellLook&) const = default;
};

// Everything of a program's window that a user can see or that guards the next event.
struct ProgramLook {
    std::array<bool, 5> buttons{}; // Start, Next, Stop, Auto, Pause
    bool autoRun = false;
    bool timer = false;
    bool waiting = false; // a read waits for a typed line
    int line = 0;         // highlighted
    std::vector<Ink> ink;
    std::vector<CellLook> cells; // every cell, in the order the program declares them
    QStringList screen;

    bool operator==(const ProgramLook&) const = default;
};

QString Differences(const ProgramLook& expected, const ProgramLook& actual);

// What the window shows now.
ProgramLook Observe(const ProgramWindow& window);

// A reference of a program's window: the run commands, the pace, F4 and the console's
// typing, written from their rules as the lesson's model is, with the engine for each
// step's marks (the engine is proven against Free Pascal and the lesson's model). Every
// event, then compare ProgramLook with the window.
class ProgramModel
{
public:
    // `values` as the tests' random source gives them: each draw is its value - 2.
    ProgramModel(std::shared_ptr<const Program> program, QList<int> values);

    void Click(Button button);
    void Key(Button button) { Click(button); }
    void Tick();
    // While a read waits: a line typed into the screen and Enter; Escape.
    void Type(const QString& line);
    void Escape();
    void StepBack();
    // The program in a new window, at rest; the random values go on where they were.
    void ShownAnew();

    const ProgramLook& look() const { return look_; }
    // The trace table's rows, each its cells from the step's number to what it printed.
    const std::vector<QStringList>& trace() const { return trace_; }

private:
    enum class State { Idle, Stepping, AutoRunning };
    struct Moment {
        Machine machine;
        Frame frame;
        QString screen;
        std::size_t draws, typed;
    };
    class Draws;
    class Typed;

    bool Enabled(Button button) const { return look_.buttons[std::size_t(button)]; }
    void Enter(State state);
    void Step();
    void Stop();
    void Show(const Frame& frame);

    std::shared_ptr<const Program> program_;
    QList<int> values_;
    ProgramLook look_;
    std::optional<Machine> machine_;
    Frame frame_;
    QString screen_; // the console's text
    // A run's draws and typed lines, each taken once however often the run steps back.
    std::vector<int> drawn_;
    std::size_t nextDraw_ = 0;
    qsizetype nextValue_ = 0;
    QStringList typed_;
    std::size_t nextTyped_ = 0;
    std::vector<Moment> history_;
    std::vector<QStringList> trace_;
};
