// The fuzzer's harness takes the corpus's programs as programs: each one that compiles for
// Free Pascal compiles there too, alone and with input after a NUL, so that the fuzzer's
// run over the corpus in script/test runs them rather than an empty text.
#include "FuzzOne.h"

#include <QDirIterator>
#include <QTest>

class TestFuzzInputs : public QObject
{
    Q_OBJECT
private slots:
    void corpusProgramsCompile_data();
    void corpusProgramsCompile();
};

void TestFuzzInputs::corpusProgramsCompile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("compiles");
    const QDir corpus(QStringLiteral(LESSON_CORPUS));
    QDirIterator found(corpus.path(), {QStringLiteral("*.pas")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString file = found.next();
        const QString name = corpus.relativeFilePath(file);
        // The folders of programs that the compiler refuses.
        const bool refused = name.startsWith(QStringLiteral("compile/")) ||
                             name.startsWith(QStringLiteral("unsupported/"));
        QTest::newRow(qPrintable(name)) << file << !refused;
    }
}

void TestFuzzInputs::corpusProgramsCompile()
{
    QFETCH(QString, file);
    QFETCH(bool, compiles);
    QFile source(file);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray program = source.readAll();
    QCOMPARE(FuzzOne(program), compiles);
    QCOMPARE(FuzzOne(program + '\0' + "3 5 2\n"), compiles);
}

QTEST_GUILESS_MAIN(TestFuzzInputs)
#include "tst_fuzz_inputs.moc"
