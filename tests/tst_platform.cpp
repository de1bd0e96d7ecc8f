/*
 * Tests the platform layer one unit at a time: colour mapping, case-blind component lookup, small
 * containers, the timer, window placement and scale fitting, and glyph transparency. It also
 * covers clipboard error text, text height, control scaling and how exceptions that escape event
 * or input handlers are reported. No fixture is shared: each slot builds what it needs on the
 * stack and lets it go at its end. Slots that touch application-wide state, namely the palette and
 * the error box, restore or close it before returning. Placement and scaling use frame and table
 * sizes fixed in this file, not the live desktop.
 */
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
#include <cmath>
#include <stdexcept>

namespace
{

// Throws from event() for the two user event types and hands every other event to QObject. This
// gives the error-box test a handler that fails on demand with two distinct messages.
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
    void joinBeside_data();
    void joinBeside();
    void fittingScale_data();
    void fittingScale();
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

// TColor keeps blue in its high byte and red in its low byte, so 0x0080C2FF maps to red 255, green
// 194, blue 128.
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

// Each system colour must read its role from the application palette at the moment of the call.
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
    // The palette goes back before the comparison, because a failing QCOMPARE returns at once and
    // would leave the odd colour in place for later slots.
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
    // All children are created on owner, which deletes them when the slot ends. Twin is made
    // before twin.
    QObject owner;
    auto* panel = new QObject(&owner);
    panel->setObjectName("Panel1");
    (new QObject(panel))->setObjectName("code7");
    (new QObject(&owner))->setObjectName("m1");
    (new QObject(&owner))->setObjectName("Twin");
    (new QObject(&owner))->setObjectName("twin");
    // CODE7 finds the grandchild, so the search reaches below direct children. twin finds Twin,
    // the one created first, even though another child matches exactly.
    QObject* result = FindComponent(owner, name);
    // A null result compares as an empty name, which the missing row expects.
    QCOMPARE(result ? result->objectName() : QString(), found);
}

