#include "additions/Front.h"
#include "additions/RunWindow.h"
#include "platform/input/WindowShortcut.h"

#include <QAction>
#include <QWidget>

Front::Front(RunWindow& window) : window_(&window)
{
    Follow();
}

void Front::Show(RunWindow& window)
{
    if (&window == window_)
        return;
    disconnect(window_, nullptr, this, nullptr);
    window_ = &window;
    window.Window().addActions(shortcuts_);
    Follow();
    emit Changed();
}

void Front::AddShortcut(QAction& action, const QString& name, const QKeySequence& key)
{
    AddWindowShortcut(window_->Window(), action, name, key);
    shortcuts_ << &action;
}

void Front::Follow()
{
    connect(window_, &RunWindow::RunBegun, this, &Front::RunBegun);
    connect(window_, &RunWindow::StepDone, this, &Front::StepDone);
    connect(window_, &RunWindow::RunEnded, this, &Front::RunEnded);
    connect(window_, &RunWindow::LineHighlighted, this, &Front::LineHighlighted);
}
