#include "ui/pages/keymap/layer_tab.h"

#include "config/app_state.h"
#include "config/edits/layers_editor.h"
#include "config/edits/pending_changes.h"
#include "config/operations/loaded_config.h"
#include "model/behavior/behavior_drop.h"
#include "model/keyboard/key_placements.h"
#include "model/keyboard/picture_geometry.h"
#include "model/picker/key_picker_groups.h"
#include "ui/pages/keymap/auto_advance_bar.h"
#include "ui/pages/keymap/key_action/key_action_dialog.h"
#include "ui/pages/keymap/key_clipboard_commands.h"
#include "ui/pages/keymap/key_swap_drag.h"
#include "ui/pages/keymap/layer_commands.h"
#include "ui/pages/keymap/layer_marks.h"
#include "ui/pages/keymap/layer_selector.h"
#include "ui/pages/keymap/layers_overview.h"
#include "ui/pages/keymap/marks_legend.h"
#include "ui/pages/keymap/page_scroller.h"
#include "ui/pages/keymap/palette/key_palette.h"
#include "ui/pages/keymap/palette/palette_key.h"
#include "ui/pages/keymap/picture/key_legends.h"
#include "ui/pages/keymap/picture/keyboard_picture.h"
#include "ui/pages/keymap/picture/layer_picture.h"
#include "ui/pages/keymap/picture/plain_keycaps.h"
#include "ui/pages/keymap/shown_model.h"

#include <algorithm>
#include <memory>
#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace ruzedor::ui {
namespace {

constexpr int paletteMinimumHeight = 220;
// Beyond this the caps look oversized on a large screen and take the palette's room.
constexpr double maxPictureScale = 1.6;
constexpr int stripSpacing = 8;

} // namespace
LayerTab::LayerTab(config::AppState& state, const KeyLegends& legends, QWidget* parent)
    : QWidget(parent)
    , state_(state)
    , legends_(legends) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(6);
    column->addWidget(buildStrip());
    autoAdvance_ = new AutoAdvanceBar(*picture_->picture(), *this, this);
    autoAdvance_->setObjectName(QStringLiteral("autoAdvanceBar"));
    toolRow_ = new QHBoxLayout;
    toolRow_->setSpacing(4);
    toolRow_->addWidget(autoAdvance_, 1);
    column->addLayout(toolRow_);
    auto* legend = new MarksLegend(this);
    legend->setObjectName(QStringLiteral("marksLegend"));
    column->addWidget(legend);
    auto* line = new QFrame(this);
    line->setProperty("role", QStringLiteral("divider"));
    column->addWidget(line);
    const model::KeyboardModel& keyboard = shownKeyboardModel(state_.loadedConfig());
    palette_ = new KeyPalette(model::categorizedKeyMapAll(
                                  [&keyboard](int id) { return keyboard.features.isBehaviorSupported(id); }),
                              legends_, this);
    palette_->setObjectName(QStringLiteral("keyPalette"));
    // Room for a few rows of keys even in the smallest window (the page scrolls instead).
    palette_->setMinimumHeight(paletteMinimumHeight);
    column->addWidget(palette_, 1);

    marks_ = new LayerMarks(state_.layersEditor(), state_.loadedConfig(), *selector_, *picture_, this);
    connect(marks_, &LayerMarks::sourceShown, legend, &MarksLegend::setShown);
    new KeyClipboardCommands(*picture_, state_.layersEditor(), this);
    new KeySwapDrag(*picture_, state_.layersEditor(), this);
    new LayerCommands(*selector_, state_.layersEditor(), this);
    connect(palette_, &KeyPalette::searchChanged, this, &LayerTab::followSearch);
    connect(selector_, &LayerSelector::layerPressed, this, &LayerTab::selectLayer);
    connect(picture_, &LayerPicture::openRequested, this, &LayerTab::openKeyDialog);
    connect(autoAdvance_, &AutoAdvanceBar::keyPressed, this, &LayerTab::bindPressedKey);
    connect(&state_.loadedConfig(), &config::LoadedConfig::keymapChanged, this, &LayerTab::refreshLayers);
    connect(&state_.loadedConfig(), &config::LoadedConfig::layerNamesChanged, this,
            [this] { selector_->setLayerNames(state_.loadedConfig().layerNames()); });
    selector_->setLayerNames(state_.loadedConfig().layerNames());
    // Scroll areas show no focus ring; Tab goes to the controls inside them instead.
    for (QScrollArea* area : findChildren<QScrollArea*>()) {
        area->setFocusPolicy(Qt::NoFocus);
    }
    // The keyboard's way to drag and drop: Enter on a palette key binds it to the focused cap.
    for (PaletteKey* key : palette_->findChildren<PaletteKey*>()) {
        connect(key, &PaletteKey::activated, this, [this, key] { bindToFocusedKey(*key); });
    }
    refreshLayers();
}

