#pragma once

#include "program/SourceText.h"
#include "program/Syntax.h"

#include <QStringList>
#include <memory>

struct Variable {
    Position at;
    QString name; // as declared
    Type type = Type::Integer;
    bool array = false;
    std::int64_t low = 0, high = 0;
    int firstCell = 0; // of all the program's cells, in the order declared

    int Elements() const { return array ? int(high - low + 1) : 1; }
    // "x", or "m[3]" for element 3 counted from the low bound.
    QString CellName(int element) const;
};

// A program that compiled: what the machine runs and a window shows.
struct Program {
    SourceText source;
    QStringList lines; // of the listing, without their line breaks
    std::vector<Variable> variables;
    int cells = 0;
    ProgramSyntax syntax;
    std::vector<Diagnostic> warnings;

    // Every cell's name, "x" or "m[3]", in the order the variables are declared: the trace
    // table's columns.
    QStringList CellNames() const;
};

struct Compiled {
    std::shared_ptr<const Program> program; // null when it does not compile
    std::optional<Diagnostic> error;
};

// Lexes, parses and checks the text.
Compiled Compile(const SourceText& source);
