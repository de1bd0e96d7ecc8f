/*
 * Wraps a TForm1 reference and forwards reads of NextStep, m, x and imax, along with calls to the
 * window's private step and highlighting operations, so a test can drive or set the script
 * directly.
 */
#pragma once

#include "Unit1.h"

// Reaches the window's private lesson state and operations, for tests only.
class TForm1Probe
{
public:
    // The probe holds only a reference, so the form must outlive it.
    explicit TForm1Probe(TForm1& form) : form_(form) {}

    int NextStep() const { return form_.NextStep; }
    void SetNextStep(int step) { form_.NextStep = step; }
    // The index goes straight to the form's m without any range check.
    int M(int index) const { return form_.m[index]; }
    int X() const { return form_.x; }
    int Imax() const { return form_.imax; }

    void DoStep() { form_.DoStep(); }
    void HighlightLine(int line) { form_.HighlightLine(line); }
    void MarkLoopLines(SmallIntSet lines) { form_.MarkLoopLines(lines); }
    void HighlightCell(int index, bool writing) { form_.HighlightCell(index, writing); }
    void ShowX(int value) { form_.ShowX(value); }

private:
    TForm1& form_;
};
