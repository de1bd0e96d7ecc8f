#pragma once

#include "platform/RandomGenerator.h"

#include <QString>
#include <array>
#include <optional>
#include <variant>
#include <vector>

// The five values of the lesson's array, each 2, 3, 4 or 5 as random(4)+2 makes them.
using FiveValues = std::array<int, 5>;

// The lesson's random source, or the values a teacher chose in its place: while values are
// chosen, the run's k-th draw gives m[k], from the first again at every new run.
class ChosenValues final : public RandomGenerator
{
public:
    explicit ChosenValues(RandomGenerator& random) : random_(random) {}

    const std::optional<FiveValues>& Chosen() const { return chosen_; }
    // No values: random ones again.
    void Choose(const std::optional<FiveValues>& values);
    // The next draw gives m[1].
    void BeginRun() { next_ = 0; }

    int Random(int range) override;

private:
    RandomGenerator& random_;
    std::optional<FiveValues> chosen_;
    std::size_t next_ = 0;
};

// Values as a teacher writes them, "3,5,2,5,4", or what is wrong with them, in the words of
// the program's texts.
std::variant<FiveValues, QString> ParseValues(const QString& text);

// The values as the bar shows them: "3 5 2 5 4".
QString ValuesText(const FiveValues& values);

// Prepared examples, each showing one point of the lesson.
struct ReadyCase {
    QString name;
    FiveValues values;
};
const std::vector<ReadyCase>& ReadyCases();
