#pragma once

#include "program/Program.h"
#include "program/Step.h"

#include <QStringList>

enum class Mark { Rest, Written, Read };

// What a window shows of a run beside the cells' values, which the machine holds: the line
// executed, the listing's colours and the cells that the last step marks. A window paints
// one after each step.
struct Frame {
    int line = 0;         // highlighted, 0 for none
    std::vector<Ink> ink; // per listing line, from line 1
    std::vector<CellRef> written, read;
    int steps = 0;

    static Frame AtRest(const Program& program);
    // The frame of the next step. At each step every cell goes back to rest, then what
    // the step wrote is Written and what it read is Read (writing wins for the same cell).
    Frame After(const Step& step) const;
    Mark MarkOf(CellRef cell) const;
};

// The screen's lines: the console's text split at its line breaks, a final line break
// showing no empty line.
QStringList ScreenLines(const QString& screen);
