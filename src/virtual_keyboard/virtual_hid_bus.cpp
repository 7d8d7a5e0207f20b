/*
 * Puts one VirtualHidHost behind a table of hidapi-style functions, so transport code can talk to
 * a simulated keyboard without hardware. The constructor builds the host around the given
 * keyboard, and hidApi wires the table to it. The remaining methods pass questions about
 * keyboards, received requests and open handles on to the same host, so they see what the table's
 * users did.
 */
#include "virtual_keyboard/virtual_hid_bus.h"

#include "virtual_keyboard/hid_device_list.h"

namespace ruzedor::vk {

VirtualHidBus::VirtualHidBus(std::shared_ptr<VirtualKeyboard> keyboard)
    : host_(std::make_shared<VirtualHidHost>(std::move(keyboard))) {}

link::HidApi VirtualHidBus::hidApi() const {
    // The lambdas capture this shared pointer rather than `this`, so a copy of the table keeps the
    // host and its open handles alive after the bus is gone.
    const std::shared_ptr<VirtualHidHost> host = host_;
    link::HidApi api;
    api.init = [] { return 0; };
    api.enumerate = [host](unsigned short vendorId, unsigned short productId) {
        return host->enumerate(vendorId, productId);
    };
    // Needs no host, since freeing works on the list alone.
    api.freeEnumeration = [](hid_device_info* devices) { freeDeviceList(devices); };
    api.openPath = [host](const char* path) { return host->openPath(path); };
    api.setNonblocking = [host](hid_device* device, int nonblock) {
        return host->setNonblocking(device, nonblock);
    };
    api.write = [host](hid_device* device, const unsigned char* data, std::size_t length) {
        return host->write(device, data, length);
    };
    api.readTimeout = [host](hid_device* device, unsigned char* data, std::size_t length, int milliseconds) {
        return host->readTimeout(device, data, length, milliseconds);
    };
    api.error = [host](hid_device* device) { return host->error(device); };
    api.close = [host](hid_device* device) { host->close(device); };
    api.deviceLockKey = [host](const char* path) { return host->deviceLockKey(path); };
    return api;
}

VirtualKeyboard& VirtualHidBus::keyboard() const {
    return *host_->keyboard();
}

std::shared_ptr<VirtualKeyboard> VirtualHidBus::secondKeyboard() const {
    return host_->secondKeyboard();
}

std::vector<ReceivedReport> VirtualHidBus::received() const {
    return host_->keyboard()->received();
}

void VirtualHidBus::clearReceived() {
    host_->keyboard()->clearReceived();
}

int VirtualHidBus::openHandleCount() const {
    return host_->openHandleCount();
}

} // namespace ruzedor::vk
