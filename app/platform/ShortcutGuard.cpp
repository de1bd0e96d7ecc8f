/*
 * Keeps a focused control from claiming a key that is exactly one of the window's action
 * shortcuts, by filtering ShortcutOverride events on the window and on every child present at
 * construction.
 */
#include "platform/ShortcutGuard.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

ShortcutGuard::ShortcutGuard(QWidget& window) : QObject(&window), window_(window)
{
    window.installEventFilter(this);
    // Only children that exist now are watched; widgets added later are not.
    for (QWidget* child : window.findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool ShortcutGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    for (const QAction* action : window_.actions()) {
        if (action->shortcut().matches(pressed) == QKeySequence::ExactMatch) {
            // An ignored override leaves the key to the shortcut map, and so to the action.
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
