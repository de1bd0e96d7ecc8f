/*
 * Checks the lesson's step-by-step run of the find-the-maximum program on a TForm1 built over a
 * SequenceRandom with fixed values. A full manual run is compared after every Next with a
 * LessonModel that sees the same clicks. Other tests use TForm1Probe to call the form's marking
 * and stepping routines directly, with out-of-range arguments, and read the result through colours
 * and texts. The later tests cover what Stop, a restart and the timer do to an ongoing run.
 */
#include "LessonModel.h"
#include "SequenceRandom.h"
#include "TForm1Probe.h"
#include "TestMain.h"
#include "Unit1.h"
#include "platform/ControlColor.h"

#include <QLabel>
#include <memory>

namespace
{

// This is the last screen line, printed when the run ends or is stopped.
const QString endMessage = QStringLiteral("Программа закончена...");

} // namespace

class TestLesson : public QObject
{
    Q_OBJECT
private slots:
    void wholeManualRun_data();
    void wholeManualRun();
    void failedComparisonColoursLines();
    void xShowsSixAtEachLoopEnd();
    void highlightLine_data();
    void highlightLine();
    void markLoopLines_data();
    void markLoopLines();
    void highlightCell_data();
    void highlightCell();
    void stepOutsideScriptChangesNothing_data();
    void stepOutsideScriptChangesNothing();
    void stopDuringPrintingKeepsPartialLine();
    void startAfterStopClearsScreen();
    void stepsSwitchTimerOnOnlyWhileAuto();
};

void TestLesson::wholeManualRun_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QStringList>("screen");
    // The step counts differ only in how often imax moves. The first row moves it once and takes
    // 38 steps, the second never moves it and takes 37, and the third moves it three times and
    // takes 40, so each move adds one step.
    QTest::newRow("3 5 2 4 5: maximum 5 at index 2")
        << QList<int>{3, 5, 2, 4, 5} << 38
        << QStringList{"    3    5    2    4    5", "Максимум = 5", "Его индекс = 2", endMessage};
    QTest::newRow("5 5 2 3 4: imax never moves")
        << QList<int>{5, 5, 2, 3, 4} << 37
        << QStringList{"    5    5    2    3    4", "Максимум = 5", "Его индекс = 1", endMessage};
    QTest::newRow("2 3 4 5 5: imax moves three times")
        << QList<int>{2, 3, 4, 5, 5} << 40
        << QStringList{"    2    3    4    5    5", "Максимум = 5", "Его индекс = 4", endMessage};
}

// Start, then Next until the run ends, checking every step against the reference.
void TestLesson::wholeManualRun()
{
    QFETCH(QList<int>, values);
    QFETCH(int, steps);
    QFETCH(QStringList, screen);
    SequenceRandom random(values);
    TForm1 form(random);
    LessonModel model(values);

    form.bbStartClick(form.bbStart);
    model.Click(Button::Start);
    QCOMPARE(ScreenLines(form), QStringList());
    // The count starts at 1 because Start has already performed the first step.
    int performed = 1;
    bool lineEightteenHighlighted = false;
    while (form.bbNext->isEnabled()) {
        QVERIFY2(Observe(form) == model.look(),
                 qPrintable(QStringLiteral("after step %1: %2")
                                .arg(performed)
                                .arg(Differences(model.look(), Observe(form)))));
        form.bbNextClick(form.bbNext);
        model.Click(Button::Next);
        lineEightteenHighlighted |= Color(*form.code18) == ToQColor(clYellow);
        ++performed;
        // The cap of 40 is the longest row, so a run that never ends fails here.
        QVERIFY(performed <= 40);
    }
    QVERIFY2(Observe(form) == model.look(), qPrintable(Differences(model.look(), Observe(form))));
    QCOMPARE(performed, steps);
    QCOMPARE(ScreenLines(form), screen);
    // Five values, each written five characters wide, make 25 characters.
    QCOMPARE(ScreenLines(form).first().size(), 25);
    QVERIFY(!lineEightteenHighlighted);
    QVERIFY(form.bbStart->isEnabled());
    QVERIFY(form.bbAuto->isEnabled());
    QVERIFY(!form.bbStop->isEnabled());
    // NextStep 0 means the run has ended.
    QCOMPARE(TForm1Probe(form).NextStep(), 0);
}

