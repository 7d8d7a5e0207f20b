#pragma once

#include <QString>

namespace ruzedor::config {

// The trace lines every state holder writes when it is made and when it goes away, so a log shows
// which instance a later line belongs to.
void logStateHolderBuilt(const QString& name, const void* instance);
void logStateHolderDisposed(const QString& name, const void* instance);

} // namespace ruzedor::config
