/*
 * Checks the form as built before any run. This covers its idle state, title and listing captions,
 * and the order in which children are created. It also covers each component's class, parent,
 * geometry, font and colours, the set of named objects, the actions with their shortcuts, the
 * fixed frame, focus, real clicks and what accessibility reports. init calls Create and cleanup
 * calls Destroy, so each test function works on its own `form_`. Only the tests that need
 * exposure, focus or real clicks show the window.
 */
#include "FormFixture.h"
#include "TForm1Probe.h"
#include "TestMain.h"
#include "Unit1.h"
#include "platform/ControlColor.h"

#include <QAccessible>
#include <QActionGroup>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <memory>

namespace
{

// Compared exactly, including the double space before the last word.
const QString title = QStringLiteral(
    "Ввод и вывод одномерного массива, поиск максимального значения и его индекса в  массиве");

// How a component paints behind its text: not at all, or in its own colour.
QColor Background(const QWidget& widget)
{
    // A plain text edit paints its viewport in the Base role. Other widgets paint only with
    // autoFillBackground set. Otherwise the result is an invalid QColor, which matches `none` in
    // components_data.
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(&widget))
        return memo->palette().color(QPalette::Base);
    return widget.autoFillBackground() ? Color(widget) : QColor();
}

} // namespace

class TestWindow : public QObject, FormFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startsInIdleState();
    void titleIsExact();
    void listingCaptions_data();
    void listingCaptions();
    void tablesAreBuiltByName();
    void components_data();
    void components();
    void inventoryHasEveryComponentOnce();
    void creditKeepsItsCorner();
    void actions_data();
    void actions();
    void frameIsFixedWithCloseBoxOnly();
    void focusStartsInScreen();
    void disabledButtonsIgnoreClicks();
    void screenReaderNamesAndStates();
    void screenContextMenuKeepsItsItems();
};

void TestWindow::init()
{
    Create();
}

void TestWindow::cleanup()
{
    Destroy();
}

void TestWindow::startsInIdleState()
{
    TForm1& form = *form_;
    TForm1Probe probe(form);
    QCOMPARE(probe.NextStep(), 0);
    QCOMPARE(form.Auto, false);
    for (int k = 1; k <= 5; ++k)
        QCOMPARE(probe.M(k), 0);
    QCOMPARE(probe.X(), 0);
    QCOMPARE(probe.Imax(), 0);
    // All seven value cells start showing "?!" on the info background, before any run fills them.
    for (QLabel* cell : {form.m1, form.m2, form.m3, form.m4, form.m5, form.xx, form.liMax}) {
        QCOMPARE(cell->text(), QStringLiteral("?!"));
        QCOMPARE(Color(*cell), ToQColor(clInfoBk));
    }
    for (int k = 1; k <= 18; ++k) {
        QCOMPARE(Color(*form.codem[k]), ToQColor(clWhite));
        QCOMPARE(FontColor(*form.codem[k]), ToQColor(clBlack));
    }
    QVERIFY(form.Memo1->toPlainText().isEmpty());
    QVERIFY(!form.Timer1.Enabled());
    // This 1000 ms interval is what the remaining-time checks in the run tests measure against.
    QCOMPARE(form.Timer1.Interval(), 1000);
    QVERIFY(form.bbStart->isEnabled());
    QVERIFY(!form.bbNext->isEnabled());
    QVERIFY(!form.bbStop->isEnabled());
    QVERIFY(form.bbAuto->isEnabled());
    QVERIFY(!form.bbPauseAuto->isEnabled());
}

void TestWindow::titleIsExact()
{
    QCOMPARE(form_->windowTitle(), title);
    QCOMPARE(form_->objectName(), QStringLiteral("Form1"));
}

