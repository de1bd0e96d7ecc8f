#include "program/Run.h"
#include "program/Machine.h"
#include "program/Trace.h"

#include <QFile>
#include <QStringList>
#include <cstdio>

namespace
{

// A school program is a few kilobytes: anything this large was chosen by mistake, and would
// only keep the window busy.
constexpr qint64 largestSource = 1 << 20;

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

} // namespace

std::variant<SourceText, QString> DecodeSource(const QByteArray& bytes)
{
    if (bytes.size() > largestSource)
        return QStringLiteral("файл больше мегабайта");
    return SourceText::Decode(bytes);
}

std::variant<SourceText, QString> ReadSource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    const QByteArray bytes = file.read(largestSource + 1);
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    return DecodeSource(bytes);
}

std::variant<std::shared_ptr<const Program>, QString> LoadProgram(const QString& path)
{
    if (!QFile::exists(path))
        return QStringLiteral("lesson: нет файла «%1»").arg(path);
    const std::variant<SourceText, QString> read = ReadSource(path);
    if (const QString* reason = std::get_if<QString>(&read))
        return QStringLiteral("lesson: не удаётся прочитать «%1»: %2").arg(path, *reason);
    const Compiled compiled = Compile(std::get<SourceText>(read));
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
    // The trace's rows go out as the steps are done, as the program's output would.
    if (request.trace)
        console.Print(TabSeparated(TraceCaptions(*program)));
    Step step;
    do {
        // Standard input never waits: it gives a line or ends.
        step = machine.Next(input, random);
        console.Print(request.trace ? TabSeparated(TraceRow(machine, step)) : step.printed);
    } while (step.kind != Step::Kind::End && step.kind != Step::Kind::Error);
    console.Flush();
    if (step.kind == Step::Kind::Error) {
        write(Stream::Errors, Located(request.file, {step.errorAt, step.error}) + u'\n');
        return 3;
    }
    return 0;
}
