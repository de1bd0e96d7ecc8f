#pragma once

#include <cstdint>

// The types of a program's values. A string is only ever a literal among write's arguments.
enum class Type { Integer, Real, Boolean, String };

// How precisely a real is held, as Free Pascal types it: a literal is single when single
// holds it exactly and extended otherwise, a variable is double (`real`), an operation takes
// the more precise of its operands (integer / integer is double), and a built-in function of
// a constant is extended. The precision decides the digits that write prints.
enum class Precision { Single, Double, Extended };

// A value while a program runs. Integer expressions are computed in 64 bits, as Free Pascal
// computes them on a 64-bit machine, and range-checked when stored.
struct Value {
    Type type = Type::Integer;
    std::int64_t integer = 0; // Integer; Boolean as 0 or 1
    long double real = 0;     // Real, already rounded to its precision
    Precision precision = Precision::Double;

    static Value Integer(std::int64_t value)
    {
        return {Type::Integer, value, 0, Precision::Double};
    }
    static Value Boolean(bool value)
    {
        return {Type::Boolean, value ? 1 : 0, 0, Precision::Double};
    }
    static Value Real(long double value, Precision precision);

    bool IsTrue() const { return integer != 0; }
    // An integer as a real, for arithmetic that mixes them.
    long double AsReal() const { return type == Type::Real ? real : (long double)integer; }
};

// `value` rounded to what a real of `precision` holds.
long double RoundedTo(long double value, Precision precision);
