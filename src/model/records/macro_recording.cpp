#include "model/records/macro_recording.h"

#include "model/keys/host_key_press.h"

#include <algorithm>
#include <optional>

namespace ruzedor::model {
namespace {

constexpr std::int64_t longestWaitMs = 10000;

// One played key: its mode, and when it starts and ends (a tap spans its press and release).
struct PlayedKey {
    BehaviorType mode;
    KeyStroke key;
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

// Taps only: modifier keys become the modifiers of the keys pressed while they are held.
std::vector<PlayedKey> tappedKeys(const std::vector<RecordedKeyEvent>& events) {
    std::vector<PlayedKey> played;
    std::uint8_t held = 0;
    // A modifier key pressed with no other key pressed since.
    std::optional<std::uint32_t> lonely;
    for (const RecordedKeyEvent& event : events) {
        const std::uint8_t bit = modifierBitOfUsage(event.usage);
        if (event.pressed && bit != 0) {
            held = static_cast<std::uint8_t>(held | bit);
            lonely = event.usage;
        } else if (event.pressed) {
            played.push_back(
                {BehaviorType::macroTap, {event.usage, held}, event.milliseconds, event.milliseconds});
            lonely.reset();
        } else if (bit != 0) {
            held = static_cast<std::uint8_t>(held & ~bit);
            if (lonely == event.usage) {
                played.push_back(
                    {BehaviorType::macroTap, {event.usage, held}, event.milliseconds, event.milliseconds});
            }
            lonely.reset();
        }
    }
    return played;
}

std::vector<PlayedKey> playedKeys(const std::vector<RecordedKeyEvent>& events) {
    std::vector<PlayedKey> played;
    for (std::size_t index = 0; index < events.size(); ++index) {
        const RecordedKeyEvent& event = events[index];
        const bool tapped = event.pressed && index + 1 < events.size() && !events[index + 1].pressed &&
                            events[index + 1].usage == event.usage;
        if (tapped) {
            played.push_back({BehaviorType::macroTap, KeyStroke{event.usage, 0}, event.milliseconds,
                              events[index + 1].milliseconds});
            ++index;
        } else {
            played.push_back({event.pressed ? BehaviorType::macroPress : BehaviorType::macroRelease,
                              KeyStroke{event.usage, 0}, event.milliseconds, event.milliseconds});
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

MacroAbilities macroAbilitiesOf(const std::function<bool(int kindId)>& isSupported) {
    const auto supported = [&isSupported](BehaviorType kind) { return isSupported(behaviorTypeId(kind)); };
    return {supported(BehaviorType::macroTap) && supported(BehaviorType::macroPress) &&
                supported(BehaviorType::macroRelease),
            supported(BehaviorType::macroWaitTime)};
}

std::vector<Behavior> macroStepsFromRecording(const std::vector<RecordedKeyEvent>& events, bool withWaits,
                                              std::int64_t waitMs, MacroAbilities abilities) {
    const std::vector<RecordedKeyEvent> complete = withHeldKeysReleased(events);
    const std::vector<PlayedKey> played = abilities.modes ? playedKeys(complete) : tappedKeys(complete);
    withWaits = withWaits && abilities.waits;
    std::vector<Behavior> steps;
    std::optional<BehaviorType> mode;
    std::int64_t wait = waitMs;
    for (std::size_t index = 0; index < played.size(); ++index) {
        const PlayedKey& key = played[index];
        if (abilities.modes && mode != key.mode) {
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
        steps.push_back(KeyPressBehavior{key.key});
    }
    return steps;
}

MacroRecording::MacroRecording(int room, bool withWaits, std::int64_t waitMs, MacroAbilities abilities)
    : room_(room)
    , withWaits_(withWaits)
    , waitMs_(waitMs)
    , abilities_(abilities) {}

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
    std::vector<Behavior> steps = macroStepsFromRecording(events_, withWaits_, waitMs_, abilities_);
    if (static_cast<int>(steps.size()) > room_) {
        events_.pop_back();
        full_ = true;
        return Outcome::full;
    }
    steps_ = std::move(steps);
    return Outcome::recorded;
}

} // namespace ruzedor::model
