#include "programwindow/RunInput.h"

#include <algorithm>

InputSource::State RunInput::Next(QString& line)
{
    if (next_ == lines_.size())
        return State::Waiting;
    line = lines_[next_++];
    return State::Line;
}

void RunInput::Add(const QString& line)
{
    lines_ << line;
}

void RunInput::Rewind(qsizetype taken)
{
    next_ = std::min(taken, lines_.size());
}

void RunInput::BeginRun()
{
    lines_.clear();
    next_ = 0;
}
