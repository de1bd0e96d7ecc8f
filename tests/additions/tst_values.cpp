// The teacher's choice of the lesson's values: F2's dialog "Данные", the runs with chosen
// values, and the bottom bar that says they are fixed.
#include "LessonModel.h"
#include "TForm1Probe.h"
#include "TeachingFixture.h"
#include "TestMain.h"
#include "Unit1.h"
#include "additions/DrawsDialog.h"
#include "additions/ValuesDialog.h"
#include "additions/programs/Course.h"
#include "programwindow/ProgramWindow.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

Q_DECLARE_METATYPE(FiveValues)
Q_DECLARE_METATYPE(RunState)

namespace
{

// What a screen reader announces a control by: the label it is labelled by, else its name.
QString Heard(QWidget* widget)
{
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(widget);
    const auto labels = element->relations(QAccessible::Label);
    return labels.isEmpty() ? element->text(QAccessible::Name)
                            : labels.first().first->text(QAccessible::Name);
}

// The notes in the bar of the window in front, left to right.
QString FrontBar(Teaching& teaching)
{
    QWidget& bar = teaching.front.Window().Bar();
    QList<QLabel*> shown;
    for (QLabel* label : bar.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->isVisibleTo(&bar))
            shown << label;
    std::sort(shown.begin(), shown.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
    QStringList texts;
    for (const QLabel* label : shown)
        texts << label->text();
    return texts.join(QStringLiteral(" | "));
}

// Fills an array of five from random(10)+1 and prints it.
const QString filling = QStringLiteral("program fill;\n"
                                       "var a: array[1..5] of integer;\n"
                                       "  i: integer;\n"
                                       "begin\n"
                                       "  for i := 1 to 5 do\n"
                                       "    a[i] := random(10) + 1;\n"
                                       "  for i := 1 to 5 do\n"
                                       "    write(a[i]:3);\n"
                                       "end.\n");

} // namespace

class TestValues : public QObject, TeachingFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void runWithValues_data();
    void runWithValues();
    void readyCasesShowTheirPoint_data();
    void readyCasesShowTheirPoint();
    void everyRunFromTheFirstValue();
    void randomAgainDrawsWhereItLeftOff();
    void fieldsTakeOnly2To5();
    void cancelKeepsTheChoice();
    void randomInTheDialogRestoresRandomRuns();
    void f2OutsideIdleDoesNothing_data();
    void f2OutsideIdleDoesNothing();
    void tabOrderAndNames();
    void barSaysValuesAreFixed();
    void barFitsValuesAndScore_data();
    void barFitsValuesAndScore();

    void programWithoutRandomSaysSo();
    void programValuesGoInOrder();
    void programValuesThatTheCallsCannotGive_data();
    void programValuesThatTheCallsCannotGive();
    void drawsOfDifferentCallsAreCheckedByTheRun();
    void valuesStayWhileTheCallsAreAlike_data();
    void valuesStayWhileTheCallsAreAlike();

private:
    ValuesDialog* OpenDialog()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        ValuesDialog* dialog = teaching_->values.Dialog();
        return dialog && dialog->isVisible() ? dialog : nullptr;
    }
    // A whole run by hand, from Start to the end.
    void WholeRun()
    {
        form_->bbStartClick(nullptr);
        while (form_->bbNext->isEnabled())
            form_->bbNextClick(nullptr);
    }
    // The program of `text` in front, and F2 there: its dialog, where one opens.
    ProgramWindow& ShowProgram(const QString& text)
    {
        teaching_->programs.Show(SourceText{text}, QStringLiteral("Программа"));
        ProgramWindow* window = teaching_->programs.Window();
        Q_ASSERT(window);
        return *window;
    }
    DrawsDialog* OpenProgramDialog()
    {
        teaching_->values.aValuesExecute(nullptr);
        DrawsDialog* dialog = teaching_->values.ProgramDialog();
        return dialog && dialog->isVisible() ? dialog : nullptr;
    }
    static QStringList ProgramScreen(const ProgramWindow& window)
    {
        return window.Memo1->toPlainText().split(u'\n');
    }
    static void WholeRun(ProgramWindow& window)
    {
        window.StartClick();
        while (window.bbNext->isEnabled())
            window.NextClick();
    }
    QList<QString> Cells() const
    {
        QList<QString> cells;
        for (int k = 1; k <= 5; ++k)
            cells << form_->mm[k]->text();
        return cells;
    }
};

