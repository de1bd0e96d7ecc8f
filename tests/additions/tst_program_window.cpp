// The window for another program: the lesson's own program shown in it looks as the
// lesson window does at every step; other shapes grow the layout without clipping or
// overlapping; a read waits at the screen for a typed line, also after F4; a run-time
// error stops the run where it happened.
#include "ProgramModel.h"
#include "RecordingClipboard.h"
#include "SequenceRandom.h"
#include "TeachingFixture.h"
#include "TestMain.h"
#include "Unit1.h"
#include "additions/TraceWindow.h"
#include "additions/programs/Course.h"
#include "additions/programs/Programs.h"
#include "program/Program.h"
#include "programwindow/ProgramWindow.h"

#include <QAccessible>
#include <QFile>
#include <algorithm>
#include <memory>

namespace
{

QString LessonText()
{
    QFile listing(QStringLiteral(LESSONS_DIR "/lab1.pas"));
    return listing.open(QIODevice::ReadOnly) ? QString::fromUtf8(listing.readAll()) : QString();
}

std::shared_ptr<const Program> ProgramOf(const QString& text)
{
    const Compiled compiled = Compile(SourceText{text});
    if (compiled.error)
        qWarning() << compiled.error->at.line << compiled.error->text;
    return compiled.program;
}

// Everything a screen reader learns of the window's parts, one line each; the window's own
// name left out.
void Describe(QAccessibleInterface* element, int depth, QStringList& out)
{
    out << QStringLiteral("%1%2 '%3' '%4' '%5' %6")
               .arg(QString(depth * 2, u' '))
               .arg(int(element->role()))
               .arg(depth == 0 ? QString() : element->text(QAccessible::Name),
                    element->text(QAccessible::Description), element->text(QAccessible::Value))
               .arg(element->state().disabled);
    for (int k = 0; k < element->childCount(); ++k)
        Describe(element->child(k), depth + 1, out);
}

QStringList AccessibleTree(QWidget& window)
{
    QStringList out;
    Describe(QAccessible::queryAccessibleInterface(&window), 0, out);
    return out;
}

constexpr QSize laptop(1366, 768 - 40 - 30);

} // namespace

class TestProgramWindow : public QObject, TeachingFixture
{
    Q_OBJECT
private slots:
    void init() { Create(); }
    void cleanup() { Destroy(); }

    void lessonProgramLooksAsTheLesson();
    void layoutHoldsTheShape_data();
    void layoutHoldsTheShape();
    void copiesTheListing();
    void courseLessonRuns_data();
    void courseLessonRuns();
    void additionsFollowTheProgram();
    void readWaitsForALine();
    void stepBackPastARead();
    void runtimeErrorStopsWhereItHappens();

private:
    // The program of `text` in front, shown and active.
    ProgramWindow& Show(const QString& text)
    {
        form_->show();
        teaching_->programs.Show(SourceText{text}, QStringLiteral("Программа"));
        ProgramWindow* window = teaching_->programs.Window();
        Q_ASSERT(window);
        return *window;
    }
    // A line typed into the screen, and Enter.
    static void Type(ProgramWindow& window, const QString& text)
    {
        QTest::keyClicks(window.Memo1, text);
        QTest::keyClick(window.Memo1, Qt::Key_Return);
    }
};

namespace
{

const QString reading = QStringLiteral("program r;\n"
                                       "var n, s: integer;\n"
                                       "begin\n"
                                       "  write('n = ');\n"
                                       "  readln(n);\n"
                                       "  s := n * 2;\n"
                                       "  writeln('2n = ', s);\n"
                                       "end.\n");

} // namespace

