// The window for another program against the lesson's own, offscreen, in one run:
//   steps     a step of a 30-line program with two arrays (programs/two_arrays.pas) and a
//             step of the lesson window, each the handler plus the repaint it causes, whole
//             runs alternating;
//   editing   from the key that leaves the editor to the new program's window drawn, and
//             back to the lesson, alternating with the lesson's own text left unchanged.
//   bench_program_window [RUNS]
#include "Unit1.h"
#include "additions/Teaching.h"
#include "platform/Application.h"
#include "program/Run.h"
#include "programwindow/ProgramWindow.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

double Percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(fraction * double(values.size())))];
}

// Milliseconds that `action` and the repaint it causes take.
template <class Action> double Timed(const Action& action)
{
    QElapsedTimer clock;
    clock.start();
    action();
    QCoreApplication::processEvents();
    return double(clock.nsecsElapsed()) / 1e6;
}

// Every step of a whole run, by Start and then Next while it is enabled.
template <class Window, class Start, class Next>
void Run(Window& window, const Start& start, const Next& next, std::vector<double>& times)
{
    times.push_back(Timed(start));
    while (window.bbNext->isEnabled())
        times.push_back(Timed(next));
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;

    const auto loaded = LoadProgram(QStringLiteral(PROGRAMS_DIR "/two_arrays.pas"));
    const auto* program = std::get_if<std::shared_ptr<const Program>>(&loaded);
    if (!program) {
        std::fprintf(stderr, "%s\n", qPrintable(std::get<QString>(loaded)));
        return 1;
    }
    ChosenValues values(SystemRandom());
    RunDraws draws(values);
    TForm1 lesson(draws);
    Teaching teaching(lesson, values, draws);
    lesson.show();
    QCoreApplication::processEvents();
    ProgramWindow window(*program, QStringLiteral("two_arrays.pas"), draws, SystemClipboard(),
                         {1366, 698});
    window.show();
    QCoreApplication::processEvents();

    std::vector<double> lessonSteps, programSteps;
    for (int run = 0; run < runs; ++run) {
        Run(
            lesson, [&] { lesson.bbStartClick(nullptr); }, [&] { lesson.bbNextClick(nullptr); },
            lessonSteps);
        Run(
            window, [&] { window.StartClick(); }, [&] { window.NextClick(); }, programSteps);
    }

    // The lesson's text with one comparison changed, and left as it is.
    QString changed = teaching.front.Window().Text();
    changed.replace(QStringLiteral("m[x] > m[imax]"), QStringLiteral("m[x] >= m[imax]"));
    std::vector<double> shown, unchanged;
    for (int run = 0; run < runs; ++run) {
        teaching.editor.aEditExecute(nullptr);
        teaching.editor.Editor()->setPlainText(changed);
        shown.push_back(Timed([&] { teaching.editor.aEditExecute(nullptr); }));
        teaching.programs.ShowLesson();
        QCoreApplication::processEvents();
        teaching.editor.aEditExecute(nullptr);
        unchanged.push_back(Timed([&] { teaching.editor.aEditExecute(nullptr); }));
    }

    std::printf("the window for another program against the lesson's, offscreen: %d runs\n", runs);
    std::printf("| measure | median | 99th percentile |\n|---|---|---|\n");
    std::printf("| a step of the lesson window | %.3f ms | %.3f ms |\n",
                Percentile(lessonSteps, 0.5), Percentile(lessonSteps, 0.99));
    std::printf("| a step of two_arrays.pas (30 lines, two arrays) | %.3f ms | %.3f ms |\n",
                Percentile(programSteps, 0.5), Percentile(programSteps, 0.99));
    std::printf("| ratio | %.2f | %.2f |\n",
                Percentile(programSteps, 0.5) / Percentile(lessonSteps, 0.5),
                Percentile(programSteps, 0.99) / Percentile(lessonSteps, 0.99));
    std::printf("| Ctrl+E to the changed program drawn | %.2f ms | %.2f ms |\n",
                Percentile(shown, 0.5), Percentile(shown, 0.99));
    std::printf("| Ctrl+E to the lesson's own text left as it is | %.2f ms | %.2f ms |\n",
                Percentile(unchanged, 0.5), Percentile(unchanged, 0.99));
    std::printf("reproduce: build/bin/bench_program_window %d\n", runs);
    return 0;
}
