/*
 * Records key presses with their releases and finds the caps of one layer that send the pressed
 * usage. press adds an entry and release completes the newest one for the same usage; since press
 * refuses a key still held, at most one entry per usage is open. seen_ gathers the lit caps of the
 * presses until reset.
 */
#include "model/keyboard/key_tester.h"

#include "model/behavior/behavior.h"
#include "model/behavior/behavior_codec.h"

#include <algorithm>

namespace ruzedor::model {

KeyTester::KeyTester(std::vector<BehaviorRaw> layer, std::vector<int> drawnIndices)
    : layer_(std::move(layer))
    , drawn_(std::move(drawnIndices)) {}

std::vector<int> KeyTester::capsSending(std::uint32_t usage) const {
    std::vector<int> caps;
    for (const int index : drawn_) {
        // Drawn indices outside the layer are skipped, not treated as errors.
        if (index < 0 || static_cast<std::size_t>(index) >= layer_.size()) {
            continue;
        }
        const Behavior behavior = behaviorFromRaw(layer_[static_cast<std::size_t>(index)]);
        const std::optional<KeyStroke> first = firstKey(behavior);
        const std::optional<KeyStroke> second = secondKey(behavior);
        if ((first && first->key == usage) || (second && second->key == usage)) {
            caps.push_back(index);
        }
    }
    return caps;
}

bool KeyTester::press(std::uint32_t usage, std::int64_t at) {
    // The newest press of this key tells whether it is held and when it was let go.
    const auto previous = std::find_if(presses_.rbegin(), presses_.rend(),
                                       [usage](const KeyTestPress& press) { return press.usage == usage; });
    if (previous != presses_.rend() && !previous->releasedAt) {
        return false;
    }
    KeyTestPress press{usage, at, std::nullopt, false, capsSending(usage)};
    // Reads the previous release, which the early return above guarantees, and must run before
    // push_back can invalidate the iterator. After a release at 100, a press at 108 is chatter and
    // one at 109 is not.
    press.chatter = previous != presses_.rend() && at - *previous->releasedAt <= chatterMs;
    seen_.insert(press.lit.begin(), press.lit.end());
    presses_.push_back(std::move(press));
    return true;
}

bool KeyTester::release(std::uint32_t usage, std::int64_t at) {
    const auto held = std::find_if(presses_.rbegin(), presses_.rend(),
                                   [usage](const KeyTestPress& press) { return press.usage == usage; });
    if (held == presses_.rend() || held->releasedAt) {
        return false;
    }
    held->releasedAt = at;
    return true;
}

void KeyTester::reset() {
    // A key still held is forgotten too, so its later release returns false.
    presses_.clear();
    seen_.clear();
}

} // namespace ruzedor::model
