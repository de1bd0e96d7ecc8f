// Every program of tests/program/corpus run by lesson --run and by Free Pascal, compared:
// the output byte for byte, a runtime error's line and cause after the same output, a
// compile error's line. The folder says what the program is for, and Free Pascal must
// agree with it, so that the corpus cannot drift away from what it claims to test:
//   compile/      fpc refuses it
//   runtime/      fpc stops it with a runtime error
//   unsupported/  fpc runs it; the engine says that it does not support it yet, at the
//                 line marked "// не поддерживается"
//   the others    fpc runs it to its end
// and the course's lessons (resources/lessons), which fpc runs to their end, each with the
// draws below.
#include "Differential.h"

#include <QDirIterator>
#include <QTest>
#include <vector>

namespace
{

// Every lesson calls random(n) with n >= 4, so that draws from 0 to 3 fit them all; after
// the last, the draws start again from the first. All equal; ascending; descending; the
// lesson's example, its maximum twice (3 5 2 5 4); nine whose last is none of the eight
// before it, so that the search finds nothing; eleven, longer than any array, mixed.
const QStringList lessonDraws = {
    QStringLiteral("0"),
    QStringLiteral("0,1,2,3"),
    QStringLiteral("3,2,1,0"),
    QStringLiteral("1,3,0,3,2"),
    QStringLiteral("2,0,2,1,0,1,2,0,3"),
    QStringLiteral("1,0,3,3,2,0,1,2,3,0,2"),
};

} // namespace

class TestCorpus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void agreesWithFreePascal_data();
    void agreesWithFreePascal();

private:
    std::vector<ProgramCase> programs_;
    std::vector<FreePascalOutcome> fpc_;
    std::vector<LessonOutcome> lesson_;
};

void TestCorpus::initTestCase()
{
    const QDir corpus(QStringLiteral(LESSON_CORPUS));
    QStringList files;
    QDirIterator found(corpus.path(), {QStringLiteral("*.pas")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (found.hasNext())
        files << found.next();
    files.sort();
    QVERIFY(!files.isEmpty());
    for (const QString& file : files)
        programs_.push_back(ProgramCase::FromFile(file, corpus.relativeFilePath(file)));
    const QDir course(QStringLiteral(LESSON_COURSE));
    const QStringList lessons = course.entryList({QStringLiteral("*.pas")}, QDir::Files);
    QVERIFY(!lessons.isEmpty());
    for (const QString& lesson : lessons)
        for (const QString& draws : lessonDraws) {
            ProgramCase program;
            program.name = QStringLiteral("lessons/%1 %2").arg(lesson, draws);
            program.path = course.filePath(lesson);
            program.draws = draws;
            programs_.push_back(program);
        }

    const FreePascal fpc;
    QVERIFY2(fpc.ready(), qPrintable(fpc.error()));
    fpc_.resize(programs_.size());
    lesson_.resize(programs_.size());
    InParallel(int(programs_.size()), [&](int item) {
        fpc_[item] = fpc.Run(programs_[item], item);
        lesson_[item] = RunLesson(programs_[item]);
    });
}

void TestCorpus::agreesWithFreePascal_data()
{
    QTest::addColumn<int>("item");
    for (size_t item = 0; item < programs_.size(); ++item)
        QTest::newRow(qPrintable(programs_[item].name)) << int(item);
}

void TestCorpus::agreesWithFreePascal()
{
    QFETCH(int, item);
    const ProgramCase& program = programs_[item];
    const FreePascalOutcome& fpc = fpc_[item];
    using Kind = FreePascalOutcome::Kind;
    const QString folder = program.name.section(QLatin1Char('/'), 0, 0);
    const Kind meant = folder == QLatin1String("compile")   ? Kind::CompileError
                       : folder == QLatin1String("runtime") ? Kind::RuntimeError
                                                            : Kind::Ran;
    if (fpc.kind != Kind::Failed && fpc.kind != meant)
        QFAIL(qPrintable(QStringLiteral("not what %1/ is for: %2").arg(folder, Described(fpc))));
    QVERIFY(folder != QLatin1String("unsupported") || program.unsupportedLine);
    const QString difference = Difference(program, fpc, lesson_[item]);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_GUILESS_MAIN(TestCorpus)
#include "tst_corpus.moc"
