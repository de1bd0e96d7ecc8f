#include "program/Checker.h"
#include "program/Parser.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <limits>

namespace
{

// Enough for every array of the topic, and few enough that a copy of the machine per step
// stays small.
constexpr std::int64_t mostCells = 100000;

QString TypeName(Type type)
{
    switch (type) {
    case Type::Integer:
        return QStringLiteral("integer");
    case Type::Real:
        return QStringLiteral("real");
    case Type::Boolean:
        return QStringLiteral("boolean");
    case Type::String:
        break;
    }
    return QStringLiteral("строка");
}

const QHash<QString, Function>& Functions()
{
    static const QHash<QString, Function> functions = {
        {QStringLiteral("abs"), Function::Abs},      {QStringLiteral("sqr"), Function::Sqr},
        {QStringLiteral("sqrt"), Function::Sqrt},    {QStringLiteral("odd"), Function::Odd},
        {QStringLiteral("trunc"), Function::Trunc},  {QStringLiteral("round"), Function::Round},
        {QStringLiteral("random"), Function::Random}};
    return functions;
}

bool IsNumber(Type type)
{
    return type == Type::Integer || type == Type::Real;
}

// Whether a comparison or a logical operation was likely meant as two conditions without
// their brackets: a > 0 and b > 0 reads as a > (0 and b) > 0.
bool LacksBrackets(const Expression& operand)
{
    return operand.kind == Expression::Kind::Binary && !operand.bracketed &&
           (IsRelation(operand.op) || operand.op == Operator::And || operand.op == Operator::Or ||
            operand.op == Operator::Xor);
}

const QString bracketsHint =
    QStringLiteral("; если это два условия, заключите каждое в скобки: (a > 0) and (b > 0)");

class Checker
{
public:
    explicit Checker(Program& program) : program_(program) {}

    std::optional<Diagnostic> Run()
    {
        ProgramSyntax& syntax = program_.syntax;
        for (Declaration& constant : syntax.constants)
            DeclareConstant(constant);
        for (Declaration& variable : syntax.variables)
            DeclareVariable(variable);
        if (!Failed())
            CheckStatement(*syntax.body);
        return error_;
    }

private:
    struct Symbol {
        std::optional<Value> constant;
        int variable = -1;
    };

    bool Failed() const { return error_.has_value(); }

    void Fail(Position at, const QString& text)
    {
        if (!error_)
            error_ = Diagnostic{at, text};
    }

    void Declare(Position at, const QString& name, const Symbol& symbol)
    {
        const QString key = name.toLower();
        if (symbols_.contains(key))
            return Fail(at, QStringLiteral("имя «%1» уже объявлено").arg(name));
        symbols_.insert(key, symbol);
    }

    // The names of the standard unit, which a program may declare anew.
    const Symbol* Lookup(const QString& name) const
    {
        static const QHash<QString, Symbol> standard = {
            {QStringLiteral("true"), {Value::Boolean(true)}},
            {QStringLiteral("false"), {Value::Boolean(false)}},
            {QStringLiteral("maxint"), {Value::Integer(std::numeric_limits<std::int32_t>::max())}}};
        const QString key = name.toLower();
        auto found = symbols_.find(key);
        if (found != symbols_.end())
            return &*found;
        auto known = standard.find(key);
        return known != standard.end() ? &*known : nullptr;
    }

    void UnknownName(Position at, const QString& name)
    {
        const QString key = name.toLower();
        if (key == QLatin1String("random"))
            return Fail(at, QStringLiteral("random без аргумента пока не поддерживается: "
                                           "пишите random(n)"));
        if (Functions().contains(key))
            return Fail(at, QStringLiteral("после «%1» нужен аргумент в скобках").arg(name));
        if (IsUnsupportedStandardName(key))
            return Fail(at, QStringLiteral("«%1» пока не поддерживается").arg(name));
        Fail(at, QStringLiteral("неизвестное имя «%1»").arg(name));
    }

