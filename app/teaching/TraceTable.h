#pragma once

#include <QAction>
#include <QObject>
#include <QPointer>

class Front;
class RunHistory;
class TextClipboard;
class TraceWindow;

// The trace table, on F3: its window is made by the first F3 and placed beside the lesson;
// closing it only hides it, and F3 brings it back where it was. Until then, nothing of it
// runs.
class TraceTable : public QObject
{
    Q_OBJECT
public:
    TraceTable(Front& front, RunHistory& history, TextClipboard& clipboard);
    ~TraceTable() override;

    QAction aTrace;
    void aTraceExecute(QObject* Sender);

    // The window once F3 has made it.
    TraceWindow* Window() const;

private:
    Front& front_;
    RunHistory& history_;
    TextClipboard& clipboard_;
    QPointer<TraceWindow> window_;
};
