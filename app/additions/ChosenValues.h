#pragma once

#include "platform/RandomGenerator.h"
#include "program/RandomForm.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <variant>
#include <vector>

// The five values of the lesson's array, each 2, 3, 4 or 5 as random(4)+2 makes them.
using FiveValues = std::array<int, 5>;

// The lesson's step writes m[x] := random(4)+2, as its listing says.
constexpr RandomForm lessonRandomForm{4, 2};

// Values a teacher chose for a program's calls of random to give, in order, from the first
// again after the last.
struct ChosenDraws {
    RandomForm form;
    std::vector<int> values;
};

// The window's random source, or the values a teacher chose in its place: while values are
// chosen, the run's k-th call of random gives the k-th value, from the first again at every
// new run.
class ChosenValues final : public RandomGenerator
{
public:
    explicit ChosenValues(RandomGenerator& random) : random_(random) {}

    const std::optional<ChosenDraws>& Draws() const { return chosen_; }
    // The five values the lesson's run writes with the values chosen.
    std::optional<FiveValues> Chosen() const;
    // None: random ones again.
    void Choose(const std::optional<ChosenDraws>& chosen);
    // The next call gives the first value.
    void BeginRun() { next_ = 0; }

    int Random(int range) override;

private:
    RandomGenerator& random_;
    std::optional<ChosenDraws> chosen_;
    std::size_t next_ = 0;
};

// Values as a teacher writes them, "3,5,2,5,4", or what is wrong with them, in the words of
// the program's texts.
std::variant<FiveValues, QString> ParseValues(const QString& text);
// Values for `form` to give, written with blanks or commas between them, "3 5 2 5 4" (none
// where the text holds none), or what is wrong with them.
std::variant<std::vector<int>, QString> ParseValues(const QString& text, const RandomForm& form);

// The values as the bar shows them: "3 5 2 5 4".
template <class Values> QString ValuesText(const Values& values)
{
    QStringList texts;
    for (int value : values)
        texts << QString::number(value);
    return texts.join(u' ');
}

// Prepared examples, each showing one point of the lesson.
struct ReadyCase {
    QString name;
    FiveValues values;
};
const std::vector<ReadyCase>& ReadyCases();
