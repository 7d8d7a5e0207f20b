#pragma once

#include <functional>

namespace ruzedor::link {

// What a keyboard job is doing at the moment.
enum class OperationPhase {
    reading,
    writing,
    // The keyboard stores what was written; it answers status queries only, which are not counted.
    storing,
    readingBack,
};

// How far a keyboard job has come: commands done of commands planned for the whole job. The plan
// is made before the first command is sent and never changes, so the total shown stays the same
// from the first report to the last.
struct ProgressReport {
    OperationPhase phase = OperationPhase::reading;
    int done = 0;
    int planned = 0;

    friend bool operator==(const ProgressReport&, const ProgressReport&) = default;
};

// Told after every counted command and at every change of phase.
using ProgressCallback = std::function<void(const ProgressReport&)>;

// Counts one job's commands, which may span several keyboard connections (a backup read, a write,
// the read-back). A read plans every macro at its longest; when the keyboard reports a shorter one
// the commands not needed are skipped, so done moves forward and the total stays put. Done never
// passes planned; a keyboard that sends more than any plan foresaw only stops the bar at its end.
class OperationProgress {
public:
    explicit OperationProgress(ProgressCallback callback = {}, int planned = 0);

    void startPhase(OperationPhase phase);
    OperationPhase phase() const { return report_.phase; }
    void commandDone();
    // Planned commands that turned out not to be needed.
    void skip(int commands);
    // Called before each command that changes what the keyboard holds.
    void writeSending() { keyboardChanged_ = true; }
    // True once a write command was sent: a failure from then on may leave the keyboard half-written.
    bool keyboardChanged() const { return keyboardChanged_; }
    const ProgressReport& report() const { return report_; }

private:
    void advance(int commands);
    void tell() const;

    ProgressCallback callback_;
    ProgressReport report_;
    bool keyboardChanged_ = false;
};

// Shows `phase` while alive, then returns to the phase before it.
class PhaseScope {
public:
    PhaseScope(OperationProgress& progress, OperationPhase phase);
    ~PhaseScope();
    PhaseScope(const PhaseScope&) = delete;
    PhaseScope& operator=(const PhaseScope&) = delete;

private:
    OperationProgress& progress_;
    OperationPhase before_;
};

} // namespace ruzedor::link
