#include "teaching/TraceTable.h"
#include "Unit1.h"
#include "platform/Application.h"
#include "platform/input/WindowShortcut.h"
#include "platform/window/WindowPlacement.h"
#include "teaching/TraceWindow.h"

TraceTable::TraceTable(TForm1& form, RunHistory& history, TextClipboard& clipboard)
    : form_(form), history_(history), clipboard_(clipboard)
{
    AddWindowShortcut(form, aTrace, QStringLiteral("aTrace"), Qt::Key_F3);
    Bind(&aTrace, &QAction::triggered, this, [this] { aTraceExecute(&aTrace); });
}

TraceTable::~TraceTable()
{
    delete window_;
}

// The lesson keeps the keyboard: a teacher who opens the table goes on stepping.
void TraceTable::aTraceExecute(QObject*)
{
    if (!window_) {
        window_ = new TraceWindow(form_, history_, clipboard_);
        window_->setAttribute(Qt::WA_ShowWithoutActivating);
        PlaceBeside(*window_, form_);
    }
    const bool lessonActive = form_.isActiveWindow();
    window_->show();
    window_->raise();
    // Where the platform activates every window shown (the browser), the lesson asks back.
    if (lessonActive)
        form_.activateWindow();
}

TraceWindow* TraceTable::Window() const
{
    return window_;
}