QWidget* LayerTab::buildStrip() {
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(stripSpacing);
    selector_ = new LayerSelector(content);
    selector_->setObjectName(QStringLiteral("layerSelector"));
    row->addWidget(selector_, 0, Qt::AlignBottom);
    const config::LoadedConfig& loaded = state_.loadedConfig();
    LayerKeyContext context{state_.layersEditor(), legends_, [&loaded]() -> const model::KeyboardFeatures& {
                                return shownKeyboardModel(loaded).features;
                            }};
    picture_ = new LayerPicture(shownKeyboardModel(loaded).layoutConfig, std::move(context), content);
    row->addWidget(picture_);
    row->addStretch(1);
    strip_ = pageScroller(content, this, Qt::Horizontal);
    strip_->setObjectName(QStringLiteral("pictureStrip"));
    sizeStrip();
    return strip_;
}

void LayerTab::sizeStrip() {
    // The layer buttons take the picture's height.
    selector_->setVisibleHeight(picture_->sizeHint().height());
    // The row keeps the sizes it last asked for until they say they changed.
    picture_->updateGeometry();
    selector_->updateGeometry();
    strip_->widget()->adjustSize();
    // Tall enough for the picture and the scrollbar under it when the window is too narrow.
    strip_->setFixedHeight(strip_->widget()->sizeHint().height() +
                           strip_->horizontalScrollBar()->sizeHint().height() + 2);
}

void LayerTab::fitPicture() {
    KeyboardPicture* picture = picture_->picture();
    const int pictureHeight = picture->height();
    // Everything but the picture at its minimum, the palette included, stays; the rest is room.
    const int othersHeight = layout()->minimumSize().height() - pictureHeight;
    const QSizeF room(width() - selector_->sizeHint().width() - stripSpacing, height() - othersHeight);
    const double scale = model::fittingScale(picture->naturalSize(), room, maxPictureScale);
    if (qFuzzyCompare(scale, picture->scale())) {
        return;
    }
    picture->setScale(scale);
    sizeStrip();
}

QSize LayerTab::minimumSizeHint() const {
    if (picture_ == nullptr) {
        return QWidget::minimumSizeHint();
    }
    const int grown = picture_->picture()->height() - picture_->picture()->naturalSize().toSize().height();
    return QWidget::minimumSizeHint() - QSize(0, grown);
}

void LayerTab::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitPicture();
}

int LayerTab::layerCount() const {
    return static_cast<int>(state_.loadedConfig().keymap().layerMap.size());
}

void LayerTab::refreshLayers() {
    selector_->setLayerCount(layerCount());
    selectLayer(std::clamp(selectedLayer(), 0, std::max(0, layerCount() - 1)));
    placeSelectorInTabOrder();
}

void LayerTab::placeSelectorInTabOrder() {
    // The layer buttons are made anew after the palette, so Tab would reach them last; they belong
    // between the tabs and the picture, in the order of the layers. They go after the last Tab
    // stop before the picture (the scroll areas around it take no focus).
    QWidget* previous = picture_->picture()->previousInFocusChain();
    while (previous != picture_->picture() && !(previous->focusPolicy() & Qt::TabFocus)) {
        previous = previous->previousInFocusChain();
    }
    for (int layer = 0; layer < layerCount(); ++layer) {
        QWidget* button = selector_->button(layer);
        QWidget::setTabOrder(previous, button);
        previous = button;
    }
}

void LayerTab::bindToFocusedKey(const PaletteKey& key) {
    LayerKeyView* view = picture_->keyView(picture_->picture()->focusedIndex());
    if (view == nullptr) {
        return;
    }
    // As a drop would: the same checks, one edit.
    const std::unique_ptr<QMimeData> data(key.mimeData());
    view->dropData(data.get());
}

void LayerTab::bindPressedKey(const model::KeyStroke& stroke) {
    LayerKeyView* view = picture_->keyView(picture_->picture()->focusedIndex());
    if (view == nullptr) {
        return;
    }
    // As a palette key would bind it: the same checks, one edit.
    QMimeData data;
    data.setData(model::behaviorMimeType(), model::behaviorDragPayload(model::KeyPressBehavior{stroke}));
    view->dropData(&data);
    picture_->picture()->advanceFocus();
}

