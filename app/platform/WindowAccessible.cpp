#include "platform/WindowAccessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace
{

QAccessibleInterface* WindowAsFrame(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // Only for the window's own class, and only where it derives from QWidget itself:
    // dialogs and main windows have their roles already.
    const bool plainWindow = widget && widget->isWindow() &&
                             className == QLatin1String(object->metaObject()->className()) &&
                             object->metaObject()->superClass() == &QWidget::staticMetaObject;
    return plainWindow ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
}

} // namespace

void PresentWindowsAsFrames()
{
    QAccessible::installFactory(WindowAsFrame);
}
