// The message table: every error and warning a program can get, with its text, line and
// column, before the run or during it.
#include "program/Machine.h"
#include "program/Run.h"

#include <QTest>

class TestMessages : public QObject
{
    Q_OBJECT
private slots:
    void messages_data();
    void messages();
};

namespace
{

// The first message the program gets: its compile error, else its first warning, else the
// error that stops its run.
Diagnostic FirstMessage(const QString& text, const QString& typed)
{
    const Compiled compiled = Compile(SourceText{text});
    if (compiled.error)
        return *compiled.error;
    if (!compiled.program->warnings.empty())
        return compiled.program->warnings.front();
    Machine machine(compiled.program);
    TextInput input(typed);
    DrawList random({5});
    Step step;
    do
        step = machine.Next(input, random);
    while (step.kind != Step::Kind::End && step.kind != Step::Kind::Error);
    return {step.errorAt, step.kind == Step::Kind::Error ? step.error : QString()};
}

const QString declared = QStringLiteral("var i, x, a, b: integer; r: real; m: array[1..5] of "
                                        "integer;\n");

} // namespace

void TestMessages::messages_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    auto row = [](const char* name, const QString& body, int line, int column, const char* text,
                  const QString& input = {}) {
        QTest::newRow(name) << declared + body << input << line + 1 << column
                            << QString::fromUtf8(text);
    };
    // Syntax: what was expected and what was found.
    row("do missing", "begin\n  for i := 1 to 5\n    writeln(i);\nend.", 3, 5,
        "ожидалось «do», а найдено «writeln»");
    row("semicolon missing", "begin\n  x := 1\n  a := 2;\nend.", 3, 3,
        "ожидалось «;» или «end», а найдено «a»");
    row("= for :=", "begin\n  x = 1;\nend.", 2, 5,
        "ожидалось «:=», а найдено «=»: присваивание пишется «:=»");
    row("semicolon before else", "begin\n  if x > 0 then x := 1;\n  else x := 2;\nend.", 3, 3,
        "перед «else» не ставится «;»");
    row("then missing", "begin\n  if x > 0\n    x := 1;\nend.", 3, 5,
        "ожидалось «then», а найдено «x»");
    row("end. missing", "begin\n  x := 1;\n", 3, 1,
        "ожидалось «;» или «end», а найдено конец программы");
    row("comment not closed", "begin { x := 1;\nend.", 1, 7, "комментарий не закрыт: нет «}»");
    row("string not closed", "begin\n  writeln('abc);\nend.", 2, 11,
        "строка не закрыта: нет «'» до конца строки");
    row("a character of no Pascal", "begin\n  x := 1 ? 2;\nend.", 2, 10, "недопустимый символ «?»");
    row("too deep", "begin\n  x := " + QString(200, u'(') + "1" + QString(200, u')') + ";\nend.", 2,
        106, "слишком глубокая вложенность");
    row("literal beyond 64 bits", "begin\n  writeln(99999999999999999999);\nend.", 2, 11,
        "число 99999999999999999999 слишком большое");
    // Names and types.
    row("unknown name", "begin\n  y := 1;\nend.", 2, 3, "неизвестное имя «y»");
    row("real to integer", "begin\n  x := r / 2;\nend.", 2, 10,
        "целой переменной нельзя присвоить вещественное значение: округлите его (round) или "
        "отбросьте дробную часть (trunc)");
    row("two comparisons without brackets", "begin\n  if a > 0 and b > 0 then x := 1;\nend.", 2, 18,
        "нельзя сравнить boolean и integer; если это два условия, заключите каждое в скобки: "
        "(a > 0) and (b > 0)");
    row("condition not boolean", "begin\n  while x do x := 0;\nend.", 2, 9,
        "условие должно быть логическим, а здесь integer");
    row("assignment to the for variable", "begin\n  for i := 1 to 5 do\n    i := 2;\nend.", 3, 5,
        "нельзя изменять переменную цикла «i» внутри цикла");
    row("inc of the for variable", "begin\n  for i := 1 to 5 do inc(i);\nend.", 2, 26,
        "нельзя изменять переменную цикла «i» внутри цикла");
    row("constant index outside the bounds", "begin\n  m[6] := 1;\nend.", 2, 5,
        "индекс 6 вне границ массива m[1..5]");
    row("constant out of the integer range", "begin\n  x := 3000000000;\nend.", 2, 8,
        "значение 3000000000 вне диапазона integer (от -2147483648 до 2147483647)");
    row("constant division by zero", "begin\n  x := 5 div 0;\nend.", 2, 10, "деление на ноль");
    row("break outside a loop", "begin\n  break;\nend.", 2, 3,
        "«break» можно писать только внутри цикла");
    row("a built-in's argument", "begin\n  if odd(r) then x := 1;\nend.", 2, 10,
        "аргумент «odd» должен быть целым");
    row("a built-in's arguments", "begin\n  x := abs(a, b);\nend.", 2, 8,
        "у «abs» должен быть один аргумент");
    row("a string as a value", "begin\n  x := 'a';\nend.", 2, 8,
        "строку можно только вывести: write, writeln");
    row("decimals of an integer", "begin\n  writeln(x:5:2);\nend.", 2, 15,
        "знаки после точки задаются только для вещественных чисел");
    row("an array as a whole", "begin\n  writeln(m);\nend.", 2, 11,
        "массив «m» целиком здесь не подходит: укажите индекс, например m[1]");
    row("a name declared twice", "var x: real;\nbegin\nend.", 1, 5, "имя «x» уже объявлено");
    // Not supported yet.
    row("procedure", "procedure p;\nbegin\nend;\nbegin\nend.", 1, 1,
        "процедуры пока не поддерживаются");
    row("case", "begin\n  case x of 1: ; end;\nend.", 2, 3, "оператор case пока не поддерживается");
    row("string variables", "var s: string;\nbegin\nend.", 1, 8,
        "строковые переменные пока не поддерживаются");
    row("two-dimensional arrays", "var t: array[1..3, 1..3] of integer;\nbegin\nend.", 1, 18,
        "двумерные массивы пока не поддерживаются");
    row("char", "var c: char;\nbegin\nend.", 1, 8,
        "тип «char» пока не поддерживается: используйте integer, real или boolean");
    row("exit", "begin\n  exit;\nend.", 2, 3, "«exit» пока не поддерживается");
    row("hexadecimal", "begin\n  writeln($FF);\nend.", 2, 11,
        "шестнадцатеричные числа ($FF) пока не поддерживаются");
    row("typed constant", "const n: integer = 5;\nbegin\nend.", 1, 8,
        "типизированные константы пока не поддерживаются: пишите const n = …;");
    // The first error in the text is the one reported.
    row("a wrong type before an unknown procedure", "var f: text;\nbegin\n  assign(f, 'a');\nend.",
        1, 8, "тип «text» пока не поддерживается: используйте integer, real или boolean");
    row("a type cast", "begin\n  writeln(real(x) / 2);\nend.", 2, 11,
        "приведение типа «real(…)» пока не поддерживается");
    row("random without its argument", "begin\n  x := random;\nend.", 2, 8,
        "random без аргумента пока не поддерживается: пишите random(n)");
    // A warning: the run goes on.
    row("for variable read after its loop", "begin\n  for i := 1 to 5 do ;\n  x := i;\nend.", 3, 8,
        "после цикла for значение «i» не определено: Free Pascal оставляет последнее значение, "
        "а здесь показано следующее за концом");
    // Run-time errors, where Free Pascal with -Cr -Co stops.
    row("index outside the bounds", "begin\n  x := 6;\n  m[x] := 1;\nend.", 3, 5,
        "индекс 6 вне границ массива m[1..5]");
    row("div by zero", "begin\n  writeln(5 div x);\nend.", 2, 13, "деление на ноль");
    row("mod by zero", "begin\n  writeln(5 mod x);\nend.", 2, 13, "деление на ноль");
    row("real division by zero", "begin\n  r := 1 / x;\nend.", 2, 10, "деление на ноль");
    row("integer overflow", "begin\n  x := 2000000000;\n  writeln(x * x * x);\nend.", 3, 17,
        "переполнение: результат не помещается в целое число");
    row("a value out of the integer range", "begin\n  x := 2147483647;\n  x := x + 1;\nend.", 3, 3,
        "значение 2147483648 вне диапазона integer (от -2147483648 до 2147483647)");
    row("square root of a negative", "begin\n  r := -1;\n  writeln(sqrt(r));\nend.", 3, 11,
        "корень из отрицательного числа");
    row("trunc too large", "begin\n  r := 1e30;\n  writeln(trunc(r));\nend.", 3, 11,
        "число слишком большое для trunc");
    row("bad input", "begin\n  read(x);\nend.", 2, 8,
        "неверные входные данные: «abc» — не целое число", QStringLiteral("abc\n"));
    // An integer read at the end of input is 0; a real only while blanks were left.
    row("a real read with nothing left", "begin\n  readln(x);\n  read(r);\nend.", 3, 8,
        "неверные входные данные: ввод закончился", QStringLiteral("7\n"));
    row("a real read after input without its last line break",
        "begin\n  read(x);\n  read(r);\nend.", 3, 8, "неверные входные данные: ввод закончился",
        QStringLiteral("7"));
    row("a real read after the last line break", "begin\n  read(x);\n  read(r);\n  read(r);\nend.",
        4, 8, "неверные входные данные: ввод закончился", QStringLiteral("7\n"));
    row("step limit", "begin\n  while true do\n    x := 1;\nend.", 3, 1,
        "программа сделала 1000000 шагов и остановлена: возможно, она никогда не закончится");
    row("a draw outside random(n)", "begin\n  x := random(3);\nend.", 2, 8,
        "значение 5 не подходит для random(3): нужно от 0 до 2");
}

void TestMessages::messages()
{
    QFETCH(QString, program);
    QFETCH(QString, input);
    const Diagnostic message = FirstMessage(program, input);
    QTEST(message.text, "text");
    QTEST(message.at.line, "line");
    QTEST(message.at.column, "column");
}

QTEST_APPLESS_MAIN(TestMessages)
#include "tst_messages.moc"
