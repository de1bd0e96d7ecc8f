// The trace table on F3: a row per step done, following the run, in a window of its own
// that the class sees with the whole lesson (on a screen of 1366 x 768: see CMakeLists.txt);
// Ctrl+C in it copies the table for a spreadsheet.
#include "TeachingFixture.h"
#include "TeachingModel.h"
#include "TestMain.h"
#include "Unit1.h"
#include "additions/TraceWindow.h"
#include "platform/ControlColor.h"
#include "platform/window/WindowPlacement.h"

#include <QAccessible>
#include <QFontInfo>
#include <QHeaderView>
#include <QScreen>
#include <QTableView>

namespace
{

const QString header =
    QStringLiteral("Шаг\tСтрока\tx\tm[1]\tm[2]\tm[3]\tm[4]\tm[5]\timax\tВывод\r\n");

std::vector<QStringList> Rows(const TraceModel& table)
{
    std::vector<QStringList> rows;
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table.columnCount(); ++column)
            cells << table.index(row, column).data().toString();
        rows.push_back(cells);
    }
    return rows;
}

} // namespace

class TestTrace : public QObject, TeachingFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup() { Destroy(); }

    void rowsFollowTheRun();
    void copyText_data();
    void copyText();
    void emptyAtRest_data();
    void emptyAtRest();
    void currentRowIsMarked();
    void screenReaderWalksTheTable();
    void closingChangesNothing();
    void lessonKeysWorkInTheTable();
    void legibleType();
    void standsBesideTheLesson();
    void whatIsMovedByHandStays_data();
    void whatIsMovedByHandStays();

private:
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    static bool Activate(QWidget& window)
    {
        window.activateWindow();
        return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; });
    }
    TraceWindow& OpenTrace()
    {
        Press(Qt::Key_F3);
        return *teaching_->trace.Window();
    }
};

void TestTrace::init()
{
    Create();
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

// A whole run against the reference model, a step taken back now and then.
void TestTrace::rowsFollowTheRun()
{
    const TraceModel& table = OpenTrace().model;
    TeachingModel model({3, 5, 2, 4, 5});
    Press(Qt::Key_F5);
    model.Click(Button::Start);
    for (int step = 1; !model.trace().empty(); ++step) {
        QCOMPARE(Rows(table), model.trace());
        if (step % 4 == 0) {
            const std::size_t rows = model.trace().size();
            Press(Qt::Key_F4);
            model.StepBack();
            QCOMPARE(model.trace().size(), rows - 1);
            QCOMPARE(Rows(table), model.trace());
        }
        Press(Qt::Key_F8);
        model.Click(Button::Next);
    }
    QCOMPARE(table.rowCount(), 0);
}

void TestTrace::copyText_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("rows");
    QTest::newRow("at rest") << 0 << QString();
    QTest::newRow("three steps") << 3
                                 << QStringLiteral("1\t6\t?!\t?!\t?!\t?!\t?!\t?!\t?!\t\r\n"
                                                   "2\t7\t1\t?!\t?!\t?!\t?!\t?!\t?!\t\r\n"
                                                   "3\t8\t1\t3\t?!\t?!\t?!\t?!\t?!\t\r\n");
    QTest::newRow("the first write(m[x]:5)")
        << 14
        << QStringLiteral("1\t6\t?!\t?!\t?!\t?!\t?!\t?!\t?!\t\r\n"
                          "2\t7\t1\t?!\t?!\t?!\t?!\t?!\t?!\t\r\n"
                          "3\t8\t1\t3\t?!\t?!\t?!\t?!\t?!\t\r\n"
                          "4\t7\t2\t3\t?!\t?!\t?!\t?!\t?!\t\r\n"
                          "5\t8\t2\t3\t5\t?!\t?!\t?!\t?!\t\r\n"
                          "6\t7\t3\t3\t5\t?!\t?!\t?!\t?!\t\r\n"
                          "7\t8\t3\t3\t5\t2\t?!\t?!\t?!\t\r\n"
                          "8\t7\t4\t3\t5\t2\t?!\t?!\t?!\t\r\n"
                          "9\t8\t4\t3\t5\t2\t4\t?!\t?!\t\r\n"
                          "10\t7\t5\t3\t5\t2\t4\t?!\t?!\t\r\n"
                          "11\t8\t5\t3\t5\t2\t4\t5\t?!\t\r\n"
                          "12\t7\t6\t3\t5\t2\t4\t5\t?!\t\r\n"
                          "13\t9\t1\t3\t5\t2\t4\t5\t?!\t\r\n"
                          "14\t10\t1\t3\t5\t2\t4\t5\t?!\t    3\r\n");
}

