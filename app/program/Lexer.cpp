#include "program/Lexer.h"

#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

namespace
{

// Free Pascal's reserved words in objfpc mode that a program of the arrays topic may meet;
// the parser says which of them are not supported yet.
const QSet<QString>& Keywords()
{
    static const QSet<QString> words = {
        QStringLiteral("and"),        QStringLiteral("array"),
        QStringLiteral("asm"),        QStringLiteral("begin"),
        QStringLiteral("case"),       QStringLiteral("class"),
        QStringLiteral("const"),      QStringLiteral("constructor"),
        QStringLiteral("destructor"), QStringLiteral("div"),
        QStringLiteral("do"),         QStringLiteral("downto"),
        QStringLiteral("else"),       QStringLiteral("end"),
        QStringLiteral("except"),     QStringLiteral("file"),
        QStringLiteral("finally"),    QStringLiteral("for"),
        QStringLiteral("function"),   QStringLiteral("goto"),
        QStringLiteral("if"),         QStringLiteral("implementation"),
        QStringLiteral("in"),         QStringLiteral("inherited"),
        QStringLiteral("inline"),     QStringLiteral("interface"),
        QStringLiteral("label"),      QStringLiteral("mod"),
        QStringLiteral("nil"),        QStringLiteral("not"),
        QStringLiteral("object"),     QStringLiteral("of"),
        QStringLiteral("on"),         QStringLiteral("or"),
        QStringLiteral("packed"),     QStringLiteral("procedure"),
        QStringLiteral("program"),    QStringLiteral("property"),
        QStringLiteral("raise"),      QStringLiteral("record"),
        QStringLiteral("repeat"),     QStringLiteral("set"),
        QStringLiteral("shl"),        QStringLiteral("shr"),
        QStringLiteral("string"),     QStringLiteral("then"),
        QStringLiteral("to"),         QStringLiteral("try"),
        QStringLiteral("type"),       QStringLiteral("unit"),
        QStringLiteral("until"),      QStringLiteral("uses"),
        QStringLiteral("var"),        QStringLiteral("while"),
        QStringLiteral("with"),       QStringLiteral("xor")};
    return words;
}

bool IsLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

class Lexer
{
public:
    explicit Lexer(const QString& text) : text_(text) {}

    Lexed Run()
    {
        Lexed lexed;
        while (!lexed.error) {
            lexed.error = SkipBlanksAndComments();
            if (lexed.error)
                break;
            Token token;
            token.at = Here();
            const qsizetype start = position_;
            if (position_ >= text_.size()) {
                lexed.tokens.push_back(token);
                break;
            }
            lexed.error = Next(token);
            token.spelling = text_.mid(start, position_ - start);
            lexed.tokens.push_back(token);
        }
        return lexed;
    }

private:
    QChar Peek(qsizetype ahead = 0) const
    {
        return position_ + ahead < text_.size() ? text_[position_ + ahead] : QChar();
    }

    Position Here() const { return {line_, int(position_ - lineStart_) + 1}; }

    void Advance()
    {
        if (text_[position_] == u'\n') {
            ++line_;
            lineStart_ = position_ + 1;
        }
        ++position_;
    }

    // Comments nest in objfpc mode, each kind within its own kind.
    std::optional<Diagnostic> SkipComment(const QString& open, const QString& close)
    {
        const Position at = Here();
        int depth = 0;
        while (position_ < text_.size()) {
            if (QStringView(text_).mid(position_, open.size()) == open) {
                ++depth;
                for (qsizetype k = 0; k < open.size(); ++k)
                    Advance();
            } else if (QStringView(text_).mid(position_, close.size()) == close) {
                for (qsizetype k = 0; k < close.size(); ++k)
                    Advance();
                if (--depth == 0)
                    return std::nullopt;
            } else {
                Advance();
            }
        }
        return Diagnostic{at, QStringLiteral("комментарий не закрыт: нет «%1»").arg(close)};
    }

    std::optional<Diagnostic> SkipBlanksAndComments()
    {
        while (position_ < text_.size()) {
            const QChar c = Peek();
            if (c.isSpace()) {
                Advance();
            } else if (c == u'{') {
                if (auto error = SkipComment(QStringLiteral("{"), QStringLiteral("}")))
                    return error;
            } else if (c == u'(' && Peek(1) == u'*') {
                if (auto error = SkipComment(QStringLiteral("(*"), QStringLiteral("*)")))
                    return error;
            } else if (c == u'/' && Peek(1) == u'/') {
                while (position_ < text_.size() && Peek() != u'\n')
                    Advance();
            } else {
                break;
            }
        }
        return std::nullopt;
    }

    std::optional<Diagnostic> Next(Token& token)
    {
        const QChar c = Peek();
        if (IsLetter(c))
            return Word(token);
        if (IsDigit(c))
            return Number(token);
        if (c == u'\'')
            return String(token);
        return Symbol(token);
    }

