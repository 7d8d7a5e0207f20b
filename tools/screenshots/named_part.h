#pragma once

#include <QObject>
#include <QString>

// The widgets hand out none of their parts; the shots reach them by the object name given where
// they are made. Null when there is none.
template <typename T> T* namedPart(const QObject* parent, const char* name) {
    return parent->findChild<T*>(QString::fromLatin1(name));
}
