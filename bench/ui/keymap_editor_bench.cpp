// Times the keymap editor's hot paths against a configuration loaded from the virtual keyboard:
// switching the shown layer (86 key caps re-pointed and repainted), a keystroke in the palette's
// search box (every palette key matched again) and applying edits through the layers editor (each
// repaints its one key cap). Prints the figures per step next to
// the budget of one 60 Hz frame.
#include "base/app_locale.h"
#include "config/edits/layers_editor.h"
#include "support/child_widget.h"
#include "support/test_settings.h"
#include "support/virtual_app.h"
#include "ui/pages/keymap/keymap_editor_page.h"
#include "ui/pages/keymap/layer_tab.h"
#include "ui/pages/keymap/palette/key_palette.h"
#include "ui/pages/keymap/palette/palette_key.h"
#include "ui/pages/keymap/picture/keyboard_picture.h"
#include "ui/pages/keymap/picture/layer_picture.h"
#include "ui/theme/theme_controller.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

using namespace ruzedor;
using ruzedor::ui::test::child;
using WallClock = std::chrono::steady_clock;

namespace {

constexpr double frameBudgetMs = 1000.0 / 60.0;

// Runs `step` `count` times and prints mean, median, 99th percentile and worst step.
void report(const char* name, int count, const std::function<void(int)>& step) {
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const WallClock::time_point start = WallClock::now();
        step(i);
        times.push_back(std::chrono::duration<double, std::milli>(WallClock::now() - start).count());
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    double total = 0;
    for (const double time : times) {
        total += time;
    }
    const auto at = [&sorted](double fraction) {
        return sorted[std::min(sorted.size() - 1,
                               static_cast<std::size_t>(fraction * static_cast<double>(sorted.size())))];
    };
    const long over =
        std::count_if(times.begin(), times.end(), [](double time) { return time >= frameBudgetMs; });
    std::printf(
        "%-34s steps %5d  mean %7.3f ms  median %7.3f ms  p99 %7.3f ms  worst %7.3f ms  over %.1f ms: %ld\n",
        name, count, total / count, at(0.5), at(0.99), sorted.back(), frameBudgetMs, over);
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    i18n::setCurrentLocale(i18n::AppLocale::en);
    ui::loadBundledFonts();
    ui::test::VirtualApp app;
    app.loadConfiguration();
    QTemporaryDir folder;
    ui::test::TestSettings settings(folder.filePath(QStringLiteral("preferences.ini")));
    ui::KeymapEditorPage page(*app.state, settings.keyboard());
    page.resize(1300, 890);
    page.show();
    if (!QTest::qWaitForWindowExposed(&page)) {
        std::fprintf(stderr, "the page was not shown\n");
        return 1;
    }
    ui::LayerTab& tab = *child<ui::LayerTab>(&page, "layerTab");
    ui::KeyboardPicture& picture = *tab.picture()->picture();
    std::printf("keymap editor, %zu key caps on the layer picture\n", picture.keys().size());

    report("switch layer (86 caps, repainted)", 400, [&](int i) {
        tab.selectLayer((i + 1) % 8);
        picture.repaint();
    });

    report("  of which re-pointing the caps", 400, [&](int i) { tab.selectLayer((i + 1) % 8); });
    report("  of which repainting the caps", 400, [&](int) { picture.repaint(); });

    // Typing into the palette's search box: every palette key is matched again and the shown
    // category repaints its dimmed and undimmed keys.
    ui::KeyPalette& palette = *child<ui::KeyPalette>(&tab, "keyPalette");
    palette.selectCategory(model::KeyGroupCategory::quantum);
    const QStringList searches{QStringLiteral("l"), QStringLiteral("la"), QStringLiteral("lay"),
                               QStringLiteral("layer"), QString()};
    std::printf("palette: %d keys in all categories\n",
                static_cast<int>(palette.findChildren<ui::PaletteKey*>().size()));
    report("search palette (one keystroke)", 400, [&](int i) {
        child<QLineEdit>(&palette, "paletteSearchBox")->setText(searches[i % searches.size()]);
        palette.repaint();
    });

    tab.selectLayer(0);
    config::LayersEditor& editor = app.state->layersEditor();
    const std::vector<model::PictureKey>& keys = picture.geometry().keys();
    report("edit one key (editor + its cap)", 1000, [&](int i) {
        const int index = keys[static_cast<std::size_t>(i) % keys.size()].keymapIndex;
        const model::Behavior behavior = i % 2 == 0
                                             ? model::Behavior(model::MomentaryLayerBehavior{i % 8})
                                             : model::Behavior(model::KeyPressBehavior{{0x070004, 0x02}});
        editor.setKeyBehavior({0, index}, behavior);
        tab.picture()->keyView(index)->repaint();
    });
    return 0;
}
