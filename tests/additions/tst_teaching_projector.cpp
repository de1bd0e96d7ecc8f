// The additions' windows on a projector (run with QT_SCALE_FACTOR=2): drawn at twice the
// size in device pixels, not enlarged from a small picture.
#include "TeachingFixture.h"
#include "TestMain.h"
#include "additions/TraceWindow.h"
#include "additions/ValuesDialog.h"

#include <QComboBox>
#include <QImage>
#include <QTableView>

class TestTeachingProjector : public QObject, TeachingFixture
{
    Q_OBJECT
private slots:
    void init() { Create(); }
    void cleanup() { Destroy(); }
    void drawnAtDeviceResolution_data();
    void drawnAtDeviceResolution();
};

void TestTeachingProjector::drawnAtDeviceResolution_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("the values dialog, F2") << int(Qt::Key_F2);
    QTest::newRow("the trace table, F3") << int(Qt::Key_F3);
}

void TestTeachingProjector::drawnAtDeviceResolution()
{
    QFETCH(int, key);
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    form_->bbStartClick(nullptr);
    const bool values = key == Qt::Key_F2;
    if (values)
        form_->bbStopClick(nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QWidget* window =
        values ? static_cast<QWidget*>(teaching_->values.Dialog()) : teaching_->trace.Window();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QWidget* text = values ? static_cast<QWidget*>(teaching_->values.Dialog()->choice)
                           : teaching_->trace.Window()->table->viewport();
    const QImage shown = text->grab().toImage();
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    QCOMPARE(shown.size(), text->size() * 2);
    // Text drawn at device resolution has edges one device pixel wide, which an enlarged
    // picture cannot have: somewhere a pixel differs from both its neighbours in a row.
    bool fine = false;
    for (int y = 0; y < shown.height() && !fine; ++y)
        for (int x = 1; x + 1 < shown.width() && !fine; ++x)
            fine = shown.pixel(x, y) != shown.pixel(x - 1, y) &&
                   shown.pixel(x, y) != shown.pixel(x + 1, y) &&
                   shown.pixel(x - 1, y) == shown.pixel(x + 1, y);
    QVERIFY(fine);
    window->close();
}

LESSON_TEST_MAIN(TestTeachingProjector)
#include "tst_teaching_projector.moc"
