// Times whole keyboard reads and writes through the production transport against the virtual
// keyboard, with no USB latency and with 1 ms per answer, and prints the figures.
#include "bench_clock.h"
#include "keyboard_link/hid_keyboard_service.h"
#include "keyboard_link/ruzedor_config_repository.h"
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
#include <vector>

namespace ruzedor::bench {
namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

struct Figures {
    const char* operation;
    std::chrono::microseconds delay;
    int commands;
    Seconds total;
    // Processor time of the process (transport, codec, logging and the in-process virtual
    // keyboard): unlike the wall time it does not grow when other programs load the machine.
    Seconds cpu;
    Seconds skippedPauses;
};

Seconds processorTime() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return Seconds(static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9);
}

// One keyboard on one bus, reached through the transport with the given latency.
class Bench {
public:
    explicit Bench(std::chrono::microseconds delay) {
        vk::KeyboardState state = vk::factoryState();
        // Storage finishes at once: its pauses are protocol waits, counted apart.
        state.faults.storageBusyAnswers = 0;
        keyboard_ = std::make_shared<vk::VirtualKeyboard>(state);
        bus_ = std::make_unique<vk::VirtualHidBus>(keyboard_);
        service_ = std::make_shared<link::HidKeyboardService>(withUsbLatency(bus_->hidApi(), delay), clock_);
        repository_ = std::make_unique<link::RuzedorConfigRepository>(service_);
    }

    const link::RuzedorConfigRepository& repository() const { return *repository_; }

    // The median of `runs` timed runs of `operation`, after one untimed run.
    Figures measure(const char* name, std::chrono::microseconds delay, int runs,
                    const std::function<void()>& operation) {
        operation();
        std::vector<Seconds> totals;
        std::vector<Seconds> cpus;
        int commands = 0;
        Seconds skipped{};
        for (int run = 0; run < runs; ++run) {
            bus_->clearReceived();
            clock_->reset();
            const auto cpuStart = processorTime();
            const auto start = std::chrono::steady_clock::now();
            operation();
            const auto end = std::chrono::steady_clock::now();
            cpus.push_back(processorTime() - cpuStart);
            totals.push_back(Seconds(end - start));
            commands = static_cast<int>(bus_->received().size());
            skipped = clock_->skipped();
        }
        std::sort(totals.begin(), totals.end());
        std::sort(cpus.begin(), cpus.end());
        return Figures{name, delay, commands, totals[totals.size() / 2], cpus[cpus.size() / 2], skipped};
    }

private:
    std::shared_ptr<BenchClock> clock_ = std::make_shared<BenchClock>();
    std::shared_ptr<vk::VirtualKeyboard> keyboard_;
    std::unique_ptr<vk::VirtualHidBus> bus_;
    std::shared_ptr<link::HidKeyboardService> service_;
    std::unique_ptr<link::RuzedorConfigRepository> repository_;
};

model::RuzedorConfig editedConfig(const link::RuzedorConfigRepository& repository) {
    model::RuzedorConfig config = repository.readConfigAll();
    std::vector<model::BehaviorRaw> steps(13, model::BehaviorRaw{6, 0, 0x070004, 0});
    config.keymap.macroMap[2] = config.keymap.macroMap[2].withBindings(steps);
    config.deviceConfig = model::DeviceConfig{30000, 1200000, false};
    return config;
}

void print(const Figures& figures) {
    const double totalMs = figures.total.count() * 1000.0;
    const double perCommandUs = totalMs * 1000.0 / figures.commands;
    const double floorMs = figures.commands * (figures.delay.count() / 1000.0);
    std::printf("%-6s %5.1f ms %9d %10.2f %12.1f %9.1f", figures.operation, figures.delay.count() / 1000.0,
                figures.commands, totalMs, perCommandUs, floorMs);
    if (floorMs > 0) {
        const double overheadUs = (totalMs - floorMs) * 1000.0 / figures.commands;
        std::printf(" %7.3f %14.1f", totalMs / floorMs, overheadUs);
    } else {
        std::printf(" %7s %14.1f", "-", perCommandUs);
    }
    std::printf(" %11.1f   (storage pauses not slept: %.0f ms)\n",
                figures.cpu.count() * 1e6 / figures.commands, figures.skippedPauses.count() * 1000.0);
}

} // namespace
} // namespace ruzedor::bench

// Optional arguments: the response delays to time, in microseconds (default: 0 and 1000).
int main(int argc, char** argv) {
    using namespace ruzedor::bench;
    std::vector<std::chrono::microseconds> delays;
    for (int i = 1; i < argc; ++i) {
        delays.emplace_back(std::atoi(argv[i]));
    }
    if (delays.empty()) {
        delays = {std::chrono::microseconds(0), std::chrono::microseconds(1000)};
    }
    std::printf("Whole read and whole write through the production transport, virtual keyboard\n");
    std::printf("%-6s %8s %9s %10s %12s %9s %7s %14s %11s\n", "op", "delay", "commands", "total ms",
                "us/command", "floor ms", "ratio", "tool us/cmd", "cpu us/cmd");
    for (const auto delay : delays) {
        const int runs = delay.count() == 0 ? 41 : 7;
        Bench bench(delay);
        const auto& repository = bench.repository();
        print(bench.measure("read", delay, runs, [&] { repository.readConfigAll(); }));
        const ruzedor::model::RuzedorConfig config = editedConfig(repository);
        print(bench.measure("write", delay, runs, [&] { repository.writeConfigAll(config); }));
    }
    std::printf(
        "tool us/cmd: at 0 ms everything per command (transport, codec, logging, virtual keyboard);\n"
        "at 1 ms the time above the floor (commands x delay) per command.\n"
        "cpu us/cmd: processor time per command; at 1 ms it includes the simulated latency's spinning.\n");
    return 0;
}
