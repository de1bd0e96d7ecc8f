#pragma once

#include "teaching/TraceModel.h"

#include <QAction>
#include <QWidget>

class QTableView;
class RunHistory;
class TextClipboard;
class TForm1;

// "Трассировочная таблица": the trace table in a window of its own, to stand beside the
// lesson, in front of its screen or on a second screen. The lesson's run keys work in it as
// in the lesson, and Ctrl+C copies the whole table.
class TraceWindow : public QWidget
{
    Q_OBJECT
public:
    TraceWindow(TForm1& form, RunHistory& history, TextClipboard& clipboard);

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

    TextClipboard& clipboard_;
};
