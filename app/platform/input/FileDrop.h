#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QDropEvent;
class QWidget;

// A file dropped on a window: a drag of one local file whose name ends in `suffix` is taken
// anywhere in the window while `wanted` says so, and the file's path passed on; any other
// drag goes where it would go without this. In the browser, the page hands over the file
// dropped on it. The callbacks run as every event handler does (RunHandler).
class FileDrop : public QObject
{
    Q_OBJECT
public:
    // Watches `window` and every widget in it, and goes with the window.
    FileDrop(QWidget& window, QString suffix, std::function<bool()> wanted,
             std::function<void(const QString&)> onDrop);
    ~FileDrop() override;

    // Takes the file at `path` as dropped, where it is wanted: whether it was.
    bool Take(const QString& path);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Wanted(const QString& path) const;
    // The dragged file's path, or none.
    static QString FileOf(const QDropEvent& drop);

    QString suffix_;
    std::function<bool()> wanted_;
    std::function<void(const QString&)> onDrop_;
};
