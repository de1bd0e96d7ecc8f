// Start-up against the floor: the time from exec to the first painted frame of the
// window, and the peak resident memory, for the lesson and for a bare window of the same
// widgets, alternating, on the X display given by DISPLAY (bench/startup.sh makes one).
//   bench_startup [RUNS]
#include "Unit1.h"
#include "platform/Application.h"
#include "platform/window/Fonts.h"
#include "platform/window/Glyph.h"

#include <QElapsedTimer>
#include <QFontDatabase>
#include <QIcon>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

struct Sample {
    double milliseconds;
    long peakKiB;
};

// The first top-level window that maps after the launch, then its first frame: the
// listing panel's white at a point both windows paint white.
bool Painted(Display* display, Window window)
{
    XImage* image = XGetImage(display, window, 200, 300, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return false;
    const bool white = (XGetPixel(image, 0, 0) & 0xFFFFFF) == 0xFFFFFF;
    XDestroyImage(image);
    return white;
}

long PeakKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

Sample Launch(Display* display, const std::string& program)
{
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    Window window = 0;
    while (!window) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect)
            window = event.xmap.window;
    }
    while (!Painted(display, window))
        usleep(200);
    const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const long peak = PeakKiB(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return {elapsed, peak};
}

template <class T> T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds that `work` takes, the median of `repeats` calls.
template <class Work> double Time(int repeats, Work work)
{
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer clock;
        clock.start();
        work();
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    return Median(times);
}

struct PaintSpy : QObject {
    bool eventFilter(QObject*, QEvent* event) override
    {
        painted |= event->type() == QEvent::Paint;
        return false;
    }
    bool painted = false;
};

// What the lesson does at start-up that the floor does not, timed in this process in the
// order the program does it, each for the first time.
void Parts(int argc, char* argv[], double difference)
{
    Application application(argc, argv);
    // Loading the system's font configuration comes first in both programs.
    const double fontconfig = Time(1, [] { QFontDatabase::families(); });
    const double fonts = Time(1, [] { RegisterBundledFonts(); });
    const double pictures = Time(1, [] {
        for (const char* name : {"start", "next", "stop", "auto", "pause"})
            LoadGlyph(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(name)));
        QIcon icon;
        for (int size : {16, 24, 32, 48})
            icon.addFile(QStringLiteral(":/icon/lesson-%1.png").arg(size));
        icon.pixmap(32);
    });
    std::unique_ptr<TForm1> form;
    const double window = Time(1, [&] { form = std::make_unique<TForm1>(); });
    PaintSpy spy;
    form->Panel1->installEventFilter(&spy);
    const double paint = Time(1, [&] {
        form->show();
        while (!spy.painted)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    });
    form.reset();
    const double definition = Time(20, [] {
        QWidget bare;
        Ui::TForm1 ui;
        ui.setupUi(&bare);
    });
    const double warmWindow = Time(20, [] { TForm1 again; });

    std::printf("\nthe lesson's start-up in one process, step by step, each the first time\n");
    std::printf("| part | time | share of the %.1f ms difference |\n|---|---|---|\n", difference);
    auto row = [&](const char* name, double ms) {
        std::printf("| %s | %.2f ms | %.0f %% |\n", name, ms,
                    difference > 0 ? 100 * ms / difference : 0.0);
    };
    std::printf(
        "| loading the system's font configuration (the floor does it too) | %.2f ms | - |\n",
        fontconfig);
    row("registering the bundled Tahoma faces", fonts);
    row("decoding the button pictures and the icon", pictures);
    row("building the window (Unit1.ui, five Tahoma faces loaded, colours, bindings)", window);
    row("showing it and painting the first frame (Tahoma glyphs rasterised)", paint);
    std::printf("| for comparison, warm: the definition alone / the whole window | %.2f / %.2f ms "
                "| - |\n",
                definition, warmWindow);
}

} // namespace

int main(int argc, char* argv[])
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
    Display* display = XOpenDisplay(nullptr);
    if (!display || runs < 1) {
        std::fprintf(stderr, "usage: DISPLAY=... bench_startup [RUNS]\n");
        return 2;
    }
    const std::string folder = [&] {
        std::string self = argv[0];
        return self.substr(0, self.rfind('/') + 1);
    }();
    std::vector<double> lessonTimes, floorTimes;
    std::vector<long> lessonPeaks, floorPeaks;
    Launch(display, folder + "lesson");
    Launch(display, folder + "bench_floor_window");
    for (int run = 0; run < runs; ++run) {
        const Sample lesson = Launch(display, folder + "lesson");
        const Sample floor = Launch(display, folder + "bench_floor_window");
        lessonTimes.push_back(lesson.milliseconds);
        lessonPeaks.push_back(lesson.peakKiB);
        floorTimes.push_back(floor.milliseconds);
        floorPeaks.push_back(floor.peakKiB);
    }
    const double lessonTime = Median(lessonTimes), floorTime = Median(floorTimes);
    const long lessonPeak = Median(lessonPeaks), floorPeak = Median(floorPeaks);
    std::printf("start-up to the first painted frame, %d runs each, alternating (medians)\n", runs);
    std::printf("| program | time to first frame | peak resident memory |\n|---|---|---|\n");
    std::printf("| lesson | %.1f ms | %ld KiB |\n", lessonTime, lessonPeak);
    std::printf("| floor (same widgets, no behaviour) | %.1f ms | %ld KiB |\n", floorTime,
                floorPeak);
    std::printf("| lesson / floor | %.3f | %.3f |\n", lessonTime / floorTime,
                double(lessonPeak) / double(floorPeak));
    XCloseDisplay(display);
    Parts(argc, argv, lessonTime - floorTime);
    return 0;
}