void TestWindow::listingCaptions_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("caption");
    const char* captions[] = {"program lab1;",
                              "var",
                              "  m: array[1..5] of integer;",
                              "  x, imax: integer;",
                              "begin",
                              "  randomize;",
                              "  for x := 1 to 5 do ",
                              "    m[x] := random(4)+2;",
                              "  for x := 1 to 5 do ",
                              "    write(m[x]:5);",
                              "  writeln;",
                              "  imax := 1;",
                              "  for x := 2 to 5 do",
                              "    if m[x] > m[imax] then",
                              "      imax  :=  x;",
                              "  writeln('Максимум = ', m[imax]);",
                              "  writeln('Его индекс = ', imax);",
                              "end."};
    for (int k = 1; k <= 18; ++k)
        QTest::addRow("line %d", k) << k << QString::fromUtf8(captions[k - 1]);
}

void TestWindow::listingCaptions()
{
    QFETCH(int, line);
    QFETCH(QString, caption);
    QCOMPARE(form_->codem[line]->text(), caption);
}

// Panel1's children are listed in creation order, which is also stacking order, so later labels
// lie over earlier ones. This order sets which parts of each overlapping line stay visible. The
// 1-based `codem` and `mm` tables must still map index k to the name ending in k.
void TestWindow::tablesAreBuiltByName()
{
    QStringList created;
    for (QObject* child : form_->Panel1->children())
        if (qobject_cast<QLabel*>(child))
            created << child->objectName();
    QCOMPARE(created, (QStringList{"code3", "code1", "code2", "code4", "code5", "code6", "code7",
                                   "code8", "code9", "code10", "code11", "code12", "code13",
                                   "code14", "code18", "code16", "code15", "code17"}));
    for (int k = 1; k <= 18; ++k)
        QCOMPARE(form_->codem[k]->objectName(), QStringLiteral("code%1").arg(k));
    for (int k = 1; k <= 5; ++k)
        QCOMPARE(form_->mm[k]->objectName(), QStringLiteral("m%1").arg(k));
}

