// Free Pascal's text for every value write prints. The expected texts are what Free Pascal
// 3.2.2 printed for the same values on x86-64 (fpc -Mobjfpc), measured once.
#include "program/Format.h"

#include <QTest>
#include <cmath>

Q_DECLARE_METATYPE(Precision)

class TestFormat : public QObject
{
    Q_OBJECT
private slots:
    void reals_data();
    void reals();
    void integersBooleansAndStrings();
    void cells_data();
    void cells();
};

void TestFormat::reals_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Precision>("precision");
    QTest::addColumn<QString>("value"); // as a long double literal, read exactly
    auto row = [](const char* name, const char* value, Precision precision, int width, int decimals,
                  const char* text) {
        QTest::newRow(name) << width << decimals << QString::fromUtf8(text) << precision
                            << QString::fromUtf8(value);
    };
    const Precision s = Precision::Single, d = Precision::Double, e = Precision::Extended;
    row("double", "2.5", d, noWidth, -1, " 2.5000000000000000E+000");
    row("double :10", "2.5", d, 10, -1, " 2.50E+000");
    row("double :0, two digits at least", "2.5", d, 0, -1, " 2.5E+000");
    row("negative :10", "-2.5", d, 10, -1, "-2.50E+000");
    row("double :10:3", "2.5", d, 10, 3, "     2.500");
    row("narrower than the text", "2.5", d, 3, 1, "2.5");
    row("negative width", "2.5", d, -5, 1, "2.5");
    row("a third", "0.333333333333333314829616256247390992939472198486328125", d, noWidth, -1,
        " 3.3333333333333331E-001");
    row("a third :0:17", "0.333333333333333314829616256247390992939472198486328125", d, 0, 17,
        "0.33333333333333331");
    row("0.1 as a double", "0.1000000000000000055511151231257827021181583404541015625", d, noWidth,
        -1, " 1.0000000000000001E-001");
    row("2.675:0:2 rounds its digits up", "2.67499999999999982236431605997495353221893310546875", d,
        0, 2, "2.68");
    row("extended 2.675:0:2", "2.675", e, 0, 2, "2.68");
    row("half up at 0 decimals", "0.5", s, 0, 0, "1");
    row("1.5:0:0", "1.5", s, 0, 0, "2");
    row("2.5:0:0", "2.5", s, 0, 0, "3");
    row("12345.678:0:0", "12345.677734375", s, 0, 0, "12346");
    row("single zero", "0", s, noWidth, -1, " 0.000000000E+00");
    row("single 100", "100", s, noWidth, -1, " 1.000000000E+02");
    row("single 1e10", "1e10", s, noWidth, -1, " 1.000000000E+10");
    row("extended 0.1", "0.1", e, noWidth, -1, " 1.00000000000000000001E-0001");
    row("extended 0.1:0:20", "0.1", e, 0, 20, "0.10000000000000000000");
    row("extended 1e-5", "1e-5", e, noWidth, -1, " 9.99999999999999999995E-0006");
    row("extended :30", "1.23456789012345678", e, 30, -1, "  1.23456789012345677999E+0000");
    row("extended :25", "1.23456789012345678", e, 25, -1, " 1.2345678901234568E+0000");
    row("extended 1e301", "1e301", e, noWidth, -1, " 9.99999999999999999994E+0300");
    row("extended 123456789.123", "123456789.123", e, noWidth, -1, " 1.23456789123000000000E+0008");
    row("1e20:0:2", "1e20", e, 0, 2, "100000000000000000000.00");
    row("double 7.1", "7.0999999999999996447286321199499070644378662109375", d, noWidth, -1,
        " 7.0999999999999996E+000");
    row("underflow to zero", "0", d, noWidth, -1, " 0.0000000000000000E+000");
    row("wider than 255", "2.5", d, 300, 2, QByteArray(251, ' ').append("2.50").constData());
}

void TestFormat::reals()
{
    QFETCH(QString, value);
    QFETCH(Precision, precision);
    QFETCH(int, width);
    QFETCH(int, decimals);
    const long double number = std::strtold(value.toLatin1().constData(), nullptr);
    QTEST(FormatReal(number, precision, width, decimals), "text");
}

void TestFormat::integersBooleansAndStrings()
{
    QCOMPARE(FormatInteger(0, 5), QStringLiteral("    0"));
    QCOMPARE(FormatInteger(-42), QStringLiteral("-42"));
    QCOMPARE(FormatInteger(12345, 3), QStringLiteral("12345"));
    QCOMPARE(FormatInteger(7, -5), QStringLiteral("7"));
    QCOMPARE(FormatBoolean(true, 7), QStringLiteral("   TRUE"));
    QCOMPARE(FormatBoolean(false), QStringLiteral("FALSE"));
    // 'Привет':10 is twelve bytes of UTF-8: no padding.
    QCOMPARE(Padded(QStringLiteral("Привет"), 12, 10), QStringLiteral("Привет"));
    QCOMPARE(Padded(QStringLiteral("ab"), 2, 5), QStringLiteral("   ab"));
    // A constant that Free Pascal folded: writeln(1 / 0), writeln(sqrt(-1)).
    QCOMPARE(FormatReal(INFINITY, Precision::Double), QString(20, u' ') + "+Inf");
    QCOMPARE(FormatReal(NAN, Precision::Extended), QString(26, u' ') + "Nan");
    QCOMPARE(FormatReal(-INFINITY, Precision::Double, 8, 2), QStringLiteral("    -Inf"));
}

void TestFormat::cells_data()
{
    QTest::addColumn<double>("real");
    QTest::addColumn<QString>("text");
    QTest::newRow("2.5") << 2.5 << "2.5";
    QTest::newRow("a third") << 1.0 / 3 << "0.333";
    QTest::newRow("whole") << 2.0 << "2.0";
    QTest::newRow("negative") << -0.25 << "-0.25";
    QTest::newRow("large") << 1e20 << "1.00E+020";
}

// Reals in cells are short: at most three decimals, at least one.
void TestFormat::cells()
{
    QFETCH(double, real);
    QTEST(CellText(Value::Real(real, Precision::Double)), "text");
}

QTEST_APPLESS_MAIN(TestFormat)
#include "tst_format.moc"
