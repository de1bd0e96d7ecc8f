#include "program/Format.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{

// Free Pascal formats reals in a string of at most 255 characters.
constexpr int widestText = 255;
constexpr int mostDecimals = 216;

// A real's significant decimal digits and where the decimal point stands among them: the
// value is 0.d1d2d3... times 10 to the power `point`.
struct Digits {
    std::vector<int> digits;
    int point = 0;
};

// A whole number as decimal limbs of nine digits, the least significant first: enough to
// write out any binary fraction exactly.
class DecimalNumber
{
public:
    explicit DecimalNumber(std::uint64_t value)
    {
        do {
            limbs_.push_back(std::uint32_t(value % base));
            value /= base;
        } while (value != 0);
    }

    void Multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = std::uint64_t(limb) * factor + carry;
            limb = std::uint32_t(product % base);
            carry = product / base;
        }
        while (carry != 0) {
            limbs_.push_back(std::uint32_t(carry % base));
            carry /= base;
        }
    }

    // Multiplies by factor to the power `times`, in steps that keep each product in 64 bits.
    void MultiplyByPower(std::uint32_t factor, int times, std::uint32_t largestStep, int stepTimes)
    {
        for (; times >= stepTimes; times -= stepTimes)
            Multiply(largestStep);
        for (; times > 0; --times)
            Multiply(factor);
    }

    std::string Text() const
    {
        std::string text = std::to_string(limbs_.back());
        for (auto limb = limbs_.rbegin() + 1; limb != limbs_.rend(); ++limb) {
            const std::string part = std::to_string(*limb);
            text += std::string(9 - part.size(), '0') + part;
        }
        return text;
    }

private:
    static constexpr std::uint32_t base = 1000000000;
    std::vector<std::uint32_t> limbs_;
};

// The exact decimal expansion of a positive finite value: a binary fraction always ends.
Digits ExactDigits(long double magnitude)
{
    int exponent = 0;
    const long double fraction = std::frexp(magnitude, &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    exponent -= 64;
    DecimalNumber number(mantissa);
    int point = 0;
    if (exponent >= 0) {
        number.MultiplyByPower(2, exponent, 1u << 31, 31);
    } else {
        // m / 2^k = m * 5^k / 10^k
        number.MultiplyByPower(5, -exponent, 1220703125, 13);
        point = exponent;
    }
    const std::string text = number.Text();
    Digits result;
    result.point = int(text.size()) + point;
    const std::size_t last = text.find_last_not_of('0');
    for (std::size_t k = 0; k <= last; ++k)
        result.digits.push_back(text[k] - '0');
    return result;
}

enum class Rounding { HalfToEven, HalfUp };

// Free Pascal's digits of a value just below a half are often ...4999..98: rounding for the
// width, it takes a 4 followed by nothing but nines up to a second-last digit of 8 or 9 for
// a half.
bool NearlyAHalf(const std::vector<int>& digits, int count)
{
    const int have = int(digits.size());
    return digits[std::size_t(count)] == 4 && count < have - 3 &&
           digits[std::size_t(have - 2)] >= 8 &&
           std::all_of(digits.begin() + count + 1, digits.begin() + have - 2,
                       [](int digit) { return digit == 9; });
}

// Keeps `count` digits, rounding the rest away; a carry out of the first digit moves the
// point. Zeros that rounding up leaves at the end are dropped, as Free Pascal drops them.
void Round(Digits& number, int count, Rounding rounding)
{
    std::vector<int>& digits = number.digits;
    if (count >= int(digits.size()))
        return;
    const int next = digits[std::size_t(count)];
    bool up = false;
    if (rounding == Rounding::HalfToEven) {
        const bool beyondHalf = std::any_of(digits.begin() + count + 1, digits.end(),
                                            [](int digit) { return digit != 0; });
        const bool odd = count > 0 && digits[std::size_t(count - 1)] % 2 == 1;
        up = next > 5 || (next == 5 && (beyondHalf || odd));
    } else {
        up = next >= 5 || NearlyAHalf(digits, count);
    }
    digits.resize(std::size_t(count));
    if (!up)
        return;
    while (!digits.empty()) {
        if (++digits.back() < 10)
            return;
        digits.pop_back();
    }
    digits = {1};
    ++number.point;
}

// The digits Free Pascal works with: the value's first significant digits (10 for single, 17
// for double, 21 for extended), rounded half to even. It pads them with zeros up to that
// count, except for a value from 4 to 2^126, whose digits it takes as they are (it scales
// every other value by a power of ten first).
Digits SignificantDigits(long double magnitude, int count)
{
    Digits number = ExactDigits(magnitude);
    const int exact = int(number.digits.size());
    if (exact > count) {
        Round(number, count, Rounding::HalfToEven);
        return number;
    }
    const int binaryExponent = std::ilogb(magnitude);
    const bool unscaled = binaryExponent >= 2 && binaryExponent <= 125;
    number.digits.resize(std::size_t(unscaled ? std::max(number.point, exact) : count), 0);
    return number;
}

QString Spaces(int count)
{
    return count > 0 ? QString(count, u' ') : QString();
}

QString DigitText(const std::vector<int>& digits, std::size_t from, std::size_t count)
{
    QString text;
    for (std::size_t k = from; k < from + count; ++k)
        text += QChar(u'0' + digits[k]);
    return text;
}

// write(x:width:decimals); empty when the text would not fit in 255 characters.
QString Fixed(bool minus, Digits number, int width, int decimals)
{
    const int cut = number.point + decimals;
    if (cut < 0)
        number.digits.clear();
    else
        Round(number, cut, Rounding::HalfUp);
    const int have = int(number.digits.size());
    const int point = number.point;
    int before = point, zerosBefore = 0;
    if (point <= 0 || have == 0) {
        before = 0;
        zerosBefore = 1;
    } else if (point > have) {
        before = have;
        zerosBefore = point - have;
    }
    const int zerosAfter = std::min(point < 0 ? -point : 0, decimals);
    const int after = have - before;
    const int zerosTail = decimals - after - zerosAfter;
    int length = int(minus) + before + zerosBefore;
    if (decimals > 0)
        length += zerosAfter + after + zerosTail + 1;
    if (length > widestText)
        return {};
    QString text = Spaces(std::min(width - length, widestText - length));
    if (minus)
        text += u'-';
    text += DigitText(number.digits, 0, std::size_t(before)) + QString(zerosBefore, u'0');
    if (decimals != 0)
        text += u'.' + QString(zerosAfter, u'0') +
                DigitText(number.digits, std::size_t(before), std::size_t(after)) +
                QString(zerosTail, u'0');
    return text;
}

// write(x) and write(x:width): one digit, the point, the rest, and the exponent.
QString Exponential(bool minus, Digits number, int shown, int exponentDigits, int width)
{
    Round(number, shown, Rounding::HalfUp);
    const std::vector<int>& digits = number.digits;
    const int exponent = digits.empty() ? 0 : number.point - 1;
    QString power = QString::number(std::abs(exponent));
    power = QString(std::max(0, exponentDigits - int(power.size())), u'0') + power;
    const int length = 1 + shown + (shown > 1 ? 1 : 0) + 2 + int(power.size());
    QString text = Spaces(std::min(width - length, widestText - length));
    text += minus ? u'-' : u' ';
    text += digits.empty() ? QChar(u'0') : QChar(u'0' + digits[0]);
    if (shown > 1)
        text += u'.';
    const std::size_t fraction = std::min(digits.size(), std::size_t(shown));
    if (fraction > 1)
        text += DigitText(digits, 1, fraction - 1);
    text += QString(shown - std::max<int>(1, int(fraction)), u'0');
    text += u'E';
    text += exponent < 0 ? u'-' : u'+';
    return text + power;
}

struct RealFormat {
    int digits, exponentDigits;
};

RealFormat FormatOf(Precision precision)
{
    switch (precision) {
    case Precision::Single:
        return {10, 2};
    case Precision::Double:
        return {17, 3};
    case Precision::Extended:
        break;
    }
    return {21, 4};
}

} // namespace

