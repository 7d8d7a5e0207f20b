#pragma once

namespace ruzedor::bench {

// What a long-running process could leak, as Linux reports it for this process.
struct ProcessFigures {
    // Resident set size (VmRSS).
    long residentKiB = 0;
    // Open file descriptors, not counting the one used to list them.
    int openFiles = 0;
    int threads = 0;
};

ProcessFigures currentProcessFigures();

} // namespace ruzedor::bench
