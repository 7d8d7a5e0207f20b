/*
 * Shows one macro's steps as tiles and passes the user's edits to the macros editor. Data runs in
 * a circle: a button or tile leads to a call on the editor, its macroChanged signal comes back,
 * and the tiles are thrown away and built again from what the editor holds. The view keeps no copy
 * of the steps, only the selected index and the current tiles. A changed keymap starts one level
 * higher, with the macro buttons, and then goes through selectMacro() to the same rebuild. The
 * fill text and the enabled state of the controls are renewed as part of each rebuild.
 */
#include "ui/pages/keymap/macros/macro_editor_view.h"

#include "config/edits/macros_editor.h"
#include "config/operations/loaded_config.h"
#include "model/behavior/behavior_checks.h"
#include "model/behavior/key_action_kinds.h"
#include "model/keyboard/keyboard_model.h"
#include "model/records/config_repair_text.h"
#include "model/records/config_verification.h"
#include "model/records/macro_room.h"
#include "ui/pages/keymap/index_buttons.h"
#include "ui/pages/keymap/key_action/key_action_dialog.h"
#include "ui/pages/keymap/key_action/string_sequence_dialog.h"
#include "ui/pages/keymap/macros/binding_tile.h"
#include "ui/pages/keymap/macros/macro_recorder.h"
#include "ui/pages/keymap/macros/macro_settings_dialog.h"
#include "ui/pages/keymap/page_scroller.h"
#include "ui/theme/icons.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_follower.h"
#include "ui/widgets/accessible_roles.h"
#include "ui/widgets/flow_layout.h"

#include <algorithm>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace ruzedor::ui {
namespace {

constexpr int viewWidth = 400;

QPushButton* primaryButton(const QString& text, const QString& tooltip, const QString& icon,
                           QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    followTheme(button, [button, icon] { button->setIcon(tintedIcon(icon, currentTheme().onAccent, 16)); });
    button->setProperty("role", QStringLiteral("primary"));
    button->setToolTip(tooltip);
    return button;
}

} // namespace

MacroEditorView::MacroEditorView(config::MacrosEditor& editor, const config::LoadedConfig& loaded,
                                 const KeyLegends& legends,
                                 std::function<const model::KeyboardFeatures&()> features, QWidget* parent)
    : QWidget(parent)
    , editor_(editor)
    , loaded_(loaded)
    , legends_(legends)
    , features_(std::move(features)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 12, 0, 0);
    column->setSpacing(12);
    selector_ = new IndexButtons(
        //% "Edit macro %1 ."
        [](int macro) { return qtTrId("macroIndexSelectView.tooltip").arg(macro); },
        //% "Macro %1"
        [](int macro) { return qtTrId("macroIndexSelectView.accessibleName").arg(macro); }, this);
    connect(selector_, &IndexButtons::pressed, this, &MacroEditorView::selectMacro);
    selectorRow_ = new QWidget(this);
    //% "Macros"
    exposeAsTabList(selectorRow_, qtTrId("macroIndexSelectView.listName"));
    selectorRow_->setMaximumWidth(viewWidth);
    selectorLayout_ = new FlowLayout(selectorRow_, 8);
    column->addWidget(selectorRow_);
    column->addWidget(buildButtonRow());
    // The recorder gets functions, not values, so that it asks for the selected macro and the
    // capacity when a recording starts. It then keeps that macro's index until the recorded steps
    // are added.
    recorder_ = new MacroRecorder(
        editor_, [this] { return selected_; }, [this] { return capacity(); }, features_, this);
    recorder_->setObjectName(QStringLiteral("macroRecorder"));
    recorder_->setMaximumWidth(viewWidth);
    column->addWidget(recorder_);
    // How full the macro is, at the right end above its steps.
    fill_ = new QLabel(this);
    fill_->setObjectName(QStringLiteral("macroFillLabel"));
    fill_->setProperty("role", QStringLiteral("secondary"));
    fill_->setAlignment(Qt::AlignRight);
    fill_->setMaximumWidth(viewWidth);
    column->addWidget(fill_);
    auto* line = new QFrame(this);
    line->setProperty("role", QStringLiteral("divider"));
    line->setMaximumWidth(viewWidth);
    column->addWidget(line);

    tileArea_ = new QWidget;
    tileLayout_ = new FlowLayout(tileArea_, 0);
    list_ = pageScroller(tileArea_, this, Qt::Vertical);
    list_->setMaximumWidth(viewWidth + 12);
    column->addWidget(list_, 1);

    // This is what makes edits visible: the methods below call the editor and leave the redraw to
    // this signal. Changes to a macro that is not selected need nothing, as its tiles are built
    // when it is picked.
    connect(&editor_, &config::MacrosEditor::macroChanged, this, [this](int macro) {
        if (macro == selected_) {
            rebuildTiles();
        }
    });
    connect(&loaded_, &config::LoadedConfig::keymapChanged, this, &MacroEditorView::rebuildSelector);
    // Last, because it runs through selectMacro(), rebuildTiles() and refreshFill(), which use the
    // recorder, the tile layout, the fill label and the buttons made above.
    rebuildSelector();
}

