#include "keyboard_link/operation_progress.h"

#include <utility>

namespace ruzedor::link {

OperationProgress::OperationProgress(ProgressCallback callback)
    : callback_(std::move(callback)) {}

void OperationProgress::plan(int commands) {
    planned_ += commands;
}

void OperationProgress::commandDone() {
    ++done_;
    if (done_ > planned_) {
        planned_ = done_;
    }
    if (callback_) {
        callback_(done_, planned_);
    }
}

} // namespace ruzedor::link
