#pragma once

#include <QObject>
#include <functional>

class QWidget;

// A label's click, which Qt's labels lack: calls back when the left mouse button goes down
// on one of the watched widgets, which then takes the press as its own. The callback runs
// as every event handler does (RunHandler).
class PressWatcher : public QObject
{
    Q_OBJECT
public:
    PressWatcher(QObject& parent, std::function<void(QWidget&)> onPress);

    // `widget` must outlive the watcher or be destroyed with the same parent.
    void Watch(QWidget& widget);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(QWidget&)> onPress_;
};
