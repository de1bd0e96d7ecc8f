// What a screen reader hears after each step: the sentence of the notification that the
// window in front shows, for every kind of the lesson's step, the end, Stop, F4 and a
// prediction; the same sentences for the lesson's program run by the engine; the steps of
// other programs; quick steps saying only the last.
#include "SequenceRandom.h"
#include "TeachingFixture.h"
#include "TestMain.h"
#include "Unit1.h"
#include "additions/Speech.h"
#include "programwindow/ProgramWindow.h"

#include <QAccessible>
#include <QFile>
#include <QSignalSpy>
#include <memory>

namespace
{

// What a screen reader reads of the notification in `window`: the sentence said last. (Orca
// speaks it as the notification is shown; the offscreen platform passes on no accessibility
// event, tests/additions/e2e/speech.sh has Orca listen.)
QString Showing(QWidget& window)
{
    for (QObject* child : window.children())
        if (QAccessibleInterface* element = QAccessible::queryAccessibleInterface(child);
            element && element->role() == QAccessible::Notification)
            return element->text(QAccessible::Name);
    return QStringLiteral("(no notification)");
}

// What it reads once the steps have paused and the sentence before has had its time.
QString HeardIn(QWidget& window, Speech& speech)
{
    speech.SayingTimer();
    speech.SettleTimer();
    return Showing(window);
}

// The lesson's program, under another name: the engine runs it in the window for programs.
QString LessonProgram()
{
    QFile listing(QStringLiteral(LESSONS_DIR "/lab1.pas"));
    if (!listing.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(listing.readAll())
        .replace(QStringLiteral("program lab1;"), QStringLiteral("program lab2;"));
}

// The lesson window with the additions, shown, its random values those given; or the window
// of another program in its place.
class Setup
{
public:
    explicit Setup(const QList<int>& values)
        : random_(values), values_(random_), draws_(values_), form_(draws_),
          teaching_(form_, values_, draws_)
    {
        form_.show();
    }
    Setup(const QString& program, const QList<int>& values) : Setup(values)
    {
        teaching_.programs.Show(SourceText{program}, QStringLiteral("Программа"));
    }

    TForm1& Lesson() { return form_; }
    ProgramWindow& Program() { return *teaching_.programs.Window(); }
    Speech& Said() { return teaching_.speech; }

private:
    SequenceRandom random_;
    ChosenValues values_;
    RunDraws draws_;
    TForm1 form_;
    Teaching teaching_;
};

} // namespace

class TestSpeech : public QObject, TeachingFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup() { Destroy(); }

    void lessonSteps_data();
    void lessonSteps();
    void stopIsSaid();
    void stepBackSaysWhereTo();
    void predictionSaysItsVerdict_data();
    void predictionSaysItsVerdict();
    void everyStepOfAnAutomaticRun();
    void quickStepsSayTheLast();
    void aSentenceWaitsForTheOneBefore();
    void lessonProgramSpeaksAsTheLesson_data();
    void lessonProgramSpeaksAsTheLesson();
    void otherPrograms_data();
    void otherPrograms();
    void runtimeErrorIsSaid();

private:
    // Start, then Next until the run's step `count`.
    void Steps(int count)
    {
        form_->bbStartClick(nullptr);
        for (int k = 1; k < count; ++k)
            form_->bbNextClick(nullptr);
    }
    QString Heard() { return HeardIn(*form_, teaching_->speech); }
};

void TestSpeech::init()
{
    Create();
    form_->show();
}