// Shown in the window for programs, the lesson's own listing is the lesson window, pixel for
// pixel and for a screen reader, at rest and after every step of a run.
void TestProgramWindow::lessonProgramLooksAsTheLesson()
{
    const QList<int> values{3, 5, 2, 4, 5};
    SequenceRandom lessonRandom(values), programRandom(values);
    TForm1 lesson(lessonRandom);
    const std::shared_ptr<const Program> program = ProgramOf(LessonText());
    QVERIFY(program);
    RecordingClipboard clipboard;
    ProgramWindow window(program, lesson.windowTitle(), programRandom, clipboard, laptop);
    QCOMPARE(window.size(), lesson.size());
    // The caret blinks in the screen of the active window: the pictures leave it out.
    lesson.Memo1->setCursorWidth(0);
    window.Memo1->setCursorWidth(0);
    lesson.show();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lesson));
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    int step = 0;
    auto same = [&] {
        const QImage expected = lesson.grab().toImage(), actual = window.grab().toImage();
        if (expected != actual) {
            expected.save(QStringLiteral("lesson-%1.png").arg(step));
            actual.save(QStringLiteral("program-%1.png").arg(step));
            return false;
        }
        return AccessibleTree(lesson) == AccessibleTree(window);
    };
    QVERIFY2(same(), "at rest");
    lesson.bbStartClick(nullptr);
    window.StartClick();
    while (lesson.bbNext->isEnabled()) {
        QVERIFY2(same(), qPrintable(QStringLiteral("after step %1").arg(step)));
        lesson.bbNextClick(nullptr);
        window.NextClick();
        ++step;
    }
    QVERIFY(!window.bbNext->isEnabled());
    QVERIFY2(same(), "after the run");
}

namespace
{

// A program of `lines` lines (at least 8) with arrays of the sizes given and `scalars`
// integer variables, each array filled and printed.
QString ProgramOfShape(int lines, const QList<int>& arrays, int scalars)
{
    QStringList text{QStringLiteral("program shape;"), QStringLiteral("var")};
    for (int k = 0; k < arrays.size(); ++k)
        text
            << QStringLiteral("  %1: array[1..%2] of integer;").arg(QChar(u'a' + k)).arg(arrays[k]);
    QStringList names;
    for (int k = 0; k < scalars; ++k)
        names << (k == 0 ? QStringLiteral("i") : QStringLiteral("count%1").arg(k));
    text << QStringLiteral("  %1: integer;").arg(names.join(QStringLiteral(", ")));
    text << QStringLiteral("begin");
    for (int k = 0; k < arrays.size(); ++k)
        text << QStringLiteral("  for i := 1 to %1 do %2[i] := random(10);")
                    .arg(arrays[k])
                    .arg(QChar(u'a' + k));
    while (text.size() < lines - 1)
        text << QStringLiteral("  writeln('Строка вывода номер %1, длиннее прочих');")
                    .arg(text.size());
    text << QStringLiteral("end.");
    return text.join(u'\n') + u'\n';
}

// The widget's place in the window.
QRect InWindow(const QWidget& widget)
{
    return QRect(widget.mapTo(widget.window(), QPoint()), widget.size());
}

// How far the lesson window's widest line reaches past its label: 4 pixels in the lesson's
// Tahoma, further where the system's is wider.
int LessonOverreach()
{
    SequenceRandom random({3, 5, 2, 4, 5});
    TForm1 lesson(random);
    int overreach = 0;
    for (const QLabel* line : lesson.Panel1->findChildren<QLabel*>())
        overreach = std::max(overreach,
                             line->fontMetrics().horizontalAdvance(line->text()) - line->width());
    return overreach;
}

} // namespace

void TestProgramWindow::layoutHoldsTheShape_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("the lesson's") << LessonText();
    QTest::newRow("ten elements") << ProgramOfShape(12, {10}, 2);
    QTest::newRow("thirty lines") << ProgramOfShape(30, {5}, 2);
    QTest::newRow("two arrays, four scalars") << ProgramOfShape(16, {8, 5}, 4);
    QTest::newRow("no array") << ProgramOfShape(9, {}, 3);
}

