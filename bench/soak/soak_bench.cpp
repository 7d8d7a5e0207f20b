// Soak: many download/upload cycles in one process, through the application state as the
// application and the command-line tool drive it, against the virtual keyboard, with a fault
// injected every tenth cycle. Prints the resident memory, open files and threads as it goes: they
// must stay flat. Exits 1 when a cycle did not end as it should, a HID handle stayed open, or the
// process holds more open files at the end than after the first cycle.
#include "base/clock.h"
#include "config/app_page_controller.h"
#include "config/app_state.h"
#include "config/edits/device_config_editor.h"
#include "config/operation_wait.h"
#include "config/operations/loaded_config.h"
#include "fault_rotation.h"
#include "manual_clock.h"
#include "process_figures.h"
#include "virtual_keyboard/keyboard_environment.h"
#include "virtual_keyboard/virtual_hid_bus.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <set>
#include <stdexcept>

namespace ruzedor::bench {
namespace {

constexpr int faultEvery = 10;

struct Options {
    int cycles = 1000;
    // Sleep the transport's and the storage wait's pauses for real instead of passing them at once.
    bool realClock = false;
};

std::optional<Options> parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--real-clock") == 0) {
            options.realClock = true;
        } else if (std::strcmp(argv[i], "--cycles") == 0 && i + 1 < argc) {
            char* end = nullptr;
            const long cycles = std::strtol(argv[++i], &end, 10);
            if (end == argv[i] || *end != '\0' || cycles < 1 || cycles > 1000000)
                return std::nullopt;
            options.cycles = static_cast<int>(cycles);
        } else {
            return std::nullopt;
        }
    }
    return options;
}

// One application state on one virtual keyboard kept in a state file, as `--virtual-keyboard` gives
// the tools, with its backups in the same folder.
class Soak {
public:
    Soak(const QString& folder, std::shared_ptr<Clock> clock)
        : keyboard_(vk::openKeyboardEnvironment(QDir(folder).filePath(QStringLiteral("keyboard.json"))))
        , backupFolder_(QDir(folder).filePath(QStringLiteral("backups"))) {
        if (!keyboard_.error.isEmpty())
            throw std::runtime_error(keyboard_.error.toStdString());
        app_ = std::make_unique<config::AppState>(config::AppStateEnvironment{
            .hidApi = keyboard_.hidApi,
            .fileDialogs = {},
            .clock = std::move(clock),
            .toolVersion = {},
            .hostLayout = [] { return model::HostLayout{}; },
            .backupFolder = backupFolder_,
            .hotplug = {},
        });
    }

    // Downloads everything, edits the idle time and uploads everything, with `fault` (when given)
    // set on the keyboard for the whole cycle. Returns whether each operation succeeded or failed
    // as it should.
    bool cycle(int number, const InjectedFault* fault) {
        vk::VirtualKeyboard& keyboard = keyboard_.virtualBus->keyboard();
        if (fault)
            keyboard.setFaults(fault->faults);
        config::AppPageController& controller = app_->controller();
        const bool downloaded =
            !config::runOperation(controller, [&controller] { controller.downloadAll(); }).isFailed();
        // Every upload changes something, so the keyboard really stores each time.
        app_->deviceConfigEditor().setIdleTime(number % 2 == 0 ? 20000 : 30000);
        const bool uploaded =
            !config::runOperation(controller, [&controller] { controller.uploadAll(); }).isFailed();
        if (fault)
            keyboard.setFaults(vk::Faults{});
        const bool downloadFails = fault && fault->downloadFails;
        const bool uploadFails = fault && fault->uploadFails;
        failedOperations_ += (downloaded ? 0 : 1) + (uploaded ? 0 : 1);
        return downloaded != downloadFails && uploaded != uploadFails;
    }

    int openHandles() const { return keyboard_.virtualBus->openHandleCount(); }
    int backupFiles() const { return static_cast<int>(app_->loadedConfig().backups()->list().size()); }
    int failedOperations() const { return failedOperations_; }

private:
    vk::KeyboardEnvironment keyboard_;
    QString backupFolder_;
    std::unique_ptr<config::AppState> app_;
    int failedOperations_ = 0;
};

