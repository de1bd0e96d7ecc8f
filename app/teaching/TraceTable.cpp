#include "teaching/TraceTable.h"
#include "platform/Application.h"
#include "platform/window/WindowPlacement.h"
#include "teaching/Front.h"
#include "teaching/RunWindow.h"
#include "teaching/TraceWindow.h"

TraceTable::TraceTable(Front& front, RunHistory& history, TextClipboard& clipboard)
    : front_(front), history_(history), clipboard_(clipboard)
{
    front.AddShortcut(aTrace, QStringLiteral("aTrace"), Qt::Key_F3);
    Bind(&aTrace, &QAction::triggered, this, [this] { aTraceExecute(&aTrace); });
}

TraceTable::~TraceTable()
{
    delete window_;
}

// The lesson keeps the keyboard: a teacher who opens the table goes on stepping.
void TraceTable::aTraceExecute(QObject*)
{
    QWidget& lesson = front_.Window().Window();
    if (!window_) {
        window_ = new TraceWindow(front_, history_, clipboard_);
        window_->setAttribute(Qt::WA_ShowWithoutActivating);
        PlaceBeside(*window_, lesson);
    }
    const bool lessonActive = lesson.isActiveWindow();
    window_->show();
    window_->raise();
    // Where the platform activates every window shown (the browser), the lesson asks back.
    if (lessonActive)
        lesson.activateWindow();
}

TraceWindow* TraceTable::Window() const
{
    return window_;
}
