#include "TestMain.h"
#include "platform/ControlColor.h"
#include "platform/FindComponent.h"
#include "platform/IndexedArray.h"
#include "platform/SmallIntSet.h"
#include "platform/TextClipboard.h"
#include "platform/Timer.h"
#include "platform/input/KeyPreview.h"
#include "platform/input/PressWatcher.h"
#include "platform/input/ShortcutGuard.h"
#include "platform/window/Fonts.h"
#include "platform/window/Glyph.h"
#include "platform/window/Scaling.h"
#include "platform/window/WindowPlacement.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <stdexcept>

namespace
{

class ThrowingObject : public QObject
{
public:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            throw std::runtime_error("the handler failed");
        if (event->type() == QEvent::User + 1)
            throw std::runtime_error("the handler failed again");
        return QObject::event(event);
    }
};

} // namespace

class TestPlatform : public QObject
{
    Q_OBJECT
private slots:
    void fixedColours_data();
    void fixedColours();
    void systemColours_data();
    void systemColours();
    void findComponentIgnoresCase_data();
    void findComponentIgnoresCase();
    void smallIntSetKeepsOnlyByteMembers();
    void indexedArrayCountsFromItsFirstIndex();
    void timerSecondEnableKeepsInterval();
    void timerDisableCancelsTick();
    void desktopCentred_data();
    void desktopCentred();
    void besidePosition_data();
    void besidePosition();
    void glyphBackgroundIsBottomLeftColour();
    void clipboardErrorMessages_data();
    void clipboardErrorMessages();
    void windowsTextHeight_data();
    void windowsTextHeight();
    void scalingMultipliesPlacesAndOwnFonts();
    void escapedErrorIsShownAndLoopGoesOn();
    void shortcutGuardLetsWindowActionWin_data();
    void shortcutGuardLetsWindowActionWin();
    void inputCallbackErrorGoesToErrorBox_data();
    void inputCallbackErrorGoesToErrorBox();
};

void TestPlatform::fixedColours_data()
{
    QTest::addColumn<TColor>("color");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("clBlack") << clBlack << QColor(0, 0, 0);
    QTest::newRow("clMaroon is red 128") << clMaroon << QColor(128, 0, 0);
    QTest::newRow("clBlue is $FF0000") << clBlue << QColor(0, 0, 255);
    QTest::newRow("clYellow") << clYellow << QColor(255, 255, 0);
    QTest::newRow("clGreen") << clGreen << QColor(0, 128, 0);
    QTest::newRow("clSilver") << clSilver << QColor(192, 192, 192);
    QTest::newRow("light orange $0080C2FF") << TColor(0x0080C2FF) << QColor(255, 194, 128);
    QTest::newRow("cream $F0FBFF") << TColor(0xF0FBFF) << QColor(255, 251, 240);
}

void TestPlatform::fixedColours()
{
    QFETCH(TColor, color);
    QFETCH(QColor, expected);
    QCOMPARE(ToQColor(color), expected);
}

void TestPlatform::systemColours_data()
{
    QTest::addColumn<TColor>("color");
    QTest::addColumn<int>("role");
    QTest::newRow("clInfoBk") << clInfoBk << int(QPalette::ToolTipBase);
    QTest::newRow("clBtnFace") << clBtnFace << int(QPalette::Button);
    QTest::newRow("clWindowText") << clWindowText << int(QPalette::WindowText);
    QTest::newRow("clBtnHighlight") << clBtnHighlight << int(QPalette::Light);
    QTest::newRow("clBtnShadow") << clBtnShadow << int(QPalette::Dark);
}

void TestPlatform::systemColours()
{
    QFETCH(TColor, color);
    QFETCH(int, role);
    QPalette palette = QApplication::palette();
    const QPalette original = palette;
    // A distinct colour proves that the role is read from the desktop's palette.
    palette.setColor(QPalette::ColorRole(role), QColor(1, 2, 3));
    QApplication::setPalette(palette);
    const QColor mapped = ToQColor(color);
    QApplication::setPalette(original);
    QCOMPARE(mapped, QColor(1, 2, 3));
}