// Every text whole in its label, no two cells or panels over each other, and the whole
// window within a 1366 × 768 screen's room at 100 %.
void TestProgramWindow::layoutHoldsTheShape()
{
    QFETCH(QString, text);
    SequenceRandom random({3, 5, 2, 4, 5});
    RecordingClipboard clipboard;
    ProgramWindow window(ProgramOf(text), QStringLiteral("p"), random, clipboard, laptop);
    QVERIFY(window.width() <= laptop.width() && window.height() <= laptop.height());
    const QRect client = window.rect();
    const int overreach = LessonOverreach();
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&window) || label->text().isEmpty())
            continue;
        QVERIFY2(client.contains(InWindow(*label).intersected(InWindow(*label->parentWidget()))),
                 qPrintable(label->text()));
        // No text reaches further past its label than the lesson's own widest line does.
        const int width = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(width <= label->width() + overreach,
                 qPrintable(QStringLiteral("'%1' is %2 wide in %3")
                                .arg(label->text())
                                .arg(width)
                                .arg(label->width())));
    }
    std::vector<QRect> cells;
    for (const std::vector<QLabel*>& variable : window.cells)
        for (const QLabel* cell : variable) {
            for (const QRect& other : cells)
                QVERIFY(!other.intersects(InWindow(*cell)));
            cells.push_back(InWindow(*cell));
        }
    const QList<QFrame*> panels = window.Panel2->findChildren<QFrame*>(Qt::FindDirectChildrenOnly);
    for (const QFrame* panel : panels)
        for (const QFrame* other : panels)
            QVERIFY(panel == other || !panel->geometry().intersects(other->geometry()));
    QCOMPARE(int(window.lines.size()), int(text.count(u'\n')));
}

void TestProgramWindow::courseLessonRuns_data()
{
    QTest::addColumn<QString>("name");
    for (const CourseLesson& lesson : Course())
        QTest::newRow(qPrintable(lesson.name)) << lesson.name;
}

// Each ready lesson, run in its window by Start and Next to its end, shows at every step
// what the engine makes of it.
void TestProgramWindow::courseLessonRuns()
{
    QFETCH(QString, name);
    const CourseLesson& lesson =
        *std::find_if(Course().begin(), Course().end(),
                      [&](const CourseLesson& each) { return each.name == name; });
    const QList<int> values{3, 5, 2, 5, 4, 4, 2, 3, 5, 2};
    SequenceRandom random(values);
    RecordingClipboard clipboard;
    const std::shared_ptr<const Program> program = ProgramOf(LessonText(lesson));
    QVERIFY(program);
    ProgramWindow window(program, lesson.title, random, clipboard, laptop);
    ProgramModel model(program, values);
    window.StartClick();
    model.Click(Button::Start);
    for (int step = 1; model.look().buttons[1]; ++step) {
        QVERIFY2(Observe(window) == model.look(),
                 qPrintable(QStringLiteral("step %1: %2")
                                .arg(step)
                                .arg(Differences(model.look(), Observe(window)))));
        window.NextClick();
        model.Click(Button::Next);
    }
    QVERIFY2(Observe(window) == model.look(),
             qPrintable(Differences(model.look(), Observe(window))));
    QCOMPARE(window.Memo1->toPlainText().split(u'\n').last(),
             QStringLiteral("Программа закончена..."));
}

// The trace table's columns are the program's cells, and the prediction mode takes its
// line numbers, up to its last.
void TestProgramWindow::additionsFollowTheProgram()
{
    ProgramWindow& window = Show(ProgramOfShape(30, {8}, 2));
    teaching_->trace.aTraceExecute(nullptr);
    const TraceModel& table = teaching_->trace.Window()->model;
    QStringList columns;
    for (int column = 0; column < table.columnCount(); ++column)
        columns << table.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    QCOMPARE(columns, (QStringList{"Шаг", "Строка", "a[1]", "a[2]", "a[3]", "a[4]", "a[5]", "a[6]",
                                   "a[7]", "a[8]", "i", "count1", "Вывод"}));
    window.StartClick();
    QCOMPARE(table.rowCount(), 1);
    teaching_->exercise.aPredictExecute(nullptr);
    // Line 6 is the fill's for: the click predicts the next step right.
    for (int step = 1; step < 17; ++step)
        window.NextClick();
    QCOMPARE(window.Shown().line, 6);
    QTest::keyClick(window.Memo1, Qt::Key_7);
    QTest::keyClick(window.Memo1, Qt::Key_Return);
    QCOMPARE(window.Shown().line, 7);
    // A number up to the program's last line is one prediction, not two.
    QTest::keyClick(window.Memo1, Qt::Key_3);
    QTest::keyClick(window.Memo1, Qt::Key_0);
    QTest::keyClick(window.Memo1, Qt::Key_Return);
    QCOMPARE(window.Shown().line, 8);
    QStringList bar;
    for (const QLabel* label : window.Panel6->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->isVisibleTo(window.Panel6))
            bar << label->text();
    QCOMPARE(bar, QStringList{QStringLiteral("Прогноз: 1 из 2")});
}

