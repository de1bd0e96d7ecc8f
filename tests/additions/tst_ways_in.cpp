// Other programs in: the listing changed in its editor, and back to the lesson's own
// window; what does not compile keeps the editor at the error. The dialog "Программы" with
// its file and its course, a file dropped on the window, a program pasted, and the program
// in front saved to a file.
#include "TeachingFixture.h"
#include "TestMain.h"
#include "additions/programs/Course.h"
#include "additions/programs/ProgramSources.h"
#include "additions/programs/ProgramsDialog.h"
#include "programwindow/ProgramWindow.h"

#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>

namespace
{

QStringList BarTexts(QWidget& bar)
{
    QStringList texts;
    for (const QLabel* label : bar.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->isVisibleTo(&bar))
            texts << label->text();
    return texts;
}

// A short program of its own, in UTF-8 unless given as bytes of another encoding.
const QString sorting = QStringLiteral("program sort;\n"
                                       "var a: array[1..3] of integer;\n"
                                       "  i, t: integer;\n"
                                       "begin\n"
                                       "  a[1] := 3; a[2] := 1; a[3] := 2;\n"
                                       "  for i := 1 to 2 do\n"
                                       "    if a[i] > a[i + 1] then begin\n"
                                       "      t := a[i]; a[i] := a[i + 1]; a[i + 1] := t\n"
                                       "    end;\n"
                                       "  for i := 1 to 3 do write(a[i]:2);\n"
                                       "end.\n");

int CourseEntry(const QString& name)
{
    for (std::size_t entry = 0; entry < Course().size(); ++entry)
        if (Course()[entry].name == name)
            return int(entry);
    return -1;
}

} // namespace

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

    void dialogOpensAFile();
    void courseChoosesALesson_data();
    void courseChoosesALesson();
    void courseSelectsTheLessonInFront();
    void fileThatDoesNotCompileOpensTheEditor();
    void fileThatCannotBeReadIsSaid_data();
    void fileThatCannotBeReadIsSaid();
    void filesInEachEncoding_data();
    void filesInEachEncoding();
    void droppedFileIsShown_data();
    void droppedFileIsShown();
    void otherDragsAreRefused_data();
    void otherDragsAreRefused();
    void pastedProgramIsShown_data();
    void pastedProgramIsShown();
    void pastedTextThatDoesNotCompileOpensTheEditor();
    void emptyClipboardIsSaid();
    void pasteInTheEditorIsTheEditors();
    void copyStillCopiesTheListing();
    void savedFileHoldsTheProgram_data();
    void savedFileHoldsTheProgram();
    void saveThatFailsIsSaid();
    void waysInOnlyAtRest();

private:
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    QPlainTextEdit* Editor() const { return teaching_->editor.Editor(); }
    ProgramSources& Sources() const { return teaching_->sources; }
    QWidget& InFront() const { return teaching_->front.Window().Window(); }
    // The program shown in front, as its window's listing shows it.
    QStringList Listing() const
    {
        QStringList lines;
        for (int k = 1; k <= teaching_->front.Window().LineCount(); ++k)
            lines << teaching_->front.Window().Line(k).text();
        return lines;
    }
    // A file of the temporary folder holding `bytes`.
    QString File(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder_->filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
        return file.fileName();
    }
    // The file dialog open, its file chosen.
    void ChooseFile(const QString& path)
    {
        QFileDialog* dialog = Sources().FileDialog();
        QVERIFY(dialog && dialog->isVisible());
        dialog->selectFile(path);
        // Its accept() is the slot of its Open or Save button.
        QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
    }
    // A drag of `data` over the widget, and its drop where it is taken; whether it was.
    static bool Drop(QWidget& target, const QMimeData& data)
    {
        const QPoint middle = target.rect().center();
        QDragEnterEvent enter(middle, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(middle, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                        Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &drop);
        return drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
    }

    // The dialog "Программы" on Ctrl+O or Ctrl+K, active.
    ProgramsDialog* OpenDialog(Qt::Key key)
    {
        Press(key, Qt::ControlModifier);
        ProgramsDialog* dialog = Sources().Dialog();
        // Its window counts as active while the window it stands over is: wait for its own
        // activation.
        if (!dialog || !dialog->isVisible() ||
            !QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }))
            return nullptr;
        return dialog;
    }

    // A folder of its own for each test function.
    std::unique_ptr<QTemporaryDir> folder_;
    // The editor's line `number` (from 1) replaced by `text`.
    void ReplaceLine(int number, const QString& text)
    {
        QTextCursor line(Editor()->document()->findBlockByNumber(number - 1));
        line.select(QTextCursor::LineUnderCursor);
        line.insertText(text);
    }
};

