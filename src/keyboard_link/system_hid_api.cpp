/*
 * Fills the HidApi function table with the hidapi library's own functions, so callers reach the
 * library through one shared constant table; a device's lock key is simply its path.
 */
#include "keyboard_link/hid_api.h"

#include <hidapi.h>

namespace ruzedor::link {

const HidApi& systemHidApi() {
    static const HidApi api{
        .init = &hid_init,
        .enumerate = &hid_enumerate,
        .freeEnumeration = &hid_free_enumeration,
        .openPath = &hid_open_path,
        .setNonblocking = &hid_set_nonblocking,
        .write = &hid_write,
        .readTimeout = &hid_read_timeout,
        .error = &hid_error,
        .close = &hid_close,
        .deviceLockKey = [](const char* path) { return std::string(path); },
    };
    return api;
}

} // namespace ruzedor::link
