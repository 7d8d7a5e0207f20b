/*
 * Builds the whole window over a virtual keyboard and shows it at a fixed size. Requests to open
 * an address end up in a list instead of on the desktop.
 */
#include "support/shell_window.h"

#include "config/app_page_controller.h"

namespace ruzedor::ui::test {

// Members are built in declared order: the folder before the settings file inside it, the app
// before the page that takes its state. The page is declared last, so it is destroyed first.
Shell::Shell(vk::KeyboardState keyboard)
    : app(std::move(keyboard))
    , settings(folder.filePath(QStringLiteral("settings.ini")))
    , services{settings.keyboard(), settings.theme(), settings.language(),
               PackageInfo{QStringLiteral("Ruzedor Tool"), QStringLiteral("ruzedor-tool"),
                           QStringLiteral("1.0.0"), QString()},
               [this](const QUrl& url) { opened.append(url); }} {
    page = std::make_unique<RootNavigationPage>(*app.state, defaultPageFactory(*app.state, services),
                                                services.openUrl);
    page->resize(1300, 890);
    page->show();
}

config::AppPageController& Shell::controller() const {
    return app.state->controller();
}

bool Shell::finished() const {
    return !controller().isRunning();
}

QString Shell::savedFile() {
    const QString path = folder.filePath(QStringLiteral("backup.config"));
    controller().saveConfigFile(path);
    // What the next open dialog answers.
    app.dialogs->setPath(path);
    return path;
}

} // namespace ruzedor::ui::test
