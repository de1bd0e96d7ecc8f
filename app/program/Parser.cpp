#include "program/Parser.h"

#include <QHash>
#include <QSet>

namespace
{

// Deeper than any program a pupil writes, and shallow enough for the stack of every platform.
constexpr int deepestNesting = 100;
constexpr int deepestExpression = 1000;

// Reserved words of Pascal beyond the arrays topic, with what to say about them.
QString Unsupported(const QString& word)
{
    static const QHash<QString, QString> texts = {
        {QStringLiteral("procedure"), QStringLiteral("процедуры пока не поддерживаются")},
        {QStringLiteral("function"), QStringLiteral("функции пока не поддерживаются")},
        {QStringLiteral("case"), QStringLiteral("оператор case пока не поддерживается")},
        {QStringLiteral("goto"), QStringLiteral("goto и метки пока не поддерживаются")},
        {QStringLiteral("label"), QStringLiteral("goto и метки пока не поддерживаются")},
        {QStringLiteral("uses"), QStringLiteral("модули (uses) пока не поддерживаются")},
        {QStringLiteral("type"), QStringLiteral("объявления типов (type) пока не поддерживаются")},
        {QStringLiteral("record"), QStringLiteral("записи (record) пока не поддерживаются")},
        {QStringLiteral("string"), QStringLiteral("строковые переменные пока не поддерживаются")},
        {QStringLiteral("set"), QStringLiteral("множества (set) пока не поддерживаются")},
        {QStringLiteral("file"), QStringLiteral("файлы пока не поддерживаются")},
        {QStringLiteral("with"), QStringLiteral("оператор with пока не поддерживается")}};
    return texts.value(word, QStringLiteral("«%1» пока не поддерживается").arg(word));
}

class Parser
{
public:
    explicit Parser(const std::vector<Token>& tokens) : tokens_(tokens) {}

    Parsed Run()
    {
        Parsed parsed;
        ParseProgram(parsed.program);
        parsed.error = error_;
        return parsed;
    }

private:
    const Token& Current() const { return tokens_[std::min(next_, tokens_.size() - 1)]; }
    const Token& Ahead() const { return tokens_[std::min(next_ + 1, tokens_.size() - 1)]; }
    bool Failed() const { return error_.has_value(); }

    void Fail(Position at, const QString& text)
    {
        if (!error_)
            error_ = Diagnostic{at, text};
    }

    static QString Shown(const Token& token)
    {
        switch (token.kind) {
        case Token::Kind::End:
            return QStringLiteral("конец программы");
        case Token::Kind::String:
            return QStringLiteral("строка «%1»").arg(token.spelling);
        default:
            return QStringLiteral("«%1»").arg(token.spelling);
        }
    }

    // «ожидалось «do», а найдено «writeln»»
    void Expected(const QString& what)
    {
        const Token& found = Current();
        if (found.kind == Token::Kind::Keyword && !IsPascalWord(found.text))
            return Fail(found.at, Unsupported(found.text));
        Fail(found.at, QStringLiteral("ожидалось %1, а найдено %2").arg(what, Shown(found)));
    }

    // The reserved words of the supported language, which the parser meets in place.
    static bool IsPascalWord(const QString& word)
    {
        static const QStringList words = {
            QStringLiteral("and"),     QStringLiteral("array"),  QStringLiteral("begin"),
            QStringLiteral("const"),   QStringLiteral("div"),    QStringLiteral("do"),
            QStringLiteral("downto"),  QStringLiteral("else"),   QStringLiteral("end"),
            QStringLiteral("for"),     QStringLiteral("if"),     QStringLiteral("mod"),
            QStringLiteral("not"),     QStringLiteral("of"),     QStringLiteral("or"),
            QStringLiteral("program"), QStringLiteral("repeat"), QStringLiteral("then"),
            QStringLiteral("to"),      QStringLiteral("until"),  QStringLiteral("var"),
            QStringLiteral("while"),   QStringLiteral("xor")};
        return words.contains(word);
    }

