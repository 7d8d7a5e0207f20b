#pragma once

#include "keyboard_link/operation_progress.h"

#include <exception>
#include <functional>
#include <memory>
#include <QObject>
#include <QThreadPool>
#include <utility>
#include <variant>

namespace ruzedor::config {

// The result of a job: its value, or the exception it ended with.
template <typename T> using JobOutcome = std::variant<T, std::exception_ptr>;

// Runs blocking keyboard jobs on one worker thread, one after the other in submission order, so
// that keyboard traffic never holds up the UI thread. Outcomes and progress reports are delivered
// on the receiver's thread. The receiver owns the runner: the destructor waits for the running job
// (a keyboard connection is never cut off halfway), and deliveries still queued when the receiver
// goes away are dropped with it.
class KeyboardJobRunner {
public:
    explicit KeyboardJobRunner(QObject* receiver);
    ~KeyboardJobRunner();
    KeyboardJobRunner(const KeyboardJobRunner&) = delete;
    KeyboardJobRunner& operator=(const KeyboardJobRunner&) = delete;

    template <typename T>
    void run(std::function<T(const link::ProgressCallback&)> job, link::ProgressCallback onProgress,
             std::function<void(JobOutcome<T>)> onDone) {
        link::ProgressCallback report = [this, onProgress](const link::ProgressReport& progress) {
            if (onProgress)
                deliver([onProgress, progress] { onProgress(progress); });
        };
        submit([this, job = std::move(job), report, onDone = std::move(onDone)] {
            auto outcome = std::make_shared<JobOutcome<T>>(capture<T>(job, report));
            deliver([onDone, outcome] { onDone(std::move(*outcome)); });
        });
    }

private:
    template <typename T>
    static JobOutcome<T> capture(const std::function<T(const link::ProgressCallback&)>& job,
                                 const link::ProgressCallback& report) {
        try {
            return JobOutcome<T>(std::in_place_index<0>, job(report));
        } catch (...) {
            return JobOutcome<T>(std::in_place_index<1>, std::current_exception());
        }
    }

    void deliver(std::function<void()> call);
    void submit(std::function<void()> task);

    QObject* receiver_;
    QThreadPool pool_;
};

} // namespace ruzedor::config
