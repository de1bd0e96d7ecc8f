#pragma once

#include "additions/BarCorner.h"
#include "additions/ChosenValues.h"
#include "additions/Exercise.h"
#include "additions/Front.h"
#include "additions/KeyHelp.h"
#include "additions/LessonRunWindow.h"
#include "additions/RunDraws.h"
#include "additions/RunHistory.h"
#include "additions/Speech.h"
#include "additions/TraceTable.h"
#include "additions/ValuesChoice.h"
#include "additions/programs/ListingEditor.h"
#include "additions/programs/ProgramSources.h"
#include "additions/programs/Programs.h"
#include "platform/TextClipboard.h"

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
