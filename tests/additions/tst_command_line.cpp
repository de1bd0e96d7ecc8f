// The command line that sets a whole lab to one lesson, lesson --values 3,5,2,5,4, and a
// projector to a larger window, lesson --scale 2 or as large as fits, lesson --scale fit.
#include "TestMain.h"
#include "additions/CommandLine.h"
#include "additions/programs/ProgramLink.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

Q_DECLARE_METATYPE(FiveValues)

class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void goodArguments_data();
    void goodArguments();
    void badArguments_data();
    void badArguments();
    void programsToShow_data();
    void programsToShow();
    void programFiles_data();
    void programFiles();
    void programEndsOnAMistakeWithoutAWindow_data();
    void programEndsOnAMistakeWithoutAWindow();
    void helpListsTheOptions();
    void versionIsPrinted();
};

void TestCommandLine::goodArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<std::optional<FiveValues>>("values");
    QTest::addColumn<std::optional<double>>("scale");
    QTest::addColumn<bool>("fit");
    const std::optional<FiveValues> random;
    const std::optional<double> unscaled;
    QTest::newRow("none: random values") << QStringList{} << random << unscaled << false;
    QTest::newRow("--values A,B,C,D,E")
        << QStringList{"--values", "3,5,2,5,4"} << std::optional(FiveValues{3, 5, 2, 5, 4})
        << unscaled << false;
    QTest::newRow("--values=A,B,C,D,E")
        << QStringList{"--values=2,2,2,2,5"} << std::optional(FiveValues{2, 2, 2, 2, 5}) << unscaled
        << false;
    QTest::newRow("blanks after the commas")
        << QStringList{"--values", "5, 4, 3, 3, 2"} << std::optional(FiveValues{5, 4, 3, 3, 2})
        << unscaled << false;
    QTest::newRow("--scale 2") << QStringList{"--scale", "2"} << random << std::optional(2.0)
                               << false;
    QTest::newRow("--scale 1.5 and values")
        << QStringList{"--scale=1.5", "--values", "3,5,2,5,4"}
        << std::optional(FiveValues{3, 5, 2, 5, 4}) << std::optional(1.5) << false;
    QTest::newRow("--scale 1, the smallest")
        << QStringList{"--scale", "1"} << random << std::optional(1.0) << false;
    QTest::newRow("--scale 4, the largest")
        << QStringList{"--scale", "4"} << random << std::optional(4.0) << false;
    QTest::newRow("--scale fit") << QStringList{"--scale", "fit"} << random << unscaled << true;
    QTest::newRow("--scale=fit and values")
        << QStringList{"--values", "3,5,2,5,4", "--scale=fit"}
        << std::optional(FiveValues{3, 5, 2, 5, 4}) << unscaled << true;
}

void TestCommandLine::goodArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(std::optional<FiveValues>, values);
    const CommandLine command = ReadCommandLine(QStringList{"lesson"} + arguments);
    QFETCH(std::optional<double>, scale);
    QFETCH(bool, fit);
    QCOMPARE(command.exitCode, std::nullopt);
    QCOMPARE(command.values, values);
    QCOMPARE(command.scale, scale);
    QCOMPARE(command.fitScale, fit);
}