    void DeclareConstant(Declaration& constant)
    {
        if (Failed())
            return;
        Expression& value = *constant.value;
        CheckExpression(value);
        if (Failed())
            return;
        if (value.type == Type::String)
            return Fail(value.at, QStringLiteral("строковые константы пока не поддерживаются"));
        if (!value.constant)
            return Fail(value.at, QStringLiteral("значение константы должно быть известно до "
                                                 "запуска"));
        Declare(constant.at, constant.name, {value.constant, -1});
    }

    std::optional<std::int64_t> Bound(Expression& bound)
    {
        CheckExpression(bound);
        if (Failed())
            return std::nullopt;
        if (!bound.constant || bound.type != Type::Integer) {
            Fail(bound.at, QStringLiteral("границы массива должны быть целыми константами"));
            return std::nullopt;
        }
        return bound.constant->integer;
    }

    void DeclareVariable(Declaration& declaration)
    {
        if (Failed())
            return;
        TypeSyntax& type = *declaration.type;
        Variable variable;
        variable.at = declaration.at;
        variable.name = declaration.name;
        variable.type = type.type;
        if (type.array) {
            variable.array = true;
            const std::optional<std::int64_t> low = Bound(*type.low);
            const std::optional<std::int64_t> high = low ? Bound(*type.high) : std::nullopt;
            if (!high)
                return;
            if (*low > *high)
                return Fail(type.low->at, QStringLiteral("нижняя граница массива больше верхней"));
            variable.low = *low;
            variable.high = *high;
            // The bounds' distance counted without overflow: it may exceed any integer's.
            const std::uint64_t distance = std::uint64_t(*high) - std::uint64_t(*low);
            if (distance >= std::uint64_t(mostCells - program_.cells))
                return Fail(type.at, QStringLiteral("массивы слишком большие: в программе может "
                                                    "быть не больше %1 элементов")
                                         .arg(mostCells));
        }
        variable.firstCell = program_.cells;
        program_.cells += variable.Elements();
        Declare(declaration.at, declaration.name, {std::nullopt, int(program_.variables.size())});
        program_.variables.push_back(variable);
    }

    // Folds an expression whose operands are all known; an integer fault is a compile error,
    // as in Free Pascal.
    void Fold(Expression& expression, const Outcome& outcome)
    {
        if (const QString* fault = std::get_if<QString>(&outcome))
            return Fail(expression.at, *fault);
        expression.constant = std::get<Value>(outcome);
    }

    void CheckExpression(Expression& expression)
    {
        if (Failed())
            return;
        switch (expression.kind) {
        case Expression::Kind::Literal:
            expression.type = expression.literal.type;
            expression.precision = expression.literal.precision;
            if (expression.type == Type::String)
                expression.length = program_.source.Length(expression.text);
            else
                expression.constant = expression.literal;
            return;
        case Expression::Kind::Name:
        case Expression::Kind::Element:
            return CheckDesignator(expression);
        case Expression::Kind::Unary:
            return CheckUnary(expression);
        case Expression::Kind::Binary:
            return CheckBinary(expression);
        case Expression::Kind::Call:
            return CheckCall(expression);
        }
    }

