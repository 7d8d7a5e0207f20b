#pragma once

#include <cstdint>
#include <QString>

namespace ruzedor::model {

// Identity of the firmware a configuration came from. The defaults stand for "no keyboard":
// no product code and no reported unit versions.
struct FirmwareInfo {
    static constexpr int noProductCode = -1;
    static constexpr std::uint32_t noAppVersion = 4294967295U;

    int productCode = noProductCode;
    std::uint32_t appVersionLeft = noAppVersion;
    std::uint32_t appVersionRight = noAppVersion;

    friend bool operator==(const FirmwareInfo&, const FirmwareInfo&) = default;

    // "FirmwareInfo(productCode: 1, appVersionLeft: 5, appVersionRight: 5)"
    QString toString() const;
};

} // namespace ruzedor::model
