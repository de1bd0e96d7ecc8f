#include "platform/window/Scaling.h"

#include <QMargins>
#include <QSize>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace
{

int Scaled(int value, int multiplier, int divider)
{
    return int(std::lround(double(value) * multiplier / divider));
}

void ScaleFont(QWidget& widget, int multiplier, int divider)
{
    if (!widget.testAttribute(Qt::WA_SetFont) || widget.font().pixelSize() <= 0)
        return;
    QFont font = widget.font();
    font.setPixelSize(Scaled(font.pixelSize(), multiplier, divider));
    widget.setFont(font);
}

void ScaleChildren(QWidget& parent, int multiplier, int divider)
{
    for (QObject* object : parent.children()) {
        auto* child = qobject_cast<QWidget*>(object);
        // Qt's own inner widgets (a scroll area's viewport and bars) follow their owner.
        if (!child || child->objectName().startsWith(u"qt_"))
            continue;
        const QRect place = child->geometry();
        child->setGeometry(Scaled(place.x(), multiplier, divider),
                           Scaled(place.y(), multiplier, divider),
                           Scaled(place.width(), multiplier, divider),
                           Scaled(place.height(), multiplier, divider));
        ScaleFont(*child, multiplier, divider);
        ScaleChildren(*child, multiplier, divider);
    }
}

} // namespace

void ScaleControls(QWidget& window, int multiplier, int divider)
{
    ScaleChildren(window, multiplier, divider);
    window.setFixedSize(Scaled(window.width(), multiplier, divider),
                        Scaled(window.height(), multiplier, divider));
}

double FittingScale(QSize client, const QMargins& frame, QSize available, double largest)
{
    const double across = double(available.width() - frame.left() - frame.right()) / client.width();
    const double down = double(available.height() - frame.top() - frame.bottom()) / client.height();
    // Rounded down (a hair of slack for a quotient that is a whole hundredth), the window's
    // size in whole pixels stays within what the exact factor gives.
    return std::clamp(std::floor(std::min(across, down) * 100 + 1e-9) / 100, 1.0, largest);
}
