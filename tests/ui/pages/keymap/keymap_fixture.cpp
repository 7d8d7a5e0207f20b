/*
 * Builds what the keymap tests stand on: an application state loaded from the virtual keyboard,
 * with preferences in a temporary folder, and a page over that state. The fixture must outlive a
 * page made from it. The two readers at the end turn the widgets' state into plain containers that
 * a test can compare in one step.
 */
#include "keymap_fixture.h"

#include "base/app_locale.h"
#include "config/app_page_controller.h"
#include "ui/pages/keymap/keymap_editor_page.h"
#include "ui/pages/keymap/layer_selector.h"
#include "ui/pages/keymap/picture/layer_picture.h"
#include "ui/theme/theme_controller.h"

#include <QTest>

namespace ruzedor::ui::testing {

void prepareApplication() {
    // The initialiser of a local static runs on the first call only, so each new fixture can call
    // this again at no cost.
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
    // Gives up after 20 seconds and returns false, so callers should check the result.
    return QTest::qWaitFor([this] { return !app_.state->controller().isRunning(); }, 20000);
}

std::unique_ptr<KeymapEditorPage> showActivePage(KeymapFixture& fixture) {
    auto page = std::make_unique<KeymapEditorPage>(
        fixture.state(), fixture.keyboardSettings(), nullptr,
        KeymapQuestions{[](QWidget*) { return false; },
                        [](QWidget*, const QString&, const QString&) { return false; }});
    page->resize(1300, 890);
    page->show();
    page->activateWindow();
    return page;
}

std::map<int, QString> layerBadges(const LayerSelector& selector) {
    std::map<int, QString> shown;
    // Stops at the first layer without a button, so layers have to be numbered without gaps.
    for (int layer = 0; selector.button(layer) != nullptr; ++layer) {
        const QString badge = selector.badge(layer);
        if (!badge.isEmpty()) {
            shown[layer] = badge;
        }
    }
    return shown;
}

std::vector<int> markedKeys(const LayerPicture& picture, CapMark mark) {
    std::vector<int> marked;
    // Indices may have gaps here: one without a cap is skipped, up to 199.
    for (int index = 0; index < 200; ++index) {
        const LayerKeyView* view = picture.keyView(index);
        if (view != nullptr && view->mark() == mark) {
            marked.push_back(index);
        }
    }
    return marked;
}

} // namespace ruzedor::ui::testing
