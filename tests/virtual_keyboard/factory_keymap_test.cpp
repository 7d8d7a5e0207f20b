// The factory keymap fits the model's layout and holds only bindings the tool accepts.
#include "model/behavior/behavior_type.h"
#include "model/keyboard/keyboard_layout_data.h"
#include "model/keyboard/keyboard_model_registry.h"
#include "model/keys/hid_key_table.h"
#include "model/keys/typed_char_table.h"
#include "virtual_keyboard/factory_keymap.h"
#include "virtual_keyboard/keyboard_state.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace ruzedor::vk::testing {
namespace {

using model::BehaviorRaw;
using model::BehaviorType;

// Checks the built-in keymap against the model's drawn layout and the tool's own tables, so that a
// binding the tool would refuse fails here. One helper turns drawn key positions into keymap
// indexes, and another describes what is wrong with a single binding. The tests move from which
// positions are bound, through whether each binding is valid, to particular contents such as the
// function layer and the macros. The model is found by the factory product code, so the validity
// test depends on the lookup that the identity test checks.
constexpr std::uint8_t idOf(BehaviorType type) {
    return static_cast<std::uint8_t>(type);
}

// Keymap indexes of the keys the model's layout draws.
std::set<int> drawnKeyIndexes() {
    std::set<int> indexes;
    const model::KeyboardLayout& layout = model::modelLayout();
    for (const model::KeyLayoutRow& row : layout.layout) {
        for (const model::KeyLayout& key : row.keys) {
            // Bindings are stored row by row, so with 18 columns the key at row 5, column 12 has
            // index 5 * 18 + 12 = 102.
            indexes.insert(key.pos.row * layout.matrix.cols + key.pos.col);
        }
    }
    return indexes;
}

const model::KeyboardModel& supportedModel() {
    return model::modelByProductCode(factoryFirmware().productCode);
}

// The problems of one layer binding, empty when the tool accepts it.
std::string layerBindingProblem(const BehaviorRaw& raw) {
    // An id that matches no behavior type is judged as backlight, so the empty optional is never
    // read. Parameters are looked at only once the kind itself has passed.
    if (!model::isLayerPositionKind(model::behaviorTypeFromId(raw.id).value_or(BehaviorType::backlight)) ||
        !supportedModel().features.isBehaviorSupported(raw.id)) {
        return "unsupported kind";
    }
    switch (static_cast<BehaviorType>(raw.id)) {
    case BehaviorType::keyPress:
        // The top byte of parameter1 holds modifier bits, so it is masked off first: Ctrl+A,
        // 0x01070004, is looked up as 0x070004.
        return model::baseKeyTable().contains(raw.parameter1 & 0xFFFFFFu) ? "" : "key not in the key table";
    case BehaviorType::bluetooth:
        return raw.parameter2 < 5 ? "" : "no such profile";
    case BehaviorType::momentaryLayer:
    case BehaviorType::macro:
        // Layers and macros are both numbered 0 to 7, so one bound serves both kinds.
        return raw.parameter1 < 8 ? "" : "number out of range";
    default:
        return "";
    }
}

TEST(FactoryKeymapTest, BindsExactlyTheDrawnKeysOnEveryLayer) {
    const std::set<int> drawn = drawnKeyIndexes();
    const model::Keymap keymap = factoryKeymap();
    ASSERT_EQ(keymap.layerMap.size(), 8U);
    for (const auto& [layer, bindings] : keymap.layerMap) {
        ASSERT_EQ(bindings.size(), 108U) << "layer " << layer;
        for (int index = 0; index < 108; ++index) {
            // The comparison fails in both directions: for a drawn key left undefined and for a
            // binding where no key is drawn. The size assertion above keeps the index inside the
            // vector.
            const bool bound = bindings[static_cast<std::size_t>(index)] != model::undefinedBehaviorRaw;
            EXPECT_EQ(bound, drawn.contains(index)) << "layer " << layer << " index " << index;
        }
    }
}

TEST(FactoryKeymapTest, EveryLayerBindingIsOneTheToolAccepts) {
    for (const auto& [layer, bindings] : factoryKeymap().layerMap) {
        for (std::size_t index = 0; index < bindings.size(); ++index) {
            if (bindings[index] != model::undefinedBehaviorRaw) {
                EXPECT_EQ(layerBindingProblem(bindings[index]), "")
                    << "layer " << layer << " index " << index;
            }
        }
    }
}

TEST(FactoryKeymapTest, FunctionLayerIsReachableFromBothHalves) {
    const model::Keymap keymap = factoryKeymap();
    const std::vector<BehaviorRaw>& typing = keymap.layerMap.at(0);
    const BehaviorRaw toFunctionLayer{idOf(BehaviorType::momentaryLayer), 0, 1, 0};
    bool left = false;
    bool right = false;
    for (std::size_t index = 0; index < typing.size(); ++index) {
        // Columns 0 to 8 count as left and 9 to 17 as right: index 102 gives 102 % 18 = 12, so it
        // is on the right.
        if (typing[index] == toFunctionLayer) {
            (index % 18 < 9 ? left : right) = true;
        }
    }
    EXPECT_TRUE(left);
    EXPECT_TRUE(right);
}

TEST(FactoryKeymapTest, FunctionLayerOffersProfilesOutputsAndFKeys) {
    std::set<std::pair<std::uint8_t, std::uint32_t>> offered;
    const model::Keymap keymap = factoryKeymap();
    for (const BehaviorRaw& raw : keymap.layerMap.at(1)) {
        // Bluetooth needs both parameters, so they are folded into one number: command 3 with
        // profile 2 becomes 3 * 8 + 2 = 26. Profiles below 5 cannot run into the next command's
        // range.
        offered.insert({raw.id, raw.id == idOf(BehaviorType::bluetooth) ? raw.parameter1 * 8 + raw.parameter2
                                                                        : raw.parameter1});
    }
    const std::uint8_t bluetooth = idOf(BehaviorType::bluetooth);
    for (std::uint32_t profile = 0; profile < 5; ++profile) {
        EXPECT_TRUE(offered.contains({bluetooth, 3 * 8 + profile})) << "select profile " << profile;
    }
    for (std::uint32_t command : {0U, 1U, 2U}) {
        EXPECT_TRUE(offered.contains({bluetooth, command * 8})) << "bluetooth command " << command;
        EXPECT_TRUE(offered.contains({idOf(BehaviorType::outputs), command}))
            << "outputs command " << command;
    }
    for (std::uint32_t fKey = 0x07003A; fKey <= 0x070045; ++fKey) {
        EXPECT_TRUE(offered.contains({idOf(BehaviorType::keyPress), fKey})) << "F-key usage " << fKey;
    }
}

TEST(FactoryKeymapTest, MacrosAreValidAndTheFirstTypesHello) {
    const model::Keymap keymap = factoryKeymap();
    ASSERT_EQ(keymap.macroMap.size(), 8U);
    for (const auto& [macro, info] : keymap.macroMap) {
        EXPECT_EQ(info.config.bindingsCount, static_cast<int>(info.bindings.size())) << "macro " << macro;
        EXPECT_EQ(info.config.defaultTapMs, 30);
        EXPECT_EQ(info.config.defaultWaitMs, 15);
        for (const BehaviorRaw& step : info.bindings) {
            EXPECT_EQ(step.id, idOf(BehaviorType::keyPress)) << "macro " << macro;
            EXPECT_TRUE(model::baseKeyTable().contains(step.parameter1 & 0xFFFFFFu)) << "macro " << macro;
        }
    }
    std::vector<BehaviorRaw> hello;
    for (const char character : std::string("hello")) {
        const auto key = model::asciiKeyFor(character, model::AppKeyboardLanguage::us);
        // The assertion must come before the dereference below, since a character without a key
        // gives an empty optional.
        ASSERT_TRUE(key.has_value());
        hello.push_back(BehaviorRaw{idOf(BehaviorType::keyPress), 0, *key, 0});
    }
    EXPECT_EQ(keymap.macroMap.at(0).bindings, hello);
}

TEST(FactoryKeymapTest, FactoryIdentityPassesTheToolsModelCheck) {
    EXPECT_NO_THROW(supportedModel());
    EXPECT_NO_THROW(model::checkKeyboardSpec(factorySpec()));
}

} // namespace
} // namespace ruzedor::vk::testing
