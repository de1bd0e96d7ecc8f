#pragma once

// The window class TForm1, its members defined by concern:
//   Unit1.cpp             construction, its screen-reader texts, FormCreate, the bindings
//                         of the handlers, EnterRunState (the look: lesson/LessonLook.cpp)
//   lesson/Steps.cpp      DoStep, the step script
//   lesson/Marking.cpp    HighlightLine, MarkLoopLines, HighlightCell, ShowX
//   lesson/Snapshot.cpp   TakeSnapshot, RestoreSnapshot
//   run/RunCommands.cpp   bbStartClick, bbNextClick, bbStopClick
//   run/AutoRun.cpp       bbAutoClick, bbPauseAutoClick, Timer1Timer
//   run/KeyCommands.cpp   aStartExecute, aNextExecute, AStopExecute, aAutoExecute,
//                         ACopyCodeExecute

#include "platform/IndexedArray.h"
#include "platform/RandomGenerator.h"
#include "platform/SmallIntSet.h"
#include "platform/TextClipboard.h"
#include "platform/Timer.h"
#include "ui_Unit1.h"

#include <QPalette>
#include <QString>
#include <QWidget>

class QLabel;

// The lesson window: the listing of a small Pascal program, the cells of its variables,
// its output screen and the buttons that run it step by step or by itself.
class TForm1 : public QWidget, public Ui::TForm1
{
    Q_OBJECT
public:
    explicit TForm1(RandomGenerator& random = SystemRandom(),
                    TextClipboard& clipboard = SystemClipboard());

    Timer Timer1{this};

    // Filled once by FormCreate: mm[k] is the array cell mk, codem[k] the listing line codek.
    IndexedArray<QLabel*, 1, 5> mm;
    IndexedArray<QLabel*, 1, 18> codem;
    // Set while the run paces itself with Timer1.
    bool Auto = false;

    void FormCreate(QObject* Sender);
    void bbStartClick(QObject* Sender);
    void bbNextClick(QObject* Sender);
    void bbStopClick(QObject* Sender);
    void bbAutoClick(QObject* Sender);
    void bbPauseAutoClick(QObject* Sender);
    void Timer1Timer(QObject* Sender);
    void aStartExecute(QObject* Sender);
    void aNextExecute(QObject* Sender);
    void AStopExecute(QObject* Sender);
    void aAutoExecute(QObject* Sender);
    void ACopyCodeExecute(QObject* Sender);

    // A moment of a run: its variables and all that the window shows of them.
    struct Snapshot {
        // What one label shows: its colours, text and the description a screen reader hears.
        struct LabelLook {
            QPalette palette;
            QString text, description;
        };
        int NextStep = 0;
        IndexedArray<int, 1, 5> m;
        int x = 0;
        int imax = 0;
        int LineNo = 0; // the highlighted line, 0 for none
        IndexedArray<LabelLook, 1, 18> lines;
        IndexedArray<LabelLook, 1, 5> cells;
        LabelLook xx, liMax;
        QString screen;
        int screenAnchor = 0, screenPosition = 0, screenScroll = 0;
    };
    Snapshot TakeSnapshot() const;
    // Brings the window back to the moment of `snapshot`; whether the run steps or runs by
    // itself stays as it is.
    void RestoreSnapshot(const Snapshot& snapshot);

signals:
    // A new run leaves the idle state, before its first step.
    void RunBegun();
    // A step is done and shown, and the run goes on.
    void StepDone();
    // The run has ended, by Stop or by its last step: the window is at rest again.
    void RunEnded();
    // The listing has been repainted with line `LineNo` highlighted, 0 for none.
    void LineHighlighted(int LineNo);

private:
    friend class TForm1Probe;

    void SetUpAccessibility();
    void ConnectEvents();
    // Between two events a run is in one of these; each enables its own buttons.
    enum class RunState { Idle, Stepping, AutoRunning };
    void EnterRunState(RunState state);

    void DoStep();
    void HighlightLine(int LineNo);
    void MarkLoopLines(SmallIntSet LineSet);
    void HighlightCell(int Index, bool Writing);
    void ShowX(int Value);

    int NextStep = 0;
    IndexedArray<int, 1, 5> m;
    int x = 0;
    int imax = 0;

    RandomGenerator& random_;
    TextClipboard& clipboard_;
};
