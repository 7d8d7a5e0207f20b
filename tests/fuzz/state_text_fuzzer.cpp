// The virtual keyboard's state file text through the loader the tool uses. A refused file is fine;
// anything else escaping is a finding.
#include "virtual_keyboard/state_file.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        ruzedor::vk::loadStateText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    } catch (const ruzedor::vk::StateFileError&) {
    }
    return 0;
}
