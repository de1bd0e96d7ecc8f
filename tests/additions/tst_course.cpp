// The course of ready lessons: its table and the resource files agree, every lesson
// compiles within what the window shows without scrolling, and the first is the lesson's
// own program. That each one runs as Free Pascal runs it, tst_corpus checks.
#include "RecordingClipboard.h"
#include "TestMain.h"
#include "Unit1.h"
#include "additions/programs/Course.h"
#include "program/Program.h"

#include <QDir>
#include <algorithm>

class TestCourse : public QObject
{
    Q_OBJECT
private slots:
    void lessonIsReady_data();
    void lessonIsReady();
    void everyFileHasOneEntry();
    void theLessonComesFirst();
};

void TestCourse::lessonIsReady_data()
{
    QTest::addColumn<int>("entry");
    for (std::size_t entry = 0; entry < Course().size(); ++entry)
        QTest::newRow(qPrintable(Course()[entry].name)) << int(entry);
}

void TestCourse::lessonIsReady()
{
    QFETCH(int, entry);
    const CourseLesson& lesson = Course()[entry];
    QVERIFY(!lesson.title.isEmpty());
    QVERIFY(lesson.summary.endsWith(QLatin1Char('.')));

    const QString text = LessonText(lesson);
    QVERIFY2(!text.isEmpty(), "no resource file");
    // As the lesson's own file is written: no mark, LF line ends, a line break after end.
    QVERIFY(!text.startsWith(QChar(0xFEFF)));
    QVERIFY(!text.contains(QLatin1Char('\r')));
    QVERIFY(text.endsWith(QLatin1String("end.\n")));

    const Compiled compiled = Compile(SourceText{text, SourceText::Encoding::Utf8});
    QVERIFY2(compiled.program,
             compiled.error ? qPrintable(Located(lesson.name, *compiled.error)) : "no program");
    const Program& program = *compiled.program;
    // A warning would be a for variable read after its loop, where the window shows the
    // value past the end and Free Pascal the last one.
    QVERIFY2(program.warnings.empty(),
             program.warnings.empty() ? ""
                                      : qPrintable(Located(lesson.name, program.warnings.front())));
    // What the window shows without scrolling, arrays in one row.
    QVERIFY(program.lines.size() <= 30);
    for (const Variable& variable : program.variables)
        if (variable.array)
            QVERIFY2(variable.Elements() >= 5 && variable.Elements() <= 10,
                     qPrintable(variable.name));
}

void TestCourse::everyFileHasOneEntry()
{
    QStringList files;
    for (const CourseLesson& lesson : Course())
        files << lesson.name + QStringLiteral(".pas");
    files.sort();
    QVERIFY(std::adjacent_find(files.cbegin(), files.cend()) == files.cend());
    QStringList resources = QDir(QStringLiteral(":/lessons")).entryList(QDir::Files);
    resources.sort();
    QCOMPARE(resources, files);
}

// Chosen from the list, it must be the very program that the lesson's window shows.
void TestCourse::theLessonComesFirst()
{
    QCOMPARE(Course().front().name, QStringLiteral("lab1"));
    RecordingClipboard clipboard;
    TForm1 form(SystemRandom(), clipboard);
    form.ACopyCodeExecute(nullptr);
    QCOMPARE(LessonText(Course().front()),
             clipboard.copies.value(0).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

LESSON_TEST_MAIN(TestCourse)
#include "tst_course.moc"
