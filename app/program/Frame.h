#pragma once

#include "program/Program.h"
#include "program/Step.h"

#include <QStringList>

enum class Mark { Rest, Written, Read };

struct Cell {
    QString text = QStringLiteral("?!"); // until the run writes the cell
    Mark mark = Mark::Rest;
    bool operator==(const Cell&) const = default;
};

// What a window shows of a run: it paints a frame, and a history keeps one per step.
struct Frame {
    int line = 0;                         // highlighted, 0 for none
    std::vector<Ink> ink;                 // per listing line, from line 1
    std::vector<std::vector<Cell>> cells; // per variable, per element
    QString screen;                       // the console's text
    int steps = 0;

    static Frame AtRest(const Program& program);
    // The frame of the next step. At each step every cell goes back to rest, then what
    // the step wrote is Written and what it read is Read (writing wins for the same cell).
    Frame After(const Step& step) const;
};

// The screen's lines: the console's text split at its line breaks, a final line break
// showing no empty line.
QStringList ScreenLines(const QString& screen);