void TestValues::init()
{
    Create();
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void TestValues::cleanup()
{
    Destroy();
}

void TestValues::runWithValues_data()
{
    QTest::addColumn<FiveValues>("values");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<QString>("index");
    QTest::newRow("the maximum twice") << FiveValues{3, 5, 2, 5, 4} << "    3    5    2    5    4"
                                       << "Максимум = 5"
                                       << "Его индекс = 2";
    QTest::newRow("the maximum first") << FiveValues{5, 2, 4, 3, 2} << "    5    2    4    3    2"
                                       << "Максимум = 5"
                                       << "Его индекс = 1";
    QTest::newRow("the maximum last") << FiveValues{2, 3, 3, 4, 5} << "    2    3    3    4    5"
                                      << "Максимум = 5"
                                      << "Его индекс = 5";
    QTest::newRow("all equal") << FiveValues{4, 4, 4, 4, 4} << "    4    4    4    4    4"
                               << "Максимум = 4"
                               << "Его индекс = 1";
    QTest::newRow("typed: the maximum 3 in the middle")
        << FiveValues{2, 2, 3, 2, 3} << "    2    2    3    2    3"
        << "Максимум = 3"
        << "Его индекс = 3";
}

void TestValues::runWithValues()
{
    QFETCH(FiveValues, values);
    QFETCH(QString, printed);
    QFETCH(QString, maximum);
    QFETCH(QString, index);
    teaching_->values.Choose(values);
    form_->bbStartClick(nullptr);
    // The fill loop ends on step 4, the printing loop's head.
    while (TForm1Probe(*form_).NextStep() != 5)
        form_->bbNextClick(nullptr);
    QList<QString> expected;
    for (int value : values)
        expected << QString::number(value);
    QCOMPARE(Cells(), expected);
    while (form_->bbNext->isEnabled())
        form_->bbNextClick(nullptr);
    QCOMPARE(ScreenLines(*form_),
             (QStringList{printed, maximum, index, QStringLiteral("Программа закончена...")}));
}

void TestValues::readyCasesShowTheirPoint_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("steps"); // of a whole run: 37 + the times imax := x runs
    QTest::addColumn<QString>("index");
    QTest::newRow("the first index, not the last") << "Максимум дважды" << 38 << "Его индекс = 2";
    QTest::newRow("imax := x never runs") << "Максимум первым" << 37 << "Его индекс = 1";
    QTest::newRow("not at the repeated 3") << "Максимум последним" << 40 << "Его индекс = 5";
    QTest::newRow("equal is not larger") << "Все равны" << 37 << "Его индекс = 1";
    QTest::newRow("the longest run") << "По возрастанию" << 40 << "Его индекс = 4";
    QTest::newRow("the shortest run") << "По убыванию" << 37 << "Его индекс = 1";
}

