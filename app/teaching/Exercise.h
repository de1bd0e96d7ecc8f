#pragma once

#include <QAction>
#include <QObject>
#include <memory>

class BarCorner;
class TForm1;

// The exercise mode, switched by F9: during a run stepped by hand, pupils predict the line
// that the next step executes, by clicking it in the listing or by typing its number and
// Enter; the prediction performs the step, as Next does, and the bottom bar keeps the
// score of the run. Off at start; while off, nothing of it runs.
class Exercise : public QObject
{
    Q_OBJECT
public:
    Exercise(TForm1& form, BarCorner& bar);
    ~Exercise() override;

    QAction aPredict;
    void aPredictExecute(QObject* Sender);

    bool On() const { return round_ != nullptr; }
    // The light red of a wrong guess, while it lasts; its timer firing ends it.
    bool Flashing() const;
    void WrongFlashTimer();

private:
    class Round;

    TForm1& form_;
    BarCorner& bar_;
    // The mode while it is on, with all its state; switching off deletes it.
    std::unique_ptr<Round> round_;
};
