// Long random sequences of user events on the window of another program, against the
// program's reference model: clicks on every button, enabled or not; the run keys and
// their modified forms; timer ticks; copies; F4; lines typed, good and bad, and Escape
// while a read waits; F3's trace table and its close button; back to the lesson and the
// program shown anew. After every event the window, and the trace table once it exists,
// must look as the model says.
//   LESSON_SOAK_EVENTS=N  events per seed (default 3000)
//   LESSON_SOAK_SEEDS=N   seeds, counted from 1 (default 3)
#include "ProgramModel.h"
#include "RandomSequences.h"
#include "RecordingClipboard.h"
#include "SequenceRandom.h"
#include "TestMain.h"
#include "Unit1.h"
#include "additions/Teaching.h"
#include "additions/TraceWindow.h"
#include "programwindow/ProgramWindow.h"

#include <random>

namespace
{

// A read, random values, a for, a while with an if and its else, and two ways to stop
// with a run-time error: a bad number typed, and n = 2.
const QString program = QStringLiteral("program mix;\n"
                                       "var\n"
                                       "  a: array[1..4] of integer;\n"
                                       "  i, n, s: integer;\n"
                                       "begin\n"
                                       "  write('n = ');\n"
                                       "  readln(n);\n"
                                       "  s := 0;\n"
                                       "  for i := 1 to 4 do\n"
                                       "    a[i] := random(4) + n;\n"
                                       "  i := 1;\n"
                                       "  while i <= 4 do\n"
                                       "  begin\n"
                                       "    if a[i] > 3 then\n"
                                       "      s := s + a[i]\n"
                                       "    else\n"
                                       "      s := s - 1;\n"
                                       "    i := i + 1;\n"
                                       "  end;\n"
                                       "  writeln('s = ', s, ' ', 10 div (n - 2));\n"
                                       "end.\n");
const QStringList typings = {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral(" 4 "),
                             QStringLiteral("2"), QStringLiteral("x")};

enum class Kind {
    Click,
    Key,
    ModifiedKey,
    Tick,
    Copy,
    StepBack,
    Type,
    Escape,
    Trace,
    CloseTrace,
    Again
};

struct Event {
    Kind kind;
    int which = 0; // Start, Next, Stop, Auto, Pause; for Type, the line typed
    QString Describe() const
    {
        static const char* names[] = {"Start", "Next", "Stop", "Auto", "Pause"};
        switch (kind) {
        case Kind::Click:
            return QStringLiteral("click %1").arg(QLatin1String(names[which]));
        case Kind::Key:
            return QStringLiteral("key of %1").arg(QLatin1String(names[which]));
        case Kind::ModifiedKey:
            return QStringLiteral("modified key of %1").arg(QLatin1String(names[which]));
        case Kind::Tick:
            return QStringLiteral("tick");
        case Kind::Copy:
            return QStringLiteral("Ctrl+C");
        case Kind::StepBack:
            return QStringLiteral("F4");
        case Kind::Type:
            return QStringLiteral("type '%1' and Enter").arg(typings[which]);
        case Kind::Escape:
            return QStringLiteral("Escape");
        case Kind::Trace:
            return QStringLiteral("F3");
        case Kind::CloseTrace:
            return QStringLiteral("close the trace table");
        case Kind::Again:
            return QStringLiteral("Ctrl+U, then the program again");
        }
        return {};
    }
};

const QList<int> values{4, 2, 5, 5, 3, 2, 3, 4, 5, 2, 2, 3};
const Qt::Key keys[] = {Qt::Key_F5, Qt::Key_F8, Qt::Key_F6, Qt::Key_F7};

std::vector<Event> RandomEvents(unsigned seed, int count)
{
    std::mt19937 engine(seed);
    std::discrete_distribution<int> kinds({30, 15, 5, 45, 4, 20, 15, 2, 3, 2, 2});
    std::uniform_int_distribution<int> buttons(0, 4), typed(0, int(typings.size()) - 1);
    std::vector<Event> events;
    for (int i = 0; i < count; ++i) {
        Event event{Kind(kinds(engine)), buttons(engine)};
        if (event.kind == Kind::Type)
            event.which = typed(engine);
        if ((event.kind == Kind::Key || event.kind == Kind::ModifiedKey) && event.which == 4)
            event.which = 1; // Pause has no key
        events.push_back(event);
    }
    return events;
}

QString TraceDifferences(const TraceWindow* window, bool open, const ProgramModel& model)
{
    if (!window)
        return open ? QStringLiteral("F3 made no trace table") : QString();
    if (window->isVisible() != open)
        return QStringLiteral("trace table shown: expected %1").arg(open);
    const TraceModel& table = window->model;
    if (table.rowCount() != int(model.trace().size()))
        return QStringLiteral("trace rows: expected %1, got %2")
            .arg(model.trace().size())
            .arg(table.rowCount());
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table.columnCount(); ++column)
            cells << table.index(row, column).data().toString();
        if (cells != model.trace()[std::size_t(row)])
            return QStringLiteral("trace row %1: expected [%2], got [%3]")
                .arg(row + 1)
                .arg(model.trace()[std::size_t(row)].join(u'|'), cells.join(u'|'));
    }
    return {};
}

