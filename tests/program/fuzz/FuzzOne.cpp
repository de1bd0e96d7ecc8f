#include "FuzzOne.h"
#include "program/Frame.h"
#include "program/InputSource.h"
#include "program/Machine.h"
#include "program/Program.h"
#include "program/SourceText.h"

#include <cstddef>
#include <cstdint>

namespace
{

constexpr int stepsAtMost = 5000;

// The input's lines, each one only after a step has waited for it once, as a pupil at a
// window types a line only when read asks for it.
class HesitantInput final : public InputSource
{
public:
    explicit HesitantInput(const QString& text) : text_(text) {}
    State Next(QString& line) override
    {
        waited_ = !waited_;
        return waited_ ? State::Waiting : text_.Next(line);
    }

private:
    TextInput text_;
    bool waited_ = false;
};

class HashedRandom final : public RandomGenerator
{
public:
    explicit HashedRandom(std::size_t seed) : state_(seed) {}
    int Random(int range) override
    {
        state_ = state_ * 6364136223846793005u + 1442695040888963407u;
        return range > 0 ? int((state_ >> 33) % std::uint64_t(range)) : 0;
    }

private:
    std::uint64_t state_;
};

} // namespace

bool FuzzOne(const QByteArray& bytes)
{
    // Without a NUL, all of it is the program (left(-1) would be nothing).
    const qsizetype end = bytes.indexOf('\0');
    const Compiled compiled = Compile(SourceText::Decode(end < 0 ? bytes : bytes.left(end)));
    if (!compiled.program)
        return false;
    HesitantInput input(end < 0 ? QString() : QString::fromUtf8(bytes.mid(end + 1)));
    HashedRandom random(qHash(bytes));
    Machine machine(compiled.program);
    Frame frame = Frame::AtRest(*compiled.program);
    QString screen;
    for (int step = 1; step <= stepsAtMost && !machine.Finished(); ++step) {
        const Step done = machine.Next(input, random);
        frame = frame.After(done);
        screen += done.echoed + done.printed;
        for (const CellRef cell : frame.written)
            machine.CellText(cell);
        if (step % 512 == 0)
            machine = Machine(machine);
    }
    ScreenLines(screen);
    return true;
}
