#include "program/Machine.h"
#include "program/Format.h"
#include "program/Lexer.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace
{

bool IsLoop(const Statement& statement)
{
    return statement.kind == Statement::Kind::For || statement.kind == Statement::Kind::While ||
           statement.kind == Statement::Kind::Repeat;
}

Value Initial(Type type)
{
    switch (type) {
    case Type::Real:
        return Value::Real(0, Precision::Double);
    case Type::Boolean:
        return Value::Boolean(false);
    default:
        return Value::Integer(0);
    }
}

QString Formatted(const Value& value, int width, int decimals)
{
    switch (value.type) {
    case Type::Real:
        return FormatReal(value.real, value.precision, width, decimals);
    case Type::Boolean:
        return FormatBoolean(value.IsTrue(), width);
    default:
        return FormatInteger(value.integer, width);
    }
}

int Width(const Value& value)
{
    return int(std::clamp<std::int64_t>(value.integer, std::numeric_limits<int>::min() + 1,
                                        std::numeric_limits<int>::max()));
}

} // namespace

Machine::Machine(std::shared_ptr<const Program> program) : program_(std::move(program))
{
    cells_.reserve(std::size_t(program_->cells));
    for (const Variable& variable : program_->variables)
        cells_.insert(cells_.end(), std::size_t(variable.Elements()), Initial(variable.type));
    written_.assign(cells_.size(), false);
}

QString Machine::CellText(CellRef cell) const
{
    const std::size_t at =
        std::size_t(program_->variables[std::size_t(cell.variable)].firstCell + cell.element);
    return written_[at] ? ::CellText(cells_[at]) : QStringLiteral("?!");
}

Step Machine::Next(InputSource& input, RandomGenerator& random)
{
    if (last_)
        return *last_;
    if (steps_ >= stepLimit) {
        Step limit;
        limit.kind = Step::Kind::Error;
        limit.line = lastLine_;
        limit.errorAt = {lastLine_, 1};
        limit.error = QStringLiteral("программа сделала %1 шагов и остановлена: возможно, она "
                                     "никогда не закончится")
                          .arg(stepLimit);
        return Finish(limit);
    }
    random_ = &random;
    // A read that waited for a line is done again; the run had already gone past it.
    const Statement* waiting = std::exchange(waiting_, nullptr);
    Step step = waiting ? Read(*waiting, input) : Advance(input);
    random_ = nullptr;
    step.echoed = echoed_;
    echoed_.clear();
    if (fault_) {
        step.kind = Step::Kind::Error;
        step.error = fault_->text;
        step.errorAt = fault_->at;
    }
    Mark(step);
    if (step.kind == Step::Kind::Input)
        return step;
    ++steps_;
    lastLine_ = step.line;
    if (step.kind == Step::Kind::End || step.kind == Step::Kind::Error)
        return Finish(step);
    return step;
}

Step Machine::Finish(Step step)
{
    last_ = step;
    return step;
}

Step Machine::Advance(InputSource& input)
{
    if (!started_) {
        started_ = true;
        stack_.emplace_back(program_->syntax.body.get());
    }
    while (!stack_.empty()) {
        if (jump_ != Jump::None)
            Unwind();
        else if (std::optional<Step> step = Resume(input))
            return *step;
    }
    Step end;
    end.kind = Step::Kind::End;
    end.line = program_->syntax.end.line;
    return end;
}

// break leaves the innermost loop, continue goes on to its next test; both in the step after
// their own, so that their step still shows the loop and the conditions around them.
void Machine::Unwind()
{
    while (!stack_.empty()) {
        Activation& top = stack_.back();
        if (IsLoop(*top.statement)) {
            if (jump_ == Jump::Break)
                stack_.pop_back();
            else
                top.phase = top.statement->kind == Statement::Kind::For ? Activation::Phase::Next
                                                                        : Activation::Phase::Test;
            break;
        }
        stack_.pop_back();
    }
    jump_ = Jump::None;
}

