#pragma once

#include "platform/IndexedArray.h"
#include "platform/RandomGenerator.h"
#include "platform/SmallIntSet.h"
#include "platform/TextClipboard.h"
#include "platform/Timer.h"
#include "ui_Unit1.h"

#include <QAction>
#include <QTimer>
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

    // The exercise mode, off at start: F9 switches it; a click on a listing line in a
    // stepping run predicts the line of the next step.
    QAction aPredict{this};
    QTimer WrongFlash{this};
    bool Predicting = false;
    void aPredictExecute(QObject* Sender);

private:
    friend class TForm1Probe;

    void SetUpLook();
    void SetUpAccessibility();
    void SetUpExercise();
    // Shows `text` in the bottom bar's credit label, kept at the bar's right and bottom.
    void PlaceCredit(const QString& text);
    void ConnectEvents();
    // Between two events a run is in one of these; each enables its own buttons.
    enum class RunState { Idle, Stepping, AutoRunning };
    void EnterRunState(RunState state);

    void DoStep();
    void HighlightLine(int LineNo);
    void MarkLoopLines(SmallIntSet LineSet);
    void HighlightCell(int Index, bool Writing);
    void ShowX(int Value);
    int HighlightedLine() const;

    void PredictLine(int LineNo);
    void ResetScore();
    void ShowScore();
    void EndWrongFlash();

    int NextStep = 0;
    IndexedArray<int, 1, 5> m;
    int x = 0;
    int imax = 0;

    int predictionsRight_ = 0;
    int predictions_ = 0;
    int wrongLine_ = 0;
    QString credit_;
    QPoint creditCorner_;

    RandomGenerator& random_;
    TextClipboard& clipboard_;
};
