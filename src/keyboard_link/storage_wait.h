#pragma once

#include <chrono>

namespace ruzedor::link {

class KeyboardCommands;

inline constexpr int storagePollLimit = 50;
inline constexpr std::chrono::milliseconds storagePollPause{100};

// After a save or delete command: asks for the storage status every 100 ms until the keyboard is
// no longer busy, at most 50 times. A keyboard still busy after that, or one that reports a save
// error, has not stored the settings, and saying otherwise would lose the user's changes silently:
// throws model::KeyboardException timeout or storageError. The wait is its own progress phase.
void waitForStorage(KeyboardCommands& commands);

} // namespace ruzedor::link