QWidget* MacroEditorView::buildButtonRow() {
    auto* row = new QWidget(this);
    row->setMaximumWidth(viewWidth);
    auto* flow = new FlowLayout(row, 8);
    //% "Add Key"
    addKey_ = primaryButton(qtTrId("macroEditorView.add.button"),
                            //% "Add an empty Key Press."
                            qtTrId("macroEditorView.add.tooltip"), QStringLiteral("add"), row);
    addKey_->setObjectName(QStringLiteral("addKeyButton"));
    //% "Add String Sequence"
    addString_ =
        primaryButton(qtTrId("macroEditorView.stringSequence.button"),
                      //% "Sets a macro from an input string."
                      qtTrId("macroEditorView.stringSequence.tooltip"), QStringLiteral("text_field"), row);
    addString_->setObjectName(QStringLiteral("addStringButton"));
    //% "Settings"
    settings_ = primaryButton(qtTrId("macroEditorView.settings.button"),
                              //% "Set the wait time and tap time."
                              qtTrId("macroEditorView.settings.tooltip"), QStringLiteral("timer"), row);
    settings_->setObjectName(QStringLiteral("macroSettingsButton"));
    for (QWidget* widget : std::initializer_list<QWidget*>{addKey_, addString_, settings_}) {
        flow->addWidget(widget);
    }
    connect(addKey_, &QPushButton::clicked, this, &MacroEditorView::addKey);
    connect(addString_, &QPushButton::clicked, this, &MacroEditorView::openStringDialog);
    connect(settings_, &QPushButton::clicked, this, &MacroEditorView::openSettingsDialog);
    return row;
}

int MacroEditorView::capacity() const {
    return features_().keyboardSpec.macroBindingsMax;
}

int MacroEditorView::macroCount() const {
    return static_cast<int>(loaded_.keymap().macroMap.size());
}

// Returns null for an index that has no button.
QPushButton* MacroEditorView::macroButton(int macro) const {
    const auto& buttons = selector_->buttons();
    return macro >= 0 && macro < static_cast<int>(buttons.size()) ? buttons[static_cast<std::size_t>(macro)]
                                                                  : nullptr;
}

void MacroEditorView::rebuildSelector() {
    // Deleting a layout item does not delete the button it held; the buttons come from
    // selector_->rebuild().
    while (QLayoutItem* item = selectorLayout_->takeAt(0)) {
        delete item;
    }
    for (QPushButton* button : selector_->rebuild(macroCount(), selectorRow_)) {
        selectorLayout_->addWidget(button);
    }
    // Keeps the selection when it still exists: 7 becomes 4 when only five macros are left. With
    // none, max() makes the upper bound 0 instead of -1, as std::clamp needs a range that is not
    // reversed, and selected_ is 0 although there is no macro 0.
    selectMacro(std::clamp(selected_, 0, std::max(0, macroCount() - 1)));
}