    bool AtKeyword(const char* word) const { return Current().Is(Token::Kind::Keyword, word); }
    bool AtSymbol(const char* symbol) const { return Current().Is(Token::Kind::Symbol, symbol); }

    bool Accept(Token::Kind kind, const char* text)
    {
        if (!Current().Is(kind, text))
            return false;
        ++next_;
        return true;
    }

    bool Expect(Token::Kind kind, const char* text)
    {
        if (Failed())
            return false;
        if (Accept(kind, text))
            return true;
        Expected(QStringLiteral("«%1»").arg(QLatin1String(text)));
        return false;
    }

    bool ExpectSymbol(const char* symbol) { return Expect(Token::Kind::Symbol, symbol); }
    bool ExpectKeyword(const char* word) { return Expect(Token::Kind::Keyword, word); }

    std::optional<Token> ExpectName()
    {
        if (Failed())
            return std::nullopt;
        if (Current().kind != Token::Kind::Name) {
            Expected(QStringLiteral("имя"));
            return std::nullopt;
        }
        return tokens_[next_++];
    }

    // Counts the nesting of statements and brackets, so that deep nesting gets a message
    // instead of exhausting the stack.
    class Nesting
    {
    public:
        Nesting(Parser& parser, Position at) : parser_(parser)
        {
            if (++parser_.nesting_ > deepestNesting)
                parser_.Fail(at, QStringLiteral("слишком глубокая вложенность"));
        }
        ~Nesting() { --parser_.nesting_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        Parser& parser_;
    };

    void ParseProgram(ProgramSyntax& program)
    {
        if (Accept(Token::Kind::Keyword, "program")) {
            ExpectName();
            // program name(input, output); as old textbooks write it
            if (!Failed() && Accept(Token::Kind::Symbol, "(")) {
                do
                    ExpectName();
                while (!Failed() && Accept(Token::Kind::Symbol, ","));
                ExpectSymbol(")");
            }
            ExpectSymbol(";");
        }
        while (!Failed()) {
            if (Accept(Token::Kind::Keyword, "const"))
                ParseConstants(program.constants);
            else if (Accept(Token::Kind::Keyword, "var"))
                ParseVariables(program.variables);
            else
                break;
        }
        if (Failed())
            return;
        if (!AtKeyword("begin"))
            return Expected(QStringLiteral("«begin»"));
        program.body = ParseStatement();
        if (Failed())
            return;
        program.end = tokens_[next_ - 1].at;
        ExpectSymbol(".");
    }

    void ParseConstants(std::vector<Declaration>& constants)
    {
        do {
            std::optional<Token> name = ExpectName();
            if (name && AtSymbol(":"))
                return Fail(Current().at, QStringLiteral("типизированные константы пока не "
                                                         "поддерживаются: пишите const %1 = …;")
                                              .arg(name->spelling));
            if (!name || !ExpectSymbol("="))
                return;
            Declaration constant{name->at, name->spelling, ParseExpression(), nullptr};
            constants.push_back(std::move(constant));
            ExpectSymbol(";");
        } while (!Failed() && Current().kind == Token::Kind::Name);
    }

    void ParseVariables(std::vector<Declaration>& variables)
    {
        do {
            std::vector<Token> names;
            do {
                if (std::optional<Token> name = ExpectName())
                    names.push_back(*name);
            } while (!Failed() && Accept(Token::Kind::Symbol, ","));
            if (!ExpectSymbol(":"))
                return;
            std::shared_ptr<TypeSyntax> type = ParseType();
            for (const Token& name : names)
                variables.push_back({name.at, name.spelling, nullptr, type});
            ExpectSymbol(";");
        } while (!Failed() && Current().kind == Token::Kind::Name);
    }

