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
// step back, a prediction's verdict. A sentence waits a moment for the next one, so that
// quick steps say only the last: a screen reader speaks what it is handed to the end, and
// would fall behind the run.
class Speech : public QObject
{
public:
    Speech(Front& front, const RunHistory& history, const Exercise& exercise);
    ~Speech() override;

    // Says the sentence waiting; its timer firing does it.
    void SettleTimer();

private:
    void Wait(const QStringList& sentence);

    Front& front_;
    const RunHistory& history_;
    QTimer settle_;
    QStringList waiting_;
    // In the window in front, which deletes it when it goes first.
    QPointer<Announcer> announcer_;
};