    void CheckDesignator(Expression& expression)
    {
        const Symbol* symbol = Lookup(expression.name);
        if (!symbol)
            return UnknownName(expression.at, expression.name);
        const bool element = expression.kind == Expression::Kind::Element;
        if (symbol->constant) {
            if (element)
                return Fail(expression.at, QStringLiteral("«%1» не массив").arg(expression.name));
            expression.constant = symbol->constant;
            expression.type = symbol->constant->type;
            expression.precision = symbol->constant->precision;
            return;
        }
        const Variable& variable = program_.variables[std::size_t(symbol->variable)];
        expression.variable = symbol->variable;
        expression.type = variable.type;
        expression.narrow = true;
        if (!element && variable.array)
            return Fail(expression.at,
                        QStringLiteral("массив «%1» целиком здесь не подходит: укажите индекс, "
                                       "например %1[%2]")
                            .arg(variable.name)
                            .arg(variable.low));
        if (element && !variable.array)
            return Fail(expression.at, QStringLiteral("«%1» не массив").arg(variable.name));
        if (!element) {
            WarnIfPastItsLoop(expression);
            return;
        }
        Expression& index = *expression.operands.front();
        CheckExpression(index);
        if (Failed())
            return;
        if (index.type != Type::Integer)
            return Fail(index.at, QStringLiteral("индекс массива должен быть целым"));
        if (index.constant &&
            (index.constant->integer < variable.low || index.constant->integer > variable.high))
            Fail(index.at, QStringLiteral("индекс %1 вне границ массива %2[%3..%4]")
                               .arg(index.constant->integer)
                               .arg(variable.name)
                               .arg(variable.low)
                               .arg(variable.high));
    }

    void NotAString(const Expression& operand)
    {
        if (operand.type == Type::String)
            Fail(operand.at, QStringLiteral("строку можно только вывести: write, writeln"));
    }

    void CheckUnary(Expression& expression)
    {
        Expression& operand = *expression.operands.front();
        CheckExpression(operand);
        NotAString(operand);
        if (Failed())
            return;
        const bool logical = expression.op == Operator::Not;
        if (logical ? operand.type == Type::Real : operand.type == Type::Boolean)
            return Fail(expression.at,
                        logical ? QStringLiteral("not применяется к логическим и целым значениям")
                                : QStringLiteral("знак «%1» применяется только к числам")
                                      .arg(expression.op == Operator::Negate ? u'-' : u'+'));
        expression.type = operand.type;
        expression.precision = operand.precision;
        expression.narrow = expression.op == Operator::Plus && operand.narrow;
        if (operand.constant)
            Fold(expression, Unary(expression.op, *operand.constant, expression.precision));
    }

    // Free Pascal's type of a real result: the more precise of the real operands, and double
    // when both are integers (i / j).
    static Precision RealPrecision(const Expression& left, const Expression& right)
    {
        if (left.type == Type::Real && right.type == Type::Real)
            return std::max(left.precision, right.precision);
        if (left.type == Type::Real)
            return left.precision;
        if (right.type == Type::Real)
            return right.precision;
        return Precision::Double;
    }

    void CheckBinary(Expression& expression)
    {
        Expression& left = *expression.operands[0];
        Expression& right = *expression.operands[1];
        CheckExpression(left);
        CheckExpression(right);
        NotAString(left);
        NotAString(right);
        if (Failed())
            return;
        const Operator op = expression.op;
        const bool numbers = IsNumber(left.type) && IsNumber(right.type);
        expression.precision = RealPrecision(left, right);
        if (IsRelation(op)) {
            if (!numbers && left.type != right.type)
                return Fail(expression.at,
                            QStringLiteral("нельзя сравнить %1 и %2%3")
                                .arg(TypeName(left.type), TypeName(right.type),
                                     LacksBrackets(left) || LacksBrackets(right) ? bracketsHint
                                                                                 : QString()));
            expression.type = Type::Boolean;
        } else if (op == Operator::And || op == Operator::Or || op == Operator::Xor) {
            const bool both = (left.type == Type::Boolean && right.type == Type::Boolean) ||
                              (left.type == Type::Integer && right.type == Type::Integer);
            if (!both)
                return Fail(expression.at,
                            QStringLiteral("%1 соединяет два логических или два целых значения, "
                                           "а здесь %2 и %3%4")
                                .arg(op == Operator::And
                                         ? QStringLiteral("and")
                                         : (op == Operator::Or ? QStringLiteral("or")
                                                               : QStringLiteral("xor")),
                                     TypeName(left.type), TypeName(right.type),
                                     expression.bracketed ? QString() : bracketsHint));
            expression.type = left.type;
        } else if (op == Operator::Div || op == Operator::Mod) {
            if (left.type != Type::Integer || right.type != Type::Integer)
                return Fail(expression.at, QStringLiteral("%1 применяется только к целым числам")
                                               .arg(op == Operator::Div ? QStringLiteral("div")
                                                                        : QStringLiteral("mod")));
            expression.type = Type::Integer;
        } else {
            if (!numbers)
                return Fail(expression.at, QStringLiteral("арифметика применяется только к "
                                                          "числам, а здесь %1 и %2")
                                               .arg(TypeName(left.type), TypeName(right.type)));
            const bool real =
                op == Operator::Divide || left.type == Type::Real || right.type == Type::Real;
            expression.type = real ? Type::Real : Type::Integer;
        }
        if (left.constant && right.constant)
            Fold(expression,
                 Binary(op, *left.constant, *right.constant, expression.precision, false));
    }

