#include "additions/CommandLine.h"
#include "Unit1.h"
#include "Version.h"
#include "additions/programs/Course.h"
#include "additions/programs/ProgramLink.h"
#include "platform/window/Scaling.h"
#include "platform/window/WindowPlacement.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QScreen>

namespace
{

const QString help = QStringLiteral(
    "Использование: lesson [--values A,B,C,D,E] [--scale F|fit] [ФАЙЛ.pas | --lesson ИМЯ]\n"
    "       lesson --run ФАЙЛ.pas [--draws A,B,...]\n"
    "       lesson --trace ФАЙЛ.pas [--draws A,B,...]\n"
    "Пошаговое выполнение программы: ввод и вывод массива, поиск максимального значения и "
    "его индекса.\n"
    "\n"
    "  --values A,B,C,D,E  значения m[1]…m[5] (каждое 2, 3, 4 или 5) для всех запусков\n"
    "                      вместо случайных, например --values 3,5,2,5,4\n"
    "  --scale F           окно крупнее в F раз (от 1 до 4), например --scale 2 для\n"
    "                      проектора\n"
    "  --scale fit         окно такое крупное, какое целиком помещается на экране\n"
    "  ФАЙЛ.pas            показать в окне эту программу вместо урока\n"
    "  --lesson ИМЯ        показать готовый урок курса, например --lesson lab9\n"
    "  --run ФАЙЛ.pas      выполнить программу без окна: её вывод идёт на стандартный\n"
    "                      вывод, read и readln читают стандартный ввод\n"
    "  --trace ФАЙЛ.pas    выполнить программу без окна и напечатать её трассировочную\n"
    "                      таблицу\n"
    "  --draws A,B,...     значения, которые по порядку возвращает random, например\n"
    "                      --draws 1,3,0,3,2\n"
    "  --version           версия программы\n"
    "  -h, --help          эта справка\n");

constexpr double largestScale = 4;

CommandLine Mistake(const QString& what)
{
    return {.exitCode = 2, .text = QStringLiteral("lesson: %1\n").arg(what), .error = true};
}

CommandLine Printed(const QString& text)
{
    return {.exitCode = 0, .text = text};
}

// "1,3,0,3,2", or what is wrong with it.
std::variant<std::vector<int>, QString> ParseDraws(const QString& text)
{
    std::vector<int> draws;
    for (const QString& part : text.split(u',')) {
        bool number = false;
        const int draw = part.trimmed().toInt(&number);
        if (!number)
            return QStringLiteral("--draws: «%1» — не число").arg(part.trimmed());
        draws.push_back(draw);
    }
    return draws;
}

} // namespace

