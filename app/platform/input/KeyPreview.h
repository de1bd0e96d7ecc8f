#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

// The window's key preview: a key pressed in the window, whichever control has the focus,
// reaches the callback before the control does, and a key the callback takes (returns
// true for) goes no further; but a field that text is typed into keeps its keys. A key it leaves
// may reach it again on its way up to the window, so leaving a key must change nothing. The
// callback runs as every event handler does (RunHandler). The preview ends when this object is
// destroyed.
class KeyPreview : public QObject
{
    Q_OBJECT
public:
    // Watches `window` and every widget in it; `window` must outlive the preview.
    KeyPreview(QWidget& window, std::function<bool(const QKeyEvent&)> onKey);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(const QKeyEvent&)> onKey_;
};