void TestWaysIn::init()
{
    // Qt's own file dialog, which a test can drive, where the system has one of its own.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QGuiApplication::clipboard()->clear();
    folder_ = std::make_unique<QTemporaryDir>();
    Create();
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

// The teacher's question, "and with >=?": the window shows the program as changed, and its
// run finds the last index of the maximum.
void TestWaysIn::editedListingIsShownAndRun()
{
    Press(Qt::Key_E, Qt::ControlModifier);
    QVERIFY(Editor());
    QCOMPARE(Editor()->toPlainText(), teaching_->front.Window().Text());
    ReplaceLine(14, QStringLiteral("    if m[x] >= m[imax] then"));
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
    const QString typed = Editor()->toPlainText();
    Press(Qt::Key_E, Qt::ControlModifier);
    QVERIFY(Editor());
    QCOMPARE(Editor()->toPlainText(), typed);
    QVERIFY(!teaching_->programs.Window());
    QCOMPARE(&teaching_->front.Window().Window(), form_.get());
    const QList<QTextEdit::ExtraSelection> marked = Editor()->extraSelections();
    QCOMPARE(marked.size(), 1);
    const int markedLine = marked.front().cursor.blockNumber() + 1;
    const QStringList bar = BarTexts(*form_->Panel6);
    QCOMPARE(bar.size(), 1);
    QVERIFY2(bar.front().startsWith(QStringLiteral("Строка %1, столбец ").arg(markedLine)),
             qPrintable(bar.front()));
    QVERIFY2(markedLine == line || markedLine == line + 1, qPrintable(bar.front()));
    QCOMPARE(Editor()->textCursor().blockNumber() + 1, markedLine);
}

void TestWaysIn::escapeDropsTheChange()
{
    Press(Qt::Key_E, Qt::ControlModifier);
    ReplaceLine(12, QStringLiteral("  imx := 1;"));
    Press(Qt::Key_E, Qt::ControlModifier);
    Press(Qt::Key_Escape);
    QVERIFY(!Editor());
    QCOMPARE(BarTexts(*form_->Panel6),
             QStringList{QStringLiteral("Пошаговое выполнение программы")});
    QVERIFY(form_->Panel6->isEnabled());
    QCOMPARE(&teaching_->front.Window().Window(), form_.get());
}

void TestWaysIn::editorOnlyAtRest()
{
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
    QVERIFY(form_->bbStart->isEnabledTo(form_->Panel6));
    QVERIFY(!form_->bbStart->isEnabled());
    QVERIFY(!form_->Timer1.Enabled());
    QVERIFY(form_->Memo1->toPlainText().isEmpty());
    Press(Qt::Key_Escape);
    Press(Qt::Key_F5);
    QVERIFY(!form_->bbStart->isEnabled());
}

// The lesson's own text, left as it is, is the lesson's own window.
void TestWaysIn::lessonTextBringsBackTheLesson()
{
    Press(Qt::Key_E, Qt::ControlModifier);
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
    QVERIFY(QTest::qWaitForWindowActive(teaching_->programs.Window()));
    Press(Qt::Key_U, Qt::ControlModifier);
    QVERIFY(!teaching_->programs.Window());
    QVERIFY(form_->isVisible());
    QCOMPARE(&teaching_->front.Window().Window(), form_.get());
}

// Ctrl+O and Enter: the file dialog, and the file chosen in it is shown under its name.
void TestWaysIn::dialogOpensAFile()
{
    const QString path = File(QStringLiteral("sort.pas"), sorting.toUtf8());
    ProgramsDialog* dialog = OpenDialog(Qt::Key_O);
    QVERIFY(dialog);
    QCOMPARE(QApplication::focusWidget(), dialog->file);
    Press(Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    ChooseFile(path);
    QVERIFY(teaching_->programs.Window());
    QCOMPARE(InFront().windowTitle(), QStringLiteral("sort.pas"));
    QCOMPARE(Listing(), sorting.split(u'\n').mid(0, 11));
}

void TestWaysIn::courseChoosesALesson_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("bubble sort") << QStringLiteral("lab9");
    QTest::newRow("the last index of the maximum") << QStringLiteral("lab2");
    QTest::newRow("selection sort, the last") << QStringLiteral("lab10");
}

// Ctrl+K, the lesson chosen and Enter: it is shown under its title; the lesson's own, chosen
// from there, brings back the lesson's own window.
void TestWaysIn::courseChoosesALesson()
{
    QFETCH(QString, name);
    const int entry = CourseEntry(name);
    ProgramsDialog* dialog = OpenDialog(Qt::Key_K);
    QVERIFY(dialog);
    QCOMPARE(QApplication::focusWidget(), dialog->course);
    QCOMPARE(dialog->course->currentRow(), 0);
    for (int row = 0; row < entry; ++row)
        Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    QVERIFY(teaching_->programs.Window());
    QCOMPARE(InFront().windowTitle(), Course()[std::size_t(entry)].title);
    QCOMPARE(teaching_->front.Window().Text(), LessonText(Course()[std::size_t(entry)]));

    QVERIFY(QTest::qWaitForWindowActive(&InFront()));
    dialog = OpenDialog(Qt::Key_K);
    QVERIFY(dialog);
    QCOMPARE(dialog->course->currentRow(), entry);
    dialog->course->setCurrentRow(0);
    const QRect first = dialog->course->visualItemRect(dialog->course->item(0));
    // A double click's second press comes before it, as the platform sends them.
    QTest::mousePress(dialog->course->viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseDClick(dialog->course->viewport(), Qt::LeftButton, {}, first.center());
    QVERIFY(!teaching_->programs.Window());
    QCOMPARE(&InFront(), form_.get());
    QVERIFY(form_->isVisible());
}

// A lesson of the course in front, changed, is no longer the course's: the first is
// selected.
void TestWaysIn::courseSelectsTheLessonInFront()
{
    ProgramsDialog* dialog = OpenDialog(Qt::Key_K);
    QVERIFY(dialog);
    dialog->course->setCurrentRow(CourseEntry(QStringLiteral("lab3")));
    Press(Qt::Key_Return);
    QVERIFY(QTest::qWaitForWindowActive(&InFront()));
    Press(Qt::Key_E, Qt::ControlModifier);
    ReplaceLine(1, QStringLiteral("program mine;"));
    Press(Qt::Key_E, Qt::ControlModifier);
    QVERIFY(!Editor());
    QVERIFY(QTest::qWaitForWindowActive(&InFront()));
    dialog = OpenDialog(Qt::Key_K);
    QVERIFY(dialog);
    QCOMPARE(dialog->course->currentRow(), 0);
    Press(Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(teaching_->front.Window().Line(1).text(), QStringLiteral("program mine;"));
}

// The pupil's file with a mistake: the editor opens with its text at the error; mended, the
// program is shown under the file's name.
void TestWaysIn::fileThatDoesNotCompileOpensTheEditor()
{
    QString text = sorting;
    text.replace(QStringLiteral("  for i := 1 to 2 do"), QStringLiteral("  for i := 1 to 2"));
    Sources().OpenFile(File(QStringLiteral("broken.pas"), text.toUtf8()));
    QVERIFY(Editor());
    QCOMPARE(Editor()->toPlainText(), text);
    QCOMPARE(Editor()->extraSelections().size(), 1);
    QCOMPARE(Editor()->extraSelections().front().cursor.blockNumber() + 1, 7);
    QVERIFY2(BarTexts(*form_->Panel6).value(0).startsWith(QStringLiteral("Строка 7, столбец ")),
             qPrintable(BarTexts(*form_->Panel6).value(0)));
    ReplaceLine(6, QStringLiteral("  for i := 1 to 2 do"));
    Press(Qt::Key_E, Qt::ControlModifier);
    QVERIFY(!Editor());
    QCOMPARE(InFront().windowTitle(), QStringLiteral("broken.pas"));
    QCOMPARE(Listing().value(5), QStringLiteral("  for i := 1 to 2 do"));
}

void TestWaysIn::fileThatCannotBeReadIsSaid_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("no such file") << QStringLiteral("missing.pas")
                                  << QStringLiteral("Не удаётся прочитать «missing.pas»: ");
    QTest::newRow("a folder") << QStringLiteral("folder.pas")
                              << QStringLiteral("Не удаётся прочитать «folder.pas»: ");
    QTest::newRow("larger than a megabyte")
        << QStringLiteral("huge.pas")
        << QStringLiteral("Не удаётся прочитать «huge.pas»: файл больше мегабайта");
}

// The bar says why, until the next run; nothing else changes.
void TestWaysIn::fileThatCannotBeReadIsSaid()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    QDir(folder_->path()).mkdir(QStringLiteral("folder.pas"));
    File(QStringLiteral("huge.pas"), QByteArray((1 << 20) + 1, ' '));
    Sources().OpenFile(folder_->filePath(name));
    QVERIFY(!Editor());
    QVERIFY(!teaching_->programs.Window());
    const QStringList bar = BarTexts(*form_->Panel6);
    QCOMPARE(bar.size(), 1);
    // The system's words for why, where the program has none of its own.
    QVERIFY2(bar.front().startsWith(message) && !bar.front().endsWith(QStringLiteral(": ")),
             qPrintable(bar.front()));
    form_->bbStartClick(nullptr);
    QCOMPARE(BarTexts(*form_->Panel6),
             QStringList{QStringLiteral("Пошаговое выполнение программы")});
}

void TestWaysIn::filesInEachEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    const QString text = QStringLiteral("begin\n  writeln('Привет, мир!');\nend.\n");
    QTest::newRow("UTF-8") << text.toUtf8() << int(SourceText::Encoding::Utf8);
    QTest::newRow("UTF-8 with its mark")
        << "\xEF\xBB\xBF" + text.toUtf8() << int(SourceText::Encoding::Utf8WithMark);
    QTest::newRow("Windows-1251") << QByteArray("begin\n  writeln('\xCF\xF0\xE8\xE2\xE5\xF2, "
                                                "\xEC\xE8\xF0!');\nend.\n")
                                  << int(SourceText::Encoding::Windows1251);
    QTest::newRow("CR LF") << QString(text).replace(u'\n', QStringLiteral("\r\n")).toUtf8()
                           << int(SourceText::Encoding::Utf8);
}

