#pragma once

#include "additions/TraceModel.h"

#include <QAction>
#include <QWidget>

class Front;
class QTableView;
class RunHistory;
class TextClipboard;

// "Трассировочная таблица": the trace table in a window of its own, to stand beside the
// lesson, in front of its screen or on a second screen. The run keys of the window in front
// work in it as there, and Ctrl+C copies the whole table.
class TraceWindow : public QWidget
{
    Q_OBJECT
public:
    TraceWindow(Front& front, RunHistory& history, TextClipboard& clipboard);

    TraceModel model;
    QTableView* table = nullptr;
    QAction aCopyTrace;
    void aCopyTraceExecute(QObject* Sender);

signals:
    // The window was closed (it is only hidden).
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FollowRun();
    // Stands by the window in front and takes its run keys.
    void FollowFront();
    void SizeColumns();
    // Makes `column` wide enough for `text`.
    void Widen(int column, const QString& text);
    int TextWidth(const QString& text) const;
    void FitWidth();

    Front& front_;
    RunHistory& history_;
    TextClipboard& clipboard_;
};
