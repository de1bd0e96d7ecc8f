// The proof: the engine, given the lesson's own listing, shows exactly the frames of the
// lesson's step script, for every one of the 1,024 arrays, compared with the reference model.
#include "LessonModel.h"
#include "TestMain.h"
#include "platform/ControlColor.h"
#include "program/Frame.h"
#include "program/Machine.h"
#include "program/Run.h"

#include <QFile>

class TestListing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyArrayEveryFrame();

private:
    std::shared_ptr<const Program> program_;
};

namespace
{

QColor InkColor(Ink ink)
{
    switch (ink) {
    case Ink::Blue:
        return ToQColor(clBlue);
    case Ink::Green:
        return ToQColor(clGreen);
    case Ink::Maroon:
        return ToQColor(clMaroon);
    case Ink::Black:
        break;
    }
    return ToQColor(clBlack);
}

QColor Background(Mark mark)
{
    switch (mark) {
    case Mark::Written:
        return ToQColor(clYellow);
    case Mark::Read:
        return QColor(255, 194, 128); // clLightOrange
    case Mark::Rest:
        break;
    }
    return ToQColor(clInfoBk);
}

// The model's look with the engine's frame and cells painted in place of what the lesson
// draws.
Look Painted(const Frame& frame, const Machine& machine, const QString& screen, Look look)
{
    for (std::size_t k = 0; k < 18; ++k) {
        look.lineBack[k] = ToQColor(frame.line == int(k) + 1 ? clYellow : clWhite);
        look.lineFont[k] = InkColor(frame.ink[k]);
    }
    enum { m, x, imax }; // the listing's variables, in the order declared
    for (int k = 0; k < 5; ++k) {
        look.cellText[std::size_t(k)] = machine.CellText({m, k});
        look.cellBack[std::size_t(k)] = Background(frame.MarkOf({m, k}));
    }
    look.xText = machine.CellText({x, 0});
    look.xBack = Background(frame.MarkOf({x, 0}));
    look.imaxText = machine.CellText({imax, 0});
    look.imaxBack = Background(frame.MarkOf({imax, 0}));
    look.screen = ScreenLines(screen);
    return look;
}

} // namespace

void TestListing::initTestCase()
{
    QFile listing(QStringLiteral(LESSONS_DIR "/lab1.pas"));
    QVERIFY(listing.open(QIODevice::ReadOnly));
    const Compiled compiled = Compile(SourceText::Decode(listing.readAll()));
    QVERIFY2(!compiled.error, qPrintable(compiled.error ? compiled.error->text : QString()));
    QVERIFY(compiled.program->warnings.empty());
    QCOMPARE(compiled.program->lines.size(), 18);
    program_ = compiled.program;
}

void TestListing::everyArrayEveryFrame()
{
    for (int array = 0; array < 1024; ++array) {
        QList<int> values;
        std::vector<int> draws;
        for (int k = 0; k < 5; ++k) {
            draws.push_back((array >> (2 * k)) & 3);
            values << draws.back() + 2;
        }
        LessonModel model(values);
        DrawList random(draws);
        TextInput input;
        Machine machine(program_);
        Frame frame = Frame::AtRest(*program_);
        QString screen;
        model.Click(Button::Start);
        while (true) {
            const Step step = machine.Next(input, random);
            frame = frame.After(step);
            screen += step.printed;
            const QString where = QStringLiteral("array %1, step %2").arg(array).arg(frame.steps);
            QVERIFY2(step.kind != Step::Kind::Error, qPrintable(where + u' ' + step.error));
            if (step.kind == Step::Kind::End) {
                // The model's Stop: the window resets the display and adds its end message.
                QCOMPARE(frame.steps, model.stepsInRun());
                QVERIFY2(model.look().buttons[std::size_t(Button::Start)], qPrintable(where));
                QStringList shown = model.look().screen;
                QCOMPARE(shown.takeLast(), QStringLiteral("Программа закончена..."));
                QCOMPARE(ScreenLines(screen), shown);
                QCOMPARE(frame.line, 18);
                break;
            }
            QCOMPARE(frame.steps, model.stepsInRun());
            const Look painted = Painted(frame, machine, screen, model.look());
            QVERIFY2(painted == model.look(),
                     qPrintable(where + u' ' + Differences(model.look(), painted)));
            model.Click(Button::Next);
        }
        QVERIFY(frame.steps >= 37 && frame.steps <= 40);
    }
}

LESSON_TEST_MAIN(TestListing)
#include "tst_listing.moc"
