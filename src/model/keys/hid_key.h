#pragma once

#include <cstdint>
#include <optional>
#include <QString>
#include <QStringList>

namespace ruzedor::model {

// One known key: its usage (page in bits 16-23, usage id in bits 0-15; one entry also carries
// modifier bits 24-31), the legends a key cap shows and the long name used in tooltips.
struct HidKey {
    std::uint32_t code = 0;
    QString symbol;
    std::optional<QString> sublegend;
    QStringList zmkNames;
    QString description;
    // What the key types with AltGr, on host layouts that have one (German Q: "@").
    std::optional<QString> altGrLegend = std::nullopt;

    friend bool operator==(const HidKey&, const HidKey&) = default;

    // "HidKey(code: 458756, symbol: A, sublegend: null, zmkNames: [A], description: a and A)"
    QString toString() const;
};

} // namespace ruzedor::model
