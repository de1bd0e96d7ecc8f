#pragma once

#include "additions/RunWindow.h"

#include <QAction>
#include <QObject>
#include <cstddef>
#include <vector>

class Front;
class RunDraws;

// The run's history, one moment per step done, the current one last; empty at rest. F4
// takes a run stepped by hand one step back, to the moment after its first step at most,
// and the step done again draws the values it drew before.
class RunHistory : public QObject
{
    Q_OBJECT
public:
    RunHistory(Front& front, RunDraws& draws);

    QAction aStepBack;
    void aStepBackExecute(QObject* Sender);

    // Steps are numbered from 1.
    int Steps() const { return int(moments_.size()); }
    const RunWindow::Moment& Step(int number) const;

signals:
    // The step numbered Steps() has been added, or the one after it taken back.
    void StepAdded();
    void StepTakenBack();
    // The run has ended: no steps.
    void Cleared();

private:
    struct Moment {
        RunWindow::Moment shown;
        std::size_t draws;
    };

    void Record();
    void Clear();

    Front& front_;
    RunDraws& draws_;
    std::vector<Moment> moments_;
};
