#pragma once

#include "virtual_keyboard/faults.h"

#include <vector>

namespace ruzedor::bench {

// A way the keyboard misbehaves for one whole download/upload cycle, and which of the two
// operations it must make fail.
struct InjectedFault {
    const char* name;
    vk::Faults faults;
    bool downloadFails;
    bool uploadFails;
};

// The faults a soak takes turns with: the cable pulled half-way through a read, storage that
// cannot save, a command the keyboard never answers, and a spoilt echo in the identity check.
std::vector<InjectedFault> faultRotation();

} // namespace ruzedor::bench
