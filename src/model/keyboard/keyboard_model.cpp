/*
 * Gives the model types their one-line printed form, built from the inside out: KeyboardModel
 * joins the texts of its four parts, and LayoutConfig and KeyboardFeatures do the same with
 * theirs. Enum values print by name, with a fallback for values outside the list.
 */
#include "model/keyboard/keyboard_model.h"

#include <QStringList>

namespace ruzedor::model {

namespace {

QString sizeText(const QSizeF& size) {
    return QStringLiteral("(%1, %2)").arg(size.width()).arg(size.height());
}

} // namespace

QString UsbHid::toString() const {
    return QStringLiteral("UsbHid(vid: %1, pid: %2)").arg(vid).arg(pid);
}

QString productCodePrintedName(ProductCode code) {
    switch (code) {
    case ProductCode::zoradavId:
        return QStringLiteral("ProductCode.zoradavId");
    }
    // Reached only by a number cast to the enum that matches no listed code; 7 would print as
    // ProductCode.7.
    return QStringLiteral("ProductCode.%1").arg(productCodeId(code));
}

QString Product::toString() const {
    return QStringLiteral("Product(code: %1)").arg(productCodePrintedName(code));
}

QString KeyboardSpec::toString() const {
    return QStringLiteral("KeyboardSpec(keymapLength: %1, layerCount: %2, macroCount: %3, comboCount: %4, "
                          "macroBindingsMax: %5, comboBindingsMax: %6, bleProfileCount: %7)")
        .arg(keymapLength)
        .arg(layerCount)
        .arg(macroCount)
        .arg(comboCount)
        .arg(macroBindingsMax)
        .arg(comboBindingsMax)
        .arg(bleProfileCount);
}

QString KeyboardFeatures::toString() const {
    QStringList ids;
    // Walks the ids upwards, so the list comes out sorted: bits 0, 2 and 3 give [0, 2, 3].
    for (std::size_t id = 0; id < supportedKindIds.size(); ++id) {
        if (supportedKindIds.test(id)) {
            ids.append(QString::number(id));
        }
    }
    return QStringLiteral("KeyboardFeatures(keyboardSpec: %1, isBehaviorSupported: [%2])")
        .arg(keyboardSpec.toString(), ids.join(QStringLiteral(", ")));
}

QString framePainterPrintedName(FramePainter painter) {
    switch (painter) {
    case FramePainter::zoradavIdBody:
        return QStringLiteral("FramePainter.zoradavIdBody");
    }
    return QStringLiteral("FramePainter.unknown");
}

QString LayoutConfig::toString() const {
    // The first arg call fills %1 to %6 in one pass; each margin then takes the lowest marker
    // left, so their order matters. Qt reads two-digit markers, so %10 is not %1 followed by a
    // zero.
    return QStringLiteral(
               "LayoutConfig(layout: %1, size: %2, miniSize: %3, keycapShape: %4, miniKeycapShape: %5, "
               "framePainer: %6, padding: (%7, %8, %9, %10))")
        .arg(layout.toString(), sizeText(size), sizeText(miniSize), keycapShape.toString(),
             miniKeycapShape.toString(), framePainterPrintedName(framePainer))
        .arg(padding.left())
        .arg(padding.top())
        .arg(padding.right())
        .arg(padding.bottom());
}

QString KeyboardModel::toString() const {
    return QStringLiteral("KeyboardModel(usbHid: %1, product: %2, features: %3, layoutConfig: %4)")
        .arg(usbHid.toString(), product.toString(), features.toString(), layoutConfig.toString());
}

} // namespace ruzedor::model
