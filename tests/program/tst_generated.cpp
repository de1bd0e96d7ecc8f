// Programs made up at random (ProgramGenerator), run by lesson --run and by Free Pascal
// and compared as the corpus is. Each program that differs is kept beside this test's
// binary, in generated-differences/, with its draws and input, to be run again by hand.
//   LESSON_GENERATED_SEED=N   the first program's seed (default 1)
//   LESSON_GENERATED_COUNT=N  how many programs, one seed each (default 300)
#include "Differential.h"
#include "ProgramGenerator.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <map>
#include <mutex>
#include <vector>

namespace
{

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
    void agreeWithFreePascal();
};

void TestGenerated::agreeWithFreePascal()
{
    const quint64 first = Setting("LESSON_GENERATED_SEED", 1);
    const int count = int(Setting("LESSON_GENERATED_COUNT", 300));
    const FreePascal fpc;
    QVERIFY2(fpc.ready(), qPrintable(fpc.error()));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString kept =
        QCoreApplication::applicationDirPath() + QStringLiteral("/generated-differences");

    std::mutex mutex;
    QStringList differences;
    int ran = 0;              // to their end in fpc
    std::map<int, int> stops; // fpc's runtime error number: how many programs stopped so
    InParallel(count, [&](int item) {
        const quint64 seed = first + quint64(item);
        const GeneratedProgram generated = GenerateProgram(seed);
        ProgramCase program;
        program.name = QStringLiteral("g%1").arg(seed);
        program.path = folder.filePath(program.name + QStringLiteral(".pas"));
        program.draws = generated.draws;
        program.input = generated.input;
        Save(program.path, generated.source);
        const FreePascalOutcome outcome = fpc.Run(program, item);
        // A program that fpc refuses is the generator's mistake.
        const QString difference = outcome.kind == FreePascalOutcome::Kind::CompileError
                                       ? Described(outcome)
                                       : Difference(program, outcome, RunLesson(program));
        const std::lock_guard lock(mutex);
        if (outcome.kind == FreePascalOutcome::Kind::Ran)
            ++ran;
        if (outcome.kind == FreePascalOutcome::Kind::RuntimeError)
            ++stops[outcome.runtimeError];
        if (difference.isEmpty())
            return;
        QDir().mkpath(kept);
        const QString stem = kept + QLatin1Char('/') + program.name;
        Save(stem + QStringLiteral(".pas"), generated.source);
        if (!program.draws.isEmpty())
            Save(stem + QStringLiteral(".draws"), program.draws.toLatin1());
        if (!program.input.isEmpty())
            Save(stem + QStringLiteral(".in"), program.input);
        differences << QStringLiteral("%1.pas: %2").arg(stem, difference);
    });

    QStringList stopped;
    for (const auto& [error, programs] : stops)
        stopped << QStringLiteral("%1 by runtime error %2").arg(programs).arg(error);
    qInfo("%d programs from seed %llu: %d ran to their end, stopped: %s", count, first, ran,
          qPrintable(stopped.join(QStringLiteral(", "))));
    differences.sort();
    QVERIFY2(differences.isEmpty(),
             qPrintable(
                 QStringLiteral("%1 of %2 programs differ:\n").arg(differences.size()).arg(count) +
                 differences.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestGenerated)
#include "tst_generated.moc"