void TestWindow::components_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("fontColor");
    QTest::addColumn<QColor>("background");

    // An invalid QColor stands for "paints no background of its own", as Background reports it.
    const QColor none, windowText = ToQColor(clWindowText), silver = ToQColor(clSilver);
    const QColor maroon = ToQColor(clMaroon), infoBk = ToQColor(clInfoBk);
    auto add = [](const char* name, const char* kind, const char* container, QRect place,
                  int pixelSize, bool bold, QColor fontColor, QColor background) {
        QTest::newRow(name) << name << kind << container << place << pixelSize << bold << fontColor
                            << background;
    };
    add("Panel1", "QFrame", "Form1", {0, 0, 433, 540}, 11, false, windowText, ToQColor(clWhite));
    add("Panel2", "QFrame", "Form1", {433, 0, 452, 540}, 11, false, windowText, none);
    add("Panel6", "QFrame", "Form1", {0, 540, 885, 53}, 11, false, windowText, none);
    // Listing lines start 30 px apart from -3 and are 33 px tall, so neighbours overlap by 3 px.
    // For example, code1 covers rows -3 to 29 and code2 starts at 26.
    const int tops[] = {-3,  26,  56,  86,  116, 146, 176, 206, 236,
                        266, 296, 326, 356, 386, 416, 446, 476, 506};
    // Static, so the name pointers handed to `add` stay valid after each loop pass and after this
    // function returns.
    static QByteArray lineNames[18];
    for (int k = 1; k <= 18; ++k) {
        lineNames[k - 1] = "code" + QByteArray::number(k);
        add(lineNames[k - 1].constData(), "QLabel", "Panel1", {4, tops[k - 1], 420, 33}, 24, true,
            ToQColor(clBlack), ToQColor(clWhite));
    }
    add("Panel3", "QFrame", "Panel2", {6, 11, 439, 143}, 11, false, windowText, none);
    add("Label6", "QLabel", "Panel3", {6, 1, 92, 23}, 19, false, silver, none);
    add("m1", "QLabel", "Panel3", {6, 30, 81, 81}, 64, false, maroon, infoBk);
    add("m2", "QLabel", "Panel3", {92, 30, 81, 81}, 64, false, maroon, infoBk);
    add("m3", "QLabel", "Panel3", {179, 30, 81, 81}, 64, false, maroon, infoBk);
    add("m4", "QLabel", "Panel3", {265, 30, 81, 81}, 64, false, maroon, infoBk);
    add("m5", "QLabel", "Panel3", {352, 30, 81, 81}, 64, false, maroon, infoBk);
    add("Label1", "QLabel", "Panel3", {32, 117, 25, 23}, 19, false, silver, none);
    add("Label2", "QLabel", "Panel3", {120, 117, 25, 23}, 19, false, silver, none);
    add("Label3", "QLabel", "Panel3", {208, 117, 25, 23}, 19, false, silver, none);
    add("Label4", "QLabel", "Panel3", {296, 117, 25, 23}, 19, false, silver, none);
    add("Label5", "QLabel", "Panel3", {376, 117, 25, 23}, 19, false, silver, none);
    add("Panel4", "QFrame", "Panel2", {6, 157, 89, 117}, 11, false, windowText, none);
    add("Label7", "QLabel", "Panel4", {12, 2, 18, 23}, 19, false, silver, none);
    add("xx", "QLabel", "Panel4", {4, 31, 81, 81}, 64, false, maroon, infoBk);
    add("Panel7", "QFrame", "Panel2", {97, 157, 89, 117}, 11, false, windowText, none);
    add("Label10", "QLabel", "Panel7", {4, 2, 51, 23}, 19, false, silver, none);
    add("liMax", "QLabel", "Panel7", {4, 31, 81, 81}, 64, false, maroon, infoBk);
    add("Panel5", "QFrame", "Panel2", {1, 311, 450, 228}, 11, false, windowText, none);
    add("Label8", "QLabel", "Panel5", {4, 2, 444, 23}, 19, false, silver, none);
    add("Memo1", "QPlainTextEdit", "Panel5", {1, 26, 448, 201}, 27, true, windowText,
        QColor(255, 251, 240));
    add("bbStart", "QPushButton", "Panel6", {9, 6, 81, 43}, 11, false, windowText, none);
    add("bbNext", "QPushButton", "Panel6", {90, 6, 75, 43}, 11, false, windowText, none);
    add("bbStop", "QPushButton", "Panel6", {165, 6, 75, 43}, 11, false, windowText, none);
    add("bbAuto", "QPushButton", "Panel6", {258, 6, 81, 43}, 11, false, windowText, none);
    add("bbPauseAuto", "QPushButton", "Panel6", {338, 6, 81, 43}, 11, false, windowText, none);
}

void TestWindow::components()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, container);
    QFETCH(QRect, place);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QColor, fontColor);
    QFETCH(QColor, background);

    auto* widget = form_->findChild<QWidget*>(name);
    QVERIFY(widget);
    // Compares the exact class name, so even a subclass of the expected class fails.
    QCOMPARE(widget->metaObject()->className(), kind);
    QCOMPARE(widget->parent()->objectName(), container);
    QCOMPARE(widget->geometry(), place);
    const QFontInfo font(widget->font());
    QCOMPARE(font.family(), QStringLiteral("Tahoma"));
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.bold(), bold);
    // A plain text edit draws its text in the Text role, while labels, frames and buttons use
    // WindowText.
    const QPalette::ColorRole textRole =
        qobject_cast<QPlainTextEdit*>(widget) ? QPalette::Text : QPalette::WindowText;
    QCOMPARE(widget->palette().color(QPalette::Active, textRole), fontColor);
    // The disabled captions keep their own silver.
    if (qobject_cast<QLabel*>(widget))
        QCOMPARE(widget->palette().color(QPalette::Disabled, textRole), fontColor);
    QCOMPARE(Background(*widget), background);
}

