/*
 * Checks the functions that turn rebinding, swapping and copying of keys or layers into lists of
 * KeyEdit. They only return the edits; applied carries them out on a copy, and the result is
 * compared with the starting layers. Commands that change nothing, or that name a missing key or
 * layer, are expected to give an empty list. PrintTo stands outside the unnamed namespace so that
 * GoogleTest can find it by argument-dependent lookup.
 */
#include "model/records/key_rearrangement.h"

#include <gtest/gtest.h>
#include <ostream>

namespace ruzedor::model {

// Readable failure messages.
void PrintTo(const KeyEdit& edit, std::ostream* os) {
    *os << edit.position.toString().toStdString() << " -> " << edit.binding.toString().toStdString();
}

namespace {

BehaviorRaw press(std::uint32_t usage) {
    return BehaviorRaw{6, 0, 0x070000u | usage, 0};
}
// The layer goes into the first parameter; a layer-tap also carries its tap key in the second.
BehaviorRaw layerKind(std::uint8_t id, std::uint32_t layer, std::uint32_t parameter2 = 0) {
    return BehaviorRaw{id, 0, layer, parameter2};
}
constexpr std::uint8_t momentaryId = 12;
constexpr std::uint8_t toggleId = 22;
constexpr std::uint8_t toId = 21;
constexpr std::uint8_t stickyLayerId = 20;
constexpr std::uint8_t layerTapId = 9;
constexpr std::uint8_t macroId = 10;

// Three layers of four keys, every key a distinct key press.
Keymap::LayerMap threeLayers() {
    // A key gets usage 4 + layer * 4 + index, so {1, 2} holds 10 and {2, 1} holds 13. The expected
    // numbers in the tests below rest on this, and as all are distinct they show which key a
    // binding came from.
    Keymap::LayerMap layers;
    for (int layer = 0; layer < 3; ++layer) {
        for (int index = 0; index < 4; ++index)
            layers[layer].push_back(press(static_cast<std::uint32_t>(4 + layer * 4 + index)));
    }
    return layers;
}

// Applies edits the way the editor would, to check what a command leaves behind.
Keymap::LayerMap applied(Keymap::LayerMap layers, const KeyEdits& edits) {
    // Each edit carries the binding itself, not the place to read it from, so the two halves of a
    // swap cannot overwrite each other's source. A position outside the map makes at() throw,
    // including -1, which the cast turns into a huge index.
    for (const KeyEdit& edit : edits)
        layers.at(edit.position.layer).at(static_cast<std::size_t>(edit.position.index)) = edit.binding;
    return layers;
}

TEST(KeyRearrangement, ClearedKeysAreTransparentAsTheFactoryLayersAre) {
    EXPECT_EQ(clearedBinding(), (BehaviorRaw{23, 0, 0, 0}));
}

TEST(KeyRearrangement, SingleKeyAndSwapEditsNameOnlyChangedKeysInsideTheMap) {
    const Keymap::LayerMap layers = threeLayers();
    struct Case {
        const char* name;
        KeyEdits edits;
        KeyEdits expected;
    };
    // The map has layers 0 to 2 with indexes 0 to 3, so {1, 4}, {5, 0} and {0, -1} lie outside it.
    // In the first swap {0, 0} holds 4 and {0, 3} holds 7, and each position is given the other's
    // binding.
    const Case cases[] = {
        {"binding", keyBindingEdits(layers, {1, 2}, clearedBinding()), {{{1, 2}, clearedBinding()}}},
        {"binding equal to the current one", keyBindingEdits(layers, {1, 2}, press(10)), {}},
        {"binding outside the layers", keyBindingEdits(layers, {1, 4}, clearedBinding()), {}},
        {"binding on a missing layer", keyBindingEdits(layers, {5, 0}, clearedBinding()), {}},
        {"swap on one layer", keySwapEdits(layers, {0, 0}, {0, 3}), {{{0, 0}, press(7)}, {{0, 3}, press(4)}}},
        {"swap across layers",
         keySwapEdits(layers, {0, 1}, {2, 1}),
         {{{0, 1}, press(13)}, {{2, 1}, press(5)}}},
        {"swap with itself", keySwapEdits(layers, {0, 1}, {0, 1}), {}},
        {"swap with a key outside", keySwapEdits(layers, {0, 1}, {0, -1}), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.edits, c.expected) << c.name;
}

TEST(KeyRearrangement, SwappingKeysWithEqualBindingsChangesNothing) {
    Keymap::LayerMap layers = threeLayers();
    // Two different positions now hold the same binding, so comparing positions alone would not be
    // enough to get an empty list.
    layers[1][0] = layers[0][0];
    EXPECT_TRUE(keySwapEdits(layers, {0, 0}, {1, 0}).empty());
}

TEST(KeyRearrangement, LayerCopyMakesTheTargetEqualToTheSourceAndLeavesTheRest) {
    Keymap::LayerMap layers = threeLayers();
    layers[2][1] = layers[0][1];
    const KeyEdits edits = layerCopyEdits(layers, 0, 2);
    // The key that already matched is no edit.
    EXPECT_EQ(edits.size(), 3u);
    const Keymap::LayerMap after = applied(layers, edits);
    EXPECT_EQ(after.at(2), layers.at(0));
    EXPECT_EQ(after.at(0), layers.at(0));
    EXPECT_EQ(after.at(1), layers.at(1));
    // In order: a layer copied onto itself, a missing target and a missing source.
    EXPECT_TRUE(layerCopyEdits(layers, 1, 1).empty());
    EXPECT_TRUE(layerCopyEdits(layers, 1, 7).empty());
    EXPECT_TRUE(layerCopyEdits(layers, 7, 1).empty());
}

TEST(KeyRearrangement, LayerKeysAreTheKindsThatNameALayer) {
    struct Case {
        BehaviorRaw binding;
        bool layerKey;
    };
    // The macro has 1 in the same parameter where the layer kinds keep their layer, so the kind
    // has to decide, not the number.
    const Case cases[] = {
        {layerKind(momentaryId, 1), true},
        {layerKind(toggleId, 1), true},
        {layerKind(toId, 1), true},
        {layerKind(stickyLayerId, 1), true},
        {layerKind(layerTapId, 1, 0x070004), true},
        {layerKind(macroId, 1), false},
        {press(4), false},
        {clearedBinding(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isLayerKey(c.binding), c.layerKey) << c.binding.toString().toStdString();
}

// Layer 0 holds one key of each layer kind pointing at layer 1 or 2, and a macro 1 that must stay.
Keymap::LayerMap layersWithLayerKeys() {
    Keymap::LayerMap layers = threeLayers();
    layers[0] = {layerKind(momentaryId, 1), layerKind(toggleId, 2), layerKind(layerTapId, 1, 0x070004),
                 layerKind(macroId, 1)};
    // A key on a swapped layer itself that names the other one.
    layers[1][3] = layerKind(toId, 2);
    return layers;
}

TEST(KeyRearrangement, LayerKeysNamingFindsThemOnEveryLayer) {
    const std::vector<KeyPosition> found = layerKeysNaming(layersWithLayerKeys(), 1, 2);
    // Hits come ordered by layer, then by index. {0, 3} is left out because its 1 names a macro.
    EXPECT_EQ(found, (std::vector<KeyPosition>{{0, 0}, {0, 1}, {0, 2}, {1, 3}}));
    EXPECT_TRUE(layerKeysNaming(layersWithLayerKeys(), 0, 5).empty());
}

TEST(KeyRearrangement, LayerSwapExchangesContentsAndRetargetsLayerKeysOnlyWhenAsked) {
    const Keymap::LayerMap layers = layersWithLayerKeys();

    const Keymap::LayerMap kept = applied(layers, layerSwapEdits(layers, 1, 2, false));
    EXPECT_EQ(kept.at(1), layers.at(2));
    EXPECT_EQ(kept.at(2), layers.at(1));
    // Without retargeting, the momentary key on layer 0 still names layer 1 and so now reaches the
    // bindings that came from layer 2.
    EXPECT_EQ(kept.at(0), layers.at(0));

    const Keymap::LayerMap followed = applied(layers, layerSwapEdits(layers, 1, 2, true));
    EXPECT_EQ(followed.at(0),
              (std::vector<BehaviorRaw>{layerKind(momentaryId, 2), layerKind(toggleId, 1),
                                        layerKind(layerTapId, 2, 0x070004), layerKind(macroId, 1)}));
    // The to-layer key moved with its layer to layer 2 and now names layer 1, where its old
    // target's contents went.
    EXPECT_EQ(followed.at(2)[3], layerKind(toId, 1));
    // Layer 2 held plain key presses, so its bindings arrive on layer 1 with nothing to retarget.
    EXPECT_EQ(followed.at(1), layers.at(2));
}

TEST(KeyRearrangement, LayerSwapOfOneLayerOrAMissingLayerChangesNothing) {
    const Keymap::LayerMap layers = layersWithLayerKeys();
    EXPECT_TRUE(layerSwapEdits(layers, 1, 1, true).empty());
    EXPECT_TRUE(layerSwapEdits(layers, 1, 6, true).empty());
    Keymap::LayerMap uneven = layers;
    // Sets four keys against three. The swap is then refused as a whole, with no edits even for
    // the three pairs that exist.
    uneven[2].pop_back();
    EXPECT_TRUE(layerSwapEdits(uneven, 1, 2, false).empty());
}

} // namespace
} // namespace ruzedor::model
