#include "platform/input/FileDrop.h"
#include "platform/Application.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

FileDrop::FileDrop(QWidget& window, QString suffix, std::function<bool()> wanted,
                   std::function<void(const QString&)> onDrop)
    : QObject(&window), suffix_(std::move(suffix)), wanted_(std::move(wanted)),
      onDrop_(std::move(onDrop))
{
    // Only a widget that takes drops is offered one: the window takes them for the widgets
    // in it that do not.
    window.setAcceptDrops(true);
    window.installEventFilter(this);
    for (QWidget* child : window.findChildren<QWidget*>())
        child->installEventFilter(this);
}

QString FileDrop::FileOf(const QMimeData& data) const
{
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return {};
    const QString path = urls.front().toLocalFile();
    return path.endsWith(suffix_, Qt::CaseInsensitive) ? path : QString();
}

bool FileDrop::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    const QString path = FileOf(*drop->mimeData());
    bool wanted = false;
    // Copied, never moved: the file stays where it is.
    if (!path.isEmpty() && (drop->possibleActions() & Qt::CopyAction))
        RunHandler([&] { wanted = wanted_(); });
    if (!wanted)
        return QObject::eventFilter(watched, event);
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop)
        RunHandler([&] { onDrop_(path); });
    return true;
}
