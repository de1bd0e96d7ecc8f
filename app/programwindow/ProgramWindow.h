#pragma once

#include "platform/Timer.h"
#include "program/Frame.h"
#include "program/Machine.h"
#include "programwindow/ProgramLayout.h"
#include "programwindow/RunInput.h"
#include "ui_Unit1.h"

#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

class KeyPreview;
class QScrollArea;
class RandomGenerator;
class TextClipboard;

// The window for a program other than the lesson's: the lesson window's own definition
// and look, its listing holding the program, a cell for each scalar and a row of cells for
// each array, grown to the program's shape. It runs the program with the engine step by
// step as the lesson window runs the lesson, with the same five buttons and keys, and its
// screen is the console: a read waits there for the pupil to type a line.
class ProgramWindow : public QWidget, public Ui::TForm1
{
    Q_OBJECT
public:
    // `room` is the largest client area the screen has for it.
    ProgramWindow(std::shared_ptr<const Program> program, const QString& title,
                  RandomGenerator& random, TextClipboard& clipboard, QSize room);
    ~ProgramWindow() override;

    const Program& program() const { return *program_; }

    Timer timer{this};
    // Set while the run paces itself with the timer.
    bool Auto = false;

    // The listing's line k is lines[k - 1]; cells[v][e] shows element e of variable v, as
    // the program numbers them.
    std::vector<QLabel*> lines;
    std::vector<std::vector<QLabel*>> cells;

    void StartClick();
    void NextClick();
    void StopClick();
    void AutoClick();
    void PauseClick();
    void TimerTick();
    void CopyClick();

    // A read waits for the pupil to type a line into the screen.
    bool WaitsForInput() const { return console_ != nullptr; }

    // The step that the frame shown is the frame after.
    const Step& LastStep() const { return lastStep_; }

    // A moment of a run, to bring back.
    struct State {
        Machine machine;
        Frame frame;
        QString screen;
        qsizetype typed;
        Step step;
    };
    std::optional<State> TakeState() const;
    // The frame that shows, and where the run stands.
    const Frame& Shown() const { return shown_; }
    // A cell's value as it shows: "?!" at rest.
    QString CellText(CellRef cell) const;
    // The console's text, what the run printed and the pupil typed.
    const QString& Screen() const { return screen_; }
    void RestoreState(const State& state);

signals:
    void RunBegun();
    void StepDone();
    void RunEnded();
    void LineHighlighted(int LineNo);

private:
    enum class RunState { Idle, Stepping, AutoRunning };

    void Fit(QSize room);
    ProgramShape Shape() const;
    bool FitsLessonLayout(const ProgramShape& shape) const;
    void TakeLessonWidgets();
    void LayOut(const ProgramShape& shape, QSize room);
    void LayOutListing(const ProgramLayout& layout);
    void LayOutCells(const ProgramLayout& layout);
    void Describe();
    void ConnectEvents();
    void EnterRunState(RunState state);

    void DoStep();
    void ShowFrame(const Frame& frame);
    void ShowScreen(const QString& text);
    void KeepLineInView(int LineNo);
    void Fail(const Step& step);
    void Wait();
    void Type(const QString& text);
    void EndWait();
    bool TakeKey(const QKeyEvent& key);

    std::shared_ptr<const Program> program_;
    RandomGenerator& random_;
    TextClipboard& clipboard_;
    QScrollArea* listingScroll_ = nullptr;
    // The cells' type, which a value too wide for a cell is shown smaller than.
    QFont cellType_;

    std::optional<Machine> machine_;
    Frame shown_;
    QString screen_;
    Step lastStep_;
    RunInput input_;
    // While a read waits: the keys typed into the screen, and the line so far.
    std::unique_ptr<KeyPreview> console_;
    QString typed_;
};
