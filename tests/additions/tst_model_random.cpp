// Long random sequences of user events against the reference model: clicks on every
// button, enabled or not; the keys of the key table and their modified forms; timer
// ticks; copies; the exercise mode's F9, clicks on every listing line, line numbers typed
// and Enter or Escape, and the end of a wrong guess's flash; F2's values; F4's step back;
// F3's trace table and its close button. After every event the window, and the trace
// table once it exists, must look as the model says.
//   LESSON_SOAK_EVENTS=N  events per seed (default 3000)
//   LESSON_SOAK_SEEDS=N   seeds, counted from 1 (default 3)
#include "RandomSequences.h"
#include "RecordingClipboard.h"
#include "SequenceRandom.h"
#include "TeachingModel.h"
#include "TestMain.h"
#include "Unit1.h"
#include "additions/RunDraws.h"
#include "additions/Teaching.h"
#include "additions/TraceWindow.h"
#include "additions/ValuesDialog.h"

#include <QComboBox>
#include <QPushButton>
#include <memory>
#include <random>

namespace
{

enum class Kind {
    Click,
    Key,
    ModifiedKey,
    Tick,
    Copy,
    Exercise,
    Line,
    FlashEnd,
    Typed,
    Dropped,
    Values,
    StepBack,
    Trace,
    CloseTrace
};

struct Event {
    Kind kind;
    int button = 0; // Start, Next, Stop, Auto, Pause; for Line and Typed, the line 1 to 18
    QString Describe() const
    {
        static const char* names[] = {"Start", "Next", "Stop", "Auto", "Pause"};
        switch (kind) {
        case Kind::Click:
            return QStringLiteral("click %1").arg(names[button]);
        case Kind::Key:
            return QStringLiteral("key of %1").arg(names[button]);
        case Kind::ModifiedKey:
            return QStringLiteral("modified key of %1").arg(names[button]);
        case Kind::Tick:
            return QStringLiteral("tick");
        case Kind::Copy:
            return QStringLiteral("Ctrl+C");
        case Kind::Exercise:
            return QStringLiteral("F9");
        case Kind::Line:
            return QStringLiteral("click line %1").arg(button);
        case Kind::FlashEnd:
            return QStringLiteral("flash ends");
        case Kind::Typed:
            return QStringLiteral("type %1 and Enter").arg(button);
        case Kind::Dropped:
            return QStringLiteral("type a digit and Escape");
        case Kind::Values:
            return button == 0 ? QStringLiteral("F2, random values")
                               : QStringLiteral("F2, ready case %1").arg(button);
        case Kind::StepBack:
            return QStringLiteral("F4");
        case Kind::Trace:
            return QStringLiteral("F3");
        case Kind::CloseTrace:
            return QStringLiteral("close the trace table");
        }
        return {};
    }
};

const QList<int> values{4, 2, 5, 5, 3, 2, 3, 4, 5, 2, 2, 3};

std::vector<Event> RandomEvents(unsigned seed, int count)
{
    std::mt19937 engine(seed);
    std::discrete_distribution<int> kinds({30, 15, 5, 45, 5, 3, 25, 5, 15, 3, 4, 20, 2, 1});
    std::uniform_int_distribution<int> buttons(0, 4), lines(1, 18);
    std::uniform_int_distribution<int> cases(0, int(ReadyCases().size()));
    std::vector<Event> events;
    for (int i = 0; i < count; ++i) {
        Event event{Kind(kinds(engine)), buttons(engine)};
        if (event.kind == Kind::Line || event.kind == Kind::Typed)
            event.button = lines(engine);
        if (event.kind == Kind::Values)
            event.button = cases(engine);
        if ((event.kind == Kind::Key || event.kind == Kind::ModifiedKey) && event.button == 4)
            event.button = 1; // Pause has no key
        events.push_back(event);
    }
    return events;
}

const Qt::Key keys[] = {Qt::Key_F5, Qt::Key_F8, Qt::Key_F6, Qt::Key_F7};

// How the trace table differs from the model's, once F3 has made it; empty if not at all.
QString TraceDifferences(const TraceWindow* window, const TeachingModel& model)
{
    if (!window)
        return model.traceOpen() ? QStringLiteral("F3 made no trace table") : QString();
    if (window->isVisible() != model.traceOpen())
        return QStringLiteral("trace table shown: expected %1").arg(model.traceOpen());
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

// Replays `events` on a fresh window and model; the index of the first event after which
// they differ, with the differences, or -1.
std::pair<int, QString> Replay(const std::vector<Event>& events)
{
    SequenceRandom random(values);
    RecordingClipboard clipboard;
    ChosenValues chosen(random);
    RunDraws draws(chosen);
    TForm1 form(draws, clipboard);
    Teaching teaching(form, chosen, draws);
    // The test delivers the ticks; the real timer must not step on its own.
    QObject::disconnect(&form.Timer1, &Timer::OnTimer, &form, nullptr);
    form.show();
    if (!QTest::qWaitForWindowActive(&form))
        return {0, QStringLiteral("the window did not become active")};
    TeachingModel model(values);
    int copies = 0;
    QPushButton* buttons[] = {form.bbStart, form.bbNext, form.bbStop, form.bbAuto,
                              form.bbPauseAuto};
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Event& event = events[i];
        QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
        switch (event.kind) {
        case Kind::Click:
            QTest::mouseClick(buttons[event.button], Qt::LeftButton);
            model.Click(Button(event.button));
            break;
        case Kind::Key:
            QTest::keyClick(focused, keys[event.button]);
            model.Key(Button(event.button));
            break;
        case Kind::ModifiedKey:
            QTest::keyClick(focused, keys[event.button],
                            event.button % 2 ? Qt::ControlModifier : Qt::ShiftModifier);
            break;
        case Kind::Tick:
            if (form.Timer1.Enabled())
                form.Timer1Timer(&form.Timer1);
            model.Tick();
            break;
        case Kind::Copy:
            QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier);
            ++copies;
            break;
        case Kind::Exercise:
            QTest::keyClick(focused, Qt::Key_F9);
            model.SwitchExercise();
            break;
        case Kind::Line:
            QTest::mouseClick(form.codem[event.button], Qt::LeftButton);
            model.ClickLine(event.button);
            break;
        case Kind::FlashEnd:
            if (teaching.exercise.Flashing())
                teaching.exercise.WrongFlashTimer();
            model.FlashEnds();
            break;
        case Kind::Typed:
            // With the mode off, Enter would press the focused button instead.
            for (QChar digit : QString::number(event.button)) {
                QTest::keyClick(focused, Qt::Key(Qt::Key_0 + digit.digitValue()));
                model.TypeDigit(digit.digitValue());
            }
            if (teaching.exercise.On()) {
                QTest::keyClick(focused, Qt::Key_Return);
                model.PressEnter();
            }
            break;
        case Kind::Dropped:
            if (teaching.exercise.On()) {
                QTest::keyClick(focused, Qt::Key_4);
                model.TypeDigit(4);
                QTest::keyClick(focused, Qt::Key_Escape);
                model.PressEscape();
            }
            break;
        case Kind::Values: {
            QTest::keyClick(focused, Qt::Key_F2);
            const std::optional<FiveValues> chosenValues =
                event.button == 0
                    ? std::nullopt
                    : std::optional(ReadyCases()[std::size_t(event.button - 1)].values);
            if (ValuesDialog* dialog = teaching.values.Dialog(); dialog && dialog->isVisible()) {
                dialog->choice->setCurrentIndex(event.button == 0 ? 0 : event.button + 1);
                dialog->accept();
            }
            model.ChooseValues(chosenValues);
            break;
        }
        case Kind::StepBack:
            QTest::keyClick(focused, Qt::Key_F4);
            model.StepBack();
            break;
        case Kind::Trace:
            QTest::keyClick(focused, Qt::Key_F3);
            model.OpenTrace();
            break;
        case Kind::CloseTrace:
            if (TraceWindow* trace = teaching.trace.Window())
                trace->close();
            model.CloseTrace();
            break;
        }
        const Look actual = Observe(form);
        if (!(actual == model.look()))
            return {int(i), Differences(model.look(), actual)};
        if (clipboard.copies.size() != copies ||
            (copies > 0 && clipboard.copies.last().size() != 357))
            return {int(i), QStringLiteral("copies: expected %1, got %2")
                                .arg(copies)
                                .arg(clipboard.copies.size())};
        if (const QString why = TraceDifferences(teaching.trace.Window(), model); !why.isEmpty())
            return {int(i), why};
    }
    return {-1, QString()};
}

} // namespace

class TestModelRandom : public QObject
{
    Q_OBJECT
private slots:
    void randomSequences_data();
    void randomSequences();
};

void TestModelRandom::randomSequences_data()
{
    AddSeedRows();
}

void TestModelRandom::randomSequences()
{
    QFETCH(unsigned, seed);
    CheckSequence(seed, RandomEvents(seed, SoakEvents()), Replay);
}

LESSON_TEST_MAIN(TestModelRandom)
#include "tst_model_random.moc"
