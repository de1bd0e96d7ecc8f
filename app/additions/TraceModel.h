#pragma once

#include <QAbstractTableModel>
#include <QStringList>

class Front;
class RunHistory;

// The trace table of the run: a row for every step done, with the line it executed, the
// values of the variables after it ("?!" before they are written) and what it printed. The
// current step's row, the last, is marked. It follows the history as steps are done, taken
// back and cleared, and takes the columns of each program that comes to the front.
class TraceModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    TraceModel(const Front& front, const RunHistory& history, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The whole table for a spreadsheet: tab-separated, the captions first, every row
    // ending in CR LF.
    QString TabSeparated() const;

    // The widest text known before a run to go in `column`: all of them for the lesson's,
    // the captions and line numbers for another program's.
    QString WidestText(int column) const;

private:
    QString Text(int row, int column) const;
    QString Printed(int step) const;
    void StepAdded();
    void StepTakenBack();
    void Cleared();
    void CurrentChanged(int row);
    void TakeColumns();

    const Front& front_;
    const RunHistory& history_;
    QStringList captions_;
    // The rows shown, the history's steps but while the views learn of a change.
    int rows_ = 0;
};
