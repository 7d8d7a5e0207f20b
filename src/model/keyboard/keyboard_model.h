#pragma once

#include "model/keyboard/keyboard_layout.h"

#include <bitset>
#include <cstdint>
#include <QMarginsF>
#include <QSizeF>
#include <QString>

namespace ruzedor::model {

struct UsbHid {
    int vid = 0;
    int pid = 0;

    friend bool operator==(const UsbHid&, const UsbHid&) = default;
    QString toString() const;
};

// The product codes a keyboard reports in its firmware information.
enum class ProductCode { zoradavId = 1 };

inline int productCodeId(ProductCode code) {
    return static_cast<int>(code);
}
// "ProductCode.zoradavId"
QString productCodePrintedName(ProductCode code);

struct Product {
    ProductCode code = ProductCode::zoradavId;

    friend bool operator==(const Product&, const Product&) = default;
    QString toString() const;
};

// Storage dimensions of a keyboard model.
struct KeyboardSpec {
    int keymapLength = 0;
    int layerCount = 0;
    int macroCount = 0;
    int comboCount = 0;
    int macroBindingsMax = 0;
    int comboBindingsMax = 0;
    int bleProfileCount = 0;

    friend bool operator==(const KeyboardSpec&, const KeyboardSpec&) = default;
    // "KeyboardSpec(keymapLength: 108, layerCount: 8, ...)"
    QString toString() const;
};

// What a model's firmware can do: its storage numbers and the behavior kinds it runs.
struct KeyboardFeatures {
    // Behavior kind ids are one byte on the wire; a set bit marks a supported kind.
    using KindIdSet = std::bitset<256>;

    KeyboardSpec keyboardSpec{};
    KindIdSet supportedKindIds{};

    friend bool operator==(const KeyboardFeatures&, const KeyboardFeatures&) = default;

    // False for every id outside the set, including ids that name no kind at all.
    bool isBehaviorSupported(int kindId) const {
        return kindId >= 0 && kindId < static_cast<int>(supportedKindIds.size()) &&
               supportedKindIds.test(static_cast<std::size_t>(kindId));
    }
    QString toString() const;
};

// The painter of the keyboard body drawn behind the keys. The core only names it; the user
// interface owns the drawing.
enum class FramePainter { zoradavIdBody };

// "FramePainter.zoradavIdBody"
QString framePainterPrintedName(FramePainter painter);

struct LayoutConfig {
    KeyboardLayout layout{};
    QSizeF size{};
    QSizeF miniSize{};
    KeycapShape keycapShape{};
    KeycapShape miniKeycapShape{};
    FramePainter framePainer = FramePainter::zoradavIdBody;
    QMarginsF padding{};

    friend bool operator==(const LayoutConfig&, const LayoutConfig&) = default;
    QString toString() const;
};

struct KeyboardModel {
    UsbHid usbHid{};
    Product product{};
    KeyboardFeatures features{};
    LayoutConfig layoutConfig{};

    friend bool operator==(const KeyboardModel&, const KeyboardModel&) = default;
    QString toString() const;
};

} // namespace ruzedor::model
