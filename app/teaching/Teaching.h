#pragma once

#include "platform/TextClipboard.h"
#include "teaching/BarCorner.h"
#include "teaching/ChosenValues.h"
#include "teaching/Exercise.h"
#include "teaching/Front.h"
#include "teaching/KeyHelp.h"
#include "teaching/LessonRunWindow.h"
#include "teaching/RunDraws.h"
#include "teaching/RunHistory.h"
#include "teaching/Speech.h"
#include "teaching/TraceTable.h"
#include "teaching/ValuesChoice.h"
#include "teaching/programs/ListingEditor.h"
#include "teaching/programs/ProgramSources.h"
#include "teaching/programs/Programs.h"

class RunDraws;
class TForm1;

// The teaching additions to the lesson window, each unseen until its key is pressed; while
// unused, the window is exactly the lesson's own. Made once the window is built, with the
// random sources the window draws from, and destroyed before the window.
class Teaching
{
public:
    Teaching(TForm1& form, ChosenValues& values, RunDraws& draws,
             TextClipboard& clipboard = SystemClipboard());

    LessonRunWindow lesson;
    Front front;
    // Before the additions, which leave the window in front when they go.
    Programs programs;
    BarCorner bar;
    ValuesChoice values;
    RunHistory history;
    Exercise exercise;
    TraceTable trace;
    ListingEditor editor;
    ProgramSources sources;
    KeyHelp help;
    Speech speech;
};
