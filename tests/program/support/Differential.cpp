#include "Differential.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QThread>
#include <atomic>
#include <iconv.h>
#include <thread>
#include <vector>

namespace
{

constexpr int compileMilliseconds = 60000;
constexpr int runMilliseconds = 10000;
// An AddressSanitizer build starts and steps several times slower.
constexpr int lessonMilliseconds = 60000;

const QString unsupportedMark = QStringLiteral("// не поддерживается");

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool IsUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder.decode(bytes); // decode() converts only when it is kept
    return !decoder.hasError();
}

// Free Pascal writes a string literal's bytes as the source file has them; the engine
// always writes UTF-8. glibc's converter, so that the test does not lean on the engine's
// own Windows-1251 table.
QByteArray Cp1251ToUtf8(const QByteArray& bytes)
{
    iconv_t converter = iconv_open("UTF-8", "CP1251");
    QByteArray result(bytes.size() * 3, Qt::Uninitialized);
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = size_t(bytes.size());
    char* out = result.data();
    size_t outLeft = size_t(result.size());
    iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    result.truncate(result.size() - qsizetype(outLeft));
    return result;
}

struct Finished {
    bool inTime = false;
    int exitCode = -1;
    QByteArray output, error;
};

Finished RunProcess(const QString& program, const QStringList& arguments, const QByteArray& input,
                    const QProcessEnvironment& environment, const QString& folder, int milliseconds)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    Finished finished;
    if (!process.waitForStarted(milliseconds))
        return finished;
    process.write(input);
    process.closeWriteChannel();
    finished.inTime = process.waitForFinished(milliseconds);
    if (!finished.inTime) {
        process.kill();
        process.waitForFinished();
    }
    finished.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    finished.output = process.readAllStandardOutput();
    finished.error = process.readAllStandardError();
    return finished;
}

FreePascalOutcome Failure(const QString& message)
{
    FreePascalOutcome outcome;
    outcome.message = message;
    return outcome;
}

// The engine's messages: "FILE:LINE:COL: text", one a line.
struct Message {
    int line = 0;
    QString text;
};

std::vector<Message> Messages(const ProgramCase& program, const QString& error)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d+):(\\d+): (.*)$"));
    std::vector<Message> messages;
    const QString prefix = program.path + QLatin1Char(':');
    for (const QString& line : error.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!line.startsWith(prefix))
            continue;
        const QRegularExpressionMatch match = pattern.match(line.mid(prefix.size()));
        if (match.hasMatch())
            messages.push_back({match.captured(1).toInt(), match.captured(3)});
    }
    return messages;
}

// What the engine says, in words a pupil reads, where fpc stops with this runtime error:
// one of these.
QStringList Causes(int runtimeError)
{
    switch (runtimeError) {
    case 106: // invalid numeric format on input
        return {QStringLiteral("неверные входные данные")};
    case 200: // integer division by zero
    case 208: // real division by zero
        return {QStringLiteral("деление на ноль")};
    case 201: // range check: an index, or a value stored into an integer
        return {QStringLiteral("вне границ массива"), QStringLiteral("вне диапазона integer")};
    case 205: // real overflow
        return {QStringLiteral("вещественное число слишком большое")};
    case 207: // invalid real operation
        return {QStringLiteral("корень из отрицательного числа"),
                QStringLiteral("слишком большое для"), // trunc, round
                QStringLiteral("деление на ноль"),     // 0 / 0
                QStringLiteral("недопустимая операция")};
    case 215: // integer overflow
        return {QStringLiteral("не помещается в целое число")};
    default:
        return {};
    }
}

// Where two outputs part, as the line in each.
QString OutputDifference(const QByteArray& expected, const QByteArray& actual)
{
    const QList<QByteArray> expectedLines = expected.split('\n');
    const QList<QByteArray> actualLines = actual.split('\n');
    qsizetype line = 0;
    while (line < expectedLines.size() && line < actualLines.size() &&
           expectedLines[line] == actualLines[line])
        ++line;
    auto shown = [line](const QList<QByteArray>& lines) {
        return line < lines.size() ? QStringLiteral("«%1»").arg(QString::fromUtf8(lines[line]))
                                   : QStringLiteral("(no such line)");
    };
    return QStringLiteral("output differs at line %1: fpc %2, lesson %3")
        .arg(line + 1)
        .arg(shown(expectedLines), shown(actualLines));
}

QString Described(const LessonOutcome& lesson)
{
    return QStringLiteral("lesson --run: exit code %1, standard error «%2»")
        .arg(lesson.exitCode)
        .arg(lesson.error.trimmed());
}