    std::optional<Diagnostic> Word(Token& token)
    {
        const qsizetype start = position_;
        while (IsLetter(Peek()) || IsDigit(Peek()))
            Advance();
        token.text = text_.mid(start, position_ - start).toLower();
        token.kind = Keywords().contains(token.text) ? Token::Kind::Keyword : Token::Kind::Name;
        return std::nullopt;
    }

    std::optional<Diagnostic> Number(Token& token)
    {
        const qsizetype start = position_;
        while (IsDigit(Peek()))
            Advance();
        bool real = false;
        // "1..5" is a range: the point belongs to "..".
        if (Peek() == u'.' && IsDigit(Peek(1))) {
            real = true;
            Advance();
            while (IsDigit(Peek()))
                Advance();
        }
        if ((Peek() == u'e' || Peek() == u'E') &&
            (IsDigit(Peek(1)) || ((Peek(1) == u'+' || Peek(1) == u'-') && IsDigit(Peek(2))))) {
            real = true;
            Advance();
            Advance();
            while (IsDigit(Peek()))
                Advance();
        }
        const QString text = text_.mid(start, position_ - start);
        if (real) {
            token.kind = Token::Kind::Real;
            const std::optional<long double> value = ReadReal(text);
            if (!value || !std::isfinite(*value))
                return Diagnostic{token.at, QStringLiteral("число %1 слишком большое").arg(text)};
            token.real = *value;
            token.precision = LiteralPrecision(*value);
            return std::nullopt;
        }
        token.kind = Token::Kind::Integer;
        bool fits = false;
        token.integer = text.toLongLong(&fits);
        if (!fits)
            return Diagnostic{token.at, QStringLiteral("число %1 слишком большое").arg(text)};
        return std::nullopt;
    }

    std::optional<Diagnostic> String(Token& token)
    {
        token.kind = Token::Kind::String;
        Advance();
        while (true) {
            if (position_ >= text_.size() || Peek() == u'\n')
                return Diagnostic{token.at, QStringLiteral("строка не закрыта: нет «'» до конца "
                                                           "строки")};
            if (Peek() == u'\'') {
                Advance();
                if (Peek() != u'\'')
                    return std::nullopt;
            }
            token.text += Peek();
            Advance();
        }
    }

    std::optional<Diagnostic> Symbol(Token& token)
    {
        static const QStringList pairs = {QStringLiteral(":="), QStringLiteral("<="),
                                          QStringLiteral(">="), QStringLiteral("<>"),
                                          QStringLiteral("..")};
        token.kind = Token::Kind::Symbol;
        for (const QString& pair : pairs)
            if (QStringView(text_).mid(position_, 2) == pair) {
                token.text = pair;
                Advance();
                Advance();
                return std::nullopt;
            }
        static const QString singles = QStringLiteral("+-*/=<>()[],;:.^@");
        const QChar c = Peek();
        if (c == u'$')
            return Diagnostic{token.at, QStringLiteral("шестнадцатеричные числа ($FF) пока не "
                                                       "поддерживаются")};
        if (c == u'#')
            return Diagnostic{token.at,
                              QStringLiteral("коды символов (#13) пока не поддерживаются")};
        if (!singles.contains(c))
            return Diagnostic{token.at, QStringLiteral("недопустимый символ «%1»").arg(c)};
        token.text = c;
        Advance();
        return std::nullopt;
    }

    const QString& text_;
    qsizetype position_ = 0;
    qsizetype lineStart_ = 0;
    int line_ = 1;
};

} // namespace

Lexed Lex(const QString& text)
{
    return Lexer(text).Run();
}

std::optional<long double> ReadReal(const QString& text)
{
    static const QRegularExpression real(
        QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    if (!real.match(text).hasMatch())
        return std::nullopt;
    std::istringstream stream(text.toStdString());
    stream.imbue(std::locale::classic());
    long double value = 0;
    stream >> value;
    // A stream that overflows reports failure; Free Pascal's reading overflows too.
    if (stream.fail())
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> ReadInteger(const QString& token)
{
    QStringView digits(token);
    const bool minus = digits.startsWith(u'-');
    if (minus || digits.startsWith(u'+'))
        digits = digits.mid(1);
    int base = 10;
    if (!digits.isEmpty()) {
        const QChar prefix = digits.front();
        base = prefix == u'$' ? 16 : (prefix == u'%' ? 2 : (prefix == u'&' ? 8 : 10));
        if (base != 10)
            digits = digits.mid(1);
    }
    bool ok = false;
    const qulonglong magnitude = digits.toULongLong(&ok, base);
    if (!ok || digits.startsWith(u'+') || digits.startsWith(u'-'))
        return std::nullopt;
    constexpr auto largest = qulonglong(std::numeric_limits<std::int64_t>::max());
    if (magnitude > largest + (minus ? 1 : 0))
        return std::nullopt;
    return minus ? std::int64_t(0 - magnitude) : std::int64_t(magnitude);
}

Precision LiteralPrecision(long double value)
{
    // Measured: 2.5 is single, 1e20 (exact in double) and 0.1 are extended.
    return static_cast<float>(value) == value ? Precision::Single : Precision::Extended;
}
