#include "platform/WindowPlacement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

QPoint DesktopCentred(QSize frame, const QRect& desktop)
{
    const int left = desktop.left() + (desktop.width() - frame.width()) / 2;
    const int top = desktop.top() + (desktop.height() - frame.height()) / 2;
    return {std::max(left, desktop.left()), std::max(top, desktop.top())};
}

namespace
{

void MoveToCentre(QWidget& window)
{
    window.move(DesktopCentred(window.frameGeometry().size(), window.screen()->virtualGeometry()));
}

// A window manager adds its frame only after the window is mapped, and says how large it
// is when it places the window. The first time the frame is seen, the window is centred
// once more, frame included; without a window manager nothing changes.
class CentreWithFrame : public QObject
{
public:
    CentreWithFrame(QWidget& window, QWindow& handle)
        : QObject(&window), window_(window), handle_(handle),
          assumed_(window.frameGeometry().size())
    {
        window.installEventFilter(this);
        handle.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        const bool placed = event->type() == QEvent::Expose || event->type() == QEvent::Move;
        if (placed && window_.isVisible() && window_.frameGeometry().size() != assumed_) {
            window_.removeEventFilter(this);
            handle_.removeEventFilter(this);
            MoveToCentre(window_);
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
    QWindow& handle_;
    const QSize assumed_;
};

} // namespace

void CentreOnDesktop(QWidget& window)
{
    window.winId();
    MoveToCentre(window);
    new CentreWithFrame(window, *window.windowHandle());
}
