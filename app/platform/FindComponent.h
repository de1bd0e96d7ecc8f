#pragma once

#include <QStringView>

class QObject;

// The object among all that `owner` holds, at any depth, whose object name equals
// `name` with letter case ignored; the first in creation order, or null.
QObject* FindComponent(const QObject& owner, QStringView name);
