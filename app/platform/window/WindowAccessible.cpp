#include "platform/window/WindowAccessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace
{

QAccessibleInterface* WindowAsFrame(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // Only for a real top-level window (not a popup menu, which is a window too) of the
    // window's own class, and only where it derives from QWidget itself: dialogs, menus
    // and main windows have their roles already.
    const bool plainWindow = widget && widget->windowType() == Qt::Window &&
                             className == QLatin1String(object->metaObject()->className()) &&
                             object->metaObject()->superClass() == &QWidget::staticMetaObject;
    return plainWindow ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
}

} // namespace

void PresentWindowsAsFrames()
{
    QAccessible::installFactory(WindowAsFrame);
}