    void CheckCall(Expression& expression)
    {
        const QString key = expression.name.toLower();
        if (symbols_.contains(key))
            return Fail(expression.at, QStringLiteral("«%1» не функция").arg(expression.name));
        if (!Functions().contains(key)) {
            // A type's name used as a function is a type cast: real(i), integer(b).
            static const QStringList types = {QStringLiteral("integer"), QStringLiteral("real"),
                                              QStringLiteral("boolean")};
            if (types.contains(key))
                return Fail(expression.at, QStringLiteral("приведение типа «%1(…)» пока не "
                                                          "поддерживается")
                                               .arg(expression.name));
            if (StandardProcedure(key))
                return Fail(expression.at, QStringLiteral("«%1» — процедура, у неё нет "
                                                          "значения")
                                               .arg(expression.name));
            return UnknownName(expression.at, expression.name);
        }
        expression.function = Functions().value(key);
        if (expression.operands.size() != 1)
            return Fail(expression.at,
                        QStringLiteral("у «%1» должен быть один аргумент").arg(expression.name));
        Expression& argument = *expression.operands.front();
        CheckExpression(argument);
        NotAString(argument);
        if (Failed())
            return;
        const Function function = expression.function;
        const bool integerOnly = function == Function::Odd || function == Function::Random;
        if (integerOnly ? argument.type != Type::Integer : !IsNumber(argument.type))
            return Fail(argument.at,
                        QStringLiteral("аргумент «%1» должен быть %2")
                            .arg(expression.name,
                                 integerOnly ? QStringLiteral("целым") : QStringLiteral("числом")));
        switch (function) {
        case Function::Abs:
        case Function::Sqr:
            expression.type = argument.type;
            expression.precision = argument.precision;
            expression.narrow = argument.narrow;
            break;
        case Function::Sqrt:
            expression.type = Type::Real;
            expression.precision =
                argument.type == Type::Real ? argument.precision : Precision::Extended;
            break;
        case Function::Odd:
            expression.type = Type::Boolean;
            break;
        case Function::Random:
            expression.type = Type::Integer;
            expression.narrow = true;
            break;
        default:
            expression.type = Type::Integer;
            break;
        }
        // Free Pascal works out a function of a constant in extended precision.
        if (argument.constant && function != Function::Random) {
            expression.precision = Precision::Extended;
            Fold(expression,
                 Call(function, *argument.constant, expression.precision, false, false));
        }
    }

    void WarnIfPastItsLoop(const Expression& name)
    {
        if (!pastLoop_.remove(name.variable))
            return;
        program_.warnings.push_back(
            {name.at, QStringLiteral("после цикла for значение «%1» не определено: Free Pascal "
                                     "оставляет последнее значение, а здесь показано следующее "
                                     "за концом")
                          .arg(name.name)});
    }

