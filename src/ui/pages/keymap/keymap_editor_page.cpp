/*
 * Builds the keymap page and wires its parts: actions of the command bar drive the layer tab and
 * the export, and the comparison's result is passed on to the layer tab. Legends and comparison
 * are made first because later parts take references to them. The shown view is held in `view_`,
 * the tab index and the command bar, which setEditView sets together, whether the user picks a tab
 * or code calls it. The tab style is built from the theme and checked again on a style change.
 */
#include "ui/pages/keymap/keymap_editor_page.h"

#include "config/app_state.h"
#include "config/operations/loaded_config.h"
#include "model/keyboard/keyboard_model.h"
#include "ui/dialogs/interrupted_write_bar.h"
#include "ui/pages/keymap/export/layer_export.h"
#include "ui/pages/keymap/keymap_comparison.h"
#include "ui/pages/keymap/layer_tab.h"
#include "ui/pages/keymap/macros/macro_editor_view.h"
#include "ui/pages/keymap/picture/key_legends.h"
#include "ui/pages/keymap/shown_model.h"
#include "ui/theme/icons.h"
#include "ui/theme/theme_colors.h"

#include <QAction>
#include <QEvent>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ruzedor::ui {
namespace {

// A colour as style sheets write it, keeping its transparency.
QString css(const QColor& color) {
    // Alpha goes out as 0 to 255 like the other channels: opaque black gives rgba(0, 0, 0, 255).
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

} // namespace

KeymapEditorPage::KeymapEditorPage(config::AppState& state,
                                   const preferences::KeyboardPreferences& keyboardSettings, QWidget* parent,
                                   KeymapQuestions questions)
    //% "KEYMAP"
    : PageScaffold(qtTrId("keymapPage.title"), parent)
    , state_(state) {
    legends_ = new KeyLegends(keyboardSettings, this);
    comparison_ = new KeymapComparison(state_, this);
    commandBar_ = new KeymapCommandBar(state_, *comparison_, std::move(questions), this, this);
    commandBar_->setObjectName(QStringLiteral("keymapCommandBar"));
    setHeaderTrailing(commandBar_);
    // `layerTab_` is still null here; the callback reads it when called, so it must not run before
    // the tab is created below.
    export_ = new LayerExport(
        state_, *legends_, [this] { return layerTab_->selectedLayer(); }, this);
    export_->setObjectName(QStringLiteral("layerExport"));
    connect(commandBar_->exportAction(), &QAction::triggered, export_, &LayerExport::exportLayers);
    connect(commandBar_->printAction(), &QAction::triggered, export_, &LayerExport::print);
    commandBar_->printAction()->setVisible(LayerExport::canPrint());
    connect(export_, &LayerExport::finished, this, &PageScaffold::noticeRequested);
    // A narrow window shows the commands as icons only (their names stay in the tooltips).
    connect(this, &PageScaffold::narrowChanged, commandBar_, [this](bool narrow) {
        commandBar_->setToolButtonStyle(narrow ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
        // Null until the tab is created further down, should the width change be announced before
        // that.
        if (layerTab_ != nullptr) {
            layerTab_->setLayerCommandsIconOnly(narrow);
        }
    });

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("editorTabs"));
    // The tab widget takes the focus for its tab bar; a screen reader needs a name to say for it.
    //% "Keymap editor"
    tabs_->setAccessibleName(qtTrId("keymapEditor.tabs.accessibleName"));
    tabs_->setDocumentMode(true);
    tabs_->tabBar()->setExpanding(false);
    layerTab_ = new LayerTab(state_, *legends_, tabs_);
    layerTab_->setObjectName(QStringLiteral("layerTab"));
    QList<QAction*> layerCommands{commandBar_->changesAction(), commandBar_->overviewAction(),
                                  commandBar_->exportAction()};
    if (LayerExport::canPrint()) {
        layerCommands.append(commandBar_->printAction());
    }
    layerTab_->addLayerCommands(layerCommands);
    connect(commandBar_->changesAction(), &QAction::toggled, layerTab_, &LayerTab::showChanges);
    connect(commandBar_->overviewAction(), &QAction::triggered, layerTab_, &LayerTab::showOverview);
    connect(comparison_, &KeymapComparison::changed, layerTab_, [this] {
        // Passes the address of a member of `comparison_`, which stays the same while new results
        // are assigned to it; null tells the tab that the comparison has ended.
        layerTab_->showComparison(comparison_->isActive() ? &comparison_->comparison() : nullptr);
    });
    const config::LoadedConfig& loaded = state_.loadedConfig();
    // The callback looks the model up on each call, so the macro view gets the features of the
    // keyboard shown at that moment.
    macroView_ = new MacroEditorView(
        state_.macrosEditor(), loaded, *legends_,
        [&loaded]() -> const model::KeyboardFeatures& { return shownKeyboardModel(loaded).features; }, tabs_);
    macroView_->setObjectName(QStringLiteral("macroEditorView"));
    //% "LAYER"
    tabs_->addTab(layerTab_, qtTrId("keymapPage.tab.layer"));
    //% "MACRO"
    tabs_->addTab(macroView_, qtTrId("keymapPage.tab.macro"));
    // Must follow both addTab calls: with fewer than two tabs it returns without setting a style
    // or icons.
    refreshTabStyle();
    bodyLayout()->addWidget(new InterruptedWriteBar(state_, this));
    bodyLayout()->addWidget(tabs_, 1);
    // Connected only after the tabs are in, so adding the first tab does not call setEditView;
    // `view_` already starts as layer, matching index 0.
    connect(tabs_, &QTabWidget::currentChanged, this,
            [this](int index) { setEditView(index == 0 ? EditView::layer : EditView::macro); });
}

void KeymapEditorPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::StyleChange) {
        refreshTabStyle();
    }
    PageScaffold::changeEvent(event);
}

