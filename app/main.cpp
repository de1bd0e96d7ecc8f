#include "Unit1.h"
#include "additions/CommandLine.h"
#include "additions/RunDraws.h"
#include "additions/Teaching.h"
#include "platform/Application.h"
#include "platform/window/ConsoleText.h"
#include "platform/window/WindowPlacement.h"

#include <QIcon>
#ifdef Q_OS_WASM
#include <emscripten/val.h>
#endif
#include <QScreen>
#include <optional>

int main(int argc, char* argv[])
{
    const CommandLine command = ReadCommandLine(argc, argv);
    if (command.exitCode) {
        WriteText(command.error ? stderr : stdout, command.text);
        return *command.exitCode;
    }
    // A program run to its end without a window, and so without an application object.
    if (command.run) {
        // The trace table's rows end in CR LF, as its copy does.
        if (command.run->trace)
            KeepLineBreaks(stdout);
        return RunFile(*command.run, [](Stream stream, const QString& text) {
            WriteText(stream == Stream::Errors ? stderr : stdout, text);
        });
    }
    // The enlargement asked for takes effect as QT_SCALE_FACTOR does, read when the
    // application starts.
    const std::optional<double> scale =
        command.fitScale ? std::optional(FittingScale(argc, argv)) : command.scale;
    if (scale)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(*scale));
    Application application(argc, argv);
    QIcon icon;
    for (int size : {16, 24, 32, 48})
        icon.addFile(QStringLiteral(":/icon/lesson-%1.png").arg(size));
    Application::setWindowIcon(icon);

    // The window draws its values from the teacher's choice, random ones by default, and
    // keeps a run's draws for the steps done again after stepping back.
    ChosenValues values(SystemRandom());
    RunDraws draws(values);
    TForm1 Form1(draws);
    Teaching teaching(Form1, values, draws);
    teaching.values.Choose(command.values);
#ifdef Q_OS_WASM
    // The page notes each line highlighted, on its own clock, as the step is done: the
    // browser's tests time the automatic run by it, not by when a screenshot sees it.
    QObject::connect(&Form1, &TForm1::LineHighlighted, [](int LineNo) {
        const emscripten::val note = emscripten::val::global("lineHighlighted");
        if (!note.isUndefined())
            note(LineNo);
    });
#endif
    // On the desktop that spans all screens; fitted to its screen, on that screen's free area.
    const QScreen& screen = *Form1.screen();
    CentreOn(Form1, command.fitScale ? screen.availableGeometry() : screen.virtualGeometry());
    // A window of its own size, also where the platform shows windows full screen (the
    // browser).
    if (command.program)
        teaching.programs.Show(command.program, command.programName);
    else
        Form1.showNormal();
    return Application::exec();
}
