/*
 * Drives TForm1's click and timer handlers by direct calls on an unshown form and checks how a run
 * moves between idle, stepping, auto-running and paused. Every test builds its form on a
 * SequenceRandom fed with `values`, so each form draws the same numbers. eventTable replays a list
 * of earlier events and then one more, and compares the five button flags, `Auto`, the timer and
 * the next step. Other tests mirror each event in a LessonModel and compare whole looks through
 * Observe, or check the timer's remaining interval.
 */
#include "LessonModel.h"
#include "SequenceRandom.h"
#include "TForm1Probe.h"
#include "TestMain.h"
#include "Unit1.h"
#include "platform/ControlColor.h"

#include <QLabel>

namespace
{

// The numbers given to every SequenceRandom and to LessonModel. Because of them, two forms built
// from equal sources behave identically, and the tick count and screen lines below stay fixed.
const QList<int> values{3, 5, 2, 4, 5};

// The five buttons as '1' (enabled) or '0': Start, Next, Stop, Auto, Pause.
QString Buttons(const TForm1& form)
{
    // The flags follow a fixed order. For example, "01101" means Next, Stop and Pause are enabled
    // and Start and Auto are not.
    QString flags;
    for (const QPushButton* button :
         {form.bbStart, form.bbNext, form.bbStop, form.bbAuto, form.bbPauseAuto})
        flags += button->isEnabled() ? u'1' : u'0';
    return flags;
}

enum class Event { Start, Next, Stop, Auto, Pause, Tick };

// Calls the handler itself, with the control as sender, as a click or timeout would. This skips
// the widget's enabled check, which only a real mouse click goes through.
void Fire(TForm1& form, Event event)
{
    switch (event) {
    case Event::Start:
        form.bbStartClick(form.bbStart);
        break;
    case Event::Next:
        form.bbNextClick(form.bbNext);
        break;
    case Event::Stop:
        form.bbStopClick(form.bbStop);
        break;
    case Event::Auto:
        form.bbAutoClick(form.bbAuto);
        break;
    case Event::Pause:
        form.bbPauseAutoClick(form.bbPauseAuto);
        break;
    case Event::Tick:
        form.Timer1Timer(&form.Timer1);
        break;
    }
}

} // namespace

// Needed so that Event and QList<Event> can serve as QTest data columns and be fetched with
// QFETCH.
Q_DECLARE_METATYPE(Event)

class TestRun : public QObject
{
    Q_OBJECT
private slots:
    void eventTable_data();
    void eventTable();
    void autoKeepsIntervalAlreadyRunning();
    void stopWithTickPendingStepsNoMore();
    void pauseNextsPauseGoesOnFromThere();
    void pauseRightAfterStartRunsItself();
    void pauseTwiceInAutoRunIsReversible();
    void autoAfterFinishedRunStartsAfresh();
    void lastNextActsAsStop();
};

void TestRun::eventTable_data()
{
    QTest::addColumn<QList<Event>>("before");
    QTest::addColumn<Event>("event");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<bool>("autoRun");
    QTest::addColumn<bool>("timer");
    QTest::addColumn<int>("nextStep");

    // `idle` is empty, so the event acts on a freshly built form. `stepping` is Start followed by
    // two Nexts, and `autoRunning` is Auto followed by two ticks.
    const QList<Event> idle, stepping{Event::Start, Event::Next, Event::Next};
    const QList<Event> autoRunning{Event::Auto, Event::Tick, Event::Tick};
    // In every row, Stop gives "10010", no timer and step 0. Pause swaps between manual stepping,
    // where Next is enabled and the timer is off, and auto-run, where Next is disabled and the
    // timer is on.
    QTest::newRow("idle: Start") << idle << Event::Start << "01101" << false << false << 1;
    QTest::newRow("idle: Auto") << idle << Event::Auto << "00101" << true << true << 1;
    QTest::newRow("stepping: Next") << stepping << Event::Next << "01101" << false << false << 2;
    QTest::newRow("stepping: Stop") << stepping << Event::Stop << "10010" << false << false << 0;
    QTest::newRow("stepping: Pause") << stepping << Event::Pause << "00101" << true << true << 3;
    QTest::newRow("auto-running: tick")
        << autoRunning << Event::Tick << "00101" << true << true << 2;
    QTest::newRow("auto-running: Pause")
        << autoRunning << Event::Pause << "01101" << false << false << 3;
    QTest::newRow("auto-running: Stop")
        << autoRunning << Event::Stop << "10010" << false << false << 0;
    QTest::newRow("paused auto run: Pause")
        << QList<Event>{Event::Auto, Event::Pause} << Event::Pause << "00101" << true << true << 1;
    QTest::newRow("paused auto run: Next")
        << QList<Event>{Event::Auto, Event::Pause} << Event::Next << "01101" << false << false << 2;
    QTest::newRow("Start after Stop")
        << QList<Event>{Event::Auto, Event::Stop} << Event::Start << "01101" << false << false << 1;
}

