#include "process_figures.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace ruzedor::bench {

namespace {

// The number after `key` in /proc/self/status ("VmRSS:   51200 kB"); 0 when the line is missing.
long statusField(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string name;
    long value = 0;
    while (status >> name) {
        if (name == key && status >> value)
            return value;
        status.ignore(4096, '\n');
    }
    return 0;
}

int openFileCount() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    // The directory being listed is itself an open descriptor.
    return count - 1;
}

} // namespace

ProcessFigures currentProcessFigures() {
    return ProcessFigures{
        .residentKiB = statusField("VmRSS:"),
        .openFiles = openFileCount(),
        .threads = static_cast<int>(statusField("Threads:")),
    };
}

} // namespace ruzedor::bench
