#pragma once

#include "model/key_position.h"

#include <map>
#include <QObject>

namespace ruzedor::config {

// The change signal of one key position, so that a key view listens to its own key only.
class KeySignal : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    void changed();
};

// One KeySignal per key position, made on first request and owned by the hub.
class KeySignalHub : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    KeySignal* forKey(model::KeyPosition position);
    // Emits the key's signal when someone asked for it.
    void notify(model::KeyPosition position) const;

private:
    std::map<model::KeyPosition, KeySignal*> signals_;
};

} // namespace ruzedor::config
