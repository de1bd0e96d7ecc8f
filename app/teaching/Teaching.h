#pragma once

#include "teaching/BarCorner.h"
#include "teaching/Exercise.h"

class TForm1;

// The teaching additions to the lesson window, each off until its key switches it on; while
// off, the window is exactly the lesson's own. Made once the window is built, and
// destroyed before it.
class Teaching
{
public:
    explicit Teaching(TForm1& form);

    BarCorner bar;
    Exercise exercise;
};
