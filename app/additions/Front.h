#pragma once

#include <QList>
#include <QObject>

class QAction;
class QKeySequence;
class RunWindow;

// The window in front, the one the teaching additions act on: the lesson's own at first,
// another program's once one is shown. The additions hold the front rather than a window:
// it passes on what the window in front does, and says when another comes to the front.
class Front : public QObject
{
    Q_OBJECT
public:
    explicit Front(RunWindow& window);

    RunWindow& Window() const { return *window_; }
    // Puts `window` in front; only at rest, so that no run is cut off.
    void Show(RunWindow& window);

    // Makes `key` trigger `action` in the window in front, whichever it is, as the window's
    // own key commands do; the action is named `name`, as they are.
    void AddShortcut(QAction& action, const QString& name, const QKeySequence& key);

signals:
    void RunBegun();
    void StepDone();
    void RunEnded();
    void LineHighlighted(int LineNo);
    // Another window is in front, at rest.
    void Changed();

private:
    void Follow();

    RunWindow* window_;
    QList<QAction*> shortcuts_;
};
