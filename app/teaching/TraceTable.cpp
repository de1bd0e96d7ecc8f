#include "teaching/TraceTable.h"
#include "Unit1.h"
#include "platform/Application.h"
#include "platform/input/WindowShortcut.h"
#include "platform/window/WindowPlacement.h"
#include "teaching/TraceWindow.h"

#include <QScreen>
#include <QWindow>

TraceTable::TraceTable(TForm1& form, RunHistory& history, TextClipboard& clipboard)
    : form_(form), history_(history), clipboard_(clipboard)
{
    AddWindowShortcut(form, aTrace, QStringLiteral("aTrace"), Qt::Key_F3);
    Bind(&aTrace, &QAction::triggered, this, [this] { aTraceExecute(&aTrace); });
}

TraceTable::~TraceTable()
{
    delete window_;
}

// The lesson keeps the keyboard: a teacher who opens the table goes on stepping.
void TraceTable::aTraceExecute(QObject*)
{
    if (!window_) {
        window_ = new TraceWindow(form_, history_, clipboard_);
        window_->setAttribute(Qt::WA_ShowWithoutActivating);
        Bind(window_.data(), &TraceWindow::Closed, this, [this] { TableClosed(); });
    }
    if (!window_->isVisible() && !movedByHand_)
        Arrange();
    const bool lessonActive = form_.isActiveWindow();
    window_->show();
    window_->raise();
    // Where the platform activates every window shown (the browser), the lesson asks back.
    if (lessonActive)
        form_.activateWindow();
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
    const QRect lesson = form_.frameGeometry();
    // Until the table is first shown, the lesson's frame stands for its own where nothing
    // tells it.
    const QMargins frame = FrameMargins(*window_, form_.windowHandle()->frameMargins());
    const QRect screenPanel(form_.Panel5->mapToGlobal(QPoint()), form_.Panel5->size());
    QList<QRect> screens = {form_.screen()->availableGeometry()};
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != form_.screen())
            screens << screen->availableGeometry();
    const Joined placed = JoinBeside(lesson, QSize(window_->width(), form_.height()).grownBy(frame),
                                     screenPanel, screens);
    // Each window is placed by its client area, which the window system keeps whatever it
    // knows of the frame at the moment.
    if (placed.other != lesson.topLeft()) {
        const QRect home = form_.geometry();
        lessonAside_ = {home, home.translated(placed.other - lesson.topLeft())};
        form_.setGeometry(lessonAside_->second);
    }
    placed_ = placed.window.marginsRemoved(frame);
    window_->setGeometry(placed_);
}

// What the user has moved stays where they put it: the table from then on, the lesson
// until the table opens again. The lesson that moved aside for the table goes back.
void TraceTable::TableClosed()
{
    movedByHand_ = movedByHand_ || window_->geometry() != placed_;
    if (lessonAside_ && form_.geometry() == lessonAside_->second)
        form_.setGeometry(lessonAside_->first);
    lessonAside_.reset();
}