// Every file as the engine reads it: the same listing, and the run prints the same text.
void TestWaysIn::filesInEachEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    Sources().OpenFile(File(QStringLiteral("hello.pas"), bytes));
    ProgramWindow* window = teaching_->programs.Window();
    QVERIFY(window);
    QCOMPARE(Listing(),
             (QStringList{QStringLiteral("begin"), QStringLiteral("  writeln('Привет, мир!');"),
                          QStringLiteral("end.")}));
    QCOMPARE(int(window->program().source.encoding), encoding);
    window->StartClick();
    QCOMPARE(window->Memo1->toPlainText(), QStringLiteral("Привет, мир!"));
}

void TestWaysIn::droppedFileIsShown_data()
{
    QTest::addColumn<bool>("onTheScreen");
    QTest::newRow("on the window") << false;
    QTest::newRow("on the screen, which takes drops of its own") << true;
}

// A .pas file dropped on the window in front is shown as if chosen in the dialog, also on
// the window of another program.
void TestWaysIn::droppedFileIsShown()
{
    QFETCH(bool, onTheScreen);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(File(QStringLiteral("Sort.PAS"), sorting.toUtf8()))});
    QVERIFY(Drop(onTheScreen ? *form_->Memo1->viewport() : *form_, data));
    ProgramWindow* window = teaching_->programs.Window();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Sort.PAS"));

    data.setUrls({QUrl::fromLocalFile(File(QStringLiteral("hello.pas"), "begin\nend.\n"))});
    QVERIFY(Drop(onTheScreen ? *window->Memo1->viewport() : *window, data));
    QVERIFY(teaching_->programs.Window() != window);
    QCOMPARE(InFront().windowTitle(), QStringLiteral("hello.pas"));
}

