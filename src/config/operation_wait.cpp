#include "config/operation_wait.h"

#include "config/app_page_controller.h"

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
    if (!finished && controller.isRunning())
        loop.exec();
    QObject::disconnect(connection);
    return controller.state();
}

std::exception_ptr waitForCompletion(const std::function<void(LoadedConfig::Completion)>& start) {
    QEventLoop loop;
    bool finished = false;
    std::exception_ptr result;
    start([&](std::exception_ptr error) {
        result = error;
        finished = true;
        loop.quit();
    });
    if (!finished)
        loop.exec();
    return result;
}

} // namespace ruzedor::config
