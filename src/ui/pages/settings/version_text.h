#pragma once

#include <QString>

namespace ruzedor::ui {

// The version as the settings page shows it: the version, "+" and the build number when there is
// one, then the source revision in parentheses, e.g. "1.2.3+45(r806593)".
QString versionText(const QString& version, const QString& buildNumber);

} // namespace ruzedor::ui