void TestValues::readyCasesShowTheirPoint()
{
    QFETCH(QString, name);
    QFETCH(int, steps);
    QFETCH(QString, index);
    ValuesDialog* dialog = OpenDialog();
    QVERIFY(dialog);
    const int item = dialog->choice->findText(name, Qt::MatchStartsWith);
    QVERIFY(item > 0);
    dialog->choice->setCurrentIndex(item);
    QTest::keyClick(dialog, Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    form_->bbStartClick(nullptr);
    int performed = 1;
    for (; form_->bbNext->isEnabled(); ++performed)
        form_->bbNextClick(nullptr);
    QCOMPARE(performed, steps);
    QCOMPARE(ScreenLines(*form_).at(2), index);
}

// A run stopped in the fill loop leaves the next run to begin at m[1] again.
void TestValues::everyRunFromTheFirstValue()
{
    teaching_->values.Choose(FiveValues{3, 5, 2, 5, 4});
    form_->bbStartClick(nullptr);
    for (int k = 0; k < 4; ++k) // line 8 twice: m[1] and m[2] written
        form_->bbNextClick(nullptr);
    form_->bbStopClick(nullptr);
    form_->bbAutoClick(nullptr);
    form_->Timer1Timer(nullptr);
    form_->Timer1Timer(nullptr);
    QCOMPARE(form_->m1->text(), QStringLiteral("3"));
    form_->bbStopClick(nullptr);
    WholeRun();
    QCOMPARE(ScreenLines(*form_).first(), QStringLiteral("    3    5    2    5    4"));
}

// Chosen values draw nothing from the random source: random runs go on where they were.
void TestValues::randomAgainDrawsWhereItLeftOff()
{
    teaching_->values.Choose(FiveValues{4, 4, 4, 4, 4});
    WholeRun();
    WholeRun();
    teaching_->values.Choose(std::nullopt);
    WholeRun();
    QCOMPARE(ScreenLines(*form_).first(), QStringLiteral("    3    5    2    4    5"));
}

void TestValues::fieldsTakeOnly2To5()
{
    ValuesDialog* dialog = OpenDialog();
    QVERIFY(dialog);
    dialog->choice->setCurrentIndex(1); // the teacher's own
    QSpinBox& field = *dialog->fields[0];
    QCOMPARE(field.minimum(), 2);
    QCOMPARE(field.maximum(), 5);
    for (Qt::Key key : {Qt::Key_1, Qt::Key_6, Qt::Key_9, Qt::Key_0, Qt::Key_Minus}) {
        field.selectAll();
        QTest::keyClick(&field, key);
        QVERIFY2(field.value() >= 2 && field.value() <= 5, qPrintable(field.text()));
    }
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_4);
    QCOMPARE(field.value(), 4);
    QTest::keyClick(&field, Qt::Key_Up);
    QTest::keyClick(&field, Qt::Key_Up);
    QCOMPARE(field.value(), 5);
    dialog->accept();
    // m[2] to m[5] as the dialog offers them when none were chosen.
    QCOMPARE(values_->Chosen(), std::optional(FiveValues{5, 3, 4, 5, 5}));
}

void TestValues::cancelKeepsTheChoice()
{
    teaching_->values.Choose(FiveValues{3, 5, 2, 5, 4});
    ValuesDialog* dialog = OpenDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->Values(), std::optional(FiveValues{3, 5, 2, 5, 4}));
    dialog->choice->setCurrentIndex(0);
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(values_->Chosen(), std::optional(FiveValues{3, 5, 2, 5, 4}));
    QCOMPARE(BarText(*form_), QStringLiteral("Массив: 3 5 2 5 4"));
}

void TestValues::randomInTheDialogRestoresRandomRuns()
{
    const QImage before = form_->grab().toImage();
    teaching_->values.Choose(FiveValues{2, 2, 2, 2, 2});
    ValuesDialog* dialog = OpenDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->choice->currentIndex(), 1);
    dialog->choice->setCurrentIndex(0);
    for (QSpinBox* field : dialog->fields)
        QVERIFY(!field->isEnabled());
    dialog->accept();
    QCOMPARE(values_->Chosen(), std::nullopt);
    QCOMPARE(BarText(*form_), barCredit);
    QCOMPARE(form_->grab().toImage(), before);
    WholeRun();
    QCOMPARE(ScreenLines(*form_).first(), QStringLiteral("    3    5    2    4    5"));
}

void TestValues::f2OutsideIdleDoesNothing_data()
{
    QTest::addColumn<RunState>("state");
    QTest::newRow("stepping") << RunState::Stepping;
    QTest::newRow("auto-running") << RunState::AutoRunning;
}

void TestValues::f2OutsideIdleDoesNothing()
{
    QFETCH(RunState, state);
    if (state == RunState::Stepping)
        form_->bbStartClick(nullptr);
    else
        form_->bbAutoClick(nullptr);
    const Look before = Observe(*form_);
    QCOMPARE(OpenDialog(), nullptr);
    QVERIFY2(Observe(*form_) == before, qPrintable(Differences(before, Observe(*form_))));
}

