#pragma once

#include "program/Lexer.h"
#include "program/Syntax.h"

struct Parsed {
    ProgramSyntax program;
    std::optional<Diagnostic> error;
};

// The tokens as a tree, by recursive descent; stops at the first error.
Parsed Parse(const std::vector<Token>& tokens);
