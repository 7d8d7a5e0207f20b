/*
 * Builds the application state on a virtual HID bus and turns its operations into calls that
 * return an outcome. Controller operations come back as an OperationState, operations of the
 * loaded configuration as an exception_ptr that is null on success. The error helpers read the
 * second form by converting it to the first.
 */
#include "app_state_fixture.h"

#include "config/operation_wait.h"
#include "manual_clock.h"

namespace ruzedor::config::testing {

AppStateTest::AppStateTest()
    : bus_(std::make_unique<vk::VirtualHidBus>()) {
    rebuildApp(bus_->hidApi());
}

AppStateTest::~AppStateTest() = default;

void AppStateTest::rebuildApp(link::HidApi hidApi) {
    // Destroys the old state before the new one is built; assignment alone would let both exist
    // for a moment.
    app_.reset();
    app_ = std::make_unique<AppState>(AppStateEnvironment{
        .hidApi = std::move(hidApi),
        .fileDialogs = {},
        // Storage waits and lock waits pass at once.
        .clock = std::make_shared<ManualClock>(),
        .toolVersion = QStringLiteral("1.0.0"),
        .hostLayout = [this] { return layout; },
        .backupFolder = backupFolder(),
        .hotplug = {},
    });
}

OperationState AppStateTest::run(void (AppPageController::*operation)()) {
    return runOperation(controller(), [this, operation] { (controller().*operation)(); });
}

OperationState AppStateTest::run(void (AppPageController::*operation)(const QString&), const QString& path) {
    return runOperation(controller(), [this, operation, &path] { (controller().*operation)(path); });
}

std::exception_ptr AppStateTest::await(const std::function<void()>& start) {
    return waitForOperation(loaded(), start);
}

void AppStateTest::loadFromKeyboard() {
    const OperationState state = run(&AppPageController::downloadAll);
    ASSERT_TRUE(state.isDone()) << (state.error ? state.error->toString().toStdString() : std::string());
}

// A missing error fails the test but still returns a kind, so the checks after it run.
// errorDetail() returns an empty string instead.
model::KeyboardErrorType errorKind(const std::exception_ptr& error) {
    if (!error) {
        ADD_FAILURE() << "the operation did not fail";
        return model::KeyboardErrorType::fatal;
    }
    return OperationState::failed(error).error->kind();
}

QString errorDetail(const std::exception_ptr& error) {
    return error ? OperationState::failed(error).error->detailText() : QString();
}

} // namespace ruzedor::config::testing