void TestPlatform::findComponentIgnoresCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("found");
    QTest::newRow("same case") << "m1"
                               << "m1";
    QTest::newRow("other case") << "M1"
                                << "m1";
    QTest::newRow("nested, mixed case") << "CODE7"
                                        << "code7";
    QTest::newRow("first of two that differ only in case") << "twin"
                                                           << "Twin";
    QTest::newRow("missing") << "m6" << QString();
}

void TestPlatform::findComponentIgnoresCase()
{
    QFETCH(QString, name);
    QFETCH(QString, found);
    QObject owner;
    auto* panel = new QObject(&owner);
    panel->setObjectName("Panel1");
    (new QObject(panel))->setObjectName("code7");
    (new QObject(&owner))->setObjectName("m1");
    (new QObject(&owner))->setObjectName("Twin");
    (new QObject(&owner))->setObjectName("twin");
    QObject* result = FindComponent(owner, name);
    QCOMPARE(result ? result->objectName() : QString(), found);
}

void TestPlatform::smallIntSetKeepsOnlyByteMembers()
{
    const SmallIntSet set{0, 19, 255, 256, -1};
    QVERIFY(set.contains(0));
    QVERIFY(set.contains(19));
    QVERIFY(set.contains(255));
    QVERIFY(!set.contains(18));
    QVERIFY(!set.contains(256));
    QVERIFY(!set.contains(-1));
    QVERIFY(!SmallIntSet{}.contains(0));
}

void TestPlatform::indexedArrayCountsFromItsFirstIndex()
{
    IndexedArray<int, 1, 5> array;
    array[1] = 11;
    array[5] = 55;
    QCOMPARE(array[1], 11);
    QCOMPARE(array[5], 55);
    QCOMPARE(array[3], 0);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, array[0]);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, array[6]);
}

void TestPlatform::timerSecondEnableKeepsInterval()
{
    Timer timer;
    QCOMPARE(timer.Interval(), 1000);
    QVERIFY(!timer.Enabled());
    timer.SetEnabled(true);
    QTest::qSleep(120);
    timer.SetEnabled(true);
    QVERIFY(timer.Enabled());
    QVERIFY2(timer.RemainingTime() <= 900, "the second enable restarted the interval");
}

void TestPlatform::timerDisableCancelsTick()
{
    Timer timer;
    int ticks = 0;
    connect(&timer, &Timer::OnTimer, [&] { ++ticks; });
    timer.SetEnabled(true);
    timer.SetEnabled(false);
    QVERIFY(!timer.Enabled());
    QCOMPARE(timer.RemainingTime(), -1);
    timer.SetEnabled(false);
    QVERIFY(!timer.Enabled());
    QCoreApplication::processEvents();
    QCOMPARE(ticks, 0);
}

void TestPlatform::desktopCentred_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("one screen") << QSize(885, 620) << QRect(0, 0, 1920, 1080) << QPoint(517, 230);
    QTest::newRow("screen left of the primary")
        << QSize(885, 620) << QRect(-1280, 0, 3200, 1080) << QPoint(-123, 230);
    QTest::newRow("desktop smaller than the frame")
        << QSize(885, 620) << QRect(0, 0, 800, 600) << QPoint(0, 0);
    QTest::newRow("smaller desktop away from the origin")
        << QSize(885, 620) << QRect(100, 50, 800, 600) << QPoint(100, 50);
}

void TestPlatform::desktopCentred()
{
    QFETCH(QSize, frame);
    QFETCH(QRect, desktop);
    QFETCH(QPoint, expected);
    QCOMPARE(DesktopCentred(frame, desktop), expected);
}

void TestPlatform::besidePosition_data()
{
    QTest::addColumn<QRect>("other");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("expected");
    const QRect lesson(100, 200, 885, 620), wide(0, 0, 1920, 1040);
    QTest::newRow("room on the right") << lesson << QSize(800, 620) << wide << QPoint(985, 200);
    QTest::newRow("room on the left only")
        << QRect(1000, 200, 885, 620) << QSize(800, 620) << wide << QPoint(200, 200);
    QTest::newRow("room on neither side: as far right as it fits")
        << QRect(200, 100, 885, 620) << QSize(800, 620) << QRect(0, 0, 1280, 1024)
        << QPoint(480, 100);
    QTest::newRow("taller than the room below the other's top")
        << lesson << QSize(800, 1000) << wide << QPoint(985, 40);
    QTest::newRow("screen right of the primary") << QRect(1920, 0, 885, 620) << QSize(800, 620)
                                                 << QRect(1920, 0, 1920, 1080) << QPoint(2805, 0);
    QTest::newRow("larger than the screen") << lesson << QSize(2000, 1200) << wide << QPoint(0, 0);
}

