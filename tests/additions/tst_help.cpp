// Help on F1: the window "Справка" lists every key of the lesson window in two groups, for
// the eye and for a screen reader; F1 again or Escape closes it, and nothing else changes.
#include "LessonModel.h"
#include "TeachingFixture.h"
#include "TestMain.h"
#include "Unit1.h"

#include <QAccessible>
#include <QDialog>
#include <QFontInfo>
#include <QTableWidget>

namespace
{

// The keys of a window's actions that have a shortcut, as Qt writes them.
QStringList ShortcutKeys(const QWidget& window)
{
    QStringList keys;
    for (const QAction* action : window.actions())
        if (!action->shortcut().isEmpty())
            keys << action->shortcut().toString(QKeySequence::PortableText);
    return keys;
}

QSet<QString> KeysOf(const QString& group)
{
    QSet<QString> keys;
    for (const KeyLine& line : KeyLines())
        if (line.group == group)
            keys << line.key;
    return keys;
}

} // namespace

class TestHelp : public QObject, TeachingFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup() { Destroy(); }

    void listsEveryKeyInItsGroup();
    void showsEveryLine();
    void screenReaderReadsEveryLine();
    void closes_data();
    void closes();

private:
    QDialog* PressF1()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        // The keyboard goes to the help's table once the window is active.
        QDialog* help = teaching_->help.Dialog();
        const bool focused = help && QTest::qWaitFor([help] {
                                 return help->isAncestorOf(QApplication::focusWidget());
                             });
        return focused ? help : nullptr;
    }
};

void TestHelp::init()
{
    Create();
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

// The lesson's own keys are those of a window without the additions; every other key of
// the window is an addition's. A key added without its line in the help fails here.
void TestHelp::listsEveryKeyInItsGroup()
{
    const QStringList groups = {QStringLiteral("Урок"), QStringLiteral("Дополнения")};
    QStringList listed;
    for (const KeyLine& line : KeyLines()) {
        QVERIFY2(groups.contains(line.group), qPrintable(line.group));
        QVERIFY2(!line.action.isEmpty(), qPrintable(line.key));
        listed << line.key;
    }
    QCOMPARE(listed.size(), QSet<QString>(listed.begin(), listed.end()).size());
    QStringList lessonKeys;
    for (const KeyLine& line : KeyLines())
        if (line.group == groups[0])
            lessonKeys << line.key;
    QCOMPARE(lessonKeys, QStringList({"F5", "F8", "F6", "F7", "Ctrl+C"}));
    const TForm1 plain;
    const QStringList lessons = ShortcutKeys(plain);
    QCOMPARE(QSet<QString>(lessons.begin(), lessons.end()), KeysOf(groups[0]));
    // The typed predictions are keys of the exercise mode, not a shortcut.
    QSet<QString> additions = {QStringLiteral("1 … 18, Enter")};
    for (const QString& key : ShortcutKeys(*form_))
        if (!lessons.contains(key))
            additions << key;
    QCOMPARE(additions, KeysOf(groups[1]));
}

// One line a key under its group's heading, in the listing's type, all of it in sight.
void TestHelp::showsEveryLine()
{
    QDialog* help = PressF1();
    QVERIFY(help);
    QCOMPARE(help->windowTitle(), QStringLiteral("Справка"));
    QCOMPARE(help->windowModality(), Qt::WindowModal);
    auto* keys = help->findChild<QTableWidget*>();
    QCOMPARE(QApplication::focusWidget(), keys);
    QCOMPARE(QFontInfo(keys->font()).pixelSize(), QFontInfo(form_->code1->font()).pixelSize());
    QStringList shown;
    for (int row = 0; row < keys->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < keys->columnCount(); ++column)
            if (keys->item(row, column))
                cells << keys->item(row, column)->text();
        shown << cells.join(u'|');
        QVERIFY(keys->viewport()->rect().contains(keys->visualRect(keys->model()->index(row, 0))));
    }
    QStringList expected;
    QString group;
    for (const KeyLine& line : KeyLines()) {
        if (line.group != group)
            expected << (group = line.group);
        expected << line.key + u'|' + line.action;
    }
    QCOMPARE(shown, expected);
    for (int column = 0; column < keys->columnCount(); ++column)
        QVERIFY(static_cast<const QAbstractItemView*>(keys)->sizeHintForColumn(column) <=
                keys->columnWidth(column));
}

void TestHelp::screenReaderReadsEveryLine()
{
    QDialog* help = PressF1();
    QVERIFY(help);
    QAccessibleInterface* element =
        QAccessible::queryAccessibleInterface(help->findChild<QTableWidget*>());
    QCOMPARE(element->role(), QAccessible::Table);
    QCOMPARE(element->text(QAccessible::Name), QStringLiteral("Клавиши"));
    QAccessibleTableInterface* table = element->tableInterface();
    QStringList heard;
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            if (QAccessibleInterface* cell = table->cellAt(row, column))
                heard << cell->text(QAccessible::Name);
    for (const KeyLine& line : KeyLines()) {
        QVERIFY2(heard.contains(line.key), qPrintable(line.key));
        QVERIFY2(heard.contains(line.action), qPrintable(line.action));
    }
}

void TestHelp::closes_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("F1 again") << int(Qt::Key_F1);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

// In the middle of a run in the exercise mode, a number being typed: the help comes and
// goes, and the lesson is as it was.
void TestHelp::closes()
{
    QFETCH(int, key);
    QTest::keyClick(form_.get(), Qt::Key_F9);
    QTest::keyClick(form_.get(), Qt::Key_F5);
    QTest::keyClick(form_.get(), Qt::Key_1);
    const Look before = Observe(*form_);
    QDialog* help = PressF1();
    QVERIFY(help);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    // Closed, and gone: a hundred presses of F1 leave no window behind.
    QTRY_VERIFY(!teaching_->help.Dialog());
    // A window manager gives the keyboard back to the lesson; the offscreen platform does not.
    form_->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), form_.get());
    QVERIFY2(Observe(*form_) == before, qPrintable(Differences(before, Observe(*form_))));
    // The number typed before is still there: 1, then 4, predicts line 14.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_4);
    QCOMPARE(BarText(*form_), QStringLiteral("Строка 14?   Прогноз: 0 из 0"));
}

LESSON_TEST_MAIN(TestHelp)
#include "tst_help.moc"