void printHeader(const Options& options) {
    std::printf("Soak: %d download/upload cycles through the application state, virtual keyboard,\n"
                "a fault every %dth cycle (%s clock)\n",
                options.cycles, faultEvery, options.realClock ? "real" : "manual");
    std::printf("%-7s %7s %10s %10s %8s %8s %8s %8s %9s\n", "", "cycle", "RSS KiB", "open files", "threads",
                "handles", "backups", "failed", "seconds");
}

void printRow(const char* label, int cycle, const ProcessFigures& figures, const Soak& soak, double seconds) {
    std::printf("%-7s %7d %10ld %10d %8d %8d %8d %8d %9.1f\n", label, cycle, figures.residentKiB,
                figures.openFiles, figures.threads, soak.openHandles(), soak.backupFiles(),
                soak.failedOperations(), seconds);
    std::fflush(stdout);
}

int run(const Options& options) {
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "no temporary folder: %s\n", qPrintable(folder.errorString()));
        return 2;
    }
    std::shared_ptr<Clock> clock =
        options.realClock ? steadyClock() : std::static_pointer_cast<Clock>(std::make_shared<ManualClock>());
    std::optional<Soak> made;
    try {
        made.emplace(folder.path(), std::move(clock));
    } catch (const std::runtime_error& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 2;
    }
    Soak& soak = *made;
    const std::vector<InjectedFault> faults = faultRotation();
    const auto started = std::chrono::steady_clock::now();
    const auto seconds = [&started] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };

    printHeader(options);
    printRow("before", 0, currentProcessFigures(), soak, 0);
    // The first cycle creates what lives for the whole run (worker thread, state file, backups
    // folder); the figures after it are the ones that must stay flat.
    std::optional<ProcessFigures> start;
    std::optional<ProcessFigures> middle;
    std::set<int> reportAfter{options.cycles / 2, options.cycles};
    for (int step = 1; step < 10; ++step)
        reportAfter.insert(options.cycles * step / 10);
    int unexpected = 0;
    for (int cycle = 1; cycle <= options.cycles; ++cycle) {
        const InjectedFault* fault =
            cycle % faultEvery == 0
                ? &faults[static_cast<std::size_t>(cycle / faultEvery - 1) % faults.size()]
                : nullptr;
        if (!soak.cycle(cycle, fault)) {
            ++unexpected;
            std::fprintf(stderr, "cycle %d (%s) did not end as it should\n", cycle,
                         fault ? fault->name : "no fault");
        }
        const ProcessFigures figures = currentProcessFigures();
        if (!start) {
            start = figures;
            printRow("start", cycle, figures, soak, seconds());
        } else if (cycle == options.cycles) {
            printRow("end", cycle, figures, soak, seconds());
        } else if (cycle == options.cycles / 2) {
            middle = figures;
            printRow("middle", cycle, figures, soak, seconds());
        } else if (reportAfter.contains(cycle)) {
            printRow("", cycle, figures, soak, seconds());
        }
    }

    const ProcessFigures end = currentProcessFigures();
    const auto printChange = [&end](const char* from, const ProcessFigures& figures) {
        std::printf("%s to end: RSS %+ld KiB, open files %+d, threads %+d\n", from,
                    end.residentKiB - figures.residentKiB, end.openFiles - figures.openFiles,
                    end.threads - figures.threads);
    };
    printChange("start", *start);
    // In a long run the middle comes after what fills up once and then stays: the virtual keyboard's
    // record of recent requests and the backup history.
    if (middle)
        printChange("middle", *middle);
    std::printf("%d of %d cycles not as expected\n", unexpected, options.cycles);
    const bool sound = unexpected == 0 && soak.openHandles() == 0 && end.openFiles <= start->openFiles;
    return sound ? 0 : 1;
}

} // namespace
} // namespace ruzedor::bench

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const auto options = ruzedor::bench::parseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: %s [--cycles N] [--real-clock]   (default: 1000 cycles, manual clock)\n",
                     argv[0]);
        return 2;
    }
    return ruzedor::bench::run(*options);
}
