#include "additions/TraceModel.h"
#include "additions/Front.h"
#include "additions/RunHistory.h"
#include "additions/RunWindow.h"
#include "platform/ControlColor.h"

namespace
{

// The variables' columns stand between the line and what was printed, the last.
enum Column { StepColumn, LineColumn, FirstVariableColumn };

} // namespace

TraceModel::TraceModel(const Front& front, const RunHistory& history, QObject* parent)
    : QAbstractTableModel(parent), front_(front), history_(history), rows_(history.Steps())
{
    TakeColumns();
    connect(&front, &Front::Changed, this, [this] {
        beginResetModel();
        TakeColumns();
        endResetModel();
    });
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
    return parent.isValid() ? 0 : int(captions_.size());
}

QVariant TraceModel::data(const QModelIndex& index, int role) const
{
    const bool current = index.row() == rows_ - 1;
    const bool printed = index.column() == columnCount() - 1;
    switch (role) {
    case Qt::DisplayRole:
        return Text(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return int(printed ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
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
        return captions_.value(section);
    return {};
}

QString TraceModel::Text(int row, int column) const
{
    const int step = row + 1;
    if (column == StepColumn)
        return QString::number(step);
    if (column == LineColumn)
        return QString::number(history_.Step(step).line);
    if (column == columnCount() - 1)
        return Printed(step);
    return history_.Step(step).values.value(column - FirstVariableColumn);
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
    QString text = captions_.join(u'\t') + endOfRow;
    for (int row = 0; row < rows_; ++row) {
        QStringList cells;
        for (int column = 0; column < captions_.size(); ++column)
            cells << Text(row, column);
        text += cells.join(u'\t') + endOfRow;
    }
    return text;
}

QString TraceModel::WidestText(int column) const
{
    const RunWindow& window = front_.Window();
    const bool lesson = !window.ProgramShown();
    if (column == StepColumn) // a run of the lesson has at most 40 steps
        return QString::number(lesson ? 40 : 99);
    if (column == LineColumn)
        return QString::number(window.LineCount());
    if (column == columnCount() - 1)
        return lesson ? QStringLiteral("Его индекс = 5") : QString();
    // A value of the lesson is a digit, or "?!" before it is written.
    return QStringLiteral("?!");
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

void TraceModel::TakeColumns()
{
    captions_ = QStringList{QStringLiteral("Шаг"), QStringLiteral("Строка")} +
                front_.Window().Variables() + QStringList{QStringLiteral("Вывод")};
}
