#include "config/operations/keyboard_job_runner.h"

#include <QMetaObject>

namespace ruzedor::config {

KeyboardJobRunner::KeyboardJobRunner(QObject* receiver)
    : receiver_(receiver) {
    // One thread: jobs run in the order they were submitted, never side by side.
    pool_.setMaxThreadCount(1);
    pool_.setExpiryTimeout(-1);
}

KeyboardJobRunner::~KeyboardJobRunner() {
    pool_.waitForDone();
}

void KeyboardJobRunner::submit(std::function<void()> task) {
    pool_.start(std::move(task));
}

void KeyboardJobRunner::deliver(std::function<void()> call) {
    QMetaObject::invokeMethod(receiver_, std::move(call), Qt::QueuedConnection);
}

} // namespace ruzedor::config
