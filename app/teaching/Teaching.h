#pragma once

#include "teaching/BarCorner.h"
#include "teaching/ChosenValues.h"
#include "teaching/Exercise.h"
#include "teaching/ValuesChoice.h"

class TForm1;

// The teaching additions to the lesson window, each off until its key switches it on; while
// off, the window is exactly the lesson's own. Made once the window is built, with the
// random source the window draws from, and destroyed before the window.
class Teaching
{
public:
    Teaching(TForm1& form, ChosenValues& values);

    BarCorner bar;
    ValuesChoice values;
    Exercise exercise;
};
