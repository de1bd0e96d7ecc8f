#include "TeachingModel.h"

#include "platform/ControlColor.h"

namespace
{

const QColor yellow = ToQColor(clYellow), white = ToQColor(clWhite);
const QColor lightRed(255, 176, 176);

} // namespace

void TeachingModel::Click(Button button)
{
    if ((button == Button::Start || button == Button::Auto) && Enabled(button)) {
        right_ = predictions_ = 0;
        ShowScore();
    }
    LessonModel::Click(button);
}

// The mode switches in any state and leaves the run alone; a flash still showing ends.
void TeachingModel::SwitchExercise()
{
    FlashEnds();
    predicting_ = !predicting_;
    right_ = predictions_ = 0;
    typed_.clear();
    ShowScore();
}

// Only in the stepping state: the click performs the next step, and is right when that
// step lit the clicked line, or, for the step that ends the run, when it is line 18.
void TeachingModel::ClickLine(int line)
{
    if (!predicting_ || !Enabled(Button::Next))
        return;
    Step();
    int lit = 18;
    for (int k = 1; k <= 18; ++k)
        if (look_.lineBack[std::size_t(k - 1)] == yellow)
            lit = k;
    ++predictions_;
    flashing_ = 0;
    if (line == lit) {
        ++right_;
    } else {
        look_.lineBack[std::size_t(line - 1)] = lightRed;
        flashing_ = line;
    }
    ShowScore();
}

// Line numbers run from 1 to 18: a digit that would make more starts a new number.
void TeachingModel::TypeDigit(int digit)
{
    if (!predicting_)
        return;
    const QString longer = typed_ + QString::number(digit);
    typed_ = longer.toInt() <= 18 ? longer : QString::number(digit);
    if (typed_ == QStringLiteral("0"))
        typed_.clear();
    ShowScore();
}

void TeachingModel::PressEnter()
{
    if (typed_.isEmpty())
        return;
    const int line = typed_.toInt();
    typed_.clear();
    ShowScore();
    ClickLine(line);
}

void TeachingModel::PressEscape()
{
    typed_.clear();
    ShowScore();
}

void TeachingModel::FlashEnds()
{
    if (flashing_ != 0 && look_.lineBack[std::size_t(flashing_ - 1)] == lightRed)
        look_.lineBack[std::size_t(flashing_ - 1)] = white;
    flashing_ = 0;
}

void TeachingModel::ShowScore()
{
    if (!predicting_) {
        look_.bar = barCredit;
        return;
    }
    const QString score = QStringLiteral("Прогноз: %1 из %2").arg(right_).arg(predictions_);
    look_.bar = typed_.isEmpty() ? score : QStringLiteral("Строка %1?   %2").arg(typed_, score);
}
