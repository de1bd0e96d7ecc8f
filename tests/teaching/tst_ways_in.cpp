// Other programs in: the listing changed in its editor, and back to the lesson's own
// window; what does not compile keeps the editor at the error.
#include "TeachingFixture.h"
#include "TestMain.h"
#include "teaching/programs/ProgramWindow.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace
{

// Collects the texts of the bar's own labels that would be visible whenever the bar is. Nested
// labels and hidden ones are left out, so a test sees only what the status bar actually says.
QStringList BarTexts(QWidget& bar)
{
    QStringList texts;
    for (const QLabel* label : bar.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->isVisibleTo(&bar))
            texts << label->text();
    return texts;
}

} // namespace

// Create and Destroy come from TeachingFixture, and so do form_ and teaching_. Each test gets a
// fresh lesson window in init and loses it in cleanup, so no editor or program window carries over
// to the next test.
class TestWaysIn : public QObject, TeachingFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup() { Destroy(); }

    void editedListingIsShownAndRun();
    void errorKeepsTheEditorAtItsLine_data();
    void errorKeepsTheEditorAtItsLine();
    void escapeDropsTheChange();
    void editorOnlyAtRest();
    void runWaitsWhileEditing();
    void lessonTextBringsBackTheLesson();
    void backToTheLesson();

private:
    // The key goes to whichever widget has the focus, as a real press would. This relies on init
    // having waited for the window to become active.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // The result is null while no editor is open, so the tests use it to tell whether Ctrl+E
    // opened the editor or closed it.
    QPlainTextEdit* Editor() const { return teaching_->editor.Editor(); }
    // The editor's line `number` (from 1) replaced by `text`.
    void ReplaceLine(int number, const QString& text)
    {
        // findBlockByNumber counts from 0. For example, ReplaceLine(14, ...) rewrites block 13,
        // which is the listing's comparison line.
        QTextCursor line(Editor()->document()->findBlockByNumber(number - 1));
        // The selection takes the line's text without its line break, so the replacement keeps the
        // number of lines and the later line numbers unchanged.
        line.select(QTextCursor::LineUnderCursor);
        line.insertText(text);
    }
};

void TestWaysIn::init()
{
    Create();
    form_->show();
    // Without an active window there would be no focus widget for Press to send to.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

// The teacher's question, "and with >=?": the window shows the program as changed, and its
// run finds the last index of the maximum.
void TestWaysIn::editedListingIsShownAndRun()
{
    // The first Ctrl+E opens the editor on the text of the front window, which the next comparison
    // checks.
    Press(Qt::Key_E, Qt::ControlModifier);
    QVERIFY(Editor());
    QCOMPARE(Editor()->toPlainText(), teaching_->front.Window().Text());
    ReplaceLine(14, QStringLiteral("    if m[x] >= m[imax] then"));
    // A second Ctrl+E with changed text compiles it. On success the editor closes, the lesson form
    // hides and a program window becomes the front window.
    Press(Qt::Key_E, Qt::ControlModifier);
    QVERIFY(!Editor());
    ProgramWindow* window = teaching_->programs.Window();
    QVERIFY(window);
    QVERIFY(!form_->isVisible());
    QVERIFY(window->isVisible());
    QCOMPARE(&teaching_->front.Window().Window(), window);
    QCOMPARE(window->lines[13]->text(), QStringLiteral("    if m[x] >= m[imax] then"));
    window->StartClick();
    while (window->bbNext->isEnabled())
        window->NextClick();
    // 3 5 2 4 5: the last 5 is at 5.
    QCOMPARE(window->Memo1->toPlainText().split(u'\n').mid(1, 2),
             (QStringList{QStringLiteral("Максимум = 5"), QStringLiteral("Его индекс = 5")}));
}

void TestWaysIn::errorKeepsTheEditorAtItsLine_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("do left out") << 9 << QStringLiteral("  for x := 1 to 5") << QString();
    QTest::newRow("unknown name") << 12 << QStringLiteral("  imx := 1;") << QString();
}

