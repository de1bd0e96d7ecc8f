#include "teaching/TraceWindow.h"
#include "platform/Application.h"
#include "platform/TextClipboard.h"
#include "platform/input/ShortcutGuard.h"
#include "platform/input/WindowShortcut.h"
#include "teaching/Front.h"
#include "teaching/RunHistory.h"
#include "teaching/RunWindow.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

TraceWindow::TraceWindow(Front& front, RunHistory& history, TextClipboard& clipboard)
    : QWidget(&front.Window().Window(), Qt::Window), model(front, history),
      table(new QTableView(this)), front_(front), history_(history), clipboard_(clipboard)
{
    setObjectName(QStringLiteral("TraceWindow"));
    setWindowTitle(QStringLiteral("Трассировочная таблица"));
    // The listing's type, legible across a classroom; the captions in bold.
    QFont font = front.Window().Line(1).font();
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
           parentWidget()->height());

    AddWindowShortcut(*this, aCopyTrace, QStringLiteral("aCopyTrace"), Qt::CTRL | Qt::Key_C);
    Bind(&aCopyTrace, &QAction::triggered, this, [this] { aCopyTraceExecute(&aCopyTrace); });
    addActions(front.Window().RunKeys() << &history.aStepBack);
    new ShortcutGuard(*this);
    Bind(&front, &Front::Changed, this, [this] { FollowFront(); });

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

void TraceWindow::FollowFront()
{
    for (QAction* action : actions())
        if (action != &aCopyTrace && action != &history_.aStepBack)
            removeAction(action);
    addActions(front_.Window().RunKeys());
    // A window of its own again, where it stood, over the new parent.
    const QRect place = geometry();
    const bool shown = isVisible();
    setParent(&front_.Window().Window(), Qt::Window);
    setGeometry(place);
    setVisible(shown);
    table->resizeColumnsToContents();
}