void TestRun::eventTable()
{
    QFETCH(QList<Event>, before);
    QFETCH(Event, event);
    QFETCH(QString, buttons);
    QFETCH(bool, autoRun);
    QFETCH(bool, timer);
    QFETCH(int, nextStep);
    // Each row gets its own random source and form, so no state carries over between rows.
    SequenceRandom random(values);
    TForm1 form(random);
    for (Event earlier : before)
        Fire(form, earlier);
    Fire(form, event);
    QCOMPARE(Buttons(form), buttons);
    QCOMPARE(form.Auto, autoRun);
    QCOMPARE(form.Timer1.Enabled(), timer);
    // TForm1Probe reads the step counter that the handlers advance, which no widget shows
    // directly.
    QCOMPARE(TForm1Probe(form).NextStep(), nextStep);
}

void TestRun::autoKeepsIntervalAlreadyRunning()
{
    SequenceRandom random(values);
    TForm1 form(random);
    // The timer is switched on by hand and 150 ms pass before Auto. Auto must keep that interval
    // running, not start a new one.
    form.Timer1.SetEnabled(true);
    QTest::qSleep(150);
    // Step 0 and the command itself both switch the timer on; neither restarts it.
    form.bbAutoClick(nullptr);
    QVERIFY(form.Timer1.Enabled());
    // The interval is 1000 ms. After 150 ms the remaining time is about 850, so any value of 880
    // or less shows no restart, with 30 ms of slack.
    QVERIFY2(form.Timer1.RemainingTime() <= 880, "switching on restarted the interval");
}

void TestRun::stopWithTickPendingStepsNoMore()
{
    SequenceRandom random(values);
    TForm1 form(random);
    form.bbAutoClick(nullptr);
    form.Timer1Timer(nullptr);
    QVERIFY(form.Timer1.Enabled());
    form.bbStopClick(nullptr);
    QVERIFY(!form.Timer1.Enabled());
    // -1 is what this Timer reports when it is not running.
    QCOMPARE(form.Timer1.RemainingTime(), -1);
    const Look stopped = Observe(form);
    // Lets any timeout that was already queued be delivered. If one ran after Stop, the look would
    // differ from `stopped`.
    QCoreApplication::processEvents();
    QCOMPARE(Observe(form), stopped);
    QCOMPARE(ScreenLines(form), QStringList{QStringLiteral("Программа закончена...")});
}

void TestRun::pauseNextsPauseGoesOnFromThere()
{
    SequenceRandom random(values);
    TForm1 form(random);
    LessonModel model(values);
    // Applies the same event to the form and to the model, then requires equal looks after every
    // step. The Button argument is ignored for ticks, so Button::Start only fills the slot.
    auto both = [&](Event event, Button button) {
        Fire(form, event);
        if (event == Event::Tick)
            model.Tick();
        else
            model.Click(button);
        QVERIFY2(Observe(form) == model.look(),
                 qPrintable(Differences(model.look(), Observe(form))));
    };
    both(Event::Auto, Button::Auto);
    for (int i = 0; i < 4; ++i)
        both(Event::Tick, Button::Start);
    both(Event::Pause, Button::Pause);
    // Captured at the pause so the Nexts that follow can be shown to change x.
    const QString xBefore = form.xx->text();
    QVERIFY(!form.Timer1.Enabled());
    for (int i = 0; i < 3; ++i)
        both(Event::Next, Button::Next);
    QCOMPARE(TForm1Probe(form).NextStep(), 2);
    QCOMPARE(form.xx->text(), QStringLiteral("4"));
    QVERIFY(xBefore != form.xx->text());
    both(Event::Pause, Button::Pause);
    // Resuming with Pause starts a fresh interval: more than 900 of the 1000 ms remain. This
    // differs from Auto joining a timer that is already running.
    QVERIFY(form.Timer1.RemainingTime() > 900);
    both(Event::Tick, Button::Start);
    QCOMPARE(TForm1Probe(form).NextStep(), 3);
    QCOMPARE(form.m4->text(), QStringLiteral("4"));
    // Ticks until the run switches its own timer off. The finished screen then holds four lines.
    while (form.Timer1.Enabled())
        both(Event::Tick, Button::Start);
    QCOMPARE(ScreenLines(form).size(), 4);
}

