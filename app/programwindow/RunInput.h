#pragma once

#include "program/InputSource.h"

#include <QStringList>

// What the pupil types into the screen for a run's read and readln: every line typed in
// the run is kept, so that a read done again after the run stepped back takes the line
// typed the first time, without waiting.
class RunInput final : public InputSource
{
public:
    State Next(QString& line) override;

    // A line typed and ended with Enter.
    void Add(const QString& line);
    // The lines the run has taken so far.
    qsizetype Taken() const { return next_; }
    // Takes the run back to the moment it had taken `taken` lines.
    void Rewind(qsizetype taken);
    // A new run is typed anew.
    void BeginRun();

private:
    QStringList lines_;
    qsizetype next_ = 0;
};
