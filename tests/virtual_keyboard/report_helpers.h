#pragma once

// Requests written out byte by byte in the tests, and plain readers of answer bytes. Nothing here
// uses the virtual keyboard's own byte handling, so a misread layout cannot hide on both sides.

#include "model/behavior/behavior_raw.h"
#include "virtual_keyboard/report_bytes.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace ruzedor::vk::testing {

// A 64-byte request from its leading bytes; the rest is zero.
inline Report reportOf(std::initializer_list<int> bytes) {
    Report report{};
    std::size_t at = 0;
    for (const int byte : bytes) {
        report.at(at++) = static_cast<std::uint8_t>(byte);
    }
    return report;
}

inline std::vector<int> bytesOf(std::initializer_list<int> bytes) {
    return std::vector<int>(bytes);
}

// The first `count` bytes of a report, as numbers that print readably in failures.
inline std::vector<int> head(const Report& report, std::size_t count) {
    return std::vector<int>(report.begin(), report.begin() + static_cast<std::ptrdiff_t>(count));
}

inline std::vector<int> tail(const Report& report, std::size_t from) {
    return std::vector<int>(report.begin() + static_cast<std::ptrdiff_t>(from), report.end());
}

// Record `slot` of a chunk answer: id, reserved, two big-endian 32-bit parameters from byte 4 on.
inline model::BehaviorRaw recordAt(const Report& report, std::size_t slot) {
    const std::size_t at = 4 + 10 * slot;
    const auto u32 = [&](std::size_t from) {
        return (std::uint32_t{report[from]} << 24) | (std::uint32_t{report[from + 1]} << 16) |
               (std::uint32_t{report[from + 2]} << 8) | std::uint32_t{report[from + 3]};
    };
    return model::BehaviorRaw{report[at], report[at + 1], u32(at + 2), u32(at + 6)};
}

// Writes record `slot` of a chunk request the same way, for requests built in loops.
inline void putRecord(Report& report, std::size_t slot, const model::BehaviorRaw& raw) {
    const std::size_t at = 4 + 10 * slot;
    report[at] = raw.id;
    report[at + 1] = raw.reserved;
    for (int i = 0; i < 4; ++i) {
        report[at + 2 + static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(raw.parameter1 >> (24 - 8 * i));
        report[at + 6 + static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(raw.parameter2 >> (24 - 8 * i));
    }
}

} // namespace ruzedor::vk::testing
