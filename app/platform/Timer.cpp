#include "platform/Timer.h"

Timer::Timer(QObject* parent) : QObject(parent)
{
    // A coarse timer may shift a one-second deadline by 50 ms; the class sees the rhythm.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, &Timer::OnTimer);
}

void Timer::SetEnabled(bool enabled)
{
    if (!enabled)
        timer_.stop();
    else if (!timer_.isActive())
        timer_.start();
}
