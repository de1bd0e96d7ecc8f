// The steps and their marks beyond the lesson's program: else, while, repeat, nested loops,
// break and continue, short-circuit conditions, reading, and the machine as a value.
#include "program/Frame.h"
#include "program/Machine.h"
#include "program/RandomForm.h"
#include "program/Run.h"

#include <QTest>

class TestEngine : public QObject
{
    Q_OBJECT
private slots:
    void conditionColours();
    void whileAndRepeatTests();
    void innermostLoopIsBlue();
    void breakShowsItsLoop();
    void shortCircuitReadsNoElementPastTheEnd();
    void forVariablePastTheEnd();
    void cellsShowTheirValueOnceWritten();
    void indexOnlyReadsAndPrintsOutsideLoopsMarkNothing();
    void readWaitsForALineAndEchoesIt();
    void aMachineCopiedWhileWaitingReadsOn();
    void aCopiedMachineGoesOnAlike();
    void sqrAndAbsKeepTheirArgumentsWidth();
    void randomFormOfTheCalls_data();
    void randomFormOfTheCalls();
    void utf8FileReadsAsTheOriginal_data();
    void utf8FileReadsAsTheOriginal();
};

Q_DECLARE_METATYPE(std::optional<RandomForm>)

namespace
{

std::shared_ptr<const Program> Checked(const QString& text)
{
    const Compiled compiled = Compile(SourceText{text});
    if (compiled.error)
        qWarning() << compiled.error->at.line << compiled.error->text;
    return compiled.program;
}

// A moment of a run: the step, the frame after it, the machine as the step left it and the
// console's text so far.
struct Moment {
    Step step;
    Frame frame;
    Machine machine;
    QString screen;

    QString Text(int variable, int element = 0) const
    {
        return machine.CellText({variable, element});
    }
    Mark MarkOf(int variable, int element = 0) const { return frame.MarkOf({variable, element}); }
};

// The whole run, each step with the frame after it.
std::vector<Moment> Run(const QString& text, const QString& typed = {})
{
    const std::shared_ptr<const Program> program = Checked(text);
    Machine machine(program);
    TextInput input(typed);
    DrawList random({0});
    std::vector<Moment> moments;
    Frame frame = Frame::AtRest(*program);
    QString screen;
    while (!machine.Finished()) {
        const Step step = machine.Next(input, random);
        frame = frame.After(step);
        screen += step.echoed + step.printed;
        moments.push_back({step, frame, machine, screen});
    }
    return moments;
}

// The first moment at `line` after `skip` earlier ones there.
const Moment& At(const std::vector<Moment>& moments, int line, int skip = 0)
{
    for (const Moment& moment : moments)
        if (moment.step.line == line && skip-- == 0)
            return moment;
    qFatal("no step at line %d", line);
}

Ink InkOf(const Moment& moment, int line)
{
    return moment.frame.ink[std::size_t(line - 1)];
}

} // namespace

void TestEngine::conditionColours()
{
    const auto moments = Run(QStringLiteral("var x: integer;\n"
                                            "begin\n"
                                            "  x := 1;\n"
                                            "  if x > 5 then\n"
                                            "    x := 2\n"
                                            "  else\n"
                                            "    x := 3;\n"
                                            "  writeln(x);\n"
                                            "end."));
    const Moment& test = At(moments, 4);
    QCOMPARE(test.step.kind, Step::Kind::Test);
    QCOMPARE(test.step.verdict, std::optional(false));
    QCOMPARE(test.step.comparison->left, QStringLiteral("1"));
    // The condition takes the colour of the branch that runs: the else branch, maroon.
    QCOMPARE(InkOf(test, 4), Ink::Maroon);
    QCOMPARE(InkOf(test, 5), Ink::Green);
    QCOMPARE(InkOf(test, 7), Ink::Maroon);
    const Moment& branch = At(moments, 7);
    QCOMPARE(InkOf(branch, 4), Ink::Maroon);
    QCOMPARE(InkOf(branch, 7), Ink::Maroon);
    // Once the if is done its colours go.
    const Moment& after = At(moments, 8);
    for (int line = 1; line <= 9; ++line)
        QCOMPARE(InkOf(after, line), Ink::Black);
}

