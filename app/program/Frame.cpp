#include "program/Frame.h"

#include <algorithm>

Frame Frame::AtRest(const Program& program)
{
    Frame frame;
    frame.ink.assign(std::size_t(program.lines.size()), Ink::Black);
    return frame;
}

Frame Frame::After(const Step& step) const
{
    Frame next;
    next.line = step.line;
    next.ink = ink;
    next.steps = steps;
    // Waiting for a line is not a step.
    if (step.kind == Step::Kind::Input)
        return next;
    ++next.steps;
    for (std::size_t k = 0; k < next.ink.size(); ++k)
        next.ink[k] = step.loop.Contains(int(k) + 1) ? Ink::Blue : Ink::Black;
    for (const LineInk& colour : step.inks)
        for (int number = colour.lines.first; number <= colour.lines.last; ++number)
            if (number >= 1 && number <= int(next.ink.size()))
                next.ink[std::size_t(number - 1)] = colour.ink;
    for (const Access& access : step.read)
        next.read.push_back(access.cell);
    for (const Access& access : step.written)
        next.written.push_back(access.cell);
    return next;
}

Mark Frame::MarkOf(CellRef cell) const
{
    if (std::find(written.begin(), written.end(), cell) != written.end())
        return Mark::Written;
    if (std::find(read.begin(), read.end(), cell) != read.end())
        return Mark::Read;
    return Mark::Rest;
}

QStringList ScreenLines(const QString& screen)
{
    if (screen.isEmpty())
        return {};
    QStringList lines = screen.split(u'\n');
    if (screen.endsWith(u'\n'))
        lines.removeLast();
    return lines;
}
