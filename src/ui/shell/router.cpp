/*
 * Holds one current path, signals each real change of it, and maps a path to its row in the
 * navigation pane.
 */
#include "ui/shell/router.h"

#include "base/log.h"

namespace ruzedor::ui {

Router::Router(QObject* parent)
    : QObject(parent) {}

void Router::go(const QString& path) {
    if (path == location_) {
        return;
    }
    logging::debug(QStringLiteral("go to ") + path);
    // Stored before the signal, so a slot that calls location() already sees the new path.
    location_ = path;
    Q_EMIT locationChanged(path);
}

int selectedPaneIndex(const QString& location, const QStringList& itemTargets,
                      const QStringList& footerTargets) {
    const qsizetype item = itemTargets.indexOf(location);
    if (item >= 0) {
        return static_cast<int>(item);
    }
    const qsizetype footer = footerTargets.indexOf(location);
    if (footer >= 0) {
        // With 5 items, the first footer target gives 0 + 5 = 5.
        return static_cast<int>(footer + itemTargets.size());
    }
    return 0;
}

} // namespace ruzedor::ui