void TestEngine::whileAndRepeatTests()
{
    const auto moments = Run(QStringLiteral("var i: integer;\n"
                                            "begin\n"
                                            "  while i < 2 do\n"
                                            "    inc(i);\n"
                                            "  repeat\n"
                                            "    dec(i)\n"
                                            "  until i = 0;\n"
                                            "end."));
    // A while test colours its line in that step only, over the loop's blue.
    QCOMPARE(InkOf(At(moments, 3), 3), Ink::Green);
    QCOMPARE(InkOf(At(moments, 3), 4), Ink::Blue);
    QCOMPARE(InkOf(At(moments, 4), 3), Ink::Blue);
    QCOMPARE(InkOf(At(moments, 3, 2), 3), Ink::Maroon);
    // repeat … until is blue from its first body step, until included.
    const Moment& body = At(moments, 6);
    for (int line : {5, 6, 7})
        QCOMPARE(InkOf(body, line), Ink::Blue);
    QCOMPARE(InkOf(At(moments, 7), 7), Ink::Maroon);   // i = 1: goes on
    QCOMPARE(InkOf(At(moments, 7, 1), 7), Ink::Green); // i = 0: ends
    QCOMPARE(moments.back().step.kind, Step::Kind::End);
    QCOMPARE(moments.back().step.line, 8);
}

void TestEngine::innermostLoopIsBlue()
{
    const auto moments = Run(QStringLiteral("var i, j: integer;\n"
                                            "begin\n"
                                            "  for i := 1 to 2 do\n"
                                            "  begin\n"
                                            "    for j := 1 to 2 do\n"
                                            "      write(i * j);\n"
                                            "    writeln\n"
                                            "  end;\n"
                                            "end."));
    const Moment& inner = At(moments, 6);
    QCOMPARE(inner.step.loop.first, 5);
    QCOMPARE(inner.step.loop.last, 6);
    QCOMPARE(InkOf(inner, 3), Ink::Black);
    QCOMPARE(At(moments, 7).step.loop.first, 3);
    QCOMPARE(At(moments, 7).step.loop.last, 8);
    QCOMPARE(moments.back().screen, QStringLiteral("12\n24\n"));
}

void TestEngine::breakShowsItsLoop()
{
    const auto moments = Run(QStringLiteral("var i: integer;\n"
                                            "begin\n"
                                            "  for i := 1 to 5 do\n"
                                            "    if i = 2 then break;\n"
                                            "  writeln(i);\n"
                                            "end."));
    const Moment& brk = At(moments, 4, 2); // test, test, then the break
    QCOMPARE(brk.step.kind, Step::Kind::Statement);
    QCOMPARE(brk.step.loop.first, 3);
    QCOMPARE(InkOf(brk, 4), Ink::Green);
    const Moment& after = At(moments, 5);
    QCOMPARE(after.step.loop.first, 0);
    QCOMPARE(after.step.printed, QStringLiteral("2\n"));
}

void TestEngine::shortCircuitReadsNoElementPastTheEnd()
{
    const auto moments = Run(QStringLiteral("var m: array[1..3] of integer; i: integer;\n"
                                            "begin\n"
                                            "  i := 1;\n"
                                            "  while (i <= 3) and (m[i] <> 7) do\n"
                                            "    i := i + 1;\n"
                                            "  writeln(i);\n"
                                            "end."));
    QCOMPARE(moments.back().step.kind, Step::Kind::End);
    QCOMPARE(moments.back().screen, QStringLiteral("4\n"));
    // The last test read i alone.
    const Moment& last = At(moments, 4, 3);
    QCOMPARE(last.step.verdict, std::optional(false));
    QCOMPARE(last.step.read.size(), std::size_t(1));
}

void TestEngine::cellsShowTheirValueOnceWritten()
{
    Machine machine(Checked(QStringLiteral("var a: array[1..3] of integer; x: integer;\n"
                                           "begin\n"
                                           "  a[2] := 0;\n"
                                           "  x := a[2] - 7;\n"
                                           "end.")));
    TextInput input;
    DrawList random({0});
    const auto texts = [](const Machine& m) {
        return QStringList{m.CellText({0, 0}), m.CellText({0, 1}), m.CellText({0, 2}),
                           m.CellText({1, 0})};
    };
    // Zero is a value like any other: only the run's writing shows it.
    QCOMPARE(texts(machine), (QStringList{"?!", "?!", "?!", "?!"}));
    machine.Next(input, random);
    QCOMPARE(texts(machine), (QStringList{"?!", "0", "?!", "?!"}));
    const Machine copy = machine;
    machine.Next(input, random);
    QCOMPARE(texts(machine), (QStringList{"?!", "0", "?!", "-7"}));
    QCOMPARE(texts(copy), (QStringList{"?!", "0", "?!", "?!"}));
}

void TestEngine::forVariablePastTheEnd()
{
    const auto moments = Run(QStringLiteral("var i, j: integer;\n"
                                            "begin\n"
                                            "  for i := 1 to 3 do ;\n"
                                            "  for j := 3 downto 1 do ;\n"
                                            "end."));
    const Moment& end = moments.back();
    QCOMPARE(end.Text(0), QStringLiteral("4"));
    QCOMPARE(end.Text(1), QStringLiteral("0"));
    // Entry and each increment write the variable.
    const Moment& start = At(moments, 3);
    QCOMPARE(start.step.kind, Step::Kind::ForStart);
    QCOMPARE(start.MarkOf(0), Mark::Written);
    QCOMPARE(At(moments, 3, 3).step.verdict, std::optional(false));
}

