#pragma once

#include "program/Diagnostic.h"
#include "program/Value.h"

#include <QString>
#include <optional>
#include <vector>

struct Token {
    enum class Kind { Name, Keyword, Integer, Real, String, Symbol, End };
    Kind kind = Kind::End;
    Position at;
    // Name and Keyword: in lower case, as Pascal ignores case; Symbol: the symbol; String:
    // the literal's characters.
    QString text;
    // As the program spells it, for messages.
    QString spelling;
    std::int64_t integer = 0;
    long double real = 0;
    Precision precision = Precision::Double;

    bool Is(Kind expected, const char* what) const
    {
        return kind == expected && text == QLatin1String(what);
    }
};

struct Lexed {
    std::vector<Token> tokens; // ends with an End token
    std::optional<Diagnostic> error;
};

// The program's text as tokens, without comments and blanks; stops at the first error.
Lexed Lex(const QString& text);

// An integer as read takes it, Free Pascal's Val: an optional sign, then decimal digits, or
// hexadecimal after $, binary after %, octal after &; nullopt when `text` is none or does
// not fit in 64 bits.
std::optional<std::int64_t> ReadInteger(const QString& text);

// A real as Pascal writes it (digits, a point, digits, an exponent), read the same whatever
// the user's locale; nullopt when `text` is none.
std::optional<long double> ReadReal(const QString& text);

// The precision Free Pascal gives a real literal: single when single holds it exactly, else
// extended.
Precision LiteralPrecision(long double value);
