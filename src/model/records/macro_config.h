#pragma once

#include <QString>

namespace ruzedor::model {

// Step count and default timing of one macro. Plain integers in memory so that a file with
// out-of-range values still loads and the verification pass can name the fault.
struct MacroConfig {
    int bindingsCount = 0;
    int defaultTapMs = 30;
    int defaultWaitMs = 15;

    friend bool operator==(const MacroConfig&, const MacroConfig&) = default;

    // "MacroConfig(bindingsCount: 0, defaultTapMs: 30, defaultWaitMs: 15)"
    QString toString() const;
};

} // namespace ruzedor::model
