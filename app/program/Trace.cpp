#include "program/Trace.h"
#include "program/Machine.h"

QStringList TraceCaptions(const Program& program)
{
    return QStringList{QStringLiteral("Шаг"), QStringLiteral("Строка")} + program.CellNames() +
           QStringList{QStringLiteral("Вывод")};
}

QStringList TraceRow(const Machine& machine, const Step& step)
{
    QStringList row = {QString::number(machine.Steps()), QString::number(step.line)};
    const std::vector<Variable>& variables = machine.program().variables;
    for (std::size_t v = 0; v < variables.size(); ++v)
        for (int element = 0; element < variables[v].Elements(); ++element)
            row << machine.CellText({int(v), element});
    row << QString(step.printed).remove(u'\n');
    return row;
}

QString TabSeparated(const QStringList& row)
{
    return row.join(u'\t') + QStringLiteral("\r\n");
}
