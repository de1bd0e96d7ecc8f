#pragma once

#include "platform/RandomGenerator.h"

#include <QList>

// Hands out the array values given, in order and then again from the start, as the
// lesson's Random(4) + 2 makes them.
class SequenceRandom final : public RandomGenerator
{
public:
    explicit SequenceRandom(QList<int> values) : values_(std::move(values)) {}

    int Random(int range) override
    {
        const int value = values_.at(next_++ % values_.size()) - 2;
        Q_ASSERT(value >= 0 && value < range);
        return value;
    }

    // How often Random has been called.
    qsizetype Calls() const { return next_; }

private:
    QList<int> values_;
    qsizetype next_ = 0;
};
