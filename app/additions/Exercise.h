#pragma once

#include <QAction>
#include <QObject>
#include <memory>

class BarCorner;
class Front;
class RunHistory;

// The exercise mode, switched by F9: during a run stepped by hand, pupils predict the line
// that the next step executes, by clicking it in the listing or by typing its number and
// Enter; the prediction performs the step, as Next does, and the bottom bar keeps the
// score of the run. A step done again after the run stepped back counts no more: its
// first answer stands. Another program in front starts a new score. Off at start; while
// off, nothing of it runs.
class Exercise : public QObject
{
    Q_OBJECT
public:
    Exercise(Front& front, BarCorner& bar, const RunHistory& history);
    ~Exercise() override;

    QAction aPredict;
    void aPredictExecute(QObject* Sender);

    bool On() const { return round_ != nullptr; }
    // The light red of a wrong guess, while it lasts; its timer firing ends it.
    bool Flashing() const;
    void WrongFlashTimer();

signals:
    // A prediction has performed its step, which is shown: `right` when it lit the line
    // predicted.
    void Predicted(bool right);

private:
    class Round;

    void StartRound();

    Front& front_;
    BarCorner& bar_;
    const RunHistory& history_;
    // The mode while it is on, with all its state; switching off deletes it.
    std::unique_ptr<Round> round_;
};