void TestPlatform::besidePosition()
{
    QFETCH(QRect, other);
    QFETCH(QSize, frame);
    QFETCH(QRect, screen);
    QFETCH(QPoint, expected);
    QCOMPARE(BesidePosition(other, frame, screen), expected);
}

void TestPlatform::glyphBackgroundIsBottomLeftColour()
{
    QImage image(3, 2, QImage::Format_RGB888);
    image.fill(qRgb(128, 128, 128));
    image.setPixel(0, 1, qRgb(0, 255, 0));
    image.setPixel(2, 0, qRgb(0, 255, 0));
    image.setPixel(1, 0, qRgb(255, 0, 255));
    const QImage glyph = TransparentGlyph(image).toImage();
    QCOMPARE(qAlpha(glyph.pixel(0, 1)), 0);
    QCOMPARE(qAlpha(glyph.pixel(2, 0)), 0);
    QCOMPARE(glyph.pixel(1, 0), qRgb(255, 0, 255));
    QCOMPARE(glyph.pixel(1, 1), qRgb(128, 128, 128));
}

void TestPlatform::clipboardErrorMessages_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("message");
    QTest::newRow("full stop and line break trimmed") << "Access is denied.\r\n"
                                                      << "Cannot open clipboard: Access is denied";
    QTest::newRow("blanks and several stops") << "Busy ... . "
                                              << "Cannot open clipboard: Busy";
    QTest::newRow("inner stops kept") << "Error 5.1 occurred"
                                      << "Cannot open clipboard: Error 5.1 occurred";
    QTest::newRow("empty cause") << ""
                                 << "Cannot open clipboard: ";
}

void TestPlatform::clipboardErrorMessages()
{
    QFETCH(QString, description);
    QFETCH(QString, message);
    QCOMPARE(QString::fromUtf8(ClipboardError::CannotOpen(description).what()), message);
    QCOMPARE(QString::fromUtf8(ClipboardError::OutOfResources().what()),
             QStringLiteral("Out of system resources"));
}

void TestPlatform::windowsTextHeight_data()
{
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("height");
    QTest::newRow("window font") << 11 << 13;
    QTest::newRow("listing font") << 24 << 29;
    QTest::newRow("cell font") << 64 << 77;
}

void TestPlatform::windowsTextHeight()
{
    QFETCH(int, pixelSize);
    QFETCH(int, height);
    RegisterBundledFonts();
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixelSize);
    QCOMPARE(WindowsTextHeight(font), height);
}

void TestPlatform::scalingMultipliesPlacesAndOwnFonts()
{
    QWidget window;
    window.setFixedSize(130, 65);
    QFont windowFont = window.font();
    windowFont.setPixelSize(11);
    window.setFont(windowFont);
    auto* panel = new QWidget(&window);
    panel->setGeometry(13, 26, 65, 39);
    auto* label = new QLabel(panel);
    label->setGeometry(-3, 0, 26, 13);
    QFont own = label->font();
    own.setPixelSize(26);
    label->setFont(own);
    auto* inherits = new QLabel(panel);

    ScaleControls(window, 16, 13);

    QCOMPARE(window.size(), QSize(160, 80));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(panel->geometry(), QRect(16, 32, 80, 48));
    QCOMPARE(label->geometry(), QRect(-4, 0, 32, 16));
    QCOMPARE(label->font().pixelSize(), 32);
    QCOMPARE(window.font().pixelSize(), 11);
    QCOMPARE(inherits->font().pixelSize(), 11);
}

