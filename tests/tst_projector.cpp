// The window enlarged to twice its size, as a teacher does for a projector (run with
// QT_SCALE_FACTOR=2): the buttons show the pictures drawn at double size, not the
// small ones scaled up.
#include "TestMain.h"
#include "Unit1.h"
#include "platform/window/Glyph.h"

#include <QPushButton>

namespace
{

// Whether `picture`, transparent pixels aside, stands somewhere in `image` pixel for pixel.
bool Contains(const QImage& image, const QImage& picture)
{
    for (int top = 0; top + picture.height() <= image.height(); ++top)
        for (int left = 0; left + picture.width() <= image.width(); ++left) {
            bool same = true;
            for (int y = 0; same && y < picture.height(); ++y)
                for (int x = 0; same && x < picture.width(); ++x) {
                    const QRgb pixel = picture.pixel(x, y);
                    same = qAlpha(pixel) == 0 || image.pixel(left + x, top + y) == pixel;
                }
            if (same)
                return true;
        }
    return false;
}

QImage Opaque(const QString& file)
{
    return TransparentGlyph(QImage(file)).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestProjector : public QObject
{
    Q_OBJECT
private slots:
    void scaleFactorIsTwo();
    void picturesAreTheDoubleSizeOnes_data();
    void picturesAreTheDoubleSizeOnes();
};

void TestProjector::scaleFactorIsTwo()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.devicePixelRatio(), 2.0);
    QCOMPARE(form.size(), QSize(885, 593));
    QCOMPARE(form.grab().size(), QSize(1770, 1186));
}

void TestProjector::picturesAreTheDoubleSizeOnes_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("picture");
    QTest::newRow("Start") << "bbStart"
                           << "start";
    QTest::newRow("Auto") << "bbAuto"
                          << "auto";
}

void TestProjector::picturesAreTheDoubleSizeOnes()
{
    QFETCH(QString, button);
    QFETCH(QString, picture);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage shown = form.findChild<QPushButton*>(button)->grab().toImage().convertToFormat(
        QImage::Format_ARGB32);
    QCOMPARE(shown.size(), QSize(162, 86));
    const QImage sharp = Opaque(QStringLiteral(":/pictures/%1@2x.png").arg(picture));
    const QImage enlarged = Opaque(QStringLiteral(":/pictures/%1.png").arg(picture))
                                .scaled(48, 48, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QVERIFY(sharp != enlarged);
    QVERIFY(Contains(shown, sharp));
    QVERIFY(!Contains(shown, enlarged));
}

LESSON_TEST_MAIN(TestProjector)
#include "tst_projector.moc"
