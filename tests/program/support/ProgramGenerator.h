#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// A random well-formed program of the engine's language, with the draws and the input it
// needs: nested for (to and downto), while and repeat loops that always end, conditions
// with and, or, not and xor, break and continue, arrays with their bounds anywhere from -3
// and indices kept in range (by a loop's range, by mod, or by a short-circuit test before
// the element is read), integer arithmetic with div and mod on negative numbers, abs sqr
// odd inc dec, reals with / sqrt trunc round, write and writeln with :w and :w:d,
// booleans, constants, random(n), read and readln. Now and then a program goes outside
// the integer range, divides by zero or reads outside an array on purpose, so that
// runtime errors are compared too. No program reads a for variable after its loop.
struct GeneratedProgram {
    QByteArray source; // UTF-8
    QString draws;     // for --draws, empty when random is not called
    QByteArray input;  // standard input
};

// The same seed gives the same program.
GeneratedProgram GenerateProgram(quint64 seed);
