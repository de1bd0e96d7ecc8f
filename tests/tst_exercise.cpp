// The exercise mode on F9: a pupil predicts the next step's line by clicking it.
#include "FormFixture.h"
#include "LessonModel.h"
#include "TForm1Probe.h"
#include "TestMain.h"
#include "Unit1.h"
#include "platform/ControlColor.h"

#include <QAccessible>
#include <QLabel>
#include <cmath>

namespace
{

// This is Label9's text while the exercise mode is off. F9 swaps it for the score.
const QString credit = QStringLiteral("Пошаговое выполнение программы");
// A wrongly predicted line flashes in this colour. Its contrast with black works out to about
// 12.1, which is above the 7.0 that the test asks for.
const QColor lightRed(255, 176, 176);

// WCAG's relative luminance and the contrast of black text on `background`.
double ContrastWithBlack(const QColor& background)
{
    // Converts an sRGB channel to linear light. Values up to 0.03928 are scaled linearly and the
    // rest follow a 2.4 power curve. For a green channel of 176/255, this gives about 0.434.
    auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const double luminance = 0.2126 * linear(background.redF()) +
                             0.7152 * linear(background.greenF()) +
                             0.0722 * linear(background.blueF());
    // Black has a luminance of 0, so the contrast is (L + 0.05) / 0.05. Pure white gives 21, and
    // the light red gives about 0.5545 + 0.05 over 0.05, which is about 12.1.
    return (luminance + 0.05) / 0.05;
}

QString Description(QWidget* widget)
{
    // The description is where the exercise tells a screen reader whether a click was right. The
    // code assumes the widget has an accessible interface.
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

} // namespace

// RunState is registered so it can serve as a test data column.
Q_DECLARE_METATYPE(RunState)

class TestExercise : public QObject, FormFixture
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

private:
    void PressF9() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9); }
    // codem is indexed by listing line number, from 1 to 18.
    void ClickLine(int line) { QTest::mouseClick(form_->codem[line], Qt::LeftButton); }
    // The corner is compared before and after F9 so that swapping the label's text is shown not to
    // move its bottom-right edge.
    QPoint CreditCorner() const { return form_->Label9->geometry().bottomRight(); }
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
    // The value -1 steps on until step 15, whose performing ends the run, so no line stays lit
    // afterwards.
    QTest::newRow("right: line 18 ends the run") << -1 << 18 << true << 0;
    QTest::newRow("wrong: line 17 at the end") << -1 << 17 << false << 0;
}

