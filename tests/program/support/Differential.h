#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <optional>

// A program to run on both sides: the engine (lesson --run) and Free Pascal.
struct ProgramCase {
    QString name;     // for messages: the corpus path, or the generated program's seed
    QString path;     // the .pas file, as the engine reads it
    QString draws;    // what random returns, "1,3,0,3,2"; empty when it is not called
    QByteArray input; // standard input
    // Outside the engine's language: the line where it must say so.
    std::optional<int> unsupportedLine;
    // Where the engine reports a compile error, when that is more helpful than fpc's line.
    std::optional<int> errorLine;

    // A corpus file with its NAME.draws and NAME.in beside it, and NAME.line; a line of it
    // that ends in "// не поддерживается" marks a construct the engine must refuse.
    static ProgramCase FromFile(const QString& path, const QString& name);
};

// What Free Pascal made of a program: fpc -Mobjfpc -Cr -Co, random and randomize replaced
// by the unit LessonDraws, then the compiled program run with the case's draws and input.
struct FreePascalOutcome {
    enum class Kind {
        Ran,          // to its end, exit code 0
        CompileError, // line: of fpc's first error
        RuntimeError, // runtimeError: fpc's number; line: where it stopped
        Failed,       // the comparison itself went wrong: message says how
    } kind = Kind::Failed;
    QByteArray output; // standard output, in UTF-8 (fpc writes a Windows-1251 file's bytes)
    int line = 0;
    int runtimeError = 0;
    QString message; // fpc's error text, or what failed
};

// What lesson --run made of it.
struct LessonOutcome {
    bool finished = false; // within the time allowed
    int exitCode = -1;
    QByteArray output;
    QString error; // standard error
};

// Compiles and runs programs with Free Pascal, each in a folder of its own.
class FreePascal
{
public:
    // Compiles the unit LessonDraws; error() says what went wrong when it could not.
    FreePascal();
    bool ready() const { return error_.isEmpty(); }
    QString error() const { return error_; }

    FreePascalOutcome Run(const ProgramCase& program, int number) const;

private:
    QTemporaryDir folder_;
    QString error_;
};

LessonOutcome RunLesson(const ProgramCase& program);

// "fpc refuses it at line 5: …", for a person.
QString Described(const FreePascalOutcome& fpc);

// Empty when the engine did what Free Pascal did; else the difference, for a person.
QString Difference(const ProgramCase& program, const FreePascalOutcome& fpc,
                   const LessonOutcome& lesson);

// Calls work(0) ... work(count - 1), on as many threads as the machine has cores.
void InParallel(int count, const std::function<void(int)>& work);