void TestWaysIn::otherDragsAreRefused_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<bool>("running");
    const QString pas = QDir::temp().filePath(QStringLiteral("sort.pas"));
    QTest::newRow("a text file") << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt"))}
                                 << false;
    QTest::newRow("two files") << QList<QUrl>{QUrl::fromLocalFile(pas), QUrl::fromLocalFile(pas)}
                               << false;
    QTest::newRow("a web address")
        << QList<QUrl>{QUrl(QStringLiteral("https://example.org/sort.pas"))} << false;
    QTest::newRow("during a run") << QList<QUrl>{QUrl::fromLocalFile(pas)} << true;
}

void TestWaysIn::otherDragsAreRefused()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(bool, running);
    if (running)
        form_->bbStartClick(nullptr);
    QMimeData data;
    data.setUrls(urls);
    QVERIFY(!Drop(*form_, data));
    QVERIFY(!teaching_->programs.Window());
    QCOMPARE(BarTexts(*form_->Panel6),
             QStringList{QStringLiteral("Пошаговое выполнение программы")});
}

void TestWaysIn::pastedProgramIsShown_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("as typed here") << sorting;
    QTest::newRow("CR LF and tabs, as an IDE copies it")
        << QString(sorting)
               .replace(QStringLiteral("  "), QStringLiteral("\t"))
               .replace(u'\n', QStringLiteral("\r\n"));
    QTest::newRow("no line break at the end") << sorting.chopped(1);
}

