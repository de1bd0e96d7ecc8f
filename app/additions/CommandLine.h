#pragma once

#include "additions/ChosenValues.h"
#include "program/Run.h"
#include "program/SourceText.h"

#include <QString>
#include <QStringList>
#include <optional>

// What the program is started with: its options, or, for help or a mistake, a text to
// print instead of opening the window and the exit code to end with.
struct CommandLine {
    std::optional<FiveValues> values = std::nullopt;
    // The window's enlargement, as QT_SCALE_FACTOR sets it, 1 to 4.
    std::optional<double> scale = std::nullopt;
    // --scale fit: the largest enlargement at which the window fits its screen (FittingScale).
    bool fitScale = false;
    // A program to run without a window (--run, --trace) instead of the lesson.
    std::optional<RunRequest> run = std::nullopt;
    // A program to show in the window instead of the lesson (lesson FILE.pas, --lesson NAME
    // of the course, --program CODE of a link), and the window's title for it.
    std::shared_ptr<const Program> program = nullptr;
    QString programName = QString();

    std::optional<int> exitCode = std::nullopt;
    QString text = QString();
    bool error = false; // the text goes to standard error, else to standard output
};

// `arguments` as main receives them, the program first. Needs no application object, so
// that help or a mistake opens no display.
CommandLine ReadCommandLine(const QStringList& arguments);
CommandLine ReadCommandLine(int argc, char* argv[]);

// The scale of --scale fit: the largest, from 1 to 4, at which the lesson's window, frame
// included, fits the available area of the screen it opens on (taskbars left out). To be
// called before the application object is made, with main's arguments.
double FittingScale(int& argc, char* argv[]);
