#pragma once

#include "model/behavior/behavior.h"

#include <cstdint>
#include <vector>

namespace ruzedor::model {

// A key pressed or released on the computer's keyboard during a recording: the key's usage and
// when it happened, in milliseconds of any steady clock.
struct RecordedKeyEvent {
    std::int64_t milliseconds = 0;
    bool pressed = true;
    std::uint32_t usage = 0;
    friend bool operator==(const RecordedKeyEvent&, const RecordedKeyEvent&) = default;
};

// The macro steps that play recorded key events back, in the firmware's macro language: a mode
// step (tap, press, release) before each run of key presses of that mode, a press directly
// followed by the release of the same key as a tap, and keys still held at the end released
// (newest first) so the macro never leaves a key down. With `withWaits`, a wait-time step before a
// key sets the pause after it to the time until the next event (0 to 10000 ms), whenever that
// differs from the pause in force, which starts as the macro's own `waitMs`.
std::vector<Behavior> macroStepsFromRecording(const std::vector<RecordedKeyEvent>& events, bool withWaits,
                                              std::int64_t waitMs);

// A recording in progress: takes events one by one, skipping a press of a key already held (key
// repeat) and a release of a key not pressed since the start, and refuses the event whose steps
// would no longer fit in `room` steps (the recording is then full).
class MacroRecording {
public:
    enum class Outcome { recorded, skipped, full };

    MacroRecording(int room, bool withWaits, std::int64_t waitMs);

    Outcome add(const RecordedKeyEvent& event);
    // The steps of everything recorded so far, held keys released.
    const std::vector<Behavior>& steps() const { return steps_; }
    const std::vector<RecordedKeyEvent>& events() const { return events_; }
    bool isFull() const { return full_; }

private:
    int room_;
    bool withWaits_;
    std::int64_t waitMs_;
    std::vector<RecordedKeyEvent> events_;
    std::vector<Behavior> steps_;
    bool full_ = false;
};

} // namespace ruzedor::model