void TestLesson::failedComparisonColoursLines()
{
    SequenceRandom random({5, 5, 2, 3, 4});
    TForm1 form(random);
    TForm1Probe probe(form);
    form.bbStartClick(nullptr);
    // With 5 5 2 3 4, performing step 10 shows the comparison of m[2] with m[1]. They are equal,
    // so the comparison fails and the colours below mark the failed test.
    while (probe.NextStep() != 10)
        form.bbNextClick(nullptr);
    form.bbNextClick(nullptr);
    QCOMPARE(Color(*form.code14), ToQColor(clYellow));
    QCOMPARE(FontColor(*form.code14), ToQColor(clMaroon));
    QCOMPARE(FontColor(*form.code15), ToQColor(clGreen));
    QCOMPARE(FontColor(*form.code13), ToQColor(clBlue));
    // This orange is the colour for reading a cell, as the highlightCell rows also show.
    QCOMPARE(Color(*form.m1), QColor(255, 194, 128));
    QCOMPARE(Color(*form.m2), QColor(255, 194, 128));
    QCOMPARE(probe.NextStep(), 12);
    form.bbNextClick(nullptr);
    // The next step puts the loop's lines back to blue.
    QCOMPARE(FontColor(*form.code14), ToQColor(clBlue));
    QCOMPARE(FontColor(*form.code15), ToQColor(clBlue));
}

void TestLesson::xShowsSixAtEachLoopEnd()
{
    SequenceRandom random({2, 3, 4, 5, 5});
    TForm1 form(random);
    TForm1Probe probe(form);
    form.bbStartClick(nullptr);
    QList<int> loopEnds;
    while (form.bbNext->isEnabled()) {
        const int step = probe.NextStep();
        form.bbNextClick(nullptr);
        // x shows 6 once each of the three loops has finished, at steps 3, 6 and 12, and it is
        // then yellow.
        if (form.xx->text() == QStringLiteral("6") && (step == 3 || step == 6 || step == 12)) {
            QCOMPARE(Color(*form.xx), ToQColor(clYellow));
            loopEnds << step;
        }
    }
    QCOMPARE(loopEnds, (QList<int>{3, 6, 12}));
}

void TestLesson::highlightLine_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("yellow");
    QTest::newRow("none for 0") << 0 << 0;
    QTest::newRow("line 1") << 1 << 1;
    QTest::newRow("line 18") << 18 << 18;
    QTest::newRow("none for 19") << 19 << 0;
    QTest::newRow("none for -1") << -1 << 0;
}

void TestLesson::highlightLine()
{
    QFETCH(int, line);
    QFETCH(int, yellow);
    SequenceRandom random({2});
    TForm1 form(random);
    TForm1Probe probe(form);
    probe.HighlightLine(7);
    probe.HighlightLine(line);
    for (int k = 1; k <= 18; ++k)
        QCOMPARE(Color(*form.codem[k]), ToQColor(k == yellow ? clYellow : clWhite));
}

void TestLesson::markLoopLines_data()
{
    QTest::addColumn<QList<int>>("members");
    QTest::addColumn<QList<int>>("blue");
    QTest::newRow("{}") << QList<int>{} << QList<int>{};
    QTest::newRow("{1} marks nothing") << QList<int>{1} << QList<int>{};
    QTest::newRow("{0, 20, 255} mark nothing") << QList<int>{0, 20, 255} << QList<int>{};
    QTest::newRow("{2} marks line 1") << QList<int>{2} << QList<int>{1};
    QTest::newRow("{19} marks line 18") << QList<int>{19} << QList<int>{18};
    QTest::newRow("{14, 15, 16}") << QList<int>{14, 15, 16} << QList<int>{13, 14, 15};
}

void TestLesson::markLoopLines()
{
    QFETCH(QList<int>, members);
    QFETCH(QList<int>, blue);
    SequenceRandom random({2});
    TForm1 form(random);
    TForm1Probe probe(form);
    probe.MarkLoopLines({8, 9});
    SmallIntSet set;
    // The set is built from braces, so each row size the data uses gets its own case.
    switch (members.size()) {
    case 0:
        break;
    case 1:
        set = {members[0]};
        break;
    case 3:
        set = {members[0], members[1], members[2]};
        break;
    default:
        QFAIL("unexpected row");
    }
    probe.MarkLoopLines(set);
    for (int k = 1; k <= 18; ++k)
        QCOMPARE(FontColor(*form.codem[k]), ToQColor(blue.contains(k) ? clBlue : clBlack));
}

void TestLesson::highlightCell_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("writing");
    QTest::addColumn<int>("marked");
    QTest::addColumn<QColor>("color");
    QTest::newRow("0 while writing") << 0 << true << 0 << QColor();
    QTest::newRow("0 while reading") << 0 << false << 0 << QColor();
    // Writing marks a cell yellow and reading marks it orange. Index 0 and index 6 lie outside 1
    // to 5, so all cells end up at clInfoBk.
    QTest::newRow("cell 1 written") << 1 << true << 1 << QColor(255, 255, 0);
    QTest::newRow("cell 5 read") << 5 << false << 5 << QColor(255, 194, 128);
    QTest::newRow("6 marks none") << 6 << true << 0 << QColor();
}

