#include "additions/ChosenValues.h"

#include <QRegularExpression>

void ChosenValues::Choose(const std::optional<ChosenDraws>& chosen)
{
    chosen_ = chosen;
    next_ = 0;
}

std::optional<FiveValues> ChosenValues::Chosen() const
{
    if (!chosen_)
        return std::nullopt;
    FiveValues values{};
    for (std::size_t k = 0; k < values.size(); ++k)
        values[k] = chosen_->values[k % chosen_->values.size()];
    return values;
}

int ChosenValues::Random(int range)
{
    if (!chosen_)
        return random_.Random(range);
    // A value v of random(n)+c stands for the draw v - c.
    const int value = chosen_->values[next_ % chosen_->values.size()];
    ++next_;
    return value - chosen_->form.offset;
}

std::variant<FiveValues, QString> ParseValues(const QString& text)
{
    const QStringList items = text.split(u',');
    if (items.size() != 5)
        return QStringLiteral("нужно пять значений через запятую, а %1: «%2»")
            .arg(items.size() == 1 ? QStringLiteral("дано одно")
                                   : QStringLiteral("дано %1").arg(items.size()),
                 text);
    FiveValues values{};
    for (std::size_t k = 0; k < values.size(); ++k) {
        const QString item = items[qsizetype(k)].trimmed();
        bool number = false;
        const int value = item.toInt(&number);
        if (!number)
            return QStringLiteral("«%1» — не число").arg(item);
        if (value < 2 || value > 5)
            return QStringLiteral("значение %1 вне пределов от 2 до 5 (m[%2])")
                .arg(value)
                .arg(k + 1);
        values[k] = value;
    }
    return values;
}

std::variant<std::vector<int>, QString> ParseValues(const QString& text, const RandomForm& form)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    const QStringList items = text.split(separators, Qt::SkipEmptyParts);
    // Where the calls differ, a value is what random returns, 0 or more.
    const std::int64_t low = form.offset, high = std::int64_t(form.offset) + form.range - 1;
    std::vector<int> values;
    for (const QString& item : items) {
        bool number = false;
        const int value = item.toInt(&number);
        if (!number)
            return QStringLiteral("«%1» — не число").arg(item);
        const QString place = QStringLiteral("%1-е по порядку").arg(values.size() + 1);
        if (form.range > 0 && (value < low || value > high))
            return QStringLiteral("значение %1 вне пределов от %2 до %3 (%4)")
                .arg(value)
                .arg(low)
                .arg(high)
                .arg(place);
        if (value < low)
            return QStringLiteral("значение %1 меньше нуля (%2)").arg(value).arg(place);
        values.push_back(value);
    }
    return values;
}

const std::vector<ReadyCase>& ReadyCases()
{
    static const std::vector<ReadyCase> cases = {
        {QStringLiteral("Максимум дважды"), {3, 5, 2, 5, 4}},
        {QStringLiteral("Максимум первым"), {5, 2, 4, 3, 2}},
        {QStringLiteral("Максимум последним"), {2, 3, 3, 4, 5}},
        {QStringLiteral("Все равны"), {4, 4, 4, 4, 4}},
        {QStringLiteral("По возрастанию"), {2, 3, 4, 5, 5}},
        {QStringLiteral("По убыванию"), {5, 4, 3, 3, 2}},
    };
    return cases;
}
