#pragma once

#include <QString>
#include <QStringList>
#include <QTest>
#include <utility>
#include <vector>

// A model-based random test: long sequences of a user's events, each replayed against the
// window and a model of it; where they part, the shortest sequence that still parts is the
// failure's message. `replay(events)` gives the index of the event after which they first
// differ and how, or -1. Longer soaks: LESSON_SOAK_SEEDS=N LESSON_SOAK_EVENTS=N.

// A positive number from the environment, or `fallback`.
inline int SoakSetting(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// The rows of the test's data: one per seed.
inline void AddSeedRows()
{
    QTest::addColumn<unsigned>("seed");
    const int seeds = SoakSetting("LESSON_SOAK_SEEDS", 3);
    for (int seed = 1; seed <= seeds; ++seed)
        QTest::addRow("seed %d", seed) << unsigned(seed);
}

inline int SoakEvents()
{
    return SoakSetting("LESSON_SOAK_EVENTS", 3000);
}

// The shortest sequence found that still diverges: the prefix up to the divergence, then
// every event whose removal keeps it diverging is dropped.
template <class Event, class Replay>
std::vector<Event> Shrink(std::vector<Event> events, const Replay& replay)
{
    for (std::size_t i = events.size(); i-- > 0;) {
        if (i >= events.size())
            continue;
        std::vector<Event> shorter = events;
        shorter.erase(shorter.begin() + std::ptrdiff_t(i));
        const int at = replay(shorter).first;
        if (at >= 0)
            events.assign(shorter.begin(), shorter.begin() + at + 1);
    }
    return events;
}

// Replays the events of `seed`; where the window and the model part, fails with the
// shortest sequence that still parts them.
template <class Event, class Replay>
void CheckSequence(unsigned seed, const std::vector<Event>& events, const Replay& replay)
{
    const auto [at, why] = replay(events);
    if (at < 0)
        return;
    const std::vector<Event> shortest =
        Shrink(std::vector<Event>(events.begin(), events.begin() + at + 1), replay);
    QStringList steps;
    for (const Event& event : shortest)
        steps << event.Describe();
    QFAIL(qPrintable(QStringLiteral("seed %1 diverges after event %2: %3\nshortest sequence (%4 "
                                    "events): %5\n%6")
                         .arg(seed)
                         .arg(at)
                         .arg(why)
                         .arg(shortest.size())
                         .arg(steps.join(QStringLiteral(", ")), replay(shortest).second)));
}
