#include "additions/RunDraws.h"

#include <algorithm>

int RunDraws::Random(int range)
{
    if (next_ == drawn_.size())
        drawn_.push_back(random_.Random(range));
    return drawn_[next_++];
}

void RunDraws::Rewind(std::size_t taken)
{
    next_ = std::min(taken, drawn_.size());
}

void RunDraws::BeginRun()
{
    drawn_.clear();
    next_ = 0;
}
