/*
 * Holds the table of supported keyboard models and checks a connected keyboard against it. The
 * table is built on the first call of keyboardModels, and the lookups by product code and product
 * id search it. checkKeyboardSpec compares the reported matrix with fixed constants first, then
 * the storage numbers with the table entry, and throws at the first mismatch.
 */
#include "model/keyboard/keyboard_model_registry.h"

#include "model/keyboard/keyboard_error.h"
#include "model/keyboard/keyboard_layout_data.h"
#include "model/keyboard/usb_ids.h"

#include <algorithm>
#include <initializer_list>

namespace ruzedor::model {

namespace {

// The supported model's firmware matrix; fixed, not taken from the layout data.
constexpr int expectedMatrixRows = 6;
// The layout data holds its own 6 x 18, so a matrix change has to be made in both places.
constexpr int expectedMatrixCols = 18;

KeyboardFeatures::KindIdSet kindIds(std::initializer_list<int> ids) {
    KeyboardFeatures::KindIdSet set;
    for (int id : ids) {
        // bitset::set throws std::out_of_range for an id above 255; a negative id becomes a huge
        // index and throws too.
        set.set(static_cast<std::size_t>(id));
    }
    return set;
}

KeyboardModel buildZoradavId() {
    // The keymap length of 108 is 6 x 18, the full matrix, and so exceeds the 86 keys drawn. The
    // layout is copied into the model, and the empty outlines mean plain rectangular caps.
    return KeyboardModel{
        .usbHid = {keyboardVendorId, keyboardProductId},
        .product = {ProductCode::zoradavId},
        .features =
            {
                .keyboardSpec = {.keymapLength = 108,
                                 .layerCount = 8,
                                 .macroCount = 8,
                                 .comboCount = 0,
                                 .macroBindingsMax = 32,
                                 .comboBindingsMax = 0,
                                 .bleProfileCount = 5},
                .supportedKindIds = kindIds({0, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 21, 22, 23}),
            },
        .layoutConfig =
            {
                .layout = modelLayout(),
                .size = {826, 330},
                .miniSize = {180, 70},
                .keycapShape = {.unitSize = {45, 45}, .width = 1, .height = 1, .fraction = 1, .outline = {}},
                .miniKeycapShape =
                    {.unitSize = {10, 10}, .width = 1, .height = 1, .fraction = 0, .outline = {}},
                .framePainer = FramePainter::zoradavIdBody,
                .padding = {10, 10, 10, 10},
            },
    };
}

QString nameOf(ProductCode code) {
    switch (code) {
    case ProductCode::zoradavId:
        return QStringLiteral("ZORADAV_ID");
    }
    // Reached only by a code the switch does not list; modelName has already thrown for codes
    // missing from the table.
    return QString();
}

KeyboardSpec specOf(const KeymapSpecInfo& info) {
    // The values are positional and must follow KeyboardSpec's field order; all are int, so a swap
    // would still compile. The matrix size is not part of the spec, which is why it is checked
    // apart.
    return KeyboardSpec{info.keymapLength,     info.layerCount,       info.macroCount,     info.comboCount,
                        info.macroBindingsMax, info.comboBindingsMax, info.bleProfileCount};
}

} // namespace

const std::vector<KeyboardModel>& keyboardModels() {
    static const std::vector<KeyboardModel> models{buildZoradavId()};
    return models;
}

const KeyboardModel& modelByProductCode(int code) {
    const auto& models = keyboardModels();
    const auto found = std::find_if(models.begin(), models.end(), [code](const KeyboardModel& model) {
        return productCodeId(model.product.code) == code;
    });
    if (found == models.end()) {
        throw KeyboardException(KeyboardErrorType::unknownKeyboardModel, QString::number(code));
    }
    // Refers into the static table, so the reference stays valid after the return.
    return *found;
}

bool isSupportedProductId(int pid) {
    const auto& models = keyboardModels();
    return std::any_of(models.begin(), models.end(),
                       [pid](const KeyboardModel& model) { return model.usbHid.pid == pid; });
}

QString modelName(int code) {
    return nameOf(modelByProductCode(code).product.code);
}

void checkKeyboardSpec(const KeymapSpecInfo& info) {
    // An all-zero info, the sign of no usable answer, ends here with a message that sets 6 x 18
    // against 0 x 0.
    if (info.matrixRows != expectedMatrixRows || info.matrixCols != expectedMatrixCols) {
        throw KeyboardException(
            KeyboardErrorType::unknownKeyboardSpec,
            QStringLiteral("expected matrix size is %1 x %2, but the keyboard has %3 x %4.")
                .arg(expectedMatrixRows)
                .arg(expectedMatrixCols)
                .arg(info.matrixRows)
                .arg(info.matrixCols));
    }
    const KeyboardSpec& expected =
        modelByProductCode(productCodeId(ProductCode::zoradavId)).features.keyboardSpec;
    // All seven numbers must match exactly: 9 layers instead of 8 are rejected just as 7 are.
    if (specOf(info) != expected) {
        throw KeyboardException(KeyboardErrorType::unknownKeyboardSpec,
                                QStringLiteral("expected spec is %1, but the keyboard has %2.")
                                    .arg(expected.toString(), info.toString()));
    }
}

} // namespace ruzedor::model
