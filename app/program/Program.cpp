#include "program/Program.h"
#include "program/Checker.h"
#include "program/Lexer.h"
#include "program/Parser.h"

QString Variable::CellName(int element) const
{
    return array ? QStringLiteral("%1[%2]").arg(name).arg(low + element) : name;
}

QStringList Program::CellNames() const
{
    QStringList names;
    for (const Variable& variable : variables)
        for (int element = 0; element < variable.Elements(); ++element)
            names << variable.CellName(element);
    return names;
}

Compiled Compile(const SourceText& source)
{
    const Lexed lexed = Lex(source.text);
    if (lexed.error)
        return {nullptr, lexed.error};
    Parsed parsed = Parse(lexed.tokens);
    if (parsed.error)
        return {nullptr, parsed.error};
    auto program = std::make_shared<Program>();
    program->source = source;
    program->lines = source.text.split(u'\n');
    for (QString& line : program->lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    // The line break after "end." ends the last line; it does not begin another.
    if (program->lines.size() > 1 && program->lines.back().isEmpty())
        program->lines.removeLast();
    program->syntax = std::move(parsed.program);
    if (std::optional<Diagnostic> error = Check(*program))
        return {nullptr, error};
    return {program, std::nullopt};
}
