#include "model/records/macro_recording.h"

#include <algorithm>
#include <optional>

namespace ruzedor::model {
namespace {

constexpr std::int64_t longestWaitMs = 10000;

// One played key: its mode, and when it starts and ends (a tap spans its press and release).
struct PlayedKey {
    BehaviorType mode;
    std::uint32_t usage;
    std::int64_t start;
    std::int64_t end;
};

// The held keys' releases added at the end, newest press first.
std::vector<RecordedKeyEvent> withHeldKeysReleased(std::vector<RecordedKeyEvent> events) {
    std::vector<std::uint32_t> held;
    for (const RecordedKeyEvent& event : events) {
        if (event.pressed) {
            held.push_back(event.usage);
        } else {
            held.erase(std::remove(held.begin(), held.end(), event.usage), held.end());
        }
    }
    const std::int64_t end = events.empty() ? 0 : events.back().milliseconds;
    for (auto usage = held.rbegin(); usage != held.rend(); ++usage) {
        events.push_back({end, false, *usage});
    }
    return events;
}

std::vector<PlayedKey> playedKeys(const std::vector<RecordedKeyEvent>& events) {
    std::vector<PlayedKey> played;
    for (std::size_t index = 0; index < events.size(); ++index) {
        const RecordedKeyEvent& event = events[index];
        const bool tapped = event.pressed && index + 1 < events.size() && !events[index + 1].pressed &&
                            events[index + 1].usage == event.usage;
        if (tapped) {
            played.push_back(
                {BehaviorType::macroTap, event.usage, event.milliseconds, events[index + 1].milliseconds});
            ++index;
        } else {
            played.push_back({event.pressed ? BehaviorType::macroPress : BehaviorType::macroRelease,
                              event.usage, event.milliseconds, event.milliseconds});
        }
    }
    return played;
}

Behavior modeStep(BehaviorType mode) {
    switch (mode) {
    case BehaviorType::macroPress:
        return MacroPressBehavior{};
    case BehaviorType::macroRelease:
        return MacroReleaseBehavior{};
    default:
        return MacroTapBehavior{};
    }
}

} // namespace

std::vector<Behavior> macroStepsFromRecording(const std::vector<RecordedKeyEvent>& events, bool withWaits,
                                              std::int64_t waitMs) {
    const std::vector<PlayedKey> played = playedKeys(withHeldKeysReleased(events));
    std::vector<Behavior> steps;
    std::optional<BehaviorType> mode;
    std::int64_t wait = waitMs;
    for (std::size_t index = 0; index < played.size(); ++index) {
        const PlayedKey& key = played[index];
        if (mode != key.mode) {
            steps.push_back(modeStep(key.mode));
            mode = key.mode;
        }
        // After the last key nothing is played, so its pause does not matter.
        if (withWaits && index + 1 < played.size()) {
            const std::int64_t gap =
                std::clamp(played[index + 1].start - key.end, std::int64_t{0}, longestWaitMs);
            if (gap != wait) {
                steps.push_back(MacroWaitTimeBehavior{gap});
                wait = gap;
            }
        }
        steps.push_back(KeyPressBehavior{KeyStroke{key.usage, 0}});
    }
    return steps;
}

MacroRecording::MacroRecording(int room, bool withWaits, std::int64_t waitMs)
    : room_(room)
    , withWaits_(withWaits)
    , waitMs_(waitMs) {}

MacroRecording::Outcome MacroRecording::add(const RecordedKeyEvent& event) {
    if (full_) {
        return Outcome::full;
    }
    int held = 0;
    for (const RecordedKeyEvent& earlier : events_) {
        if (earlier.usage == event.usage) {
            held += earlier.pressed ? 1 : -1;
        }
    }
    if ((event.pressed && held > 0) || (!event.pressed && held <= 0)) {
        return Outcome::skipped;
    }
    events_.push_back(event);
    std::vector<Behavior> steps = macroStepsFromRecording(events_, withWaits_, waitMs_);
    if (static_cast<int>(steps.size()) > room_) {
        events_.pop_back();
        full_ = true;
        return Outcome::full;
    }
    steps_ = std::move(steps);
    return Outcome::recorded;
}

} // namespace ruzedor::model
