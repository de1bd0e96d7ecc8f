/*
 * Routes each key press in a window, from the window and every child present at construction, to a
 * callback first, except presses on editable text fields and spin boxes.
 */
#include "platform/input/KeyPreview.h"
#include "platform/Application.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace
{

bool TakesText(const QObject& watched)
{
    if (const auto* field = qobject_cast<const QLineEdit*>(&watched))
        return !field->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(&watched))
        return !text->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(&watched))
        return !text->isReadOnly();
    // Spin boxes keep their keys, whether or not they are read-only.
    return qobject_cast<const QAbstractSpinBox*>(&watched) != nullptr;
}

} // namespace

KeyPreview::KeyPreview(QWidget& window, std::function<bool(const QKeyEvent&)> onKey)
    : onKey_(std::move(onKey))
{
    window.installEventFilter(this);
    for (QWidget* child : window.findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || TakesText(*watched))
        return QObject::eventFilter(watched, event);
    // Stays true unless onKey_ returns a value, so a press whose callback does not finish is
    // swallowed.
    bool taken = true;
    RunHandler([&] { taken = onKey_(*static_cast<QKeyEvent*>(event)); });
    return taken;
}
