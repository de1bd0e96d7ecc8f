#include "teaching/TraceWindow.h"
#include "Unit1.h"
#include "platform/Application.h"
#include "platform/input/ShortcutGuard.h"
#include "platform/input/WindowShortcut.h"
#include "teaching/RunHistory.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

TraceWindow::TraceWindow(TForm1& form, RunHistory& history, TextClipboard& clipboard)
    : QWidget(&form, Qt::Window), model(history), table(new QTableView(this)), clipboard_(clipboard)
{
    setObjectName(QStringLiteral("TraceWindow"));
    setWindowTitle(QStringLiteral("Трассировочная таблица"));
    // The listing's type, legible across a classroom; the captions in bold.
    QFont font = form.code1->font();
    font.setBold(false);
    table->setFont(font);
    font.setBold(true);
    table->horizontalHeader()->setFont(font);
    table->setAccessibleName(windowTitle());
    table->setModel(&model);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() * 3 / 2);
    // The captions are wider than any value below them: the columns are sized to them once,
    // the printed text's column takes the rest.
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(table);

    // Wide enough for the longest text the lesson prints.
    const int printed = table->fontMetrics().horizontalAdvance(QStringLiteral("Его индекс = 5"));
    const int last = model.columnCount() - 1;
    resize(table->horizontalHeader()->length() - table->horizontalHeader()->sectionSize(last) +
               printed * 5 / 4 + table->verticalScrollBar()->sizeHint().width() +
               2 * table->frameWidth(),
           form.height());

    AddWindowShortcut(*this, aCopyTrace, QStringLiteral("aCopyTrace"), Qt::CTRL | Qt::Key_C);
    Bind(&aCopyTrace, &QAction::triggered, this, [this] { aCopyTraceExecute(&aCopyTrace); });
    addActions({form.aStart, form.aNext, form.AStop, form.aAuto, &history.aStepBack});
    new ShortcutGuard(*this);

    connect(&model, &QAbstractItemModel::rowsInserted, this, &TraceWindow::FollowRun);
    connect(&model, &QAbstractItemModel::rowsRemoved, this, &TraceWindow::FollowRun);
    FollowRun();
}

void TraceWindow::aCopyTraceExecute(QObject*)
{
    clipboard_.SetAsText(model.TabSeparated());
}

// The current step's row stays in sight and has the keyboard's place, so that a screen
// reader reads the step just done.
void TraceWindow::FollowRun()
{
    const int current = model.rowCount() - 1;
    if (current < 0)
        return;
    const int column = std::max(table->currentIndex().column(), 0);
    table->setCurrentIndex(model.index(current, column));
    table->scrollTo(table->currentIndex());
}
