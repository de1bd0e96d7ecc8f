#pragma once

#include <QAbstractTableModel>

class RunHistory;

// The trace table of the run: a row for every step done, with the line it executed, the
// values of the variables after it ("?!" before they are written) and what it printed. The
// current step's row, the last, is marked. It follows the history as steps are done, taken
// back and cleared.
class TraceModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit TraceModel(const RunHistory& history, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The whole table for a spreadsheet: tab-separated, the captions first, every row
    // ending in CR LF.
    QString TabSeparated() const;

    // The widest text that a run of the lesson puts in `column`.
    static QString WidestText(int column);

private:
    QString Text(int row, int column) const;
    QString Printed(int step) const;
    void StepAdded();
    void StepTakenBack();
    void Cleared();
    void CurrentChanged(int row);

    const RunHistory& history_;
    // The rows shown, the history's steps but while the views learn of a change.
    int rows_ = 0;
};
