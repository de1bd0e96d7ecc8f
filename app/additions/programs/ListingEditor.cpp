#include "additions/programs/ListingEditor.h"
#include "additions/BarCorner.h"
#include "additions/Front.h"
#include "additions/RunWindow.h"
#include "additions/programs/Programs.h"
#include "platform/Application.h"
#include "platform/ControlColor.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace
{

// The line the error is on: black text on it keeps a contrast of 12:1.
constexpr TColor clLightRed = 0x00B0B0FF;

} // namespace

ListingEditor::ListingEditor(Front& front, BarCorner& bar, Programs& programs)
    : front_(front), bar_(bar), programs_(programs)
{
    front.AddShortcut(aEdit, QStringLiteral("aEdit"), Qt::CTRL | Qt::Key_E);
    aEdit.setAutoRepeat(false);
    Bind(&aEdit, &QAction::triggered, this, [this] { aEditExecute(&aEdit); });
    // Another program brought in meanwhile takes the place of the text being changed.
    Bind(&front, &Front::Changed, this, [this] { Close(); });
}

ListingEditor::~ListingEditor()
{
    Close();
}

void ListingEditor::aEditExecute(QObject*)
{
    RunWindow& window = front_.Window();
    if (editor_) {
        Apply();
    } else if (window.AtRest()) {
        Open(window.Source(), window.Window().windowTitle());
    }
}

void ListingEditor::Mend(const SourceText& source, const QString& title, const Diagnostic& error)
{
    Close();
    Open(source, title);
    MarkError(error);
}

SourceText ListingEditor::Text() const
{
    return {editor_->toPlainText(), encoding_};
}

void ListingEditor::Open(const SourceText& source, const QString& title)
{
    RunWindow& window = front_.Window();
    QWidget& listing = window.Listing();
    editor_ = new QPlainTextEdit(&listing);
    editor_->setObjectName(QStringLiteral("ListingEditor"));
    editor_->setAccessibleName(QStringLiteral("Текст программы"));
    editor_->setFont(window.Line(1).font());
    QPalette page = editor_->palette();
    page.setColor(QPalette::Base, ToQColor(clWhite));
    page.setColor(QPalette::Text, ToQColor(clBlack));
    editor_->setPalette(page);
    editor_->setFrameShape(QFrame::NoFrame);
    editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
    editor_->setTabChangesFocus(true);
    editor_->setGeometry(listing.contentsRect());
    editor_->setPlainText(source.text);
    editor_->installEventFilter(this);
    editor_->show();
    editor_->setFocus(Qt::OtherFocusReason);
    window_ = &window;
    title_ = title;
    encoding_ = source.encoding;
    HoldRun(window, true);
}

// What compiles takes the window's place; an error keeps the editor, at the error.
void ListingEditor::Apply()
{
    const std::optional<Diagnostic> error = programs_.Show(Text(), title_);
    if (!editor_)
        return;
    if (error)
        MarkError(*error);
    else
        Close();
}

void ListingEditor::MarkError(const Diagnostic& error)
{
    const QTextBlock line = editor_->document()->findBlockByNumber(error.at.line - 1);
    QTextEdit::ExtraSelection marked;
    marked.cursor = QTextCursor(line);
    marked.format.setBackground(ToQColor(clLightRed));
    marked.format.setProperty(QTextFormat::FullWidthSelection, true);
    editor_->setExtraSelections({marked});
    QTextCursor at(line);
    at.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor,
                    std::min(error.at.column - 1, line.length() - 1));
    editor_->setTextCursor(at);
    bar_.Show(BarCorner::Place::Message, front_.Window().Credit().font(), Placed(error));
}

void ListingEditor::Close()
{
    if (!editor_)
        return;
    HoldRun(*window_, false);
    window_ = nullptr;
    bar_.Remove(BarCorner::Place::Message);
    QWidget& window = *editor_->window();
    delete editor_;
    window.setFocus(Qt::OtherFocusReason);
}

// The run's buttons greyed and its keys without effect, so that no run starts on the
// program being changed.
void ListingEditor::HoldRun(RunWindow& window, bool held)
{
    window.Bar().setEnabled(!held);
    for (QAction* key : window.RunKeys())
        key->setEnabled(!held);
}

bool ListingEditor::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: while the editor is destroyed its last events still pass here, when
    // it is no longer a QPlainTextEdit.
    if (event->type() == QEvent::KeyPress && watched == editor_ &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        RunHandler([this] { Close(); });
        return true;
    }
    return QObject::eventFilter(watched, event);
}