// Expects an index already checked: rebuildSelector() clamps it and showStep() refuses one out of
// range. Picking the same macro again is not skipped, since rebuildSelector() counts on this call
// to redraw the tiles after a keymap change.
void MacroEditorView::selectMacro(int macro) {
    // A recording belongs to the macro it started on.
    recorder_->stop();
    selected_ = macro;
    selector_->showSelected(macro);
    rebuildTiles();
}

void MacroEditorView::rebuildTiles() {
    // A step removed with the keyboard hands the focus on to the tile that takes its place.
    int focusedStep = -1;
    // Looked up before the tiles are hidden, because hiding a focused widget takes the focus away
    // from it.
    for (std::size_t step = 0; step < tiles_.size(); ++step) {
        if (tiles_[step]->hasFocus()) {
            focusedStep = static_cast<int>(step);
        }
    }
    for (BindingTile* tile : tiles_) {
        // A tile may be the sender of the change that got here.
        tile->hide();
        tile->deleteLater();
        // Until it is gone, the old tile is no longer one of the macro's steps.
        tile->setObjectName(QString());
    }
    tiles_.clear();
    while (QLayoutItem* item = tileLayout_->takeAt(0)) {
        delete item;
    }
    const model::MacroInfo macro = editor_.macro(selected_);
    for (int index = 0; index < static_cast<int>(macro.bindings.size()); ++index) {
        const model::Behavior behavior = editor_.macroBehavior(selected_, index);
        auto* tile = new BindingTile(legends_, index, behavior, tileArea_);
        tile->setObjectName(QStringLiteral("bindingTile"));
        markIfIncomplete(*tile, behavior);
        connect(tile, &BindingTile::editRequested, this, &MacroEditorView::openStepDialog);
        // selected_ is read when the removal is asked for. It still names this tile's macro, since
        // a change of selection replaces the tiles.
        connect(tile, &BindingTile::removeRequested, this,
                [this](int step) { editor_.removeBinding(selected_, step); });
        tileLayout_->addWidget(tile);
        // Shown now rather than on the layout's next pass, so it can take the focus at once.
        tile->show();
        tiles_.push_back(tile);
    }
    refreshFill();
    // Comes after refreshFill(), since the focus may go to Add Key and a disabled button cannot
    // take it. With the last of three steps focused and removed, focusedStep is 2, two tiles
    // remain, and focusStep() picks tile 1.
    if (focusedStep >= 0) {
        focusStep(focusedStep);
    }
}

void MacroEditorView::showStep(int macro, int step) {
    if (macro < 0 || macro >= macroCount()) {
        return;
    }
    selectMacro(macro);
    focusStep(step);
    // A step past the end has left the focus on the last tile, and no scrolling is asked for.
    if (step >= 0 && step < static_cast<int>(tiles_.size())) {
        // The tile is also the timer's context: if a rebuild deletes it before the timer fires,
        // the call is dropped.
        BindingTile* tile = tiles_[static_cast<std::size_t>(step)];
        // Once laid out, the tile has its place in the list.
        QTimer::singleShot(0, tile, [this, tile] { list_->ensureWidgetVisible(tile); });
    }
}

void MacroEditorView::markIfIncomplete(BindingTile& tile, const model::Behavior& behavior) const {
    // A step the keyboard would refuse says so before any upload: an empty Key Press has no key.
    const model::KeyboardFeatures& features = features_();
    std::optional<model::RepairReason> reason;
    // The kind is judged first, and parameters are checked only for a kind that a macro on this
    // keyboard may hold. A step with both problems therefore reports the unsupported kind.
    if (!model::isKindAllowed(behavior.type(), model::BindingPlace::macroBinding, features)) {
        reason = model::RepairReason::unsupportedKind;
    } else if (const auto fault = model::parameterFault(behavior)) {
        reason = model::repairReasonOf(*fault);
    }
    if (!reason) {
        return;
    }
    //% "Incomplete step: %1. %2"
    const QString text = qtTrId("macroEditorView.incompleteStep.tooltip")
                             .arg(model::repairReasonText(*reason), model::repairFixText(*reason));
    tile.setIncompleteText(text);
}

