#include "platform/input/ShortcutGuard.h"
#include "platform/input/LatinKey.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

ShortcutGuard::ShortcutGuard(QWidget& window) : QObject(&window), window_(window)
{
    window.installEventFilter(this);
    for (QWidget* child : window.findChildren<QWidget*>())
        child->installEventFilter(this);
}

QAction* ShortcutGuard::ActionFor(QKeyCombination pressed) const
{
    const QKeySequence sequence(pressed);
    for (QAction* action : window_.actions())
        if (action->shortcut().matches(sequence) == QKeySequence::ExactMatch)
            return action;
    return nullptr;
}

bool ShortcutGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        if (ActionFor(static_cast<QKeyEvent*>(event)->keyCombination())) {
            // An ignored override leaves the key to the shortcut map, and so to the action.
            event->ignore();
            return true;
        }
    } else if (event->type() == QEvent::KeyPress) {
        // A key that reaches a control here matched no shortcut. If it types a letter of
        // another script, the same physical key of the US layout may name one, as the
        // original platform's virtual-key codes do (Ctrl and the key labelled C).
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool otherScript = key->key() >= 0x80 && key->key() < Qt::Key_Escape;
        if (otherScript) {
            if (const std::optional<int> latin = UsLayoutKey(key->nativeScanCode())) {
                const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
                if (QAction* action = ActionFor(QKeyCombination(modifiers, Qt::Key(*latin)))) {
                    action->trigger();
                    return true;
                }
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
