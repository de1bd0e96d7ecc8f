#pragma once

#include <QKeySequence>

class QAction;
class QString;
class QWidget;

// Makes `key` anywhere in `window` trigger `action`, as the window's own key commands do;
// the action is named `name`, as they are.
void AddWindowShortcut(QWidget& window, QAction& action, const QString& name,
                       const QKeySequence& key);