void TestWaysIn::pastedProgramIsShown()
{
    QFETCH(QString, text);
    QGuiApplication::clipboard()->setText(text);
    Press(Qt::Key_V, Qt::ControlModifier);
    ProgramWindow* window = teaching_->programs.Window();
    QVERIFY(window);
    QCOMPARE(Listing().size(), 11);
    QCOMPARE(Listing().value(9).trimmed(), QStringLiteral("for i := 1 to 3 do write(a[i]:2);"));
    window->StartClick();
    while (window->bbNext->isEnabled())
        window->NextClick();
    QCOMPARE(window->Memo1->toPlainText().split(u'\n').value(0), QStringLiteral(" 1 2 3"));
}

void TestWaysIn::pastedTextThatDoesNotCompileOpensTheEditor()
{
    const QString text = QStringLiteral("begin\n  x := 1;\nend.\n");
    QGuiApplication::clipboard()->setText(text);
    Press(Qt::Key_V, Qt::ControlModifier);
    QVERIFY(Editor());
    QCOMPARE(Editor()->toPlainText(), text);
    QCOMPARE(Editor()->textCursor().blockNumber() + 1, 2);
    QVERIFY(BarTexts(*form_->Panel6).value(0).startsWith(QStringLiteral("Строка 2, столбец 3: ")));
    // Escape: the lesson as it was.
    Press(Qt::Key_Escape);
    QVERIFY(!Editor());
    QCOMPARE(&InFront(), form_.get());
    QCOMPARE(Listing().value(0), QStringLiteral("program lab1;"));
}

void TestWaysIn::emptyClipboardIsSaid()
{
    QGuiApplication::clipboard()->setText(QStringLiteral(" \n "));
    Press(Qt::Key_V, Qt::ControlModifier);
    QVERIFY(!Editor());
    QVERIFY(!teaching_->programs.Window());
    QCOMPARE(BarTexts(*form_->Panel6),
             QStringList{QStringLiteral("В буфере обмена нет текста программы")});
}

// While the listing's editor is open, Ctrl+V pastes into it, wherever the focus is.
void TestWaysIn::pasteInTheEditorIsTheEditors()
{
    Press(Qt::Key_E, Qt::ControlModifier);
    const QString before = Editor()->toPlainText();
    QGuiApplication::clipboard()->setText(QStringLiteral("{ из учебника }"));
    Press(Qt::Key_V, Qt::ControlModifier);
    QVERIFY(Editor());
    QCOMPARE(Editor()->toPlainText(), QStringLiteral("{ из учебника }") + before);
    form_->Memo1->setFocus();
    Press(Qt::Key_V, Qt::ControlModifier);
    QVERIFY(Editor());
    QVERIFY(!teaching_->programs.Window());
}

// Ctrl+C still copies the listing where text is selected on the screen, and Ctrl+V there
// takes the clipboard's program.
void TestWaysIn::copyStillCopiesTheListing()
{
    form_->bbStartClick(nullptr);
    while (form_->bbNext->isEnabled())
        form_->bbNextClick(nullptr);
    form_->Memo1->setFocus();
    form_->Memo1->selectAll();
    Press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard_.copies.size(), 1);
    QVERIFY(clipboard_.copies.first().startsWith(QStringLiteral("program lab1;\r\n")));
    // Pasted back, the lesson's own listing is the lesson.
    QGuiApplication::clipboard()->setText(clipboard_.copies.first());
    Press(Qt::Key_V, Qt::ControlModifier);
    QVERIFY(!teaching_->programs.Window());
    QVERIFY(!Editor());
    QGuiApplication::clipboard()->setText(sorting);
    form_->Memo1->setFocus();
    Press(Qt::Key_V, Qt::ControlModifier);
    QVERIFY(teaching_->programs.Window());
}

