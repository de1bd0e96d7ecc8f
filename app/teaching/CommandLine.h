#pragma once

#include "program/Run.h"
#include "program/SourceText.h"
#include "teaching/ChosenValues.h"

#include <QString>
#include <QStringList>
#include <optional>

// What the program is started with: its options, or, for help or a mistake, a text to
// print instead of opening the window and the exit code to end with.
struct CommandLine {
    std::optional<FiveValues> values;
    // The window's enlargement, as QT_SCALE_FACTOR sets it, 1 to 4.
    std::optional<double> scale;
    // A program to run without a window (--run, --trace) instead of the lesson.
    std::optional<RunRequest> run;
    // A program to show in the window instead of the lesson (lesson FILE.pas, --lesson NAME
    // of the course, --program CODE of a link), and the window's title for it.
    std::shared_ptr<const Program> program;
    QString programName;

    std::optional<int> exitCode;
    QString text;
    bool error = false; // the text goes to standard error, else to standard output
};

// `arguments` as main receives them, the program first. Needs no application object, so
// that help or a mistake opens no display.
CommandLine ReadCommandLine(const QStringList& arguments);
CommandLine ReadCommandLine(int argc, char* argv[]);
