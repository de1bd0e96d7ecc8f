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
        ShowBar();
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
    ShowBar();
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
    ShowBar();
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
    ShowBar();
}

void TeachingModel::PressEnter()
{
    if (typed_.isEmpty())
        return;
    const int line = typed_.toInt();
    typed_.clear();
    ShowBar();
    ClickLine(line);
}

void TeachingModel::PressEscape()
{
    typed_.clear();
    ShowBar();
}

void TeachingModel::FlashEnds()
{
    if (flashing_ != 0 && look_.lineBack[std::size_t(flashing_ - 1)] == lightRed)
        look_.lineBack[std::size_t(flashing_ - 1)] = white;
    flashing_ = 0;
}

void TeachingModel::ChooseValues(const std::optional<std::array<int, 5>>& values)
{
    if (!Enabled(Button::Start))
        return;
    chosen_ = values;
    ShowBar();
}

int TeachingModel::Draw(int index)
{
    return chosen_ ? (*chosen_)[std::size_t(index - 1)] : LessonModel::Draw(index);
}

// The chosen values left of the score; the credit when neither shows.
void TeachingModel::ShowBar()
{
    QStringList notes;
    if (chosen_) {
        QStringList values;
        for (int value : *chosen_)
            values << QString::number(value);
        notes << QStringLiteral("Массив: %1").arg(values.join(u' '));
    }
    if (predicting_) {
        const QString score = QStringLiteral("Прогноз: %1 из %2").arg(right_).arg(predictions_);
        notes << (typed_.isEmpty() ? score : QStringLiteral("Строка %1?   %2").arg(typed_, score));
    }
    look_.bar = notes.isEmpty() ? barCredit : notes.join(QStringLiteral(" | "));
}
