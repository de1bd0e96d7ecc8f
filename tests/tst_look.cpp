/*
 * Checks how the lesson's main form and its bundled pictures look, by rendering the form to an
 * image and testing single pixels, widget geometry and focus order against fixed values. The
 * fixture builds a fresh form before each test slot and destroys it after, and the probe
 * highlights chosen lines before a grab. Picture checks read the stored resources directly. One
 * slot reruns the picture generator into a temporary folder and compares what it writes with the
 * stored files. The local helpers gather bounding boxes, test for grey pixels, split multi-image
 * files into frames and compare images within one level.
 */
#include "FormFixture.h"
#include "TForm1Probe.h"
#include "TestMain.h"
#include "Unit1.h"
#include "platform/ControlColor.h"
#include "platform/window/Fonts.h"

#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <memory>

namespace
{

// Bounding box of the points added. It starts inverted so the first Add sets all four sides: after
// Add(3, 5) and Add(7, 2) it spans (3, 2) to (7, 5). The start value of 1000 covers the pictures
// measured here, which are at most 48 pixels. A box with no points yields a rect that matches none
// of the expected ones.
struct Box {
    int left = 1000, top = 1000, right = -1, bottom = -1;
    void Add(int x, int y)
    {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }
    QRect rect() const { return QRect(QPoint(left, top), QPoint(right, bottom)); }
};

// True when the three colour channels are equal; alpha is ignored.
bool Grey(QRgb pixel)
{
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
}

// Background colour of the stored pictures: the pictures slot skips it and expects it in the
// bottom-left corner.
const QRgb magenta = qRgb(255, 0, 255);

// Every image a picture file holds (an icon file holds several).
QList<QImage> Frames(const QString& path)
{
    QList<QImage> frames;
    QImageReader reader(path);
    // The loop ends on the first null read or when the reader cannot move on, so a single-image
    // PNG gives one frame and an unreadable file an empty list.
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read()) {
        // Converting every frame to ARGB32 lets files stored in different formats compare pixel by
        // pixel.
        frames.append(frame.convertToFormat(QImage::Format_ARGB32));
        if (!reader.jumpToNextImage())
            break;
    }
    return frames;
}

// False when the sizes differ. Otherwise each channel of each pixel, alpha included, may differ by
// at most one, so red 100 against 101 passes and against 102 fails.
bool WithinOneLevel(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 1 || std::abs(qGreen(p) - qGreen(q)) > 1 ||
                std::abs(qBlue(p) - qBlue(q)) > 1 || std::abs(qAlpha(p) - qAlpha(q)) > 1)
                return false;
        }
    return true;
}

} // namespace

// Slots run in declaration order on the form the fixture holds in form_. The init and cleanup
// slots wrap each one, so no slot sees another's highlights, clicks or shown state.
class TestLook : public QObject, FormFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void nothingScaledWithBundledTahoma();
    void overlapsShowTheLineHigherInTheStack();
    void firstLineIsCutAtTheTop();
    void cellAndCaptionColours();
    void panelsHaveRaisedBevel();
    void screenShowsScrollBarWhileEmpty();
    void screenIsReadOnlyButSelectable();
    void tabOrder_data();
    void tabOrder();
    void pictures_data();
    void pictures();
    void picturesAreReproducible();
    void disabledPictureIsGreyedFromTheSameImage();
    void iconSizes();

private:
    QImage Grab();
};

void TestLook::init()
{
    Create();
}

void TestLook::cleanup()
{
    Destroy();
}

