/*
 * Checks the lesson window's keyboard commands and its copying of the listing. Each test builds
 * its own TForm1 on a SequenceRandom that hands out fixed values, and usually on a
 * RecordingClipboard that stores copies instead of using the system. Keys are sent as real events,
 * and the window is compared through Observe and Differences with a LessonModel fed the same
 * commands. KeySpy tells whether a key was taken as a command or reached Memo1, and
 * FailingClipboard makes copying throw so the error box can be checked. init recreates the random
 * source and clears recorded copies before every test, so each test starts from the first value.
 */
#include "LessonModel.h"
#include "RecordingClipboard.h"
#include "SequenceRandom.h"
#include "TForm1Probe.h"
#include "TestMain.h"
#include "Unit1.h"
#include "platform/TextClipboard.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <memory>

namespace
{

// The array the run fills, handed out in order. Its maximum, 5, first occurs at index 2.
const QList<int> values{3, 5, 2, 4, 5};

const QString listing = QString::fromUtf8("program lab1;\r\n"
                                          "var\r\n"
                                          "  m: array[1..5] of integer;\r\n"
                                          "  x, imax: integer;\r\n"
                                          "begin\r\n"
                                          "  randomize;\r\n"
                                          "  for x := 1 to 5 do \r\n"
                                          "    m[x] := random(4)+2;\r\n"
                                          "  for x := 1 to 5 do \r\n"
                                          "    write(m[x]:5);\r\n"
                                          "  writeln;\r\n"
                                          "  imax := 1;\r\n"
                                          "  for x := 2 to 5 do\r\n"
                                          "    if m[x] > m[imax] then\r\n"
                                          "      imax  :=  x;\r\n"
                                          "  writeln('Максимум = ', m[imax]);\r\n"
                                          "  writeln('Его индекс = ', imax);\r\n"
                                          "end.\r\n");

// Every copy throws. canOpen chooses the error: true gives out-of-resources, and false gives
// cannot-open with the reason text.
class FailingClipboard final : public TextClipboard
{
public:
    explicit FailingClipboard(bool canOpen) : canOpen_(canOpen) {}
    void SetAsText(const QString&) override
    {
        if (canOpen_)
            throw ClipboardError::OutOfResources();
        throw ClipboardError::CannotOpen(
            QStringLiteral("The clipboard is held open by another program. "));
    }

private:
    bool canOpen_;
};

// Records the keys whose presses reach a control.
class KeySpy : public QObject
{
public:
    // The filter returns false, so every key still reaches Memo1. A key taken as a command before
    // delivery never appears in keys.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent*>(event)->key();
        return false;
    }
    QList<int> keys;
};

} // namespace

Q_DECLARE_METATYPE(RunState)
Q_DECLARE_METATYPE(Qt::Key)

class TestKeys : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void keyTable_data();
    void keyTable();
    void heldF8StepsOncePerRepeat();
    void copyIgnoresSelection();
    void copiedTextIsExact();
    void systemClipboardReplacesEveryFormat();
    void copyDuringAutoRunLeavesRun();
    void clipboardFailureShowsError_data();
    void clipboardFailureShowsError();
    void otherScriptMatchesByKeyPosition_data();
    void otherScriptMatchesByKeyPosition();
    void enterPressesFocusedButton_data();
    void enterPressesFocusedButton();
    void focusAfterLastStepGoesToWindow();

private:
    void Show(TForm1& form);

    // The random source is rebuilt in init so every test's sequence starts again from 3.
    std::unique_ptr<SequenceRandom> random_;
    // The clipboard lives across tests, which is why init empties its copies.
    RecordingClipboard clipboard_;
};

void TestKeys::init()
{
    random_ = std::make_unique<SequenceRandom>(values);
    clipboard_.copies.clear();
}

void TestKeys::cleanup()
{
    random_.reset();
}

void TestKeys::Show(TForm1& form)
{
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Memo1 holds the focus at the start, so keys sent to it exercise the window's command
    // handling.
    QCOMPARE(QApplication::focusWidget(), form.Memo1);
}