void TestCommandLine::badArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("a value outside 2..5")
        << QStringList{"--values", "3,5,2,6,4"}
        << "lesson: --values: значение 6 вне пределов от 2 до 5 (m[4])\n";
    QTest::newRow("1 is not random(4)+2")
        << QStringList{"--values", "1,5,2,5,4"}
        << "lesson: --values: значение 1 вне пределов от 2 до 5 (m[1])\n";
    QTest::newRow("four values") << QStringList{"--values", "3,5,2,5"}
                                 << "lesson: --values: нужно пять значений через запятую, а "
                                    "дано 4: «3,5,2,5»\n";
    QTest::newRow("six values") << QStringList{"--values", "3,5,2,5,4,4"}
                                << "lesson: --values: нужно пять значений через запятую, а "
                                   "дано 6: «3,5,2,5,4,4»\n";
    QTest::newRow("blanks in place of commas")
        << QStringList{"--values", "3 5 2 5 4"}
        << "lesson: --values: нужно пять значений через запятую, а дано одно: «3 5 2 5 4»\n";
    QTest::newRow("not a number") << QStringList{"--values", "3,five,2,5,4"}
                                  << "lesson: --values: «five» — не число\n";
    QTest::newRow("an empty value")
        << QStringList{"--values", "3,,2,5,4"} << "lesson: --values: «» — не число\n";
    QTest::newRow("no values") << QStringList{"--values"}
                               << "lesson: после --values нужны пять значений через запятую, "
                                  "например --values 3,5,2,5,4\n";
    QTest::newRow("an unknown option") << QStringList{"--value", "3,5,2,5,4"}
                                       << "lesson: неизвестный параметр «--value»; lesson "
                                          "--help перечисляет параметры\n";
    QTest::newRow("scale below 1")
        << QStringList{"--scale", "0.5"} << "lesson: --scale: 0.5 вне пределов от 1 до 4\n";
    QTest::newRow("scale above 4")
        << QStringList{"--scale", "5"} << "lesson: --scale: 5 вне пределов от 1 до 4\n";
    QTest::newRow("scale not a number")
        << QStringList{"--scale", "big"} << "lesson: --scale: «big» — не число\n";
    QTest::newRow("scale not a finite number")
        << QStringList{"--scale", "nan"} << "lesson: --scale: nan вне пределов от 1 до 4\n";
    QTest::newRow("no scale") << QStringList{"--scale"}
                              << "lesson: после --scale нужно число от 1 до 4 или fit, "
                                 "например --scale 2\n";
    QTest::newRow("fit misspelt") << QStringList{"--scale", "Fit"}
                                  << "lesson: --scale: «Fit» — не число\n";
    QTest::newRow("draws without a program")
        << QStringList{"--draws", "1,2"}
        << "lesson: --draws бывает только вместе с --run или --trace\n";
    QTest::newRow("a draw that is no number")
        << QStringList{"--run", "p.pas", "--draws", "1,x"} << "lesson: --draws: «x» — не число\n";
    QTest::newRow("no draws") << QStringList{"--run", "p.pas", "--draws"}
                              << "lesson: после --draws нужны значения через запятую, например "
                                 "--draws 1,3,0,3,2\n";
    QTest::newRow("no program file") << QStringList{"--run"}
                                     << "lesson: после --run нужен файл программы, например "
                                        "--run lab1.pas\n";
    QTest::newRow("run and trace together")
        << QStringList{"--run", "a.pas", "--trace", "a.pas"}
        << "lesson: --run и --trace вместе не бывают: выберите одно\n";
    QTest::newRow("values without their option: no such program file")
        << QStringList{"3,5,2,5,4"} << "lesson: нет файла «3,5,2,5,4»\n";
    QTest::newRow("two program files") << QStringList{"a.pas", "b.pas"}
                                       << "lesson: лишний аргумент «b.pas»; lesson --help "
                                          "перечисляет параметры\n";
    QTest::newRow("a lesson the course has not")
        << QStringList{"--lesson", "lab0"}
        << "lesson: --lesson: нет урока «lab0»; уроки курса: lab1, lab2, lab3, lab4, lab5, "
           "lab6, lab7, lab8, lab9, lab10\n";
    QTest::newRow("a lesson and a program of a link")
        << QStringList{"--lesson", "lab2", "--program", ProgramCode("begin end.\n")}
        << "lesson: показать можно одну программу: файл, --lesson или --program\n";
    QTest::newRow("a damaged link")
        << QStringList{"--program", ProgramCode(QStringLiteral("begin end.\n")).chopped(3)}
        << "lesson: ссылка на программу повреждена: её текст не прочесть; попросите ссылку ещё "
           "раз\n";
    QTest::newRow("a link of no program")
        << QStringList{"--program", "%%%"}
        << "lesson: ссылка на программу повреждена: её текст не прочесть; попросите ссылку ещё "
           "раз\n";
    QTest::newRow("a link whose program does not compile")
        << QStringList{"--program", ProgramCode(QStringLiteral("begin\n  x := 1\nend.\n"))}
        << "lesson: программа из ссылки не компилируется. Строка 2, столбец 3: неизвестное "
           "имя «x»\n";
}

// A lesson of the course, or a program a link carries, shown in place of the lesson's own.
void TestCommandLine::programsToShow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("title");
    QTest::newRow("--lesson lab9")
        << QStringList{"--lesson", "lab9"} << QStringLiteral("program lab9;")
        << QStringLiteral("Сортировка пузырьком");
    const QString text = QStringLiteral("program link;\nbegin\n  writeln('Привет')\nend.\n");
    QTest::newRow("--program CODE, Cyrillic in it")
        << QStringList{"--program", ProgramCode(text)} << QStringLiteral("program link;")
        << QStringLiteral("Программа по ссылке");
}

void TestCommandLine::programsToShow()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstLine);
    QFETCH(QString, title);
    const CommandLine command = ReadCommandLine(QStringList{"lesson"} + arguments);
    QCOMPARE(command.exitCode, std::nullopt);
    QVERIFY(command.program);
    QCOMPARE(command.program->lines.first(), firstLine);
    QCOMPARE(command.programName, title);
}

