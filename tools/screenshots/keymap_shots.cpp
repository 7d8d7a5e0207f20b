/*
 * Steps one live window through a fixed series of editor states and grabs a picture of each. The
 * keymap page is opened first, then pending edits go into the shared application state, because
 * later pictures show those edits. Run does the resizing and saving, while small lambdas put the
 * widgets into the wanted state. The steps share the same page, palette and scroll position, so
 * search text, dialogs, typing mode and comparison are undone between them; a step moved elsewhere
 * must bring its own setup and cleanup.
 */
#include "keymap_shots.h"

#include "config/app_state.h"
#include "config/edits/layers_editor.h"
#include "config/edits/macros_editor.h"
#include "config/operations/loaded_config.h"
#include "named_part.h"
#include "preferences/keyboard_preferences.h"
#include "ui/pages/keymap/auto_advance_bar.h"
#include "ui/pages/keymap/key_action/key_action_dialog.h"
#include "ui/pages/keymap/key_action/key_code_picker.h"
#include "ui/pages/keymap/keymap_command_bar.h"
#include "ui/pages/keymap/keymap_comparison.h"
#include "ui/pages/keymap/keymap_editor_page.h"
#include "ui/pages/keymap/layer_tab.h"
#include "ui/pages/keymap/layers_overview.h"
#include "ui/pages/keymap/palette/key_palette.h"
#include "ui/shell/main_window.h"
#include "ui/shell/page_host.h"
#include "ui/shell/root_navigation_page.h"
#include "ui/shell/router.h"
#include "ui/shell/startup_gate.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <QAction>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace ruzedor;

namespace {

// Carries the target and the combined result through a series of pictures. One failed save makes
// ok false for good, yet the remaining pictures are still taken.
struct Run {
    ui::MainWindow& window;
    QString out;
    QString suffix;
    bool ok = true;

    // Saves the window at the start size and at the minimum size; `prepare` runs after each resize.
    void shoot(const QString& name, const std::function<void()>& prepare) {
        // prepare runs twice per picture, start size first, so it must give the same result when
        // its state is already set.
        for (const bool minimum : {false, true}) {
            window.resize(minimum ? ui::MainWindow::minimumWindowSize : ui::MainWindow::startSize);
            // Lets the resize reach the layout first, since prepare may scroll to a position that
            // depends on the new size.
            QTest::qWait(100);
            prepare();
            QTest::qWait(300);
            // With out "shots", name "keymap-layer" and suffix "-dark-ja" this gives
            // shots/keymap-layer-dark-ja.png, then shots/keymap-layer-dark-ja-min.png.
            const QString file = out + QLatin1Char('/') + name + suffix +
                                 (minimum ? QStringLiteral("-min.png") : QStringLiteral(".png"));
            const bool saved = window.grab().save(file);
            std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(file));
            ok = saved && ok;
        }
    }
};

// Some pending edits, so edited keys, the Upload badge and macro steps show.
void makeEdits(config::AppState& state) {
    config::LayersEditor& layers = state.layersEditor();
    layers.setKeyBehavior({0, 38}, model::LayerTapBehavior{1, {0x070016, 0}});
    layers.setKeyBehavior({0, 73}, model::ModTapBehavior{{0x0700E1, 0}, {0x070033, 0}});
    // A on two more layers, for the where-bound badges.
    layers.setKeyBehavior({2, 40}, model::KeyPressBehavior{{0x070004, 0}});
    // The same key code as on layer 2 but with left Ctrl, so the search for "A" also meets a
    // binding with a modifier.
    layers.setKeyBehavior({5, 41}, model::KeyPressBehavior{{0x070004, model::modifier::leftCtrl}});
    config::MacrosEditor& macros = state.macrosEditor();
    // The presses are appended to macro 0 in the order of the text, which the macro picture later
    // shows.
    for (const model::Behavior& keyPress :
         macros.keyPressesFromText(QStringLiteral("Hello, Ruzedor!\n")).presses) {
        macros.addBinding(0, keyPress);
    }
}

// What the comparison shows after Compare with file: a file whose keymap differs in a few keys of
// layers 0 and 1 (the file dialog is skipped).
void showComparison(config::AppState& state) {
    const config::LoadedConfig& loaded = state.loadedConfig();
    // The changes below go into this separate configuration, so the loaded one has something to
    // differ from.
    model::RuzedorConfig file = loaded.config();
    for (const auto& [layer, index] :
         {std::pair{0, 16}, std::pair{0, 17}, std::pair{0, 52}, std::pair{1, 20}}) {
        std::vector<model::BehaviorRaw>& keys = file.keymap.layerMap[layer];
        // A layer with fewer keys skips the positions it lacks: with 50 keys, 16 and 17 are
        // replaced and 52 is left out.
        if (static_cast<std::size_t>(index) < keys.size())
            keys[static_cast<std::size_t>(index)] = model::BehaviorRaw{6, 0, 0x070068, 0};
    }
    // Emitting the signal from here stands in for reading a file, so its listeners react as they
    // would after a real choice.
    Q_EMIT state.loadedConfig().comparisonFileRead(file);
}

// Rejects the open key dialogs, so nothing is applied to the keys, then runs the event loop
// briefly to let the closing take effect.
void closeDialogs(ui::MainWindow& window) {
    for (ui::KeyActionDialog* dialog : window.findChildren<ui::KeyActionDialog*>()) {
        dialog->reject();
    }
    QTest::qWait(50);
}

} // namespace

