#pragma once

#include "LessonModel.h"

#include <array>
#include <optional>
#include <set>
#include <vector>

// The reference model with the teaching additions: the exercise mode's F9, predictions by
// a click on a listing line or by its typed number, and the end of a wrong guess's flash;
// the chosen values; F4's step back and the trace table of F3.
class TeachingModel : public LessonModel
{
public:
    using LessonModel::LessonModel;

    // Start and Auto begin a new score.
    void Click(Button button);
    void Key(Button button) { Click(button); }

    void SwitchExercise();
    void ClickLine(int line);
    // A digit typed while the mode is on, then Enter or Escape.
    void TypeDigit(int digit);
    void PressEnter();
    void PressEscape();
    void FlashEnds();
    // F2 at rest and the dialog's OK: these values for every run, or random ones again.
    void ChooseValues(const std::optional<std::array<int, 5>>& values);
    void StepBack();
    // F3, and the trace window's close button.
    void OpenTrace() { traceOpen_ = true; }
    void CloseTrace() { traceOpen_ = false; }

    bool traceOpen() const { return traceOpen_; }
    // The trace table's rows, each its cells from the step's number to what it printed.
    const std::vector<QStringList>& trace() const { return trace_; }

protected:
    int Draw(int index) override;
    void Stepped() override;
    void Stopped() override;

private:
    void ShowBar();

    bool predicting_ = false;
    int right_ = 0, predictions_ = 0, flashing_ = 0;
    // The steps of this run, numbered from 1, that a prediction has counted for.
    std::set<int> answered_;
    QString typed_;
    std::optional<std::array<int, 5>> chosen_;
    // Each m[k] is drawn once in a run, however often its step is done again.
    std::array<std::optional<int>, 5> drawn_;
    std::vector<Moment> history_;
    std::vector<QStringList> trace_;
    bool traceOpen_ = false;
};
