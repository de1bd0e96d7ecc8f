/*
 * Turns a bare Enter on any push button present at construction into a click of that button.
 */
#include "platform/input/EnterClicksButton.h"

#include <QKeyEvent>
#include <QPushButton>

EnterClicksButton::EnterClicksButton(QWidget& window) : QObject(&window)
{
    for (QPushButton* button : window.findChildren<QPushButton*>())
        button->installEventFilter(this);
}

bool EnterClicksButton::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The keypad flag is masked off, so keypad Enter counts but Ctrl+Enter does not.
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            auto* button = static_cast<QPushButton*>(watched);
            if (button->isEnabled())
                button->click();
            // A disabled button still swallows the key.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
