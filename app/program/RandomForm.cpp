#include "program/RandomForm.h"

#include <limits>

namespace
{

// An integer known before the run that fits in an int.
std::optional<int> SmallConstant(const Expression& expression)
{
    if (!expression.constant || expression.constant->type != Type::Integer ||
        expression.constant->integer < -std::numeric_limits<int>::max() ||
        expression.constant->integer > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(expression.constant->integer);
}

bool IsRandom(const Expression& expression)
{
    return expression.kind == Expression::Kind::Call && expression.function == Function::Random;
}

// A call of random with a constant added: random(n) + c, c + random(n), random(n) - c.
struct Shifted {
    const Expression* call = nullptr;
    int offset = 0;
};

std::optional<Shifted> AsShifted(const Expression& expression)
{
    if (expression.kind != Expression::Kind::Binary ||
        (expression.op != Operator::Add && expression.op != Operator::Subtract))
        return std::nullopt;
    const Expression& left = *expression.operands[0];
    const Expression& right = *expression.operands[1];
    const bool adds = expression.op == Operator::Add;
    if (const std::optional<int> added = SmallConstant(right); IsRandom(left) && added)
        return Shifted{&left, adds ? *added : -*added};
    if (const std::optional<int> added = SmallConstant(left); IsRandom(right) && added && adds)
        return Shifted{&right, *added};
    return std::nullopt;
}

class FormFinder
{
public:
    std::optional<RandomForm> Form() const
    {
        if (calls_ == 0)
            return std::nullopt;
        if (!sameRange_ || range_ <= 0)
            return RandomForm{};
        return RandomForm{range_, sameOffset_ ? offset_ : 0};
    }

    void Visit(const Statement* statement)
    {
        if (!statement)
            return;
        for (const Expression* expression : {statement->target.get(), statement->value.get(),
                                             statement->limit.get(), statement->condition.get()})
            Visit(expression);
        for (const Argument& argument : statement->arguments)
            for (const Expression* expression :
                 {argument.value.get(), argument.width.get(), argument.decimals.get()})
                Visit(expression);
        for (const auto& inner : statement->statements)
            Visit(inner.get());
        for (const Statement* inner :
             {statement->then.get(), statement->otherwise.get(), statement->body.get()})
            Visit(inner);
    }

private:
    void Visit(const Expression* expression)
    {
        if (!expression)
            return;
        if (const std::optional<Shifted> shifted = AsShifted(*expression)) {
            Count(*shifted->call, shifted->offset);
            expression = shifted->call;
        } else if (IsRandom(*expression)) {
            Count(*expression, 0);
        }
        for (const auto& operand : expression->operands)
            Visit(operand.get());
    }

    void Count(const Expression& call, int offset)
    {
        const int range = SmallConstant(*call.operands[0]).value_or(0);
        if (calls_++ == 0) {
            range_ = range;
            offset_ = offset;
            return;
        }
        sameRange_ = sameRange_ && range == range_;
        sameOffset_ = sameOffset_ && offset == offset_;
    }

    int calls_ = 0;
    int range_ = 0, offset_ = 0;
    bool sameRange_ = true, sameOffset_ = true;
};

} // namespace

QString RandomForm::Text() const
{
    if (range <= 0)
        return QStringLiteral("random");
    const QString call = QStringLiteral("random(%1)").arg(range);
    if (offset == 0)
        return call;
    return call + (offset > 0 ? QStringLiteral("+%1") : QStringLiteral("%1")).arg(offset);
}

std::optional<RandomForm> FindRandomForm(const Program& program)
{
    FormFinder finder;
    finder.Visit(program.syntax.body.get());
    return finder.Form();
}
