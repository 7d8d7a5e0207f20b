#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace ruzedor::bench {

using Milliseconds = std::chrono::duration<double, std::milli>;

// The median of `runs` timings of `work`: one slow run (a page fault, the scheduler) does not move it.
inline Milliseconds medianOf(int runs, const std::function<void()>& work) {
    std::vector<Milliseconds> times;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.emplace_back(std::chrono::steady_clock::now() - start);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace ruzedor::bench
