#include "platform/window/WindowPlacement.h"

#include <QEvent>
#include <QMargins>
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

// A window manager adds its frame only after the window is mapped, and tells its size
// while it places the window, at first now and then wrongly. Until the window stands
// centred with its frame, each placement moves it there again (a few times at most);
// then the window is left where it is. Without a window manager nothing changes. The
// client size is the one the window was made with: while the window manager places it,
// the window system may report passing sizes.
class CentreWithFrame : public QObject
{
public:
    CentreWithFrame(QWidget& window, QWindow& handle)
        : QObject(&window), window_(window), handle_(handle), client_(window.size())
    {
        window.installEventFilter(this);
        handle.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        const bool placed = event->type() == QEvent::Expose || event->type() == QEvent::Move;
        const QMargins frame = handle_.frameMargins();
        if (!placed || !window_.isVisible() || frame.isNull())
            return false;
        const QPoint centre =
            DesktopCentred(client_.grownBy(frame), window_.screen()->virtualGeometry());
        if (handle_.framePosition() == centre || moves_ == maxMoves) {
            window_.removeEventFilter(this);
            handle_.removeEventFilter(this);
            deleteLater();
        } else {
            ++moves_;
            window_.move(centre);
        }
        return false;
    }

private:
    static constexpr int maxMoves = 4;
    QWidget& window_;
    QWindow& handle_;
    const QSize client_;
    int moves_ = 0;
};

} // namespace

void CentreOnDesktop(QWidget& window)
{
    // Placed before the native window exists, so that the window system is told from the
    // start that the position is the frame's.
    const QRect desktop = window.screen()->virtualGeometry();
    window.move(DesktopCentred(window.frameGeometry().size(), desktop));
    window.winId();
    QWindow& handle = *window.windowHandle();
    // Where the native window knows its frame before it is shown (Windows), it is centred
    // with it once, now; elsewhere the window manager's frame is awaited.
    const QMargins frame = handle.frameMargins();
    if (frame.isNull())
        new CentreWithFrame(window, handle);
    else
        window.move(DesktopCentred(window.size().grownBy(frame), desktop));
}

QPoint BesidePosition(const QRect& other, QSize frame, const QRect& screen)
{
    const bool rightFits = other.right() + 1 + frame.width() <= screen.right() + 1;
    const bool leftFits = other.left() - frame.width() >= screen.left();
    const int left = !rightFits && leftFits ? other.left() - frame.width() : other.right() + 1;
    const QPoint farthest(std::max(screen.left(), screen.right() + 1 - frame.width()),
                          std::max(screen.top(), screen.bottom() + 1 - frame.height()));
    return {std::clamp(left, screen.left(), farthest.x()),
            std::clamp(other.top(), screen.top(), farthest.y())};
}

QPoint PlaceOf(const QRect& other, QSize frame, const QRect& screen)
{
    const QPoint centred = other.center() - QPoint(frame.width() / 2, frame.height() / 2);
    const QPoint farthest(screen.right() + 1 - frame.width(), screen.bottom() + 1 - frame.height());
    return {std::max(std::min(centred.x(), farthest.x()), screen.left()),
            std::max(std::min(centred.y(), farthest.y()), screen.top())};
}

void PlaceInstead(QWidget& window, const QWidget& other)
{
    const QRect place = other.frameGeometry();
    // The window has no frame before it is shown: the other's stands for it.
    const QSize frame = window.size() + place.size() - other.size();
    window.move(PlaceOf(place, frame, other.screen()->availableGeometry()));
}

void PlaceBeside(QWidget& window, const QWidget& other)
{
    const QRect beside = other.frameGeometry();
    // The window has no frame before it is shown: the other's stands for it.
    const QSize frame = window.size() + beside.size() - other.size();
    window.move(BesidePosition(beside, frame, other.screen()->availableGeometry()));
}
