/*
 * Keeps the running count of a job's commands and passes a report to the callback, if there is
 * one, whenever the phase or the count is updated.
 */
#include "keyboard_link/operation_progress.h"

#include <algorithm>
#include <utility>

namespace ruzedor::link {

OperationProgress::OperationProgress(ProgressCallback callback, int planned)
    : callback_(std::move(callback)) {
    // A negative plan would otherwise pull done below zero in advance.
    report_.planned = std::max(planned, 0);
}

void OperationProgress::startPhase(OperationPhase phase) {
    if (report_.phase == phase)
        return;
    report_.phase = phase;
    tell();
}

void OperationProgress::commandDone() {
    // The status queries of a storage wait are waiting, not work: their number is not known.
    if (report_.phase == OperationPhase::storing)
        return;
    advance(1);
}

void OperationProgress::skip(int commands) {
    if (commands > 0)
        advance(commands);
}

void OperationProgress::advance(int commands) {
    // With 5 of 6 done, skipping 3 gives 6, not 8.
    report_.done = std::min(report_.done + commands, report_.planned);
    tell();
}

void OperationProgress::tell() const {
    if (callback_)
        callback_(report_);
}

// Scopes nest: each one remembers the phase it found and restores it, also when an exception
// leaves the scope.
PhaseScope::PhaseScope(OperationProgress& progress, OperationPhase phase)
    : progress_(progress)
    , before_(progress.phase()) {
    progress_.startPhase(phase);
}

PhaseScope::~PhaseScope() {
    progress_.startPhase(before_);
}

} // namespace ruzedor::link