    // A variable or an element that a statement changes.
    void CheckTarget(Expression& target, const QString& what)
    {
        const Symbol* symbol = Lookup(target.name);
        if (symbol && symbol->constant)
            return Fail(target.at,
                        QStringLiteral("«%1» — константа, %2 её нельзя").arg(target.name, what));
        if (target.kind == Expression::Kind::Name && symbol)
            pastLoop_.remove(symbol->variable);
        CheckExpression(target);
        if (Failed())
            return;
        if (std::find(runningLoops_.begin(), runningLoops_.end(), target.variable) !=
                runningLoops_.end() &&
            target.kind == Expression::Kind::Name)
            Fail(target.at, QStringLiteral("нельзя изменять переменную цикла «%1» внутри цикла")
                                .arg(target.name));
    }

    void CheckCondition(Expression& condition)
    {
        CheckExpression(condition);
        NotAString(condition);
        if (!Failed() && condition.type != Type::Boolean)
            Fail(condition.at, QStringLiteral("условие должно быть логическим, а здесь %1%2")
                                   .arg(TypeName(condition.type),
                                        LacksBrackets(condition) ? bracketsHint : QString()));
    }

    void CheckAssignment(Statement& statement)
    {
        Expression& value = *statement.value;
        CheckExpression(value);
        NotAString(value);
        CheckTarget(*statement.target, QStringLiteral("присвоить"));
        if (Failed())
            return;
        const Type type = statement.target->type;
        if (type == Type::Integer && value.type == Type::Real)
            return Fail(value.at, QStringLiteral("целой переменной нельзя присвоить вещественное "
                                                 "значение: округлите его (round) или "
                                                 "отбросьте дробную часть (trunc)"));
        if (type != value.type && !(type == Type::Real && value.type == Type::Integer))
            return Fail(value.at, QStringLiteral("переменной типа %1 нельзя присвоить значение "
                                                 "типа %2")
                                      .arg(TypeName(type), TypeName(value.type)));
        if (type == Type::Integer && value.constant) {
            const Outcome stored = Stored(*value.constant, type);
            if (const QString* fault = std::get_if<QString>(&stored))
                Fail(value.at, *fault);
        }
    }

    void CheckFor(Statement& statement)
    {
        Expression& variable = *statement.target;
        CheckExpression(*statement.value);
        CheckExpression(*statement.limit);
        CheckTarget(variable, QStringLiteral("менять"));
        if (Failed())
            return;
        if (variable.type != Type::Integer)
            return Fail(variable.at, QStringLiteral("переменная цикла for должна быть целой"));
        for (const Expression* bound : {statement.value.get(), statement.limit.get()})
            if (bound->type != Type::Integer)
                return Fail(bound->at, QStringLiteral("границы цикла for должны быть целыми"));
        runningLoops_.push_back(variable.variable);
        CheckLoopBody(*statement.body);
        runningLoops_.pop_back();
        pastLoop_.insert(variable.variable);
    }

    void CheckLoopBody(Statement& body)
    {
        ++loops_;
        CheckStatement(body);
        --loops_;
    }

    void CheckProcedureCall(Statement& statement)
    {
        const Procedure procedure = statement.procedure;
        std::vector<Argument>& arguments = statement.arguments;
        switch (procedure) {
        case Procedure::Write:
        case Procedure::Writeln:
            for (Argument& argument : arguments)
                CheckWriteArgument(argument);
            return;
        case Procedure::Read:
        case Procedure::Readln:
            for (Argument& argument : arguments) {
                Expression& target = *argument.value;
                if (target.kind != Expression::Kind::Name &&
                    target.kind != Expression::Kind::Element)
                    return Fail(target.at, QStringLiteral("read читает только в переменную"));
                CheckTarget(target, QStringLiteral("прочитать"));
                if (!Failed() && target.type == Type::Boolean)
                    return Fail(target.at, QStringLiteral("логическое значение прочитать нельзя"));
            }
            return;
        case Procedure::Inc:
        case Procedure::Dec:
            return CheckStep(statement);
        case Procedure::Randomize:
            if (!arguments.empty())
                Fail(statement.at, QStringLiteral("у randomize нет аргументов"));
            return;
        }
    }

