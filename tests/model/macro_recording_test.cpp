/*
 * Checks how recorded key events, each a time, a direction and a key, become the steps of a macro.
 * The conversion is tested first as a plain function: grouping into tap, press and release runs,
 * wait steps, and the reduced form for keyboards that lack the mode steps. The last tests cover
 * the recording object, which filters events as they arrive and stops when the resulting steps
 * would no longer fit.
 */
#include "behavior_test_printers.h"
#include "model/records/macro_recording.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace ruzedor::model {
namespace {

constexpr std::uint32_t keyA = 0x070004;
constexpr std::uint32_t keyB = 0x070005;
constexpr std::uint32_t keyC = 0x070006;
constexpr std::uint32_t leftShift = 0x0700E1;

// Both helpers leave the time at 0 by default, for cases in which just the order of events
// matters.
RecordedKeyEvent down(std::uint32_t usage, std::int64_t at = 0) {
    return {at, true, usage};
}
RecordedKeyEvent up(std::uint32_t usage, std::int64_t at = 0) {
    return {at, false, usage};
}
Behavior kp(std::uint32_t usage) {
    return KeyPressBehavior{KeyStroke{usage, 0}};
}
Behavior wait(std::int64_t milliseconds) {
    return MacroWaitTimeBehavior{milliseconds};
}
// A mode step applies to the keys after it until the next mode step, so the expected lists name a
// mode once per run and not once per key.
const Behavior tapMode = MacroTapBehavior{};
const Behavior pressMode = MacroPressBehavior{};
const Behavior releaseMode = MacroReleaseBehavior{};

struct StepsCase {
    const char* name;
    std::vector<RecordedKeyEvent> events;
    bool withWaits;
    std::vector<Behavior> expected;
};

TEST(MacroRecording, EventsBecomeModeRunsOfKeyPresses) {
    // A key whose release directly follows its press becomes a tap; otherwise press and release
    // are separate steps. In the case of keys still held, A is pressed last and so released first,
    // which makes it a tap, and B and shift follow as releases.
    const StepsCase cases[] = {
        {"nothing", {}, false, {}},
        {"two keys typed one after the other are taps",
         {down(keyA), up(keyA), down(keyB), up(keyB)},
         false,
         {tapMode, kp(keyA), kp(keyB)}},
        {"a key typed under shift is a tap between the shift's press and release",
         {down(leftShift), down(keyA), up(keyA), up(leftShift)},
         false,
         {pressMode, kp(leftShift), tapMode, kp(keyA), releaseMode, kp(leftShift)}},
        {"overlapping keys are presses and releases",
         {down(keyA), down(keyB), up(keyA), up(keyB)},
         false,
         {pressMode, kp(keyA), kp(keyB), releaseMode, kp(keyA), kp(keyB)}},
        {"keys still held at the end are released, newest first",
         {down(leftShift), down(keyB), down(keyA)},
         false,
         {pressMode, kp(leftShift), kp(keyB), tapMode, kp(keyA), releaseMode, kp(keyB), kp(leftShift)}},
        {"a release alone is a release", {up(keyA)}, false, {releaseMode, kp(keyA)}},
    };
    for (const StepsCase& c : cases)
        EXPECT_EQ(macroStepsFromRecording(c.events, c.withWaits, 15), c.expected) << c.name;
}

TEST(MacroRecording, WaitsSetThePauseAfterAKeyToTheTimeUntilTheNextOne) {
    // The pause after a tap runs from the release to the next event that yields a step: A is up at
    // 50 and B down at 200, which gives 150. The step stands before its key because it stays in
    // force until changed. In the shift case the pause after A is 60 - 60 = 0, and that zero needs
    // a step of its own to replace the 40.
    const StepsCase cases[] = {
        {"a wait step wherever the pause changes, none after the last key",
         {down(keyA, 0), up(keyA, 50), down(keyB, 200), up(keyB, 230), down(keyC, 400), up(keyC, 420)},
         true,
         {tapMode, wait(150), kp(keyA), wait(170), kp(keyB), kp(keyC)}},
        {"equal pauses share one wait step",
         {down(keyA, 0), up(keyA, 50), down(keyB, 150), up(keyB, 200), down(keyC, 300), up(keyC, 310)},
         true,
         {tapMode, wait(100), kp(keyA), kp(keyB), kp(keyC)}},
        {"the macro's own wait needs no step",
         {down(keyA, 0), up(keyA, 50), down(keyB, 65), up(keyB, 80)},
         true,
         {tapMode, kp(keyA), kp(keyB)}},
        {"a pause longer than the firmware allows is cut to 10 s",
         {down(keyA, 0), up(keyA, 10), down(keyB, 30010), up(keyB, 30020)},
         true,
         {tapMode, wait(10000), kp(keyA), kp(keyB)}},
        {"presses wait until the next press",
         {down(leftShift, 0), down(keyA, 40), up(keyA, 60), up(leftShift, 60)},
         true,
         {pressMode, wait(40), kp(leftShift), tapMode, wait(0), kp(keyA), releaseMode, kp(leftShift)}},
        {"without waits the times do not matter",
         {down(keyA, 0), up(keyA, 50), down(keyB, 9000), up(keyB, 9100)},
         false,
         {tapMode, kp(keyA), kp(keyB)}},
    };
    // The last argument is the macro's own wait in milliseconds. A pause of 65 - 50 = 15 equals
    // it, so that case expects no wait step.
    for (const StepsCase& c : cases)
        EXPECT_EQ(macroStepsFromRecording(c.events, c.withWaits, 15), c.expected) << c.name;
}

TEST(MacroRecording, WithoutModeStepsEveryKeyIsATapCarryingTheHeldModifiers) {
    constexpr std::uint32_t leftCtrl = 0x0700E0;
    const auto withMods = [](std::uint32_t usage, std::uint8_t mods) -> Behavior {
        return KeyPressBehavior{KeyStroke{usage, mods}};
    };
    // The members are modes, then waits. Without modes there is no way to hold a key across steps,
    // so held modifiers have to travel inside each tap.
    const MacroAbilities tapsOnly{false, false};
    const MacroAbilities tapsAndWaits{false, true};
    const struct {
        const char* name;
        std::vector<RecordedKeyEvent> events;
        MacroAbilities abilities;
        std::vector<Behavior> expected;
    } cases[] = {
        {"typed keys", {down(keyA), up(keyA), down(keyB), up(keyB)}, tapsOnly, {kp(keyA), kp(keyB)}},
        {"a key under shift carries shift",
         {down(leftShift), down(keyA), up(keyA), up(leftShift), down(keyB), up(keyB)},
         tapsOnly,
         {withMods(keyA, 0x02), kp(keyB)}},
        {"two modifiers and overlapping keys",
         {down(leftCtrl), down(leftShift), down(keyA), down(keyB), up(keyA), up(keyB), up(leftShift),
          up(leftCtrl)},
         tapsOnly,
         {withMods(keyA, 0x03), withMods(keyB, 0x03)}},
        {"a modifier alone is a tap of itself", {down(leftShift), up(leftShift)}, tapsOnly, {kp(leftShift)}},
        {"a modifier alone under another keeps that one",
         {down(leftCtrl), down(leftShift), up(leftShift), up(leftCtrl)},
         tapsOnly,
         {withMods(leftShift, 0x01)}},
        {"keys held at the end", {down(leftShift), down(keyA)}, tapsOnly, {withMods(keyA, 0x02)}},
        {"waits between the presses",
         {down(keyA, 0), up(keyA, 50), down(keyB, 200), up(keyB, 230)},
         tapsAndWaits,
         {wait(200), kp(keyA), kp(keyB)}},
    };
    // Waits are requested for all the cases, so it is the abilities that keep them out of the
    // tapsOnly ones. In the last case the wait is 200, from press to press, and not the 150
    // between release and press. Modifier bits add up: control 0x01 and shift 0x02 give 0x03.
    for (const auto& c : cases)
        EXPECT_EQ(macroStepsFromRecording(c.events, true, 15, c.abilities), c.expected) << c.name;
}

TEST(MacroRecording, AbilitiesComeFromTheSupportedKinds) {
    const auto only = [](std::vector<BehaviorType> kinds) {
        // The list is captured by value, because the returned function outlives the parameter it
        // came from.
        return [kinds](int id) {
            return std::find(kinds.begin(), kinds.end(), static_cast<BehaviorType>(id)) != kinds.end();
        };
    };
    const MacroAbilities none = macroAbilitiesOf(only({BehaviorType::keyPress}));
    EXPECT_FALSE(none.modes);
    EXPECT_FALSE(none.waits);
    // Modes need tap, press and release together, so two of the three are not enough, while waits
    // depend on the wait kind alone.
    const MacroAbilities partial = macroAbilitiesOf(
        only({BehaviorType::macroTap, BehaviorType::macroPress, BehaviorType::macroWaitTime}));
    EXPECT_FALSE(partial.modes) << "release is missing";
    EXPECT_TRUE(partial.waits);
    const MacroAbilities all = macroAbilitiesOf([](int) { return true; });
    EXPECT_TRUE(all.modes);
    EXPECT_TRUE(all.waits);
}

TEST(MacroRecording, RepeatsAndStrayReleasesAreSkipped) {
    // Room for 32 steps, no wait steps, and the macro's own wait of 15.
    MacroRecording recording(32, false, 15);
    // The conversion function turns a lone release into a release step, so it is the recording
    // that has to keep such events out.
    EXPECT_EQ(recording.add(up(keyB)), MacroRecording::Outcome::skipped) << "pressed before the start";
    EXPECT_EQ(recording.add(down(keyA)), MacroRecording::Outcome::recorded);
    EXPECT_EQ(recording.add(down(keyA)), MacroRecording::Outcome::skipped) << "key repeat";
    EXPECT_EQ(recording.add(up(keyA)), MacroRecording::Outcome::recorded);
    // The first release ended the hold, so this one has no press to belong to.
    EXPECT_EQ(recording.add(up(keyA)), MacroRecording::Outcome::skipped);
    EXPECT_EQ(recording.events(), (std::vector<RecordedKeyEvent>{down(keyA), up(keyA)}));
    EXPECT_EQ(recording.steps(), (std::vector<Behavior>{tapMode, kp(keyA)}));
}

TEST(MacroRecording, TheEventThatWouldOverflowTheRoomEndsTheRecording) {
    // Five steps are one too few for shift+A, since mode steps count as well: press mode, shift,
    // tap mode, A, release mode, shift.
    MacroRecording recording(5, false, 15);
    EXPECT_EQ(recording.add(down(leftShift)), MacroRecording::Outcome::recorded);
    // A held key counts with its release: shift held is a tap so far.
    EXPECT_EQ(recording.steps(), (std::vector<Behavior>{tapMode, kp(leftShift)}));
    // Two of five steps are used. The recording becomes full when an event is refused, as the next
    // one is.
    EXPECT_FALSE(recording.isFull());
    // Shift+A would need 6: press shift, tap A, release shift.
    EXPECT_EQ(recording.add(down(keyA)), MacroRecording::Outcome::full);
    EXPECT_TRUE(recording.isFull());
    EXPECT_EQ(recording.steps().size(), 2u);
    // The refused press is not stored, so the steps still describe a complete macro with shift
    // released.
    EXPECT_EQ(recording.events(), std::vector<RecordedKeyEvent>{down(leftShift)});
    // Nothing more is taken, not even what would fit.
    EXPECT_EQ(recording.add(up(leftShift)), MacroRecording::Outcome::full);
}

} // namespace
} // namespace ruzedor::model