void TestTrace::copyText()
{
    QFETCH(int, steps);
    QFETCH(QString, rows);
    TraceWindow& trace = OpenTrace();
    for (int k = 0; k < steps; ++k)
        Press(k == 0 ? Qt::Key_F5 : Qt::Key_F8);
    QVERIFY(Activate(trace));
    Press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard_.copies, QStringList{header + rows});
}

void TestTrace::emptyAtRest_data()
{
    QTest::addColumn<int>("steps"); // done before Stop; -1: a whole run, ending by itself
    QTest::newRow("before any run") << 0;
    QTest::newRow("stopped half-way") << 20;
    QTest::newRow("after a whole run") << -1;
}

void TestTrace::emptyAtRest()
{
    QFETCH(int, steps);
    const TraceModel& table = OpenTrace().model;
    if (steps != 0) {
        Press(Qt::Key_F5);
        for (int k = 1; form_->bbNext->isEnabled() && (steps < 0 || k < steps); ++k)
            Press(Qt::Key_F8);
        if (form_->bbStop->isEnabled())
            Press(Qt::Key_F6);
    }
    QVERIFY(form_->bbStart->isEnabled());
    QCOMPARE(table.rowCount(), 0);
    QCOMPARE(table.TabSeparated(), header);
}

void TestTrace::currentRowIsMarked()
{
    TraceWindow& trace = OpenTrace();
    // The rows in yellow, and those a screen reader hears are current.
    auto marked = [&](int role) {
        QList<int> rows;
        for (int row = 0; row < trace.model.rowCount(); ++row) {
            const QVariant mark = trace.model.index(row, 5).data(role);
            if (mark == QVariant(ToQColor(clYellow)) || mark == QVariant(u"текущий шаг"_qs))
                rows << row;
        }
        return rows;
    };
    Press(Qt::Key_F5);
    Press(Qt::Key_F8);
    Press(Qt::Key_F8);
    QCOMPARE(marked(Qt::BackgroundRole), QList<int>{2});
    QCOMPARE(marked(Qt::AccessibleDescriptionRole), QList<int>{2});
    QCOMPARE(trace.table->currentIndex().row(), 2);
    Press(Qt::Key_F4);
    QCOMPARE(marked(Qt::BackgroundRole), QList<int>{1});
    QCOMPARE(marked(Qt::AccessibleDescriptionRole), QList<int>{1});
    QCOMPARE(trace.table->currentIndex().row(), 1);
}

void TestTrace::screenReaderWalksTheTable()
{
    TraceWindow& trace = OpenTrace();
    Press(Qt::Key_F5);
    for (int k = 0; k < 13; ++k)
        Press(Qt::Key_F8);
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(trace.table);
    QCOMPARE(element->role(), QAccessible::Table);
    QCOMPARE(element->text(QAccessible::Name), QStringLiteral("Трассировочная таблица"));
    QAccessibleTableInterface* table = element->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 14);
    QCOMPARE(table->columnCount(), 10);
    struct Cell {
        int row, column;
        const char* caption;
        QString text;
    };
    for (const Cell& expected : {Cell{0, 0, "Шаг", "1"}, Cell{2, 3, "m[1]", "3"},
                                 Cell{13, 8, "imax", "?!"}, Cell{13, 9, "Вывод", "    3"}}) {
        QAccessibleTableCellInterface* cell =
            table->cellAt(expected.row, expected.column)->tableCellInterface();
        QCOMPARE(cell->rowIndex(), expected.row);
        QCOMPARE(table->cellAt(expected.row, expected.column)->text(QAccessible::Name),
                 expected.text);
        // The caption's interface is made for the caller, who has it deleted.
        const QList<QAccessibleInterface*> captions = cell->columnHeaderCells();
        const QString caption =
            captions.value(0) ? captions[0]->text(QAccessible::Name) : QString();
        for (QAccessibleInterface* made : captions)
            QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(made));
        QCOMPARE(captions.size(), 1);
        QCOMPARE(caption, QString::fromUtf8(expected.caption));
    }
}

void TestTrace::closingChangesNothing()
{
    TraceWindow& trace = OpenTrace();
    QVERIFY(QTest::qWaitForWindowExposed(&trace));
    // F3 leaves the keyboard with the lesson.
    QTRY_COMPARE(QApplication::activeWindow(), form_.get());
    Press(Qt::Key_F5);
    Press(Qt::Key_F8);
    const QPoint place = trace.pos();
    const Look before = Observe(*form_);
    trace.close();
    QVERIFY2(Observe(*form_) == before, qPrintable(Differences(before, Observe(*form_))));
    QVERIFY(form_->isVisible());
    QVERIFY(Activate(*form_));
    Press(Qt::Key_F8);
    QCOMPARE(&OpenTrace(), &trace);
    QVERIFY(trace.isVisible());
    QCOMPARE(trace.pos(), place);
    QCOMPARE(trace.model.rowCount(), 3);
}