void TestExercise::prediction()
{
    QFETCH(int, stepsBefore);
    QFETCH(int, clicked);
    QFETCH(bool, right);
    QFETCH(int, highlighted);
    // The probe reads the form's internal stepping state and drives the flash.
    TForm1Probe probe(*form_);
    PressF9();
    form_->bbStartClick(nullptr);
    if (stepsBefore < 0) {
        while (probe.NextStep() != 15)
            form_->bbNextClick(nullptr);
    }
    for (int k = 0; k < stepsBefore; ++k)
        form_->bbNextClick(nullptr);
    // This is kept to prove that the click itself performed a step.
    const int stepBefore = probe.NextStep();

    // A click both scores the prediction and performs the step that Next would perform.
    ClickLine(clicked);

    // The step was performed, as Next performs it.
    if (highlighted == 0) {
        // When the run has ended, Start is enabled again and the screen ends with "Program
        // finished...".
        QVERIFY(form_->bbStart->isEnabled());
        QCOMPARE(ScreenLines(*form_).last(), QStringLiteral("Программа закончена..."));
    } else {
        QVERIFY(probe.NextStep() != stepBefore);
        QCOMPARE(Color(*form_->codem[highlighted]), ToQColor(clYellow));
    }
    // The score reads "Prediction: right of total", so a single click gives 1 of 1 or 0 of 1.
    QCOMPARE(form_->Label9->text(),
             right ? QStringLiteral("Прогноз: 1 из 1") : QStringLiteral("Прогноз: 0 из 1"));
    // The accessible name mirrors the label, so a screen reader reads out the score.
    QCOMPARE(QAccessible::queryAccessibleInterface(form_->Label9)->text(QAccessible::Name),
             form_->Label9->text());
    QCOMPARE(Description(form_->codem[clicked]),
             right ? QStringLiteral("верно") : QStringLiteral("неверно"));
    QCOMPARE(probe.Flashing(), !right);
    if (!right) {
        QCOMPARE(Color(*form_->codem[clicked]), lightRed);
        QVERIFY(ContrastWithBlack(lightRed) >= 7.0);
        // EndFlash ends the flash at once rather than waiting for it. The clicked line goes back
        // to white while the step's highlight stays yellow.
        probe.EndFlash();
        QCOMPARE(Color(*form_->codem[clicked]), ToQColor(clWhite));
        if (highlighted != 0)
            QCOMPARE(Color(*form_->codem[highlighted]), ToQColor(clYellow));
    }
    // The description lasts until the next step.
    if (highlighted != 0) {
        // The next step clears the right/wrong description from the clicked line.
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
    const QPoint corner = CreditCorner();
    QCOMPARE(form_->Label9->text(), credit);

    PressF9();
    QCOMPARE(form_->Label9->text(), QStringLiteral("Прогноз: 0 из 0"));
    QCOMPARE(CreditCorner(), corner);
    // Only the credit and predicting fields are allowed to differ. Copying them from before makes
    // the comparison cover everything else.
    Look switched = Observe(*form_);
    switched.credit = before.credit;
    switched.predicting = before.predicting;
    QVERIFY2(switched == before, qPrintable(Differences(before, switched)));

    // A second F9 must restore the label and the whole look exactly.
    PressF9();
    QCOMPARE(form_->Label9->text(), credit);
    QCOMPARE(CreditCorner(), corner);
    QVERIFY2(Observe(*form_) == before, qPrintable(Differences(before, Observe(*form_))));
}

void TestExercise::heldF9SwitchesOnce()
{
    // One real press, five auto-repeats and a release are sent. If every repeat toggled the mode,
    // six toggles would leave it off and the test would fail.
    QTest::simulateEvent(form_->Memo1, true, Qt::Key_F9, Qt::NoModifier, QString(), false);
    for (int repeat = 0; repeat < 5; ++repeat)
        QTest::simulateEvent(form_->Memo1, true, Qt::Key_F9, Qt::NoModifier, QString(), true);
    QTest::simulateEvent(form_->Memo1, false, Qt::Key_F9, Qt::NoModifier, QString(), false);
    QVERIFY(form_->Predicting);
    QCOMPARE(form_->Label9->text(), QStringLiteral("Прогноз: 0 из 0"));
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
    // Every listing line is clicked, and none of the clicks may change anything in these states.
    for (int line = 1; line <= 18; ++line)
        ClickLine(line);
    QVERIFY2(Observe(*form_) == before, qPrintable(Differences(before, Observe(*form_))));
}

void TestExercise::nextIsNoPrediction()
{
    PressF9();
    form_->bbStartClick(nullptr);
    // After Start, NextStep is 1. F8 and the Next button each step once, giving 3, and neither
    // counts as a prediction.
    QTest::keyClick(form_->Memo1, Qt::Key_F8);
    QTest::mouseClick(form_->bbNext, Qt::LeftButton);
    QCOMPARE(TForm1Probe(*form_).NextStep(), 3);
    QCOMPARE(form_->Label9->text(), QStringLiteral("Прогноз: 0 из 0"));
}

void TestExercise::startAndAutoResetScore()
{
    PressF9();
    form_->bbStartClick(nullptr);
    ClickLine(7);
    ClickLine(9);
    QCOMPARE(form_->Label9->text(), QStringLiteral("Прогноз: 1 из 2"));
    form_->bbStopClick(nullptr);
    QCOMPARE(form_->Label9->text(), QStringLiteral("Прогноз: 1 из 2"));
    // Stop keeps the score, but starting an automatic run resets it.
    form_->bbAutoClick(nullptr);
    QCOMPARE(form_->Label9->text(), QStringLiteral("Прогноз: 0 из 0"));
    form_->bbPauseAutoClick(nullptr);
    ClickLine(7);
    form_->bbStopClick(nullptr);
    // Whatever the click after the pause did, the Start that follows resets the score to 0 of 0.
    form_->bbStartClick(nullptr);
    QCOMPARE(form_->Label9->text(), QStringLiteral("Прогноз: 0 из 0"));
}

// With the mode off again, the window is the one of before, to the pixel.
void TestExercise::switchedTwiceLooksAsBefore()
{
    // The window is grabbed as an image so the final comparison is exact to the pixel.
    const QImage before = form_->grab().toImage();
    PressF9();
    QVERIFY(form_->grab().toImage() != before);
    PressF9();
    QCOMPARE(form_->grab().toImage(), before);
}

LESSON_TEST_MAIN(TestExercise)
#include "tst_exercise.moc"
