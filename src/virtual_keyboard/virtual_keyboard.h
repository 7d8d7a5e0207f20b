#pragma once

#include "base/clock.h"
#include "virtual_keyboard/keyboard_firmware.h"
#include "virtual_keyboard/keyboard_state.h"
#include "virtual_keyboard/report_bytes.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace ruzedor::vk {

// One request as the keyboard received it, in arrival order.
struct ReceivedReport {
    std::uint8_t commandId = 0;
    Report data{};

    friend bool operator==(const ReceivedReport&, const ReceivedReport&) = default;
};

// A Ruzedor keyboard in memory: its firmware's answers, its flash (optionally kept in a state file
// so it survives restarts) and the faults that make it misbehave. Thread-safe: the transport
// talks to it from a worker thread while tests inspect it from another.
//
// Several processes may use one state file as one keyboard. Each connection locks the file's
// device lock (the transport does, by stateFileLockKey) and catches up with the file when it
// opens; stores write the file while the connection still holds the lock. No process therefore
// ever writes a keyboard state older than the file's.
class VirtualKeyboard {
public:
    // `clock` defaults to real time.
    explicit VirtualKeyboard(KeyboardState state = factoryState(), std::shared_ptr<Clock> clock = nullptr);

    // Starts from the state file, or from the factory state when the file does not exist yet, and
    // writes every store back to it. Throws StateFileError when the file cannot be read.
    static std::shared_ptr<VirtualKeyboard> fromStateFile(const std::filesystem::path& path,
                                                          std::shared_ptr<Clock> clock = nullptr);

    // Writes every later store to `path` (the current stored state is written at once).
    // Throws StateFileError when it cannot be written.
    void attachStateFile(const std::filesystem::path& path);
    // The same for a file that does not exist yet, which is written only while it still does not
    // (two processes starting on a new file must not overwrite what the first one stored);
    // otherwise the keyboard catches up with it at the next connection.
    void attachNewStateFile(const std::filesystem::path& path);
    std::optional<std::filesystem::path> stateFile() const;

    // A connection opens: when another process has changed the state file since this keyboard
    // last read or wrote it, the keyboard becomes what the file holds, as if restarted with that
    // flash (its up time goes on). Throws StateFileError when the changed file cannot be read; a
    // file that has gone is written again at the next store.
    void catchUpWithStateFile();
    // The bus looks at the keyboard: faults written to the state file since (a cable pulled or
    // plugged back in by another process or by hand) take effect at once, so that a keyboard the
    // faults took off the bus can come back before any connection to it opens. The rest of the
    // file waits for the next connection; a file that cannot be read is that connection's error.
    void takeUpStateFileFaults();
    // What other processes lock this keyboard by; empty without a state file.
    std::string deviceLockKey() const;

    // One request arriving over USB: recorded, then answered (none when the keyboard stays silent
    // or is unplugged).
    std::optional<Report> receive(const Report& request);
    // The transport read one answer; counts toward a pulled cable.
    void answerRead();
    bool isPluggedIn() const;
    std::chrono::milliseconds responseDelay() const;
    Clock& clock() const { return *clock_; }
    std::shared_ptr<Clock> sharedClock() const { return clock_; }

    // The record keeps at least this many of the most recent requests and drops older ones, so
    // that a keyboard serving a whole session of the tool does not grow with every command.
    static constexpr std::size_t keptRequests = 8192;

    // The most recent requests (all of them up to keptRequests), in order.
    std::vector<ReceivedReport> received() const;
    void clearReceived();

    model::Keymap workingKeymap() const;
    model::Keymap storedKeymap() const;
    model::DeviceConfig deviceConfig() const;
    // What the flash holds, as a state file would hold it.
    KeyboardState storedState() const;

    Faults faults() const;
    // Also restarts the count of answers toward a pulled cable.
    void setFaults(const Faults& faults);
    void setBatteryLevels(std::uint8_t left, std::uint8_t right);

private:
    bool pluggedInLocked() const;
    // What the state file holds now when it exists and holds something else than `known`.
    std::optional<std::string> stateFileTextOtherThanLocked(const std::string& known) const;
    // New faults restart the count of answers toward a pulled cable.
    void setFaultsLocked(const Faults& faults);
    bool writeStateFile(const KeyboardState& state);
    // The file's bytes as this keyboard read or wrote them; their faults are this keyboard's.
    void keepStateFileText(std::string text);

    mutable std::mutex mutex_;
    std::shared_ptr<Clock> clock_;
    KeyboardFirmware firmware_;
    std::vector<ReceivedReport> received_;
    int answersRead_ = 0;
    std::optional<std::filesystem::path> stateFile_;
    // The state file's bytes as this keyboard last read or wrote them.
    std::string stateFileText_;
    // The state file's bytes whose faults this keyboard has (stateFileText_, or a later file whose
    // faults alone were taken up).
    std::string faultsFileText_;
};

} // namespace ruzedor::vk