    std::shared_ptr<TypeSyntax> ParseType()
    {
        auto type = std::make_shared<TypeSyntax>();
        type->at = Current().at;
        if (Accept(Token::Kind::Keyword, "array")) {
            type->array = true;
            if (AtKeyword("of"))
                return Fail(Current().at, QStringLiteral("динамические массивы пока не "
                                                         "поддерживаются: укажите границы, "
                                                         "например array[1..10] of integer")),
                       type;
            if (!ExpectSymbol("["))
                return type;
            type->low = ParseExpression();
            ExpectSymbol("..");
            type->high = ParseExpression();
            if (!Failed() && AtSymbol(","))
                Fail(Current().at, QStringLiteral("двумерные массивы пока не поддерживаются"));
            ExpectSymbol("]");
            ExpectKeyword("of");
            if (!Failed() && AtKeyword("array"))
                Fail(Current().at, QStringLiteral("двумерные массивы пока не поддерживаются"));
        }
        if (std::optional<Token> name = ExpectName()) {
            type->name = name->spelling;
            type->at = type->array ? type->at : name->at;
            static const QHash<QString, Type> types = {{QStringLiteral("integer"), Type::Integer},
                                                       {QStringLiteral("real"), Type::Real},
                                                       {QStringLiteral("boolean"), Type::Boolean}};
            // Checked here rather than by the checker, so that a wrong type is reported
            // before an error further down, in the order of the text.
            if (types.contains(name->text))
                type->type = types.value(name->text);
            else if (IsUnsupportedStandardName(name->text))
                Fail(name->at, QStringLiteral("тип «%1» пока не поддерживается: используйте "
                                              "integer, real или boolean")
                                   .arg(name->spelling));
            else
                Fail(name->at, QStringLiteral("неизвестный тип «%1»").arg(name->spelling));
        }
        return type;
    }

    // Statements up to one of the words that end a list (end, until).
    void ParseStatements(std::vector<std::unique_ptr<Statement>>& statements)
    {
        statements.push_back(ParseStatement());
        while (!Failed() && Accept(Token::Kind::Symbol, ";"))
            statements.push_back(ParseStatement());
    }

    std::unique_ptr<Statement> ParseStatement()
    {
        auto statement = std::make_unique<Statement>();
        const Token& first = Current();
        statement->at = first.at;
        Nesting nesting(*this, first.at);
        if (Failed())
            return statement;
        if (first.kind == Token::Kind::Keyword) {
            if (AtKeyword("begin"))
                ParseBlock(*statement);
            else if (AtKeyword("if"))
                ParseIf(*statement);
            else if (AtKeyword("for"))
                ParseFor(*statement);
            else if (AtKeyword("while"))
                ParseWhile(*statement);
            else if (AtKeyword("repeat"))
                ParseRepeat(*statement);
            else if (!IsPascalWord(first.text))
                Fail(first.at, Unsupported(first.text));
            // Else an empty statement, before end, until, else or a semicolon.
        } else if (first.kind == Token::Kind::Name) {
            ParseSimple(*statement);
        } else if (!AtSymbol(";") && first.kind != Token::Kind::End) {
            Fail(first.at, QStringLiteral("ожидался оператор, а найдено %1").arg(Shown(first)));
        }
        statement->lastLine = next_ > 0 ? tokens_[next_ - 1].at.line : first.at.line;
        if (statement->kind == Statement::Kind::Empty)
            statement->lastLine = first.at.line;
        return statement;
    }

    void ParseBlock(Statement& statement)
    {
        statement.kind = Statement::Kind::Block;
        ++next_;
        ParseStatements(statement.statements);
        if (!Failed() && AtKeyword("else"))
            return Fail(Current().at, QStringLiteral("перед «else» не ставится «;»"));
        if (!Failed() && !AtKeyword("end"))
            Expected(QStringLiteral("«;» или «end»"));
        ExpectKeyword("end");
    }

    void ParseIf(Statement& statement)
    {
        statement.kind = Statement::Kind::If;
        ++next_;
        statement.condition = ParseExpression();
        ExpectKeyword("then");
        statement.then = ParseStatement();
        // The dangling else belongs to the nearest if.
        if (!Failed() && Accept(Token::Kind::Keyword, "else"))
            statement.otherwise = ParseStatement();
    }

