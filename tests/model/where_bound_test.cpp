// Where behaviors are bound in a keymap, and which bindings a palette search finds.
#include "behavior_test_printers.h"
#include "model/behavior/behavior_codec.h"
#include "model/records/where_bound.h"

#include <gtest/gtest.h>

namespace ruzedor::model {
namespace {

constexpr std::uint32_t keyA = 0x070004;
constexpr std::uint32_t keyB = 0x070005;
constexpr std::uint32_t key1 = 0x07001E;
constexpr std::uint32_t leftShiftKey = 0x0700E1;

std::vector<BehaviorRaw> layer(const std::vector<Behavior>& bindings) {
    std::vector<BehaviorRaw> raw;
    for (const Behavior& binding : bindings) {
        raw.push_back(toRaw(binding));
    }
    return raw;
}

const Keymap::LayerMap& sampleLayers() {
    static const Keymap::LayerMap layers{
        {0, layer({KeyPressBehavior{{keyA, 0}}, KeyPressBehavior{{keyB, 0}}, LayerTapBehavior{1, {keyA, 0}},
                   NoneBehavior{}})},
        {1, layer({TransparentBehavior{}, KeyPressBehavior{{keyA, 0}}, MomentaryLayerBehavior{2},
                   KeyPressBehavior{{keyA, 0}}})},
        {3, layer({KeyPressBehavior{{keyB, 0}}, KeyPressBehavior{{keyA, modifier::leftCtrl}}})},
    };
    return layers;
}

// Every slot of the sample layers is a drawn key.
const std::vector<int> allKeys{0, 1, 2, 3};

struct PlacesCase {
    const char* name;
    Behavior wanted;
    BoundPlaces places;
};

class WhereBoundTest : public ::testing::TestWithParam<PlacesCase> {};

TEST_P(WhereBoundTest, ListsTheKeysBoundToTheBehaviorPerLayer) {
    const Behavior& wanted = GetParam().wanted;
    EXPECT_EQ(
        whereBound(sampleLayers(), allKeys, [&wanted](const Behavior& bound) { return bound == wanted; }),
        GetParam().places);
}

INSTANTIATE_TEST_SUITE_P(
    Behaviors, WhereBoundTest,
    ::testing::Values(
        // The layer tap holding A and the Ctrl+A are other behaviors than the plain A.
        PlacesCase{"keyOnTwoLayers", KeyPressBehavior{{keyA, 0}}, {{0, {0}}, {1, {1, 3}}}},
        PlacesCase{"keyOnTheFirstAndLastLayer", KeyPressBehavior{{keyB, 0}}, {{0, {1}}, {3, {0}}}},
        PlacesCase{"withModifiers", KeyPressBehavior{{keyA, modifier::leftCtrl}}, {{3, {1}}}},
        PlacesCase{"layerTap", LayerTapBehavior{1, {keyA, 0}}, {{0, {2}}}},
        PlacesCase{"nowhere", MomentaryLayerBehavior{3}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WhereBoundKeys, SlotsWithoutADrawnKeyAreNoPlaces) {
    // Slot 1 of each layer has no key on the picture; slot 7 is past the layers' ends.
    const BoundPlaces places = whereBound(sampleLayers(), {0, 3, 7}, [](const Behavior& bound) {
        return bound == KeyPressBehavior{{keyA, 0}};
    });
    EXPECT_EQ(places, (BoundPlaces{{0, {0}}, {1, {3}}}));
}

TEST(DifferingKeys, ComparesTheDrawnKeysLayerByLayer) {
    const Keymap::LayerMap& then = sampleLayers();
    Keymap::LayerMap now = then;
    now[0][1] = toRaw(KeyPressBehavior{{key1, 0}});
    now[1][3] = toRaw(NoneBehavior{});
    // A slot and a layer the other side lacks differ.
    now[3].push_back(toRaw(KeyPressBehavior{{keyA, 0}}));
    now[5] = layer({TransparentBehavior{}, TransparentBehavior{}});

    EXPECT_EQ(differingKeys(now, then, allKeys), (BoundPlaces{{0, {1}}, {1, {3}}, {3, {2}}, {5, {0, 1}}}));
    // Key 3 is not drawn: its change is no difference anyone sees.
    EXPECT_EQ(differingKeys(now, then, {0, 1, 2}), (BoundPlaces{{0, {1}}, {3, {2}}, {5, {0, 1}}}));
    EXPECT_TRUE(differingKeys(then, then, allKeys).empty());
}

TEST(WhereBoundCounts, CountsPerLayerAndLeavesOneKeyOut) {
    const BoundPlaces places{{0, {0}}, {1, {1, 3}}};
    EXPECT_EQ(countsPerLayer(places), (std::map<int, int>{{0, 1}, {1, 2}}));
    // The key being edited is not one of the other places; a layer left without keys goes.
    EXPECT_EQ(withoutKey(places, 1, 3), (BoundPlaces{{0, {0}}, {1, {1}}}));
    EXPECT_EQ(withoutKey(places, 0, 0), (BoundPlaces{{1, {1, 3}}}));
    EXPECT_EQ(withoutKey(places, 2, 0), places);
}

// A search as the palette reports it: these entries match, the listed others do not.
FilteredKeyMap searchResult(const std::vector<Behavior>& matching, const std::vector<Behavior>& others) {
    FilteredKeyGroup group{QStringLiteral("Sample"), {}};
    for (const Behavior& behavior : matching) {
        group.entries.push_back({behavior, true});
    }
    for (const Behavior& behavior : others) {
        group.entries.push_back({behavior, false});
    }
    return {{KeyGroupCategory::quantum, {group}}};
}

struct FindCase {
    const char* name;
    Behavior binding;
    bool found;
};

class SearchFindingsTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(SearchFindingsTest, FindsBindingsThatSendAMatchingKeyOrAreAMatchingEntry) {
    // The search matched A, "!" (Shift + 1), momentary layer 2 and the ready-made layer tap to 1.
    const SearchFindings findings(
        searchResult({KeyPressBehavior{{keyA, 0}}, KeyPressBehavior{{key1, modifier::leftShift}},
                      MomentaryLayerBehavior{2}, LayerTapBehavior{1, {}}},
                     {KeyPressBehavior{{keyB, 0}}, KeyPressBehavior{{key1, 0}}, CapsWordBehavior{},
                      ModTapBehavior{}, LayerTapBehavior{2, {}}}));
    EXPECT_EQ(findings.finds(GetParam().binding), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    Bindings, SearchFindingsTest,
    ::testing::Values(
        FindCase{"matchingKey", KeyPressBehavior{{keyA, 0}}, true},
        FindCase{"matchingKeyWithModifiers", KeyPressBehavior{{keyA, modifier::leftCtrl}}, true},
        FindCase{"otherKey", KeyPressBehavior{{keyB, 0}}, false},
        FindCase{"shiftedKeyMatchedAsSuch", KeyPressBehavior{{key1, modifier::leftShift}}, true},
        FindCase{"plainKeyOfAMatchedShiftedKey", KeyPressBehavior{{key1, 0}}, false},
        FindCase{"keyToggle", KeyToggleBehavior{{keyA, 0}}, true},
        FindCase{"stickyKey", StickyKeyBehavior{{keyA, 0}}, true},
        FindCase{"layerTapTapKey", LayerTapBehavior{3, {keyA, 0}}, true},
        FindCase{"layerTapOfAMatchingReadyMadeEntry", LayerTapBehavior{1, {keyB, 0}}, true},
        FindCase{"layerTapWithNeither", LayerTapBehavior{2, {keyB, 0}}, false},
        FindCase{"modTapTapKey", ModTapBehavior{{leftShiftKey, 0}, {keyA, 0}}, true},
        FindCase{"modTapHoldKeyOnly", ModTapBehavior{{keyA, 0}, {keyB, 0}}, false},
        FindCase{"matchingEntry", MomentaryLayerBehavior{2}, true},
        FindCase{"otherLayerOfTheKind", MomentaryLayerBehavior{3}, false},
        FindCase{"entryThatDoesNotMatch", CapsWordBehavior{}, false},
        FindCase{"noKeyChosen", KeyPressBehavior{}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SearchFindings, AMatchingReadyMadeModTapFindsEveryModTap) {
    const SearchFindings findings(searchResult({ModTapBehavior{}}, {KeyPressBehavior{{keyA, 0}}}));
    EXPECT_TRUE(findings.finds(ModTapBehavior{{leftShiftKey, 0}, {keyB, 0}}));
    EXPECT_FALSE(findings.finds(KeyPressBehavior{{keyA, 0}}));
}

// "a" is in nearly every key's description; a key named exactly "A" narrows the finds to it.
TEST(SearchFindings, AKeyNamedExactlyAsSearchedIsTheOnlyFind) {
    const FilteredKeyMap aMatches = searchResult(
        {KeyPressBehavior{{keyA, 0}}, KeyPressBehavior{{keyB, 0}}, MomentaryLayerBehavior{2}}, {});
    const SearchFindings named(aMatches, QStringLiteral(" a "), &baseKeyTable());
    EXPECT_TRUE(named.finds(KeyPressBehavior{{keyA, 0}}));
    EXPECT_TRUE(named.finds(LayerTapBehavior{3, {keyA, modifier::leftCtrl}}));
    EXPECT_FALSE(named.finds(KeyPressBehavior{{keyB, 0}}));
    EXPECT_FALSE(named.finds(MomentaryLayerBehavior{2}));

    // Without a key of that name every match counts, as the palette shows them.
    const SearchFindings unnamed(aMatches, QStringLiteral("ke"), &baseKeyTable());
    EXPECT_TRUE(unnamed.finds(KeyPressBehavior{{keyB, 0}}));
    EXPECT_TRUE(unnamed.finds(MomentaryLayerBehavior{2}));
}

TEST(SearchFindings, FindsTheMatchesInAKeymap) {
    const SearchFindings findings(searchResult({KeyPressBehavior{{keyA, 0}}}, {}));
    const BoundPlaces found = whereBound(
        sampleLayers(), allKeys, [&findings](const Behavior& binding) { return findings.finds(binding); });
    EXPECT_EQ(found, (BoundPlaces{{0, {0, 2}}, {1, {1, 3}}, {3, {1}}}));
}

} // namespace
} // namespace ruzedor::model