void TestPlatform::smallIntSetKeepsOnlyByteMembers()
{
    // Values outside 0 to 255 are kept out, and an empty set holds nothing, not even 0.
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
    // Valid indices run from 1 to 5 inclusive. An element never written reads 0, and any index
    // outside the range throws std::out_of_range.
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
    // A new timer has a 1000 ms interval and is off.
    Timer timer;
    QCOMPARE(timer.Interval(), 1000);
    QVERIFY(!timer.Enabled());
    timer.SetEnabled(true);
    // qSleep blocks without running events, so about 880 ms should remain after it. A second
    // enable that restarted the countdown would report about 1000.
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
    // Switching off right after switching on must leave no pending tick. RemainingTime gives -1
    // while off, a repeated disable changes nothing, and processing events delivers no OnTimer.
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
    // Centring uses integer division: (1920 - 885) / 2 = 517 and (1080 - 620) / 2 = 230. On the
    // desktop starting at -1280, the left edge is -1280 + 2315 / 2 = -123.
    QTest::newRow("one screen") << QSize(885, 620) << QRect(0, 0, 1920, 1080) << QPoint(517, 230);
    QTest::newRow("screen left of the primary")
        << QSize(885, 620) << QRect(-1280, 0, 3200, 1080) << QPoint(-123, 230);
    // A frame larger than the desktop goes to the desktop's top-left corner rather than to a
    // negative offset.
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

namespace
{

// The lesson's client area and the frames of the lesson and of the trace table beside it,
// as measured under Windows 10 at 100 % and under openbox.
const QSize lessonClient(885, 593);
// Margins run left, top, right, bottom, so the first frame makes the lesson's frame 885 + 16 = 901
// wide and 593 + 39 = 632 high.
const QMargins windowsFrame(8, 31, 8, 8), openboxFrame(1, 20, 1, 1);
const QSize windowsTable(460, 632), openboxTable(443, 618);

// Whether `rect` lies wholly on the screens, `screens` standing side by side at one height.
bool OnScreens(const QRect& rect, const QList<QRect>& screens)
{
    // A rect crossing from one screen onto its neighbour passes, since each corner may lie on a
    // different screen. With no screens, every rect fails.
    for (const QPoint corner :
         {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()})
        if (std::none_of(screens.begin(), screens.end(),
                         [&](const QRect& screen) { return screen.contains(corner); }))
            return false;
    return true;
}

} // namespace

// Registers the list type so the data table can carry it as a column.
Q_DECLARE_METATYPE(QList<QRect>)

void TestPlatform::joinBeside_data()
{
    QTest::addColumn<QList<QRect>>("screens"); // the lesson's first
    QTest::addColumn<int>("taskbar");          // high, along the bottom of the lesson's screen
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QSize>("table");
    QTest::addColumn<QPoint>("lessonAt"); // the lesson's frame; none: as the program starts it
    QTest::addColumn<bool>("moves");
    const QList<QRect> projector{{0, 0, 1024, 768}}, laptop{{0, 0, 1366, 768}},
        wide{{0, 0, 1600, 900}}, fullHd{{0, 0, 1920, 1080}};
    QTest::newRow("1024 x 768: in front of the screen panel")
        << projector << 40 << windowsFrame << windowsTable << QPoint() << false;
    QTest::newRow("1024 x 768, openbox")
        << projector << 0 << openboxFrame << openboxTable << QPoint() << false;
    QTest::newRow("1366 x 768: the lesson moves aside")
        << laptop << 40 << windowsFrame << windowsTable << QPoint() << true;
    QTest::newRow("1366 x 768, openbox")
        << laptop << 0 << openboxFrame << openboxTable << QPoint() << true;
    QTest::newRow("1600 x 900") << wide << 40 << windowsFrame << windowsTable << QPoint() << true;
    // Centred at x 509, the lesson leaves 510 pixels on its right for the 460-wide table, so it
    // stays where it is.
    QTest::newRow("1920 x 1080: room on the right")
        << fullHd << 40 << windowsFrame << windowsTable << QPoint() << false;
    QTest::newRow("1920 x 1080, the lesson moved right: room on the left")
        << fullHd << 40 << windowsFrame << windowsTable << QPoint(1000, 100) << false;
    // The combined desktop is 2390 wide, so the centred 901-wide lesson starts at x 744 and
    // crosses the seam at 1366. OnScreens accepts this because each corner lies on a screen.
    QTest::newRow("a laptop and a projector side by side: the table on the projector")
        << QList<QRect>{{0, 0, 1366, 768}, {1366, 0, 1024, 768}} << 40 << windowsFrame
        << windowsTable << QPoint() << false;
    QTest::newRow("two screens of 1920 x 1080, the lesson on the first")
        << QList<QRect>{{0, 0, 1920, 1080}, {1920, 0, 1920, 1080}} << 40 << openboxFrame
        << openboxTable << QPoint(500, 200) << false;
}

// Both windows wholly on screen and apart wherever the screen is at least 1366 pixels wide,
// the lesson moved aside only as far as it must; on a smaller one the table stands in front
// of the lesson's screen panel, off the listing and the cells.
void TestPlatform::joinBeside()
{
    QFETCH(QList<QRect>, screens);
    QFETCH(int, taskbar);
    QFETCH(QMargins, frame);
    QFETCH(QSize, table);
    QFETCH(QPoint, lessonAt);
    QFETCH(bool, moves);
    QRect desktop;
    for (const QRect& screen : screens)
        desktop |= screen;
    // Only the lesson's screen loses the taskbar strip along its bottom.
    QList<QRect> available = screens;
    available.first().adjust(0, 0, 0, -taskbar);
    // grownBy adds the margins, giving 887 x 615 for the second frame.
    const QSize lessonFrame = lessonClient.grownBy(frame);
    const QRect lesson(lessonAt.isNull() ? DesktopCentred(lessonFrame, desktop) : lessonAt,
                       lessonFrame);
    // In the lesson's client area: the listing, the cells above the screen panel, and it.
    const QPoint client = lesson.topLeft() + QPoint(frame.left(), frame.top());
    // The listing is 433 wide and the cells take the remaining 452 of the 885 client width. The
    // screen panel sits one pixel right of the listing, under the cells.
    const QRect listing(client, QSize(433, 540)), cells(client + QPoint(433, 0), QSize(452, 311)),
        screenPanel(client + QPoint(434, 311), QSize(450, 228));

    // JoinBeside returns the lesson's new top-left in other and the table's rectangle in window.
    const Joined placed = JoinBeside(lesson, table, screenPanel, available);
    const QRect moved(placed.other, lessonFrame);
    QCOMPARE(placed.other != lesson.topLeft(), moves);
    QVERIFY(std::any_of(available.begin(), available.end(),
                        [&](const QRect& screen) { return screen.contains(placed.window); }));
    QVERIFY(OnScreens(moved, available));
    // Both frames fit side by side from 901 + 460 = 1361 pixels, which a 1366 screen holds.
    // Centred at x 232, though, the lesson leaves only 232 and 233 pixels on its sides, too few
    // for the table, so that row expects a move.
    if (screens.first().width() >= 1366) {
        QCOMPARE(placed.window.size(), table);
        QVERIFY(!placed.window.intersects(moved));
        QCOMPARE(placed.window.top(), moved.top());
    } else {
        QCOMPARE(placed.window.topLeft(), screenPanel.topLeft());
        QCOMPARE(placed.window.height(), screenPanel.height());
        QVERIFY(!placed.window.intersects(listing));
        QVERIFY(!placed.window.intersects(cells));
    }
    // Moved no farther than the table needs: the two stand against the screen's edge.
    if (moves)
        QVERIFY(placed.window.left() == available.first().left() ||
                placed.window.right() == available.first().right());
}

void TestPlatform::fittingScale_data()
{
    QTest::addColumn<QSize>("available"); // the screen without its taskbar
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<double>("scale");
    QTest::newRow("800 x 600: never below the window's own size")
        << QSize(800, 560) << windowsFrame << 1.0;
    QTest::newRow("1024 x 768") << QSize(1024, 728) << windowsFrame << 1.13;
    QTest::newRow("1280 x 800") << QSize(1280, 760) << windowsFrame << 1.21;
    QTest::newRow("1280 x 800, openbox, no taskbar") << QSize(1280, 800) << openboxFrame << 1.31;
    QTest::newRow("1920 x 1080") << QSize(1920, 1040) << windowsFrame << 1.68;
    QTest::newRow("1920 x 1080, openbox, no taskbar") << QSize(1920, 1080) << openboxFrame << 1.78;
    QTest::newRow("3840 x 2160") << QSize(3840, 2120) << windowsFrame << 3.5;
    QTest::newRow("a portrait screen: the width decides")
        << QSize(1080, 1880) << windowsFrame << 1.2;
    QTest::newRow("a wall of 7680 x 4320: 4") << QSize(7680, 4280) << windowsFrame << 4.0;
}

// The factor chosen, and the window at it wholly in view with its frame, a hundredth more
// not, its size in whole pixels rounded up.
void TestPlatform::fittingScale()
{
    QFETCH(QSize, available);
    QFETCH(QMargins, frame);
    QFETCH(double, scale);
    // The upper limit passed in is 4. The portrait row shows the width deciding: 885 x 1.2 = 1062,
    // plus 16, fits in 1080, while at 1.21, ceil(1070.85) + 16 = 1087 does not.
    const double chosen = FittingScale(lessonClient, frame, available, 4);
    // QCOMPARE on doubles is fuzzy, so a computed factor matches the row's decimal.
    QCOMPARE(chosen, scale);
    // Applies the same fit test: the client scaled and rounded up to whole pixels, plus the frame,
    // must fit both ways. At 1024 x 728, factor 1.13 gives 1001 + 16 and 671 + 39, which fit; 1.14
    // gives 1009 + 16 = 1025, which does not.
    auto fits = [&](double factor) {
        return std::ceil(lessonClient.width() * factor) + frame.left() + frame.right() <=
                   available.width() &&
               std::ceil(lessonClient.height() * factor) + frame.top() + frame.bottom() <=
                   available.height();
    };
    // A factor of 1 is accepted even when it does not fit, as in the 800 x 600 row where 901
    // exceeds 800. A factor of 4 is accepted even when more would fit.
    QVERIFY(fits(chosen) || chosen == 1);
    QVERIFY(!fits(chosen + 0.01) || chosen == 4);
}

void TestPlatform::glyphBackgroundIsBottomLeftColour()
{
    // The bottom-left pixel (0, 1) is green, and green also appears at (2, 0). Magenta sits at (1,
    // 0), and the rest is grey.
    QImage image(3, 2, QImage::Format_RGB888);
    image.fill(qRgb(128, 128, 128));
    image.setPixel(0, 1, qRgb(0, 255, 0));
    image.setPixel(2, 0, qRgb(0, 255, 0));
    image.setPixel(1, 0, qRgb(255, 0, 255));
    const QImage glyph = TransparentGlyph(image).toImage();
    // Every pixel of the bottom-left colour turns transparent wherever it lies, while magenta and
    // grey stay opaque and unchanged.
    QCOMPARE(qAlpha(glyph.pixel(0, 1)), 0);
    QCOMPARE(qAlpha(glyph.pixel(2, 0)), 0);
    QCOMPARE(glyph.pixel(1, 0), qRgb(255, 0, 255));
    QCOMPARE(glyph.pixel(1, 1), qRgb(128, 128, 128));
}

void TestPlatform::clipboardErrorMessages_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("message");
    // Trailing full stops, blanks and line breaks are trimmed after the fixed prefix, while inner
    // stops stay. An empty cause leaves the prefix with its trailing blank.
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
    // The out-of-resources error has a fixed message, checked in every row.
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
    // The bundled fonts are registered before the font is built, so the family resolves to them.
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

    // Scaling by 16 / 13 rounds to the nearest pixel: 130 becomes 160 and 13 becomes 16. The
    // label's -3 becomes -4, since -3.69 rounds to the nearest whole number rather than toward
    // zero.
    ScaleControls(window, 16, 13);

    QCOMPARE(window.size(), QSize(160, 80));
    // The fixed-size window stays fixed at its new size, with its minimum equal to its maximum.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(panel->geometry(), QRect(16, 32, 80, 48));
    QCOMPARE(label->geometry(), QRect(-4, 0, 32, 16));
    // Only the label's own font grows, from 26 to 32. The window's font and the font the second
    // label inherits stay at 11.
    QCOMPARE(label->font().pixelSize(), 32);
    QCOMPARE(window.font().pixelSize(), 11);
    QCOMPARE(inherits->font().pixelSize(), 11);
}

