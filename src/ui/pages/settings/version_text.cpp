/*
 * Joins version, optional build number and revision; an empty build number drops the "+" as well.
 */
#include "ui/pages/settings/version_text.h"

namespace ruzedor::ui {

QString versionText(const QString& version, const QString& buildNumber) {
    QString text = version;
    if (!buildNumber.isEmpty()) {
        text += QLatin1Char('+') + buildNumber;
    }
    return text + QStringLiteral("(r806593)");
}

} // namespace ruzedor::ui
