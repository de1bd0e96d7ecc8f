#include "platform/input/WindowShortcut.h"

#include <QAction>
#include <QWidget>

void AddWindowShortcut(QWidget& window, QAction& action, const QString& name,
                       const QKeySequence& key)
{
    action.setObjectName(name);
    action.setShortcut(key);
    action.setShortcutContext(Qt::WindowShortcut);
    window.addAction(&action);
}