void KeymapEditorPage::refreshTabStyle() {
    if (tabs_ == nullptr || tabs_->count() < 2) {
        return;
    }
    // Tabs as text with an accent line under the selected one, in the theme's colours.
    const ThemeColors& theme = currentTheme();
    const QString style =
        QStringLiteral(
            "QTabWidget::pane { border: none; border-top: 1px solid %1; }"
            "QTabBar::tab { min-width: 80px; max-width: 240px; padding: 8px 14px; background: transparent;"
            " color: %2; border: none; border-bottom: 3px solid transparent; }"
            "QTabBar::tab:hover { background: %3; }"
            "QTabBar::tab:selected { color: %4; border-bottom: 3px solid %5; }"
            // The style's own dotted mark is too faint on the dark theme: keyboard users get a ring in
            // the text colour around the current tab.
            "QTabBar[keyboardFocus=\"true\"]::tab:selected:focus { border: 2px solid %4;"
            " border-bottom: 3px solid %5; border-radius: 4px; }")
            .arg(css(theme.divider), css(theme.secondaryText), css(theme.controlHover), css(theme.text),
                 css(theme.accent));
    // Skipping an unchanged sheet avoids a needless restyle. The icons can share the test: their
    // tint, the theme's text colour, is part of the sheet, so a new tint changes the string too.
    if (tabs_->styleSheet() != style) {
        tabs_->setStyleSheet(style);
        tabs_->setTabIcon(0, tintedIcon(QStringLiteral("layer"), theme.text, 16));
        tabs_->setTabIcon(1, tintedIcon(QStringLiteral("code"), theme.text, 16));
    }
}

void KeymapEditorPage::showBinding(const model::RepairPlace& place) {
    // For a layer key only the layer is selected and the index is not used; a macro step uses both
    // numbers. Other parts leave the page as it is.
    if (place.part == model::RepairPlace::Part::layerKey) {
        setEditView(EditView::layer);
        layerTab_->selectLayer(place.group);
    } else if (place.part == model::RepairPlace::Part::macroStep) {
        setEditView(EditView::macro);
        macroView_->showStep(place.group, place.index);
    }
}

void KeymapEditorPage::setEditView(EditView view) {
    view_ = view;
    // A new index emits currentChanged, which calls this method again with the same view. From
    // layer to macro, index 0 becomes 1; the inner call finds 1 already set, nothing more is
    // emitted, and the recursion ends after one round.
    tabs_->setCurrentIndex(view == EditView::layer ? 0 : 1);
    commandBar_->setLayerTabSelected(view == EditView::layer);
}

} // namespace ruzedor::ui
