#pragma once

#include <QAction>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <optional>
#include <utility>

class RunHistory;
class TextClipboard;
class TForm1;
class TraceWindow;

// The trace table, on F3: its window is made by the first F3 and placed where the class sees
// it with the whole lesson, beside it or in front of the lesson's screen; closing it only
// hides it, and F3 brings it back. Until then, nothing of it runs.
class TraceTable : public QObject
{
    Q_OBJECT
public:
    TraceTable(TForm1& form, RunHistory& history, TextClipboard& clipboard);
    ~TraceTable() override;

    QAction aTrace;
    void aTraceExecute(QObject* Sender);

    // The window once F3 has made it.
    TraceWindow* Window() const;

private:
    void Arrange();
    void TableClosed();

    TForm1& form_;
    RunHistory& history_;
    TextClipboard& clipboard_;
    QPointer<TraceWindow> window_;
    // The table's client area as last placed, and whether it has been found elsewhere since.
    QRect placed_;
    bool movedByHand_ = false;
    // While the table is open: the lesson's client area before it moved aside, and after.
    std::optional<std::pair<QRect, QRect>> lessonAside_;
};
