#include "platform/input/FileDrop.h"
#include "platform/Application.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#ifdef Q_OS_WASM
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <emscripten/bind.h>
#include <emscripten/val.h>
#endif

#ifdef Q_OS_WASM
namespace
{

// The watcher of the window in front, which the browser shows alone.
FileDrop* inFront = nullptr;

// The page hands over a file dropped on it (resources/web/index.html.in), as the browser
// lets it read one: its name and its bytes. It is kept in the program's own file system, and
// taken as a local file dropped on the window.
void DropFromPage(const std::string& name, const emscripten::val& bytes)
{
    if (!inFront)
        return;
    QByteArray contents(bytes["length"].as<int>(), Qt::Uninitialized);
    emscripten::val(
        emscripten::typed_memory_view(std::size_t(contents.size()),
                                      reinterpret_cast<unsigned char*>(contents.data())))
        .call<void>("set", bytes);
    QFile file(QDir::temp().filePath(QFileInfo(QString::fromStdString(name)).fileName()));
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        return;
    file.close();
    inFront->Take(file.fileName());
}

EMSCRIPTEN_BINDINGS(file_drop)
{
    emscripten::function("lessonDropFile", &DropFromPage);
}

} // namespace
#endif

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
#ifdef Q_OS_WASM
    inFront = this;
#endif
}

FileDrop::~FileDrop()
{
#ifdef Q_OS_WASM
    if (inFront == this)
        inFront = nullptr;
#endif
}

bool FileDrop::Take(const QString& path)
{
    if (!Wanted(path))
        return false;
    // The callback may end this watcher, with the window it watches.
    const std::function<void(const QString&)> onDrop = onDrop_;
    RunHandler([&] { onDrop(path); });
    return true;
}

bool FileDrop::Wanted(const QString& path) const
{
    bool wanted = false;
    if (path.endsWith(suffix_, Qt::CaseInsensitive))
        RunHandler([&] { wanted = wanted_(); });
    return wanted;
}

QString FileDrop::FileOf(const QDropEvent& drop)
{
    const QList<QUrl> urls = drop.mimeData()->urls();
    // Copied, never moved: the file stays where it is.
    if (urls.size() != 1 || !urls.front().isLocalFile() ||
        !(drop.possibleActions() & Qt::CopyAction))
        return {};
    return urls.front().toLocalFile();
}

bool FileDrop::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    const QString path = FileOf(*drop);
    if (!Wanted(path))
        return QObject::eventFilter(watched, event);
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop)
        Take(path);
    return true;
}