void TestEngine::indexOnlyReadsAndPrintsOutsideLoopsMarkNothing()
{
    const auto moments = Run(QStringLiteral("var m: array[1..3] of integer; k, i: integer;\n"
                                            "begin\n"
                                            "  k := 2;\n"
                                            "  m[k] := m[m[1] + 1] + k;\n"
                                            "  writeln(m[k]);\n"
                                            "  for i := 1 to 1 do writeln(m[k]);\n"
                                            "end."));
    const Moment& assign = At(moments, 4);
    QCOMPARE(assign.MarkOf(0, 1), Mark::Written); // m[2]
    QCOMPARE(assign.Text(0, 1), QStringLiteral("2"));
    QCOMPARE(assign.MarkOf(0, 0), Mark::Read); // m[m[1] + 1] is m[1]; m[1] in the index is not
    QCOMPARE(assign.MarkOf(1), Mark::Read);    // k, read as a value
    QCOMPARE(assign.Text(0, 0), QStringLiteral("?!")); // read before any write
    const Frame& printed = At(moments, 5).frame;
    QVERIFY(printed.written.empty());
    QVERIFY(printed.read.empty());
    QCOMPARE(At(moments, 6, 1).MarkOf(0, 1), Mark::Read);
}

namespace
{

// Lines typed one by one, as in a window.
class TypedInput final : public InputSource
{
public:
    QStringList lines;
    State Next(QString& line) override
    {
        if (lines.isEmpty())
            return State::Waiting;
        line = lines.takeFirst();
        return State::Line;
    }
};

} // namespace

void TestEngine::readWaitsForALineAndEchoesIt()
{
    const auto program = Checked(QStringLiteral("var a, b: integer;\n"
                                                "begin\n"
                                                "  write('a, b? ');\n"
                                                "  readln(a, b);\n"
                                                "  writeln(a + b);\n"
                                                "end."));
    Machine machine(program);
    TypedInput input;
    DrawList random({0});
    Frame frame = Frame::AtRest(*program);
    Step step = machine.Next(input, random);
    QString screen = step.printed;
    frame = frame.After(step);
    input.lines << QStringLiteral("3");
    step = machine.Next(input, random);
    QCOMPARE(step.kind, Step::Kind::Input);
    QCOMPARE(step.echoed, QStringLiteral("3\n"));
    screen += step.echoed;
    frame = frame.After(step);
    QCOMPARE(frame.steps, 1);
    QCOMPARE(frame.line, 4);
    QCOMPARE(machine.Next(input, random).kind, Step::Kind::Input);
    input.lines << QStringLiteral("4 99");
    step = machine.Next(input, random);
    QCOMPARE(step.kind, Step::Kind::Statement);
    QCOMPARE(step.written.size(), std::size_t(2));
    screen += step.echoed;
    screen += machine.Next(input, random).printed;
    QCOMPARE(screen, QStringLiteral("a, b? 3\n4 99\n7\n"));
}

// A history keeps a machine per step: one copied while its read waits reads on, from where
// it stood, once the line is there.
void TestEngine::aMachineCopiedWhileWaitingReadsOn()
{
    const auto program = Checked(QStringLiteral("var n, s: integer;\n"
                                                "begin\n"
                                                "  write('n = ');\n"
                                                "  readln(n);\n"
                                                "  s := n * 2;\n"
                                                "  writeln('2n = ', s);\n"
                                                "end."));
    Machine machine(program);
    TypedInput input;
    DrawList random({0});
    machine.Next(input, random);
    QCOMPARE(machine.Next(input, random).kind, Step::Kind::Input);
    Machine copy = machine;
    QCOMPARE(copy.Next(input, random).kind, Step::Kind::Input);
    input.lines << QStringLiteral("5");
    QCOMPARE(copy.Next(input, random).written.front().value, QStringLiteral("5"));
    QString printed;
    while (!copy.Finished())
        printed += copy.Next(input, random).printed;
    QCOMPARE(printed, QStringLiteral("2n = 10\n"));
}

void TestEngine::aCopiedMachineGoesOnAlike()
{
    const auto program = Checked(QStringLiteral("var m: array[1..4] of integer; i: integer;\n"
                                                "begin\n"
                                                "  for i := 1 to 4 do m[i] := random(10);\n"
                                                "  for i := 1 to 4 do write(m[i]:3);\n"
                                                "end."));
    Machine machine(program);
    TextInput input;
    DrawList random({3, 1, 4, 1, 5});
    for (int k = 0; k < 5; ++k)
        machine.Next(input, random);
    Machine copy = machine;
    DrawList same({4, 1, 5});
    DrawList other({4, 1, 5});
    QString printed, copyPrinted;
    while (!machine.Finished())
        printed += machine.Next(input, same).printed;
    while (!copy.Finished())
        copyPrinted += copy.Next(input, other).printed;
    QCOMPARE(printed, QStringLiteral("  3  1  4  1"));
    QCOMPARE(copyPrinted, printed);
    QCOMPARE(copy.Steps(), machine.Steps());
}

