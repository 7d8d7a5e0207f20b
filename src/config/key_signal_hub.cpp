/*
 * Creates a key's signal object on its first request and hands out the same pointer afterwards;
 * notifying a key that was never requested creates nothing.
 */
#include "config/key_signal_hub.h"

namespace ruzedor::config {

KeySignal* KeySignalHub::forKey(model::KeyPosition position) {
    auto found = signals_.find(position);
    if (found == signals_.end())
        found = signals_.emplace(position, new KeySignal(this)).first;
    return found->second;
}

void KeySignalHub::notify(model::KeyPosition position) const {
    const auto found = signals_.find(position);
    if (found != signals_.end())
        Q_EMIT found->second->changed();
}

} // namespace ruzedor::config
