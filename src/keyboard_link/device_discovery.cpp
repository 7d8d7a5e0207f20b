/*
 * Picks keyboards out of an enumerated list of HID devices. Both supportedKeyboards and
 * selectKeyboard apply the same test of usage page, usage and vendor, then a product test that
 * depends on the purpose. supportedKeyboards returns whatever a read accepts, possibly nothing,
 * while selectKeyboard returns exactly one device or throws, so its callers need not handle an
 * empty result or a choice.
 */
#include "keyboard_link/device_discovery.h"

#include "base/log.h"
#include "model/keyboard/keyboard_error.h"
#include "model/keyboard/keyboard_model_registry.h"
#include "model/keyboard/usb_ids.h"

#include <algorithm>

namespace ruzedor::link {

namespace {

// A USB keyboard can be listed once per HID interface; without the usage tests one device could be
// counted several times and taken for multiple keyboards.
bool isKeyboardInterface(const HidDevice& device) {
    return device.usagePage == model::rawHidUsagePage && device.usage == model::rawHidUsage &&
           device.vendorId == model::keyboardVendorId;
}

bool isAccepted(const HidDevice& device, OpenPurpose purpose) {
    return purpose == OpenPurpose::read ? model::isSupportedProductId(device.productId)
                                        : device.productId == model::keyboardProductId;
}

} // namespace

bool namesDevice(const QString& wanted, const HidDevice& device) {
    // Without the emptiness test, an empty wanted text would match every device that reports no
    // serial number.
    return device.path == wanted || (!device.serialNumber.isEmpty() && device.serialNumber == wanted);
}

std::vector<HidDevice> supportedKeyboards(const std::vector<HidDevice>& devices) {
    std::vector<HidDevice> keyboards;
    std::copy_if(devices.begin(), devices.end(), std::back_inserter(keyboards), [](const HidDevice& device) {
        return isKeyboardInterface(device) && isAccepted(device, OpenPurpose::read);
    });
    return keyboards;
}

HidDevice selectKeyboard(const std::vector<HidDevice>& devices, OpenPurpose purpose,
                         const std::optional<QString>& wanted) {
    // Said as what failed: a write that finds no keyboard did not read anything.
    const auto notFound = purpose == OpenPurpose::write ? model::KeyboardErrorType::deviceNotFoundForWrite
                                                        : model::KeyboardErrorType::deviceNotFound;
    std::vector<HidDevice> keyboards;
    for (const HidDevice& device : devices) {
        if (isKeyboardInterface(device) && isAccepted(device, purpose) &&
            (!wanted || namesDevice(*wanted, device))) {
            // Collects all matches instead of stopping at the first, so that a second one is
            // noticed below.
            keyboards.push_back(device);
        }
    }
    // Tested before the plain empty case so that the message can name what was asked for.
    if (keyboards.empty() && wanted) {
        //% "No keyboard with the path or serial number \"%1\" is connected."
        throw model::KeyboardException(notFound, qtTrId("core.error.wantedDeviceMissing").arg(*wanted));
    }
    if (keyboards.empty()) {
        throw model::KeyboardException(notFound);
    }
    // Two keyboards reporting the same serial number cannot be told apart by it.
    if (keyboards.size() > 1) {
        throw model::KeyboardException(model::KeyboardErrorType::multipleDevices);
    }
    if (purpose == OpenPurpose::write) {
        logging::info(QStringLiteral("Find the HID device by pid(%1).").arg(model::keyboardProductId));
    }
    return keyboards.front();
}

} // namespace ruzedor::link
