#include "additions/TraceWindow.h"
#include "additions/Front.h"
#include "additions/RunHistory.h"
#include "additions/RunWindow.h"
#include "platform/Application.h"
#include "platform/TextClipboard.h"
#include "platform/input/ShortcutGuard.h"
#include "platform/input/WindowShortcut.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

namespace
{

// An array element's caption, "m[1]", as the array's name and the element's index.
struct Element {
    QString array, index;
};

std::optional<Element> ArrayElement(const QString& caption)
{
    const qsizetype open = caption.indexOf(u'[');
    if (open <= 0 || !caption.endsWith(u']'))
        return std::nullopt;
    return Element{caption.left(open), caption.mid(open + 1, caption.size() - open - 2)};
}

// The captions in two lines, as a trace table in an exercise book has them: an array's name
// once over its elements' indexes, every other caption across both lines. The elements'
// columns need no wider than their values; a screen reader still hears "m[1]".
class TraceHeader : public QHeaderView
{
public:
    explicit TraceHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

    // Beside a caption, the same with every style, so that the columns are as wide everywhere
    // and the table keeps to the room beside the lesson on a laptop's screen.
    static constexpr int captionMargin = 2;

    // What the caption of `column` shows on its lowest line.
    QString Shown(int column) const
    {
        const QString caption = Caption(column);
        const std::optional<Element> element = ArrayElement(caption);
        return element ? element->index : caption;
    }

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override
    {
        QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
        size.setHeight(2 * size.height());
        return size;
    }

    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        const std::optional<Element> element = ArrayElement(Caption(logicalIndex));
        if (!element) {
            Draw(*painter, rect, rect, Caption(logicalIndex), logicalIndex);
            return;
        }
        auto sameArray = [&](int column) {
            const std::optional<Element> other = ArrayElement(Caption(column));
            return other && other->array == element->array;
        };
        int first = logicalIndex, last = logicalIndex;
        while (first > 0 && sameArray(first - 1))
            --first;
        while (last + 1 < count() && sameArray(last + 1))
            ++last;
        // Each element's column draws its part of the name over them all.
        const int upper = rect.height() / 2, left = sectionViewportPosition(first);
        const QRect name(left, rect.top(), sectionViewportPosition(last) + sectionSize(last) - left,
                         upper);
        Draw(*painter, name, rect.intersected(name), element->array, logicalIndex);
        const QRect index = rect.adjusted(0, upper, 0, 0);
        Draw(*painter, index, index, element->index, logicalIndex);
    }

private:
    QString Caption(int column) const
    {
        return model()->headerData(column, orientation(), Qt::DisplayRole).toString();
    }

    // A caption's face over `area` with `text` centred in it, of it only what lies in `shown`.
    void Draw(QPainter& painter, const QRect& area, const QRect& shown, const QString& text,
              int logicalIndex) const
    {
        QStyleOptionHeader option;
        initStyleOptionForIndex(&option, logicalIndex);
        painter.save();
        painter.setClipRect(shown);
        option.rect = area;
        style()->drawControl(QStyle::CE_HeaderSection, &option, &painter, this);
        option.rect = area.adjusted(captionMargin, 0, -captionMargin, 0);
        option.text = text;
        option.textAlignment = Qt::AlignCenter;
        style()->drawControl(QStyle::CE_HeaderLabel, &option, &painter, this);
        painter.restore();
    }
};

} // namespace

TraceWindow::TraceWindow(Front& front, RunHistory& history, TextClipboard& clipboard)
    : QWidget(&front.Window().Window(), Qt::Dialog), model(front, history),
      table(new QTableView(this)), front_(front), history_(history), clipboard_(clipboard)
{
    // A dialog of the lesson's, not modal: it stays in front of the lesson, also where it
    // stands over the lesson's screen, and keeps keys of its own (a tool window would hand
    // them to the lesson).
    setObjectName(QStringLiteral("TraceWindow"));
    setWindowTitle(QStringLiteral("Трассировочная таблица"));
    // The captions' type, legible across a classroom and narrow enough for the table to
    // stand beside the lesson on a laptop's screen.
    const QFont font = front.Window().CaptionFont();
    table->setFont(font);
    auto* header = new TraceHeader(table);
    header->setFont(font);
    table->setHorizontalHeader(header);
    table->setAccessibleName(windowTitle());
    table->setModel(&model);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() * 3 / 2);
    SizeColumns();
    header->setStretchLastSection(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(table);
    FitWidth();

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

void TraceWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    emit Closed();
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
    // A program's values may be wider than their columns were made for.
    for (int value = 0; value + 1 < model.columnCount(); ++value)
        Widen(value, model.index(current, value).data().toString());
    table->scrollTo(table->currentIndex());
}

// Each column as narrow as its caption and the widest value it is known to hold, with the
// margins the style draws them with and the grid's line; the printed text's column takes
// the rest.
void TraceWindow::SizeColumns()
{
    auto* header = static_cast<TraceHeader*>(table->horizontalHeader());
    header->setMinimumSectionSize(0);
    for (int column = 0; column < model.columnCount(); ++column) {
        header->resizeSection(column,
                              TextWidth(header->Shown(column)) + 2 * TraceHeader::captionMargin);
        Widen(column, model.WidestText(column));
    }
}

void TraceWindow::Widen(int column, const QString& text)
{
    const int cellMargin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    const int width = TextWidth(text) + 2 * cellMargin + 1;
    if (table->horizontalHeader()->sectionSize(column) < width)
        table->horizontalHeader()->resizeSection(column, width);
}

// Text is laid out at fractions of a pixel: a pixel less elides it.
int TraceWindow::TextWidth(const QString& text) const
{
    return int(std::ceil(QFontMetricsF(table->font()).horizontalAdvance(text)));
}

// As wide as the columns, as high as the window in front.
void TraceWindow::FitWidth()
{
    resize(table->horizontalHeader()->length() + table->verticalScrollBar()->sizeHint().width() +
               2 * table->frameWidth(),
           parentWidget()->height());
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
    setParent(&front_.Window().Window(), Qt::Dialog);
    setGeometry(place);
    SizeColumns();
    FitWidth();
    setVisible(shown);
}