    void ParseFor(Statement& statement)
    {
        statement.kind = Statement::Kind::For;
        ++next_;
        if (std::optional<Token> name = ExpectName())
            statement.target = NameExpression(*name);
        ExpectSymbol(":=");
        statement.value = ParseExpression();
        if (!Failed()) {
            if (Accept(Token::Kind::Keyword, "downto"))
                statement.downto = true;
            else
                ExpectKeyword("to");
        }
        statement.limit = ParseExpression();
        ExpectKeyword("do");
        statement.body = ParseStatement();
    }

    void ParseWhile(Statement& statement)
    {
        statement.kind = Statement::Kind::While;
        ++next_;
        statement.condition = ParseExpression();
        ExpectKeyword("do");
        statement.body = ParseStatement();
    }

    void ParseRepeat(Statement& statement)
    {
        statement.kind = Statement::Kind::Repeat;
        ++next_;
        ParseStatements(statement.statements);
        if (Failed())
            return;
        if (!AtKeyword("until"))
            return Expected(QStringLiteral("«;» или «until»"));
        statement.until = Current().at;
        ++next_;
        statement.condition = ParseExpression();
    }

    // An assignment or a call of a standard procedure, both beginning with a name.
    void ParseSimple(Statement& statement)
    {
        const Token name = Current();
        if (name.text == QLatin1String("break") || name.text == QLatin1String("continue")) {
            statement.kind = name.text == QLatin1String("break") ? Statement::Kind::Break
                                                                 : Statement::Kind::Continue;
            ++next_;
            return;
        }
        const std::optional<Procedure> procedure = StandardProcedure(name.text);
        if (procedure && !Ahead().Is(Token::Kind::Symbol, ":=") &&
            !Ahead().Is(Token::Kind::Symbol, "[")) {
            ++next_;
            return ParseCall(statement, *procedure);
        }
        if (IsUnsupportedStandardName(name.text) && !Ahead().Is(Token::Kind::Symbol, ":=") &&
            !Ahead().Is(Token::Kind::Symbol, "["))
            return Fail(name.at, QStringLiteral("«%1» пока не поддерживается").arg(name.spelling));
        statement.kind = Statement::Kind::Assign;
        statement.target = ParseDesignator();
        if (Failed())
            return;
        if (AtSymbol("=") || AtSymbol("("))
            return Fail(Current().at,
                        AtSymbol("=")
                            ? QStringLiteral("ожидалось «:=», а найдено «=»: "
                                             "присваивание пишется «:=»")
                            : QStringLiteral("неизвестная процедура «%1»").arg(name.spelling));
        ExpectSymbol(":=");
        statement.value = ParseExpression();
    }

    void ParseCall(Statement& statement, Procedure procedure)
    {
        statement.kind = Statement::Kind::Call;
        statement.procedure = procedure;
        if (!Accept(Token::Kind::Symbol, "("))
            return;
        const bool formatted = procedure == Procedure::Write || procedure == Procedure::Writeln;
        do {
            Argument argument;
            argument.value = ParseExpression();
            if (formatted && !Failed() && Accept(Token::Kind::Symbol, ":")) {
                argument.width = ParseExpression();
                if (!Failed() && Accept(Token::Kind::Symbol, ":"))
                    argument.decimals = ParseExpression();
            }
            statement.arguments.push_back(std::move(argument));
        } while (!Failed() && Accept(Token::Kind::Symbol, ","));
        ExpectSymbol(")");
    }

    std::unique_ptr<Expression> NameExpression(const Token& name)
    {
        auto expression = std::make_unique<Expression>();
        expression->kind = Expression::Kind::Name;
        expression->at = name.at;
        expression->name = name.spelling;
        return expression;
    }