std::optional<Step> Machine::Resume(InputSource& input)
{
    Activation& top = stack_.back();
    const Statement& statement = *top.statement;
    using Phase = Activation::Phase;
    switch (statement.kind) {
    case Statement::Kind::Block:
        if (top.next < statement.statements.size())
            return Enter(*statement.statements[top.next++], input);
        break;
    case Statement::Kind::If:
        if (!top.verdict) {
            Step step = Test(*statement.condition, statement.at.line);
            top.verdict = step.verdict;
            return step;
        }
        if (top.phase == Phase::Begin) {
            top.phase = Phase::Done;
            if (const Statement* branch =
                    *top.verdict ? statement.then.get() : statement.otherwise.get())
                return Enter(*branch, input);
        }
        break;
    case Statement::Kind::For:
        if (top.phase == Phase::Begin)
            return ForStart(top);
        if (top.phase == Phase::Next)
            return ForNext(top);
        if (top.phase == Phase::Body) {
            top.phase = Phase::Next;
            return Enter(*statement.body, input);
        }
        break;
    case Statement::Kind::While:
        if (top.phase == Phase::Begin || top.phase == Phase::Test) {
            Step step = Test(*statement.condition, statement.at.line);
            step.inks.push_back(
                {{step.line, step.line}, step.verdict.value_or(false) ? Ink::Green : Ink::Maroon});
            top.phase = step.verdict.value_or(false) ? Phase::Body : Phase::Done;
            return step;
        }
        if (top.phase == Phase::Body) {
            top.phase = Phase::Test;
            return Enter(*statement.body, input);
        }
        break;
    case Statement::Kind::Repeat:
        if (top.phase == Phase::Begin) {
            if (top.next < statement.statements.size())
                return Enter(*statement.statements[top.next++], input);
            top.phase = Phase::Test;
            return std::nullopt;
        }
        if (top.phase == Phase::Test) {
            Step step = Test(*statement.condition, statement.until.line);
            const bool ends = step.verdict.value_or(true);
            step.inks.push_back({{step.line, step.line}, ends ? Ink::Green : Ink::Maroon});
            top.phase = ends ? Phase::Done : Phase::Begin;
            top.next = 0;
            return step;
        }
        break;
    default:
        break;
    }
    stack_.pop_back();
    return std::nullopt;
}

std::optional<Step> Machine::Enter(const Statement& statement, InputSource& input)
{
    Step step;
    step.line = statement.at.line;
    switch (statement.kind) {
    case Statement::Kind::Empty:
        return std::nullopt;
    case Statement::Kind::Block:
    case Statement::Kind::If:
    case Statement::Kind::For:
    case Statement::Kind::While:
    case Statement::Kind::Repeat:
        stack_.emplace_back(&statement);
        return std::nullopt;
    case Statement::Kind::Assign:
        return Assign(statement);
    case Statement::Kind::Break:
        jump_ = Jump::Break;
        return step;
    case Statement::Kind::Continue:
        jump_ = Jump::Continue;
        return step;
    case Statement::Kind::Call:
        break;
    }
    switch (statement.procedure) {
    case Procedure::Write:
    case Procedure::Writeln:
        return Write(statement);
    case Procedure::Read:
    case Procedure::Readln:
        return Read(statement, input);
    case Procedure::Inc:
    case Procedure::Dec:
        return Change(statement);
    case Procedure::Randomize:
        // The run's random source is the window's or the command line's: randomize leaves
        // it as it is, so that chosen draws stay chosen.
        break;
    }
    return step;
}

Step Machine::ForStart(Activation& loop)
{
    const Statement& statement = *loop.statement;
    Step step;
    step.kind = Step::Kind::ForStart;
    step.line = statement.at.line;
    const Value first = Evaluate(*statement.value, &step.read);
    const Value limit = Evaluate(*statement.limit, &step.read);
    if (fault_)
        return step;
    // The bound becomes the variable's type, with its range check.
    const Outcome bound = Stored(limit, Type::Integer);
    if (const QString* fault = std::get_if<QString>(&bound)) {
        fault_ = Fault{*fault, statement.limit->at};
        return step;
    }
    loop.limit = limit.integer;
    const std::optional<int> cell = Locate(*statement.target);
    Store(*cell, first, *statement.target, step.written);
    const bool runs = statement.downto ? first.integer >= loop.limit : first.integer <= loop.limit;
    step.verdict = runs;
    loop.phase = runs ? Activation::Phase::Body : Activation::Phase::Done;
    return step;
}

