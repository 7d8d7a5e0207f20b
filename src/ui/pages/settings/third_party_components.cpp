/*
 * Keeps the fixed table of shipped components and, given one of its entries, reads that entry's
 * licence text from the installed or bundled file.
 */
#include "ui/pages/settings/third_party_components.h"

#include "ui/about/documents.h"

#include <QFile>

namespace ruzedor::ui {

const std::vector<ThirdPartyComponent>& thirdPartyComponents() {
    // Built on the first call and kept until the process ends, so callers may hold on to the
    // returned reference.
    static const std::vector<ThirdPartyComponent> components{
        {QStringLiteral("Qt 6"), QStringLiteral("LGPL-3.0"), QStringLiteral(":/licenses/Qt.txt")},
        {QStringLiteral("GNU General Public License 3 (referenced by LGPL-3.0)"), QStringLiteral("GPL-3.0"),
         QStringLiteral(":/licenses/GPL-3.0.txt")},
        {QStringLiteral("HIDAPI"), QStringLiteral("BSD-3-Clause"), QStringLiteral(":/licenses/hidapi.txt")},
        {QStringLiteral("JSON for Modern C++"), QStringLiteral("MIT"),
         QStringLiteral(":/licenses/nlohmann-json.txt")},
        {QStringLiteral("Barlow font"), QStringLiteral("OFL-1.1"), QStringLiteral(":/fonts/OFL.txt")},
        {QStringLiteral("Fluent UI System Icons"), QStringLiteral("MIT"),
         QStringLiteral(":/icons/LICENSE-fluentui-system-icons.txt")},
    };
    return components;
}

QString readLicenseText(const ThirdPartyComponent& component) {
    QFile file(installedOrBundled(component.licenseResource));
    // A file that cannot be opened gives an empty string, the same result as an empty file, so
    // callers cannot tell the two apart.
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

} // namespace ruzedor::ui