// Every field and case is reached by Tab, and a screen reader hears what each one is.
void TestValues::tabOrderAndNames()
{
    teaching_->values.Choose(FiveValues{3, 5, 2, 5, 4});
    ValuesDialog* dialog = OpenDialog();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QTRY_VERIFY(dialog->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Данные"));
    QStringList visited;
    for (int k = 0; k < 8; ++k) {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        visited << Heard(focused);
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    QCOMPARE(visited,
             (QStringList{"Значения:", "m[1]", "m[2]", "m[3]", "m[4]", "m[5]", "OK", "Отмена"}));
    QStringList cases;
    for (int item = 0; item < dialog->choice->count(); ++item)
        cases << dialog->choice->itemText(item);
    QCOMPARE(cases, (QStringList{"Случайные: random(4)+2", "Свои значения",
                                 "Максимум дважды: 3 5 2 5 4", "Максимум первым: 5 2 4 3 2",
                                 "Максимум последним: 2 3 3 4 5", "Все равны: 4 4 4 4 4",
                                 "По возрастанию: 2 3 4 5 5", "По убыванию: 5 4 3 3 2"}));
    dialog->reject();
}

void TestValues::barSaysValuesAreFixed()
{
    const QRect credit = form_->Label9->geometry();
    teaching_->values.Choose(FiveValues{3, 5, 2, 5, 4});
    QCOMPARE(BarText(*form_), QStringLiteral("Массив: 3 5 2 5 4"));
    teaching_->values.Choose(std::nullopt);
    QCOMPARE(BarText(*form_), barCredit);
    QCOMPARE(form_->Label9->geometry(), credit);
}

void TestValues::barFitsValuesAndScore_data()
{
    QTest::addColumn<QList<int>>("typed");
    QTest::newRow("the score") << QList<int>{};
    QTest::newRow("with a line number being typed") << QList<int>{Qt::Key_1, Qt::Key_8};
}

// Both notes stand in the bar right of Pause, the score in the credit's corner.
void TestValues::barFitsValuesAndScore()
{
    QFETCH(QList<int>, typed);
    const QPoint corner = form_->Label9->geometry().bottomRight();
    teaching_->values.Choose(FiveValues{3, 5, 2, 5, 4});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    for (int key : typed)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    const QList<QLabel*> notes = BarLabels(*form_);
    QCOMPARE(notes.size(), 2);
    QVERIFY(notes[0]->text().startsWith(QStringLiteral("Массив: ")));
    QVERIFY(notes[1]->text().contains(QStringLiteral("Прогноз: ")));
    QCOMPARE(notes[1]->geometry().bottomRight(), corner);
    QVERIFY(notes[0]->geometry().right() < notes[1]->geometry().left());
    QVERIFY(notes[0]->geometry().left() > form_->bbPauseAuto->geometry().right());
    for (QLabel* note : notes)
        QVERIFY(form_->Panel6->contentsRect().contains(note->geometry()));
}

// F2 in front of a program that draws nothing says so in the bar, until the next run.
void TestValues::programWithoutRandomSaysSo()
{
    ProgramWindow& window =
        ShowProgram(QStringLiteral("var x: integer;\nbegin\n  x := 1;\nend.\n"));
    QCOMPARE(OpenProgramDialog(), nullptr);
    QCOMPARE(teaching_->values.Dialog(), nullptr);
    QCOMPARE(FrontBar(*teaching_),
             QStringLiteral("В этой программе нет random: значения выбирать не для чего"));
    window.StartClick();
    QCOMPARE(FrontBar(*teaching_), barCredit);
}

// The values typed are what random(10)+1 gives, in order and again from the first, in
// every run; the bar says so.
void TestValues::programValuesGoInOrder()
{
    ProgramWindow& window = ShowProgram(filling);
    DrawsDialog* dialog = OpenProgramDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->field->text().isEmpty());
    dialog->field->setText(QStringLiteral("7 1, 10"));
    QTest::keyClick(dialog->field, Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(FrontBar(*teaching_), QStringLiteral("random(10)+1: 7 1 10"));
    for (int run = 0; run < 2; ++run) {
        WholeRun(window);
        QCOMPARE(ProgramScreen(window).value(0), QStringLiteral("  7  1 10  7  1"));
    }
    // Offered again as chosen; emptied, random values come back.
    dialog = OpenProgramDialog();
    QCOMPARE(dialog->field->text(), QStringLiteral("7 1 10"));
    dialog->field->clear();
    dialog->accept();
    QCOMPARE(values_->Draws(), std::nullopt);
    QCOMPARE(FrontBar(*teaching_), barCredit);
    WholeRun(window);
    // The fixture's draws 1 3 0 2 3, each one more.
    QCOMPARE(ProgramScreen(window).value(0), QStringLiteral("  2  4  1  3  4"));
}

void TestValues::programValuesThatTheCallsCannotGive_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("mistake");
    QTest::newRow("above") << "3 11"
                           << "Значение 11 вне пределов от 1 до 10 (2-е по порядку)";
    QTest::newRow("below") << "0"
                           << "Значение 0 вне пределов от 1 до 10 (1-е по порядку)";
    QTest::newRow("no number") << "3 x 4"
                               << "«x» — не число";
}

// A mistake is said in the dialog, which stays open; the choice before stays too.
void TestValues::programValuesThatTheCallsCannotGive()
{
    QFETCH(QString, typed);
    QFETCH(QString, mistake);
    ShowProgram(filling);
    DrawsDialog* dialog = OpenProgramDialog();
    QVERIFY(dialog);
    dialog->field->setText(typed);
    dialog->accept();
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->mistake->isVisibleTo(dialog));
    QCOMPARE(dialog->mistake->text(), mistake);
    QCOMPARE(values_->Draws(), std::nullopt);
    dialog->field->setText(QStringLiteral("4"));
    dialog->accept();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(FrontBar(*teaching_), QStringLiteral("random(10)+1: 4"));
}

