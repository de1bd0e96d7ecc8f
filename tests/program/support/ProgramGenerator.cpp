/*
 * Builds a random Pascal program from a seed, with the list of values random must return and
 * standard input when the program reads. Generator draws every choice from one mt19937_64. Program
 * declares constants and arrays, writes a prologue that gives the variables starting values, grows
 * a main block statement by statement until a budget runs out, and appends a dump of every
 * variable. Expressions are built bottom-up as Expression records that carry a text, a precedence
 * level and, for integer constants, a folded value, so brackets appear only where Pascal needs
 * them and constants fpc would refuse are left out. Fields on the Generator (running for loops,
 * loop nesting, the open-if flag, whether random was used in the current statement) decide what
 * each builder may emit.
 */
#include "ProgramGenerator.h"

#include <QStringList>
#include <algorithm>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace
{

// The element type of an array, and the kind of target Target and ArrayOf look for.
enum class Type { Integer, Real, Boolean };

// Pascal's levels of precedence; an operand below its operator's level gets brackets.
enum Level { Relation = 1, Sum = 2, Product = 3, Factor = 4 };

// A piece of generated Pascal and what its callers need in order to combine it: how tightly it
// binds, whether fpc folds it, and whether it is real.
struct Expression {
    Expression() = default;
    Expression(QString text_, int level_, bool constant_ = false,
               std::optional<qint64> value_ = std::nullopt, bool real_ = false)
        : text(std::move(text_)), level(level_), constant(constant_), value(value_), real(real_)
    {
    }

    QString text;
    // The level of its outermost operator. Operand compares it with the level its place needs and
    // adds brackets when it is lower.
    int level = Factor;
    // Of constants only: fpc folds it when it compiles, and refuses a division by zero or
    // a value outside the integer range there. value: an integer one's.
    bool constant = false;
    // Stays nullopt for variables, reals and booleans, and for any integer made from one, so only
    // wholly known integers are folded.
    std::optional<qint64> value;
    bool real = false; // of type real; else integer (or boolean)
};

// Marks a leaf such as the variable p as real, so that Write may give it a :w:d format.
Expression Realed(Expression expression)
{
    expression.real = true;
    return expression;
}

// A negative literal counts as a Sum, so it gets brackets after an operator: as the right operand
// of * it needs level 4, and Sum is 2, so "x * (-3)" results.
Expression Literal(qint64 value)
{
    return {QString::number(value), value < 0 ? Sum : Factor, true, value};
}

// Bounds are inclusive: b[-2..3] has 6 elements.
struct Array {
    QString name;
    Type element;
    int low, high;
};

// range is nullopt when the bounds come from expressions (Small), and then Index cannot use the
// counter.
struct ForLoop {
    QString counter;
    std::optional<std::pair<int, int>> range; // the values it takes, when they are known
};

// Statements as lines, without the semicolon that separates them from the next.
using Lines = QStringList;

// Makes one program. Its builders share the fields below, so calls must go in the order Program
// makes them: Declare first, then Declarations, Prologue and the main block.
class Generator
{
public:
    explicit Generator(quint64 seed) : seed_(seed), random_(seed) {}
    GeneratedProgram Program();

private:
    // Both ends are included: Uniform(1, 3) returns 1, 2 or 3.
    int Uniform(int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    bool Chance(double probability) { return std::bernoulli_distribution(probability)(random_); }
    // items must not be empty, since Uniform(0, -1) would have no valid value.
    template <typename T> const T& Pick(const std::vector<T>& items)
    {
        return items[size_t(Uniform(0, int(items.size()) - 1))];
    }
    QString Keyword(const char* word) const;
    QString Name(const QString& name);

    void Declare();
    Lines Declarations() const;

    Expression Integer(int depth);
    Expression IntegerLeaf();
    Expression Divisor(int depth);
    Expression Real(int depth);
    Expression RealLeaf();
    Expression Boolean(int depth);
    Expression Comparison(int depth);
    Expression Element(const Array& array);
    QString Index(const Array& array);
    Expression Random();
    Expression Small(int bound); // a value from -bound to bound
    std::optional<Array> ArrayOf(Type element);

    std::vector<Lines> Statement();
    Lines Body();
    Lines Block(int statements);
    Lines Assignment();
    Lines IfStatement();
    std::vector<Lines> ForLoopStatement();
    std::vector<Lines> WhileLoop();
    std::vector<Lines> RepeatLoop();
    Lines Write();
    Lines IncDec();
    Lines Read();
    Lines Jump();
    QString Target(Type type);
    Lines Prologue();
    Lines FinalDump();
    QByteArray Input();

    // Used only in the program's name, g followed by the seed.
    quint64 seed_;
    std::mt19937_64 random_;
    int keywordCase_ = 0; // 0 lower, 1 Capitalised, 2 UPPER
    // Set for about one program in eight. It lets Index, Divisor and Real make indexes, divisors
    // and sqrt arguments that may go wrong at run time.
    bool unsafe_ = false; // this program may go wrong on purpose
    bool reads_ = false;
    // Set by Random and cleared at the start of each statement and body, so that Integer adds at
    // most one random call per step.
    bool randomInStep_ = false; // random's draws are taken in order: one call a step
    // The smallest argument of any random call. The draws are taken below it so that each of them
    // fits every call; max means random was not used.
    int smallestRandomRange_ = std::numeric_limits<int>::max();
    // Statements still allowed. Each Statement spends one, and Block stops when none are left.
    int budget_ = 0;
    int depth_ = 0;
    // How many loops enclose the statement being made. Jump needs at least one, and Assignment
    // wraps values in mod inside them.
    int loops_ = 0;
    // Chooses w1 or w2 for the next while or repeat loop, and at 2 forbids another loop of either
    // kind.
    int whileLoops_ = 0;
    int elementDepth_ = 0;
    // The statement just made ends in an if without else: an else after it would be
    // taken as that if's (the dangling else), so a then-branch like it goes in begin end.
    bool openIf_ = false;

    // The first entry is always n, which Declare adds first. Random, ForLoopStatement and the
    // array a rely on that.
    std::vector<std::pair<QString, qint64>> integerConstants_;
    std::optional<std::pair<QString, QString>> realConstant_; // name, literal
    std::optional<std::pair<QString, bool>> booleanConstant_;
    std::vector<Array> arrays_;
    // Pushed and popped around a for body, so only enclosing loops' counters are offered to
    // IntegerLeaf and Index.
    std::vector<ForLoop> forLoops_; // running
    // The counters i, j and k are not in these lists, so Target never assigns to a for loop's
    // counter.
    const std::vector<QString> integers_{"x", "y", "z"};
    const std::vector<QString> reals_{"p", "q"};
    const std::vector<QString> booleans_{"t", "u"};
    const std::vector<QString> counters_{"i", "j", "k"};
    const std::vector<QString> whileCounters_{"w1", "w2"};
};

// Brackets an operand whose level is below the one its place needs: a Sum under * becomes "(y +
// z)".
QString Operand(const Expression& expression, int level)
{
    return expression.level < level ? QLatin1Char('(') + expression.text + QLatin1Char(')')
                                    : expression.text;
}

// Folds in 64 bits and returns nullopt on a 64-bit overflow or a zero divisor. C++ / and %
// truncate toward zero as Pascal's div and mod do: -7 div 2 gives -3 and -7 mod 2 gives -1.
std::optional<qint64> Folded(qint64 left, const QString& op, qint64 right)
{
    qint64 result = 0;
    if (op == QLatin1String("+") && !__builtin_add_overflow(left, right, &result))
        return result;
    if (op == QLatin1String("-") && !__builtin_sub_overflow(left, right, &result))
        return result;
    if (op == QLatin1String("*") && !__builtin_mul_overflow(left, right, &result))
        return result;
    if (op == QLatin1String("div") && right != 0)
        return left / right;
    if (op == QLatin1String("mod") && right != 0)
        return left % right;
    if (op == QLatin1String("and"))
        return left & right;
    if (op == QLatin1String("or"))
        return left | right;
    if (op == QLatin1String("xor"))
        return left ^ right;
    return std::nullopt;
}

// left op right, bracketed as Pascal's precedence needs; of two integer constants, folded
// as fpc folds it, and nothing where fpc would refuse it (a division by zero, an overflow).
std::optional<Expression> Binary(const Expression& left, const QString& op, const Expression& right,
                                 int level)
{
    // The right operand needs one level more than the operator, which keeps left to right
    // grouping: x - (y + z) keeps its brackets, while (x - y) + z is written without them.
    Expression result{Operand(left, level) + QLatin1Char(' ') + op + QLatin1Char(' ') +
                          Operand(right, level + 1),
                      level, left.constant && right.constant, std::nullopt,
                      left.real || right.real || op == QLatin1String("/")};
    // Folds only when both values are known. op is lowercased because Keyword may have given it as
    // AND or Xor.
    if (left.value && right.value && op != QLatin1String("/")) {
        result.value = Folded(*left.value, op.toLower(), *right.value);
        if (!result.value)
            return std::nullopt;
    }
    return result;
}

// The 32-bit range of fpc's integer in objfpc mode. Assignment uses it to keep folded constants
// that fpc would refuse out of the program.
bool InIntegerRange(qint64 value)
{
    return value >= std::numeric_limits<qint32>::min() &&
           value <= std::numeric_limits<qint32>::max();
}

// Style 1 gives "Begin" and style 2 "BEGIN". Any other style, 0 included, leaves the word
// lowercase.
QString Keyworded(const char* word, int style)
{
    QString text = QString::fromLatin1(word);
    if (style == 1)
        text[0] = text[0].toUpper();
    else if (style == 2)
        text = text.toUpper();
    return text;
}

// Doubles each apostrophe, as Pascal string literals need: It's becomes 'It''s'.
QString Quoted(const QString& text)
{
    QString doubled = text;
    doubled.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

// Two spaces for each nesting level. It is applied to a body's lines after they are built.
void Indent(Lines& lines)
{
    for (QString& line : lines)
        line.prepend(QStringLiteral("  "));
}

} // namespace

QString Generator::Keyword(const char* word) const
{
    return Keyworded(word, keywordCase_);
}

// Names in any case, now and then.
QString Generator::Name(const QString& name)
{
    // Pascal identifiers ignore case, so X and x name the same variable on both sides.
    return Chance(0.05) ? name.toUpper() : name;
}

// Fills the tables that every later builder picks from, so it must run before the first expression
// is made.
void Generator::Declare()
{
    integerConstants_.emplace_back(QStringLiteral("n"), Uniform(3, 7));
    if (Chance(0.6))
        integerConstants_.emplace_back(QStringLiteral("c"), Uniform(-5, 9));
    if (Chance(0.5))
        realConstant_.emplace(QStringLiteral("h"),
                              Pick(std::vector<QString>{"0.5", "2.25", "0.1", "1.5", "3.75"}));
    if (Chance(0.3))
        booleanConstant_.emplace(QStringLiteral("yes"), Chance(0.5));
    // The array a always exists and spans 1..n, so ArrayOf(Type::Integer) never comes back empty.
    const int n = int(integerConstants_.front().second);
    arrays_.push_back({QStringLiteral("a"), Type::Integer, 1, n});
    if (Chance(0.6)) {
        const int low = Uniform(-3, 2);
        arrays_.push_back({QStringLiteral("b"), Type::Integer, low, low + Uniform(2, 6)});
    }
    if (Chance(0.5)) {
        const int low = Uniform(-2, 1);
        arrays_.push_back({QStringLiteral("r"), Type::Real, low, low + Uniform(2, 5)});
    }
    if (Chance(0.4))
        arrays_.push_back({QStringLiteral("f"), Type::Boolean, 0, Uniform(2, 5)});
}

Lines Generator::Declarations() const
{
    // Constant names, values and array bounds are written from the same tables the builders read,
    // so the text matches what Index and the for loops assume.
    Lines lines{Keyword("program") + QStringLiteral(" g%1;").arg(seed_)};
    lines << Keyword("const");
    for (const auto& [name, value] : integerConstants_)
        lines << QStringLiteral("  %1 = %2;").arg(name).arg(value);
    if (realConstant_)
        lines << QStringLiteral("  %1 = %2;").arg(realConstant_->first, realConstant_->second);
    if (booleanConstant_)
        lines << QStringLiteral("  %1 = %2;")
                     .arg(booleanConstant_->first,
                          Keyword(booleanConstant_->second ? "true" : "false"));
    lines << Keyword("var");
    for (const Array& array : arrays_) {
        const char* element = array.element == Type::Integer ? "integer"
                              : array.element == Type::Real  ? "real"
                                                             : "boolean";
        // The first array's bounds name the constant n, as in the lessons.
        const QString high =
            array.name == QLatin1String("a") ? QStringLiteral("n") : QString::number(array.high);
        // The bounds are numbers except a's upper one, which is n. For example, "a: array[1..n] of
        // integer;" and "b: array[-2..3] of integer;".
        lines << QStringLiteral("  %1: %2[%3..%4] %5 %6;")
                     .arg(array.name, Keyword("array"))
                     .arg(array.low)
                     .arg(high, Keyword("of"), Keyword(element));
    }
    // These names must match integers_, reals_, booleans_, counters_ and whileCounters_, since the
    // builders emit those names without declaring them.
    lines << QStringLiteral("  x, y, z, i, j, k, w1, w2: %1;").arg(Keyword("integer"));
    lines << QStringLiteral("  p, q: %1;").arg(Keyword("real"));
    lines << QStringLiteral("  t, u: %1;").arg(Keyword("boolean"));
    return lines;
}

// One random array with the given element type, or nullopt when Declare made none.
std::optional<Array> Generator::ArrayOf(Type element)
{
    std::vector<Array> found;
    for (const Array& array : arrays_)
        if (array.element == element)
            found.push_back(array);
    if (found.empty())
        return std::nullopt;
    return Pick(found);
}

// An index that stays within the array's bounds: a constant, a running for loop's
// variable whose values lie within them, or a value brought into them by mod.
QString Generator::Index(const Array& array)
{
    // Number of elements, used as the modulus below.
    const int size = array.high - array.low + 1;
    // A bare variable with no check, so the index may fall outside the bounds.
    if (unsafe_ && Chance(0.05))
        return Name(Pick(integers_));
    std::vector<QString> fitting;
    for (const ForLoop& loop : forLoops_) {
        if (!loop.range)
            continue;
        const auto [from, to] = *loop.range;
        // Shifts an enclosing loop's counter by -2..2 when every value it takes stays in bounds.
        // For i over 1..5 and b[-1..4], "i - 2" (-1..3) and "i - 1" (0..4) fit, while i itself
        // (1..5) does not.
        for (int offset = -2; offset <= 2; ++offset)
            if (from + offset >= array.low && to + offset <= array.high)
                fitting.push_back(offset == 0 ? loop.counter
                                  : offset > 0
                                      ? QStringLiteral("%1 + %2").arg(loop.counter).arg(offset)
                                      : QStringLiteral("%1 - %2").arg(loop.counter).arg(-offset));
    }
    if (!fitting.empty() && Chance(0.7))
        return Pick(fitting);
    // A constant index within the bounds.
    if (Chance(0.4))
        return QString::number(Uniform(array.low, array.high));
    // An element's index inside another's stays simple: elements do not nest deeper.
    ++elementDepth_;
    // Integer(1) may itself contain an element whose index calls Index again. At the second level
    // a plain variable is used instead, so the nesting stops there.
    const Expression value =
        elementDepth_ > 1 ? Expression{Name(Pick(integers_)), Factor} : Integer(1);
    --elementDepth_;
    // abs(v) mod size lies in 0..size-1, and the shift moves it onto the bounds: for b[-2..3] this
    // gives "abs(x) mod 6 - 2", which is -2..3.
    QString index = QStringLiteral("abs(%1) mod %2").arg(value.text).arg(size);
    if (array.low > 0)
        index += QStringLiteral(" + %1").arg(array.low);
    else if (array.low < 0)
        index += QStringLiteral(" - %1").arg(-array.low);
    return index;
}

Expression Generator::Element(const Array& array)
{
    return {Name(array.name) + QLatin1Char('[') + Index(array) + QLatin1Char(']'), Factor};
}

// Either random(n) or random with a literal from 1 to 10. Each call lowers smallestRandomRange_
// when its argument is smaller.
Expression Generator::Random()
{
    randomInStep_ = true;
    if (Chance(0.3)) {
        const auto& [name, value] = integerConstants_.front();
        smallestRandomRange_ = std::min(smallestRandomRange_, int(value));
        return {QStringLiteral("random(%1)").arg(name), Factor};
    }
    const int range = Uniform(1, 10);
    smallestRandomRange_ = std::min(smallestRandomRange_, range);
    return {QStringLiteral("random(%1)").arg(range), Factor};
}

// When it is not a literal, the value is taken mod bound + 1. Pascal's mod takes the sign of the
// dividend, so x mod 4 lies in -3..3 for a bound of 3.
Expression Generator::Small(int bound)
{
    if (Chance(0.4))
        return Literal(Uniform(-bound, bound));
    Expression value = Integer(1);
    return {Operand(value, Product) + QStringLiteral(" mod %1").arg(bound + 1), Product};
}

Expression Generator::IntegerLeaf()
{
    // Ten cases: 2 literals, 1 named constant, 1 for counter or while counter when one exists, and
    // 3 array elements. The rest go to x, y or z.
    switch (Uniform(0, 9)) {
    case 0:
    case 1: {
        // Now and then a large literal, so that folded sums and products can overflow and the
        // range checks get exercised.
        return Literal(Chance(0.05)
                           ? Pick(std::vector<qint64>{100000, 1000000, 2147483647, 46341, 65536})
                           : Uniform(-10, 20));
    }
    case 2: {
        const auto& [name, value] = Pick(integerConstants_);
        // A named constant carries its value, so fpc's folding of it can be followed.
        return {Name(name), Factor, true, value};
    }
    case 3:
        if (!forLoops_.empty())
            return {Name(Pick(forLoops_).counter), Factor};
        [[fallthrough]];
    case 4:
        if (Chance(0.3))
            return {Name(Pick(whileCounters_)), Factor};
        [[fallthrough]];
    case 5:
    case 6:
        return {Name(Pick(integers_)), Factor};
    default:
        // Never empty, since the array a always exists.
        return Element(*ArrayOf(Type::Integer));
    }
}

// A divisor of div, mod or /: never zero, unless this program goes wrong on purpose.
Expression Generator::Divisor(int depth)
{
    // Any expression not known to be zero, so it may be zero at run time. A zero constant is
    // skipped, because fpc would refuse it at compile time.
    if (unsafe_ && Chance(0.1)) {
        const Expression value = Integer(depth);
        if (value.value != 0)
            return value;
    }
    if (Chance(0.5))
        return Literal(Pick(std::vector<qint64>{2, 3, 5, 7, 10, -2, -3, 4}));
    const Expression value = Integer(depth);
    if (value.constant)
        return value.value == 0 ? Literal(2) : value;
    // abs(e) + 1 lifts an abs of 0 to 1. The outer brackets make it a Factor, so it stays whole
    // after div or mod.
    return {QStringLiteral("(abs(%1) + 1)").arg(value.text), Factor};
}

Expression Generator::Integer(int depth)
{
    // Recursion ends at depth 0, and a quarter of calls stop early with a leaf.
    if (depth <= 0 || Chance(0.25))
        return IntegerLeaf();
    switch (Uniform(0, 11)) {
    case 0:
    case 1:
    case 2:
    case 3: {
        // + and - are listed twice, so each is twice as likely as *.
        const QString op = Pick(std::vector<QString>{"+", "-", "*", "+", "-"});
        const int level = op == QLatin1String("*") ? Product : Sum;
        const Expression left = Integer(depth - 1);
        if (const std::optional<Expression> result = Binary(left, op, Integer(depth - 1), level))
            return *result;
        // Binary refused the fold (a 64-bit overflow or a zero divisor), so a leaf takes its
        // place.
        return IntegerLeaf();
    }
    case 4:
    case 5: {
        const QString op = Chance(0.5) ? QStringLiteral("div") : QStringLiteral("mod");
        const Expression left = Integer(depth - 1);
        if (const std::optional<Expression> result = Binary(left, op, Divisor(depth - 1), Product))
            return *result;
        return IntegerLeaf();
    }
    case 6: {
        const Expression operand = Integer(depth - 1);
        // Level Sum, so a negation under * or as a right operand gets brackets: "x * (-y)".
        Expression result{QLatin1Char('-') + Operand(operand, Factor), Sum, operand.constant};
        if (operand.value)
            result.value = -*operand.value;
        return result;
    }
    case 7: {
        const Expression operand = Integer(depth - 1);
        // A known value above 1000 is returned as it is rather than squared. Below that, sqr stays
        // under a million.
        if (operand.value && std::abs(*operand.value) > 1000)
            return operand;
        const bool square = Chance(0.4);
        Expression result{QStringLiteral("%1(%2)").arg(square ? "sqr" : "abs", operand.text),
                          Factor};
        result.constant = operand.constant;
        if (operand.value)
            result.value = square ? *operand.value * *operand.value : std::abs(*operand.value);
        return result;
    }
    case 8: {
        // Of a constant, fpc would check the range when it compiles.
        const Expression real = Real(depth - 1);
        if (real.constant)
            return IntegerLeaf();
        return {QStringLiteral("%1(%2)").arg(Chance(0.5) ? "trunc" : "round", real.text), Factor};
    }
    case 9:
        // Only if this step has not yet called random; otherwise a leaf.
        if (!randomInStep_)
            return Random();
        return IntegerLeaf();
    case 10: {
        // Bitwise on integers, as fpc does them.
        if (Chance(0.3)) {
            const Expression operand = Integer(depth - 1);
            // not is not folded, so a constant operand is returned unchanged and the constant
            // keeps a value that can be followed.
            if (operand.constant)
                return operand;
            return {Keyword("not") + QLatin1Char(' ') + Operand(operand, Factor), Factor};
        }
        const QString op = Pick(std::vector<QString>{"and", "or", "xor"});
        // In Pascal, and binds like *, while or and xor bind like +.
        const int level = op == QLatin1String("and") ? Product : Sum;
        const Expression left = Integer(depth - 1);
        if (const std::optional<Expression> result =
                Binary(left, Keyword(op.toLatin1().constData()), Integer(depth - 1), level))
            return *result;
        return IntegerLeaf();
    }
    default:
        return IntegerLeaf();
    }
}

Expression Generator::RealLeaf()
{
    // Cases 5 to 7, and cases 1 and 4 when h or a real array is missing, give an integer leaf.
    // Such a value has real false, and Pascal accepts it where a real is expected.
    switch (Uniform(0, 7)) {
    case 0:
        return {Pick(std::vector<QString>{"0.5", "1.5", "2.25", "0.1", "0.2", "3.14", "10.0",
                                          "0.75", "1e3", "2.5"}),
                Factor, true, std::nullopt, true};
    case 1:
        if (realConstant_)
            return {Name(realConstant_->first), Factor, true, std::nullopt, true};
        [[fallthrough]];
    case 2:
    case 3:
        return Realed({Name(Pick(reals_)), Factor});
    case 4:
        if (const std::optional<Array> array = ArrayOf(Type::Real))
            return Realed(Element(*array));
        [[fallthrough]];
    default:
        return IntegerLeaf();
    }
}

Expression Generator::Real(int depth)
{
    // Mirrors Integer: depth 0 or a quarter of calls give a leaf.
    if (depth <= 0 || Chance(0.25))
        return RealLeaf();
    switch (Uniform(0, 8)) {
    case 0:
    case 1:
    case 2: {
        const QString op = Pick(std::vector<QString>{"+", "-", "*"});
        const int level = op == QLatin1String("*") ? Product : Sum;
        const Expression left = Real(depth - 1);
        if (const std::optional<Expression> result = Binary(left, op, Real(depth - 1), level))
            return *result;
        // Binary fails here only when both sides are folded integer constants whose result
        // overflows.
        return RealLeaf();
    }
    case 3:
    case 4: {
        // A real divided by a divisor that is not zero, or an integer by one (7 / 2 = 3.5).
        const Expression left = Chance(0.5) ? Real(depth - 1) : Integer(depth - 1);
        // By default the divisor is never zero. In three tries out of ten it is replaced by abs(e)
        // + 0.5, which is at least 0.5.
        Expression right = Divisor(depth - 1);
        if (Chance(0.3)) {
            const Expression operand = Real(depth - 1);
            right = {QStringLiteral("(abs(%1) + 0.5)").arg(operand.text), Factor, operand.constant};
        }
        // Binary never folds /, so it always returns a result and the dereference is sound.
        return *Binary(left, QStringLiteral("/"), right, Product);
    }
    case 5: {
        const Expression operand = Real(depth - 1);
        return {QLatin1Char('-') + Operand(operand, Factor), Sum, operand.constant, std::nullopt,
                operand.real};
    }
    case 6: {
        const Expression operand = Real(depth - 1);
        return {QStringLiteral("%1(%2)").arg(Chance(0.5) ? "abs" : "sqr", operand.text), Factor,
                operand.constant, std::nullopt, operand.real};
    }
    case 7: {
        const Expression operand = Chance(0.5) ? Real(depth - 1) : Integer(depth - 1);
        // Of a negative constant, fpc would refuse it when it compiles.
        if (unsafe_ && Chance(0.2) && !operand.constant)
            return Realed({QStringLiteral("sqrt(%1)").arg(operand.text), Factor});
        // abs keeps the argument of sqrt from being negative.
        return {QStringLiteral("sqrt(abs(%1))").arg(operand.text), Factor, operand.constant,
                std::nullopt, true};
    }
    default:
        // A plain integer expression, accepted where a real is expected.
        return Integer(depth);
    }
}

// Compares two integers, a real or integer with a real, or two depth-0 booleans.
Expression Generator::Comparison(int depth)
{
    const QString op = Pick(std::vector<QString>{"=", "<>", "<", ">", "<=", ">="});
    Expression left, right;
    switch (Uniform(0, 5)) {
    case 0:
    case 1:
    case 2:
        left = Integer(depth);
        right = Integer(depth);
        break;
    case 3:
    case 4:
        left = Chance(0.5) ? Real(depth) : Integer(depth);
        right = Real(depth);
        break;
    default:
        left = Boolean(0);
        right = Boolean(0);
        break;
    }
    // Level Relation is the lowest, so as an operand of and or or it gets brackets: "(x < y) and
    // t". Without them Pascal would read x < (y and t).
    return {Operand(left, Sum) + QLatin1Char(' ') + op + QLatin1Char(' ') + Operand(right, Sum),
            Relation};
}

// depth 0 gives a leaf. Otherwise the depth is spent on comparisons and connectives.
Expression Generator::Boolean(int depth)
{
    if (depth <= 0) {
        switch (Uniform(0, 5)) {
        case 0:
            return {Keyword(Chance(0.5) ? "true" : "false"), Factor};
        case 1:
            if (booleanConstant_)
                return {Name(booleanConstant_->first), Factor};
            [[fallthrough]];
        case 2:
            return {Name(Pick(booleans_)), Factor};
        case 3:
            if (const std::optional<Array> array = ArrayOf(Type::Boolean))
                return Element(*array);
            [[fallthrough]];
        default:
            return {QStringLiteral("odd(%1)").arg(Integer(1).text), Factor};
        }
    }
    switch (Uniform(0, 8)) {
    case 0:
    case 1:
    case 2:
        return Comparison(depth - 1);
    case 3:
    case 4: {
        const bool both = Chance(0.5);
        const QString op =
            both ? QStringLiteral("and") : Pick(std::vector<QString>{"or", "or", "xor"});
        const int level = both ? Product : Sum;
        const Expression left = Boolean(depth - 1);
        // Boolean expressions never carry a value, so Binary cannot fail here.
        return *Binary(left, Keyword(op.toLatin1().constData()), Boolean(depth - 1), level);
    }
    case 5:
        return {Keyword("not") + QLatin1Char(' ') + Operand(Boolean(depth - 1), Factor), Factor};
    case 6: {
        // The element is read only once the index is known to be within the bounds:
        // and does not evaluate its right side when its left is false.
        const Array array = Pick(arrays_);
        const QString index = Name(Pick(integers_));
        const QString element = Name(array.name) + QLatin1Char('[') + index + QLatin1Char(']');
        QString test = array.element == Type::Boolean ? element
                       : array.element == Type::Real
                           ? QStringLiteral("(%1 > %2)").arg(element, Operand(Real(0), Sum))
                           : QStringLiteral("(%1 <> %2)").arg(element, Operand(Integer(0), Sum));
        // For b[-1..4] and index y this gives "(y >= -1) and (y <= 4) and (b[y] <> 3)". Level
        // Product matches its outermost and.
        return {QStringLiteral("(%1 >= %2) %3 (%1 <= %4) %3 %5")
                    .arg(index)
                    .arg(array.low)
                    .arg(Keyword("and"))
                    .arg(array.high)
                    .arg(test),
                Product};
    }
    default:
        return Boolean(0);
    }
}

// An element 45% of the time when an array of the type exists; otherwise one of the scalar
// variables.
QString Generator::Target(Type type)
{
    const std::optional<Array> array = ArrayOf(type);
    if (array && Chance(0.45))
        return Element(*array).text;
    const std::vector<QString>& names = type == Type::Integer ? integers_
                                        : type == Type::Real  ? reals_
                                                              : booleans_;
    return Name(Pick(names));
}

Lines Generator::Assignment()
{
    // Kinds 0 to 4 assign an integer, 5 to 7 a real, and 8 to 9 a boolean.
    const int kind = Uniform(0, 9);
    if (kind < 5) {
        const QString target = Target(Type::Integer);
        Expression value = Integer(Uniform(1, 3));
        // Inside loops values would grow past the integer range in most programs.
        if (loops_ > 0 && Chance(0.35) && !value.value)
            value = {Operand(value, Product) +
                         QStringLiteral(" mod %1").arg(Pick(std::vector<int>{7, 10, 100, 1000})),
                     Product};
        // A folded constant outside the 32-bit range is replaced: 2147483647 + 1 folds to
        // 2147483648, which fpc would refuse at compile time, so a leaf takes its place.
        if (value.value && !InIntegerRange(*value.value))
            value = IntegerLeaf();
        // A last fallback: if the leaf still has a value outside the range, 0 is written.
        if (value.value && !InIntegerRange(*value.value))
            value = {QStringLiteral("0"), Factor, 0};
        return {target + QStringLiteral(" := ") + value.text};
    }
    if (kind < 8)
        return {Target(Type::Real) + QStringLiteral(" := ") + Real(Uniform(1, 3)).text};
    return {Target(Type::Boolean) + QStringLiteral(" := ") + Boolean(Uniform(1, 2)).text};
}

// Half the time a single statement run, otherwise a begin-end block of 1 to 4 statements.
Lines Generator::Body()
{
    if (Chance(0.5)) {
        // A body runs as a step of its own, so it may call random again even if the condition
        // before it did.
        randomInStep_ = false;
        std::vector<Lines> statements = Statement();
        // A lone statement is indented under its header and leaves openIf_ as it set it, so
        // IfStatement can see an else-less if at its end.
        if (statements.size() == 1) {
            Indent(statements.front());
            return statements.front();
        }
        // The end closes any inner if, so an else after it is unambiguous.
        openIf_ = false;
        Lines block{Keyword("begin")};
        for (size_t index = 0; index < statements.size(); ++index) {
            Indent(statements[index]);
            block << statements[index];
            if (index + 1 < statements.size())
                block.last() += QLatin1Char(';');
        }
        block << Keyword("end");
        return block;
    }
    return Block(Uniform(1, 4));
}

// begin ... end, with a semicolon after each statement, the last one too now and then.
Lines Generator::Block(int statements)
{
    // The loop stops early once budget_ is spent, so a block can come out as just begin end.
    Lines block{Keyword("begin")};
    std::vector<Lines> all;
    for (int count = 0; count < statements && budget_ > 0; ++count) {
        randomInStep_ = false;
        for (Lines& statement : Statement())
            all.push_back(std::move(statement));
    }
    for (size_t index = 0; index < all.size(); ++index) {
        if (Chance(0.05))
            block << Pick(std::vector<QString>{"  { комментарий }", "  // здесь комментарий",
                                               "  (* и здесь *)"});
        Indent(all[index]);
        block << all[index];
        // A semicolon after the last statement is an empty statement before end, which Pascal
        // accepts.
        if (index + 1 < all.size() || Chance(0.3))
            block.last() += QLatin1Char(';');
    }
    block << Keyword("end");
    openIf_ = false;
    return block;
}

// The condition uses depth 1 to 3. The then part is Body's output.
Lines Generator::IfStatement()
{
    Lines lines{Keyword("if") + QLatin1Char(' ') + Boolean(Uniform(1, 3)).text + QLatin1Char(' ') +
                Keyword("then")};
    Lines then = Body();
    if (Chance(0.5)) {
        // The then part ends in an if without else. Wrapped in begin end, the else binds to this
        // if: "if c then begin if t then x := 1 end else ...".
        if (openIf_) {
            Indent(then);
            then.prepend(QStringLiteral("  ") + Keyword("begin"));
            then << QStringLiteral("  ") + Keyword("end");
        }
        lines << then << Keyword("else") << Body();
    } else {
        lines << then;
        // With no else, a following else would belong to this if.
        openIf_ = true;
    }
    return lines;
}

std::vector<Lines> Generator::ForLoopStatement()
{
    // Nested loops take i, j and k in turn. Statement refuses a fourth level.
    ForLoop loop{counters_[forLoops_.size()], std::nullopt};
    QString from, to;
    if (Chance(0.7)) {
        // Over (part of) an array's bounds, or a few values about zero.
        int low, high;
        if (Chance(0.8)) {
            const Array array = Pick(arrays_);
            low = Uniform(array.low, array.high);
            // high may be low - 1, which makes a loop with no passes; its range is then still
            // recorded.
            high = Uniform(low - 1, array.high);
            if (Chance(0.5)) {
                low = array.low;
                high = array.high;
            }
        } else {
            low = Uniform(-3, 3);
            high = low + Uniform(-1, 5);
        }
        loop.range.emplace(low, high);
        from = QString::number(low);
        to = QString::number(high);
        // 1..n is written with n, as in the lessons.
        if (low == 1 && high == int(integerConstants_.front().second))
            to = QStringLiteral("n");
    } else {
        // Unknown bounds in -3..3 and -6..6. range stays nullopt, so the counter is not used as an
        // index.
        from = Small(3).text;
        to = Small(6).text;
    }
    const bool down = Chance(0.3);
    // downto with the texts swapped goes over the same values in reverse, so range still describes
    // them.
    if (down)
        std::swap(from, to);
    Lines lines{QStringLiteral("%1 %2 := %3 %4 %5 %6")
                    .arg(Keyword("for"), Name(loop.counter), from, Keyword(down ? "downto" : "to"),
                         to, Keyword("do"))};
    // Visible to the body only, and loops_ tells Jump and Assignment that they are inside a loop.
    forLoops_.push_back(loop);
    ++loops_;
    lines << Body();
    --loops_;
    forLoops_.pop_back();
    return {lines};
}

// Each while or repeat loop counts its passes in a variable of its own, first in its body
// so that continue cannot skip it, and ends after a few.
std::vector<Lines> Generator::WhileLoop()
{
    // Its counter is reset in a statement of its own before the loop. The two statements are
    // returned together.
    const QString counter = whileCounters_[size_t(whileLoops_)];
    const Lines start{counter + QStringLiteral(" := 0")};
    randomInStep_ = false;
    const QString limit = QStringLiteral("(%1 < %2)").arg(counter).arg(Uniform(1, 6));
    const Expression condition = Boolean(Uniform(0, 2));
    // The limit and the condition are joined by and, either way round. The condition is bracketed
    // to the level its side of and needs, so the counter's limit ends the loop: "(w1 < 4) and (x >
    // y)" makes at most 4 passes.
    const QString test = Chance(0.5) ? limit + QLatin1Char(' ') + Keyword("and") +
                                           QLatin1Char(' ') + Operand(condition, Factor)
                                     : Operand(condition, Product) + QLatin1Char(' ') +
                                           Keyword("and") + QLatin1Char(' ') + limit;
    Lines lines{QStringLiteral("%1 %2 %3").arg(Keyword("while"), test, Keyword("do"))};
    ++whileLoops_;
    ++loops_;
    Lines body = Block(Uniform(1, 4));
    // Placed right after begin, so each pass counts before any break or continue.
    body.insert(1, QStringLiteral("  %1 := %1 + 1;").arg(counter));
    --loops_;
    --whileLoops_;
    lines << body;
    return {start, lines};
}

std::vector<Lines> Generator::RepeatLoop()
{
    const QString counter = whileCounters_[size_t(whileLoops_)];
    const Lines start{counter + QStringLiteral(" := 0")};
    Lines lines{Keyword("repeat"), QStringLiteral("  %1 := %1 + 1;").arg(counter)};
    ++whileLoops_;
    ++loops_;
    Lines body = Block(Uniform(1, 4));
    --loops_;
    --whileLoops_;
    // Drops Block's begin and end, since repeat ... until needs no brackets of its own.
    body.removeFirst();
    body.removeLast();
    if (!body.isEmpty() && !body.last().endsWith(QLatin1Char(';')) && Chance(0.5))
        body.last() += QLatin1Char(';');
    lines << body;
    randomInStep_ = false;
    // (w2 >= 3) or ... ends the loop after at most 3 passes, whatever the condition.
    lines << QStringLiteral("%1 (%2 >= %3) %4 %5")
                 .arg(Keyword("until"), counter)
                 .arg(Uniform(1, 5))
                 .arg(Keyword("or"), Operand(Boolean(Uniform(0, 2)), Factor));
    return {start, lines};
}

// 60% writeln, and 15% of those with no arguments. Each of the 1 to 4 arguments is a string,
// integer, real or boolean, with a field width now and then.
Lines Generator::Write()
{
    const bool line = Chance(0.6);
    const char* word = line ? "writeln" : "write";
    if (line && Chance(0.15))
        return {Keyword(word)};
    QStringList arguments;
    const int count = Uniform(1, 4);
    for (int argument = 0; argument < count; ++argument) {
        switch (Uniform(0, 6)) {
        case 0:
        case 1: {
            QString text = Quoted(Pick(std::vector<QString>{" ", "x = ", ", ", "Ответ: ", "It's",
                                                            "", "|", "сумма", "Ёж", " - "}));
            if (Chance(0.15))
                text += QStringLiteral(":%1").arg(Uniform(0, 8));
            arguments << text;
            break;
        }
        case 2:
        case 3: {
            QString text = Integer(Uniform(0, 2)).text;
            if (Chance(0.5))
                text += QStringLiteral(":%1").arg(Chance(0.05) ? -Uniform(1, 3) : Uniform(0, 12));
            arguments << text;
            break;
        }
        case 4:
        case 5: {
            const Expression value = Real(Uniform(0, 2));
            QString text = value.text;
            const int format = Uniform(0, 4);
            // The :w:d form only when the value is real, since Pascal allows decimals only on
            // reals. Integer-typed values from Real get :w or no format.
            if (format < 2 && value.real)
                text += QStringLiteral(":%1:%2").arg(Uniform(0, 14)).arg(Uniform(0, 6));
            else if (format < 3)
                text += QStringLiteral(":%1").arg(Uniform(0, 25));
            arguments << text;
            break;
        }
        default: {
            QString text = Boolean(Uniform(0, 1)).text;
            if (Chance(0.3))
                text += QStringLiteral(":%1").arg(Uniform(0, 8));
            arguments << text;
            break;
        }
        }
    }
    return {Keyword(word) + QLatin1Char('(') + arguments.join(QStringLiteral(", ")) +
            QLatin1Char(')')};
}

Lines Generator::IncDec()
{
    // The target is always an integer variable or element. The step, when there is one, lies in
    // -5..5.
    const QString call =
        Keyword(Chance(0.5) ? "inc" : "dec") + QLatin1Char('(') + Target(Type::Integer);
    if (Chance(0.4))
        return {call + QStringLiteral(", ") + Small(5).text + QLatin1Char(')')};
    return {call + QLatin1Char(')')};
}

Lines Generator::Read()
{
    // Makes Program supply standard input.
    reads_ = true;
    if (Chance(0.15))
        return {Keyword("readln")};
    QStringList targets;
    const int count = Uniform(1, 2);
    for (int target = 0; target < count; ++target)
        targets << Target(Chance(0.75) ? Type::Integer : Type::Real);
    return {Keyword(Chance(0.5) ? "read" : "readln") + QLatin1Char('(') +
            targets.join(QStringLiteral(", ")) + QLatin1Char(')')};
}

Lines Generator::Jump()
{
    const QString jump = Keyword(Chance(0.5) ? "break" : "continue");
    // 85% of jumps sit under an if with no else, which leaves openIf_ set for the caller.
    openIf_ = !Chance(0.15);
    if (!openIf_)
        return {jump};
    return {
        QStringLiteral("%1 %2 %3").arg(Keyword("if"), Boolean(Uniform(0, 2)).text, Keyword("then")),
        QStringLiteral("  ") + jump};
}

// Returns one statement, or two for while and repeat (the counter reset and the loop), which
// callers separate with semicolons.
std::vector<Lines> Generator::Statement()
{
    --budget_;
    ++depth_;
    std::vector<Lines> statements;
    // Nesting is allowed only above a budget of 2 and at depth 4 or less. Without it only flat
    // kinds remain, so generation ends.
    const bool nest = depth_ <= 4 && budget_ > 2;
    for (;;) {
        // Twenty kinds: 5 assignment, 3 if, 3 for, 1 while, 1 repeat, 3 write, 1 inc/dec, 1 read,
        // 1 jump, 1 randomize or block. A refused kind is drawn again.
        const int kind = Uniform(0, 19);
        // Each builder sets it again. A for loop keeps whatever its body left, since an else after
        // "for ... do if c then s" would bind to that if.
        openIf_ = false;
        if (kind < 5) {
            statements = {Assignment()};
        } else if (kind < 8) {
            if (!nest)
                continue;
            statements = {IfStatement()};
        } else if (kind < 11) {
            if (!nest || forLoops_.size() == counters_.size())
                continue;
            statements = ForLoopStatement();
        } else if (kind < 12) {
            if (!nest || whileLoops_ == int(whileCounters_.size()))
                continue;
            statements = WhileLoop();
            openIf_ = false;
        } else if (kind < 13) {
            if (!nest || whileLoops_ == int(whileCounters_.size()))
                continue;
            statements = RepeatLoop();
            openIf_ = false;
        } else if (kind < 16) {
            statements = {Write()};
        } else if (kind < 17) {
            statements = {IncDec()};
        } else if (kind < 18) {
            if (!Chance(0.3))
                continue;
            statements = {Read()};
        } else if (kind < 19) {
            if (loops_ == 0)
                continue;
            statements = {Jump()};
        } else {
            // The nested block also stops once budget_ is spent.
            statements = {Chance(0.8) ? Lines{Keyword("randomize")} : Block(Uniform(1, 2))};
            openIf_ = false;
        }
        break;
    }
    --depth_;
    return statements;
}

// Values to start from, so that conditions go both ways: left at zero, most would fail.
Lines Generator::Prologue()
{
    // Unlike statements, these lines carry their own semicolons and are always lowercase, because
    // Program inserts them as one piece.
    Lines lines;
    for (const QString& name : integers_)
        if (Chance(0.8))
            lines << QStringLiteral("%1 := %2;").arg(name).arg(Uniform(-20, 30));
    for (const QString& name : reals_)
        if (Chance(0.7))
            lines << QStringLiteral("%1 := %2;").arg(name, Real(1).text);
    for (const QString& name : booleans_)
        if (Chance(0.5))
            lines << QStringLiteral("%1 := %2;").arg(name, Keyword(Chance(0.5) ? "true" : "false"));
    for (const Array& array : arrays_) {
        if (Chance(0.2))
            continue;
        const QString element = QStringLiteral("%1[i]").arg(array.name);
        // For a of 1..5, the formula (i * 3 + 2) mod 7 gives 5, 1, 4, 0, 3.
        const QString formula = QStringLiteral("(i * %1 + %2) mod %3")
                                    .arg(Uniform(1, 9))
                                    .arg(Uniform(0, 9))
                                    .arg(Uniform(3, 13));
        QString value;
        if (array.element == Type::Integer)
            value = Chance(0.3) ? Random().text
                                : QStringLiteral("%1 - %2").arg(formula).arg(Uniform(0, 6));
        else if (array.element == Type::Real)
            value = QStringLiteral("%1 / %2").arg(formula).arg(Uniform(2, 8));
        else
            value = QStringLiteral("odd(%1)").arg(formula);
        lines << QStringLiteral("for i := %1 to %2 do").arg(array.low).arg(array.high)
              << QStringLiteral("  %1 := %2;").arg(element, value);
    }
    return lines;
}

// What every variable holds at the end, so that a difference in it shows.
Lines Generator::FinalDump()
{
    // The for counters i, j and k are left out. q has a fixed format, while p uses writeln's
    // default format for reals.
    Lines lines{QStringLiteral("writeln(x, ' ', y, ' ', z, ' ', w1, ' ', w2);"),
                QStringLiteral("writeln(p, ' ', q:0:6);"), QStringLiteral("writeln(t, ' ', u);")};
    for (const Array& array : arrays_) {
        // Real elements have 3 decimals.
        const QString element = array.element == Type::Real
                                    ? QStringLiteral("%1[i]:0:3").arg(array.name)
                                    : QStringLiteral("%1[i]").arg(array.name);
        lines << QStringLiteral("for i := %1 to %2 do").arg(array.low).arg(array.high)
              << QStringLiteral("  write(' ', %1);").arg(element) << QStringLiteral("writeln;");
    }
    return lines;
}

// 2 to 14 lines of 1 to 4 numbers in -99..99.
QByteArray Generator::Input()
{
    QByteArray input;
    const int lines = Uniform(2, 14);
    for (int line = 0; line < lines; ++line) {
        const int numbers = Uniform(1, 4);
        for (int number = 0; number < numbers; ++number) {
            if (number > 0)
                input += Chance(0.2) ? "\t" : Chance(0.2) ? "   " : " ";
            const int value = Uniform(-99, 99);
            if (value > 0 && Chance(0.1))
                input += '+';
            input += QByteArray::number(value);
        }
        // The last line ends without a newline 20% of the time.
        if (line + 1 < lines || Chance(0.8))
            input += '\n';
    }
    return input;
}

GeneratedProgram Generator::Program()
{
    // Decided before anything is built, since Keyword and Index read these fields.
    keywordCase_ = Chance(0.8) ? 0 : Uniform(1, 2);
    unsafe_ = Chance(0.12);
    Declare();
    budget_ = Uniform(8, 40);
    Lines lines = Declarations();
    Lines prologue = Prologue();
    Indent(prologue);
    // The whole budget is offered to one block, but nested statements spend it too, so fewer
    // top-level statements usually come out.
    Lines main = Block(budget_);
    // The prologue goes in as a single line right after begin, ahead of the generated statements.
    main.insert(1, prologue.join(QLatin1Char('\n')));
    // Removes the block's end so that the dump runs inside the same begin. The final "end." closes
    // it.
    main.removeLast();
    // A separator before the dump, added only when the last line lacks one.
    if (!main.isEmpty() && !main.last().endsWith(QLatin1Char(';')) && main.size() > 1)
        main.last() += QLatin1Char(';');
    Lines dump = FinalDump();
    Indent(dump);
    lines << main << dump << Keyword("end") + QLatin1Char('.');

    GeneratedProgram program;
    program.source = lines.join(QLatin1Char('\n')).toUtf8() + '\n';
    // Only when random was called: 1 to 8 draws below the smallest range. A smallest range of 3
    // could give "2,0,1".
    if (smallestRandomRange_ != std::numeric_limits<int>::max()) {
        QStringList draws;
        const int count = Uniform(1, 8);
        for (int draw = 0; draw < count; ++draw)
            draws << QString::number(Uniform(0, smallestRandomRange_ - 1));
        program.draws = draws.join(QLatin1Char(','));
    }
    // Only when the program reads.
    if (reads_)
        program.input = Input();
    return program;
}

// Each call makes a fresh Generator, so no state carries over from one program to the next. With
// the same standard library, the seed alone decides the result.
GeneratedProgram GenerateProgram(quint64 seed)
{
    return Generator(seed).Program();
}
