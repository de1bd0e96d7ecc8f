// Programs made up at random (ProgramGenerator), run by lesson --run and by Free Pascal
// and compared as the corpus is, a hundred seeds a row. Each program that differs is kept
// beside this test's binary, in generated-differences/, with its draws and input, to be run
// again by hand.
//   LESSON_GENERATED_SEED=N   the first program's seed (default 1)
//   LESSON_GENERATED_COUNT=N  how many programs, one seed each (default 300)
#include "Differential.h"
#include "ProgramGenerator.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <map>
#include <mutex>
#include <optional>

namespace
{

constexpr quint64 seedsARow = 100;

quint64 Setting(const char* name, quint64 otherwise)
{
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : otherwise;
}

void Save(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

} // namespace

class TestGenerated : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void agreeWithFreePascal_data();
    void agreeWithFreePascal();
    void cleanupTestCase();

private:
    std::optional<FreePascal> fpc_;
    QTemporaryDir folder_;
    int programs_ = 0;
    int differ_ = 0;
    int ran_ = 0;              // to their end in fpc
    std::map<int, int> stops_; // fpc's runtime error number: how many programs stopped so
};

void TestGenerated::initTestCase()
{
    fpc_.emplace();
    QVERIFY2(fpc_->ready(), qPrintable(fpc_->error()));
    QVERIFY(folder_.isValid());
}

void TestGenerated::agreeWithFreePascal_data()
{
    QTest::addColumn<quint64>("first");
    QTest::addColumn<int>("count");
    const quint64 first = Setting("LESSON_GENERATED_SEED", 1);
    const quint64 end = first + Setting("LESSON_GENERATED_COUNT", 300);
    for (quint64 seed = first; seed < end; seed += seedsARow) {
        const int count = int(std::min(seedsARow, end - seed));
        QTest::addRow("seeds %llu to %llu", seed, seed + quint64(count) - 1) << seed << count;
    }
}

void TestGenerated::agreeWithFreePascal()
{
    QFETCH(quint64, first);
    QFETCH(int, count);
    const QString kept =
        QCoreApplication::applicationDirPath() + QStringLiteral("/generated-differences");
    std::mutex mutex;
    QStringList differences;
    InParallel(count, [&](int item) {
        const quint64 seed = first + quint64(item);
        const GeneratedProgram generated = GenerateProgram(seed);
        ProgramCase program;
        program.name = QStringLiteral("g%1").arg(seed);
        program.path = folder_.filePath(program.name + QStringLiteral(".pas"));
        program.draws = generated.draws;
        program.input = generated.input;
        Save(program.path, generated.source);
        const FreePascalOutcome outcome = fpc_->Run(program, item);
        // A program that fpc refuses is the generator's mistake.
        const QString difference = outcome.kind == FreePascalOutcome::Kind::CompileError
                                       ? Described(outcome)
                                       : Difference(program, outcome, RunLesson(program));
        QFile::remove(program.path);
        const std::lock_guard lock(mutex);
        ++programs_;
        if (outcome.kind == FreePascalOutcome::Kind::Ran)
            ++ran_;
        if (outcome.kind == FreePascalOutcome::Kind::RuntimeError)
            ++stops_[outcome.runtimeError];
        if (difference.isEmpty())
            return;
        ++differ_;
        QDir().mkpath(kept);
        const QString stem = kept + QLatin1Char('/') + program.name;
        Save(stem + QStringLiteral(".pas"), generated.source);
        if (!program.draws.isEmpty())
            Save(stem + QStringLiteral(".draws"), program.draws.toLatin1());
        if (!program.input.isEmpty())
            Save(stem + QStringLiteral(".in"), program.input);
        differences << QStringLiteral("%1.pas: %2").arg(stem, difference);
    });
    differences.sort();
    QVERIFY2(differences.isEmpty(),
             qPrintable(
                 QStringLiteral("%1 of %2 programs differ:\n").arg(differences.size()).arg(count) +
                 differences.join(QLatin1Char('\n'))));
}

void TestGenerated::cleanupTestCase()
{
    QStringList stopped;
    for (const auto& [error, programs] : stops_)
        stopped << QStringLiteral("%1 by runtime error %2").arg(programs).arg(error);
    qInfo("%d programs: %d differ; in fpc %d ran to their end, stopped: %s", programs_, differ_,
          ran_, qPrintable(stopped.join(QStringLiteral(", "))));
}

QTEST_GUILESS_MAIN(TestGenerated)
#include "tst_generated.moc"