// The variable goes one past the end when the loop ends, as the lesson shows it (6 after
// 1 to 5); it never leaves the integer range while the loop runs.
Step Machine::ForNext(Activation& loop)
{
    const Statement& statement = *loop.statement;
    Step step;
    step.kind = Step::Kind::ForNext;
    step.line = statement.at.line;
    const int cell = *Locate(*statement.target);
    const std::int64_t value = cells_[std::size_t(cell)].integer + (statement.downto ? -1 : 1);
    cells_[std::size_t(cell)] = Value::Integer(value);
    step.written.push_back(Accessed(*statement.target, cell));
    const bool runs = statement.downto ? value >= loop.limit : value <= loop.limit;
    step.verdict = runs;
    loop.phase = runs ? Activation::Phase::Body : Activation::Phase::Done;
    return step;
}

Step Machine::Test(const Expression& condition, int line)
{
    Step step;
    step.kind = Step::Kind::Test;
    step.line = line;
    Value result;
    if (condition.kind == Expression::Kind::Binary && IsRelation(condition.op) &&
        !condition.constant) {
        const Value left = Evaluate(*condition.operands[0], &step.read);
        const Value right = Evaluate(*condition.operands[1], &step.read);
        if (fault_)
            return step;
        result = std::get<Value>(Binary(condition.op, left, right, condition.precision));
        step.comparison = Comparison{::CellText(left), ::CellText(right), condition.op};
    } else {
        result = Evaluate(condition, &step.read);
    }
    if (!fault_)
        step.verdict = result.IsTrue();
    return step;
}

Step Machine::Assign(const Statement& statement)
{
    Step step;
    step.line = statement.at.line;
    const Value value = Evaluate(*statement.value, &step.read);
    const std::optional<int> cell = Locate(*statement.target);
    if (!fault_)
        Store(*cell, value, *statement.target, step.written);
    return step;
}

// What a step prints outside every loop marks nothing, as the lesson's last lines: the
// screen shows what they read. In a loop the pupil sees which element this pass prints.
Step Machine::Write(const Statement& statement)
{
    Step step;
    step.line = statement.at.line;
    std::vector<Access>* read = InLoop() ? &step.read : nullptr;
    for (const Argument& argument : statement.arguments) {
        const Expression& item = *argument.value;
        const Value value = item.type == Type::String ? Value() : Evaluate(item, read);
        const int width = argument.width ? Width(Evaluate(*argument.width, read)) : noWidth;
        const int decimals = argument.decimals ? Width(Evaluate(*argument.decimals, read)) : -1;
        if (fault_)
            return step;
        step.printed += item.type == Type::String ? Padded(item.text, item.length, width)
                                                  : Formatted(value, width, decimals);
    }
    if (statement.procedure == Procedure::Writeln)
        step.printed += u'\n';
    return step;
}

Machine::Reading Machine::Fill(InputSource& input)
{
    if (inputEnded_)
        return Reading::Ended;
    QString line;
    switch (input.Next(line)) {
    case InputSource::State::Line:
        input_ += line + u'\n';
        echoed_ += line + u'\n';
        return Reading::Done;
    case InputSource::State::UnendedLine:
        input_ += line;
        echoed_ += line;
        inputEnded_ = true;
        return Reading::Done;
    case InputSource::State::Waiting:
        return Reading::Waiting;
    case InputSource::State::Ended:
        break;
    }
    inputEnded_ = true;
    return Reading::Ended;
}

// The next word of the input, as Free Pascal reads a number: blanks and line breaks
// skipped, then everything up to the next blank. None at the end of input.
std::optional<QString> Machine::Token(InputSource& input, Reading& reading)
{
    reading = Reading::Done;
    bool anythingLeft = false;
    while (true) {
        anythingLeft = anythingLeft || inputAt_ < input_.size();
        while (inputAt_ < input_.size() && input_[inputAt_] <= u' ')
            ++inputAt_;
        if (inputAt_ < input_.size())
            break;
        reading = Fill(input);
        if (reading == Reading::Ended && !anythingLeft)
            reading = Reading::Exhausted;
        if (reading != Reading::Done)
            return std::nullopt;
    }
    const qsizetype start = inputAt_;
    while (inputAt_ < input_.size() && input_[inputAt_] > u' ')
        ++inputAt_;
    return input_.mid(start, inputAt_ - start);
}