void TestPlatform::escapedErrorIsShownAndLoopGoesOn()
{
    // The test's application object is cast to the program's Application to reach its error box.
    auto& application = static_cast<Application&>(*QCoreApplication::instance());
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ThrowingObject failing;
    QEvent event(QEvent::User);
    // The throw is caught before it leaves sendEvent, which still reports the event as handled.
    QVERIFY(QCoreApplication::sendEvent(&failing, &event));
    // The box opens from the event loop, not inside the failed event's dispatch.
    QVERIFY(!application.ErrorBox());
    // QTRY_VERIFY spins the event loop until the queued box appears, up to its default timeout.
    QTRY_VERIFY(application.ErrorBox());

    QPointer<QMessageBox> box = application.ErrorBox();
    QVERIFY(box->isVisible());
    QCOMPARE(box->text(), QStringLiteral("the handler failed"));
    QCOMPARE(box->icon(), QMessageBox::Critical);
    // The box is parented to the active window and is not modal, so the window keeps taking input.
    QCOMPARE(box->parentWidget(), &window);
    QVERIFY(!box->isModal());

    // A second, different failure behind the open box shows its message in that box and
    // opens no other one.
    QEvent again(QEvent::Type(QEvent::User + 1));
    // The second failure must reach the same box. QTRY_COMPARE waits for the new text, and exactly
    // one visible message box may exist among the top-level widgets.
    QCoreApplication::sendEvent(&failing, &again);
    QTRY_COMPARE(box->text(), QStringLiteral("the handler failed again"));
    QCOMPARE(application.ErrorBox(), box.data());
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(
        std::count_if(windows.begin(), windows.end(),
                      [](QWidget* w) { return qobject_cast<QMessageBox*>(w) && w->isVisible(); }),
        1);

    int delivered = 0;
    // A zero-delay timer that still fires shows the event loop keeps delivering events while the
    // box is open.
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
    // The QPointer turns null once the closed box is deleted, and after that the application
    // reports no box.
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
    // A read-only line edit with a selection claims Ctrl+C for copying, so without the guard the
    // window's action never fires. Ctrl+Shift+C matches no action and stays with the edit even
    // when guarded.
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
    // The key goes to the focused edit, where the window's action and the edit compete for it.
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
    // Both callbacks only throw. PressWatcher reacts to presses on the watched label, and
    // KeyPreview sees keys sent within the window.
    PressWatcher presses(window, [](QWidget&) { throw std::runtime_error("the press failed"); });
    presses.Watch(*label);
    // Declared after window, the filters are destroyed before it.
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
    // There is no waiting here: the box must exist as soon as the click or key returns.
    QVERIFY(application.ErrorBox());
    QCOMPARE(application.ErrorBox()->text(),
             key ? QStringLiteral("the key failed") : QStringLiteral("the press failed"));
    // Deleting the box leaves no error box behind for later slots.
    delete application.ErrorBox();
}

LESSON_TEST_MAIN(TestPlatform)
#include "tst_platform.moc"
