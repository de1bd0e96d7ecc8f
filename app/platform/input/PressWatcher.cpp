#include "platform/input/PressWatcher.h"
#include "platform/Application.h"

#include <QMouseEvent>
#include <QWidget>

PressWatcher::PressWatcher(QObject& parent, std::function<void(QWidget&)> onPress)
    : QObject(&parent), onPress_(std::move(onPress))
{
}

void PressWatcher::Watch(QWidget& widget)
{
    widget.installEventFilter(this);
}

bool PressWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        RunHandler([this, watched] { onPress_(*static_cast<QWidget*>(watched)); });
        return true;
    }
    return QObject::eventFilter(watched, event);
}
