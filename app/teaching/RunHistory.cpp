#include "teaching/RunHistory.h"
#include "platform/Application.h"
#include "platform/input/WindowShortcut.h"
#include "teaching/RunDraws.h"

RunHistory::RunHistory(TForm1& form, RunDraws& draws) : form_(form), draws_(draws)
{
    AddWindowShortcut(form, aStepBack, QStringLiteral("aStepBack"), Qt::Key_F4);
    Bind(&aStepBack, &QAction::triggered, this, [this] { aStepBackExecute(&aStepBack); });
    Bind(&form, &TForm1::RunBegun, this, [this] { draws_.BeginRun(); });
    Bind(&form, &TForm1::StepDone, this, [this] { Record(); });
    Bind(&form, &TForm1::RunEnded, this, [this] { Clear(); });
}

const TForm1::Snapshot& RunHistory::Step(int number) const
{
    return moments_.at(std::size_t(number - 1)).shown;
}

// Only while the run waits for Next: a run that paces itself goes on.
void RunHistory::aStepBackExecute(QObject*)
{
    if (!form_.bbNext->isEnabled() || moments_.size() < 2)
        return;
    moments_.pop_back();
    const Moment& previous = moments_.back();
    draws_.Rewind(previous.draws);
    form_.RestoreSnapshot(previous.shown);
    emit StepTakenBack();
}

void RunHistory::Record()
{
    moments_.push_back({form_.TakeSnapshot(), draws_.Taken()});
    emit StepAdded();
}

void RunHistory::Clear()
{
    moments_.clear();
    emit Cleared();
}
