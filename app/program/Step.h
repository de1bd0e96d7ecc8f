#pragma once

#include "program/Diagnostic.h"
#include "program/Operations.h"

#include <QString>
#include <optional>
#include <vector>

// One cell a window shows: a scalar variable (element 0), or one element of an array,
// counted from the array's low bound.
struct CellRef {
    int variable = 0;
    int element = 0;
    bool operator==(const CellRef&) const = default;
};

// A cell that a step wrote or read, with its value as the cell shows it.
struct Access {
    CellRef cell;
    QString value;
};

struct LineSpan {
    int first = 0, last = 0; // empty when first is 0
    bool Contains(int line) const { return first > 0 && line >= first && line <= last; }
};

enum class Ink { Black, Blue, Green, Maroon };

struct LineInk {
    LineSpan lines;
    Ink ink;
};

// A test that is one comparison, for a screen reader's sentence ("5 больше 3: да").
struct Comparison {
    QString left, right;
    Operator op;
};

// What one step of a run did, already sorted by the marking rules: a window paints it.
struct Step {
    enum class Kind {
        Statement, // an assignment or a call of write, read, inc, ..., break, continue
        ForStart,  // a for loop's first value and test
        ForNext,   // its next value and test
        Test,      // the condition of if, while or until
        Input,     // read needs a line not typed yet: nothing was done, try again later
        End,       // the final "end.": the run is over
        Error      // the run stops: `error` says why
    };
    Kind kind = Kind::Statement;
    int line = 0;
    std::vector<Access> written, read;
    std::optional<bool> verdict; // Test: the condition; ForStart, ForNext: the body runs
    std::optional<Comparison> comparison;
    QString printed; // what the step wrote, "\n" for writeln's line break
    // The input lines the step took, each with its line break: on a window's screen, which
    // is the console, what the pupil typed stays where it was typed. An Input step reports
    // the lines it took before it had to wait.
    QString echoed;
    QString error;
    Position errorAt;
    LineSpan loop;             // the lines of the innermost running loop
    std::vector<LineInk> inks; // the conditions' colours, later ones over earlier ones
};
