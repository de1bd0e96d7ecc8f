// The exercise mode on F9: a pupil predicts the next step's line by clicking it, or by
// typing its number and Enter.
#include "LessonModel.h"
#include "TForm1Probe.h"
#include "TeachingFixture.h"
#include "TestMain.h"
#include "Unit1.h"
#include "platform/ControlColor.h"
#include "platform/window/Scaling.h"

#include <QAccessible>
#include <QFontInfo>
#include <QLabel>
#include <cmath>

namespace
{

const QColor lightRed(255, 176, 176);

// WCAG's relative luminance and the contrast of black text on `background`.
double ContrastWithBlack(const QColor& background)
{
    auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const double luminance = 0.2126 * linear(background.redF()) +
                             0.7152 * linear(background.greenF()) +
                             0.0722 * linear(background.blueF());
    return (luminance + 0.05) / 0.05;
}

QString Description(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// The label that shows in the bottom bar's corner in place of the credit, or null.
QLabel* Note(const TForm1& form)
{
    for (QLabel* label : BarLabels(form))
        if (label != form.Label9)
            return label;
    return nullptr;
}

// How far a label stands from the bar's right and bottom edges.
QPoint DistanceToCorner(const TForm1& form, const QLabel& label)
{
    const QRect bar = form.Panel6->rect();
    return {bar.right() - label.geometry().right(), bar.bottom() - label.geometry().bottom()};
}

} // namespace

Q_DECLARE_METATYPE(RunState)

class TestExercise : public QObject, TeachingFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void prediction_data();
    void prediction();
    void switchLeavesRunAlone_data();
    void switchLeavesRunAlone();
    void heldF9SwitchesOnce();
    void clicksOutsideSteppingDoNothing_data();
    void clicksOutsideSteppingDoNothing();
    void nextIsNoPrediction();
    void startAndAutoResetScore();
    void switchedTwiceLooksAsBefore();
    void scoreIsLargeInTheBar();
    void scaledWindowKeepsTheCorner_data();
    void scaledWindowKeepsTheCorner();
    void typedLineNumber_data();
    void typedLineNumber();
    void switchedOffAfterAGuessRestoresTheLine();
    void stepDoneAgainCountsOnce_data();
    void stepDoneAgainCountsOnce();
    void stepFirstAnsweredAfterStepBackCounts();

private:
    void PressF9() { Press(Qt::Key_F9); }
    void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    void ClickLine(int line) { QTest::mouseClick(form_->codem[line], Qt::LeftButton); }
};

