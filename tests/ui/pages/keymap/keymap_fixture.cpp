#include "keymap_fixture.h"

#include "base/app_locale.h"
#include "config/app_page_controller.h"
#include "ui/theme/theme_controller.h"

#include <QTest>

namespace ruzedor::ui::testing {

void prepareApplication() {
    static const bool prepared = [] {
        i18n::setCurrentLocale(i18n::AppLocale::en);
        return loadBundledFonts();
    }();
    (void)prepared;
}

KeymapFixture::KeymapFixture() {
    prepareApplication();
    settings_ = std::make_unique<test::TestSettings>(folder_.filePath(QStringLiteral("preferences.ini")));
    settings_->keyboard().setLanguage(model::AppKeyboardLanguage::us);
    settings_->keyboard().setPlatform(model::AppKeyboardPlatform::windows);
    app_.loadConfiguration();
}

bool KeymapFixture::waitUntilIdle() {
    return QTest::qWaitFor([this] { return !app_.state->controller().isRunning(); }, 20000);
}

} // namespace ruzedor::ui::testing
