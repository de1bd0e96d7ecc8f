// The cost of one step: the handler plus the repaint it causes (offscreen, by processing
// the paint events), over many whole runs, and which widgets each step repaints compared
// with the widgets whose look it changed.
//   bench_steps [RUNS]
#include "Unit1.h"
#include "platform/Application.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

namespace
{

// The component a widget belongs to: itself, or the named owner of one of Qt's inner widgets.
QWidget* Component(QWidget* widget)
{
    while (widget && (widget->objectName().isEmpty() || widget->objectName().startsWith(u"qt_")))
        widget = widget->parentWidget();
    return widget;
}

class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            if (QWidget* component = Component(qobject_cast<QWidget*>(watched)))
                painted.insert(component);
        return false;
    }
    std::set<QWidget*> painted;
};

struct Appearance {
    QColor back, text;
    QString caption;
    bool enabled;
    bool operator==(const Appearance&) const = default;
};

std::map<QWidget*, Appearance> Snapshot(TForm1& form)
{
    std::map<QWidget*, Appearance> looks;
    for (QLabel* label : form.findChildren<QLabel*>())
        looks[label] = {label->palette().color(QPalette::Window),
                        label->palette().color(QPalette::WindowText), label->text(), true};
    looks[form.Memo1] = {{}, {}, form.Memo1->toPlainText(), true};
    for (QPushButton* button : form.findChildren<QPushButton*>())
        looks[button] = {{}, {}, {}, button->isEnabled()};
    return looks;
}

// The listing lines overlap their neighbours by a few pixels, so repainting one line
// repaints the strip it shares with the line before and after it.
bool Neighbour(const TForm1& form, QWidget* widget, const std::set<QWidget*>& changed)
{
    for (int k = 1; k <= 18; ++k)
        if (form.codem[k] == widget)
            return (k > 1 && changed.count(form.codem[k - 1])) ||
                   (k < 18 && changed.count(form.codem[k + 1]));
    return false;
}

// A button is not opaque (its corners are round), so the panels behind a button whose
// look changed repaint the part it covers.
bool Behind(QWidget* widget, const std::set<QWidget*>& changed)
{
    for (QWidget* front : changed)
        if (widget->isAncestorOf(front))
            return true;
    return false;
}

double Percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(fraction * double(values.size())))];
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    TForm1 form;
    form.show();
    QCoreApplication::processEvents();
    PaintCounter counter;
    application.installEventFilter(&counter);

    std::vector<double> times, repainted;
    int unchangedRepaints = 0, behindRepaints = 0, steps = 0;
    for (int run = 0; run < runs; ++run) {
        bool first = true;
        while (first || form.bbNext->isEnabled()) {
            const auto before = Snapshot(form);
            counter.painted.clear();
            QElapsedTimer clock;
            clock.start();
            if (first)
                form.bbStartClick(form.bbStart);
            else
                form.bbNextClick(form.bbNext);
            QCoreApplication::processEvents();
            times.push_back(double(clock.nsecsElapsed()) / 1e6);
            first = false;
            ++steps;

            const auto after = Snapshot(form);
            std::set<QWidget*> changed;
            for (const auto& [widget, look] : after)
                if (!(before.at(widget) == look))
                    changed.insert(widget);
            repainted.push_back(double(counter.painted.size()));
            for (QWidget* widget : counter.painted)
                if (!changed.count(widget) && !Neighbour(form, widget, changed)) {
                    if (Behind(widget, changed))
                        ++behindRepaints;
                    else
                        ++unchangedRepaints;
                }
        }
    }
    std::printf("step cost offscreen: %d runs, %d steps (handler plus the repaint it causes)\n",
                runs, steps);
    std::printf("| measure | value |\n|---|---|\n");
    std::printf("| step with repaint, median | %.3f ms |\n", Percentile(times, 0.5));
    std::printf("| step with repaint, 99th percentile | %.3f ms |\n", Percentile(times, 0.99));
    std::printf("| step with repaint, largest | %.3f ms |\n", Percentile(times, 1.0));
    std::printf("| widgets repainted per step, median / largest | %.0f / %.0f |\n",
                Percentile(repainted, 0.5), Percentile(repainted, 1.0));
    std::printf("| repaints of a panel behind a changed, non-opaque button | %d |\n",
                behindRepaints);
    std::printf("| any other repaint of a widget whose look did not change | %d |\n",
                unchangedRepaints);
    std::printf("reproduce: build/bin/bench_steps %d\n", runs);
    return 0;
}
