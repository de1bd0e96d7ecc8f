#pragma once

#include "platform/RandomGenerator.h"

#include <cstddef>
#include <vector>

// The random source of a run that can step back: every draw of the run is kept, so that a
// step done again draws what it drew the first time. The lesson's draws are all random(4).
class RunDraws final : public RandomGenerator
{
public:
    explicit RunDraws(RandomGenerator& random) : random_(random) {}

    int Random(int range) override;

    // The draws the run has taken so far.
    std::size_t Taken() const { return next_; }
    // Takes the run back to the moment it had taken `taken` draws.
    void Rewind(std::size_t taken);
    // A new run draws anew.
    void BeginRun();

private:
    RandomGenerator& random_;
    std::vector<int> drawn_;
    std::size_t next_ = 0;
};
