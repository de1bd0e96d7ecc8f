#pragma once

#include "LessonModel.h"

#include <array>
#include <optional>

// The reference model with the teaching additions: the exercise mode's F9, predictions by
// a click on a listing line or by its typed number, and the end of a wrong guess's flash.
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

protected:
    int Draw(int index) override;

private:
    void ShowBar();

    bool predicting_ = false;
    int right_ = 0, predictions_ = 0, flashing_ = 0;
    QString typed_;
    std::optional<std::array<int, 5>> chosen_;
};
