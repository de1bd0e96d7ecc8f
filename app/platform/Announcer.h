#pragma once

#include <QWidget>

// Says a sentence to a screen reader at once, wherever the focus is, which Qt 6.4 has no
// call for. On the desktop it is an accessible notification in the window it stands in,
// unseen: Orca speaks a notification each time one is shown, and leaves every other change
// away from the focus unsaid. In the browser, where Qt exposes no widget, the page's live
// region says it.
class Announcer : public QWidget
{
    Q_OBJECT
public:
    explicit Announcer(QWidget& window);

    void Announce(const QString& sentence);
};
