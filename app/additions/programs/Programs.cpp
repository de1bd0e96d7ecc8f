#include "additions/programs/Programs.h"
#include "additions/Front.h"
#include "additions/RunWindow.h"
#include "additions/programs/ProgramRunWindow.h"
#include "platform/Application.h"
#include "platform/window/WindowPlacement.h"
#include "programwindow/ProgramWindow.h"

#include <QScreen>

Programs::Programs(RunWindow& lesson, Front& front, RandomGenerator& random,
                   TextClipboard& clipboard)
    : lesson_(lesson), front_(front), random_(random), clipboard_(clipboard)
{
    front.AddShortcut(aLesson, QStringLiteral("aLesson"), Qt::CTRL | Qt::Key_U);
    Bind(&aLesson, &QAction::triggered, this, [this] { aLessonExecute(&aLesson); });
}

Programs::~Programs() = default;

void Programs::aLessonExecute(QObject*)
{
    if (front_.Window().AtRest())
        ShowLesson();
}

std::optional<Diagnostic> Programs::Show(const SourceText& source, const QString& title)
{
    const Compiled compiled = Compile(source);
    if (compiled.error)
        return compiled.error;
    Show(compiled.program, title);
    return std::nullopt;
}

void Programs::Show(std::shared_ptr<const Program> program, const QString& title)
{
    if (!front_.Window().AtRest())
        return;
    if (program->lines.join(u'\n') + u'\n' == lesson_.Text()) {
        ShowLesson();
        return;
    }
    QWidget& before = front_.Window().Window();
    // As large as the screen the window stands on leaves for a client area.
    const QSize frame = before.frameGeometry().size() - before.size();
    const QSize room = before.screen()->availableGeometry().size() - frame;
    auto window =
        std::make_unique<ProgramWindow>(std::move(program), title, random_, clipboard_, room);
    auto seen = std::make_unique<ProgramRunWindow>(*window);
    PutInFront(*seen, *window);
    // The window that stood in front until now goes only after the additions have left it.
    Retire();
    window_ = std::move(window);
    seen_ = std::move(seen);
}

void Programs::ShowLesson()
{
    if (!window_)
        return;
    PutInFront(lesson_, lesson_.Window());
    Retire();
}

ProgramWindow* Programs::Window() const
{
    return window_.get();
}

// The window of another program leaves once the event that brought the next one in is done
// with it: a key, a drop or a dialog of its own.
void Programs::Retire()
{
    seen_.reset();
    if (window_)
        window_.release()->deleteLater();
}

// The new window takes the old one's place on its screen and the keyboard with it; the
// first one shown is centred as the lesson's is.
void Programs::PutInFront(RunWindow& shown, QWidget& window)
{
    QWidget& before = front_.Window().Window();
    if (before.isVisible())
        PlaceInstead(window, before);
    else
        CentreOn(window, window.screen()->virtualGeometry());
    window.showNormal();
    front_.Show(shown);
    before.hide();
    // After the additions, whose windows come along, so that the keyboard stays here.
    window.activateWindow();
}