// The engine refused the program at this line: exit code 2, nothing printed.
QString RefusedAt(const ProgramCase& program, const LessonOutcome& lesson, int line,
                  const QString& words)
{
    const std::vector<Message> messages = Messages(program, lesson.error);
    if (lesson.exitCode != 2 || !lesson.output.isEmpty() || messages.empty())
        return QStringLiteral("expected a refusal at line %1; %2").arg(line).arg(Described(lesson));
    if (messages.front().line != line)
        return QStringLiteral("expected the refusal at line %1, not %2: «%3»")
            .arg(line)
            .arg(messages.front().line)
            .arg(messages.front().text);
    if (!messages.front().text.contains(words))
        return QStringLiteral("the refusal «%1» does not say «%2»")
            .arg(messages.front().text, words);
    return {};
}

} // namespace

ProgramCase ProgramCase::FromFile(const QString& path, const QString& name)
{
    ProgramCase program;
    program.name = name;
    program.path = path;
    const QString stem = path.chopped(QStringLiteral(".pas").size());
    program.draws = QString::fromLatin1(ReadAll(stem + QStringLiteral(".draws"))).trimmed();
    program.input = ReadAll(stem + QStringLiteral(".in"));
    bool number = false;
    const int errorLine =
        QString::fromLatin1(ReadAll(stem + QStringLiteral(".line"))).toInt(&number);
    if (number)
        program.errorLine = errorLine;
    const QList<QByteArray> lines = ReadAll(path).split('\n');
    for (qsizetype line = 0; line < lines.size(); ++line)
        if (QString::fromUtf8(lines[line]).trimmed().endsWith(unsupportedMark)) {
            program.unsupportedLine = int(line + 1);
            break;
        }
    return program;
}

FreePascal::FreePascal()
{
    if (!folder_.isValid()) {
        error_ = QStringLiteral("no temporary folder");
        return;
    }
    const QString unit = folder_.filePath(QStringLiteral("LessonDraws.pas"));
    QFile::copy(QStringLiteral(LESSON_DRAWS_UNIT), unit);
    const Finished compiled =
        RunProcess(QStringLiteral(FREE_PASCAL), {QStringLiteral("-Mobjfpc"), unit}, QByteArray(),
                   QProcessEnvironment::systemEnvironment(), folder_.path(), compileMilliseconds);
    if (!compiled.inTime || compiled.exitCode != 0)
        error_ = QStringLiteral("fpc could not compile LessonDraws: %1")
                     .arg(QString::fromLocal8Bit(compiled.output));
}

FreePascalOutcome FreePascal::Run(const ProgramCase& program, int number) const
{
    const QString folder = folder_.filePath(QString::number(number));
    QDir().mkpath(folder);
    const auto removeFolder = qScopeGuard([&folder] { QDir(folder).removeRecursively(); });
    const QByteArray source = ReadAll(program.path);
    const QString file = folder + QStringLiteral("/p.pas");
    QFile copy(file);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(source) != source.size())
        return Failure(QStringLiteral("cannot write %1").arg(file));
    copy.close();

    // -gl: the runtime error's backtrace names the line. cwstring: a file with a UTF-8 mark
    // has its strings as Unicode, which reach the console in UTF-8 only through it (it makes
    // a compile half as long again, so only there).
    const bool marked = source.startsWith("\xEF\xBB\xBF");
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const Finished compiled = RunProcess(
        QStringLiteral(FREE_PASCAL),
        {QStringLiteral("-Mobjfpc"), QStringLiteral("-Cr"), QStringLiteral("-Co"),
         QStringLiteral("-gl"), QStringLiteral("-Fu") + folder_.path(),
         marked ? QStringLiteral("-Facwstring,LessonDraws") : QStringLiteral("-FaLessonDraws"),
         QStringLiteral("-FE") + folder, file},
        QByteArray(), environment, folder, compileMilliseconds);
    if (!compiled.inTime)
        return Failure(QStringLiteral("fpc did not finish"));
    const QString log = QString::fromLatin1(compiled.output);
    if (compiled.exitCode != 0) {
        static const QRegularExpression error(
            QStringLiteral("^p\\.pas\\((\\d+)(?:,\\d+)?\\) (?:Error|Fatal): (.*)$"),
            QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = error.match(log);
        if (!match.hasMatch())
            return Failure(
                QStringLiteral("fpc failed without an error in the program: %1").arg(log));
        FreePascalOutcome outcome;
        outcome.kind = FreePascalOutcome::Kind::CompileError;
        outcome.line = match.captured(1).toInt();
        outcome.message = match.captured(2).trimmed();
        return outcome;
    }

    QProcessEnvironment runEnvironment = environment;
    runEnvironment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    QStringList arguments;
    if (!program.draws.isEmpty())
        arguments << program.draws;
    const Finished ran = RunProcess(folder + QStringLiteral("/p"), arguments, program.input,
                                    runEnvironment, folder, runMilliseconds);
    if (!ran.inTime)
        return Failure(
            QStringLiteral("the compiled program did not end in %1 s").arg(runMilliseconds / 1000));
    FreePascalOutcome outcome;
    outcome.output = IsUtf8(source) ? ran.output : Cp1251ToUtf8(ran.output);
    const QString error = QString::fromLatin1(ran.error);
    if (ran.exitCode == 0) {
        outcome.kind = FreePascalOutcome::Kind::Ran;
        return outcome;
    }
    static const QRegularExpression runtimeError(QStringLiteral("^Runtime error (\\d+) at"));
    static const QRegularExpression where(QStringLiteral("line (\\d+) of p\\.pas"));
    const QRegularExpressionMatch cause = runtimeError.match(error);
    const QRegularExpressionMatch line = where.match(error);
    if (!cause.hasMatch() || !line.hasMatch())
        return Failure(QStringLiteral("the compiled program ended with exit code %1: %2")
                           .arg(ran.exitCode)
                           .arg(error.trimmed()));
    outcome.kind = FreePascalOutcome::Kind::RuntimeError;
    outcome.runtimeError = cause.captured(1).toInt();
    outcome.line = line.captured(1).toInt();
    return outcome;
}