    // A variable or an element of an array: x, m[i].
    std::unique_ptr<Expression> ParseDesignator()
    {
        const Token name = Current();
        ++next_;
        std::unique_ptr<Expression> expression = NameExpression(name);
        if (Accept(Token::Kind::Symbol, "[")) {
            expression->kind = Expression::Kind::Element;
            expression->operands.push_back(ParseExpression());
            if (!Failed() && AtSymbol(","))
                return Fail(Current().at,
                            QStringLiteral("двумерные массивы пока не поддерживаются")),
                       std::move(expression);
            ExpectSymbol("]");
            expression->depth = expression->operands.front()->depth + 1;
        }
        return expression;
    }

    std::unique_ptr<Expression> Operation(Operator op, Position at,
                                          std::unique_ptr<Expression> left,
                                          std::unique_ptr<Expression> right)
    {
        auto expression = std::make_unique<Expression>();
        expression->kind = right ? Expression::Kind::Binary : Expression::Kind::Unary;
        expression->op = op;
        expression->at = at;
        expression->depth = left->depth + 1;
        if (right)
            expression->depth = std::max(expression->depth, right->depth + 1);
        if (expression->depth > deepestExpression)
            Fail(at, QStringLiteral("слишком длинное выражение"));
        expression->operands.push_back(std::move(left));
        if (right)
            expression->operands.push_back(std::move(right));
        return expression;
    }

    // One level of binary operators, left to right: relations, then adding, then
    // multiplying ones, as Pascal ranks them.
    template <class Next>
    std::unique_ptr<Expression> ParseLevel(const QHash<QString, Operator>& operators, Next next)
    {
        std::unique_ptr<Expression> left = (this->*next)();
        while (!Failed()) {
            const Token& token = Current();
            const bool isOperator =
                (token.kind == Token::Kind::Symbol || token.kind == Token::Kind::Keyword) &&
                operators.contains(token.text);
            if (!isOperator)
                break;
            ++next_;
            std::unique_ptr<Expression> right = (this->*next)();
            left =
                Operation(operators.value(token.text), token.at, std::move(left), std::move(right));
        }
        return left;
    }

    std::unique_ptr<Expression> ParseExpression()
    {
        static const QHash<QString, Operator> relations = {
            {QStringLiteral("="), Operator::Equal},
            {QStringLiteral("<>"), Operator::NotEqual},
            {QStringLiteral("<"), Operator::Less},
            {QStringLiteral(">"), Operator::Greater},
            {QStringLiteral("<="), Operator::LessEqual},
            {QStringLiteral(">="), Operator::GreaterEqual}};
        return ParseLevel(relations, &Parser::ParseSum);
    }

    std::unique_ptr<Expression> ParseSum()
    {
        static const QHash<QString, Operator> adding = {{QStringLiteral("+"), Operator::Add},
                                                        {QStringLiteral("-"), Operator::Subtract},
                                                        {QStringLiteral("or"), Operator::Or},
                                                        {QStringLiteral("xor"), Operator::Xor}};
        return ParseLevel(adding, &Parser::ParseProduct);
    }

    std::unique_ptr<Expression> ParseProduct()
    {
        static const QHash<QString, Operator> multiplying = {
            {QStringLiteral("*"), Operator::Multiply},
            {QStringLiteral("/"), Operator::Divide},
            {QStringLiteral("div"), Operator::Div},
            {QStringLiteral("mod"), Operator::Mod},
            {QStringLiteral("and"), Operator::And}};
        return ParseLevel(multiplying, &Parser::ParseFactor);
    }

