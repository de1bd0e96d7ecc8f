#include "platform/window/WindowPlacement.h"

#include <QEvent>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#ifdef LESSON_HAVE_XCB
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>
#include <xcb/xcb.h>
#endif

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
    CentreWithFrame(QWidget& window, QWindow& handle, const QRect& area)
        : QObject(&window), window_(window), handle_(handle), area_(area), client_(window.size())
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
        const QPoint centre = DesktopCentred(client_.grownBy(frame), area_);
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
    const QRect area_;
    const QSize client_;
    int moves_ = 0;
};

} // namespace

void CentreOn(QWidget& window, const QRect& area)
{
    // Placed before the native window exists, so that the window system is told from the
    // start that the position is the frame's.
    window.move(DesktopCentred(window.frameGeometry().size(), area));
    window.winId();
    QWindow& handle = *window.windowHandle();
    // Where the native window knows its frame before it is shown (Windows), it is centred
    // with it once, now; elsewhere the window manager's frame is awaited.
    const QMargins frame = handle.frameMargins();
    if (frame.isNull())
        new CentreWithFrame(window, handle, area);
    else
        window.move(DesktopCentred(window.size().grownBy(frame), area));
}

namespace
{

// The top of a frame `height` high as near to `top` as `screen` lets it stand.
int LevelTop(int top, int height, const QRect& screen)
{
    return std::clamp(top, screen.top(), std::max(screen.top(), screen.bottom() + 1 - height));
}

} // namespace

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

Joined JoinBeside(const QRect& other, QSize frame, const QRect& cover, const QList<QRect>& screens)
{
    for (const int left : {other.right() + 1, other.left() - frame.width()})
        for (const QRect& screen : screens) {
            const QRect beside(QPoint(left, LevelTop(other.top(), frame.height(), screen)), frame);
            if (screen.contains(beside))
                return {other.topLeft(), beside};
        }
    const QRect& own = screens.first();
    if (other.width() + frame.width() <= own.width() && frame.height() <= own.height()) {
        // Other's left with the window on its right, or on its left, nearest to where it is.
        const int withRight =
            std::clamp(other.left(), own.left(), own.right() + 1 - frame.width() - other.width());
        const int withLeft =
            std::clamp(other.left(), own.left() + frame.width(), own.right() + 1 - other.width());
        const bool right = other.left() - withRight <= withLeft - other.left();
        const QPoint moved(right ? withRight : withLeft, other.top());
        const int left = right ? moved.x() + other.width() : moved.x() - frame.width();
        return {moved, QRect(QPoint(left, LevelTop(other.top(), frame.height(), own)), frame)};
    }
    const QSize inFront(frame.width(), std::min(frame.height(), cover.height()));
    const int left = std::clamp(cover.left(), own.left(),
                                std::max(own.left(), own.right() + 1 - inFront.width()));
    return {other.topLeft(),
            QRect(QPoint(left, LevelTop(cover.top(), inFront.height(), own)), inFront)};
}

#ifdef LESSON_HAVE_XCB
namespace
{

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, false, uint16_t(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit values of a window's property, none where it is not set.
std::vector<uint32_t> Property(xcb_connection_t* connection, xcb_window_t window,
                               xcb_atom_t property, xcb_atom_t type, uint32_t count)
{
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, false, window, property, type, 0, count),
            nullptr),
        &std::free);
    if (!reply || reply->format != 32)
        return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// The frame that an EWMH window manager says it will put around the unmapped `window`; it
// answers within milliseconds, or, if it says it does not answer, none is waited for.
std::optional<QMargins> AskedFrame(xcb_window_t window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return std::nullopt;
    xcb_connection_t* connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const std::vector<uint32_t> supported =
        Property(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    if (std::find(supported.begin(), supported.end(), request) == supported.end())
        return std::nullopt;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 500) {
        const std::vector<uint32_t> frame =
            Property(connection, window, extents, XCB_ATOM_CARDINAL, 4);
        if (frame.size() == 4)
            return QMargins(int(frame[0]), int(frame[2]), int(frame[1]), int(frame[3]));
        QThread::msleep(1);
    }
    return std::nullopt;
}

} // namespace
#endif

QMargins FrameMargins(QWidget& window, const QMargins& otherwise)
{
    // In the browser a window made before its place is set stays drawn where it was made.
#ifndef Q_OS_WASM
    window.winId();
#endif
    if (const QWindow* handle = window.windowHandle(); handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
#ifdef LESSON_HAVE_XCB
    if (const std::optional<QMargins> asked = AskedFrame(xcb_window_t(window.winId())))
        return *asked;
#endif
    return otherwise;
}
