#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class Announcer;
class Exercise;
class Front;
class RunHistory;

// Tells a screen reader what each step did, in one short Russian sentence, whatever has the
// focus: the line executed by its number and text, then what the step wrote, tested and
// printed ("Строка 14: if m[x] > m[imax] then. 5 больше 3: да."); also the end of a run, a
// step back, a prediction's verdict. A screen reader says to its end every sentence it is
// handed, and Orca cannot be told to stop (it stops at a key press that it sees, and Qt does
// not show it the run keys): so a sentence waits until the steps pause for a moment and the
// sentence before has had the time to be said, and a newer one takes its place meanwhile.
// Quick steps say the last; the screen reader never falls behind the run.
class Speech : public QObject
{
public:
    Speech(Front& front, const RunHistory& history, const Exercise& exercise);
    ~Speech() override;

    // The timers' handlers: the steps have paused; the sentence said last has had its time.
    void SettleTimer();
    void SayingTimer();

private:
    void Wait(const QStringList& sentence);
    void Say();

    Front& front_;
    const RunHistory& history_;
    QTimer settle_, saying_;
    QStringList waiting_;
    // In the window in front, which deletes it when it goes first.
    QPointer<Announcer> announcer_;
};
