#pragma once

#include "support/child_widget.h"
#include "support/test_settings.h"
#include "support/virtual_app.h"
#include "ui/shell/app_services.h"
#include "ui/shell/page_host.h"
#include "ui/shell/root_navigation_page.h"
#include "ui/shell/router.h"

#include <memory>
#include <QList>
#include <QTemporaryDir>
#include <QUrl>

namespace ruzedor::config {
class AppPageController;
}

namespace ruzedor::ui::test {

// The window's root page over a virtual keyboard, with preferences in a temporary folder.
struct Shell {
    explicit Shell(vk::KeyboardState keyboard = vk::factoryState());

    config::AppPageController& controller() const;
    // No operation is running.
    bool finished() const;
    // Goes to `route` and returns the page shown there.
    template <typename Page> Page* shown(const QString& route) const {
        page->router().go(route);
        return qobject_cast<Page*>(child<PageHost>(page, "pageHost")->page());
    }
    // A configuration file holding what the keyboard holds now, which the next open dialog answers.
    QString savedFile();

    QTemporaryDir folder;
    VirtualApp app;
    TestSettings settings;
    AppServices services;
    // The addresses the window asked the desktop to open.
    QList<QUrl> opened;
    std::unique_ptr<RootNavigationPage> page;
};

} // namespace ruzedor::ui::test
