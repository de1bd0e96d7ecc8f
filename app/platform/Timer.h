#pragma once

#include <QObject>
#include <QTimer>

// An interval timer that is switched on and off like a flag: switching on a timer
// that is already on keeps its running interval, switching it off cancels the
// pending tick. While on, it ticks once every interval, precisely.
class Timer : public QObject
{
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);

    bool Enabled() const { return timer_.isActive(); }
    void SetEnabled(bool enabled);
    int Interval() const { return timer_.interval(); }
    // Milliseconds until the pending tick; -1 while the timer is off.
    int RemainingTime() const { return timer_.remainingTime(); }

signals:
    void OnTimer();

private:
    QTimer timer_;
};
