#include "program/Operations.h"

#include <cmath>
#include <limits>

namespace
{

const QString divisionByZero = QStringLiteral("деление на ноль");
const QString integerOverflow =
    QStringLiteral("переполнение: результат не помещается в целое число");
const QString realOverflow = QStringLiteral("переполнение: вещественное число слишком большое");
const QString invalidOperation = QStringLiteral("недопустимая операция с бесконечностью");

// Computes in the precision itself, as Free Pascal's code does, so that a double result is
// rounded once.
template <class Float> long double Arithmetic(Operator op, long double left, long double right)
{
    const Float a = static_cast<Float>(left), b = static_cast<Float>(right);
    switch (op) {
    case Operator::Add:
        return a + b;
    case Operator::Subtract:
        return a - b;
    case Operator::Multiply:
        return a * b;
    default:
        return a / b;
    }
}

// Free Pascal's programs stop where the processor signals: division by zero, an overflow,
// an invalid operation. Infinities and NaNs exist only where the compiler folded them into a
// constant, and computing with them signals nothing.
Outcome RealArithmetic(Operator op, const Value& left, const Value& right, Precision precision,
                       bool trapping)
{
    const long double a = RoundedTo(left.AsReal(), precision);
    const long double b = RoundedTo(right.AsReal(), precision);
    long double result = 0;
    switch (precision) {
    case Precision::Single:
        result = Arithmetic<float>(op, a, b);
        break;
    case Precision::Double:
        result = Arithmetic<double>(op, a, b);
        break;
    case Precision::Extended:
        result = Arithmetic<long double>(op, a, b);
        break;
    }
    if (trapping) {
        if (op == Operator::Divide && b == 0 && std::isfinite(a))
            return divisionByZero;
        if (std::isinf(result) && std::isfinite(a) && std::isfinite(b))
            return realOverflow;
        if (std::isnan(result) && !std::isnan(a) && !std::isnan(b))
            return invalidOperation;
    }
    return Value::Real(result, precision);
}

Outcome IntegerArithmetic(Operator op, std::int64_t a, std::int64_t b)
{
    std::int64_t result = 0;
    bool overflow = false;
    switch (op) {
    case Operator::Add:
        overflow = __builtin_add_overflow(a, b, &result);
        break;
    case Operator::Subtract:
        overflow = __builtin_sub_overflow(a, b, &result);
        break;
    case Operator::Multiply:
        overflow = __builtin_mul_overflow(a, b, &result);
        break;
    case Operator::Div:
    case Operator::Mod:
        if (b == 0)
            return divisionByZero;
        // The one quotient that does not fit; its remainder is 0.
        if (a == std::numeric_limits<std::int64_t>::min() && b == -1)
            return op == Operator::Div ? Outcome(integerOverflow) : Value::Integer(0);
        // Both truncate toward zero, as Pascal's do.
        result = op == Operator::Div ? a / b : a % b;
        break;
    case Operator::And:
        result = a & b;
        break;
    case Operator::Or:
        result = a | b;
        break;
    default:
        result = a ^ b;
        break;
    }
    if (overflow)
        return integerOverflow;
    return Value::Integer(result);
}

Outcome Compare(Operator op, const Value& left, const Value& right, Precision precision)
{
    int order = 0;
    if (left.type == Type::Real || right.type == Type::Real) {
        const long double a = RoundedTo(left.AsReal(), precision);
        const long double b = RoundedTo(right.AsReal(), precision);
        order = a < b ? -1 : (a > b ? 1 : 0);
    } else {
        order = left.integer < right.integer ? -1 : (left.integer > right.integer ? 1 : 0);
    }
    switch (op) {
    case Operator::Equal:
        return Value::Boolean(order == 0);
    case Operator::NotEqual:
        return Value::Boolean(order != 0);
    case Operator::Less:
        return Value::Boolean(order < 0);
    case Operator::Greater:
        return Value::Boolean(order > 0);
    case Operator::LessEqual:
        return Value::Boolean(order <= 0);
    default:
        return Value::Boolean(order >= 0);
    }
}

// trunc and round give 64-bit integers; beyond those Free Pascal stops with an invalid
// floating-point operation.
Outcome WholeNumber(long double value, const char* function)
{
    constexpr long double limit = 9223372036854775808.0L; // 2^63
    if (!(value >= -limit && value < limit))
        return QStringLiteral("число слишком большое для %1").arg(QLatin1String(function));
    return Value::Integer(static_cast<std::int64_t>(value));
}

// Rounded once, in the precision itself.
long double SquareRoot(long double value, Precision precision)
{
    switch (precision) {
    case Precision::Single:
        return std::sqrt(static_cast<float>(value));
    case Precision::Double:
        return std::sqrt(static_cast<double>(value));
    case Precision::Extended:
        break;
    }
    return std::sqrt(value);
}

} // namespace

