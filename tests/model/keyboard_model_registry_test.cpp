/*
 * Checks the lookup of keyboard models by product code, the test for the USB product id, the set
 * of supported behavior kinds, and the comparison of a keyboard's reported dimensions with the
 * expected ones. Failures arrive as KeyboardException, which caught turns into an optional so that
 * kind and detail text can be compared. supportedSpec is the accepted answer, and changed makes
 * altered copies of it for cases that must be refused.
 */
#include "model/keyboard/keyboard_error.h"
#include "model/keyboard/keyboard_model_registry.h"
#include "model/keyboard/usb_ids.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace ruzedor::model {
namespace {

// Returns a copy, so the exception outlives its handler. Only KeyboardException is caught; another
// type travels on to GoogleTest and fails the test.
std::optional<KeyboardException> caught(const std::function<void()>& action) {
    try {
        action();
    } catch (const KeyboardException& error) {
        return error;
    }
    return std::nullopt;
}

// The keymap length follows from the matrix: 18 * 6 = 108.
const KeymapSpecInfo supportedSpec{.matrixCols = 18,
                                   .matrixRows = 6,
                                   .keymapLength = 108,
                                   .layerCount = 8,
                                   .macroCount = 8,
                                   .comboCount = 0,
                                   .macroBindingsMax = 32,
                                   .comboBindingsMax = 0,
                                   .bleProfileCount = 5};

TEST(KeyboardModelRegistry, FindsTheModelByProductCode) {
    const KeyboardModel& model = modelByProductCode(1);
    EXPECT_EQ(model.product.code, ProductCode::zoradavId);
    EXPECT_EQ(model.usbHid, (UsbHid{keyboardVendorId, keyboardProductId}));
    EXPECT_EQ(model.features.keyboardSpec.keymapLength, 108);
    EXPECT_EQ(modelName(1), QStringLiteral("ZORADAV_ID"));
}

TEST(KeyboardModelRegistry, UnknownProductCodesFailWithTheCodeAsDetail) {
    for (int code : {-1, 0, 2, 255}) {
        // Both entry points must refuse each code. The two lambdas have different types, and
        // wrapping them in std::function gives the list a single one.
        for (const auto& lookup : {std::function<void()>([code] { modelByProductCode(code); }),
                                   std::function<void()>([code] { modelName(code); })}) {
            const auto error = caught(lookup);
            ASSERT_TRUE(error.has_value()) << code;
            EXPECT_EQ(error->kind(), KeyboardErrorType::unknownKeyboardModel);
            EXPECT_EQ(error->detailText(), QString::number(code));
        }
    }
}

TEST(KeyboardModelRegistry, OnlyTheKeyboardProductIdIsSupported) {
    EXPECT_TRUE(isSupportedProductId(keyboardProductId));
    // Covers the direct neighbours of the id, the ends of the 16-bit range, and the vendor id
    // passed where a product id belongs.
    for (int pid : {0, keyboardProductId - 1, keyboardProductId + 1, int{keyboardVendorId}, 0xFFFF}) {
        EXPECT_FALSE(isSupportedProductId(pid)) << pid;
    }
}

TEST(KeyboardFeatures, SupportsExactlyTheListedKinds) {
    const KeyboardFeatures& features = modelByProductCode(1).features;
    const std::vector<int> supported{0, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 21, 22, 23};
    // The range goes below 0 and past 255, so a check that cut the id to one byte would show up:
    // 256 would pass for 0 and 258 for 2, which are both supported.
    for (int id = -2; id < 300; ++id) {
        const bool listed = std::find(supported.begin(), supported.end(), id) != supported.end();
        EXPECT_EQ(features.isBehaviorSupported(id), listed) << id;
    }
}

struct SpecCase {
    // Becomes part of the test's name, so it must be unique in the list and consist of letters,
    // digits or underscores.
    const char* name;
    KeymapSpecInfo info;
    const char* detail; // nullptr: accepted
};

class CheckKeyboardSpec : public testing::TestWithParam<SpecCase> {};

TEST_P(CheckKeyboardSpec, AcceptsOnlyTheSupportedDimensions) {
    const SpecCase& c = GetParam();
    const auto error = caught([&] { checkKeyboardSpec(c.info); });
    if (c.detail == nullptr) {
        // The streamed detail is evaluated only when the expectation fails, which is exactly when
        // error has a value.
        EXPECT_FALSE(error.has_value()) << error->detailText().toStdString();
        return;
    }
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind(), KeyboardErrorType::unknownKeyboardSpec);
    EXPECT_EQ(error->detailText().toStdString(), c.detail);
}

KeymapSpecInfo changed(const std::function<void(KeymapSpecInfo&)>& change) {
    // Changes a copy, so the cases don't affect each other. supportedSpec is defined earlier in
    // the same file and is therefore initialised before the cases below are built from it.
    KeymapSpecInfo info = supportedSpec;
    change(info);
    return info;
}

// The matrix size is compared first and has its own short message, rows before columns: the
// swapped case still has 108 keys, yet fails there, and so does an all-zero answer. With the right
// matrix, a difference in a single field, such as 4 profiles instead of 5, yields a message with
// both specs in full.
INSTANTIATE_TEST_SUITE_P(
    Registry, CheckKeyboardSpec,
    testing::Values(
        SpecCase{"Supported", supportedSpec, nullptr},
        SpecCase{"RowsAndColumnsSwapped", changed([](auto& i) { std::swap(i.matrixRows, i.matrixCols); }),
                 "expected matrix size is 6 x 18, but the keyboard has 18 x 6."},
        SpecCase{"NoAnswer", KeymapSpecInfo{}, "expected matrix size is 6 x 18, but the keyboard has 0 x 0."},
        SpecCase{
            "OnlyComboCountDiffers", changed([](auto& i) { i.comboCount = 1; }),
            "expected spec is KeyboardSpec(keymapLength: 108, layerCount: 8, macroCount: 8, comboCount: 0, "
            "macroBindingsMax: 32, comboBindingsMax: 0, bleProfileCount: 5), but the keyboard has "
            "KeymapSpecInfo(matrixCols: 18, matrixRows: 6, keymapLength: 108, layerCount: 8, macroCount: 8, "
            "comboCount: 1, macroBindingsMax: 32, comboBindingsMax: 0, bleProfileCount: 5)."},
        SpecCase{
            "FewerProfiles", changed([](auto& i) { i.bleProfileCount = 4; }),
            "expected spec is KeyboardSpec(keymapLength: 108, layerCount: 8, macroCount: 8, comboCount: 0, "
            "macroBindingsMax: 32, comboBindingsMax: 0, bleProfileCount: 5), but the keyboard has "
            "KeymapSpecInfo(matrixCols: 18, matrixRows: 6, keymapLength: 108, layerCount: 8, macroCount: 8, "
            "comboCount: 0, macroBindingsMax: 32, comboBindingsMax: 0, bleProfileCount: 4)."}),
    [](const testing::TestParamInfo<SpecCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace ruzedor::model
