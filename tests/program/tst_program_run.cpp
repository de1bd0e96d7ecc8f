// lesson --run and --trace: the real program, without a window, as a terminal or a script
// starts it.
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TestProgramRun : public QObject
{
    Q_OBJECT
private slots:
    void runs_data();
    void runs();
};

namespace
{

// A text as a program's standard output or error holds it: Windows' text streams write
// each line break as CR LF, as a program compiled there writes it; one written with CR LF
// of its own (the trace table) keeps it.
QString AsWritten(QString text)
{
#ifdef Q_OS_WIN
    static const QRegularExpression lineBreak(QStringLiteral("(?<!\r)\n"));
    text.replace(lineBreak, QStringLiteral("\r\n"));
#endif
    return text;
}

const QByteArray lab1 = "program lab1;\n"
                        "var\n"
                        "  m: array[1..5] of integer;\n"
                        "  x, imax: integer;\n"
                        "begin\n"
                        "  randomize;\n"
                        "  for x := 1 to 5 do \n"
                        "    m[x] := random(4)+2;\n"
                        "  for x := 1 to 5 do \n"
                        "    write(m[x]:5);\n"
                        "  writeln;\n"
                        "  imax := 1;\n"
                        "  for x := 2 to 5 do\n"
                        "    if m[x] > m[imax] then\n"
                        "      imax  :=  x;\n"
                        "  writeln('Максимум = ', m[imax]);\n"
                        "  writeln('Его индекс = ', imax);\n"
                        "end.\n";

} // namespace

void TestProgramRun::runs_data()
{
    QTest::addColumn<QStringList>("arguments"); // p.pas is the program's file
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");
    const QStringList run = {"--run", "p.pas"};
    QTest::newRow("the lesson with chosen draws")
        << run + QStringList{"--draws", "1,3,0,3,2"} << lab1 << QByteArray() << 0
        << "    3    5    2    5    4\nМаксимум = 5\nЕго индекс = 2\n"
        << "";
    QTest::newRow("Windows-1251") << run
                                  << QByteArray(
                                         "begin writeln('\xcf\xf0\xe8\xe2\xe5\xf2':8, '|'); end.")
                                  << QByteArray() << 0 << "  Привет|\n"
                                  << "";
    // With its mark Free Pascal counts letters, without it bytes.
    QTest::newRow("UTF-8 with its mark") << run
                                         << QByteArray("\xef\xbb\xbf"
                                                       "begin writeln('Привет':8, '|'); end.")
                                         << QByteArray() << 0 << "  Привет|\n"
                                         << "";
    QTest::newRow("UTF-8 without its mark")
        << run << QByteArray("begin writeln('Ёж':5, '|'); end.") << QByteArray() << 0 << " Ёж|\n"
        << "";
    QTest::newRow("reading standard input")
        << run << QByteArray("var a, b: integer; begin readln(a, b); writeln(a + b); end.")
        << QByteArray("3 4\n") << 0 << "7\n"
        << "";
    QTest::newRow("a compile error: nothing runs")
        << run
        << QByteArray("var i: integer;\nbegin\n  writeln('a');\n  for i := 1 to 3\n"
                      "    writeln(i);\nend.")
        << QByteArray() << 2 << ""
        << "p.pas:5:5: ожидалось «do», а найдено «writeln»\n";
    QTest::newRow("a run-time error after output")
        << run
        << QByteArray("var m: array[1..5] of integer; i: integer;\nbegin\n"
                      "  for i := 1 to 6 do\n    begin write(i); m[i] := i end;\nend.")
        << QByteArray() << 3 << "123456"
        << "p.pas:4:23: индекс 6 вне границ массива m[1..5]\n";
    QTest::newRow("a draw outside random(n)")
        << run + QStringList{"--draws", "4"} << lab1 << QByteArray() << 3 << ""
        << "p.pas:8:13: значение 4 не подходит для random(4): нужно от 0 до 3\n";
    QTest::newRow("a warning, and the run goes on")
        << run << QByteArray("var i: integer;\nbegin\n  for i := 1 to 2 do ;\n  writeln(i);\nend.")
        << QByteArray() << 0 << "3\n"
        << "p.pas:4:11: предупреждение: после цикла for значение «i» не определено: Free Pascal "
           "оставляет последнее значение, а здесь показано следующее за концом\n";
    QTest::newRow("a file that is not there")
        << QStringList{"--run", "none.pas"} << QByteArray() << QByteArray() << 2 << ""
        << "lesson: нет файла «none.pas»\n";
    QTest::newRow("the trace table")
        << QStringList{"--trace", "p.pas", "--draws", "2"}
        << QByteArray("var m: array[0..1] of integer;\nbegin\n  m[1] := random(3);\n"
                      "  writeln(m[1]);\nend.")
        << QByteArray() << 0
        << "Шаг\tСтрока\tm[0]\tm[1]\tВывод\r\n1\t3\t?!\t2\t\r\n2\t4\t?!\t2\t2\r\n"
           "3\t5\t?!\t2\t\r\n"
        << "";
}

void TestProgramRun::runs()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, program);
    QFETCH(QByteArray, input);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("p.pas")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(program);
    file.close();
    QProcess lesson;
    lesson.setWorkingDirectory(folder.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No window: --run needs no display.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    lesson.setProcessEnvironment(environment);
    lesson.start(QStringLiteral(LESSON_PROGRAM), arguments);
    QVERIFY(lesson.waitForStarted());
    lesson.write(input);
    lesson.closeWriteChannel();
    QVERIFY(lesson.waitForFinished(10000));
    QCOMPARE(lesson.exitStatus(), QProcess::NormalExit);
    QFETCH(QString, output);
    QFETCH(QString, errors);
    QCOMPARE(QString::fromUtf8(lesson.readAllStandardOutput()), AsWritten(output));
    QCOMPARE(QString::fromUtf8(lesson.readAllStandardError()), AsWritten(errors));
    QTEST(lesson.exitCode(), "exitCode");
}

QTEST_APPLESS_MAIN(TestProgramRun)
#include "tst_program_run.moc"