void TestKeys::keyTable_data()
{
    QTest::addColumn<RunState>("state");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("command"); // a Button, -1 for a copy, -2 for no command
    QTest::addColumn<bool>("consumed");

    // The negative values for copy and nothing cannot collide with a Button, whose values are cast
    // to non-negative ints here.
    const int none = Qt::NoModifier, copy = -1, nothing = -2;
    const int start = int(Button::Start), next = int(Button::Next), stop = int(Button::Stop),
              autoRun = int(Button::Auto);
    // Every state gets the same ten keys. The five plain commands are consumed whatever they do,
    // and the five with an extra modifier must pass through to Memo1. That makes thirty rows.
    const std::pair<RunState, const char*> states[] = {{RunState::Idle, "idle"},
                                                       {RunState::Stepping, "stepping"},
                                                       {RunState::AutoRunning, "auto"}};
    for (const auto& [state, name] : states) {
        QTest::addRow("%s: F5", name) << state << Qt::Key_F5 << none << start << true;
        QTest::addRow("%s: F8", name) << state << Qt::Key_F8 << none << next << true;
        QTest::addRow("%s: F6", name) << state << Qt::Key_F6 << none << stop << true;
        QTest::addRow("%s: F7", name) << state << Qt::Key_F7 << none << autoRun << true;
        QTest::addRow("%s: Ctrl+C", name)
            << state << Qt::Key_C << int(Qt::ControlModifier) << copy << true;
        QTest::addRow("%s: Shift+F5", name)
            << state << Qt::Key_F5 << int(Qt::ShiftModifier) << nothing << false;
        QTest::addRow("%s: Ctrl+F8", name)
            << state << Qt::Key_F8 << int(Qt::ControlModifier) << nothing << false;
        QTest::addRow("%s: Alt+F7", name)
            << state << Qt::Key_F7 << int(Qt::AltModifier) << nothing << false;
        QTest::addRow("%s: Alt+F6", name)
            << state << Qt::Key_F6 << int(Qt::AltModifier) << nothing << false;
        QTest::addRow("%s: Ctrl+Shift+C", name)
            << state << Qt::Key_C << int(Qt::ControlModifier | Qt::ShiftModifier) << nothing
            << false;
    }
}

// A real key event on the focused screen; the reference model gives the effect.
void TestKeys::keyTable()
{
    QFETCH(RunState, state);
    QFETCH(Qt::Key, key);
    QFETCH(int, modifiers);
    QFETCH(int, command);
    QFETCH(bool, consumed);

    TForm1 form(*random_, clipboard_);
    LessonModel model(values);
    Show(form);
    // Stepping here means Start followed by one Next, so the run has moved past its first step.
    if (state == RunState::Stepping) {
        form.bbStartClick(nullptr);
        model.Click(Button::Start);
        form.bbNextClick(nullptr);
        model.Click(Button::Next);
    } else if (state == RunState::AutoRunning) {
        form.bbAutoClick(nullptr);
        model.Click(Button::Auto);
    }
    KeySpy spy;
    form.Memo1->installEventFilter(&spy);

    QTest::keyClick(form.Memo1, key, Qt::KeyboardModifiers(modifiers));

    // Only a command row is applied to the model. Copy and no-command rows leave the model as it
    // was.
    if (command >= 0)
        model.Key(Button(command));
    QVERIFY2(Observe(form) == model.look(), qPrintable(Differences(model.look(), Observe(form))));
    QCOMPARE(clipboard_.copies.size(), command == -1 ? 1 : 0);
    // A consumed key never reaches the spy, and a passed key reaches it exactly once.
    QCOMPARE(spy.keys.count(key), consumed ? 0 : 1);
}

void TestKeys::heldF8StepsOncePerRepeat()
{
    TForm1 form(*random_, clipboard_);
    LessonModel model(values);
    Show(form);
    QTest::keyClick(form.Memo1, Qt::Key_F5);
    model.Click(Button::Start);
    // The first press is not an auto-repeat and the 45 that follow are. Each one must step exactly
    // once, like one Next in the model.
    QTest::simulateEvent(form.Memo1, true, Qt::Key_F8, Qt::NoModifier, QString(), false);
    model.Key(Button::Next);
    for (int repeat = 0; repeat < 45; ++repeat) {
        QTest::simulateEvent(form.Memo1, true, Qt::Key_F8, Qt::NoModifier, QString(), true);
        model.Key(Button::Next);
        QVERIFY2(Observe(form) == model.look(),
                 qPrintable(QStringLiteral("repeat %1: %2")
                                .arg(repeat)
                                .arg(Differences(model.look(), Observe(form)))));
    }
    // With these values the run ends after 37 Next steps, so the last nine repeats come after the
    // end and must not print the end line again.
    QTest::simulateEvent(form.Memo1, false, Qt::Key_F8, Qt::NoModifier, QString(), false);
    QVERIFY(form.bbStart->isEnabled());
    QCOMPARE(ScreenLines(form).count(QStringLiteral("Программа закончена...")), 1);
}

