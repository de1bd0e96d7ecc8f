// The run's history: F4 takes a run stepped by hand one step back, and the step done again
// after it draws the values it drew the first time.
#include "LessonModel.h"
#include "TeachingFixture.h"
#include "TestMain.h"
#include "Unit1.h"

#include <QLabel>
#include <QTextCursor>

namespace
{

// All that a pupil sees or hears of the window: its look, every description that a screen
// reader reads out, and the screen's caret.
struct Everything {
    Look look;
    QStringList descriptions;
    int anchor = 0, position = 0;
};

Everything Seen(TForm1& form)
{
    Everything seen{
        Observe(form), {}, form.Memo1->textCursor().anchor(), form.Memo1->textCursor().position()};
    for (int k = 1; k <= 18; ++k)
        seen.descriptions << form.codem[k]->accessibleDescription();
    for (QLabel* cell :
         {form.mm[1], form.mm[2], form.mm[3], form.mm[4], form.mm[5], form.xx, form.liMax})
        seen.descriptions << cell->accessibleDescription();
    return seen;
}

void Compare(const Everything& actual, const Everything& expected)
{
    QVERIFY2(actual.look == expected.look, qPrintable(Differences(expected.look, actual.look)));
    QCOMPARE(actual.descriptions, expected.descriptions);
    QCOMPARE(actual.anchor, expected.anchor);
    QCOMPARE(actual.position, expected.position);
}

// The steps of a whole run of 3, 5, 2, 4, 5, the last one ending it.
int StepsOfTheRun()
{
    LessonModel model({3, 5, 2, 4, 5});
    model.Click(Button::Start);
    while (model.look().buttons[std::size_t(Button::Next)])
        model.Click(Button::Next);
    return model.stepsInRun();
}

} // namespace

class TestHistory : public QObject, TeachingFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup() { Destroy(); }

    void stepBackShowsTheStepBefore_data();
    void stepBackShowsTheStepBefore();
    void stepBackOutsideSteppingDoesNothing_data();
    void stepBackOutsideSteppingDoesNothing();
    void drawsAreTakenOnce_data();
    void drawsAreTakenOnce();
    void stepBackAfterPause();

private:
    void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    // F5, then F8 until `steps` steps are done.
    void Steps(int steps)
    {
        Press(Qt::Key_F5);
        for (int k = 1; k < steps; ++k)
            Press(Qt::Key_F8);
    }
};

void TestHistory::init()
{
    Create();
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void TestHistory::stepBackShowsTheStepBefore_data()
{
    QTest::addColumn<int>("steps");
    // The run's last step ends it: every step before can be taken back.
    for (int steps = 1; steps < StepsOfTheRun(); ++steps)
        QTest::addRow("after %d steps", steps) << steps;
}

void TestHistory::stepBackShowsTheStepBefore()
{
    QFETCH(int, steps);
    Steps(steps - 1);
    const Everything before = Seen(*form_);
    if (steps > 1)
        Press(Qt::Key_F8);
    else
        Press(Qt::Key_F5);
    const Everything after = Seen(*form_);

    Press(Qt::Key_F4);
    // Not before the run's first step.
    Compare(Seen(*form_), steps > 1 ? before : after);
    if (steps > 1) {
        Press(Qt::Key_F8);
        Compare(Seen(*form_), after);
    }
}

void TestHistory::stepBackOutsideSteppingDoesNothing_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("at rest") << "rest";
    QTest::newRow("running by itself") << "auto";
    QTest::newRow("after a whole run") << "ended";
}

void TestHistory::stepBackOutsideSteppingDoesNothing()
{
    QFETCH(QString, state);
    if (state == u"auto") {
        Press(Qt::Key_F7);
        for (int k = 0; k < 5; ++k)
            form_->Timer1Timer(&form_->Timer1);
    } else if (state == u"ended") {
        Steps(StepsOfTheRun());
    }
    const Everything before = Seen(*form_);
    Press(Qt::Key_F4);
    Compare(Seen(*form_), before);
}

// Back and forth over the filling loop's writes: each m[k] drawn once, by its first write.
void TestHistory::drawsAreTakenOnce_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::newRow("random values") << false;
    QTest::newRow("chosen values") << true;
}

void TestHistory::drawsAreTakenOnce()
{
    QFETCH(bool, chosen);
    if (chosen)
        teaching_->values.Choose(FiveValues{2, 5, 4, 3, 3});
    const QStringList expected =
        chosen ? QStringList{"2", "5", "4", "?!", "?!"} : QStringList{"3", "5", "2", "?!", "?!"};
    // Three writes of m[k] are steps 3, 5 and 7.
    Steps(7);
    for (int round = 0; round < 3; ++round) {
        for (int k = 0; k < 5; ++k)
            Press(Qt::Key_F4);
        for (int k = 0; k < 5; ++k)
            Press(Qt::Key_F8);
        QStringList cells;
        for (int k = 1; k <= 5; ++k)
            cells << form_->mm[k]->text();
        QCOMPARE(cells, expected);
        QCOMPARE(random_->Calls(), chosen ? 0 : 3);
    }
    // A new run draws anew.
    Press(Qt::Key_F6);
    Steps(3);
    QCOMPARE(form_->mm[1]->text(), chosen ? QStringLiteral("2") : QStringLiteral("4"));
    QCOMPARE(random_->Calls(), chosen ? 0 : 4);
}

// A run paused after running by itself steps back as one stepped by hand.
void TestHistory::stepBackAfterPause()
{
    teaching_->values.Choose(FiveValues{3, 5, 2, 4, 5});
    Steps(6);
    const Everything afterSix = Seen(*form_);
    Press(Qt::Key_F6);
    Press(Qt::Key_F7);
    for (int k = 1; k < 7; ++k)
        form_->Timer1Timer(&form_->Timer1);
    form_->bbPauseAutoClick(nullptr);
    Press(Qt::Key_F4);
    Compare(Seen(*form_), afterSix);
}

LESSON_TEST_MAIN(TestHistory)
#include "tst_history.moc"