// Expects start-up to be done, as the gate's shell and state are used unchecked. The language, the
// pending edits and the last page remain set on return.
bool shootKeymapEditor(ui::MainWindow& window, preferences::KeyboardPreferences& keyboardSettings,
                       bool japanese, const QString& out, const QString& suffix) {
    keyboardSettings.setLanguage(japanese ? model::AppKeyboardLanguage::jp : model::AppKeyboardLanguage::us);
    ui::RootNavigationPage& shell = *window.gate()->shell();
    shell.router().go(ui::routes::keymap);
    // The cast gives null when the host shows some other page, which ends the run before any edit
    // is made.
    auto* page = qobject_cast<ui::KeymapEditorPage*>(namedPart<ui::PageHost>(&shell, "pageHost")->page());
    if (page == nullptr) {
        std::fprintf(stderr, "the keymap route does not show the keymap editor\n");
        return false;
    }
    makeEdits(*window.gate()->state());

    Run run{window, out, suffix};
    // Parts are found by object name below their parent, so these names must match the ones set in
    // the widgets. The references are used until the end, so the page has to stay alive
    // throughout.
    ui::LayerTab& layers = *namedPart<ui::LayerTab>(page, "layerTab");
    ui::KeyPalette& palette = *namedPart<ui::KeyPalette>(&layers, "keyPalette");
    QLineEdit& searchBox = *namedPart<QLineEdit>(&palette, "paletteSearchBox");
    ui::AutoAdvanceBar& autoAdvance = *namedPart<ui::AutoAdvanceBar>(&layers, "autoAdvanceBar");
    QScrollArea& scrollArea = *namedPart<QScrollArea>(page, "pageScroll");
    run.shoot(QStringLiteral("keymap-layer"),
              [&] { page->setEditView(ui::KeymapEditorPage::EditView::layer); });
    // Tooltips are searched in the language of the run.
    const QString search = japanese ? QStringLiteral("レイヤー") : QStringLiteral("layer");
    run.shoot(QStringLiteral("keymap-search"), [&] {
        searchBox.setText(search);
        palette.selectCategory(model::KeyGroupCategory::quantum);
        // In a small window the palette lies below the layer picture.
        scrollArea.ensureWidgetVisible(&palette, 0, 0);
    });
    // Where a key is bound: badges on the layer buttons, outlines on the shown layer.
    run.shoot(QStringLiteral("keymap-where-bound"), [&] {
        searchBox.setText(QStringLiteral("A"));
        palette.selectCategory(model::KeyGroupCategory::iso);
        layers.selectLayer(0);
        scrollArea.verticalScrollBar()->setValue(0);
    });
    // Clears the filter and returns to the top, or the following pictures would still show the
    // search for "A".
    searchBox.clear();
    scrollArea.verticalScrollBar()->setValue(0);
    palette.selectCategory(model::KeyGroupCategory::iso);
    run.shoot(QStringLiteral("keymap-dialog"), [&] {
        // On the second pass the dialog from the first size is still open and has to go before a
        // new one opens.
        closeDialogs(window);
        // Key 73 of layer 0 is one that makeEdits gave a mod-tap behavior, so the dialog has both
        // a hold and a tap to show.
        layers.openKeyDialog({0, 73});
    });
    closeDialogs(window);
    // The key code picker waiting for a key pressed on the computer's keyboard.
    run.shoot(QStringLiteral("keymap-press-key"), [&] {
        closeDialogs(window);
        layers.openKeyDialog({0, 16});
        // Gives the dialog time to appear before the picker inside it is started.
        QTest::qWait(100);
        for (ui::KeyActionDialog* dialog : window.findChildren<ui::KeyActionDialog*>()) {
            ui::KeyCodePicker::startPressKeyIn(*dialog);
        }
    });
    closeDialogs(window);
    run.shoot(QStringLiteral("keymap-bind-by-typing"), [&] {
        autoAdvance.setActive(true);
        scrollArea.ensureWidgetVisible(&autoAdvance, 0, 0);
    });
    // Typing mode is switched off again so that it does not carry over into the macro and
    // comparison pictures.
    autoAdvance.setActive(false);
    scrollArea.verticalScrollBar()->setValue(0);
    run.shoot(QStringLiteral("keymap-macro"),
              [&] { page->setEditView(ui::KeymapEditorPage::EditView::macro); });
    showComparison(*window.gate()->state());
    run.shoot(QStringLiteral("keymap-compare"), [&] {
        // The macro picture left the other view open, and the comparison differs on layer 0, so
        // both are chosen again.
        page->setEditView(ui::KeymapEditorPage::EditView::layer);
        layers.selectLayer(0);
    });
    page->comparison()->dismiss();
    // What changed: the edits the keyboard lacks, and the keys that differ from the factory keymap.
    QAction* changes = namedPart<ui::KeymapCommandBar>(page, "keymapCommandBar")->changesAction();
    run.shoot(QStringLiteral("keymap-changes"), [&] {
        // Setting it again on the second pass changes nothing, as a checked action stays checked.
        changes->setChecked(true);
        layers.selectLayer(0);
    });
    changes->setChecked(false);
    // All layers at once, as its dialog shows them.
    const std::unique_ptr<ui::LayersOverview> overview = layers.createOverview();
    // The overview is a widget of its own, so it is grabbed directly, once and at its own size,
    // without a "-min" picture.
    overview->show();
    QTest::qWait(300);
    const QString overviewFile = out + QStringLiteral("/keymap-overview") + suffix + QStringLiteral(".png");
    const bool overviewSaved = overview->grab().save(overviewFile);
    std::printf("%s %s\n", overviewSaved ? "wrote" : "FAILED", qPrintable(overviewFile));
    // The overview bypasses Run, so its result is joined in here.
    return run.ok && overviewSaved;
}
