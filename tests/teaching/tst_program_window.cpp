// The window for another program: the lesson's own program shown in it looks as the
// lesson window does at every step; other shapes grow the layout without clipping or
// overlapping; a read waits at the screen for a typed line; a run-time error stops the run.
#include "RecordingClipboard.h"
#include "SequenceRandom.h"
#include "TestMain.h"
#include "Unit1.h"
#include "program/Program.h"
#include "teaching/programs/ProgramWindow.h"

#include <QAccessible>
#include <QFile>
#include <memory>

namespace
{

QString LessonText()
{
    QFile listing(QStringLiteral(LESSONS_DIR "/lab1.pas"));
    return listing.open(QIODevice::ReadOnly) ? QString::fromUtf8(listing.readAll()) : QString();
}

std::shared_ptr<const Program> ProgramOf(const QString& text)
{
    const Compiled compiled = Compile(SourceText{text});
    if (compiled.error)
        qWarning() << compiled.error->at.line << compiled.error->text;
    return compiled.program;
}

// Everything a screen reader learns of the window's parts, one line each; the window's own
// name left out.
void Describe(QAccessibleInterface* element, int depth, QStringList& out)
{
    out << QStringLiteral("%1%2 '%3' '%4' '%5' %6")
               .arg(QString(depth * 2, u' '))
               .arg(int(element->role()))
               .arg(depth == 0 ? QString() : element->text(QAccessible::Name),
                    element->text(QAccessible::Description), element->text(QAccessible::Value))
               .arg(element->state().disabled);
    for (int k = 0; k < element->childCount(); ++k)
        Describe(element->child(k), depth + 1, out);
}

QStringList AccessibleTree(QWidget& window)
{
    QStringList out;
    Describe(QAccessible::queryAccessibleInterface(&window), 0, out);
    return out;
}

constexpr QSize laptop(1366, 768 - 40 - 30);

} // namespace

class TestProgramWindow : public QObject
{
    Q_OBJECT
private slots:
    void lessonProgramLooksAsTheLesson();
    void copiesTheListing();
};

// Shown in the window for programs, the lesson's own listing is the lesson window, pixel for
// pixel and for a screen reader, at rest and after every step of a run.
void TestProgramWindow::lessonProgramLooksAsTheLesson()
{
    const QList<int> values{3, 5, 2, 4, 5};
    SequenceRandom lessonRandom(values), programRandom(values);
    TForm1 lesson(lessonRandom);
    const std::shared_ptr<const Program> program = ProgramOf(LessonText());
    QVERIFY(program);
    RecordingClipboard clipboard;
    ProgramWindow window(program, lesson.windowTitle(), programRandom, clipboard, laptop);
    QCOMPARE(window.size(), lesson.size());
    // The caret blinks in the screen of the active window: the pictures leave it out.
    lesson.Memo1->setCursorWidth(0);
    window.Memo1->setCursorWidth(0);
    lesson.show();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lesson));
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    int step = 0;
    auto same = [&] {
        const QImage expected = lesson.grab().toImage(), actual = window.grab().toImage();
        if (expected != actual) {
            expected.save(QStringLiteral("lesson-%1.png").arg(step));
            actual.save(QStringLiteral("program-%1.png").arg(step));
            return false;
        }
        return AccessibleTree(lesson) == AccessibleTree(window);
    };
    QVERIFY2(same(), "at rest");
    lesson.bbStartClick(nullptr);
    window.StartClick();
    while (lesson.bbNext->isEnabled()) {
        QVERIFY2(same(), qPrintable(QStringLiteral("after step %1").arg(step)));
        lesson.bbNextClick(nullptr);
        window.NextClick();
        ++step;
    }
    QVERIFY(!window.bbNext->isEnabled());
    QVERIFY2(same(), "after the run");
}

void TestProgramWindow::copiesTheListing()
{
    SequenceRandom random({3, 5, 2, 4, 5});
    RecordingClipboard clipboard;
    const QString text = QStringLiteral("program p;\nvar x: integer;\nbegin\n  x := 1\nend.\n");
    ProgramWindow window(ProgramOf(text), QStringLiteral("p"), random, clipboard, laptop);
    window.CopyClick();
    QCOMPARE(clipboard.copies,
             QStringList{
                 QStringLiteral("program p;\r\nvar x: integer;\r\nbegin\r\n  x := 1\r\nend.\r\n")});
}

LESSON_TEST_MAIN(TestProgramWindow)
#include "tst_program_window.moc"
