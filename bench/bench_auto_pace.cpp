// One whole automatic lesson at the real one-second interval: for every spacing between
// the end of one step and the start of the next, its deviation from 1000 ms, and the
// CPU time the process used over the run.
#include "CpuTime.h"
#include "SequenceRandom.h"
#include "Unit1.h"
#include "platform/Application.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    // A run of 37 steps, the same every time.
    SequenceRandom values({3, 5, 2, 4, 5});
    TForm1 form(values);
    form.show();

    QElapsedTimer clock;
    std::vector<double> starts, ends;
    // The bench calls the tick handler itself, to take the time on both sides of the step.
    QObject::disconnect(&form.Timer1, &Timer::OnTimer, nullptr, nullptr);
    QObject::connect(&form.Timer1, &Timer::OnTimer, [&] {
        starts.push_back(double(clock.nsecsElapsed()) / 1e6);
        form.Timer1Timer(&form.Timer1);
        ends.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (!form.Timer1.Enabled())
            QCoreApplication::quit();
    });

    const double cpuBefore = CpuSeconds();
    clock.start();
    form.bbAutoClick(form.bbAuto);
    ends.push_back(double(clock.nsecsElapsed()) / 1e6);
    Application::exec();
    const double wall = double(clock.nsecsElapsed()) / 1e9;
    const double cpu = CpuSeconds() - cpuBefore;

    std::vector<double> deviations;
    for (std::size_t i = 0; i < starts.size(); ++i)
        deviations.push_back(starts[i] - ends[i] - 1000.0);
    std::vector<double> sorted = deviations;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    const double largest =
        *std::max_element(deviations.begin(), deviations.end(),
                          [](double a, double b) { return std::abs(a) < std::abs(b); });

    std::printf("automatic run at the real interval (offscreen), %zu steps, %zu spacings\n",
                starts.size() + 1, deviations.size());
    std::printf("| measure | value |\n|---|---|\n");
    std::printf("| spacing end-of-step to next step, median deviation from 1000 ms | %+.3f ms |\n",
                median);
    std::printf("| largest deviation from 1000 ms | %+.3f ms |\n", largest);
    std::printf("| run length | %.3f s |\n", wall);
    std::printf("| CPU time of the process over the run | %.3f s (%.4f %% of the run) |\n", cpu,
                100.0 * cpu / wall);
    std::printf("reproduce: build/bin/bench_auto_pace\n");
    return 0;
}
