#pragma once

#include <QKeyCombination>
#include <QObject>

class QAction;
class QWidget;

// Lets the window's action shortcuts win over the focused control: a control that
// would claim a key (a text control on Ctrl+C) is kept from claiming it when the
// key is exactly one of the window's shortcuts. In a layout of another script, a key
// matches a shortcut by its place on the keyboard (its US-layout letter).
class ShortcutGuard : public QObject
{
    Q_OBJECT
public:
    // Watches `window` and every widget in it; `window` must outlive the guard.
    explicit ShortcutGuard(QWidget& window);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* ActionFor(QKeyCombination pressed) const;

    QWidget& window_;
};
