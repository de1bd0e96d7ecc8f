#include "platform/input/KeyPreview.h"
#include "platform/Application.h"

#include <QKeyEvent>
#include <QWidget>

KeyPreview::KeyPreview(QWidget& window, std::function<bool(const QKeyEvent&)> onKey)
    : onKey_(std::move(onKey))
{
    window.installEventFilter(this);
    for (QWidget* child : window.findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    bool taken = true;
    RunHandler([&] { taken = onKey_(*static_cast<QKeyEvent*>(event)); });
    return taken;
}
