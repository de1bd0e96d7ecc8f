// Text as the window draws it with the bundled Tahoma faces: where the baselines stand,
// how far apart the screen's lines are, how heavy the bold is, and that no glyph of the
// listing loses ink to the lines stacked over it.
#include "FormFixture.h"
#include "TestMain.h"
#include "Unit1.h"
#include "platform/window/Fonts.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QTextBlock>
#include <QTextCursor>
#include <cmath>

namespace
{

// Tahoma's Windows ascent and line height, in font units of a 2048-unit em.
constexpr int winAscent = 2049, winLineHeight = 2049 + 423, unitsPerEm = 2048;

int AtSize(int units, int pixelSize)
{
    return int(std::lround(double(units) * pixelSize / unitsPerEm));
}

bool Ink(QRgb pixel, QRgb background)
{
    return std::abs(qGray(pixel) - qGray(background)) > 24;
}

// The row just below the lowest ink within `area` of `image`: the baseline of text
// without descenders.
int Baseline(const QImage& image, const QRect& area)
{
    const QRgb background = image.pixel(area.topLeft());
    int lowest = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Ink(image.pixel(x, y), background))
                lowest = y;
    return lowest + 1;
}

// The ink of `text` drawn black on white with `font`, on a device of `scale` pixels a pixel.
qint64 InkOf(const QFont& font, const QString& text, int scale)
{
    QImage image(QSize(200, 100) * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(20, 70, text);
    painter.end();
    qint64 ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += 255 - qGray(image.pixel(x, y));
    return ink;
}

} // namespace

class TestText : public QObject, FormFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void baselines_data();
    void baselines();
    void screenLinePitch();
    void boldIsHeavierOnBoldWidths();
    void listingLinesKeepTheirInk_data();
    void listingLinesKeepTheirInk();
};

void TestText::init()
{
    Create();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void TestText::cleanup()
{
    Destroy();
}

void TestText::baselines_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expected");
    // Top-aligned labels: the baseline stands the Windows ascent below the top.
    QTest::newRow("listing line 7") << "code7" << AtSize(winAscent, 24);
    QTest::newRow("cell m1") << "m1" << AtSize(winAscent, 64);
    QTest::newRow("caption Массив M:") << "Label6" << AtSize(winAscent, 19);
    QTest::newRow("index caption 1") << "Label1" << AtSize(winAscent, 19);
    // Button captions stand centred by the Windows text height: 13 at 11 pixels.
    QTest::newRow("button Start") << "bbStart"
                                  << (43 - AtSize(winLineHeight, 11)) / 2 + AtSize(winAscent, 11);
}

void TestText::baselines()
{
    QFETCH(QString, name);
    QFETCH(int, expected);
    auto* widget = form_->findChild<QWidget*>(name);
    QVERIFY(widget);
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A button's picture stands left of its caption, and its frame around both.
    const QRect area =
        qobject_cast<QPushButton*>(widget)
            ? QRect(widget->width() / 2, 4, widget->width() / 2 - 4, widget->height() - 8)
            : image.rect();
    const int baseline = Baseline(image, area);
    QVERIFY2(std::abs(baseline - expected) <= 1,
             qPrintable(QStringLiteral("baseline %1, expected %2").arg(baseline).arg(expected)));
}

void TestText::screenLinePitch()
{
    form_->Memo1->setPlainText(QStringLiteral("1\n2\n3"));
    const QTextBlock first = form_->Memo1->document()->firstBlock();
    const QRect line1 = form_->Memo1->cursorRect(QTextCursor(first));
    const QRect line3 = form_->Memo1->cursorRect(QTextCursor(first.next().next()));
    const double pitch = (line3.top() - line1.top()) / 2.0;
    const int expected = AtSize(winLineHeight, 27);
    QCOMPARE(expected, 33);
    QVERIFY2(std::abs(pitch - expected) <= 1, qPrintable(QString::number(pitch)));
}

void TestText::boldIsHeavierOnBoldWidths()
{
    // At 100 % and on a projector's 200 % alike.
    for (int scale : {1, 2}) {
        const qint64 regular = InkOf(Tahoma(24), QStringLiteral("m"), scale);
        const qint64 bold = InkOf(Tahoma(24, true), QStringLiteral("m"), scale);
        QVERIFY2(
            bold >= regular * 13 / 10,
            qPrintable(
                QStringLiteral("at %1: bold %2, regular %3").arg(scale).arg(bold).arg(regular)));
    }
    // The bold face's own advance widths, unhinted: line 16 is as wide as its label allows.
    auto width = [this](QFont font) {
        font.setHintingPreference(QFont::PreferNoHinting);
        return qRound(QFontMetricsF(font).horizontalAdvance(form_->code16->text()));
    };
    QCOMPARE(width(form_->code16->font()), 424);
    QCOMPARE(width(Tahoma(24)), 369);
}

void TestText::listingLinesKeepTheirInk_data()
{
    QTest::addColumn<int>("line");
    for (int k = 1; k <= 18; ++k)
        QTest::addRow("line %d", k) << k;
}

// The listing lines overlap. Drawn alone on a tall canvas, a line's text has all its ink
// within the rows of its label that no line stacked over it covers, and the window shows
// exactly that ink there. Left and right, the label's own edges clip, as on the original.
void TestText::listingLinesKeepTheirInk()
{
    QFETCH(int, line);
    QLabel* label = form_->codem[line];
    QWidget* panel = label->parentWidget();
    const QObjectList stack = panel->children();
    QRegion visible = QRegion(label->geometry()) & panel->contentsRect();
    for (qsizetype k = stack.indexOf(label) + 1; k < stack.size(); ++k)
        if (auto* over = qobject_cast<QWidget*>(stack[k]); over && over->isVisible())
            visible -= over->geometry();

    constexpr int margin = 20;
    QImage alone(label->width(), label->height() + 2 * margin, QImage::Format_RGB32);
    alone.fill(Qt::white);
    QPainter painter(&alone);
    painter.setFont(label->font());
    painter.setPen(Qt::black);
    painter.drawText(label->contentsRect().translated(0, margin),
                     int(label->alignment()) | Qt::TextDontClip, label->text());
    painter.end();

    const QImage window = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint origin = label->pos() - QPoint(0, margin);
    int shown = 0;
    for (int y = 0; y < alone.height(); ++y) {
        for (int x = 0; x < alone.width(); ++x) {
            const QPoint inPanel = origin + QPoint(x, y);
            const QRgb drawn = alone.pixel(x, y);
            const QString where = QStringLiteral("%1,%2 of the line").arg(x).arg(y - margin);
            if (!visible.contains(inPanel)) {
                // The faintest fringe of antialiasing aside.
                QVERIFY2(qGray(drawn) >= 224, qPrintable(QStringLiteral("ink hidden at ") + where));
                continue;
            }
            shown += drawn != qRgb(255, 255, 255);
            QVERIFY2(window.pixel(inPanel) == drawn, qPrintable(QStringLiteral("pixel ") + where));
        }
    }
    QVERIFY(shown > 0);
}

LESSON_TEST_MAIN(TestText)
#include "tst_text.moc"