void MacroEditorView::focusStep(int step) {
    if (tiles_.empty()) {
        addKey_->setFocus(Qt::OtherFocusReason);
        return;
    }
    const auto last = static_cast<int>(tiles_.size()) - 1;
    tiles_[static_cast<std::size_t>(std::min(step, last))]->setFocus(Qt::OtherFocusReason);
}

void MacroEditorView::refreshFill() {
    const model::MacroRoom room = model::macroRoom(editor_.macro(selected_), capacity());
    fill_->setText(room.fillText());
    // selected_ is 0 even when there are no macros; 0 < 0 is false then, and the three buttons are
    // off. Settings stays on for a full macro because it adds no step.
    const bool exists = selected_ < macroCount();
    addKey_->setEnabled(exists && !room.isFull());
    addString_->setEnabled(exists && !room.isFull());
    settings_->setEnabled(exists);
    recorder_->setRoomLeft(exists && !room.isFull());
}

void MacroEditorView::addKey() {
    // The new tile is made by the macroChanged signal, not here. The scroll bar's maximum is read
    // inside the timer's function, because the range grows only once the layout has counted the
    // new tile.
    editor_.addBinding(selected_, model::KeyPressBehavior{});
    // Once the new tile is laid out, show it.
    QTimer::singleShot(
        0, list_, [this] { list_->verticalScrollBar()->setValue(list_->verticalScrollBar()->maximum()); });
}

void MacroEditorView::openStringDialog() {
    // The macro is fixed when the dialog opens, so the key presses go to it even if another one is
    // selected by the time they arrive. The room passed below is a reading from the same moment.
    const int macro = selected_;
    auto* dialog = new StringSequenceDialog(
        this, legends_, [this](const QString& text) { return editor_.keyPressesFromText(text); },
        model::macroRoom(editor_.macro(macro), capacity()),
        [this, macro](const std::vector<model::Behavior>& keyPresses) {
            // One by one, as a full macro refuses the rest (with its log warning).
            for (const model::Behavior& keyPress : keyPresses) {
                editor_.addBinding(macro, keyPress);
            }
        });
    dialog->open();
}

void MacroEditorView::openSettingsDialog() {
    auto* dialog = new MacroSettingsDialog(this, editor_, selected_);
    dialog->open();
}

void MacroEditorView::openStepDialog(int index) {
    const int macro = selected_;
    KeyActionDialog::Setup setup;
    setup.mode = model::KeyActionMode::macro;
    setup.initial = editor_.macroBehavior(macro, index);
    // features_ returns a reference, so this is the address of the features object itself and not
    // of a temporary. That object must outlive the dialog's use of it.
    setup.features = &features_();
    setup.onApply = [this, macro, index](const model::Behavior& behavior) {
        // The step may be gone if the keymap was replaced while the dialog was open.
        if (index < static_cast<int>(editor_.macro(macro).bindings.size())) {
            editor_.setBinding(macro, index, behavior);
        }
    };
    auto* dialog = new KeyActionDialog(this, legends_, std::move(setup));
    // Opened from the keyboard: the focus comes back to the step's tile, which an edit rebuilds.
    const bool fromKeyboard =
        index < static_cast<int>(tiles_.size()) && tiles_[static_cast<std::size_t>(index)]->hasFocus();
    // The focus returns by index, because a tile pointer taken now would be stale after an edit.
    // rebuildTiles() does not cover this case: it restores the focus only when a tile has it at
    // the time of the rebuild.
    if (fromKeyboard) {
        connect(dialog, &OverlayDialog::finished, this, [this, index] { focusStep(index); });
    }
    dialog->open();
}

} // namespace ruzedor::ui
