/*
 * Produces a picture of the history dialog with real entries: it changes two keys and uploads the
 * keymap after each, then opens the dialog on the same state and saves it as a PNG. It returns
 * false if an upload or the save fails, and needs a window whose gate already holds a state.
 */
#include "history_shots.h"

#include "config/app_page_controller.h"
#include "config/app_state.h"
#include "config/edits/layers_editor.h"
#include "ui/dialogs/history_dialog.h"
#include "ui/shell/main_window.h"
#include "ui/shell/startup_gate.h"

#include <cstdio>
#include <QTest>

using namespace ruzedor;

bool shootHistory(ui::MainWindow& window, const QString& out, const QString& suffix) {
    config::AppState& state = *window.gate()->state();
    config::AppPageController& controller = state.controller();
    // Two uploads of different keys: each backup then differs from what is loaded.
    for (const int index : {16, 17}) {
        state.layersEditor().setKeyBehavior({0, index}, model::MomentaryLayerBehavior{1});
        controller.uploadKeymap();
        // Waits up to 30 seconds while events keep running; an upload can also stop without
        // success, hence the second check.
        if (!QTest::qWaitFor([&] { return !controller.isRunning(); }, 30000) ||
            !controller.state().isDone()) {
            std::fprintf(stderr, "the upload before the history shot failed\n");
            return false;
        }
    }
    ui::HistoryDialog dialog(state, &window);
    dialog.show();
    QTest::qWait(300);
    const QString file = out + QStringLiteral("/history") + suffix + QStringLiteral(".png");
    const bool saved = dialog.grab().save(file);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(file));
    return saved;
}
