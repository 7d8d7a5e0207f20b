#pragma once

#include <QString>

namespace ruzedor::ui {

// What the application says about itself (settings page, licences, configuration files).
struct PackageInfo {
    QString appName;
    QString packageName;
    QString version;
    QString buildNumber;

    // "PackageInfo(appName: ..., buildNumber: ..., packageName: ..., version: ...)"
    QString toString() const {
        return QStringLiteral("PackageInfo(appName: %1, buildNumber: %2, packageName: %3, version: %4)")
            .arg(appName, buildNumber, packageName, version);
    }
};

} // namespace ruzedor::ui
