#pragma once

#include <QAction>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <optional>

class Front;
class RunHistory;
class TextClipboard;
class TraceWindow;

// The trace table, on F3: its window is made by the first F3 and placed where the class sees
// it with the whole lesson, beside it or in front of the lesson's screen; closing it only
// hides it, and F3 brings it back. Until then, nothing of it runs.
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
    void Arrange();
    void TableClosed();

    Front& front_;
    RunHistory& history_;
    TextClipboard& clipboard_;
    QPointer<TraceWindow> window_;
    // The table's client area as last placed, and whether it has been found elsewhere since.
    QRect placed_;
    bool movedByHand_ = false;
    // While the table is open: the window that moved aside for it, its client area before
    // and after.
    struct Aside {
        QPointer<QWidget> window;
        QRect home, moved;
    };
    std::optional<Aside> lessonAside_;
};
