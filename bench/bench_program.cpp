// The program engine's cost: parse and check of a 100-line program (programs/hundred.pas),
// and one step of the machine, alone and with the frame a window paints after it.
#include "program/Frame.h"
#include "program/Machine.h"
#include "program/Run.h"

#include <QFile>
#include <algorithm>
#include <chrono>
#include <cstdio>

namespace
{

using Clock = std::chrono::steady_clock;

double Microseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::micro>(duration).count();
}

double Percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values[std::size_t(fraction * double(values.size() - 1))];
}

} // namespace

int main(int argc, char* argv[])
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 200;
    QFile file(QStringLiteral(PROGRAMS_DIR "/hundred.pas"));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const SourceText source = SourceText::Decode(file.readAll());

    std::vector<double> compiles;
    std::shared_ptr<const Program> program;
    for (int run = 0; run < runs; ++run) {
        const Clock::time_point start = Clock::now();
        const Compiled compiled = Compile(source);
        compiles.push_back(Microseconds(Clock::now() - start));
        program = compiled.program;
    }

    std::vector<double> steps, painted;
    std::vector<int> draws;
    for (int k = 0; k < 20; ++k)
        draws.push_back((k * 37 + 11) % 50);
    for (int run = 0; run < runs; ++run) {
        Machine machine(program);
        TextInput input;
        DrawList random(draws);
        Frame frame = Frame::AtRest(*program);
        while (!machine.Finished()) {
            const Clock::time_point start = Clock::now();
            const Step step = machine.Next(input, random);
            const Clock::time_point stepped = Clock::now();
            frame = frame.After(step);
            const Clock::time_point end = Clock::now();
            steps.push_back(Microseconds(stepped - start));
            painted.push_back(Microseconds(end - start));
        }
    }
    std::printf("| measure | median | 99th percentile |\n|---|---|---|\n");
    std::printf("| parse and check, 100 lines (%d times) | %.1f µs | %.1f µs |\n", runs,
                Percentile(compiles, 0.5), Percentile(compiles, 0.99));
    std::printf("| one step (%zu steps) | %.2f µs | %.2f µs |\n", steps.size(),
                Percentile(steps, 0.5), Percentile(steps, 0.99));
    std::printf("| one step and its frame | %.2f µs | %.2f µs |\n", Percentile(painted, 0.5),
                Percentile(painted, 0.99));
    std::printf("\nbuild/bin/bench_program %d\n", runs);
    return 0;
}
