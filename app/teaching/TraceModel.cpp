#include "teaching/TraceModel.h"
#include "platform/ControlColor.h"
#include "teaching/RunHistory.h"

#include <QStringList>

namespace
{

enum Column { StepColumn, LineColumn, XColumn, M1Column, ImaxColumn = M1Column + 5, PrintedColumn };

const QStringList captions = {QStringLiteral("Шаг"),  QStringLiteral("Строка"),
                              QStringLiteral("x"),    QStringLiteral("m[1]"),
                              QStringLiteral("m[2]"), QStringLiteral("m[3]"),
                              QStringLiteral("m[4]"), QStringLiteral("m[5]"),
                              QStringLiteral("imax"), QStringLiteral("Вывод")};

} // namespace

TraceModel::TraceModel(const RunHistory& history, QObject* parent)
    : QAbstractTableModel(parent), history_(history), rows_(history.Steps())
{
    connect(&history, &RunHistory::StepAdded, this, &TraceModel::StepAdded);
    connect(&history, &RunHistory::StepTakenBack, this, &TraceModel::StepTakenBack);
    connect(&history, &RunHistory::Cleared, this, &TraceModel::Cleared);
}

int TraceModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int TraceModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(captions.size());
}

QVariant TraceModel::data(const QModelIndex& index, int role) const
{
    const bool current = index.row() == rows_ - 1;
    switch (role) {
    case Qt::DisplayRole:
        return Text(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return int(index.column() == PrintedColumn ? Qt::AlignLeft | Qt::AlignVCenter
                                                   : Qt::AlignCenter);
    case Qt::BackgroundRole:
        return current ? QVariant(ToQColor(clYellow)) : QVariant();
    case Qt::AccessibleDescriptionRole:
        return current ? QStringLiteral("текущий шаг") : QString();
    }
    return {};
}

QVariant TraceModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return captions.value(section);
    return {};
}

QString TraceModel::Text(int row, int column) const
{
    const int step = row + 1;
    const TForm1::Snapshot& after = history_.Step(step);
    switch (column) {
    case StepColumn:
        return QString::number(step);
    case LineColumn:
        return QString::number(after.LineNo);
    case XColumn:
        return after.xx.text;
    case ImaxColumn:
        return after.liMax.text;
    case PrintedColumn:
        return Printed(step);
    default:
        return after.cells[column - M1Column + 1].text;
    }
}

// The screen only grows after the run's first step clears it: what a step printed is the
// text it added, a line break left out.
QString TraceModel::Printed(int step) const
{
    const qsizetype before = step > 1 ? history_.Step(step - 1).screen.size() : 0;
    return history_.Step(step).screen.mid(before).remove(u'\n');
}

QString TraceModel::TabSeparated() const
{
    const QString endOfRow = QStringLiteral("\r\n");
    QString text = captions.join(u'\t') + endOfRow;
    for (int row = 0; row < rows_; ++row) {
        QStringList cells;
        for (int column = 0; column < captions.size(); ++column)
            cells << Text(row, column);
        text += cells.join(u'\t') + endOfRow;
    }
    return text;
}

QString TraceModel::WidestText(int column)
{
    switch (column) {
    case StepColumn: // a run has at most 40 steps
        return QStringLiteral("40");
    case LineColumn:
        return QStringLiteral("18");
    case PrintedColumn:
        return QStringLiteral("Его индекс = 5");
    default: // a value is a digit, or "?!" before it is written
        return QStringLiteral("?!");
    }
}

void TraceModel::StepAdded()
{
    beginInsertRows({}, rows_, rows_);
    ++rows_;
    endInsertRows();
    CurrentChanged(rows_ - 2);
}

void TraceModel::StepTakenBack()
{
    beginRemoveRows({}, rows_ - 1, rows_ - 1);
    --rows_;
    endRemoveRows();
    CurrentChanged(rows_ - 1);
}

void TraceModel::Cleared()
{
    beginResetModel();
    rows_ = 0;
    endResetModel();
}

// The mark moved to or from `row`.
void TraceModel::CurrentChanged(int row)
{
    if (row >= 0)
        emit dataChanged(index(row, 0), index(row, columnCount() - 1),
                         {Qt::BackgroundRole, Qt::AccessibleDescriptionRole});
}
