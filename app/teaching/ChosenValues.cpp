#include "teaching/ChosenValues.h"

#include <QStringList>

void ChosenValues::Choose(const std::optional<FiveValues>& values)
{
    chosen_ = values;
    next_ = 0;
}

int ChosenValues::Random(int range)
{
    if (!chosen_)
        return random_.Random(range);
    // The step writes random(4)+2: a chosen value v stands for the draw v - 2.
    const int value = (*chosen_)[next_ % chosen_->size()];
    ++next_;
    return value - 2;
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

QString ValuesText(const FiveValues& values)
{
    QStringList texts;
    for (int value : values)
        texts << QString::number(value);
    return texts.join(u' ');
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