// A read takes all its values or none: while a line is missing it leaves the input as it
// was and asks for the line.
Step Machine::Read(const Statement& statement, InputSource& input)
{
    Step step;
    step.line = statement.at.line;
    const qsizetype start = inputAt_;
    auto waiting = [&] {
        inputAt_ = start;
        waiting_ = &statement;
        step.kind = Step::Kind::Input;
        return step;
    };
    std::vector<std::optional<QString>> tokens;
    std::vector<bool> exhausted;
    for (std::size_t k = 0; k < statement.arguments.size(); ++k) {
        Reading reading = Reading::Done;
        tokens.push_back(Token(input, reading));
        if (reading == Reading::Waiting)
            return waiting();
        exhausted.push_back(reading == Reading::Exhausted);
    }
    if (statement.procedure == Procedure::Readln) {
        while (input_.indexOf(u'\n', inputAt_) < 0) {
            const Reading reading = Fill(input);
            if (reading == Reading::Waiting)
                return waiting();
            if (reading == Reading::Ended)
                break;
        }
        const qsizetype end = input_.indexOf(u'\n', inputAt_);
        inputAt_ = end < 0 ? input_.size() : end + 1;
    }
    input_.remove(0, inputAt_);
    inputAt_ = 0;
    for (std::size_t k = 0; k < tokens.size() && !fault_; ++k) {
        const Expression& target = *statement.arguments[k].value;
        Value value =
            target.type == Type::Real ? Value::Real(0, Precision::Double) : Value::Integer(0);
        // At the end of input Free Pascal reads 0, but a real only while some blank or line
        // break was left to skip.
        if (exhausted[k] && target.type == Type::Real)
            fault_ = Fault{QStringLiteral("неверные входные данные: ввод закончился"), target.at};
        if (const std::optional<QString>& token = tokens[k]) {
            const std::optional<std::int64_t> integer = ReadInteger(*token);
            const std::optional<long double> real = ReadReal(*token);
            if (target.type == Type::Integer && integer)
                value = Value::Integer(*integer);
            else if (target.type == Type::Real && real)
                value = Value::Real(*real, Precision::Extended);
            else
                fault_ = Fault{QStringLiteral("неверные входные данные: «%1» — не %2")
                                   .arg(*token, target.type == Type::Integer
                                                    ? QStringLiteral("целое число")
                                                    : QStringLiteral("число")),
                               target.at};
        }
        const std::optional<int> cell = Locate(target);
        if (!fault_)
            Store(*cell, value, target, step.written);
    }
    return step;
}

// inc(x), inc(x, n), dec(x), dec(x, n)
Step Machine::Change(const Statement& statement)
{
    Step step;
    step.line = statement.at.line;
    const Expression& target = *statement.arguments[0].value;
    const Value amount = statement.arguments.size() > 1
                             ? Evaluate(*statement.arguments[1].value, &step.read)
                             : Value::Integer(1);
    const std::optional<int> cell = Locate(target);
    if (fault_)
        return step;
    const Outcome changed =
        Binary(statement.procedure == Procedure::Inc ? Operator::Add : Operator::Subtract,
               cells_[std::size_t(*cell)], amount, Precision::Double);
    if (const QString* fault = std::get_if<QString>(&changed))
        fault_ = Fault{*fault, target.at};
    else
        Store(*cell, std::get<Value>(changed), target, step.written);
    return step;
}

Value Machine::Checked(const Outcome& outcome, Position at)
{
    if (const QString* fault = std::get_if<QString>(&outcome)) {
        fault_ = Fault{*fault, at};
        return {};
    }
    return std::get<Value>(outcome);
}

Value Machine::Evaluate(const Expression& expression, std::vector<Access>* read)
{
    if (fault_)
        return {};
    if (expression.constant)
        return *expression.constant;
    switch (expression.kind) {
    case Expression::Kind::Name:
    case Expression::Kind::Element: {
        const std::optional<int> cell = Locate(expression);
        if (!cell)
            return {};
        if (read)
            read->push_back(Accessed(expression, *cell));
        return cells_[std::size_t(*cell)];
    }
    case Expression::Kind::Unary: {
        const Value operand = Evaluate(*expression.operands[0], read);
        return fault_ ? Value()
                      : Checked(Unary(expression.op, operand, expression.precision), expression.at);
    }
    case Expression::Kind::Binary: {
        const Value left = Evaluate(*expression.operands[0], read);
        // and, or of conditions stop as soon as the result is known, as Free Pascal's
        // default {$B-}: while (i <= n) and (m[i] <> x) never reads m[n + 1].
        if (left.type == Type::Boolean) {
            if (expression.op == Operator::And && !left.IsTrue())
                return left;
            if (expression.op == Operator::Or && left.IsTrue())
                return left;
        }
        const Value right = Evaluate(*expression.operands[1], read);
        return fault_ ? Value()
                      : Checked(Binary(expression.op, left, right, expression.precision),
                                expression.at);
    }
    case Expression::Kind::Call: {
        const Value argument = Evaluate(*expression.operands[0], read);
        if (fault_)
            return {};
        if (expression.function == Function::Random)
            return Draw(expression, argument);
        return Checked(Call(expression.function, argument, expression.precision,
                            expression.operands[0]->narrow),
                       expression.at);
    }
    case Expression::Kind::Literal:
        break;
    }
    return expression.literal;
}