void TestPlatform::escapedErrorIsShownAndLoopGoesOn()
{
    auto& application = static_cast<Application&>(*QCoreApplication::instance());
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ThrowingObject failing;
    QEvent event(QEvent::User);
    QVERIFY(QCoreApplication::sendEvent(&failing, &event));
    // The box opens from the event loop, not inside the failed event's dispatch.
    QVERIFY(!application.ErrorBox());
    QTRY_VERIFY(application.ErrorBox());

    QPointer<QMessageBox> box = application.ErrorBox();
    QVERIFY(box->isVisible());
    QCOMPARE(box->text(), QStringLiteral("the handler failed"));
    QCOMPARE(box->icon(), QMessageBox::Critical);
    QCOMPARE(box->parentWidget(), &window);
    QVERIFY(!box->isModal());

    // A second, different failure behind the open box shows its message in that box and
    // opens no other one.
    QEvent again(QEvent::Type(QEvent::User + 1));
    QCoreApplication::sendEvent(&failing, &again);
    QTRY_COMPARE(box->text(), QStringLiteral("the handler failed again"));
    QCOMPARE(application.ErrorBox(), box.data());
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(
        std::count_if(windows.begin(), windows.end(),
                      [](QWidget* w) { return qobject_cast<QMessageBox*>(w) && w->isVisible(); }),
        1);

    int delivered = 0;
    QTimer::singleShot(0, [&] { ++delivered; });
    QTRY_COMPARE(delivered, 1);

    // Closing the window ends the event loop although the box is still open.
    QTimer::singleShot(0, &window, [&] { window.close(); });
    bool quitByClose = true;
    QTimer giveUp;
    giveUp.setSingleShot(true);
    connect(&giveUp, &QTimer::timeout, [&] {
        quitByClose = false;
        QCoreApplication::quit();
    });
    giveUp.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(quitByClose);
    if (box)
        box->close();
    QTRY_VERIFY(!box);
    QVERIFY(!application.ErrorBox());
}

void TestPlatform::shortcutGuardLetsWindowActionWin_data()
{
    QTest::addColumn<bool>("guarded");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("triggered");
    QTest::newRow("unguarded: the line edit claims Ctrl+C")
        << false << int(Qt::ControlModifier) << 0;
    QTest::newRow("guarded: the action wins") << true << int(Qt::ControlModifier) << 1;
    QTest::newRow("guarded: Ctrl+Shift+C stays the control's")
        << true << int(Qt::ControlModifier | Qt::ShiftModifier) << 0;
}

void TestPlatform::shortcutGuardLetsWindowActionWin()
{
    QFETCH(bool, guarded);
    QFETCH(int, modifiers);
    QFETCH(int, triggered);
    QWidget window;
    auto* edit = new QLineEdit(QStringLiteral("selected"), &window);
    edit->setReadOnly(true);
    auto* copy = new QAction(&window);
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    window.addAction(copy);
    int fired = 0;
    connect(copy, &QAction::triggered, [&] { ++fired; });
    if (guarded)
        new ShortcutGuard(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_C, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(fired, triggered);
}

void TestPlatform::inputCallbackErrorGoesToErrorBox_data()
{
    QTest::addColumn<bool>("key");
    QTest::newRow("a press on a watched label") << false;
    QTest::newRow("a key in the previewed window") << true;
}

// An error raised by a filter's callback stops at the handler's edge, as with Bind: the
// event is taken, the box shows the message, and nothing unwinds through Qt.
void TestPlatform::inputCallbackErrorGoesToErrorBox()
{
    QFETCH(bool, key);
    auto& application = static_cast<Application&>(*QCoreApplication::instance());
    QWidget window;
    auto* label = new QLabel(QStringLiteral("line"), &window);
    PressWatcher presses(window, [](QWidget&) { throw std::runtime_error("the press failed"); });
    presses.Watch(*label);
    std::unique_ptr<KeyPreview> keys;
    if (key)
        keys = std::make_unique<KeyPreview>(
            window, [](const QKeyEvent&) -> bool { throw std::runtime_error("the key failed"); });
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    if (key)
        QTest::keyClick(label, Qt::Key_7);
    else
        QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(application.ErrorBox());
    QCOMPARE(application.ErrorBox()->text(),
             key ? QStringLiteral("the key failed") : QStringLiteral("the press failed"));
    delete application.ErrorBox();
}

LESSON_TEST_MAIN(TestPlatform)
#include "tst_platform.moc"
