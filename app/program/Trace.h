#pragma once

#include <QString>
#include <QStringList>

class Machine;
struct Program;
struct Step;

// The trace table of a run, the one that `--trace` prints and F3 shows: a row per step, with
// the step's number and line, every cell's value after it ("?!" before the run writes it)
// and what it printed, its line breaks left out. What the pupil typed is no output.

// The columns' captions: "Шаг", "Строка", the cells in the order declared, "Вывод".
QStringList TraceCaptions(const Program& program);
// The row of `step`, the last one that `machine` did.
QStringList TraceRow(const Machine& machine, const Step& step);
// A row as a spreadsheet takes it from the clipboard: tab-separated, ended by CR LF.
QString TabSeparated(const QStringList& row);