void TestExercise::init()
{
    Create();
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void TestExercise::cleanup()
{
    Destroy();
}

void TestExercise::prediction_data()
{
    QTest::addColumn<int>("stepsBefore"); // Next presses after Start; -1: up to the last step
    QTest::addColumn<int>("clicked");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("highlighted"); // after the step; 0 once the run has ended
    // The run of 3, 5, 2, 4, 5: after Start line 6 is lit, then 7, 8, 7, 8 …
    QTest::newRow("right: the loop's head after randomize") << 0 << 7 << true << 7;
    QTest::newRow("wrong: the other loop's head") << 0 << 9 << false << 7;
    QTest::newRow("right: into the loop's body") << 1 << 8 << true << 8;
    QTest::newRow("wrong: past the loop's end") << 2 << 9 << false << 7;
    QTest::newRow("right: line 18 ends the run") << -1 << 18 << true << 0;
    QTest::newRow("wrong: line 17 at the end") << -1 << 17 << false << 0;
}

void TestExercise::prediction()
{
    QFETCH(int, stepsBefore);
    QFETCH(int, clicked);
    QFETCH(bool, right);
    QFETCH(int, highlighted);
    TForm1Probe probe(*form_);
    Exercise& exercise = teaching_->exercise;
    PressF9();
    form_->bbStartClick(nullptr);
    if (stepsBefore < 0) {
        while (probe.NextStep() != 15)
            form_->bbNextClick(nullptr);
    }
    for (int k = 0; k < stepsBefore; ++k)
        form_->bbNextClick(nullptr);
    const int stepBefore = probe.NextStep();

    ClickLine(clicked);

    // The step was performed, as Next performs it.
    if (highlighted == 0) {
        QVERIFY(form_->bbStart->isEnabled());
        QCOMPARE(ScreenLines(*form_).last(), QStringLiteral("Программа закончена..."));
    } else {
        QVERIFY(probe.NextStep() != stepBefore);
        QCOMPARE(Color(*form_->codem[highlighted]), ToQColor(clYellow));
    }
    const QString score =
        right ? QStringLiteral("Прогноз: 1 из 1") : QStringLiteral("Прогноз: 0 из 1");
    QCOMPARE(BarText(*form_), score);
    QCOMPARE(QAccessible::queryAccessibleInterface(Note(*form_))->text(QAccessible::Name), score);
    QCOMPARE(Description(form_->codem[clicked]),
             right ? QStringLiteral("верно") : QStringLiteral("неверно"));
    QCOMPARE(exercise.Flashing(), !right);
    if (!right) {
        QCOMPARE(Color(*form_->codem[clicked]), lightRed);
        QVERIFY(ContrastWithBlack(lightRed) >= 7.0);
        exercise.WrongFlashTimer();
        QCOMPARE(Color(*form_->codem[clicked]), ToQColor(clWhite));
        if (highlighted != 0)
            QCOMPARE(Color(*form_->codem[highlighted]), ToQColor(clYellow));
    }
    // The verdict lasts until the next step.
    if (highlighted != 0) {
        form_->bbNextClick(nullptr);
        QVERIFY(Description(form_->codem[clicked]) != QStringLiteral("верно"));
        QVERIFY(Description(form_->codem[clicked]) != QStringLiteral("неверно"));
    }
}

void TestExercise::switchLeavesRunAlone_data()
{
    QTest::addColumn<RunState>("state");
    QTest::newRow("idle") << RunState::Idle;
    QTest::newRow("stepping") << RunState::Stepping;
    QTest::newRow("auto-running") << RunState::AutoRunning;
}

void TestExercise::switchLeavesRunAlone()
{
    QFETCH(RunState, state);
    if (state == RunState::Stepping)
        form_->bbStartClick(nullptr);
    if (state == RunState::AutoRunning)
        form_->bbAutoClick(nullptr);
    const Look before = Observe(*form_);
    const QRect credit = form_->Label9->geometry();
    QCOMPARE(before.bar, barCredit);

    PressF9();
    QCOMPARE(BarText(*form_), QStringLiteral("Прогноз: 0 из 0"));
    QCOMPARE(DistanceToCorner(*form_, *Note(*form_)), DistanceToCorner(*form_, *form_->Label9));
    Look switched = Observe(*form_);
    switched.bar = before.bar;
    QVERIFY2(switched == before, qPrintable(Differences(before, switched)));

    PressF9();
    QCOMPARE(Note(*form_), nullptr);
    QCOMPARE(form_->Label9->geometry(), credit);
    QVERIFY2(Observe(*form_) == before, qPrintable(Differences(before, Observe(*form_))));
}

void TestExercise::heldF9SwitchesOnce()
{
    QTest::simulateEvent(form_->Memo1, true, Qt::Key_F9, Qt::NoModifier, QString(), false);
    for (int repeat = 0; repeat < 5; ++repeat)
        QTest::simulateEvent(form_->Memo1, true, Qt::Key_F9, Qt::NoModifier, QString(), true);
    QTest::simulateEvent(form_->Memo1, false, Qt::Key_F9, Qt::NoModifier, QString(), false);
    QVERIFY(teaching_->exercise.On());
    QCOMPARE(BarText(*form_), QStringLiteral("Прогноз: 0 из 0"));
}

void TestExercise::clicksOutsideSteppingDoNothing_data()
{
    QTest::addColumn<RunState>("state");
    QTest::addColumn<bool>("predicting");
    QTest::newRow("mode off, stepping") << RunState::Stepping << false;
    QTest::newRow("mode on, idle") << RunState::Idle << true;
    QTest::newRow("mode on, auto-running") << RunState::AutoRunning << true;
}

void TestExercise::clicksOutsideSteppingDoNothing()
{
    QFETCH(RunState, state);
    QFETCH(bool, predicting);
    if (predicting)
        PressF9();
    if (state == RunState::Stepping)
        form_->bbStartClick(nullptr);
    if (state == RunState::AutoRunning)
        form_->bbAutoClick(nullptr);
    const Look before = Observe(*form_);
    for (int line = 1; line <= 18; ++line)
        ClickLine(line);
    QVERIFY2(Observe(*form_) == before, qPrintable(Differences(before, Observe(*form_))));
}

void TestExercise::nextIsNoPrediction()
{
    PressF9();
    form_->bbStartClick(nullptr);
    QTest::keyClick(form_->Memo1, Qt::Key_F8);
    QTest::mouseClick(form_->bbNext, Qt::LeftButton);
    QCOMPARE(TForm1Probe(*form_).NextStep(), 3);
    QCOMPARE(BarText(*form_), QStringLiteral("Прогноз: 0 из 0"));
}

void TestExercise::startAndAutoResetScore()
{
    PressF9();
    form_->bbStartClick(nullptr);
    ClickLine(7);
    ClickLine(9);
    QCOMPARE(BarText(*form_), QStringLiteral("Прогноз: 1 из 2"));
    form_->bbStopClick(nullptr);
    QCOMPARE(BarText(*form_), QStringLiteral("Прогноз: 1 из 2"));
    form_->bbAutoClick(nullptr);
    QCOMPARE(BarText(*form_), QStringLiteral("Прогноз: 0 из 0"));
    form_->bbPauseAutoClick(nullptr);
    ClickLine(7);
    form_->bbStopClick(nullptr);
    form_->bbStartClick(nullptr);
    QCOMPARE(BarText(*form_), QStringLiteral("Прогноз: 0 из 0"));
}

// With the mode off again, the window is the one of before, to the pixel.
void TestExercise::switchedTwiceLooksAsBefore()
{
    const QImage before = form_->grab().toImage();
    PressF9();
    QVERIFY(form_->grab().toImage() != before);
    PressF9();
    QCOMPARE(form_->grab().toImage(), before);
}

// Read from the back of a classroom: bold, at least the captions' size, in the bar right
// of Pause.
void TestExercise::scoreIsLargeInTheBar()
{
    PressF9();
    const QLabel& score = *Note(*form_);
    QVERIFY(score.font().bold());
    QVERIFY(QFontInfo(score.font()).pixelSize() >= QFontInfo(form_->Label6->font()).pixelSize());
    QVERIFY(form_->Panel6->contentsRect().contains(score.geometry()));
    QVERIFY(score.geometry().left() > form_->bbPauseAuto->geometry().right());
    QVERIFY(!form_->Label9->isVisible());
}

// Where Tahoma is missing, the window font's text height is not 13 and the whole layout
// is scaled: the score stands where the scaled credit stands.
void TestExercise::scaledWindowKeepsTheCorner_data()
{
    QTest::addColumn<int>("textHeight");
    QTest::newRow("12 of 13") << 12;
    QTest::newRow("14 of 13") << 14;
}

void TestExercise::scaledWindowKeepsTheCorner()
{
    QFETCH(int, textHeight);
    teaching_.reset();
    ScaleControls(*form_, textHeight, 13);
    teaching_ = std::make_unique<Teaching>(*form_, *values_, *draws_, clipboard_);
    const QRect credit = form_->Label9->geometry();

    PressF9();
    QCOMPARE(DistanceToCorner(*form_, *Note(*form_)), DistanceToCorner(*form_, *form_->Label9));
    QVERIFY(form_->Panel6->contentsRect().contains(Note(*form_)->geometry()));
    PressF9();
    QCOMPARE(form_->Label9->geometry(), credit);
    QVERIFY(form_->Label9->isVisible());
}

void TestExercise::typedLineNumber_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("nextStep");
    // After Start the next step lights line 7 and leads to step 2.
    QTest::newRow("shown while typed")
        << QList<int>{Qt::Key_7} << "Строка 7?   Прогноз: 0 из 0" << 1;
    QTest::newRow("right, with Enter")
        << QList<int>{Qt::Key_7, Qt::Key_Return} << "Прогноз: 1 из 1" << 2;
    QTest::newRow("wrong, with the keypad's Enter")
        << QList<int>{Qt::Key_1, Qt::Key_7, Qt::Key_Enter} << "Прогноз: 0 из 1" << 2;
    QTest::newRow("two digits up to 18")
        << QList<int>{Qt::Key_1, Qt::Key_8} << "Строка 18?   Прогноз: 0 из 0" << 1;
    QTest::newRow("past 18 a new number")
        << QList<int>{Qt::Key_1, Qt::Key_9} << "Строка 9?   Прогноз: 0 из 0" << 1;
    QTest::newRow("no line 0") << QList<int>{Qt::Key_0} << "Прогноз: 0 из 0" << 1;
    QTest::newRow("Escape drops the number")
        << QList<int>{Qt::Key_7, Qt::Key_Escape, Qt::Key_Return} << "Прогноз: 0 из 0" << 1;
    QTest::newRow("Backspace takes a digit back")
        << QList<int>{Qt::Key_1,         Qt::Key_8, Qt::Key_Backspace,
                      Qt::Key_Backspace, Qt::Key_7, Qt::Key_Return}
        << "Прогноз: 1 из 1" << 2;
}