void TestWindow::inventoryHasEveryComponentOnce()
{
    QStringList names;
    // findChildren searches recursively. Unnamed objects and Qt's own objects, whose names begin
    // with "qt_", are left out. Both lists are sorted, so only order is ignored, and a name
    // appearing twice fails.
    for (QObject* object : form_->findChildren<QObject*>())
        if (!object->objectName().isEmpty() && !object->objectName().startsWith(u"qt_"))
            names << object->objectName();
    names.sort();
    QStringList expected{"Panel1",   "Panel2",      "Panel3", "Panel4", "Panel5",  "Panel6",
                         "Panel7",   "Label1",      "Label2", "Label3", "Label4",  "Label5",
                         "Label6",   "Label7",      "Label8", "Label9", "Label10", "m1",
                         "m2",       "m3",          "m4",     "m5",     "xx",      "liMax",
                         "Memo1",    "bbStart",     "bbNext", "bbStop", "bbAuto",  "bbPauseAuto",
                         "Timer1",   "ActionList1", "aStart", "aNext",  "AStop",   "aAuto",
                         "ACopyCode"};
    for (int k = 1; k <= 18; ++k)
        expected << QStringLiteral("code%1").arg(k);
    expected.sort();
    // There are 37 fixed names: 7 panels, 10 labels, 5 cells, xx, liMax, Memo1, 5 buttons, Timer1,
    // ActionList1 and 5 actions. Adding the 18 code lines gives 55.
    QCOMPARE(expected.size(), 55);
    QCOMPARE(names, expected);
    // Timer1 is of class Timer, not QTimer, and the action list is a QActionGroup.
    QCOMPARE(form_->findChild<QObject*>("Timer1")->metaObject()->className(), "Timer");
    QCOMPARE(form_->findChild<QObject*>("ActionList1")->metaObject()->className(), "QActionGroup");
}

void TestWindow::creditKeepsItsCorner()
{
    const QLabel& credit = *form_->Label9;
    QVERIFY(!credit.text().isEmpty());
    QVERIFY(!credit.text().contains(u'\n'));
    QCOMPARE(QFontInfo(credit.font()).pixelSize(), 11);
    QVERIFY(!credit.autoFillBackground());
    // right() and bottom() are inclusive, so adding 1 gives the outer edge. With size equal to
    // sizeHint, the text's length moves only the left and top edges, never this corner.
    QCOMPARE(credit.geometry().right() + 1, 878);
    QCOMPARE(credit.geometry().bottom() + 1, 45);
    QCOMPARE(credit.size(), credit.sizeHint());
}

void TestWindow::actions_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("aStart") << 0 << "aStart" << QKeySequence(Qt::Key_F5);
    QTest::newRow("aNext") << 1 << "aNext" << QKeySequence(Qt::Key_F8);
    QTest::newRow("AStop") << 2 << "AStop" << QKeySequence(Qt::Key_F6);
    QTest::newRow("aAuto") << 3 << "aAuto" << QKeySequence(Qt::Key_F7);
    QTest::newRow("ACopyCode") << 4 << "ACopyCode" << QKeySequence(Qt::CTRL | Qt::Key_C);
}

void TestWindow::actions()
{
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(QKeySequence, shortcut);
    const QList<QAction*> listed = form_->ActionList1->actions();
    // The group holds all five actions in a fixed order, and each action's text equals its object
    // name.
    QCOMPARE(listed.size(), 5);
    QAction* action = listed.at(position);
    QCOMPARE(action->objectName(), name);
    QCOMPARE(action->text(), name);
    QCOMPARE(action->shortcut(), shortcut);
    QCOMPARE(action->shortcutContext(), Qt::WindowShortcut);
    QVERIFY(action->isEnabled());
    // The actions must also be added to the form itself, so their window-wide shortcuts work while
    // the form is active.
    QVERIFY(form_->actions().contains(action));
}

void TestWindow::frameIsFixedWithCloseBoxOnly()
{
    TForm1& form = *form_;
    QCOMPARE(form.size(), QSize(885, 593));
    // The frame is fixed because the minimum and maximum both equal the size.
    QCOMPARE(form.minimumSize(), QSize(885, 593));
    QCOMPARE(form.maximumSize(), QSize(885, 593));
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(form.isWindow());
}

void TestWindow::focusStartsInScreen()
{
    form_->show();
    // Waits for the window to be active, not just exposed, because focus only exists in an active
    // window.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QCOMPARE(QApplication::focusWidget(), form_->Memo1);
}