// With 3, 5, 2, 4, 5: each of the lesson's sixteen steps, the loops' last tests and both
// verdicts of the comparison. However many steps go by before the sentence settles, the
// last alone is said.
void TestSpeech::lessonSteps_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("randomize") << 1 << QStringLiteral("Строка 6: randomize.");
    QTest::newRow("the filling loop begins")
        << 2 << QStringLiteral("Строка 7: for x := 1 to 5 do. x = 1.");
    QTest::newRow("a value drawn")
        << 3 << QStringLiteral("Строка 8: m[x] := random(4)+2. m[1] = 3.");
    QTest::newRow("the filling loop goes on")
        << 4 << QStringLiteral("Строка 7: for x := 1 to 5 do. x = 2.");
    QTest::newRow("the filling loop ends")
        << 12 << QStringLiteral("Строка 7: for x := 1 to 5 do. x = 6. Цикл закончен.");
    QTest::newRow("the printing loop begins")
        << 13 << QStringLiteral("Строка 9: for x := 1 to 5 do. x = 1.");
    QTest::newRow("a value printed")
        << 14 << QStringLiteral("Строка 10: write(m[x]:5). На экран: 3.");
    QTest::newRow("the printing loop goes on")
        << 15 << QStringLiteral("Строка 9: for x := 1 to 5 do. x = 2.");
    QTest::newRow("the printing loop ends")
        << 23 << QStringLiteral("Строка 9: for x := 1 to 5 do. x = 6. Цикл закончен.");
    QTest::newRow("the line ended")
        << 24 << QStringLiteral("Строка 11: writeln. На экран: новая строка.");
    QTest::newRow("imax := 1") << 25 << QStringLiteral("Строка 12: imax := 1. imax = 1.");
    QTest::newRow("the search loop begins")
        << 26 << QStringLiteral("Строка 13: for x := 2 to 5 do. x = 2.");
    QTest::newRow("a larger value")
        << 27 << QStringLiteral("Строка 14: if m[x] > m[imax] then. 5 больше 3: да.");
    QTest::newRow("imax := x") << 28 << QStringLiteral("Строка 15: imax  :=  x. imax = 2.");
    QTest::newRow("the search loop goes on")
        << 29 << QStringLiteral("Строка 13: for x := 2 to 5 do. x = 3.");
    QTest::newRow("a smaller value")
        << 30 << QStringLiteral("Строка 14: if m[x] > m[imax] then. 2 больше 5: нет.");
    QTest::newRow("an equal value")
        << 34 << QStringLiteral("Строка 14: if m[x] > m[imax] then. 5 больше 5: нет.");
    QTest::newRow("the search loop ends")
        << 35 << QStringLiteral("Строка 13: for x := 2 to 5 do. x = 6. Цикл закончен.");
    QTest::newRow("the maximum printed") << 36
                                         << QStringLiteral("Строка 16: writeln('Максимум = ', "
                                                           "m[imax]). На экран: Максимум = 5.");
    QTest::newRow("its index printed") << 37
                                       << QStringLiteral("Строка 17: writeln('Его индекс = ', "
                                                         "imax). На экран: Его индекс = 2.");
    QTest::newRow("the end") << 38 << QStringLiteral("Программа закончена.");
}

void TestSpeech::lessonSteps()
{
    QFETCH(int, steps);
    QFETCH(QString, sentence);
    Steps(steps);
    QCOMPARE(Heard(), sentence);
}

void TestSpeech::stopIsSaid()
{
    Steps(5);
    form_->bbStopClick(nullptr);
    QCOMPARE(Heard(), QStringLiteral("Программа закончена."));
}

// F4 names the step it went back to, and says it again.
void TestSpeech::stepBackSaysWhereTo()
{
    Steps(5);
    QCOMPARE(Heard(), QStringLiteral("Строка 8: m[x] := random(4)+2. m[2] = 5."));
    teaching_->history.aStepBackExecute(nullptr);
    QCOMPARE(Heard(), QStringLiteral("Назад к шагу 4. Строка 7: for x := 1 to 5 do. x = 2."));
}

void TestSpeech::predictionSaysItsVerdict_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("right") << 1 << 7
                           << QStringLiteral("Верно. Строка 7: for x := 1 to 5 do. x = 1.");
    QTest::newRow("wrong, with the right line")
        << 2 << 9 << QStringLiteral("Неверно. Строка 8: m[x] := random(4)+2. m[1] = 3.");
    QTest::newRow("the end, right")
        << 37 << 18 << QStringLiteral("Верно. Строка 18: end. Программа закончена.");
    QTest::newRow("the end, wrong")
        << 37 << 13 << QStringLiteral("Неверно. Строка 18: end. Программа закончена.");
}

