#pragma once

#include "teaching/TraceModel.h"

#include <QAction>
#include <QWidget>

class QTableView;
class RunHistory;
class TextClipboard;
class TForm1;

// "Трассировочная таблица": the trace table in a window of its own, to stand beside the
// lesson or on a second screen. The lesson's run keys work in it as in the lesson, and
// Ctrl+C copies the whole table.
class TraceWindow : public QWidget
{
    Q_OBJECT
public:
    TraceWindow(TForm1& form, RunHistory& history, TextClipboard& clipboard);

    TraceModel model;
    QTableView* table = nullptr;
    QAction aCopyTrace;
    void aCopyTraceExecute(QObject* Sender);

private:
    void FollowRun();

    TextClipboard& clipboard_;
};