// The keyboard's way to predict, for pupils without a mouse or with a screen reader.
void TestExercise::typedLineNumber()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, bar);
    QFETCH(int, nextStep);
    PressF9();
    form_->bbStartClick(nullptr);
    for (int key : keys)
        Press(Qt::Key(key));
    QCOMPARE(BarText(*form_), bar);
    QCOMPARE(TForm1Probe(*form_).NextStep(), nextStep);
}

// A screen reader hears the window as it was before the mode, once it is off again.
void TestExercise::switchedOffAfterAGuessRestoresTheLine()
{
    PressF9();
    form_->bbStartClick(nullptr);
    ClickLine(9);
    ClickLine(8);
    QCOMPARE(Description(form_->codem[8]), QStringLiteral("верно"));
    PressF9();
    QCOMPARE(Description(form_->codem[8]), QStringLiteral("выполняется"));
    QCOMPARE(BarText(*form_), barCredit);
}

// After Start line 6 is lit, and the next step lights line 7. The guess at a step done
// again after F4 gets its verdict, and the score keeps the first answer.
void TestExercise::stepDoneAgainCountsOnce_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("again");
    QTest::addColumn<QString>("score");
    QTest::newRow("right, then wrong") << 7 << 9 << "Прогноз: 1 из 1";
    QTest::newRow("wrong, then right") << 9 << 7 << "Прогноз: 0 из 1";
    QTest::newRow("right twice") << 7 << 7 << "Прогноз: 1 из 1";
}