// As Free Pascal 3.2.2 printed it: sqr and abs of a variable wrap round in 32 bits, of an
// expression in 64, both unchecked.
void TestEngine::sqrAndAbsKeepTheirArgumentsWidth()
{
    const auto moments =
        Run(QStringLiteral("var x, y: integer;\n"
                           "begin\n"
                           "  x := 50000;\n"
                           "  writeln(sqr(x), ' ', sqr(x + 0), ' ', sqr(abs(x)));\n"
                           "  x := -2147483647 - 1;\n"
                           "  writeln(abs(x), ' ', abs(x + 0));\n"
                           "  x := abs(x);\n"
                           "  y := 2000000000;\n"
                           "  writeln(x, ' ', sqr(y + y));\n"
                           "end."));
    QCOMPARE(moments.back().step.kind, Step::Kind::End);
    QCOMPARE(moments.back().screen,
             QStringLiteral("-1794967296 2500000000 -1794967296\n-2147483648 2147483648\n"
                            "-2147483648 -2446744073709551616\n"));
}

void TestEngine::randomFormOfTheCalls_data()
{
    QTest::addColumn<QString>("statements");
    QTest::addColumn<std::optional<RandomForm>>("form");
    QTest::addColumn<QString>("text");
    const auto form = [](int range, int offset) {
        return std::optional(RandomForm{range, offset});
    };
    QTest::newRow("the lesson's") << "for i := 1 to 5 do m[i] := random(4)+2;" << form(4, 2)
                                  << "random(4)+2";
    QTest::newRow("the constant first") << "x := 1 + random(10);" << form(10, 1) << "random(10)+1";
    QTest::newRow("less a constant")
        << "x := random(10) - 5; y := random(10) - 5;" << form(10, -5) << "random(10)-5";
    QTest::newRow("a named range and offset")
        << "x := random(n) + n;" << form(10, 10) << "random(10)+10";
    QTest::newRow("alone, in write") << "write(random(6));" << form(6, 0) << "random(6)";
    QTest::newRow("inside other arithmetic")
        << "x := random(10) * 2 + 1;" << form(10, 0) << "random(10)";
    QTest::newRow("the same range, other offsets")
        << "x := random(10) + 1; y := random(10);" << form(10, 0) << "random(10)";
    QTest::newRow("other ranges") << "x := random(10) + 1; y := random(5) + 1;" << form(0, 0)
                                  << "random";
    QTest::newRow("a range known in the run") << "x := random(y) + 1;" << form(0, 0) << "random";
    QTest::newRow("random of random") << "x := random(random(3) + 1);" << form(0, 0) << "random";
    QTest::newRow("none") << "x := 1;" << std::optional<RandomForm>() << QString();
}

// What the values a teacher chooses stand for: the calls' common range and offset.
void TestEngine::randomFormOfTheCalls()
{
    QFETCH(QString, statements);
    QFETCH(std::optional<RandomForm>, form);
    QFETCH(QString, text);
    const auto program = Checked(QStringLiteral("const n = 10;\n"
                                                "var m: array[1..5] of integer;\n"
                                                "  i, x, y: integer;\n"
                                                "begin\n"
                                                "  %1\n"
                                                "end.\n")
                                     .arg(statements));
    QVERIFY(program);
    const std::optional<RandomForm> found = FindRandomForm(*program);
    QCOMPARE(found, form);
    if (found)
        QCOMPARE(found->Text(), text);
}

void TestEngine::utf8FileReadsAsTheOriginal_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QString text = QStringLiteral("begin\n  write('Да':5)\nend.\n");
    QTest::newRow("UTF-8") << text.toUtf8();
    QTest::newRow("UTF-8 with its mark") << "\xEF\xBB\xBF" + text.toUtf8();
    QTest::newRow("Windows-1251") << QByteArray("begin\n  write('\xC4\xE0':5)\nend.\n");
}

// A program saved as UTF-8 counts write's widths as the file it came from.
void TestEngine::utf8FileReadsAsTheOriginal()
{
    QFETCH(QByteArray, bytes);
    const SourceText original = SourceText::Decode(bytes);
    const SourceText saved = SourceText::Decode(original.Utf8File());
    QCOMPARE(saved.text, original.text);
    QCOMPARE(saved.Length(QStringLiteral("Да")), original.Length(QStringLiteral("Да")));
}

QTEST_APPLESS_MAIN(TestEngine)
#include "tst_engine.moc"
