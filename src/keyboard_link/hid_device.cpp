/*
 * Copies the library's linked enumeration list into records that own their text, so the list can
 * be freed as soon as the conversion returns.
 */
#include "keyboard_link/hid_device.h"

#include <hidapi.h>

namespace ruzedor::link {

QString HidDevice::toString() const {
    return QStringLiteral(
               "HidDevice(vendorId: %1, productId: %2, serialNumber: %3, productName: %4, path: %5, "
               "usagePage: %6, usage: %7)")
        .arg(vendorId)
        .arg(productId)
        .arg(serialNumber, productName, path)
        .arg(usagePage)
        .arg(usage);
}

std::vector<HidDevice> hidDevicesFromList(const hid_device_info* head) {
    std::vector<HidDevice> devices;
    for (const hid_device_info* info = head; info != nullptr; info = info->next) {
        // A null path becomes an empty QString, as null wide strings do through textFromWide. The
        // path is read as UTF-8, the encoding the transport turns it back into for opening, so
        // both sides must stay the same.
        devices.push_back(HidDevice{
            .vendorId = info->vendor_id,
            .productId = info->product_id,
            .serialNumber = textFromWide(info->serial_number),
            .productName = textFromWide(info->product_string),
            .path = info->path != nullptr ? QString::fromUtf8(info->path) : QString(),
            .usagePage = info->usage_page,
            .usage = info->usage,
        });
    }
    return devices;
}

QString textFromWide(const wchar_t* text) {
    return text != nullptr ? QString::fromWCharArray(text) : QString();
}

} // namespace ruzedor::link