void TestWaysIn::savedFileHoldsTheProgram_data()
{
    QTest::addColumn<QByteArray>("opened"); // none: the lesson in front
    QTest::addColumn<bool>("editing");
    QTest::addColumn<QString>("suggested");
    QTest::addColumn<QByteArray>("saved");
    QFile lesson(QStringLiteral(":/lessons/lab1.pas"));
    QVERIFY(lesson.open(QIODevice::ReadOnly));
    const QByteArray lab1 = lesson.readAll();
    QTest::newRow("the lesson's own") << QByteArray() << false << "lab1.pas" << lab1;
    QTest::newRow("while it is being changed") << QByteArray() << true << "lab1.pas"
                                               << "{ мой }" + lab1;
    QTest::newRow("a program without a heading")
        << QByteArray("begin\r\n  writeln('Да')\r\nend.\r\n") << false << "программа.pas"
        << QByteArray("begin\r\n  writeln('Да')\r\nend.\r\n");
    // With the mark, Free Pascal counts write's widths in letters, as in the file opened.
    QTest::newRow("a Windows-1251 file, in UTF-8 with its mark")
        << QByteArray("program old;\nbegin\n  writeln('\xC4\xE0':5)\nend.\n") << false << "old.pas"
        << "\xEF\xBB\xBF" +
               QStringLiteral("program old;\nbegin\n  writeln('Да':5)\nend.\n").toUtf8();
}

// Ctrl+S asks for a name, the program's own suggested, and writes it there as UTF-8.
void TestWaysIn::savedFileHoldsTheProgram()
{
    QFETCH(QByteArray, opened);
    QFETCH(bool, editing);
    QFETCH(QString, suggested);
    QFETCH(QByteArray, saved);
    if (!opened.isEmpty()) {
        Sources().OpenFile(File(QStringLiteral("opened.pas"), opened));
        QVERIFY(teaching_->programs.Window());
        QVERIFY(QTest::qWaitForWindowActive(&InFront()));
    }
    if (editing) {
        Press(Qt::Key_E, Qt::ControlModifier);
        Editor()->insertPlainText(QStringLiteral("{ мой }"));
    }
    Press(Qt::Key_S, Qt::ControlModifier);
    QFileDialog* dialog = Sources().FileDialog();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(), suggested);
    const QString path = folder_->filePath(QStringLiteral("saved.pas"));
    ChooseFile(path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), saved);
    QCOMPARE(bool(Editor()), editing);
}

void TestWaysIn::saveThatFailsIsSaid()
{
    Press(Qt::Key_S, Qt::ControlModifier);
    QFileDialog* dialog = Sources().FileDialog();
    QVERIFY(dialog);
    emit dialog->fileSelected(folder_->filePath(QStringLiteral("no folder/lab1.pas")));
    const QStringList bar = BarTexts(*form_->Panel6);
    QCOMPARE(bar.size(), 1);
    QVERIFY2(bar.front().startsWith(QStringLiteral("Не удаётся записать «lab1.pas»: ")),
             qPrintable(bar.front()));
}

// During a run, the ways in do nothing: no dialog, no program taken.
void TestWaysIn::waysInOnlyAtRest()
{
    form_->bbStartClick(nullptr);
    Press(Qt::Key_O, Qt::ControlModifier);
    Press(Qt::Key_K, Qt::ControlModifier);
    QVERIFY(!Sources().Dialog());
    QGuiApplication::clipboard()->setText(sorting);
    Press(Qt::Key_V, Qt::ControlModifier);
    Sources().OpenFile(File(QStringLiteral("sort.pas"), sorting.toUtf8()));
    QVERIFY(!teaching_->programs.Window());
    QVERIFY(!Editor());
    QVERIFY(form_->bbNext->isEnabled());
}

LESSON_TEST_MAIN(TestWaysIn)
#include "tst_ways_in.moc"
