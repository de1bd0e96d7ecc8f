#include "program/Run.h"
#include "program/Frame.h"
#include "program/Machine.h"

#include <QFile>
#include <QStringList>
#include <cstdio>

namespace
{

// What the program prints, held back until there is a good deal of it, the program waits
// for input, or the run ends: a system call per write would be slow.
class Console
{
public:
    explicit Console(const Writer& write) : write_(write) {}
    ~Console() { Flush(); }

    void Print(const QString& text)
    {
        pending_ += text;
        if (pending_.size() > 65536)
            Flush();
    }

    void Flush()
    {
        if (!pending_.isEmpty())
            write_(Stream::Output, pending_);
        pending_.clear();
    }

private:
    const Writer& write_;
    QString pending_;
};

// Standard input, a line at a time as the program asks for it; what the program printed
// shows before the user types.
class StandardInput final : public InputSource
{
public:
    explicit StandardInput(Console& console) : console_(console) {}

    State Next(QString& line) override
    {
        console_.Flush();
        QByteArray bytes;
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, stdin)) {
            bytes += buffer;
            if (bytes.endsWith('\n'))
                break;
        }
        if (bytes.isEmpty())
            return State::Ended;
        const bool ended = bytes.endsWith('\n');
        if (ended)
            bytes.chop(1);
        line = QString::fromUtf8(bytes);
        return ended ? State::Line : State::UnendedLine;
    }

private:
    Console& console_;
};

QString TraceTable(const Program& program, const std::vector<std::pair<Frame, QString>>& rows)
{
    const QString endOfRow = QStringLiteral("\r\n");
    const QStringList header = QStringList{QStringLiteral("Шаг"), QStringLiteral("Строка")} +
                               program.CellNames() + QStringList{QStringLiteral("Вывод")};
    QString table = header.join(u'\t') + endOfRow;
    for (const auto& [frame, printed] : rows) {
        QStringList row = {QString::number(frame.steps), QString::number(frame.line)};
        for (const std::vector<Cell>& variable : frame.cells)
            for (const Cell& cell : variable)
                row << cell.text;
        row << QString(printed).remove(u'\n');
        table += row.join(u'\t') + endOfRow;
    }
    return table;
}

} // namespace

std::variant<std::shared_ptr<const Program>, QString> LoadProgram(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return QStringLiteral("lesson: нет файла «%1»").arg(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("lesson: не удаётся прочитать «%1»: %2")
            .arg(path, file.errorString());
    const Compiled compiled = Compile(SourceText::Decode(file.readAll()));
    if (compiled.error)
        return Located(path, *compiled.error);
    return compiled.program;
}

int RunFile(const RunRequest& request, const Writer& write)
{
    const std::variant<std::shared_ptr<const Program>, QString> loaded = LoadProgram(request.file);
    if (const QString* mistake = std::get_if<QString>(&loaded)) {
        write(Stream::Errors, *mistake + u'\n');
        return 2;
    }
    const std::shared_ptr<const Program>& program =
        std::get<std::shared_ptr<const Program>>(loaded);
    for (const Diagnostic& warning : program->warnings)
        write(
            Stream::Errors,
            Located(request.file, {warning.at, QStringLiteral("предупреждение: ") + warning.text}) +
                u'\n');

    DrawList draws(request.draws);
    RandomGenerator& random = request.draws.empty() ? SystemRandom() : draws;
    Console console(write);
    StandardInput input(console);
    Machine machine(program);
    Frame frame = Frame::AtRest(*program);
    std::vector<std::pair<Frame, QString>> rows;
    Step step;
    do {
        // Standard input never waits: it gives a line or ends.
        step = machine.Next(input, random);
        if (request.trace) {
            frame = frame.After(step);
            rows.emplace_back(frame, step.printed);
        } else {
            console.Print(step.printed);
        }
    } while (step.kind != Step::Kind::End && step.kind != Step::Kind::Error);
    if (request.trace)
        console.Print(TraceTable(*program, rows));
    console.Flush();
    if (step.kind == Step::Kind::Error) {
        write(Stream::Errors, Located(request.file, {step.errorAt, step.error}) + u'\n');
        return 3;
    }
    return 0;
}