void TestSpeech::predictionSaysItsVerdict()
{
    QFETCH(int, steps);
    QFETCH(int, line);
    QFETCH(QString, sentence);
    teaching_->exercise.aPredictExecute(nullptr);
    Steps(steps);
    QTest::mouseClick(form_->codem[line], Qt::LeftButton);
    QCOMPARE(Heard(), sentence);
}

// Each tick's sentence settles before the next tick.
void TestSpeech::everyStepOfAnAutomaticRun()
{
    form_->bbAutoClick(nullptr);
    QStringList heard{Heard()};
    for (int tick = 0; tick < 3; ++tick) {
        form_->Timer1Timer(nullptr);
        heard << Heard();
    }
    QCOMPARE(heard, QStringList({QStringLiteral("Строка 6: randomize."),
                                 QStringLiteral("Строка 7: for x := 1 to 5 do. x = 1."),
                                 QStringLiteral("Строка 8: m[x] := random(4)+2. m[1] = 3."),
                                 QStringLiteral("Строка 7: for x := 1 to 5 do. x = 2.")}));
}

// A sentence is said once the steps pause for a moment, the last step's alone: a screen
// reader speaks each sentence it is handed to its end.
void TestSpeech::quickStepsSayTheLast()
{
    Steps(3);
    QCOMPARE(Showing(*form_), QString());
    QTRY_COMPARE(Showing(*form_), QStringLiteral("Строка 8: m[x] := random(4)+2. m[1] = 3."));
}

// While a sentence is being said, the next steps' sentences wait, the newest in place of the
// others, until it has had its time.
void TestSpeech::aSentenceWaitsForTheOneBefore()
{
    Steps(1);
    QCOMPARE(Heard(), QStringLiteral("Строка 6: randomize."));
    for (int step = 2; step <= 3; ++step) {
        form_->bbNextClick(nullptr);
        teaching_->speech.SettleTimer();
        QCOMPARE(Showing(*form_), QStringLiteral("Строка 6: randomize."));
    }
    teaching_->speech.SayingTimer();
    QCOMPARE(Showing(*form_), QStringLiteral("Строка 8: m[x] := random(4)+2. m[1] = 3."));
}

void TestSpeech::lessonProgramSpeaksAsTheLesson_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::newRow("3 5 2 4 5") << QList<int>{3, 5, 2, 4, 5};
    QTest::newRow("the maximum first") << QList<int>{5, 2, 4, 3, 2};
    QTest::newRow("rising") << QList<int>{2, 3, 3, 4, 5};
    QTest::newRow("all equal") << QList<int>{4, 4, 4, 4, 4};
}

// The lesson window's sentences, told from what it shows, and the engine's, told from its
// steps, are the same at every step of a run.
void TestSpeech::lessonProgramSpeaksAsTheLesson()
{
    QFETCH(QList<int>, values);
    Setup lesson(values), program(LessonProgram(), values);
    TForm1& form = lesson.Lesson();
    ProgramWindow& window = program.Program();
    form.bbStartClick(nullptr);
    window.StartClick();
    QStringList byLesson{HeardIn(form, lesson.Said())}, byEngine{HeardIn(window, program.Said())};
    while (form.bbNext->isEnabled()) {
        form.bbNextClick(nullptr);
        window.NextClick();
        byLesson << HeardIn(form, lesson.Said());
        byEngine << HeardIn(window, program.Said());
    }
    QVERIFY(byLesson.size() >= 37);
    QCOMPARE(byLesson.last(), QStringLiteral("Программа закончена."));
    QCOMPARE(byEngine, byLesson);
}

