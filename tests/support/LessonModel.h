#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

class QLabel;
class TForm1;

// Everything of the lesson window that a user can see or that guards the next event.
struct Look {
    std::array<bool, 5> buttons{}; // Start, Next, Stop, Auto, Pause
    bool autoRun = false;
    bool timer = false;
    int nextStep = 0;
    std::array<QColor, 18> lineBack, lineFont;
    std::array<QString, 5> cellText;
    std::array<QColor, 5> cellBack;
    QString xText, imaxText;
    QColor xBack, imaxBack;
    QStringList screen;
    QString bar; // the texts at the bottom bar's right end, left to right

    bool operator==(const Look&) const = default;
};

// The fields in which two looks differ, for a failure message.
QString Differences(const Look& expected, const Look& actual);

// What the window shows now.
Look Observe(TForm1& form);

// The screen's lines; an empty screen has none.
QStringList ScreenLines(const TForm1& form);

// The labels that show in the bottom bar, left to right; their texts joined by " | ".
QList<QLabel*> BarLabels(const TForm1& form);
QString BarText(const TForm1& form);

// The credit that the bottom bar shows at rest.
extern const QString barCredit;

enum class Button { Start, Next, Stop, Auto, Pause };

// The run states between two events, as the window's buttons tell them.
enum class RunState { Idle, Stepping, AutoRunning };

// A reference of the run states, the step script and the keys, written from their
// tables and not from the window's code: every event, then compare Look with the window.
class LessonModel
{
public:
    explicit LessonModel(QList<int> values);
    virtual ~LessonModel() = default;

    void Click(Button button);
    void Tick();
    // A key command: it acts only while its button is enabled.
    void Key(Button button) { Click(button); }

    const Look& look() const { return look_; }
    int stepsInRun() const { return stepsInRun_; }

protected:
    bool Enabled(Button button) const { return look_.buttons[std::size_t(button)]; }
    void Step();
    // The value that step 2 writes into m[index]: the random values in turn.
    virtual int Draw(int index);
    // After a step that the run goes on from, and after the run's end.
    virtual void Stepped() {}
    virtual void Stopped() {}

    // The run at a moment: what shows and what the lesson program holds.
    struct Moment {
        Look look;
        std::array<int, 6> m;
        int x, imax, stepsInRun;
    };
    Moment Save() const { return {look_, m_, x_, imax_, stepsInRun_}; }
    void Restore(const Moment& moment);

    Look look_;
    // Of the last step: the line it highlighted and the text it printed.
    int lastLine_ = 0;
    QString lastPrinted_;

private:
    void Enter(RunState state);
    void Stop();
    void Highlight(int line);
    void LoopLines(int first, int last);
    void Cells(int index, bool writing);
    void ShowX(int value);

    QList<int> values_;
    qsizetype nextValue_ = 0;
    std::array<int, 6> m_{};
    int x_ = 0, imax_ = 0;
    int stepsInRun_ = 0;
};