bool IsRelation(Operator op)
{
    return op >= Operator::Equal && op <= Operator::GreaterEqual;
}

Outcome Unary(Operator op, const Value& operand, Precision precision)
{
    if (op == Operator::Plus)
        return operand;
    if (op == Operator::Not)
        return operand.type == Type::Boolean ? Value::Boolean(!operand.IsTrue())
                                             : Value::Integer(~operand.integer);
    if (operand.type == Type::Real)
        return Value::Real(-operand.real, precision);
    if (operand.integer == std::numeric_limits<std::int64_t>::min())
        return integerOverflow;
    return Value::Integer(-operand.integer);
}

Outcome Binary(Operator op, const Value& left, const Value& right, Precision precision,
               bool trapping)
{
    if (IsRelation(op))
        return Compare(op, left, right, precision);
    if (left.type == Type::Boolean) {
        const bool a = left.IsTrue(), b = right.IsTrue();
        return Value::Boolean(op == Operator::And ? a && b
                                                  : (op == Operator::Or ? a || b : a != b));
    }
    if (op == Operator::Divide || left.type == Type::Real || right.type == Type::Real)
        return RealArithmetic(op, left, right, precision, trapping);
    return IntegerArithmetic(op, left.integer, right.integer);
}

Outcome Call(Function function, const Value& argument, Precision precision, bool narrow,
             bool trapping)
{
    const bool real = argument.type == Type::Real;
    // Wrapping round, as the processor's multiplication and negation do.
    const auto wrapped = [narrow](std::uint64_t bits) {
        return Value::Integer(narrow ? std::int64_t(std::int32_t(std::uint32_t(bits)))
                                     : std::int64_t(bits));
    };
    const auto bits = std::uint64_t(argument.integer);
    switch (function) {
    case Function::Abs:
        if (real)
            return Value::Real(std::fabs(argument.real), precision);
        return argument.integer < 0 ? wrapped(0 - bits) : argument;
    case Function::Sqr:
        if (real)
            return Binary(Operator::Multiply, argument, argument, precision, trapping);
        return wrapped(bits * bits);
    case Function::Sqrt:
        if (trapping && argument.AsReal() < 0)
            return QStringLiteral("корень из отрицательного числа");
        return Value::Real(SquareRoot(argument.AsReal(), precision), precision);
    case Function::Odd:
        return Value::Boolean(argument.integer % 2 != 0);
    case Function::Trunc:
        return real ? WholeNumber(std::trunc(argument.real), "trunc") : argument;
    case Function::Round:
        // Half to even, as the processor rounds by default: round(2.5) = 2.
        return real ? WholeNumber(std::nearbyint(argument.real), "round") : argument;
    case Function::Random:
        break;
    }
    return argument;
}

Outcome Stored(const Value& value, Type type)
{
    if (type == Type::Real) {
        const long double real = static_cast<double>(value.AsReal());
        if (std::isinf(real) && std::isfinite(value.AsReal()))
            return realOverflow;
        return Value::Real(real, Precision::Double);
    }
    if (type == Type::Integer && (value.integer < std::numeric_limits<std::int32_t>::min() ||
                                  value.integer > std::numeric_limits<std::int32_t>::max()))
        return OutOfIntegerRange(value.integer);
    return value;
}

QString OutOfIntegerRange(std::int64_t value)
{
    return QStringLiteral("значение %1 вне диапазона integer (от -2147483648 до 2147483647)")
        .arg(value);
}
