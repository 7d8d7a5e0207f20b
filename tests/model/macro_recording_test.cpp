#include "behavior_test_printers.h"
#include "model/records/macro_recording.h"

#include <gtest/gtest.h>

namespace ruzedor::model {
namespace {

constexpr std::uint32_t keyA = 0x070004;
constexpr std::uint32_t keyB = 0x070005;
constexpr std::uint32_t keyC = 0x070006;
constexpr std::uint32_t leftShift = 0x0700E1;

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
    for (const StepsCase& c : cases)
        EXPECT_EQ(macroStepsFromRecording(c.events, c.withWaits, 15), c.expected) << c.name;
}

TEST(MacroRecording, RepeatsAndStrayReleasesAreSkipped) {
    MacroRecording recording(32, false, 15);
    EXPECT_EQ(recording.add(up(keyB)), MacroRecording::Outcome::skipped) << "pressed before the start";
    EXPECT_EQ(recording.add(down(keyA)), MacroRecording::Outcome::recorded);
    EXPECT_EQ(recording.add(down(keyA)), MacroRecording::Outcome::skipped) << "key repeat";
    EXPECT_EQ(recording.add(up(keyA)), MacroRecording::Outcome::recorded);
    EXPECT_EQ(recording.add(up(keyA)), MacroRecording::Outcome::skipped);
    EXPECT_EQ(recording.events(), (std::vector<RecordedKeyEvent>{down(keyA), up(keyA)}));
    EXPECT_EQ(recording.steps(), (std::vector<Behavior>{tapMode, kp(keyA)}));
}

TEST(MacroRecording, TheEventThatWouldOverflowTheRoomEndsTheRecording) {
    MacroRecording recording(5, false, 15);
    EXPECT_EQ(recording.add(down(leftShift)), MacroRecording::Outcome::recorded);
    // A held key counts with its release: shift held is a tap so far.
    EXPECT_EQ(recording.steps(), (std::vector<Behavior>{tapMode, kp(leftShift)}));
    EXPECT_FALSE(recording.isFull());
    // Shift+A would need 6: press shift, tap A, release shift.
    EXPECT_EQ(recording.add(down(keyA)), MacroRecording::Outcome::full);
    EXPECT_TRUE(recording.isFull());
    EXPECT_EQ(recording.steps().size(), 2u);
    EXPECT_EQ(recording.events(), std::vector<RecordedKeyEvent>{down(leftShift)});
    // Nothing more is taken, not even what would fit.
    EXPECT_EQ(recording.add(up(leftShift)), MacroRecording::Outcome::full);
}

} // namespace
} // namespace ruzedor::model
