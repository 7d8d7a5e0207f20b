/*
 * Writes paired trace lines for an object's making and disposal, tagged with its address in
 * hexadecimal. A later object may get the same address, so a tag is unique only between its two
 * lines.
 */
#include "config/lifetime_log.h"

#include "base/log.h"

#include <cstdint>

namespace ruzedor::config {

namespace {
QString identity(const void* instance) {
    return QString::number(reinterpret_cast<std::uintptr_t>(instance), 16);
}
} // namespace

void logStateHolderBuilt(const QString& name, const void* instance) {
    logging::trace(QStringLiteral("! build %1 provider (%2) !").arg(name, identity(instance)));
}

void logStateHolderDisposed(const QString& name, const void* instance) {
    logging::trace(QStringLiteral("!!! %1 provider (%2) was disposed !!!").arg(name, identity(instance)));
}

} // namespace ruzedor::config
