#include "platform/Timer.h"

#include <algorithm>

namespace
{

// Even a precise event-loop timer wakes 1 to 2 ms late here (the kernel's own lateness
// and Qt's rounding up to whole milliseconds), so it wakes this much early and the
// last moment is waited out exactly.
constexpr qint64 wakeLeadMs = 3;

} // namespace

Timer::Timer(QObject* parent) : QObject(parent)
{
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    connect(&wake_, &QTimer::timeout, this, &Timer::Wake);
}

void Timer::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (!enabled) {
        wake_.stop();
        return;
    }
    deadline_ = QDeadlineTimer(interval_, Qt::PreciseTimer);
    Arm();
}

void Timer::Arm()
{
    wake_.start(int(std::max<qint64>(0, deadline_.remainingTime() - wakeLeadMs)));
}

void Timer::Wake()
{
    while (!deadline_.hasExpired()) {
    }
    // The next tick is due one interval after this one, unless the handler switches it off.
    deadline_ = QDeadlineTimer::addNSecs(deadline_, qint64(interval_) * 1000 * 1000);
    Arm();
    emit OnTimer();
}