    std::unique_ptr<Expression> ParseFactor()
    {
        const Token& token = Current();
        Nesting nesting(*this, token.at);
        auto expression = std::make_unique<Expression>();
        expression->at = token.at;
        if (Failed())
            return expression;
        switch (token.kind) {
        case Token::Kind::Integer:
            expression->literal = Value::Integer(token.integer);
            ++next_;
            return expression;
        case Token::Kind::Real:
            expression->literal = Value::Real(token.real, token.precision);
            ++next_;
            return expression;
        case Token::Kind::String:
            expression->literal.type = Type::String;
            expression->text = token.text;
            ++next_;
            return expression;
        case Token::Kind::Name:
            return Ahead().Is(Token::Kind::Symbol, "(") ? ParseFunctionCall() : ParseDesignator();
        default:
            break;
        }
        const Position at = token.at;
        if (Accept(Token::Kind::Symbol, "(")) {
            expression = ParseExpression();
            expression->bracketed = true;
            ExpectSymbol(")");
            return expression;
        }
        if (Accept(Token::Kind::Keyword, "not"))
            return Operation(Operator::Not, at, ParseFactor(), nullptr);
        if (Accept(Token::Kind::Symbol, "-"))
            return Operation(Operator::Negate, at, ParseFactor(), nullptr);
        if (Accept(Token::Kind::Symbol, "+"))
            return Operation(Operator::Plus, at, ParseFactor(), nullptr);
        Expected(QStringLiteral("значение"));
        return expression;
    }

    std::unique_ptr<Expression> ParseFunctionCall()
    {
        auto expression = std::make_unique<Expression>();
        expression->kind = Expression::Kind::Call;
        expression->at = Current().at;
        expression->name = Current().spelling;
        next_ += 2;
        if (!Accept(Token::Kind::Symbol, ")")) {
            do {
                expression->operands.push_back(ParseExpression());
                expression->depth =
                    std::max(expression->depth, expression->operands.back()->depth + 1);
            } while (!Failed() && Accept(Token::Kind::Symbol, ","));
            ExpectSymbol(")");
        }
        return expression;
    }

    const std::vector<Token>& tokens_;
    std::size_t next_ = 0;
    int nesting_ = 0;
    std::optional<Diagnostic> error_;
};

} // namespace

bool IsUnsupportedStandardName(const QString& name)
{
    static const QSet<QString> names = {
        QStringLiteral("longint"),  QStringLiteral("int64"),    QStringLiteral("byte"),
        QStringLiteral("word"),     QStringLiteral("shortint"), QStringLiteral("smallint"),
        QStringLiteral("cardinal"), QStringLiteral("longword"), QStringLiteral("qword"),
        QStringLiteral("double"),   QStringLiteral("single"),   QStringLiteral("extended"),
        QStringLiteral("char"),     QStringLiteral("text"),     QStringLiteral("sin"),
        QStringLiteral("cos"),      QStringLiteral("arctan"),   QStringLiteral("exp"),
        QStringLiteral("ln"),       QStringLiteral("pi"),       QStringLiteral("frac"),
        QStringLiteral("int"),      QStringLiteral("ord"),      QStringLiteral("chr"),
        QStringLiteral("succ"),     QStringLiteral("pred"),     QStringLiteral("high"),
        QStringLiteral("low"),      QStringLiteral("length"),   QStringLiteral("copy"),
        QStringLiteral("pos"),      QStringLiteral("power"),    QStringLiteral("max"),
        QStringLiteral("min"),      QStringLiteral("str"),      QStringLiteral("val"),
        QStringLiteral("halt"),     QStringLiteral("exit"),     QStringLiteral("clrscr"),
        QStringLiteral("readkey"),  QStringLiteral("delay"),    QStringLiteral("eof"),
        QStringLiteral("eoln"),     QStringLiteral("sizeof"),   QStringLiteral("upcase")};
    return names.contains(name);
}

std::optional<Procedure> StandardProcedure(const QString& name)
{
    static const QHash<QString, Procedure> procedures = {
        {QStringLiteral("write"), Procedure::Write},
        {QStringLiteral("writeln"), Procedure::Writeln},
        {QStringLiteral("read"), Procedure::Read},
        {QStringLiteral("readln"), Procedure::Readln},
        {QStringLiteral("inc"), Procedure::Inc},
        {QStringLiteral("dec"), Procedure::Dec},
        {QStringLiteral("randomize"), Procedure::Randomize}};
    const auto found = procedures.find(name);
    return found != procedures.end() ? std::optional(*found) : std::nullopt;
}

Parsed Parse(const std::vector<Token>& tokens)
{
    return Parser(tokens).Run();
}
