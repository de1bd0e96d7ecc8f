#include "Unit1.h"
#include "platform/FindComponent.h"

#include <QLabel>
#include <QStringList>

namespace
{

// The button's own flag, as the key commands read it, whatever its containers say.
bool OwnEnabled(const QWidget& button)
{
    return button.isEnabledTo(button.parentWidget());
}

} // namespace

void TForm1::aStartExecute(QObject*)
{
    if (OwnEnabled(*bbStart))
        bbStartClick(nullptr);
}

void TForm1::aNextExecute(QObject*)
{
    if (OwnEnabled(*bbNext))
        bbNextClick(nullptr);
}

void TForm1::AStopExecute(QObject*)
{
    if (OwnEnabled(*bbStop))
        bbStopClick(nullptr);
}

void TForm1::aAutoExecute(QObject*)
{
    if (OwnEnabled(*bbAuto))
        bbAutoClick(nullptr);
}

// The listing as plain text, every line followed by CR LF, the last one too.
void TForm1::ACopyCodeExecute(QObject*)
{
    QStringList lines;
    for (int k = 1; k <= 18; ++k) {
        auto* line = qobject_cast<QLabel*>(FindComponent(*this, QStringLiteral("code%1").arg(k)));
        lines.append(line->text());
    }
    clipboard_.SetAsText(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}