void TestCommandLine::badArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const CommandLine command = ReadCommandLine(QStringList{"lesson"} + arguments);
    QCOMPARE(command.exitCode, std::optional(2));
    QVERIFY(command.error);
    QCOMPARE(command.text, message);
    QCOMPARE(command.values, std::nullopt);
    QCOMPARE(command.scale, std::nullopt);
    QVERIFY(!command.fitScale);
}

namespace
{

// The folder of the test's files: a program in UTF-8, the same in Windows-1251, one with a
// mistake, and one too large to be a program.
struct ProgramFolder {
    ProgramFolder()
    {
        Write(QStringLiteral("hello.pas"),
              QStringLiteral("begin\n  writeln('Привет')\nend.\n").toUtf8());
        Write(QStringLiteral("old.pas"),
              "begin\r\n  writeln('\xCF\xF0\xE8\xE2\xE5\xF2')\r\nend.\r\n");
        Write(QStringLiteral("broken.pas"), "begin\n  writeln('a');\n  x := 1\nend.\n");
        Write(QStringLiteral("huge.pas"), QByteArray((1 << 20) + 1, ' '));
    }
    void Write(const QString& name, const QByteArray& bytes)
    {
        QFile file(Path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
    }
    QString Path(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
};

} // namespace

void TestCommandLine::programFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message"); // none: the program is shown; %1 is the file's path
    QTest::newRow("UTF-8") << "hello.pas" << QString();
    QTest::newRow("Windows-1251, CR LF") << "old.pas" << QString();
    QTest::newRow("larger than a megabyte")
        << "huge.pas"
        << "lesson: не удаётся прочитать «%1»: файл больше мегабайта\n";
    QTest::newRow("a mistake in it") << "broken.pas"
                                     << "%1:3:3: неизвестное имя «x»\n";
}

// lesson FILE.pas: the program to show in place of the lesson, read as the engine reads a
// file; one that cannot be read or does not compile gets its message and exit code 2.
void TestCommandLine::programFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    const ProgramFolder folder;
    const QString path = folder.Path(file);
    const CommandLine command = ReadCommandLine({"lesson", path});
    if (message.isEmpty()) {
        QCOMPARE(command.exitCode, std::nullopt);
        QVERIFY(command.program);
        QCOMPARE(command.program->lines.value(1), QStringLiteral("  writeln('Привет')"));
        QCOMPARE(command.programName, file);
        return;
    }
    QCOMPARE(command.exitCode, std::optional(2));
    QVERIFY(command.error);
    QCOMPARE(command.text, message.arg(path));
    QVERIFY(!command.program);
}

void TestCommandLine::programEndsOnAMistakeWithoutAWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("bad values") << QStringList{"--values", "3,5"}
                                << "lesson: --values: нужно пять значений через запятую, а дано "
                                   "2: «3,5»\n";
    QTest::newRow("a program with a mistake")
        << QStringList{"broken.pas"} << "broken.pas:3:3: неизвестное имя «x»\n";
}

// The real program: the message on standard error, exit code 2, and no window at all,
// which it could not open here anyway (no display is named).
void TestCommandLine::programEndsOnAMistakeWithoutAWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const ProgramFolder folder;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder.folder.path());
    program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/lesson"), arguments);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 2);
    // Windows ends the line with CR LF, as its text streams do.
    QCOMPARE(QString::fromUtf8(program.readAllStandardError())
                 .replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
             message);
    QVERIFY(program.readAllStandardOutput().isEmpty());
}

void TestCommandLine::helpListsTheOptions()
{
    const CommandLine command = ReadCommandLine({"lesson", "--help"});
    QCOMPARE(command.exitCode, std::optional(0));
    QVERIFY(!command.error);
    QVERIFY(command.text.contains(QStringLiteral("--values A,B,C,D,E")));
    for (const char* option : {"--values A,B,C,D,E", "--scale F", "--scale fit", "--run ФАЙЛ.pas",
                               "--trace ФАЙЛ.pas", "--draws A,B,...", "--version", "--help"})
        QVERIFY2(command.text.contains(QString::fromUtf8(option)), option);
    QCOMPARE(ReadCommandLine({"lesson", "-h"}).text, command.text);
}

// The number itself is checked against the packages' by tests/version.sh.
void TestCommandLine::versionIsPrinted()
{
    const CommandLine command = ReadCommandLine({"lesson", "--version"});
    QCOMPARE(command.exitCode, std::optional(0));
    QVERIFY(!command.error);
    QVERIFY2(QRegularExpression(QStringLiteral("^lesson \\d+(\\.\\d+){1,3}\n$"))
                 .match(command.text)
                 .hasMatch(),
             qPrintable(command.text));
}

LESSON_TEST_MAIN(TestCommandLine)
#include "tst_command_line.moc"
