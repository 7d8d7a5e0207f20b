#include "keyboard_link/device_discovery.h"

#include "base/log.h"
#include "model/keyboard_error.h"
#include "model/keyboard_model_registry.h"
#include "model/usb_ids.h"

namespace ruzedor::link {

namespace {

bool isKeyboardInterface(const HidDevice& device) {
    return device.usagePage == model::rawHidUsagePage && device.usage == model::rawHidUsage &&
           device.vendorId == model::keyboardVendorId;
}

bool isAccepted(const HidDevice& device, OpenPurpose purpose) {
    return purpose == OpenPurpose::read ? model::isSupportedProductId(device.productId)
                                        : device.productId == model::keyboardProductId;
}

} // namespace

HidDevice selectKeyboard(const std::vector<HidDevice>& devices, OpenPurpose purpose) {
    // Said as what failed: a write that finds no keyboard did not read anything.
    const auto notFound = purpose == OpenPurpose::write ? model::KeyboardErrorType::deviceNotFoundForWrite
                                                        : model::KeyboardErrorType::deviceNotFound;
    std::vector<HidDevice> interfaces;
    for (const HidDevice& device : devices) {
        if (isKeyboardInterface(device)) {
            interfaces.push_back(device);
        }
    }
    if (interfaces.empty()) {
        throw model::KeyboardException(notFound);
    }
    std::vector<HidDevice> keyboards;
    for (const HidDevice& device : interfaces) {
        if (isAccepted(device, purpose)) {
            keyboards.push_back(device);
        }
    }
    if (keyboards.empty()) {
        throw model::KeyboardException(notFound);
    }
    if (keyboards.size() > 1) {
        throw model::KeyboardException(model::KeyboardErrorType::multipleDevices);
    }
    if (purpose == OpenPurpose::write) {
        logging::info(QStringLiteral("Find the HID device by pid(%1).").arg(model::keyboardProductId));
    }
    return keyboards.front();
}

} // namespace ruzedor::link