CommandLine ReadCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption valuesOption(QStringLiteral("values"), QString(),
                                          QStringLiteral("A,B,C,D,E"));
    const QCommandLineOption scaleOption(QStringLiteral("scale"), QString(), QStringLiteral("F"));
    const QCommandLineOption runOption(QStringLiteral("run"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption traceOption(QStringLiteral("trace"), QString(),
                                         QStringLiteral("FILE"));
    const QCommandLineOption drawsOption(QStringLiteral("draws"), QString(), QStringLiteral("A,B"));
    const QCommandLineOption lessonOption(QStringLiteral("lesson"), QString(),
                                          QStringLiteral("NAME"));
    const QCommandLineOption programOption(QStringLiteral("program"), QString(),
                                           QStringLiteral("CODE"));
    const QCommandLineOption versionOption(QStringLiteral("version"));
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    for (const QCommandLineOption& option :
         {valuesOption, scaleOption, runOption, traceOption, drawsOption, lessonOption,
          programOption, versionOption, helpOption})
        parser.addOption(option);
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty()) {
            const QString name = parser.unknownOptionNames().first();
            return Mistake(
                QStringLiteral("неизвестный параметр «%1%2»; lesson --help перечисляет "
                               "параметры")
                    .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name));
        }
        if (parser.errorText().contains(QStringLiteral("values")))
            return Mistake(QStringLiteral("после --values нужны пять значений через запятую, "
                                          "например --values 3,5,2,5,4"));
        if (parser.errorText().contains(QStringLiteral("scale")))
            return Mistake(QStringLiteral("после --scale нужно число от 1 до 4 или fit, "
                                          "например --scale 2"));
        for (const char* option : {"run", "trace"})
            if (parser.errorText().contains(QLatin1String(option)))
                return Mistake(QStringLiteral("после --%1 нужен файл программы, например "
                                              "--%1 lab1.pas")
                                   .arg(QLatin1String(option)));
        if (parser.errorText().contains(QStringLiteral("draws")))
            return Mistake(QStringLiteral("после --draws нужны значения через запятую, "
                                          "например --draws 1,3,0,3,2"));
        return Mistake(QStringLiteral("неверный параметр (%1); lesson --help перечисляет "
                                      "параметры")
                           .arg(parser.errorText()));
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1 ||
        (!files.isEmpty() && (parser.isSet(runOption) || parser.isSet(traceOption))))
        return Mistake(QStringLiteral("лишний аргумент «%1»; lesson --help перечисляет параметры")
                           .arg(files.last()));
    if (parser.isSet(helpOption))
        return Printed(help);
    if (parser.isSet(versionOption))
        return Printed(QStringLiteral("lesson %1\n").arg(lessonVersion));
    CommandLine command;
    if (int(!files.isEmpty()) + int(parser.isSet(lessonOption)) + int(parser.isSet(programOption)) >
        1)
        return Mistake(QStringLiteral("показать можно одну программу: файл, --lesson или "
                                      "--program"));
    if (parser.isSet(lessonOption)) {
        const QString name = parser.value(lessonOption);
        const auto found =
            std::find_if(Course().begin(), Course().end(),
                         [&](const CourseLesson& lesson) { return lesson.name == name; });
        if (found == Course().end()) {
            QStringList names;
            for (const CourseLesson& lesson : Course())
                names << lesson.name;
            return Mistake(QStringLiteral("--lesson: нет урока «%1»; уроки курса: %2")
                               .arg(name, names.join(QStringLiteral(", "))));
        }
        command.program = Compile(SourceText{LessonText(*found)}).program;
        command.programName = found->title;
    }
    if (parser.isSet(programOption)) {
        const std::optional<QString> text = ProgramOfCode(parser.value(programOption));
        if (!text)
            return Mistake(QStringLiteral("ссылка на программу повреждена: её текст не "
                                          "прочесть; попросите ссылку ещё раз"));
        const Compiled compiled = Compile(SourceText{*text});
        if (compiled.error)
            return Mistake(QStringLiteral("программа из ссылки не компилируется. %1")
                               .arg(Placed(*compiled.error)));
        command.program = compiled.program;
        command.programName = QStringLiteral("Программа по ссылке");
    }
    if (!files.isEmpty()) {
        const auto loaded = LoadProgram(files.front());
        if (const QString* mistake = std::get_if<QString>(&loaded))
            return {.exitCode = 2, .text = *mistake + u'\n', .error = true};
        command.program = std::get<std::shared_ptr<const Program>>(loaded);
        command.programName = QFileInfo(files.front()).fileName();
    }
    if (parser.isSet(runOption) && parser.isSet(traceOption))
        return Mistake(QStringLiteral("--run и --trace вместе не бывают: выберите одно"));
    if (parser.isSet(runOption) || parser.isSet(traceOption)) {
        const bool trace = parser.isSet(traceOption);
        command.run = RunRequest{parser.value(trace ? traceOption : runOption), trace, {}};
    }
    if (parser.isSet(drawsOption)) {
        if (!command.run)
            return Mistake(QStringLiteral("--draws бывает только вместе с --run или --trace"));
        const auto parsed = ParseDraws(parser.value(drawsOption));
        if (const QString* mistake = std::get_if<QString>(&parsed))
            return Mistake(*mistake);
        command.run->draws = std::get<std::vector<int>>(parsed);
    }
    if (parser.isSet(valuesOption)) {
        const auto parsed = ParseValues(parser.value(valuesOption));
        if (const QString* mistake = std::get_if<QString>(&parsed))
            return Mistake(QStringLiteral("--values: %1").arg(*mistake));
        command.values = std::get<FiveValues>(parsed);
    }
    if (parser.isSet(scaleOption)) {
        const QString text = parser.value(scaleOption);
        bool number = false;
        const double scale = text.toDouble(&number);
        if (text == u"fit")
            command.fitScale = true;
        else if (!number)
            return Mistake(QStringLiteral("--scale: «%1» — не число").arg(text));
        else if (!(scale >= 1 && scale <= largestScale))
            return Mistake(QStringLiteral("--scale: %1 вне пределов от 1 до 4").arg(text));
        else
            command.scale = scale;
    }
    return command;
}

CommandLine ReadCommandLine(int argc, char* argv[])
{
    QStringList arguments;
    for (int k = 0; k < argc; ++k)
        arguments << QString::fromLocal8Bit(argv[k]);
    return ReadCommandLine(arguments);
}

// Qt takes the scale when the application object starts, and tells the screen's available
// area, and on Windows the window's frame, only once one exists; an X11 window manager tells
// the frame of a window made but not yet shown. So a first application object, ended before
// the real one starts, makes the lesson's window unshown and measures it: its size, its
// frame, the screen it opens on. That is simpler than asking each platform for its work
// area and frames before Qt starts, and costs a few milliseconds, only at a projector's start.
double FittingScale(int& argc, char* argv[])
{
    const QApplication look(argc, argv);
    TForm1 window;
    return FittingScale(window.size(), FrameMargins(window, {}),
                        window.screen()->availableGeometry().size(), largestScale);
}