void TestExercise::stepDoneAgainCountsOnce()
{
    QFETCH(int, first);
    QFETCH(int, again);
    QFETCH(QString, score);
    PressF9();
    form_->bbStartClick(nullptr);
    ClickLine(first);
    Press(Qt::Key_F4);
    QCOMPARE(Color(*form_->codem[6]), ToQColor(clYellow));
    ClickLine(again);
    QCOMPARE(Note(*form_)->text(), score);
    QCOMPARE(Color(*form_->codem[7]), ToQColor(clYellow));
    QCOMPARE(Color(*form_->codem[again]) == lightRed, again != 7);
    QCOMPARE(Description(form_->codem[again]),
             again == 7 ? QStringLiteral("верно") : QStringLiteral("неверно"));
}

// A step done before the mode was on has no answer yet: done again, its guess counts.
void TestExercise::stepFirstAnsweredAfterStepBackCounts()
{
    form_->bbStartClick(nullptr);
    form_->bbNextClick(nullptr);
    form_->bbNextClick(nullptr);
    PressF9();
    Press(Qt::Key_F4);
    ClickLine(8);
    QCOMPARE(Note(*form_)->text(), QStringLiteral("Прогноз: 1 из 1"));
}

LESSON_TEST_MAIN(TestExercise)
#include "tst_exercise.moc"
