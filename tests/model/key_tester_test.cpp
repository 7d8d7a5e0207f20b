/*
 * Checks a key tester that is fed key-down and key-up events, each with a usage and a time in
 * milliseconds. A press lights the drawn caps whose binding sends that usage, and it is recorded
 * with its hold time and a chatter mark. Chatter depends on an earlier release, so events go to
 * one tester in time order, and reset clears that history.
 */
#include "model/keyboard/key_tester.h"

#include <gtest/gtest.h>

namespace ruzedor::model {
namespace {

constexpr std::uint32_t keyA = 0x070004;
constexpr std::uint32_t keyB = 0x070005;
constexpr std::uint32_t leftShift = 0x0700E1;

BehaviorRaw press(std::uint32_t usage, std::uint8_t mods = 0) {
    // Widened before the shift, since a std::uint8_t would be promoted to int and its high bit
    // could land in the sign bit.
    return BehaviorRaw{6, 0, usage | (std::uint32_t{mods} << 24), 0};
}

// Index 0 A, 1 Shift+A, 2 a layer-tap of B, 3 a mod-tap of Shift / B, 4 transparent, 5 A but not
// drawn, 6 B as a sticky key.
KeyTester tester() {
    // The second list holds the drawn indexes. 5 is missing from it, so six of the seven keys can
    // light.
    return KeyTester({press(keyA), press(keyA, 0x02), BehaviorRaw{9, 0, 1, keyB},
                      BehaviorRaw{11, 0, leftShift, keyB}, BehaviorRaw{23, 0, 0, 0}, press(keyA),
                      BehaviorRaw{19, 0, keyB, 0}},
                     {0, 1, 2, 3, 4, 6});
}

TEST(KeyTester, APressLightsTheDrawnCapsThatSendItsUsage) {
    // Modifiers in a binding don't matter here: usage A lights both A and Shift+A. The mod-tap
    // counts for either half, B or Shift, while the 1 in the layer-tap is a layer and not a usage.
    const struct {
        std::uint32_t usage;
        std::vector<int> lit;
    } cases[] = {
        {keyA, {0, 1}},
        {keyB, {2, 3, 6}},
        {leftShift, {3}},
        {0x070006, {}},
    };
    for (const auto& c : cases) {
        KeyTester test = tester();
        ASSERT_TRUE(test.press(c.usage, 0));
        EXPECT_EQ(test.presses().back().lit, c.lit) << c.usage;
        EXPECT_EQ(test.seen(), std::set<int>(c.lit.begin(), c.lit.end())) << c.usage;
    }
    EXPECT_EQ(tester().drawnCount(), 6);
}

TEST(KeyTester, HoldTimesAndChatter) {
    enum Kind { down, up };
    struct Event {
        Kind kind;
        std::uint32_t usage;
        std::int64_t at;
    };
    // Chatter is measured from the last release of the same key: up at 40 and down at 48 is 8 ms
    // and counts, down at 49 is 9 ms and does not. Presses are listed in key-down order, so
    // Shift's 50 comes before A's 20. Repeated downs keep the first time, giving 90 - 10 = 80.
    const struct {
        const char* name;
        std::vector<Event> events;
        std::vector<std::optional<std::int64_t>> holds;
        std::vector<bool> chatter;
    } cases[] = {
        {"one press", {{down, keyA, 100}, {up, keyA, 180}}, {80}, {false}},
        {"still held", {{down, keyA, 100}}, {std::nullopt}, {false}},
        {"pressed again 8 ms after its release is chatter",
         {{down, keyA, 0}, {up, keyA, 40}, {down, keyA, 48}, {up, keyA, 90}},
         {40, 42},
         {false, true}},
        {"9 ms later is a new press",
         {{down, keyA, 0}, {up, keyA, 40}, {down, keyA, 49}},
         {40, std::nullopt},
         {false, false}},
        {"another key in between does not count",
         {{down, keyA, 0}, {up, keyA, 40}, {down, keyB, 42}, {up, keyB, 60}, {down, keyA, 100}},
         {40, 18, std::nullopt},
         {false, false, false}},
        {"overlapping keys keep their own times",
         {{down, leftShift, 0}, {down, keyA, 10}, {up, keyA, 30}, {up, leftShift, 50}},
         {50, 20},
         {false, false}},
        {"key repeat and a stray release are ignored",
         {{up, keyB, 5}, {down, keyA, 10}, {down, keyA, 40}, {down, keyA, 70}, {up, keyA, 90}},
         {80},
         {false}},
    };
    for (const auto& c : cases) {
        KeyTester test = tester();
        for (const Event& event : c.events) {
            event.kind == down ? test.press(event.usage, event.at) : test.release(event.usage, event.at);
        }
        std::vector<std::optional<std::int64_t>> holds;
        std::vector<bool> chatter;
        for (const KeyTestPress& press : test.presses()) {
            holds.push_back(press.holdMs());
            chatter.push_back(press.chatter);
        }
        EXPECT_EQ(holds, c.holds) << c.name;
        EXPECT_EQ(chatter, c.chatter) << c.name;
    }
}

TEST(KeyTester, ResetForgetsThePressesAndWhatWasSeen) {
    KeyTester test = tester();
    test.press(keyA, 0);
    // The next press follows this release by 2 ms, inside the chatter window, so it can go
    // unmarked only because of the reset.
    test.release(keyA, 20);
    test.reset();
    EXPECT_TRUE(test.presses().empty());
    EXPECT_TRUE(test.seen().empty());
    // No chatter across a reset: the earlier release is forgotten.
    test.press(keyA, 22);
    EXPECT_FALSE(test.presses().back().chatter);
}

} // namespace
} // namespace ruzedor::model
