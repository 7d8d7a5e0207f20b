#pragma once

#include <QString>
#include <vector>

namespace ruzedor::ui {

// A component the application ships, with the resource holding its licence text.
struct ThirdPartyComponent {
    QString name;
    QString licenseName;
    QString licenseResource;
};

const std::vector<ThirdPartyComponent>& thirdPartyComponents();

// The licence text of a component, read when asked for from the installed data folder or else the
// resources; empty when missing.
QString readLicenseText(const ThirdPartyComponent& component);

} // namespace ruzedor::ui