void TestKeys::copyIgnoresSelection()
{
    TForm1 form(*random_, clipboard_);
    Show(form);
    // Start and Stop put text on the screen, so there is something to select.
    form.bbStartClick(nullptr);
    form.bbStopClick(nullptr);
    form.Memo1->selectAll();
    QVERIFY(form.Memo1->textCursor().hasSelection());
    QTest::keyClick(form.Memo1, Qt::Key_C, Qt::ControlModifier);
    // The copy is the listing, not the selected screen text, and the selection is left in place.
    QCOMPARE(clipboard_.copies, QStringList{listing});
    QVERIFY(form.Memo1->textCursor().hasSelection());
}

void TestKeys::copiedTextIsExact()
{
    TForm1 form(*random_, clipboard_);
    // The action is run directly on a window that is never shown.
    form.ACopyCodeExecute(form.ACopyCode);
    QCOMPARE(clipboard_.copies.size(), 1);
    const QString text = clipboard_.copies.first();
    QCOMPARE(text.size(), 357);
    QCOMPARE(text, listing);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 19);
    QCOMPARE(lines.last(), QString());
    QCOMPARE(lines[6], QStringLiteral("  for x := 1 to 5 do "));
    QCOMPARE(lines[8], lines[6]);
    QCOMPARE(lines[14], QStringLiteral("      imax  :=  x;"));
    QVERIFY(lines[15].contains(QStringLiteral("Максимум")));
    QCOMPARE(text.count(u'\n'), 18);
    QCOMPARE(text.count(u'\r'), 18);
}

void TestKeys::systemClipboardReplacesEveryFormat()
{
#ifdef Q_OS_WIN
    // There the copy goes to the system clipboard, which the offscreen platform does not
    // show; the Windows end-to-end test reads it as another program does.
    QSKIP("the system clipboard of Windows is tested end to end");
#endif
    // Without a clipboard argument the form copies to the system clipboard.
    TForm1 form(*random_);
    auto* earlier = new QMimeData;
    earlier->setHtml(QStringLiteral("<b>earlier</b>"));
    earlier->setData(QStringLiteral("application/x-earlier"), "x");
    // The clipboard takes ownership of earlier. The copy must replace all of its formats and leave
    // only the plain listing.
    QGuiApplication::clipboard()->setMimeData(earlier);
    form.ACopyCodeExecute(nullptr);
    const QMimeData* now = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(now->text(), listing);
    QVERIFY(!now->hasHtml());
    QVERIFY(!now->hasFormat(QStringLiteral("application/x-earlier")));
}

void TestKeys::copyDuringAutoRunLeavesRun()
{
    TForm1 form(*random_, clipboard_);
    Show(form);
    form.bbAutoClick(nullptr);
    // Six timer ticks put the automatic run part way through.
    for (int i = 0; i < 6; ++i)
        form.Timer1Timer(nullptr);
    const Look running = Observe(form);
    const int remaining = form.Timer1.RemainingTime();
    QTest::keyClick(form.Memo1, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard_.copies.size(), 1);
    QCOMPARE(Observe(form), running);
    // The copy neither restarts nor stops the timer. Its remaining time only shrinks, by less than
    // 200 ms of slack for the test's own work.
    QVERIFY(form.Timer1.RemainingTime() <= remaining);
    QVERIFY(form.Timer1.RemainingTime() > remaining - 200);
}

void TestKeys::clipboardFailureShowsError_data()
{
    QTest::addColumn<bool>("canOpen");
    QTest::addColumn<QString>("message");
    QTest::newRow("clipboard held by another program")
        << false << "Cannot open clipboard: The clipboard is held open by another program";
    QTest::newRow("data refused") << true << "Out of system resources";
}

void TestKeys::clipboardFailureShowsError()
{
    QFETCH(bool, canOpen);
    QFETCH(QString, message);
    FailingClipboard failing(canOpen);
    TForm1 form(*random_, failing);
    Show(form);
    form.bbAutoClick(nullptr);
    form.Timer1Timer(nullptr);
    const Look running = Observe(form);

    QTest::keyClick(form.Memo1, Qt::Key_C, Qt::ControlModifier);
    // The QPointer turns null when the box is destroyed, which lets the test wait for the box to
    // go after closing it.
    QPointer<QMessageBox> box = static_cast<Application*>(QCoreApplication::instance())->ErrorBox();
    QVERIFY(box);
    QCOMPARE(box->text(), message);
    QCOMPARE(Observe(form), running);
    // The open box does not stop the automatic run.
    QVERIFY(form.Timer1.Enabled());

    // The run goes on behind the open box, and the window still takes its keys.
    form.Timer1Timer(nullptr);
    QVERIFY(Observe(form) != running);
    box->close();
    QTRY_VERIFY(!box);
    // The window is activated again because the box held the focus. F6 then stops the run.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(form.Memo1, Qt::Key_F6);
    QVERIFY(form.bbStart->isEnabled());
    QVERIFY(!form.Timer1.Enabled());
}

