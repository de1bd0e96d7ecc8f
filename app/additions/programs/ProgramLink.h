#pragma once

#include <QString>
#include <optional>

// A program carried by a link to the lesson's page (…/index.html#program=CODE), so that a
// teacher hands the class a changed program as one address: its text compressed and
// written in the letters an address keeps as they are.
QString ProgramCode(const QString& text);

// The text a code carries; none where the code is damaged.
std::optional<QString> ProgramOfCode(const QString& code);
