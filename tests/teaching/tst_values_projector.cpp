// The values dialog on a projector (run with QT_SCALE_FACTOR=2): drawn at twice the size
// in device pixels, not enlarged from a small picture.
#include "TeachingFixture.h"
#include "TestMain.h"
#include "teaching/ValuesDialog.h"

#include <QComboBox>
#include <QImage>

class TestValuesProjector : public QObject, TeachingFixture
{
    Q_OBJECT
private slots:
    void init() { Create(); }
    void cleanup() { Destroy(); }
    void dialogIsDrawnAtDeviceResolution();
};

void TestValuesProjector::dialogIsDrawnAtDeviceResolution()
{
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    ValuesDialog* dialog = teaching_->values.Dialog();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    const QImage shown = dialog->choice->grab().toImage();
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    QCOMPARE(shown.size(), dialog->choice->size() * 2);
    // Text drawn at device resolution has edges one device pixel wide, which an enlarged
    // picture cannot have: somewhere a pixel differs from both its neighbours in a row.
    bool fine = false;
    for (int y = 0; y < shown.height() && !fine; ++y)
        for (int x = 1; x + 1 < shown.width() && !fine; ++x)
            fine = shown.pixel(x, y) != shown.pixel(x - 1, y) &&
                   shown.pixel(x, y) != shown.pixel(x + 1, y) &&
                   shown.pixel(x - 1, y) == shown.pixel(x + 1, y);
    QVERIFY(fine);
    dialog->reject();
}

LESSON_TEST_MAIN(TestValuesProjector)
#include "tst_values_projector.moc"
