#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QMimeData;
class QWidget;

// A file dropped on a window: a drag of one local file whose name ends in `suffix` is taken
// anywhere in the window while `wanted` says so, and the file's path passed on; any other
// drag goes where it would go without this. The callbacks run as every event handler does
// (RunHandler).
class FileDrop : public QObject
{
    Q_OBJECT
public:
    // Watches `window` and every widget in it, and goes with the window.
    FileDrop(QWidget& window, QString suffix, std::function<bool()> wanted,
             std::function<void(const QString&)> onDrop);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The dragged file's path, or none.
    QString FileOf(const QMimeData& data) const;

    QString suffix_;
    std::function<bool()> wanted_;
    std::function<void(const QString&)> onDrop_;
};
