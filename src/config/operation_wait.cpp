/*
 * Turns operations that end with a signal into blocking calls: the signal is connected first, then
 * `start` runs, and a local event loop spins only if the end has not come yet.
 */
#include "config/operation_wait.h"

#include "config/app_page_controller.h"
#include "config/operations/loaded_config.h"

#include <QEventLoop>

namespace ruzedor::config {

OperationState runOperation(AppPageController& controller, const std::function<void()>& start) {
    QEventLoop loop;
    bool finished = false;
    const auto connection =
        QObject::connect(&controller, &AppPageController::operationFinished, &loop, [&finished, &loop] {
            finished = true;
            loop.quit();
        });
    start();
    // Quitting a loop that is not yet running has no effect, so an operation ending inside `start`
    // must skip `exec`, which would otherwise wait forever.
    if (!finished && controller.isRunning())
        loop.exec();
    QObject::disconnect(connection);
    return controller.state();
}

std::exception_ptr waitForOperation(LoadedConfig& loaded, const std::function<void()>& start) {
    QEventLoop loop;
    bool finished = false;
    std::exception_ptr result;
    const auto connection = QObject::connect(&loaded, &LoadedConfig::operationFinished, &loop,
                                             [&](const std::exception_ptr& error) {
                                                 result = error;
                                                 finished = true;
                                                 loop.quit();
                                             });
    start();
    // There is no running check here, so `start` must lead to `operationFinished`, even when it
    // fails.
    if (!finished)
        loop.exec();
    QObject::disconnect(connection);
    return result;
}

} // namespace ruzedor::config
