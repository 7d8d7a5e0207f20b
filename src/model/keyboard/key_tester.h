#pragma once

#include "model/behavior/behavior_raw.h"

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace ruzedor::model {

// One press of a key on the computer's keyboard during a key test.
struct KeyTestPress {
    std::uint32_t usage = 0;
    std::int64_t pressedAt = 0;
    std::optional<std::int64_t> releasedAt;
    // Pressed again within KeyTester::chatterMs of its previous release: a bouncing switch.
    bool chatter = false;
    // The keymap indices of the caps this press lit.
    std::vector<int> lit;

    std::optional<std::int64_t> holdMs() const {
        return releasedAt ? std::optional(*releasedAt - pressedAt) : std::nullopt;
    }
    friend bool operator==(const KeyTestPress&, const KeyTestPress&) = default;
};

// The bookkeeping of the key tester: which caps of one layer the presses reached, each press with
// its hold time, and chatter. A cap is reached when its binding sends the pressed usage (a key
// press, key toggle or sticky key, the tap key of a layer-tap, either key of a mod-tap, with any
// modifiers). Times are milliseconds of one clock.
class KeyTester {
public:
    static constexpr std::int64_t chatterMs = 8;

    // The layer's bindings by keymap index, and the indices of the caps the picture draws.
    KeyTester(std::vector<BehaviorRaw> layer, std::vector<int> drawnIndices);

    // A press of a key already held (key repeat) and a release of a key not held are ignored;
    // both return false.
    bool press(std::uint32_t usage, std::int64_t at);
    bool release(std::uint32_t usage, std::int64_t at);
    // Forgets every press; the layer stays.
    void reset();

    const std::vector<KeyTestPress>& presses() const { return presses_; }
    const std::set<int>& seen() const { return seen_; }
    int drawnCount() const { return static_cast<int>(drawn_.size()); }
    // The drawn caps whose binding sends `usage`.
    std::vector<int> capsSending(std::uint32_t usage) const;

private:
    std::vector<BehaviorRaw> layer_;
    std::vector<int> drawn_;
    std::vector<KeyTestPress> presses_;
    std::set<int> seen_;
};

} // namespace ruzedor::model
