#include "program/Frame.h"

Frame Frame::AtRest(const Program& program)
{
    Frame frame;
    frame.ink.assign(std::size_t(program.lines.size()), Ink::Black);
    for (const Variable& variable : program.variables)
        frame.cells.emplace_back(std::size_t(variable.Elements()));
    return frame;
}

Frame Frame::After(const Step& step) const
{
    Frame next = *this;
    next.line = step.line;
    // A read prints nothing, so what it echoes and what a step prints never meet.
    next.screen += step.echoed + step.printed;
    for (std::vector<Cell>& variable : next.cells)
        for (Cell& cell : variable)
            cell.mark = Mark::Rest;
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
    auto cell = [&](const Access& access) -> Cell& {
        return next.cells[std::size_t(access.cell.variable)][std::size_t(access.cell.element)];
    };
    // A cell read before the run wrote it still shows "?!".
    for (const Access& access : step.read)
        cell(access).mark = Mark::Read;
    for (const Access& access : step.written)
        cell(access) = {access.value, Mark::Written};
    return next;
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