int LayerTab::selectedLayer() const {
    return picture_->layer();
}

void LayerTab::selectLayer(int layer) {
    picture_->setLayer(layer);
    selector_->showSelected(layer);
    if (marks_ != nullptr) {
        marks_->show();
    }
}

void LayerTab::showComparison(const config::ConfigComparison* comparison) {
    marks_->setComparison(comparison);
}

void LayerTab::showChanges(bool shown) {
    marks_->setChangesShown(shown);
}

std::unique_ptr<LayersOverview> LayerTab::createOverview() const {
    return std::make_unique<LayersOverview>(
        picture::CheatSheet{.layoutConfig = shownKeyboardModel(state_.loadedConfig()).layoutConfig,
                            .keymap = state_.pendingChanges().editedKeymap(),
                            .layerNames = state_.loadedConfig().layerNames(),
                            .legends = &legends_.table(),
                            .layers = {},
                            .palette = {},
                            .look = picture::SheetLook::dark},
        selectedLayer(), window());
}

void LayerTab::showOverview() {
    const std::unique_ptr<LayersOverview> overview = createOverview();
    if (overview->exec() == QDialog::Accepted) {
        selectLayer(overview->chosenLayer());
        picture_->picture()->setFocus(Qt::OtherFocusReason);
    }
}

void LayerTab::followSearch() {
    const model::KeyPickerSearch& search = palette_->searchState();
    marks_->setSearch(
        search.isSearchActive()
            ? std::optional(model::SearchFindings(search.filtered(), search.searchText(), &legends_.table()))
            : std::nullopt);
}

void LayerTab::addLayerCommands(const QList<QAction*>& actions) {
    // The commands sit beside the bind-by-typing switch, above the palette: Tab reaches them in that
    // order although they are made after the palette.
    QWidget* previous = palette_->previousInFocusChain();
    while (previous != palette_ && !(previous->focusPolicy() & Qt::TabFocus)) {
        previous = previous->previousInFocusChain();
    }
    for (QAction* action : actions) {
        auto* button = new QToolButton(this);
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setIconSize(QSize(20, 20));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAccessibleName(action->text());
        button->setObjectName(action->objectName() + QStringLiteral("Button"));
        // A switch shows that it is on with the accent rim of checked tool buttons.
        button->setProperty("toggle", action->isCheckable());
        toolRow_->addWidget(button, 0, Qt::AlignTop);
        QWidget::setTabOrder(previous, button);
        previous = button;
        layerCommands_.append(button);
    }
}

void LayerTab::setLayerCommandsIconOnly(bool iconOnly) {
    for (QToolButton* button : layerCommands_) {
        button->setToolButtonStyle(iconOnly ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    }
}

void LayerTab::openKeyDialog(model::KeyPosition position) {
    if (autoAdvance_->isActive()) {
        // While binding by typing, a click picks the key the next typed key goes to.
        picture_->picture()->focusKey(position.index);
        return;
    }
    config::LayersEditor& editor = state_.layersEditor();
    if (!editor.state().contains(position)) {
        return;
    }
    const model::KeyboardModel& keyboard = shownKeyboardModel(state_.loadedConfig());
    KeyActionDialog::Setup setup;
    setup.mode = model::KeyActionMode::layer;
    setup.initial = editor.keyBehavior(position);
    setup.features = &keyboard.features;
    setup.header = makeMiniPicture(keyboard.layoutConfig, legends_, position.index, nullptr);
    setup.otherPlaces = [&editor, position, drawn = model::drawnKeymapIndices(keyboard.layoutConfig.layout)](
                            const model::Behavior& behavior) {
        const model::BoundPlaces places =
            model::whereBound(editor.editedLayerMap(), drawn,
                              [&behavior](const model::Behavior& bound) { return bound == behavior; });
        return model::withoutKey(places, position.layer, position.index);
    };
    setup.onApply = [&editor, position](const model::Behavior& behavior) {
        // The keymap may have been replaced while the dialog was open.
        if (editor.state().contains(position)) {
            editor.setKeyBehavior(position, behavior);
        }
    };
    auto* dialog = new KeyActionDialog(this, legends_, std::move(setup));
    dialog->open();
}

} // namespace ruzedor::ui