std::pair<int, QString> Replay(const std::vector<Event>& events)
{
    SequenceRandom random(values);
    RecordingClipboard clipboard;
    ChosenValues chosen(random);
    RunDraws draws(chosen);
    TForm1 form(draws, clipboard);
    Teaching teaching(form, chosen, draws, clipboard);
    form.show();
    const Compiled compiled = Compile(SourceText{program});
    ProgramModel model(compiled.program, values);
    ProgramWindow* window = nullptr;
    auto showProgram = [&] {
        teaching.programs.Show(compiled.program, QStringLiteral("mix"));
        window = teaching.programs.Window();
        // The test delivers the ticks; the real timer must not step on its own.
        QObject::disconnect(&window->timer, &Timer::OnTimer, window, nullptr);
        return QTest::qWaitForWindowActive(window);
    };
    if (!showProgram())
        return {0, QStringLiteral("the window did not become active")};
    bool traceOpen = false;
    int copies = 0;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Event& event = events[i];
        QPushButton* buttons[] = {window->bbStart, window->bbNext, window->bbStop, window->bbAuto,
                                  window->bbPauseAuto};
        QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        switch (event.kind) {
        case Kind::Click:
            QTest::mouseClick(buttons[event.which], Qt::LeftButton);
            model.Click(Button(event.which));
            break;
        case Kind::Key:
            QTest::keyClick(focused, keys[event.which]);
            model.Key(Button(event.which));
            break;
        case Kind::ModifiedKey:
            QTest::keyClick(focused, keys[event.which],
                            event.which % 2 ? Qt::ControlModifier : Qt::ShiftModifier);
            break;
        case Kind::Tick:
            if (window->timer.Enabled())
                window->TimerTick();
            model.Tick();
            break;
        case Kind::Copy:
            QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier);
            ++copies;
            break;
        case Kind::StepBack:
            QTest::keyClick(focused, Qt::Key_F4);
            model.StepBack();
            break;
        case Kind::Type:
            // Only into a screen that waits: elsewhere Enter presses the focused button.
            if (window->WaitsForInput()) {
                QTest::keyClicks(window->Memo1, typings[event.which]);
                QTest::keyClick(window->Memo1, Qt::Key_Return);
                model.Type(typings[event.which]);
            }
            break;
        case Kind::Escape:
            if (window->WaitsForInput()) {
                QTest::keyClick(window->Memo1, Qt::Key_Escape);
                model.Escape();
            }
            break;
        case Kind::Trace:
            QTest::keyClick(focused, Qt::Key_F3);
            traceOpen = true;
            break;
        case Kind::CloseTrace:
            if (TraceWindow* trace = teaching.trace.Window())
                trace->close();
            traceOpen = false;
            break;
        case Kind::Again:
            if (window->bbStart->isEnabled()) {
                QTest::keyClick(focused, Qt::Key_U, Qt::ControlModifier);
                if (teaching.programs.Window())
                    return {int(i), QStringLiteral("Ctrl+U left the program in front")};
                if (!showProgram())
                    return {int(i), QStringLiteral("the window did not become active")};
                model.ShownAnew();
            }
            break;
        }
        const ProgramLook actual = Observe(*window);
        if (!(actual == model.look()))
            return {int(i), Differences(model.look(), actual)};
        if (clipboard.copies.size() != copies ||
            (copies > 0 &&
             clipboard.copies.last() != QString(program).replace(u'\n', QStringLiteral("\r\n"))))
            return {int(i), QStringLiteral("copies: expected %1, got %2")
                                .arg(copies)
                                .arg(clipboard.copies.size())};
        if (const QString why = TraceDifferences(teaching.trace.Window(), traceOpen, model);
            !why.isEmpty())
            return {int(i), why};
    }
    return {-1, QString()};
}

} // namespace

class TestProgramRandom : public QObject
{
    Q_OBJECT
private slots:
    void randomSequences_data();
    void randomSequences();
};

void TestProgramRandom::randomSequences_data()
{
    AddSeedRows();
}

void TestProgramRandom::randomSequences()
{
    QFETCH(unsigned, seed);
    CheckSequence(seed, RandomEvents(seed, SoakEvents()), Replay);
}

LESSON_TEST_MAIN(TestProgramRandom)
#include "tst_program_random.moc"
