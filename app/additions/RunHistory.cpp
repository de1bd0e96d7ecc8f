#include "additions/RunHistory.h"
#include "additions/Front.h"
#include "additions/RunDraws.h"
#include "platform/Application.h"

RunHistory::RunHistory(Front& front, RunDraws& draws) : front_(front), draws_(draws)
{
    front.AddShortcut(aStepBack, QStringLiteral("aStepBack"), Qt::Key_F4);
    Bind(&aStepBack, &QAction::triggered, this, [this] { aStepBackExecute(&aStepBack); });
    Bind(&front, &Front::RunBegun, this, [this] { draws_.BeginRun(); });
    Bind(&front, &Front::StepDone, this, [this] { Record(); });
    Bind(&front, &Front::RunEnded, this, [this] { Clear(); });
}

const RunWindow::Moment& RunHistory::Step(int number) const
{
    return moments_.at(std::size_t(number - 1)).shown;
}

// Only while the run waits for Next: a run that paces itself goes on. A read that waits
// for a line is no step: F4 then brings back the step before the read.
void RunHistory::aStepBackExecute(QObject*)
{
    RunWindow& window = front_.Window();
    const bool waiting = window.WaitsForInput();
    if (!window.Stepping() || moments_.size() < (waiting ? 1 : 2))
        return;
    if (!waiting)
        moments_.pop_back();
    const Moment& previous = moments_.back();
    draws_.Rewind(previous.draws);
    window.Restore(previous.shown);
    if (!waiting)
        emit StepTakenBack();
}

void RunHistory::Record()
{
    moments_.push_back({front_.Window().Take(), draws_.Taken()});
    emit StepAdded();
}

void RunHistory::Clear()
{
    moments_.clear();
    emit Cleared();
}
