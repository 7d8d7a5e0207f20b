#pragma once

#include "keyboard_link/hid_api.h"
#include "keyboard_link/hid_raw_packet.h"

#include <deque>
#include <functional>
#include <hidapi.h>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace ruzedor::link::testing {

// A hand-driven HID library for transport cases that the virtual keyboard does not model: library
// failures, partial reads, refused opens. Each read is answered by the next scripted read result,
// or, when none is scripted, by `answer` applied to the last request.
class ScriptedHid {
public:
    struct Device {
        unsigned short vendorId;
        unsigned short productId;
        unsigned short usagePage;
        unsigned short usage;
        std::string path;
        std::wstring serialNumber = L"SN1";
        std::wstring productName = L"Ruzedor";
    };

    // One hid_read_timeout result: the count returned and the bytes placed.
    struct Read {
        int result;
        std::vector<std::uint8_t> bytes;
    };

    // The supported keyboard's raw HID interface.
    static Device keyboard(std::string path = "/dev/hidraw7");

    std::vector<Device> devices{keyboard()};
    int initResult = 0;
    bool openFails = false;
    bool nonblockingFails = false;
    int writeResult = 0; // 0: write everything
    std::wstring globalError = L"Success";
    std::wstring deviceError = L"Success";
    std::deque<Read> reads;
    // Echoes the request by default.
    std::function<PacketData(const PacketData& request)> answer = [](const PacketData& request) {
        return request;
    };

    // What the transport did.
    std::vector<std::vector<std::uint8_t>> writes;
    std::vector<int> readBounds;
    std::vector<std::string> openedPaths;
    int openHandles = 0;

    HidApi api();

private:
    hid_device_info* enumerate();
    int read(unsigned char* data, std::size_t length, int milliseconds);

    std::mutex mutex_;
    std::vector<std::unique_ptr<hid_device_info>> infos_;
    std::optional<PacketData> lastRequest_;
};

} // namespace ruzedor::link::testing