void TestWindow::disabledButtonsIgnoreClicks()
{
    TForm1& form = *form_;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // QTest clicks go through the widgets, so disabled buttons receive nothing. The step stays 0
    // and the screen stays empty until the enabled Start is clicked.
    for (QPushButton* button : {form.bbNext, form.bbStop, form.bbPauseAuto})
        QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(TForm1Probe(form).NextStep(), 0);
    QVERIFY(form.Memo1->toPlainText().isEmpty());
    QVERIFY(form.bbStart->isEnabled());
    QTest::mouseClick(form.bbStart, Qt::LeftButton);
    QCOMPARE(TForm1Probe(form).NextStep(), 1);
    QVERIFY(!form.bbStart->isEnabled());
}

void TestWindow::screenReaderNamesAndStates()
{
    TForm1& form = *form_;
    auto text = [](QWidget* widget, QAccessible::Text kind) {
        return QAccessible::queryAccessibleInterface(widget)->text(kind);
    };
    const QString visible = form.code7->text();
    // The window is a frame named with its title, as screen readers announce windows.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), form.windowTitle());
    // A listing line's accessible name is a prefix with its number, followed by its caption
    // trimmed of leading and trailing spaces.
    QCOMPARE(text(form.code7, QAccessible::Name), QStringLiteral("Строка 7: for x := 1 to 5 do"));
    QCOMPARE(text(form.m3, QAccessible::Name), QStringLiteral("m[3]"));
    QCOMPARE(text(form.xx, QAccessible::Name), QStringLiteral("x"));
    QCOMPARE(text(form.liMax, QAccessible::Name), QStringLiteral("imax"));
    // A cell's description carries the value it currently shows.
    QCOMPARE(text(form.m3, QAccessible::Description), QStringLiteral("?!"));
    QVERIFY(text(form.bbNext, QAccessible::Description).contains(QStringLiteral("F8")));
    QVERIFY(text(form.bbPauseAuto, QAccessible::Description).size() > 0);

    // After Start, code6's description holds the marker of the executing line. After five Nexts
    // the marker moves to code7 and code6's description is empty. Stop puts m2 back to "?!", and
    // none of this changes code7's visible text.
    form.bbStartClick(nullptr);
    QCOMPARE(text(form.code6, QAccessible::Description), QStringLiteral("выполняется"));
    for (int step = 0; step < 5; ++step)
        form.bbNextClick(nullptr);
    QCOMPARE(text(form.m2, QAccessible::Description), QStringLiteral("5"));
    QCOMPARE(text(form.xx, QAccessible::Description), QStringLiteral("3"));
    QCOMPARE(text(form.code7, QAccessible::Description), QStringLiteral("выполняется"));
    QCOMPARE(text(form.code6, QAccessible::Description), QString());
    form.bbStopClick(nullptr);
    QCOMPARE(text(form.m2, QAccessible::Description), QStringLiteral("?!"));
    QCOMPARE(form.code7->text(), visible);
    QCOMPARE(form.m2->text(), QStringLiteral("?!"));
}

// Only the window itself is presented as a frame: the screen's context menu, a window of
// its own, stays a menu with its items.
void TestWindow::screenContextMenuKeepsItsItems()
{
    // createStandardContextMenu hands ownership to the caller, so the unique_ptr deletes the menu.
    std::unique_ptr<QMenu> menu(form_->Memo1->createStandardContextMenu());
    menu->popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(menu.get());
    QCOMPARE(shown->role(), QAccessible::PopupMenu);
    // Each menu action is one accessible child of the popup.
    QCOMPARE(shown->childCount(), int(menu->actions().size()));
    QAccessibleInterface* item = shown->child(0);
    QCOMPARE(item->role(), QAccessible::MenuItem);
    // The accessible name drops the '&' that marks the mnemonic in the action's text.
    QCOMPARE(item->text(QAccessible::Name), menu->actions().first()->text().remove(u'&'));
}

LESSON_TEST_MAIN(TestWindow)
#include "tst_window.moc"
