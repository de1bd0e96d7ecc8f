#include "platform/WindowPlacement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

QPoint DesktopCentred(QSize frame, const QRect& desktop)
{
    const int left = desktop.left() + (desktop.width() - frame.width()) / 2;
    const int top = desktop.top() + (desktop.height() - frame.height()) / 2;
    return {std::max(left, desktop.left()), std::max(top, desktop.top())};
}

void CentreOnDesktop(QWidget& window)
{
    window.move(DesktopCentred(window.frameGeometry().size(), window.screen()->virtualGeometry()));
}
