// What the window costs while nothing happens: the CPU time over 10 s idle, and over a
// 20-step automatic run, with the paint events between two ticks.
#include "CpuTime.h"
#include "Unit1.h"
#include "platform/Application.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>

namespace
{

class PaintClock : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            // The step's own repaint follows its tick at once; any later one is between ticks.
            if (sinceTick.isValid() && sinceTick.elapsed() > 50)
                ++betweenTicks;
        }
        return false;
    }
    int paints = 0, betweenTicks = 0;
    QElapsedTimer sinceTick;
};

void RunFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    TForm1 form;
    form.show();
    form.activateWindow();
    RunFor(500);
    PaintClock clock;
    application.installEventFilter(&clock);

    double cpu = CpuSeconds();
    RunFor(10000);
    const double idleCpu = CpuSeconds() - cpu;
    const int idlePaints = clock.paints;

    int ticks = 0;
    QEventLoop run;
    QObject::connect(&form.Timer1, &Timer::OnTimer, [&] {
        clock.sinceTick.start();
        if (++ticks == 19)
            run.quit();
    });
    clock.paints = 0;
    cpu = CpuSeconds();
    form.bbAutoClick(form.bbAuto);
    clock.sinceTick.start();
    run.exec();
    const double autoCpu = CpuSeconds() - cpu;

    std::printf("idle and automatic-run cost (%s, window active: %s)\n",
                qPrintable(QGuiApplication::platformName()), form.isActiveWindow() ? "yes" : "no");
    std::printf("| measure | value |\n|---|---|\n");
    std::printf("| CPU time over 10 s idle | %.3f s |\n", idleCpu);
    std::printf("| paint events over 10 s idle | %d |\n", idlePaints);
    std::printf("| CPU time over a 20-step automatic run (19 s) | %.3f s |\n", autoCpu);
    std::printf("| paint events during the run / between two ticks | %d / %d |\n", clock.paints,
                clock.betweenTicks);
    std::printf("reproduce: build/bin/bench_idle\n");
    return 0;
}
