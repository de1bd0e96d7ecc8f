#include "program/SourceText.h"

#include <QStringDecoder>
#include <array>

namespace
{

// Windows-1251 from 0x80 to 0xBF; from 0xC0 on it is А to я in order. Qt Core has no
// Windows-1251 codec of its own where it is built without ICU (Windows, the browser).
// 0x98 is unassigned and kept as the control character of the same number.
constexpr std::array<char16_t, 64> windows1251 = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

QString FromWindows1251(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x80)
            text += QChar(code);
        else if (code < 0xC0)
            text += QChar(windows1251[code - 0x80]);
        else
            text += QChar(char16_t(0x0410 + code - 0xC0));
    }
    return text;
}

} // namespace

SourceText SourceText::Decode(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder drops the mark.
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return {text, bytes.startsWith("\xEF\xBB\xBF") ? Encoding::Utf8WithMark : Encoding::Utf8};
    return {FromWindows1251(bytes), Encoding::Windows1251};
}

qsizetype SourceText::Length(const QString& part) const
{
    return encoding == Encoding::Utf8 ? part.toUtf8().size() : part.size();
}