// The table may stand in front: the run keys still drive the lesson, Ctrl+C copies the table.
void TestTrace::lessonKeysWorkInTheTable()
{
    TraceWindow& trace = OpenTrace();
    QVERIFY(Activate(trace));
    QCOMPARE(QApplication::focusWidget(), trace.table);
    Press(Qt::Key_F5);
    Press(Qt::Key_F8);
    Press(Qt::Key_F8);
    QCOMPARE(trace.model.rowCount(), 3);
    Press(Qt::Key_F4);
    QCOMPARE(trace.model.rowCount(), 2);
    QCOMPARE(Color(*form_->codem[7]), ToQColor(clYellow));
    Press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard_.copies.size(), 1);
    QVERIFY(clipboard_.copies.first().startsWith(header));
    Press(Qt::Key_F6);
    QVERIFY(form_->bbStart->isEnabled());
}

// The lesson's captions' type, read across a classroom; every value of a whole run shown
// whole, as Qt measures it; and narrow enough to stand beside the lesson on a laptop's screen
// of 1366 pixels, with Windows 10's frames of 8 pixels on each side.
void TestTrace::legibleType()
{
    TraceWindow& trace = OpenTrace();
    const QFontInfo cells(trace.table->font()), captions(trace.table->horizontalHeader()->font());
    QCOMPARE(cells.family(), QStringLiteral("Tahoma"));
    QCOMPARE(cells.pixelSize(), QFontInfo(form_->Label6->font()).pixelSize());
    QCOMPARE(captions.pixelSize(), cells.pixelSize());
    QVERIFY(trace.width() + 2 * 8 <= 1366 - (form_->width() + 2 * 8));
    const QAbstractItemView& view = *trace.table;
    form_->bbStartClick(nullptr);
    while (form_->bbNext->isEnabled()) {
        for (int column = 0; column < trace.model.columnCount(); ++column)
            QVERIFY2(
                view.sizeHintForColumn(column) <= trace.table->columnWidth(column),
                qPrintable(
                    QStringLiteral("step %1, column %2").arg(trace.model.rowCount()).arg(column)));
        form_->bbNextClick(nullptr);
    }
}

// On a laptop's screen the lesson moves aside for the table, both wholly in view, and goes
// back when the table closes; F3 again does the same.
void TestTrace::standsBesideTheLesson()
{
    const QRect screen = form_->screen()->availableGeometry();
    QCOMPARE(screen.size(), QSize(1366, 768));
    form_->move(DesktopCentred(form_->frameGeometry().size(), screen));
    const QPoint home = form_->pos();
    for (int opened = 1; opened <= 2; ++opened) {
        TraceWindow& trace = OpenTrace();
        QVERIFY(QTest::qWaitForWindowExposed(&trace));
        QVERIFY(form_->pos() != home);
        QVERIFY(screen.contains(form_->frameGeometry()));
        QVERIFY(screen.contains(trace.frameGeometry()));
        QVERIFY(!trace.frameGeometry().intersects(form_->frameGeometry()));
        trace.close();
        QCOMPARE(form_->pos(), home);
    }
}

void TestTrace::whatIsMovedByHandStays_data()
{
    QTest::addColumn<bool>("table"); // the table moved, else the lesson
    QTest::newRow("the lesson, while the table is open") << false;
    QTest::newRow("the table") << true;
}

void TestTrace::whatIsMovedByHandStays()
{
    QFETCH(bool, table);
    const QRect screen = form_->screen()->availableGeometry();
    form_->move(DesktopCentred(form_->frameGeometry().size(), screen));
    const QPoint home = form_->pos(), byHand(30, 40);
    TraceWindow& trace = OpenTrace();
    QVERIFY(QTest::qWaitForWindowExposed(&trace));
    QWidget& moved = table ? static_cast<QWidget&>(trace) : *form_;
    moved.move(byHand);
    QTRY_COMPARE(moved.pos(), byHand);
    trace.close();
    QCOMPARE(form_->pos(), table ? home : byHand);
    if (table) {
        // Where the user put it, and the lesson not moved aside for it.
        OpenTrace();
        QCOMPARE(trace.pos(), byHand);
        QCOMPARE(form_->pos(), home);
    }
}

LESSON_TEST_MAIN(TestTrace)
#include "tst_trace.moc"
