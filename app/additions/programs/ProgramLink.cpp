#include "additions/programs/ProgramLink.h"

#include <QByteArray>
#include <QtEndian>

namespace
{

constexpr auto base64 = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

// A program is a few kilobytes; a code that claims more is damaged, and is not unpacked.
constexpr quint32 largestText = 1 << 20;

// qUncompress says why damaged data cannot be unpacked on the message log: a damaged link
// gets the program's own message, and nothing else.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

QString ProgramCode(const QString& text)
{
    return QString::fromLatin1(qCompress(text.toUtf8(), 9).toBase64(base64));
}

std::optional<QString> ProgramOfCode(const QString& code)
{
    const auto decoded = QByteArray::fromBase64Encoding(
        code.toLatin1(), base64 | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() < 4 ||
        qFromBigEndian<quint32>(decoded.decoded.constData()) > largestText)
        return std::nullopt;
    const QtMessageHandler before = qInstallMessageHandler(Quiet);
    const QByteArray text = qUncompress(decoded.decoded);
    qInstallMessageHandler(before);
    if (text.isEmpty())
        return std::nullopt;
    return QString::fromUtf8(text);
}
