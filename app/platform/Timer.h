#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>

// An interval timer that is switched on and off like a flag: switching on a timer
// that is already on keeps its running interval, switching it off cancels the
// pending tick. While on, it ticks once every interval, on time to the millisecond.
class Timer : public QObject
{
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }
    // Milliseconds until the pending tick; -1 while the timer is off.
    int RemainingTime() const { return enabled_ ? int(deadline_.remainingTime()) : -1; }

signals:
    void OnTimer();

private:
    void Arm();
    void Wake();

    const int interval_ = 1000;
    bool enabled_ = false;
    QDeadlineTimer deadline_;
    QTimer wake_;
};