// Where the calls differ, the values are the draws themselves; one that its call cannot give
// stops the run with the engine's message.
void TestValues::drawsOfDifferentCallsAreCheckedByTheRun()
{
    ProgramWindow& window = ShowProgram(QStringLiteral("var a, b: integer;\n"
                                                       "begin\n"
                                                       "  a := random(5);\n"
                                                       "  b := random(3) + 1;\n"
                                                       "end.\n"));
    DrawsDialog* dialog = OpenProgramDialog();
    QVERIFY(dialog);
    dialog->field->setText(QStringLiteral("4 4"));
    dialog->accept();
    QCOMPARE(FrontBar(*teaching_), QStringLiteral("random: 4 4"));
    WholeRun(window);
    QCOMPARE(window.cells[0][0]->text(), QStringLiteral("4"));
    QCOMPARE(ProgramScreen(window).last(),
             QStringLiteral("Ошибка в строке 4: значение 4 не подходит для random(3): нужно от 0 "
                            "до 2"));
}

void TestValues::valuesStayWhileTheCallsAreAlike_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("stay");
    QTest::newRow("random(4)+2 as the lesson's") << "lab2" << true;
    QTest::newRow("random(10)+1") << "lab9" << false;
}

// The lesson's values, chosen once, are what the same listing with >= and the other
// lessons of random(4)+2 get; a program whose calls give other values has random ones.
void TestValues::valuesStayWhileTheCallsAreAlike()
{
    QFETCH(QString, name);
    QFETCH(bool, stay);
    teaching_->values.Choose(FiveValues{3, 5, 2, 5, 4});
    QString text;
    for (const CourseLesson& lesson : Course())
        if (lesson.name == name)
            text = LessonText(lesson);
    ProgramWindow& window = ShowProgram(text);
    QCOMPARE(FrontBar(*teaching_), stay ? QStringLiteral("Массив: 3 5 2 5 4") : barCredit);
    QCOMPARE(values_->Chosen().has_value(), stay);
    if (stay) {
        WholeRun(window);
        QCOMPARE(ProgramScreen(window).mid(0, 3),
                 (QStringList{"    3    5    2    5    4", "Максимум = 5", "Его индекс = 4"}));
    }
    teaching_->programs.ShowLesson();
    QCOMPARE(BarText(*form_), stay ? QStringLiteral("Массив: 3 5 2 5 4") : barCredit);
}

LESSON_TEST_MAIN(TestValues)
#include "tst_values.moc"
