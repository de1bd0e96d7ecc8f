#include "platform/Announcer.h"
#include "platform/LiveRegion.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace
{

QAccessibleInterface* AsNotification(const QString& className, QObject* object)
{
    return className == QLatin1String(Announcer::staticMetaObject.className())
               ? new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification)
               : nullptr;
}

} // namespace

Announcer::Announcer(QWidget& window) : QWidget(&window)
{
    [[maybe_unused]] static const bool presented =
        (QAccessible::installFactory(AsNotification), true);
    hide();
}

// The name changes first, so that a screen reader that keeps names reads the new one.
void Announcer::Announce(const QString& sentence)
{
    setAccessibleName(sentence);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    SayOnPage(sentence);
}
