#include "additions/TraceTable.h"
#include "additions/Front.h"
#include "additions/RunWindow.h"
#include "additions/TraceWindow.h"
#include "platform/Application.h"
#include "platform/window/WindowPlacement.h"

#include <QScreen>
#include <QWindow>

TraceTable::TraceTable(Front& front, RunHistory& history, TextClipboard& clipboard)
    : front_(front), history_(history), clipboard_(clipboard)
{
    front.AddShortcut(aTrace, QStringLiteral("aTrace"), Qt::Key_F3);
    Bind(&aTrace, &QAction::triggered, this, [this] { aTraceExecute(&aTrace); });
}

TraceTable::~TraceTable()
{
    delete window_;
}

// The lesson keeps the keyboard: a teacher who opens the table goes on stepping.
void TraceTable::aTraceExecute(QObject*)
{
    QWidget& lesson = front_.Window().Window();
    if (!window_) {
        window_ = new TraceWindow(front_, history_, clipboard_);
        window_->setAttribute(Qt::WA_ShowWithoutActivating);
        Bind(window_.data(), &TraceWindow::Closed, this, [this] { TableClosed(); });
    }
    if (!window_->isVisible() && !movedByHand_)
        Arrange();
    const bool lessonActive = lesson.isActiveWindow();
    window_->show();
    window_->raise();
    // Where the platform activates every window shown (the browser), the lesson asks back,
    // which there brings it to the front, so the table is raised again.
    if (lessonActive) {
        lesson.activateWindow();
        window_->raise();
    }
}

TraceWindow* TraceTable::Window() const
{
    return window_;
}

// The class sees both: the table beside the lesson, the lesson moved aside if the screen
// asks for it, or, where the screen has no room for both, in front of the lesson's screen,
// never over the listing or the cells.
void TraceTable::Arrange()
{
    RunWindow& shown = front_.Window();
    QWidget& lesson = shown.Window();
    const QRect place = lesson.frameGeometry();
    // Until the table is first shown, the lesson's frame stands for its own where nothing
    // tells it.
    const QMargins frame = FrameMargins(*window_, lesson.windowHandle()->frameMargins());
    const QRect screenPanel(shown.Screen().mapToGlobal(QPoint()), shown.Screen().size());
    QList<QRect> screens = {lesson.screen()->availableGeometry()};
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != lesson.screen())
            screens << screen->availableGeometry();
    const Joined placed = JoinBeside(place, QSize(window_->width(), lesson.height()).grownBy(frame),
                                     screenPanel, screens);
    // Each window is placed by its client area, which the window system keeps whatever it
    // knows of the frame at the moment.
    if (placed.other != place.topLeft()) {
        const QRect home = lesson.geometry();
        lessonAside_ = Aside{&lesson, home, home.translated(placed.other - place.topLeft())};
        lesson.setGeometry(lessonAside_->moved);
    }
    placed_ = placed.window.marginsRemoved(frame);
    window_->setGeometry(placed_);
}

// What the user has moved stays where they put it: the table from then on, the lesson
// until the table opens again. The lesson that moved aside for the table goes back.
void TraceTable::TableClosed()
{
    movedByHand_ = movedByHand_ || window_->geometry() != placed_;
    if (lessonAside_ && lessonAside_->window &&
        lessonAside_->window->geometry() == lessonAside_->moved)
        lessonAside_->window->setGeometry(lessonAside_->home);
    lessonAside_.reset();
}
