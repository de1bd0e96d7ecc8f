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
        answered_.clear();
        drawn_.fill(std::nullopt);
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
    answered_.clear();
    typed_.clear();
    ShowBar();
}

// Only in the stepping state: the click performs the next step, and is right when that
// step lit the clicked line, or, for the step that ends the run, when it is line 18. It
// counts unless the step was answered before it was taken back.
void TeachingModel::ClickLine(int line)
{
    if (!predicting_ || !Enabled(Button::Next))
        return;
    const bool counts = answered_.insert(int(history_.size()) + 1).second;
    Step();
    int lit = 18;
    for (int k = 1; k <= 18; ++k)
        if (look_.lineBack[std::size_t(k - 1)] == yellow)
            lit = k;
    if (counts) {
        ++predictions_;
        if (line == lit)
            ++right_;
    }
    flashing_ = 0;
    if (line != lit) {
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
    std::optional<int>& drawn = drawn_[std::size_t(index - 1)];
    if (!drawn)
        drawn = chosen_ ? (*chosen_)[std::size_t(index - 1)] : LessonModel::Draw(index);
    return *drawn;
}

void TeachingModel::Stepped()
{
    history_.push_back(Save());
    QStringList row = {QString::number(history_.size()), QString::number(lastLine_), look_.xText};
    for (const QString& cell : look_.cellText)
        row << cell;
    trace_.push_back(row << look_.imaxText << lastPrinted_);
}

void TeachingModel::Stopped()
{
    history_.clear();
    trace_.clear();
}

// Only in the stepping state, and not before the run's first step: the window shows the
// moment of the step before, the run's state and the bar as they are.
void TeachingModel::StepBack()
{
    if (!Enabled(Button::Next) || history_.size() < 2)
        return;
    history_.pop_back();
    trace_.pop_back();
    const Look now = look_;
    Restore(history_.back());
    look_.buttons = now.buttons;
    look_.autoRun = now.autoRun;
    look_.timer = now.timer;
    look_.bar = now.bar;
    flashing_ = 0;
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