void TestSpeech::otherPrograms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("sentence");
    const QString doubling = QStringLiteral("program w;\n"
                                            "var i: integer;\n"
                                            "begin\n"
                                            "  i := 1;\n"
                                            "  while i < 3 do\n"
                                            "    i := i * 2;\n"
                                            "  writeln(i)\n"
                                            "end.\n");
    QTest::newRow("a while test, true")
        << doubling << QString() << 2
        << QStringLiteral("Строка 5: while i < 3 do. 1 меньше 3: да.");
    QTest::newRow("a while test, false")
        << doubling << QString() << 6
        << QStringLiteral("Строка 5: while i < 3 do. 4 меньше 3: нет.");
    QTest::newRow("a value written")
        << doubling << QString() << 7 << QStringLiteral("Строка 7: writeln(i). На экран: 4.");
    const QString reading = QStringLiteral("program r;\n"
                                           "var a, b: integer;\n"
                                           "begin\n"
                                           "  readln(a, b);\n"
                                           "  writeln(a + b)\n"
                                           "end.\n");
    QTest::newRow("a read of two values")
        << reading << QStringLiteral("3 4") << 1
        << QStringLiteral("Строка 4: readln(a, b). a = 3, b = 4.");
    const QString choosing = QStringLiteral("program e;\n"
                                            "var x: integer;\n"
                                            "begin\n"
                                            "  x := 2;\n"
                                            "  if x > 5 then\n"
                                            "    writeln('много')\n"
                                            "  else\n"
                                            "    writeln('мало');\n"
                                            "  if odd(x) then\n"
                                            "    x := 0\n"
                                            "end.\n");
    QTest::newRow("an if, false") << choosing << QString() << 2
                                  << QStringLiteral("Строка 5: if x > 5 then. 2 больше 5: нет.");
    QTest::newRow("the else branch")
        << choosing << QString() << 3
        << QStringLiteral("Строка 8: writeln('мало'). На экран: мало.");
    QTest::newRow("a test that is no comparison")
        << choosing << QString() << 4 << QStringLiteral("Строка 9: if odd(x) then. Условие: нет.");
    const QString empty = QStringLiteral("program f;\n"
                                         "var i: integer;\n"
                                         "begin\n"
                                         "  for i := 1 to 0 do\n"
                                         "    writeln(i)\n"
                                         "end.\n");
    QTest::newRow("a loop that never runs")
        << empty << QString() << 1
        << QStringLiteral("Строка 4: for i := 1 to 0 do. i = 1. Цикл закончен.");
}

// Steps of programs unlike the lesson's, run by the engine in the window for programs; a
// read takes the typed line when it waits.
void TestSpeech::otherPrograms()
{
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QFETCH(int, steps);
    QFETCH(QString, sentence);
    Setup program(text, {2});
    ProgramWindow& window = program.Program();
    QSignalSpy done(&window, &ProgramWindow::StepDone);
    window.StartClick();
    while (done.count() < steps) {
        if (window.WaitsForInput()) {
            QTest::keyClicks(window.Memo1, typed);
            QTest::keyClick(window.Memo1, Qt::Key_Return);
        } else {
            window.NextClick();
        }
    }
    QCOMPARE(HeardIn(window, program.Said()), sentence);
}

// The run stops where the error happened, and the sentence says why, as the screen does.
void TestSpeech::runtimeErrorIsSaid()
{
    Setup program(QStringLiteral("program e;\n"
                                 "var m: array[1..3] of integer; i: integer;\n"
                                 "begin\n"
                                 "  for i := 1 to 4 do\n"
                                 "    m[i] := i;\n"
                                 "end.\n"),
                  {2});
    ProgramWindow& window = program.Program();
    window.StartClick();
    while (window.bbNext->isEnabled())
        window.NextClick();
    const QString screen = window.Memo1->toPlainText();
    const QString prefix = QStringLiteral("Ошибка в строке 5: ");
    QVERIFY2(screen.startsWith(prefix), qPrintable(screen));
    QCOMPARE(HeardIn(window, program.Said()),
             QStringLiteral("Строка 5: m[i] := i. Ошибка: %1.").arg(screen.mid(prefix.size())));
}

LESSON_TEST_MAIN(TestSpeech)
#include "tst_speech.moc"
