#pragma once

#include "keyboard_link/hid_api.h"

#include <memory>
#include <mutex>
#include <set>
#include <thread>

namespace ruzedor::config::testing {

// Passes everything on, but the keyboard keeps another first binding than it is sent in the
// setLayer chunk of `layer` at `offset`: its parameter1 is increased by one.
link::HidApi keepingWrongBinding(link::HidApi base, int layer, int offset);

// The threads the HID library was called from.
struct HidThreads {
    std::mutex mutex;
    std::set<std::thread::id> ids;
};
link::HidApi recordingThreads(link::HidApi base, std::shared_ptr<HidThreads> threads);

} // namespace ruzedor::config::testing
