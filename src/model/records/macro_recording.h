#pragma once

#include "model/behavior/behavior.h"

#include <cstdint>
#include <functional>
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

// What the keyboard's macros can say besides key presses: mode steps (macro tap, press and release)
// and wait-time steps.
struct MacroAbilities {
    bool modes = true;
    bool waits = true;
};
MacroAbilities macroAbilitiesOf(const std::function<bool(int kindId)>& isSupported);

// The macro steps that play recorded key events back; keys still held at the end are released
// (newest first), so the macro never leaves a key down.
// - With mode steps: a mode step (tap, press, release) before each run of key presses of that mode,
//   a press directly followed by the release of the same key as a tap.
// - Without: every step is a tap, as a key press step plays; a key carries the modifier keys held
//   when it was pressed, and a modifier key pressed and released alone is a tap of itself.
// With `withWaits` (and wait steps), a wait-time step before a key sets the pause after it to the
// time until the next key's event (0 to 10000 ms), whenever that differs from the pause in force,
// which starts as the macro's own `waitMs`.
std::vector<Behavior> macroStepsFromRecording(const std::vector<RecordedKeyEvent>& events, bool withWaits,
                                              std::int64_t waitMs, MacroAbilities abilities = {});

// A recording in progress: takes events one by one, skipping a press of a key already held (key
// repeat) and a release of a key not pressed since the start, and refuses the event whose steps
// would no longer fit in `room` steps (the recording is then full).
class MacroRecording {
public:
    enum class Outcome { recorded, skipped, full };

    MacroRecording(int room, bool withWaits, std::int64_t waitMs, MacroAbilities abilities = {});

    Outcome add(const RecordedKeyEvent& event);
    // The steps of everything recorded so far, held keys released.
    const std::vector<Behavior>& steps() const { return steps_; }
    const std::vector<RecordedKeyEvent>& events() const { return events_; }
    bool isFull() const { return full_; }

private:
    int room_;
    bool withWaits_;
    std::int64_t waitMs_;
    MacroAbilities abilities_;
    std::vector<RecordedKeyEvent> events_;
    std::vector<Behavior> steps_;
    bool full_ = false;
};

} // namespace ruzedor::model
