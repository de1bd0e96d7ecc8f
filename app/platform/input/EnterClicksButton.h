#pragma once

#include <QObject>

class QWidget;

// On the original platform the button with the focus is the default one: Enter presses
// it, as Space does. Watches every push button in `window`, which must outlive it.
class EnterClicksButton : public QObject
{
    Q_OBJECT
public:
    explicit EnterClicksButton(QWidget& window);

    bool eventFilter(QObject* watched, QEvent* event) override;
};