// Pause straight after Start switches to auto-run at once, with a full interval, and code6
// highlighted. One tick moves the highlight to code7 and the step to 2, and the timer stays on.
void TestRun::pauseRightAfterStartRunsItself()
{
    SequenceRandom random(values);
    TForm1 form(random);
    form.bbStartClick(nullptr);
    form.bbPauseAutoClick(nullptr);
    QCOMPARE(Buttons(form), QStringLiteral("00101"));
    QVERIFY(form.Auto);
    QVERIFY(form.Timer1.Enabled());
    QVERIFY(form.Timer1.RemainingTime() > 900);
    QCOMPARE(Color(*form.code6), ToQColor(clYellow));
    form.Timer1Timer(nullptr);
    QCOMPARE(Color(*form.code7), ToQColor(clYellow));
    QCOMPARE(TForm1Probe(form).NextStep(), 2);
    QVERIFY(form.Timer1.Enabled());
}

void TestRun::pauseTwiceInAutoRunIsReversible()
{
    SequenceRandom random(values);
    TForm1 form(random);
    form.bbAutoClick(nullptr);
    form.Timer1Timer(nullptr);
    const Look running = Observe(form);
    form.bbPauseAutoClick(nullptr);
    // A paused look differs from the running one only in autoRun, the timer and Next (index 1 of
    // `buttons`) becoming enabled. The second Pause must restore the running look exactly.
    Look paused = running;
    paused.autoRun = false;
    paused.timer = false;
    paused.buttons[1] = true;
    QCOMPARE(Observe(form), paused);
    QCOMPARE(form.bbPauseAuto->text(), QStringLiteral("Pause"));
    form.bbPauseAutoClick(nullptr);
    QCOMPARE(Observe(form), running);
}

void TestRun::autoAfterFinishedRunStartsAfresh()
{
    SequenceRandom random(values);
    TForm1 form(random);
    form.bbAutoClick(nullptr);
    int ticks = 0;
    while (form.Timer1.Enabled()) {
        form.Timer1Timer(nullptr);
        ++ticks;
    }
    // With these values, a whole auto run from step 0 takes 37 ticks. Other values would change
    // the count, because the loops and the comparison in the listing take different paths.
    QCOMPARE(ticks, 37);
    QCOMPARE(Buttons(form), QStringLiteral("10010"));
    QCOMPARE(ScreenLines(form).size(), 4);
    // Auto on a finished run clears the screen and starts again from step 1, rather than going on
    // from the end.
    form.bbAutoClick(nullptr);
    QCOMPARE(ScreenLines(form), QStringList());
    QCOMPARE(TForm1Probe(form).NextStep(), 1);
    QCOMPARE(Color(*form.code6), ToQColor(clYellow));
    QVERIFY(form.Timer1.Enabled());
}

void TestRun::lastNextActsAsStop()
{
    SequenceRandom random(values);
    TForm1 byNext(random);
    byNext.bbStartClick(nullptr);
    // Both forms come from equal random sources and are stepped to the same final step, 15. One
    // then takes Next and the other Stop, and their looks must be identical.
    while (TForm1Probe(byNext).NextStep() != 15)
        byNext.bbNextClick(nullptr);
    SequenceRandom same(values);
    TForm1 byStop(same);
    byStop.bbStartClick(nullptr);
    while (TForm1Probe(byStop).NextStep() != 15)
        byStop.bbNextClick(nullptr);
    byNext.bbNextClick(nullptr);
    byStop.bbStopClick(nullptr);
    QCOMPARE(Observe(byNext), Observe(byStop));
    QCOMPARE(ScreenLines(byNext).value(2), QStringLiteral("Его индекс = 2"));
    QCOMPARE(ScreenLines(byNext).value(3), QStringLiteral("Программа закончена..."));
}

LESSON_TEST_MAIN(TestRun)
#include "tst_run.moc"
