#include "platform/FindComponent.h"

#include <QObject>

QObject* FindComponent(const QObject& owner, QStringView name)
{
    for (QObject* child : owner.children()) {
        if (QStringView(child->objectName()).compare(name, Qt::CaseInsensitive) == 0)
            return child;
        if (QObject* found = FindComponent(*child, name))
            return found;
    }
    return nullptr;
}
