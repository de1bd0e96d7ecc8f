// One whole automatic lesson at the real one-second interval: for every spacing between
// the end of one step and the start of the next, its deviation from 1000 ms, and the
// CPU time the process used over the run.
#include "Unit1.h"
#include "platform/Application.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace
{

// A run of 37 steps, the same every time: 3, 5, 2, 4, 5.
class FixedValues final : public RandomGenerator
{
public:
    int Random(int) override { return values_[next_++ % 5] - 2; }

private:
    int values_[5] = {3, 5, 2, 4, 5};
    int next_ = 0;
};

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    FixedValues values;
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
