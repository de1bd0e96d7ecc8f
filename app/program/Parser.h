#pragma once

#include "program/Lexer.h"
#include "program/Syntax.h"

struct Parsed {
    ProgramSyntax program;
    std::optional<Diagnostic> error;
};

// The tokens as a tree, by recursive descent; stops at the first error.
Parsed Parse(const std::vector<Token>& tokens);

// The standard procedure of that name (in lower case), if it is one of the language's.
std::optional<Procedure> StandardProcedure(const QString& name);

// Standard names of Free Pascal that a pupil may try, beyond the supported language
// (`name` in lower case).
bool IsUnsupportedStandardName(const QString& name);
