#pragma once

#include "platform/RandomGenerator.h"
#include "program/Program.h"

#include <QString>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

// The draws that random returns, given beforehand (--draws 1,3,0,3,2): in order, and from the
// first again after the last, as the window's chosen values.
class DrawList final : public RandomGenerator
{
public:
    explicit DrawList(std::vector<int> draws) : draws_(std::move(draws)) {}
    int Random(int) override { return draws_[next_++ % draws_.size()]; }

private:
    std::vector<int> draws_;
    std::size_t next_ = 0;
};

// What the command line asks: run a file to its end (lesson --run), or print its trace
// table (lesson --trace).
struct RunRequest {
    QString file;
    bool trace = false;
    std::vector<int> draws; // none: random values
};

enum class Stream { Output, Errors };
using Writer = std::function<void(Stream, const QString&)>;

// The text of a .pas file's bytes, as the engine reads them; or why they are no program's
// text.
std::variant<SourceText, QString> DecodeSource(const QByteArray& bytes);
// The text of the .pas file at `path`, as the engine reads it; or why it cannot be read, in
// the system's words.
std::variant<SourceText, QString> ReadSource(const QString& path);

// The program in the file at `path`, read and compiled; or, where it cannot be read or does
// not compile, the line that says so ("FILE:LINE:COL: текст").
std::variant<std::shared_ptr<const Program>, QString> LoadProgram(const QString& path);

// Runs the file without a window, reading standard input for read and readln, and writes
// what the compiled program would write. Returns the exit code: 0 after a run, 2 when the
// file cannot be read or does not compile, 3 after a run-time error or the step limit.
int RunFile(const RunRequest& request, const Writer& write);
