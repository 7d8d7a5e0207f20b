#pragma once

#include <compare>
#include <cstdint>
#include <QString>

namespace ruzedor::model {

// One binding as the keyboard stores and transfers it: kind id, a reserved byte and two
// 32-bit parameters whose meaning depends on the kind.
struct BehaviorRaw {
    std::uint8_t id = 0;
    std::uint8_t reserved = 0;
    std::uint32_t parameter1 = 0;
    std::uint32_t parameter2 = 0;

    friend bool operator==(const BehaviorRaw&, const BehaviorRaw&) = default;

    // "BehaviorRaw(id: 6, reserved: 0, parameter1: 4, parameter2: 0)"
    QString toString() const {
        return QStringLiteral("BehaviorRaw(id: %1, reserved: %2, parameter1: %3, parameter2: %4)")
            .arg(id)
            .arg(reserved)
            .arg(parameter1)
            .arg(parameter2);
    }
};

// The all-zero binding: empty slots and the replacement for rejected bindings.
inline constexpr BehaviorRaw undefinedBehaviorRaw{};

} // namespace ruzedor::model
