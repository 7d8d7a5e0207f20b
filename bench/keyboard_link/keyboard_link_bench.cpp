// Times whole keyboard reads and writes through the production transport against the virtual
// keyboard, with no USB latency and with 1 ms per answer, and prints the figures.
#include "bench_clock.h"
#include "keyboard_link/hid_keyboard_service.h"
#include "keyboard_link/keyboard_config_io.h"
#include "usb_latency.h"
#include "virtual_keyboard/virtual_hid_bus.h"
#include "virtual_keyboard/virtual_keyboard.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <sys/prctl.h>
#include <vector>

namespace ruzedor::bench {
namespace {

using Seconds = std::chrono::duration<double>;

struct Figures {
    const char* operation;
    std::chrono::microseconds delay;
    int commands;
    Seconds total;
    // Wall time minus the time spent waiting for answers: the transport's own share.
    Seconds outsideWaits;
    // Processor time of the process; unlike wall time it does not grow when other programs load
    // the machine.
    Seconds cpu;
};

Seconds processorTime() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return Seconds(static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9);
}

Seconds median(std::vector<Seconds> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One keyboard on one bus, reached through the transport with the given latency.
class Bench {
public:
    explicit Bench(std::chrono::microseconds delay)
        : latency_(delay) {
        vk::KeyboardState state = vk::factoryState();
        // Storage finishes at once; the storage wait's pauses are the bench clock's to skip.
        state.faults.storageBusyAnswers = 0;
        keyboard_ = std::make_shared<vk::VirtualKeyboard>(state);
        bus_ = std::make_unique<vk::VirtualHidBus>(keyboard_);
        service_ = std::make_shared<link::HidKeyboardService>(latency_.wrap(bus_->hidApi()), clock_);
        keyboardIo_ = std::make_unique<link::KeyboardConfigIo>(service_);
    }

    const link::KeyboardConfigIo& keyboardIo() const { return *keyboardIo_; }

    // Medians of `runs` timed runs of `operation`, after one untimed run.
    Figures measure(const char* name, int runs, const std::function<void()>& operation) {
        operation();
        std::vector<Seconds> totals, outside, cpus;
        int commands = 0;
        for (int run = 0; run < runs; ++run) {
            bus_->clearReceived();
            latency_.reset();
            const Seconds cpuStart = processorTime();
            const auto start = std::chrono::steady_clock::now();
            operation();
            const auto wall = std::chrono::steady_clock::now() - start;
            cpus.push_back(processorTime() - cpuStart);
            totals.push_back(Seconds(wall));
            outside.push_back(Seconds(wall - latency_.waited()));
            commands = static_cast<int>(bus_->received().size());
        }
        return Figures{name, latency_.delay(), commands, median(totals), median(outside), median(cpus)};
    }

private:
    UsbLatency latency_;
    std::shared_ptr<BenchClock> clock_ = std::make_shared<BenchClock>();
    std::shared_ptr<vk::VirtualKeyboard> keyboard_;
    std::unique_ptr<vk::VirtualHidBus> bus_;
    std::shared_ptr<link::HidKeyboardService> service_;
    std::unique_ptr<link::KeyboardConfigIo> keyboardIo_;
};

model::RuzedorConfig editedConfig(const link::KeyboardConfigIo& keyboardIo) {
    model::RuzedorConfig config = keyboardIo.readConfigAll();
    const std::vector<model::BehaviorRaw> steps(13, model::BehaviorRaw{6, 0, 0x070004, 0});
    config.keymap.macroMap[2] = config.keymap.macroMap[2].withBindings(steps);
    config.deviceConfig = model::DeviceConfig{30000, 1200000, false};
    return config;
}

void printHeader() {
    std::printf("Whole read and whole write through the production transport, virtual keyboard\n");
    std::printf("%-6s %8s %8s %9s %9s %8s %7s %11s %9s %10s\n", "op", "delay", "commands", "total ms",
                "us/cmd", "floor ms", "ratio", "tool us/cmd", "punctual", "cpu us/cmd");
}

void print(const Figures& figures) {
    const double delayMs = static_cast<double>(figures.delay.count()) / 1e3;
    const double totalMs = figures.total.count() * 1e3;
    const double floorMs = figures.commands * delayMs;
    const double toolMs = figures.outsideWaits.count() * 1e3;
    std::printf("%-6s %5.1f ms %8d %9.2f %9.1f %8.1f", figures.operation, delayMs, figures.commands, totalMs,
                totalMs * 1e3 / figures.commands, floorMs);
    if (floorMs > 0) {
        std::printf(" %7.3f %11.1f %9.3f", totalMs / floorMs, toolMs * 1e3 / figures.commands,
                    (floorMs + toolMs) / floorMs);
    } else {
        std::printf(" %7s %11.1f %9s", "-", toolMs * 1e3 / figures.commands, "-");
    }
    std::printf(" %10.1f\n", figures.cpu.count() * 1e6 / figures.commands);
}

void printLegend() {
    std::printf(
        "ratio: total / floor, the floor being commands x delay.\n"
        "tool us/cmd: time per command outside the waits for answers (transport, codec, logging and the\n"
        "  in-process virtual keyboard). punctual: (floor + tool time) / floor, the ratio of the same run\n"
        "  with answers exactly on time, free of this machine's late wake-ups.\n"
        "cpu us/cmd: processor time per command; with a delay it includes the spinning that keeps the\n"
        "  simulated latency exact. The storage wait's 100 ms pauses are counted, not slept.\n");
}

} // namespace
} // namespace ruzedor::bench

// Optional arguments: the response delays to time, in microseconds (default: 0 and 1000).
int main(int argc, char** argv) {
    using namespace ruzedor::bench;
    std::vector<std::chrono::microseconds> delays;
    for (int i = 1; i < argc; ++i) {
        char* end = nullptr;
        const long delay = std::strtol(argv[i], &end, 10);
        if (end == argv[i] || *end != '\0' || delay < 0) {
            std::fprintf(stderr, "usage: %s [DELAY_MICROSECONDS...]   (default: 0 1000)\n", argv[0]);
            return 2;
        }
        delays.emplace_back(delay);
    }
    if (delays.empty()) {
        delays = {std::chrono::microseconds(0), std::chrono::microseconds(1000)};
    }
    // The simulated latency sleeps: without timer slack it wakes as close to on time as the kernel
    // allows, like a real answer's interrupt.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    printHeader();
    for (const auto delay : delays) {
        const int runs = delay.count() == 0 ? 41 : 7;
        Bench bench(delay);
        const auto& keyboardIo = bench.keyboardIo();
        print(bench.measure("read", runs, [&] { keyboardIo.readConfigAll(); }));
        const ruzedor::model::RuzedorConfig config = editedConfig(keyboardIo);
        print(bench.measure("write", runs, [&] { keyboardIo.writeConfigAll(config); }));
    }
    printLegend();
    return 0;
}
