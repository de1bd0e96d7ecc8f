#pragma once

#include <QString>

// A place in a program's text: line and column, both from 1.
struct Position {
    int line = 0;
    int column = 0;
};

// A message about a program, at the place it is about. The compiler stops at the first error
// (a beginner mends one at a time); warnings do not stop it.
struct Diagnostic {
    Position at;
    QString text;
};

// "Строка 5, столбец 3: text", as a window says it.
inline QString Placed(const Diagnostic& diagnostic)
{
    return QStringLiteral("Строка %1, столбец %2: %3")
        .arg(diagnostic.at.line)
        .arg(diagnostic.at.column)
        .arg(diagnostic.text);
}

// "FILE:LINE:COL: text", as the command line writes it.
inline QString Located(const QString& file, const Diagnostic& diagnostic)
{
    return QStringLiteral("%1:%2:%3: %4")
        .arg(file)
        .arg(diagnostic.at.line)
        .arg(diagnostic.at.column)
        .arg(diagnostic.text);
}
