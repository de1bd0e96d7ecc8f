#pragma once

#include "program/Value.h"

#include <QString>

// Free Pascal's text for what write and writeln print, byte for byte.

// No width given: write(x) rather than write(x:w).
constexpr int noWidth = -32767;

// `text` right-aligned in `width` columns, as write(s:width) pads it; `length` is the length
// Free Pascal counts, which for a string literal is its bytes in the source's encoding.
QString Padded(const QString& text, qsizetype length, int width);

QString FormatInteger(std::int64_t value, int width = noWidth);
QString FormatBoolean(bool value, int width = noWidth);
// write(x), write(x:width) and write(x:width:decimals); decimals below 0 stands for none.
QString FormatReal(long double value, Precision precision, int width = noWidth, int decimals = -1);

// A value as a cell shows it: reals short, with at most three decimals.
QString CellText(const Value& value);
