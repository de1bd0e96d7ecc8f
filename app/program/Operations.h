#pragma once

#include "program/Value.h"

#include <QString>
#include <variant>

// What a program can do with values, as Free Pascal with range and overflow checks (-Cr
// -Co) does it: the checker folds constants with these, the machine runs the rest.

enum class Operator {
    Add,
    Subtract,
    Multiply,
    Divide,
    Div,
    Mod, // arithmetic
    And,
    Or,
    Xor, // logic, or bitwise on integers
    Equal,
    NotEqual,
    Less,
    Greater,
    LessEqual,
    GreaterEqual,
    Negate,
    Plus,
    Not // unary
};

enum class Function { Abs, Sqr, Sqrt, Odd, Trunc, Round, Random };

// A value, or the cause that stops the run (division by zero, overflow, ...).
using Outcome = std::variant<Value, QString>;

bool IsRelation(Operator op);

// `precision` is that of a real result, which the checker works out from the operands. A run
// traps what the processor signals on reals; the compiler folds constants into infinities
// and NaNs instead, as Free Pascal does (writeln(1 / 0) prints +Inf).
Outcome Unary(Operator op, const Value& operand, Precision precision);
Outcome Binary(Operator op, const Value& left, const Value& right, Precision precision,
               bool trapping = true);
// All functions but random, which draws from the run's random source. Free Pascal's sqr and
// abs of an integer keep its type and wrap round unchecked: in 32 bits when the argument is
// `narrow` (a variable's), else in 64.
Outcome Call(Function function, const Value& argument, Precision precision, bool narrow,
             bool trapping = true);

// The value as a variable of `type` holds it: an integer range-checked to 32 bits, a real
// rounded to double.
Outcome Stored(const Value& value, Type type);

// The text of a value out of an integer's range, for the checker and the machine alike.
QString OutOfIntegerRange(std::int64_t value);