void TestProgramWindow::copiesTheListing()
{
    SequenceRandom random({3, 5, 2, 4, 5});
    RecordingClipboard clipboard;
    const QString text = QStringLiteral("program p;\nvar x: integer;\nbegin\n  x := 1\nend.\n");
    ProgramWindow window(ProgramOf(text), QStringLiteral("p"), random, clipboard, laptop);
    window.CopyClick();
    QCOMPARE(clipboard.copies,
             QStringList{
                 QStringLiteral("program p;\r\nvar x: integer;\r\nbegin\r\n  x := 1\r\nend.\r\n")});
}

// The screen is the console: the read's line is highlighted while it waits, what is typed
// shows after the prompt, Enter performs the read.
void TestProgramWindow::readWaitsForALine()
{
    ProgramWindow& window = Show(reading);
    window.StartClick();
    QVERIFY(!window.WaitsForInput());
    window.NextClick();
    QVERIFY(window.WaitsForInput());
    QCOMPARE(window.Shown().line, 5);
    QCOMPARE(window.focusWidget(), window.Memo1);
    // Next does nothing while the read waits; the digits are the console's, not a prediction.
    window.NextClick();
    teaching_->exercise.aPredictExecute(nullptr);
    QTest::keyClicks(window.Memo1, QStringLiteral("21"));
    QCOMPARE(window.Memo1->toPlainText(), QStringLiteral("n = 21"));
    QTest::keyClick(window.Memo1, Qt::Key_Backspace);
    Type(window, QStringLiteral("7"));
    QVERIFY(!window.WaitsForInput());
    QCOMPARE(window.cells[0][0]->text(), QStringLiteral("27"));
    window.NextClick();
    window.NextClick();
    QCOMPARE(window.Memo1->toPlainText(), QStringLiteral("n = 27\n2n = 54"));
    window.NextClick();
    QVERIFY(window.bbStart->isEnabled());
}

// F4 goes back past the read, and Next then takes what was typed without waiting.
void TestProgramWindow::stepBackPastARead()
{
    ProgramWindow& window = Show(reading);
    window.StartClick();
    window.NextClick();
    window.NextClick();
    Type(window, QStringLiteral("5"));
    window.NextClick();
    QCOMPARE(window.cells[1][0]->text(), QStringLiteral("10"));
    teaching_->history.aStepBackExecute(nullptr);
    teaching_->history.aStepBackExecute(nullptr);
    teaching_->history.aStepBackExecute(nullptr);
    QCOMPARE(window.Shown().line, 4);
    QCOMPARE(window.Memo1->toPlainText(), QStringLiteral("n = "));
    window.NextClick();
    QVERIFY(!window.WaitsForInput());
    QCOMPARE(window.cells[0][0]->text(), QStringLiteral("5"));
    window.NextClick();
    QCOMPARE(window.cells[1][0]->text(), QStringLiteral("10"));
}

void TestProgramWindow::runtimeErrorStopsWhereItHappens()
{
    ProgramWindow& window = Show(QStringLiteral("program e;\n"
                                                "var m: array[1..3] of integer; i: integer;\n"
                                                "begin\n"
                                                "  for i := 1 to 4 do\n"
                                                "    m[i] := i;\n"
                                                "  writeln('конец');\n"
                                                "end.\n"));
    window.StartClick();
    while (window.bbNext->isEnabled())
        window.NextClick();
    QCOMPARE(window.Shown().line, 5);
    QVERIFY(window.bbStart->isEnabled());
    QCOMPARE(window.cells[0][2]->text(), QStringLiteral("3"));
    QCOMPARE(window.cells[1][0]->text(), QStringLiteral("4"));
    QVERIFY2(window.Memo1->toPlainText().startsWith(QStringLiteral("Ошибка в строке 5: индекс 4")),
             qPrintable(window.Memo1->toPlainText()));
    QCOMPARE(teaching_->history.Steps(), 0);
}

LESSON_TEST_MAIN(TestProgramWindow)
#include "tst_program_window.moc"