void TestKeys::otherScriptMatchesByKeyPosition_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("scanCode");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("copies");
    // X key codes: 54 is the key labelled C, 55 the one labelled V.
    QTest::newRow("Ctrl and Cyrillic es on the C key")
        << 0x421 << "с" << 54 << Qt::KeyboardModifiers(Qt::ControlModifier) << 1;
    QTest::newRow("Ctrl and Cyrillic em on the V key")
        << 0x41c << "м" << 55 << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
    QTest::newRow("Ctrl+Shift and Cyrillic es on the C key")
        << 0x421 << "С" << 54 << (Qt::ControlModifier | Qt::ShiftModifier) << 0;
    QTest::newRow("Cyrillic es alone") << 0x421 << "с" << 54 << Qt::KeyboardModifiers() << 0;
}

// With only a Cyrillic layout, Ctrl and the key labelled C still copy.
void TestKeys::otherScriptMatchesByKeyPosition()
{
#ifdef Q_OS_WIN
    QSKIP("Windows hands shortcuts the key's virtual-key code in every layout");
#endif
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, scanCode);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, copies);
    TForm1 form(*random_, clipboard_);
    Show(form);
    // The key's position travels as the native scan code, with no virtual key and no native
    // modifiers. Only the position can identify the C key here.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, quint32(scanCode), 0, 0, text);
    QApplication::sendEvent(form.Memo1, &press);
    QCOMPARE(clipboard_.copies.size(), copies);
}

void TestKeys::enterPressesFocusedButton_data()
{
    QTest::addColumn<RunState>("state");
    QTest::addColumn<QString>("button");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("nextStep");
    QTest::addColumn<bool>("autoRun");
    // nextStep is NextStep after the press. Start sets it to 1, Next moves it from 1 to 2, and
    // Stop clears it to 0. autoRun is the form's Auto flag, which both Auto and Pause set here.
    QTest::newRow("Return on Start") << RunState::Idle << "bbStart" << Qt::Key_Return << 1 << false;
    QTest::newRow("keypad Enter on Auto")
        << RunState::Idle << "bbAuto" << Qt::Key_Enter << 1 << true;
    QTest::newRow("Return on Next")
        << RunState::Stepping << "bbNext" << Qt::Key_Return << 2 << false;
    QTest::newRow("Return on Pause")
        << RunState::Stepping << "bbPauseAuto" << Qt::Key_Return << 1 << true;
    QTest::newRow("Return on Stop")
        << RunState::Stepping << "bbStop" << Qt::Key_Return << 0 << false;
}

void TestKeys::enterPressesFocusedButton()
{
    QFETCH(RunState, state);
    QFETCH(QString, button);
    QFETCH(Qt::Key, key);
    QFETCH(int, nextStep);
    QFETCH(bool, autoRun);
    TForm1 form(*random_, clipboard_);
    Show(form);
    if (state == RunState::Stepping)
        form.bbStartClick(nullptr);
    auto* focused = form.findChild<QPushButton*>(button);
    focused->setFocus();
    QCOMPARE(QApplication::focusWidget(), focused);
    // The keypad Enter is sent with KeypadModifier, as real keypad keys are.
    QTest::keyClick(focused, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(TForm1Probe(form).NextStep(), nextStep);
    QCOMPARE(form.Auto, autoRun);
}

// Space on Next through a whole run: the step that ends it leaves the focus with the
// window, so the press after it starts nothing, and the keys still work.
void TestKeys::focusAfterLastStepGoesToWindow()
{
    TForm1 form(*random_, clipboard_);
    Show(form);
    form.bbStartClick(nullptr);
    form.bbNext->setFocus();
    int presses = 0;
    // Capping the presses at 100 makes a Next that never disables fail instead of hanging.
    while (form.bbNext->isEnabled() && presses < 100) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        ++presses;
    }
    QVERIFY(form.bbStart->isEnabled());
    // Once the run has ended, the focus is on the form itself rather than a button, so the next
    // Space presses nothing.
    QCOMPARE(QApplication::focusWidget(), &form);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(form.bbStart->isEnabled());
    QCOMPARE(ScreenLines(form).last(), QStringLiteral("Программа закончена..."));
    QCOMPARE(ScreenLines(form).count(QStringLiteral("Программа закончена...")), 1);
    // F5 still starts a new run after this, and the new run begins at step 1.
    QTest::keyClick(&form, Qt::Key_F5);
    QVERIFY(form.bbNext->isEnabled());
    QCOMPARE(TForm1Probe(form).NextStep(), 1);
}

LESSON_TEST_MAIN(TestKeys)
#include "tst_keys.moc"
