#pragma once

#include <memory>
#include <QList>
#include <QObject>
#include <QString>
#include <QtGlobal>

namespace ruzedor::ui::test {

// The widgets hand out none of their parts; tests find them by the object name given where they
// are made. A wrong or repeated name stops the run with a message saying which, rather than a null
// pointer crashing the test somewhere later.

// The descendant of `parent` of type T with this name, for a part shown only at times: null while
// there is none.
template <typename T> T* childOrNull(const QObject* parent, const char* name) {
    if (parent == nullptr) {
        qFatal("no parent to look for the %s named \"%s\" in", T::staticMetaObject.className(), name);
    }
    const QList<T*> found = parent->findChildren<T*>(QString::fromLatin1(name));
    if (found.size() > 1) {
        qFatal("%s holds %lld parts of type %s named \"%s\"", parent->metaObject()->className(),
               static_cast<long long>(found.size()), T::staticMetaObject.className(), name);
    }
    return found.isEmpty() ? nullptr : found.front();
}

// The one descendant of `parent` of type T with this name.
template <typename T> T* child(const QObject* parent, const char* name) {
    T* found = childOrNull<T>(parent, name);
    if (found == nullptr) {
        qFatal("%s holds no %s named \"%s\"", parent->metaObject()->className(),
               T::staticMetaObject.className(), name);
    }
    return found;
}

template <typename T, typename Parent> T* child(const std::unique_ptr<Parent>& parent, const char* name) {
    return child<T>(parent.get(), name);
}

// Every descendant of `parent` of type T with this name, in the order they joined their parents.
template <typename T> QList<T*> childrenNamed(const QObject* parent, const char* name) {
    if (parent == nullptr) {
        qFatal("no parent to look for the %s named \"%s\" in", T::staticMetaObject.className(), name);
    }
    return parent->findChildren<T*>(QString::fromLatin1(name));
}

} // namespace ruzedor::ui::test