void TestWaysIn::errorKeepsTheEditorAtItsLine()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    Press(Qt::Key_E, Qt::ControlModifier);
    ReplaceLine(line, text);
    // The typed text is kept so the test can prove that the failed compile leaves the editor's
    // text exactly as it was typed.
    const QString typed = Editor()->toPlainText();
    Press(Qt::Key_E, Qt::ControlModifier);
    QVERIFY(Editor());
    QCOMPARE(Editor()->toPlainText(), typed);
    // No program window is made, and the lesson form stays the front window.
    QVERIFY(!teaching_->programs.Window());
    QCOMPARE(&teaching_->front.Window().Window(), form_.get());
    const QList<QTextEdit::ExtraSelection> marked = Editor()->extraSelections();
    // The error is marked by exactly one extra selection.
    QCOMPARE(marked.size(), 1);
    const int markedLine = marked.front().cursor.blockNumber() + 1;
    const QStringList bar = BarTexts(*form_->Panel6);
    QCOMPARE(bar.size(), 1);
    // The bar starts with "line N, column " where N is the marked line, so the bar and the mark
    // must agree.
    QVERIFY2(bar.front().startsWith(QStringLiteral("Строка %1, столбец ").arg(markedLine)),
             qPrintable(bar.front()));
    // The error may be placed on the changed line or on the one after it. Either is accepted, but
    // the mark and the text cursor must be on the same line.
    QVERIFY2(markedLine == line || markedLine == line + 1, qPrintable(bar.front()));
    QCOMPARE(Editor()->textCursor().blockNumber() + 1, markedLine);
}

void TestWaysIn::escapeDropsTheChange()
{
    Press(Qt::Key_E, Qt::ControlModifier);
    ReplaceLine(12, QStringLiteral("  imx := 1;"));
    Press(Qt::Key_E, Qt::ControlModifier);
    // The second Ctrl+E failed, so the editor is still open here. Escape closes it and throws the
    // change away.
    Press(Qt::Key_Escape);
    QVERIFY(!Editor());
    // Only the credit text is left, and the compile error is gone from the bar.
    QCOMPARE(BarTexts(*form_->Panel6),
             QStringList{QStringLiteral("Пошаговое выполнение программы")});
    QVERIFY(form_->Panel6->isEnabled());
    QCOMPARE(&teaching_->front.Window().Window(), form_.get());
}

void TestWaysIn::editorOnlyAtRest()
{
    // A run is in progress, so Ctrl+E opens no editor.
    form_->bbStartClick(nullptr);
    Press(Qt::Key_E, Qt::ControlModifier);
    QVERIFY(!Editor());
}

// No run starts on a program being changed, by its keys or its buttons.
void TestWaysIn::runWaitsWhileEditing()
{
    Press(Qt::Key_E, Qt::ControlModifier);
    Press(Qt::Key_F5);
    Press(Qt::Key_F7);
    // Start's own enabled flag is unchanged. It is off only because Panel6 or a widget above it is
    // disabled while the editor is open.
    QVERIFY(form_->bbStart->isEnabledTo(form_->Panel6));
    QVERIFY(!form_->bbStart->isEnabled());
    QVERIFY(!form_->Timer1.Enabled());
    QVERIFY(form_->Memo1->toPlainText().isEmpty());
    Press(Qt::Key_Escape);
    // With the editor closed, F5 starts a run again, and a running lesson disables Start.
    Press(Qt::Key_F5);
    QVERIFY(!form_->bbStart->isEnabled());
}

// The lesson's own text, left as it is, is the lesson's own window.
void TestWaysIn::lessonTextBringsBackTheLesson()
{
    Press(Qt::Key_E, Qt::ControlModifier);
    // An unchanged text gives back the lesson form itself, with no program window.
    Press(Qt::Key_E, Qt::ControlModifier);
    QVERIFY(!Editor());
    QVERIFY(!teaching_->programs.Window());
    QVERIFY(form_->isVisible());
}

void TestWaysIn::backToTheLesson()
{
    Press(Qt::Key_E, Qt::ControlModifier);
    ReplaceLine(14, QStringLiteral("    if m[x] < m[imax] then"));
    Press(Qt::Key_E, Qt::ControlModifier);
    QVERIFY(teaching_->programs.Window());
    // The test waits for activation so that the Ctrl+U sent to the focus widget reaches the
    // program window.
    QVERIFY(QTest::qWaitForWindowActive(teaching_->programs.Window()));
    // Ctrl+U closes the program window and brings back the lesson form as the front window.
    Press(Qt::Key_U, Qt::ControlModifier);
    QVERIFY(!teaching_->programs.Window());
    QVERIFY(form_->isVisible());
    QCOMPARE(&teaching_->front.Window().Window(), form_.get());
}

LESSON_TEST_MAIN(TestWaysIn)
#include "tst_ways_in.moc"