LessonOutcome RunLesson(const ProgramCase& program)
{
    // Without a window, so without a display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QStringList arguments{QStringLiteral("--run"), program.path};
    if (!program.draws.isEmpty())
        arguments << QStringLiteral("--draws") << program.draws;
    const Finished ran = RunProcess(QStringLiteral(LESSON_PROGRAM), arguments, program.input,
                                    environment, QString(), lessonMilliseconds);
    LessonOutcome outcome;
    outcome.finished = ran.inTime;
    outcome.exitCode = ran.exitCode;
    outcome.output = ran.output;
    outcome.error = QString::fromUtf8(ran.error);
    return outcome;
}

QString Described(const FreePascalOutcome& fpc)
{
    switch (fpc.kind) {
    case FreePascalOutcome::Kind::Ran:
        return QStringLiteral("fpc runs it to its end");
    case FreePascalOutcome::Kind::CompileError:
        return QStringLiteral("fpc refuses it at line %1: %2").arg(fpc.line).arg(fpc.message);
    case FreePascalOutcome::Kind::RuntimeError:
        return QStringLiteral("fpc stops it with runtime error %1 at line %2")
            .arg(fpc.runtimeError)
            .arg(fpc.line);
    case FreePascalOutcome::Kind::Failed:
        break;
    }
    return QStringLiteral("Free Pascal: ") + fpc.message;
}

QString Difference(const ProgramCase& program, const FreePascalOutcome& fpc,
                   const LessonOutcome& lesson)
{
    using Kind = FreePascalOutcome::Kind;
    if (fpc.kind == Kind::Failed)
        return Described(fpc);
    if (!lesson.finished)
        return QStringLiteral("lesson --run did not end in %1 s").arg(lessonMilliseconds / 1000);
    if (program.unsupportedLine) {
        if (fpc.kind == Kind::CompileError)
            return Described(fpc);
        return RefusedAt(program, lesson, *program.unsupportedLine,
                         QStringLiteral("пока не поддержива"));
    }
    switch (fpc.kind) {
    case Kind::CompileError:
        return RefusedAt(program, lesson, program.errorLine.value_or(fpc.line), QString());
    case Kind::Ran:
        if (lesson.exitCode != 0 || !lesson.error.isEmpty())
            return Described(fpc) + QStringLiteral("; ") + Described(lesson);
        return lesson.output == fpc.output ? QString()
                                           : OutputDifference(fpc.output, lesson.output);
    case Kind::RuntimeError: {
        const std::vector<Message> messages = Messages(program, lesson.error);
        if (lesson.exitCode != 3 || messages.empty())
            return Described(fpc) + QStringLiteral("; ") + Described(lesson);
        if (lesson.output != fpc.output)
            return OutputDifference(fpc.output, lesson.output);
        const Message& stop = messages.back();
        if (stop.line != fpc.line)
            return QStringLiteral("fpc stopped at line %1 (runtime error %2), lesson at %3: «%4»")
                .arg(fpc.line)
                .arg(fpc.runtimeError)
                .arg(stop.line)
                .arg(stop.text);
        const QStringList causes = Causes(fpc.runtimeError);
        for (const QString& cause : causes)
            if (stop.text.contains(cause))
                return {};
        return QStringLiteral("runtime error %1, but lesson says «%2»")
            .arg(fpc.runtimeError)
            .arg(stop.text);
    }
    case Kind::Failed:
        break;
    }
    return {};
}

void InParallel(int count, const std::function<void(int)>& work)
{
    std::atomic<int> next = 0;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < std::max(1, QThread::idealThreadCount()); ++thread)
        threads.emplace_back([&] {
            for (int item = next++; item < count; item = next++)
                work(item);
        });
    for (std::thread& thread : threads)
        thread.join();
}
