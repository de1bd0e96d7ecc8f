#pragma once

#include "program/Program.h"

// Resolves the names of the parsed program, works out the type of every expression, folds
// constants and checks what Free Pascal checks before a run; collects warnings on the way.
// Fills the program's variables; returns the first error.
std::optional<Diagnostic> Check(Program& program);
