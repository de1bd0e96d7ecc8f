#pragma once

#include "platform/RandomGenerator.h"
#include "program/InputSource.h"
#include "program/Program.h"
#include "program/Step.h"

#include <memory>

// Runs a program one step at a time. A value: copying it keeps the run's moment, so a
// history can keep one per step and go back to any of them.
class Machine
{
public:
    // Longer runs stop with a message: the program may loop for ever.
    static constexpr int stepLimit = 1000000;

    explicit Machine(std::shared_ptr<const Program> program);

    // The next step; after the run's end (End or Error), that last step again. Random
    // values come only from `random`, so chosen draws and a history's replay hold.
    Step Next(InputSource& input, RandomGenerator& random);

    const Program& program() const { return *program_; }
    int Steps() const { return steps_; }
    bool Finished() const { return last_.has_value(); }

    // The cell's value as a window shows it: "?!" until the run has written it.
    QString CellText(CellRef cell) const;

private:
    // A statement that is running, with how far it has got.
    struct Activation {
        explicit Activation(const Statement* running) : statement(running) {}
        const Statement* statement;
        enum class Phase { Begin, Test, Body, Next, Done } phase = Phase::Begin;
        std::size_t next = 0;        // Block, Repeat: the next statement
        std::int64_t limit = 0;      // For: the bound, computed once at the start
        std::optional<bool> verdict; // If: the tested condition
    };
    enum class Jump { None, Break, Continue };
    struct Fault {
        QString text;
        Position at;
    };

    Step Advance(InputSource& input);
    std::optional<Step> Resume(InputSource& input);
    std::optional<Step> Enter(const Statement& statement, InputSource& input);
    void Unwind();
    Step Finish(Step step);

    Step ForStart(Activation& loop);
    Step ForNext(Activation& loop);
    Step Test(const Expression& condition, int line);
    Step Assign(const Statement& statement);
    Step Write(const Statement& statement);
    Step Read(const Statement& statement, InputSource& input);
    Step Change(const Statement& statement);

    Value Evaluate(const Expression& expression, std::vector<Access>* read);
    Value Checked(const Outcome& outcome, Position at);
    Value Draw(const Expression& call, const Value& range);
    std::optional<int> Locate(const Expression& designator);
    void Store(int cell, const Value& value, const Expression& designator,
               std::vector<Access>& written);
    Access Accessed(const Expression& designator, int cell) const;
    bool InLoop() const;
    void Mark(Step& step) const;

    // Exhausted: the input ended with nothing at all left to read.
    enum class Reading { Done, Waiting, Ended, Exhausted };
    Reading Fill(InputSource& input);
    std::optional<QString> Token(InputSource& input, Reading& reading);

    std::shared_ptr<const Program> program_;
    std::vector<Value> cells_;
    std::vector<bool> written_; // per cell: the run has stored a value in it
    std::vector<Activation> stack_;
    Jump jump_ = Jump::None;
    bool started_ = false;
    int steps_ = 0;
    int lastLine_ = 0;
    std::optional<Step> last_;
    const Statement* waiting_ = nullptr; // a read that asked for a line
    std::optional<Fault> fault_;
    RandomGenerator* random_ = nullptr; // the one Next was given, while it runs
    // The input taken so far and where reading goes on.
    QString input_;
    qsizetype inputAt_ = 0;
    bool inputEnded_ = false;
    QString echoed_; // the lines taken during this step
};
