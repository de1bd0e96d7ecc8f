// The cost of F4 against the cost of a step, in a window with the teaching additions, the
// trace table open or not: each handler plus the repaint it causes (offscreen, by
// processing the paint events), over many whole runs stepped forwards and then back to the
// first step.
//   bench_history [RUNS] [open|closed]
#include "Unit1.h"
#include "additions/ChosenValues.h"
#include "additions/RunDraws.h"
#include "additions/Teaching.h"
#include "platform/Application.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace
{

double Percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(fraction * double(values.size())))];
}

template <class Handler> double Timed(const Handler& handler)
{
    QElapsedTimer clock;
    clock.start();
    handler();
    QCoreApplication::processEvents();
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    const bool open = argc <= 2 || std::strcmp(argv[2], "closed") != 0;
    ChosenValues values(SystemRandom());
    RunDraws draws(values);
    TForm1 form(draws);
    Teaching teaching(form, values, draws);
    form.show();
    if (open)
        teaching.trace.aTraceExecute(nullptr);
    QCoreApplication::processEvents();

    std::vector<double> steps, stepsBack;
    for (int run = 0; run < runs; ++run) {
        steps.push_back(Timed([&] { form.bbStartClick(form.bbStart); }));
        // Up to the step before the last, which would end the run.
        while (form.TakeSnapshot().NextStep != 15)
            steps.push_back(Timed([&] { form.bbNextClick(form.bbNext); }));
        while (teaching.history.Steps() > 1)
            stepsBack.push_back(Timed([&] { teaching.history.aStepBackExecute(nullptr); }));
        form.bbStopClick(form.bbStop);
    }
    const double stepP99 = Percentile(steps, 0.99), backP99 = Percentile(stepsBack, 0.99);
    std::printf("F4 against a step offscreen, the trace table %s: %d runs, %zu steps, %zu steps "
                "back (handler plus the repaint it causes)\n",
                open ? "open" : "closed", runs, steps.size(), stepsBack.size());
    std::printf("| measure | step | F4 | F4 / step |\n|---|---|---|---|\n");
    std::printf("| median | %.3f ms | %.3f ms | %.2f |\n", Percentile(steps, 0.5),
                Percentile(stepsBack, 0.5), Percentile(stepsBack, 0.5) / Percentile(steps, 0.5));
    std::printf("| 99th percentile | %.3f ms | %.3f ms | %.2f |\n", stepP99, backP99,
                backP99 / stepP99);
    std::printf("| largest | %.3f ms | %.3f ms | |\n", Percentile(steps, 1.0),
                Percentile(stepsBack, 1.0));
    std::printf("reproduce: build/bin/bench_history %d %s\n", runs, open ? "open" : "closed");
    return 0;
}