void TestLesson::highlightCell()
{
    QFETCH(int, index);
    QFETCH(bool, writing);
    QFETCH(int, marked);
    QFETCH(QColor, color);
    SequenceRandom random({2});
    TForm1 form(random);
    TForm1Probe probe(form);
    // Cell 3 is marked first, so each row also proves that the old mark is cleared.
    probe.HighlightCell(3, true);
    probe.HighlightCell(index, writing);
    for (int k = 1; k <= 5; ++k)
        QCOMPARE(Color(*form.mm[k]), k == marked ? color : ToQColor(clInfoBk));
}

void TestLesson::stepOutsideScriptChangesNothing_data()
{
    QTest::addColumn<int>("step");
    QTest::newRow("-1") << -1;
    QTest::newRow("16") << 16;
    QTest::newRow("most negative") << std::numeric_limits<int>::min();
}

void TestLesson::stepOutsideScriptChangesNothing()
{
    QFETCH(int, step);
    SequenceRandom random({2, 3, 4, 5, 5});
    TForm1 form(random);
    TForm1Probe probe(form);
    form.bbAutoClick(nullptr);
    // The timer is turned off so that only DoStep acts. The test then checks that DoStep does not
    // turn it back on.
    form.Timer1.SetEnabled(false);
    // None of these values is a step of the run, including the most negative int. DoStep must
    // change nothing and keep NextStep as it is.
    probe.SetNextStep(step);
    const Look before = Observe(form);
    probe.DoStep();
    QVERIFY2(Observe(form) == before, qPrintable(Differences(before, Observe(form))));
    QVERIFY(!form.Timer1.Enabled());
    QCOMPARE(probe.NextStep(), step);
}

void TestLesson::stopDuringPrintingKeepsPartialLine()
{
    SequenceRandom random({3, 5, 2, 4, 5});
    TForm1 form(random);
    TForm1Probe probe(form);
    form.bbStartClick(nullptr);
    // The loop steps until two values are printed, which is 10 characters, so Stop comes in the
    // middle of the printing loop.
    while (ScreenLines(form).value(0).size() < 10)
        form.bbNextClick(nullptr);
    form.bbStopClick(form.bbStop);
    QCOMPARE(ScreenLines(form), (QStringList{"    3    5", endMessage}));
    // Apart from the screen, the stopped form must look like a fresh model that has not started.
    LessonModel rest({2});
    Look expected = rest.look();
    expected.screen = ScreenLines(form);
    QVERIFY2(Observe(form) == expected, qPrintable(Differences(expected, Observe(form))));
    QVERIFY(!form.bbStop->isEnabled());
    // A second stop adds no second end line.
    form.AStopExecute(nullptr);
    QCOMPARE(ScreenLines(form).count(endMessage), 1);
}

void TestLesson::startAfterStopClearsScreen()
{
    SequenceRandom random({3, 5, 2, 4, 5});
    TForm1 form(random);
    TForm1Probe probe(form);
    form.bbStartClick(nullptr);
    for (int i = 0; i < 5; ++i)
        form.bbNextClick(nullptr);
    form.bbStopClick(nullptr);
    form.bbStartClick(nullptr);
    QCOMPARE(ScreenLines(form), QStringList());
    QCOMPARE(Color(*form.code6), ToQColor(clYellow));
    QCOMPARE(probe.NextStep(), 1);
    for (int k = 1; k <= 5; ++k)
        QCOMPARE(form.mm[k]->text(), QStringLiteral("?!"));
    QCOMPARE(probe.M(1), 0);
}

void TestLesson::stepsSwitchTimerOnOnlyWhileAuto()
{
    SequenceRandom random({3, 5, 2, 4, 5});
    TForm1 form(random);
    TForm1Probe probe(form);
    form.bbStartClick(nullptr);
    // Manual steps never turn the timer on. In an automatic run the timer stays on until the tick
    // that performs step 15, which ends the run and clears Auto.
    while (probe.NextStep() != 0) {
        QVERIFY(!form.Timer1.Enabled());
        form.bbNextClick(nullptr);
    }
    form.bbAutoClick(nullptr);
    while (probe.NextStep() != 15) {
        QVERIFY(form.Timer1.Enabled());
        form.Timer1Timer(&form.Timer1);
    }
    QVERIFY(form.Timer1.Enabled());
    form.Timer1Timer(&form.Timer1);
    QVERIFY(!form.Timer1.Enabled());
    QVERIFY(!form.Auto);
    QCOMPARE(ScreenLines(form).last(), endMessage);
}

LESSON_TEST_MAIN(TestLesson)
#include "tst_lesson.moc"