// Renders the whole form into an RGB32 image, which drops alpha so that pixels compare equal to
// the opaque qRgb values used below.
QImage TestLook::Grab()
{
    return form_->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Expects the design sizes of the form, one control and the memo font while the bundled font
// measures 13 pixels high, so none of them were scaled.
void TestLook::nothingScaledWithBundledTahoma()
{
    QCOMPARE(WindowsTextHeight(form_->font()), 13);
    QCOMPARE(form_->size(), QSize(885, 593));
    QCOMPARE(form_->code18->geometry(), QRect(4, 506, 420, 33));
    QCOMPARE(form_->Memo1->font().pixelSize(), 27);
}

// Line 8 lies above line 7 in the stack and below line 9.
void TestLook::overlapsShowTheLineHigherInTheStack()
{
    TForm1Probe(*form_).HighlightLine(8);
    const QImage image = Grab();
    const QRgb yellow = qRgb(255, 255, 0), white = qRgb(255, 255, 255);
    const int x = 6;
    // Column 6 crosses the bands near their left edge. Row 205 above the band stays white, rows
    // 206 to 208 and row 235 are yellow, and the rows after that are white again.
    QCOMPARE(image.pixel(x, 205), white);
    for (int y = 206; y <= 208; ++y)
        QCOMPARE(image.pixel(x, y), yellow);
    QCOMPARE(image.pixel(x, 235), yellow);
    for (int y = 236; y <= 238; ++y)
        QCOMPARE(image.pixel(x, y), white);
}

void TestLook::firstLineIsCutAtTheTop()
{
    // The first line starts 3 pixels above the form's client area, so its top rows are clipped.
    QCOMPARE(form_->code1->mapTo(form_.get(), QPoint(0, 0)), QPoint(4, -3));
    TForm1Probe(*form_).HighlightLine(1);
    const QImage image = Grab();
    // A column right of the text.
    const int x = 400;
    // Yellow reaches the form's top row and ends after row 25.
    QCOMPARE(image.pixel(x, 0), qRgb(255, 255, 0));
    QCOMPARE(image.pixel(x, 25), qRgb(255, 255, 0));
    QCOMPARE(image.pixel(x, 26), qRgb(255, 255, 255));
}

void TestLook::cellAndCaptionColours()
{
    const QImage image = Grab();
    // Stepping in to (1, 1) moves past the cell's edge onto its background.
    const QPoint cell = form_->m1->mapTo(form_.get(), QPoint(1, 1));
    QCOMPARE(QColor(image.pixel(cell)), ToQColor(clInfoBk));
    QVERIFY(!form_->Label6->isEnabled());
    const QRect caption(form_->Label6->mapTo(form_.get(), QPoint(0, 0)), form_->Label6->size());
    // Takes the qGray of every caption pixel. The darkest must be 192, so the disabled caption is
    // drawn no darker than that.
    int darkest = 255;
    for (int y = caption.top(); y <= caption.bottom(); ++y)
        for (int x = caption.left(); x <= caption.right(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    QCOMPARE(darkest, 192);
}

void TestLook::panelsHaveRaisedBevel()
{
    const QImage image = Grab();
    const QRect panel(form_->Panel3->mapTo(form_.get(), QPoint(0, 0)), form_->Panel3->size());
    const QPalette palette = form_->Panel3->palette();
    const QRgb light = palette.color(QPalette::Light).rgb(),
               dark = palette.color(QPalette::Dark).rgb();
    // Top and left edges take the palette's Light colour and bottom and right edges its Dark
    // colour, as a raised bevel does. Going 20 pixels along each edge keeps clear of the corners.
    QCOMPARE(image.pixel(panel.left() + 20, panel.top()), light);
    QCOMPARE(image.pixel(panel.left(), panel.top() + 20), light);
    QCOMPARE(image.pixel(panel.left() + 20, panel.bottom()), dark);
    QCOMPARE(image.pixel(panel.right(), panel.top() + 20), dark);
    // Inside the bevel the panel shows the Window colour, and the form at (2, 300) is white.
    QCOMPARE(image.pixel(panel.left() + 2, panel.top() + 140),
             palette.color(QPalette::Window).rgb());
    QCOMPARE(image.pixel(2, 300), qRgb(255, 255, 255));
}

void TestLook::screenShowsScrollBarWhileEmpty()
{
    // Scroll-bar visibility is only true for a shown widget, so the form is shown and exposed
    // first.
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QVERIFY(form_->Memo1->toPlainText().isEmpty());
    QVERIFY(form_->Memo1->verticalScrollBar()->isVisible());
    QVERIFY(!form_->Memo1->horizontalScrollBar()->isVisible());
    // Lines wrap at the widget's width, which leaves nothing for a horizontal bar to scroll.
    QCOMPARE(form_->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

void TestLook::screenIsReadOnlyButSelectable()
{
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    // Clicking Start and then Stop leaves the memo as it stands after a run. Whatever text it
    // holds must survive typing and Backspace, yet Ctrl+A must still select all of it.
    form_->bbStartClick(nullptr);
    form_->bbStopClick(nullptr);
    const QString before = form_->Memo1->toPlainText();
    form_->Memo1->setFocus();
    QTest::keyClicks(form_->Memo1, QStringLiteral("typed"));
    QTest::keyClick(form_->Memo1, Qt::Key_Backspace);
    QCOMPARE(form_->Memo1->toPlainText(), before);
    QTest::keyClick(form_->Memo1, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(form_->Memo1->textCursor().selectedText(), before);
}

void TestLook::tabOrder_data()
{
    QTest::addColumn<bool>("stepping");
    QTest::addColumn<QStringList>("walk");
    // Each walk ends on Memo1, which proves the Tab cycle closes. Buttons missing from a row must
    // be skipped in that state.
    QTest::newRow("idle: only Start and Auto")
        << false << QStringList{"bbStart", "bbAuto", "Memo1"};
    QTest::newRow("stepping: Next before Stop and Pause")
        << true << QStringList{"bbNext", "bbStop", "bbPauseAuto", "Memo1"};
}

void TestLook::tabOrder()
{
    QFETCH(bool, stepping);
    QFETCH(QStringList, walk);
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    // Clicking Start puts the form into its stepping state before the walk.
    if (stepping)
        form_->bbStartClick(nullptr);
    form_->Memo1->setFocus();
    QStringList walked;
    // Sends one Tab per expected name, each to whichever widget holds focus at that moment,
    // starting from Memo1.
    for (qsizetype i = 0; i < walk.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walked, walk);
}

void TestLook::pictures_data()
{
    QTest::addColumn<QString>("name");
    // Symbol bounds are in pixel coordinates at 24 x 24 and inclusive. topGrey and bottomGrey are
    // the expected fill levels at the top and bottom of the middle column.
    QTest::addColumn<QRect>("symbol");
    QTest::addColumn<int>("topGrey");
    QTest::addColumn<int>("bottomGrey");
    QTest::newRow("start") << "start" << QRect(QPoint(10, 6), QPoint(16, 16)) << 120 << 37;
    QTest::newRow("next") << "next" << QRect(QPoint(10, 6), QPoint(15, 15)) << 120 << 37;
    QTest::newRow("stop") << "stop" << QRect(QPoint(7, 6), QPoint(16, 15)) << 120 << 37;
    QTest::newRow("auto") << "auto" << QRect(QPoint(10, 4), QPoint(17, 12)) << 112 << 79;
    QTest::newRow("pause") << "pause" << QRect(QPoint(8, 6), QPoint(15, 15)) << 120 << 37;
}

// The rules of the pictures, at 24 x 24 and at twice the size.
void TestLook::pictures()
{
    QFETCH(QString, name);
    QFETCH(QRect, symbol);
    QFETCH(int, topGrey);
    QFETCH(int, bottomGrey);
    for (int scale : {1, 2}) {
        const QString file = QStringLiteral(":/pictures/%1%2.png")
                                 .arg(name, scale == 2 ? QStringLiteral("@2x") : QString());
        const QImage image(file);
        QVERIFY2(!image.isNull(), qPrintable(file));
        QCOMPARE(image.size(), QSize(24, 24) * scale);
        // Pictures are opaque, and the magenta background fills at least the bottom-left pixel.
        QVERIFY(!image.hasAlphaChannel());
        QCOMPARE(image.pixel(0, image.height() - 1), magenta);
        Box disc, white;
        int fillTop = 0, fillBottom = 255;
        // Every non-magenta pixel must be grey. disc gathers all of them, and white gathers only
        // the pure-white ones, which make up the symbol.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (pixel == magenta)
                    continue;
                QVERIFY2(Grey(pixel),
                         qPrintable(QStringLiteral("%1 at %2,%3").arg(file).arg(x).arg(y)));
                disc.Add(x, y);
                if (qRed(pixel) == 255)
                    white.Add(x, y);
            }
        }
        // At scale 1 the disc spans (1, 0) to (22, 21). At scale 2 it spans (2, 0) to (45, 43).
        QCOMPARE(disc.rect(), QRect(QPoint(1, 0) * scale, QPoint(23, 22) * scale - QPoint(1, 1)));
        // Each 1x pixel becomes a 2 x 2 block at scale 2, so the start symbol's (10, 6) to (16,
        // 16) becomes (20, 12) to (33, 33).
        QCOMPARE(white.rect(), QRect(symbol.topLeft() * scale,
                                     (symbol.bottomRight() + QPoint(1, 1)) * scale - QPoint(1, 1)));
        // The fill, down the middle of the disc, darkens row by row around the symbol.
        const int column = 12 * scale;
        int previous = 256;
        // Covers rows 3 to 18 at scale 1 and rows 6 to 37 at scale 2. Symbol pixels are skipped,
        // and the rest must never grow lighter going down.
        for (int y = 3 * scale; y < 19 * scale; ++y) {
            const int grey = qRed(image.pixel(column, y));
            if (grey == 255)
                continue;
            QVERIFY(grey <= previous);
            previous = grey;
            // fillTop is set only when the first row is not white. Otherwise it stays 0 and the
            // range check below fails.
            if (y == 3 * scale)
                fillTop = grey;
            fillBottom = grey;
        }
        // Each end must lie within 16 levels inside its expected value. For start, the top must be
        // 104 to 120 and the bottom 37 to 53.
        QVERIFY(fillTop <= topGrey && fillTop >= topGrey - 16);
        QVERIFY(fillBottom >= bottomGrey && fillBottom <= bottomGrey + 16);
        QVERIFY(fillTop > fillBottom);
    }
}

// Antialiased edges may come out one level apart on processors with other vector units,
// so pictures compare channel by channel within one level; the SVG compares as text.
void TestLook::picturesAreReproducible()
{
    QTemporaryDir out;
    QVERIFY(out.isValid());
    // The build supplies MAKE_PICTURES and RESOURCES_DIR. The generator must exit with 0 after
    // writing into the temporary folder.
    QCOMPARE(QProcess::execute(QStringLiteral(MAKE_PICTURES), {out.path()}), 0);
    const QDir made(out.path()), kept(QStringLiteral(RESOURCES_DIR));
    for (const QString& folder : {QStringLiteral("pictures"), QStringLiteral("icon")}) {
        const QStringList files = QDir(made.filePath(folder)).entryList(QDir::Files);
        // Each folder needs at least six files. Only files the generator wrote are compared, so a
        // stored file it does not write goes unchecked.
        QVERIFY(files.size() >= 6);
        for (const QString& file : files) {
            const QString path = folder + u'/' + file;
            if (file.endsWith(QStringLiteral(".svg"))) {
                // SVG files must match byte for byte.
                QFile a(made.filePath(path)), b(kept.filePath(path));
                QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
                QVERIFY2(a.readAll() == b.readAll(), qPrintable(path));
                continue;
            }
            // Other files compare frame by frame, so every size inside an icon file is checked. A
            // generated file that cannot be read fails the empty check.
            const QList<QImage> drawn = Frames(made.filePath(path));
            const QList<QImage> stored = Frames(kept.filePath(path));
            QVERIFY2(!drawn.isEmpty() && drawn.size() == stored.size(), qPrintable(path));
            for (qsizetype k = 0; k < drawn.size(); ++k)
                QVERIFY2(WithinOneLevel(drawn[k], stored[k]),
                         qPrintable(QStringLiteral("%1, image %2").arg(path).arg(k)));
        }
    }
}

void TestLook::disabledPictureIsGreyedFromTheSameImage()
{
    // Both states come from one icon at 24 x 24 and device ratio 1. They must differ in colour but
    // have exactly the same transparent pixels.
    const QIcon icon = form_->bbNext->icon();
    const QImage normal = icon.pixmap(QSize(24, 24), 1.0, QIcon::Normal).toImage();
    const QImage greyed = icon.pixmap(QSize(24, 24), 1.0, QIcon::Disabled).toImage();
    QCOMPARE(normal.size(), QSize(24, 24));
    QCOMPARE(greyed.size(), QSize(24, 24));
    QVERIFY(normal != greyed);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            QCOMPARE(qAlpha(greyed.pixel(x, y)) == 0, qAlpha(normal.pixel(x, y)) == 0);
    // The bottom-left pixel is transparent, and a point near the centre is opaque.
    QCOMPARE(qAlpha(normal.pixel(0, 23)), 0);
    QCOMPARE(qAlpha(normal.pixel(12, 10)), 255);

    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    // The button's grab before Start must differ from its grab after, so the change of state shows
    // on screen.
    const QImage disabledButton = form_->bbNext->grab().toImage();
    form_->bbStartClick(nullptr);
    const QImage enabledButton = form_->bbNext->grab().toImage();
    QVERIFY(disabledButton != enabledButton);
}

void TestLook::iconSizes()
{
    // Each size must have alpha, a transparent bottom-left pixel and a dark opaque pixel at (size
    // / 2, size * 20 / 48). For size 16 that pixel is (8, 6); for 48 it is (24, 20).
    for (int size : {16, 24, 32, 48}) {
        const QImage icon(QStringLiteral(":/icon/lesson-%1.png").arg(size));
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel());
        QCOMPARE(qAlpha(icon.pixel(0, size - 1)), 0);
        const QRgb screen = icon.pixel(size / 2, size * 20 / 48);
        QVERIFY(qGray(screen) < 64);
        QCOMPARE(qAlpha(screen), 255);
        // Among opaque pixels, at least one must reach grey level 255.
        int brightest = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (qAlpha(icon.pixel(x, y)) == 255)
                    brightest = std::max(brightest, qGray(icon.pixel(x, y)));
        QCOMPARE(brightest, 255);
    }
    // The source SVG in the resources folder must parse as XML to its end without error.
    QFile svg(QStringLiteral(RESOURCES_DIR "/icon/lesson.svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svg);
    while (!xml.atEnd())
        xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
}

LESSON_TEST_MAIN(TestLook)
#include "tst_look.moc"
