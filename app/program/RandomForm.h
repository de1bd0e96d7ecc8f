#pragma once

#include "program/Program.h"

#include <QString>
#include <optional>

// What the calls of random in a program give, for a teacher who chooses their values:
// random(range) + offset in every call, as the lesson's random(4)+2 gives 2 to 5. Where the
// calls add different constants, the choice is of what random(range) itself returns (offset
// 0); where their ranges differ or are known only as the program runs, of the draws, each
// checked by the run against its call (range 0).
struct RandomForm {
    int range = 0;
    int offset = 0;

    bool operator==(const RandomForm&) const = default;

    // How the program writes it: "random(10)+1", "random(10)", "random".
    QString Text() const;
};

// The form of the program's calls of random; none when it calls none.
std::optional<RandomForm> FindRandomForm(const Program& program);
