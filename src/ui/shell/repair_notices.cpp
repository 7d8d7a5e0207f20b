/*
 * Turns the end of an operation into an info bar when it brought repairs or a refused binding, and
 * tells the caller whether it did. A signal from the loaded configuration only raises a flag;
 * showFor consumes that flag once the operation has ended and picks the repairs list or the
 * refusal. A refusal also moves the window to the keymap page and points at the binding.
 */
#include "ui/shell/repair_notices.h"

#include "config/app_state.h"
#include "config/edits/macros_editor.h"
#include "config/edits/pending_changes.h"
#include "config/operations/loaded_config.h"
#include "config/operations/operation_state.h"
#include "model/keyboard/keyboard_error.h"
#include "model/records/config_repair_text.h"
#include "ui/pages/keymap/keymap_editor_page.h"
#include "ui/shell/info_bar_presenter.h"
#include "ui/shell/page_host.h"
#include "ui/shell/router.h"
#include "ui/widgets/info_bar.h"

#include <algorithm>
#include <QListWidget>

namespace ruzedor::ui {
namespace {

// The repair lines scroll past this many.
constexpr int listMaxRows = 6;
// Set on the list when it is built and searched for in retranslate, which is how the repairs bar
// is told from other bars.
const auto repairListName = QStringLiteral("repairList");

} // namespace

RepairNotices::RepairNotices(config::AppState& state, InfoBarPresenter& bars, Router& router, PageHost& host,
                             QObject* parent)
    : QObject(parent)
    , state_(state)
    , bars_(bars)
    , router_(router)
    , host_(host) {
    // Nothing is shown here, as the operation may still be running; showFor reads the flag at its
    // end.
    connect(&state_.loadedConfig(), &config::LoadedConfig::repairsChanged, this,
            [this] { repairsChanged_ = true; });
}

bool RepairNotices::showFor(const config::OperationState& state, int errorMilliseconds) {
    // Returning before the flag is touched keeps repairs that were signalled while the operation
    // is still busy.
    if (state.isBusy()) {
        return false;
    }
    // Cleared on failure as well, so a later success does not show these repairs as its own.
    const bool repaired = std::exchange(repairsChanged_, false);
    if (state.isFailed()) {
        return showRefusal(state, errorMilliseconds);
    }
    return state.isDone() && repaired && showRepairs();
}

bool RepairNotices::showRepairs() {
    const config::LoadedConfig& loaded = state_.loadedConfig();
    if (loaded.repairs().empty()) {
        return false;
    }
    auto* list = new QListWidget;
    list->setObjectName(repairListName);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    //% "Repaired values"
    list->setAccessibleName(qtTrId("repairs.list.accessibleName"));
    for (const model::ConfigRepair& repair : loaded.repairs()) {
        list->addItem(model::repairText(repair, loaded.keymap(), model::baseKeyTable()));
    }
    // As tall as its lines, up to a few: a short list leaves no empty box behind it.
    const int rows = std::min(list->count(), listMaxRows);
    // Needs the rows already added, since the height is measured from row 0. With rows of 20 and a
    // frame of 1, three repairs give 62 and ten give 122, the rest being scrolled.
    list->setFixedHeight(rows * list->sizeHintForRow(0) + 2 * list->frameWidth());
    //% "Some values were repaired"
    bars_.show(Severity::warning, qtTrId("repairs.infoBar.title"),
               //% "What was read cannot all be written back as it is; the tool changed these values:"
               qtTrId("repairs.infoBar.content"), 0, list);
    return true;
}

void RepairNotices::retranslate() {
    const InfoBar* bar = bars_.current();
    // Rebuilds the bar only if the current one holds the repairs list, so another notice is not
    // replaced.
    if (bar != nullptr && bar->findChild<QListWidget*>(repairListName) != nullptr) {
        showRepairs();
    }
}

bool RepairNotices::showRefusal(const config::OperationState& state, int errorMilliseconds) {
    if (!state.error || state.error->kind() != model::KeyboardErrorType::keymapError) {
        return false;
    }
    const model::Keymap edited = state_.pendingChanges().editedKeymap();
    const std::optional<model::RefusedBinding> refused =
        model::refusedBindingOf(state.error->detailText(), edited);
    // When the detail text yields no binding, the caller shows its ordinary error bar.
    if (!refused) {
        return false;
    }
    // The refusal's own text stays; the plain detail follows it.
    bars_.show(Severity::error, model::keyboardErrorMessage(state.error->kind()),
               state.error->detailText() + QLatin1Char('\n') +
                   model::refusedBindingText(*refused, edited, model::baseKeyTable()),
               errorMilliseconds);
    // Going to the route comes before asking the host for its page, because the route change
    // replaces the page shown.
    router_.go(routes::keymap);
    if (auto* page = qobject_cast<KeymapEditorPage*>(host_.page())) {
        page->showBinding(refused->place);
    }
    return true;
}

} // namespace ruzedor::ui
