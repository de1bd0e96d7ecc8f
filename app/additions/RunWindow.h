#pragma once

#include "program/SourceText.h"
#include "program/Step.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <any>
#include <optional>
#include <vector>

class QAction;
class QFont;
class QLabel;
class QWidget;
struct Program;

// A window that shows a program and runs it step by step, as the teaching additions see
// it: the lesson's own window, or the window of another program. Each is seen through
// one of these, made for it; the additions hold the Front, which passes on the one in
// front.
class RunWindow : public QObject
{
    Q_OBJECT
public:
    // A moment of a run: what the trace table shows of it, and what the window needs to
    // bring it back.
    struct Moment {
        int line = 0;       // the highlighted line, 0 for none
        QStringList values; // every cell as it shows, in the order of Variables()
        QString screen;
        std::any state; // the window's own
    };

    virtual QWidget& Window() = 0;

    // The program's text, as a .pas file holds it.
    virtual QString Text() const = 0;
    // The engine's program that the window shows and runs; none for the lesson's own
    // window, which runs its script.
    virtual const Program* ProgramShown() const = 0;
    // The text with the encoding of the file it came from, which decides how write's widths
    // count.
    SourceText Source() const;
    // The panel that holds the listing.
    virtual QWidget& Listing() = 0;
    // The panel of the screen, the program's output.
    virtual QWidget& Screen() = 0;
    // The listing's lines, numbered from 1.
    virtual int LineCount() const = 0;
    virtual QLabel& Line(int number) = 0;
    // The line that a run's last step stands for: the program's "end.".
    virtual int EndLine() const = 0;

    // The bottom bar, and the credit at its right end.
    virtual QWidget& Bar() = 0;
    virtual QLabel& Credit() = 0;
    // The type of the captions over the cells, legible across a classroom.
    virtual QFont CaptionFont() const = 0;

    // Start is enabled: no run. The buttons' own flags tell, as the key commands read them,
    // whatever their bar says.
    virtual bool AtRest() const = 0;
    // A run waits for Next.
    virtual bool Stepping() const = 0;
    // A read waits for the pupil to type a line: the keys go to the screen.
    virtual bool WaitsForInput() const = 0;
    virtual void Next() = 0;
    // The run keys (F5 to F8), for other windows to act on the run as this one does.
    virtual QList<QAction*> RunKeys() = 0;

    // The cells' names, as the trace table heads its columns: "x", "m[1]" …
    virtual QStringList Variables() const = 0;
    virtual Moment Take() const = 0;
    // Brings the window back to `moment`; whether the run steps or runs by itself stays.
    virtual void Restore(const Moment& moment) = 0;

    // What the step shown did, as a screen reader's sentence tells it, in the same words for
    // every program.
    struct Account {
        struct Written {
            QString cell, value; // "m[1]", "4"
        };
        int line = 0; // the line executed
        std::vector<Written> written;
        std::optional<Comparison> comparison; // a test of one comparison, with its values
        std::optional<bool> verdict;          // a test's condition
        std::optional<bool> loopRuns;         // a for loop's: its body runs once more
        QString printed;                      // what went to the screen
        QString error;                        // why the run stopped there
    };
    virtual Account LastStep() const = 0;

signals:
    // A new run leaves the idle state, before its first step.
    void RunBegun();
    // A step is done and shown, and the run goes on.
    void StepDone();
    // The run has ended, by Stop or by its last step: the window is at rest again.
    void RunEnded();
    // The listing has been repainted with line `LineNo` highlighted, 0 for none.
    void LineHighlighted(int LineNo);
};
