#pragma once

#include "program/Diagnostic.h"
#include "program/Operations.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

// The program as a tree, as the parser builds it and the checker completes it. Every node
// knows where it stands in the text.

enum class Procedure { Write, Writeln, Read, Readln, Inc, Dec, Randomize };

struct Expression {
    enum class Kind { Literal, Name, Element, Unary, Binary, Call };
    Kind kind = Kind::Literal;
    Position at;  // a binary operation's operator; a call's name
    QString name; // Name, Element, Call: as spelled
    // Literal: its value; a string literal's text and the length that write's width counts.
    Value literal;
    QString text;
    qsizetype length = 0;
    Operator op = Operator::Add;
    // Unary: the operand; Binary: left and right; Element: the index; Call: the arguments.
    std::vector<std::unique_ptr<Expression>> operands;
    bool bracketed = false; // written in brackets, as the checker's hints ask
    int depth = 1;          // of the tree below, to keep it from growing without end

    // What the checker finds.
    Type type = Type::Integer;
    Precision precision = Precision::Double;
    // An integer of 32 bits, a variable's or random's: arithmetic widens to 64 bits, sqr and
    // abs keep it.
    bool narrow = false;
    int variable = -1;                 // Name, Element: a variable's number
    Function function = Function::Abs; // Call
    std::optional<Value> constant;     // its value, when it is known before the run
};

// One argument of write or writeln: value:width:decimals.
struct Argument {
    std::unique_ptr<Expression> value, width, decimals;
};

struct Statement {
    enum class Kind { Empty, Block, Assign, If, For, While, Repeat, Break, Continue, Call };
    Kind kind = Kind::Empty;
    Position at;      // where it begins
    int lastLine = 0; // where it ends
    // Assign: target := value; For: target := value to/downto limit; If, While, Repeat:
    // the condition.
    std::unique_ptr<Expression> target, value, limit, condition;
    bool downto = false;
    // Block, Repeat: the statements in order.
    std::vector<std::unique_ptr<Statement>> statements;
    // If: its branches (otherwise may be null); For, While: the body.
    std::unique_ptr<Statement> then, otherwise, body;
    Position until; // Repeat: the line of its test
    Procedure procedure = Procedure::Write;
    std::vector<Argument> arguments; // Call
};

struct TypeSyntax {
    Position at;
    QString name; // integer, real or boolean, as spelled
    Type type = Type::Integer;
    bool array = false;
    std::unique_ptr<Expression> low, high;
};

struct Declaration {
    Position at;
    QString name;
    std::unique_ptr<Expression> value; // a constant's
    std::shared_ptr<TypeSyntax> type;  // a variable's: names declared together share it
};

struct ProgramSyntax {
    std::vector<Declaration> constants, variables;
    std::unique_ptr<Statement> body;
    Position end; // of the final "end."
};