// random(n) for n > 0 draws from 0 to n - 1; Free Pascal's random(0) is 0 and random(-n)
// is minus random(n).
Value Machine::Draw(const Expression& call, const Value& range)
{
    const Outcome argument = Stored(range, Type::Integer);
    if (const QString* fault = std::get_if<QString>(&argument)) {
        fault_ = Fault{*fault, call.operands[0]->at};
        return {};
    }
    if (range.integer == 0)
        return Value::Integer(0);
    const int bound =
        int(std::min<std::int64_t>(std::abs(range.integer), std::numeric_limits<int>::max()));
    const int drawn = random_->Random(bound);
    if (drawn < 0 || drawn >= bound) {
        fault_ = Fault{QStringLiteral("значение %1 не подходит для random(%2): нужно от 0 до %3")
                           .arg(drawn)
                           .arg(bound)
                           .arg(bound - 1),
                       call.at};
        return {};
    }
    return Value::Integer(range.integer < 0 ? -drawn : drawn);
}

std::optional<int> Machine::Locate(const Expression& designator)
{
    const Variable& variable = program_->variables[std::size_t(designator.variable)];
    if (designator.kind != Expression::Kind::Element)
        return variable.firstCell;
    // What an index reads is not marked: the element it picks is.
    const Expression& indexExpression = *designator.operands[0];
    const Value index = Evaluate(indexExpression, nullptr);
    if (fault_)
        return std::nullopt;
    if (index.integer < variable.low || index.integer > variable.high) {
        fault_ = Fault{QStringLiteral("индекс %1 вне границ массива %2[%3..%4]")
                           .arg(index.integer)
                           .arg(variable.name)
                           .arg(variable.low)
                           .arg(variable.high),
                       indexExpression.at};
        return std::nullopt;
    }
    return variable.firstCell + int(index.integer - variable.low);
}

void Machine::Store(int cell, const Value& value, const Expression& designator,
                    std::vector<Access>& written)
{
    const Variable& variable = program_->variables[std::size_t(designator.variable)];
    const Outcome stored = Stored(value, variable.type);
    if (const QString* fault = std::get_if<QString>(&stored)) {
        fault_ = Fault{*fault, designator.at};
        return;
    }
    cells_[std::size_t(cell)] = std::get<Value>(stored);
    written_[std::size_t(cell)] = true;
    written.push_back(Accessed(designator, cell));
}

Access Machine::Accessed(const Expression& designator, int cell) const
{
    const Variable& variable = program_->variables[std::size_t(designator.variable)];
    return {{designator.variable, cell - variable.firstCell},
            ::CellText(cells_[std::size_t(cell)])};
}

bool Machine::InLoop() const
{
    return std::any_of(stack_.begin(), stack_.end(),
                       [](const Activation& activation) { return IsLoop(*activation.statement); });
}

// The innermost running loop is blue; each if whose branch runs colours its condition and
// branches, the inner ones over the outer ones, and a while or until test its own line.
void Machine::Mark(Step& step) const
{
    for (auto activation = stack_.rbegin(); activation != stack_.rend(); ++activation)
        if (IsLoop(*activation->statement)) {
            step.loop = {activation->statement->at.line, activation->statement->lastLine};
            break;
        }
    std::vector<LineInk> inks;
    for (const Activation& activation : stack_) {
        const Statement& statement = *activation.statement;
        if (statement.kind != Statement::Kind::If || !activation.verdict)
            continue;
        inks.push_back({{statement.then->at.line, statement.then->lastLine}, Ink::Green});
        if (statement.otherwise)
            inks.push_back(
                {{statement.otherwise->at.line, statement.otherwise->lastLine}, Ink::Maroon});
        inks.push_back({{statement.at.line, statement.at.line},
                        *activation.verdict ? Ink::Green : Ink::Maroon});
    }
    step.inks.insert(step.inks.begin(), inks.begin(), inks.end());
}