QString Padded(const QString& text, qsizetype length, int width)
{
    return Spaces(int(std::min<qsizetype>(width, widestText) - length)) + text;
}

QString FormatInteger(std::int64_t value, int width)
{
    const QString text = QString::number(value);
    return Padded(text, text.size(), width);
}

QString FormatBoolean(bool value, int width)
{
    const QString text = value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    return Padded(text, text.size(), width);
}

QString FormatReal(long double value, Precision precision, int width, int decimals)
{
    decimals = std::min(decimals, mostDecimals);
    if (width <= noWidth)
        width = -1;
    else
        width = std::clamp(width, 0, widestText);
    const RealFormat format = FormatOf(precision);
    int shown = format.digits;
    if (width >= 0)
        shown = std::clamp(width - 4 - format.exponentDigits, 2, format.digits);
    const bool minus = std::signbit(value);
    if (!std::isfinite(value)) {
        const QString special = std::isnan(value)
                                    ? QStringLiteral("Nan")
                                    : (minus ? QStringLiteral("-Inf") : QStringLiteral("+Inf"));
        const int least = format.digits + format.exponentDigits + 4;
        return Padded(special, special.size(), width < 0 ? least : width);
    }
    const long double magnitude = std::fabs(value);
    Digits number{{}, 1};
    if (magnitude != 0)
        number = SignificantDigits(magnitude, format.digits);
    if (decimals >= 0) {
        const QString fixed = Fixed(minus, number, width, decimals);
        if (!fixed.isEmpty())
            return fixed;
    }
    return Exponential(minus, number, shown, format.exponentDigits, width);
}

QString CellText(const Value& value)
{
    switch (value.type) {
    case Type::Integer:
        return QString::number(value.integer);
    case Type::Boolean:
        return value.IsTrue() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case Type::String:
        break;
    case Type::Real: {
        QString text = FormatReal(value.real, Precision::Double, 0, 3);
        while (text.endsWith(u'0') && text.at(text.size() - 2) != u'.')
            text.chop(1);
        if (text.size() <= 10)
            return text;
        return FormatReal(value.real, Precision::Double, 10).trimmed();
    }
    }
    return {};
}