    void CheckWriteArgument(Argument& argument)
    {
        Expression& value = *argument.value;
        CheckExpression(value);
        for (Expression* format : {argument.width.get(), argument.decimals.get()})
            if (format) {
                CheckExpression(*format);
                NotAString(*format);
                if (!Failed() && format->type != Type::Integer)
                    return Fail(format->at, QStringLiteral("ширина и число знаков после точки "
                                                           "должны быть целыми"));
            }
        if (!Failed() && argument.decimals && value.type != Type::Real)
            Fail(argument.decimals->at, QStringLiteral("знаки после точки задаются только для "
                                                       "вещественных чисел"));
    }

    // inc(x), inc(x, n), dec(x), dec(x, n)
    void CheckStep(Statement& statement)
    {
        std::vector<Argument>& arguments = statement.arguments;
        const QString name =
            statement.procedure == Procedure::Inc ? QStringLiteral("inc") : QStringLiteral("dec");
        if (arguments.empty() || arguments.size() > 2)
            return Fail(statement.at, QStringLiteral("у %1 один или два аргумента: %1(x) или "
                                                     "%1(x, n)")
                                          .arg(name));
        Expression& target = *arguments[0].value;
        if (target.kind != Expression::Kind::Name && target.kind != Expression::Kind::Element)
            return Fail(target.at, QStringLiteral("%1 изменяет только переменную").arg(name));
        CheckTarget(target, QStringLiteral("изменять"));
        if (!Failed() && target.type != Type::Integer)
            return Fail(target.at, QStringLiteral("%1 изменяет только целую переменную").arg(name));
        if (arguments.size() == 2) {
            Expression& amount = *arguments[1].value;
            CheckExpression(amount);
            if (!Failed() && amount.type != Type::Integer)
                Fail(amount.at, QStringLiteral("шаг %1 должен быть целым").arg(name));
        }
    }

    void CheckStatement(Statement& statement)
    {
        if (Failed())
            return;
        switch (statement.kind) {
        case Statement::Kind::Empty:
            return;
        case Statement::Kind::Block:
            for (auto& inner : statement.statements)
                CheckStatement(*inner);
            return;
        case Statement::Kind::Assign:
            return CheckAssignment(statement);
        case Statement::Kind::If:
            CheckCondition(*statement.condition);
            CheckStatement(*statement.then);
            if (statement.otherwise)
                CheckStatement(*statement.otherwise);
            return;
        case Statement::Kind::For:
            return CheckFor(statement);
        case Statement::Kind::While:
            CheckCondition(*statement.condition);
            return CheckLoopBody(*statement.body);
        case Statement::Kind::Repeat:
            ++loops_;
            for (auto& inner : statement.statements)
                CheckStatement(*inner);
            --loops_;
            return CheckCondition(*statement.condition);
        case Statement::Kind::Break:
        case Statement::Kind::Continue:
            if (loops_ == 0)
                Fail(statement.at, QStringLiteral("«%1» можно писать только внутри цикла")
                                       .arg(statement.kind == Statement::Kind::Break
                                                ? QStringLiteral("break")
                                                : QStringLiteral("continue")));
            return;
        case Statement::Kind::Call:
            return CheckProcedureCall(statement);
        }
    }

    Program& program_;
    QHash<QString, Symbol> symbols_;
    std::optional<Diagnostic> error_;
    std::vector<int> runningLoops_; // the variables of the for loops around, outermost first
    int loops_ = 0;                 // loops of any kind around
    QSet<int> pastLoop_;            // for variables after their loop, not assigned since
};

} // namespace

std::optional<Diagnostic> Check(Program& program)
{
    return Checker(program).Run();
}
