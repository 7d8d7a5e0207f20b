/*
 * Lets the user edit a copy of a key's behavior and hands it over only on Apply. Every change,
 * from the kind picker or a parameter editor, goes through setEdited(), which stores the new
 * behavior and refreshes the picker, help text, preview and Apply button from it. The parameter
 * editors are rebuilt only when the behavior needs a different set of them. The initial behavior
 * is kept unchanged for the left preview and for telling whether anything was edited.
 */
#include "ui/pages/keymap/key_action/key_action_dialog.h"

#include "model/behavior/behavior_checks.h"
#include "model/behavior/behavior_edits.h"
#include "model/behavior/behavior_help.h"
#include "ui/pages/keymap/key_action/behavior_kind_picker.h"
#include "ui/pages/keymap/key_action/key_code_picker.h"
#include "ui/pages/keymap/key_action/key_press_capture.h"
#include "ui/pages/keymap/key_action/other_places_text.h"
#include "ui/pages/keymap/key_action/parameter_editors.h"
#include "ui/pages/keymap/picture/keycap_view.h"
#include "ui/pages/keymap/picture/plain_keycaps.h"
#include "ui/theme/icons.h"
#include "ui/theme/theme_colors.h"
#include "ui/widgets/responsive_layout.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace ruzedor::ui {
namespace {

constexpr int editorWidth = 500;
// The window width from which the mini keyboard fits beside the previews.
constexpr int headerBesideFrom = 560;

QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setProperty("role", QStringLiteral("divider"));
    return line;
}

} // namespace

// Both copies start from the same behavior, so Apply begins disabled. The legends are held by
// reference and must outlive the dialog, and setup.features is dereferenced below, so it must not
// be null.
KeyActionDialog::KeyActionDialog(QWidget* anchor, const KeyLegends& legends, Setup setup)
    : OverlayDialog(anchor)
    , legends_(legends)
    , initial_(setup.initial)
    , edited_(setup.initial)
    , onApply_(std::move(setup.onApply))
    , otherPlaces_(std::move(setup.otherPlaces)) {
    // Builds its caps from initial_ and edited_, which the initializers above have already set.
    buildPreviewRow(setup.header);
    contentLayout()->addWidget(divider(this));
    //% "Key Action"
    auto* title = new QLabel(qtTrId("editDialog.title"), this);
    title->setProperty("role", QStringLiteral("subtitle"));
    setAccessibleName(title->text());
    contentLayout()->addWidget(title);

    auto* inset = new QVBoxLayout;
    inset->setContentsMargins(8, 0, 8, 0);
    inset->setSpacing(8);
    kindPicker_ = new BehaviorKindPicker(model::offeredKinds(setup.mode, *setup.features), this);
    kindPicker_->setObjectName(QStringLiteral("kindPicker"));
    inset->addWidget(kindPicker_, 0, Qt::AlignLeft);
    help_ = new QLabel(this);
    help_->setWordWrap(true);
    help_->setProperty("role", QStringLiteral("secondary"));
    help_->setMaximumWidth(editorWidth);
    inset->addWidget(help_);
    // The line exists only when there is a callback to fill it; setEdited() tests the label before
    // it calls otherPlaces_.
    if (otherPlaces_) {
        otherPlacesLine_ = new QLabel(this);
        otherPlacesLine_->setObjectName(QStringLiteral("otherPlacesLine"));
        otherPlacesLine_->setWordWrap(true);
        otherPlacesLine_->setProperty("role", QStringLiteral("secondary"));
        otherPlacesLine_->setMaximumWidth(editorWidth);
        inset->addWidget(otherPlacesLine_);
    }
    inset->addWidget(divider(this));
    // A layout of its own holds the place of the editors, so that a rebuilt set lands above the
    // stretch and the buttons.
    editorSlot_ = new QVBoxLayout;
    editorSlot_->setContentsMargins(0, 0, 0, 0);
    inset->addLayout(editorSlot_);
    contentLayout()->addLayout(inset);
    contentLayout()->addStretch(1);

    //% "Apply"
    apply_ = addButton(qtTrId("common.widget.apply"), true);
    apply_->setObjectName(QStringLiteral("applyButton"));
    //% "Cancel"
    cancel_ = addButton(qtTrId("common.widget.cancel"), false);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    // The owner receives the behavior before the dialog reports that it was accepted.
    connect(apply_, &QPushButton::clicked, this, [this] {
        if (onApply_) {
            onApply_(edited_);
        }
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, &OverlayDialog::reject);
    auto* pressKey = new QShortcut(KeyPressCapture::shortcut(), this);
    pressKey->setContext(Qt::WidgetWithChildrenShortcut);
    // The editors are looked up when the shortcut fires, because they may have been replaced
    // since, or there may be none.
    connect(pressKey, &QShortcut::activated, this, [this] {
        if (editors_ != nullptr) {
            KeyCodePicker::startPressKeyIn(*editors_);
        }
    });
    connect(kindPicker_, &BehaviorKindPicker::kindChosen, this,
            [this](model::BehaviorType kind) { setEdited(model::chooseKind(edited_, kind)); });
    // Fills in all that depends on the behavior, so it comes last: setEdited() uses the picker,
    // the help label, the preview and the Apply button without checking that they exist.
    setEdited(edited_);
}

void KeyActionDialog::buildPreviewRow(QWidget* header) {
    // The header beside the previews, or above them in a narrow window.
    auto* top = new QWidget(this);
    auto* topLayout = new QBoxLayout(QBoxLayout::LeftToRight, top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->setSpacing(4);
    new ResponsiveLayout(top, topLayout, headerBesideFrom);
    if (header != nullptr) {
        auto* frame = new QWidget(top);
        auto* margin = new QVBoxLayout(frame);
        margin->setContentsMargins(8, 8, 8, 8);
        // The header moves into the dialog's widget tree and is destroyed with it.
        header->setParent(frame);
        margin->addWidget(header);
        topLayout->addWidget(frame, 0, Qt::AlignCenter);
    }
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    // This cap is not kept in a member, as the initial behavior never changes; the one after the
    // arrow is, because setEdited() updates it.
    row->addWidget(makePreviewCap(legends_, initial_, this), 0, Qt::AlignVCenter);
    auto* arrow = new QLabel(this);
    arrow->setPixmap(
        tintedPixmap(QStringLiteral("arrow_right"), 20, currentTheme().text, devicePixelRatioF()));
    row->addWidget(arrow, 0, Qt::AlignVCenter);
    editedPreview_ = makePreviewCap(legends_, edited_, this);
    editedPreview_->setObjectName(QStringLiteral("editedPreview"));
    row->addWidget(editedPreview_, 0, Qt::AlignVCenter);
    topLayout->addLayout(row);
    topLayout->setAlignment(row, Qt::AlignCenter);
    contentLayout()->addWidget(top, 0, Qt::AlignHCenter);
}

// The one place where edited_ changes after construction. Showing the kind does not emit
// kindChosen, so this does not call itself through the picker.
void KeyActionDialog::setEdited(const model::Behavior& behavior) {
    edited_ = behavior;
    kindPicker_->showKind(edited_.type());
    help_->setText(model::helpText(edited_));
    help_->setVisible(!help_->text().isEmpty());
    if (otherPlacesLine_ != nullptr) {
        otherPlacesLine_->setText(otherPlacesText(otherPlaces_(edited_)));
    }
    editedPreview_->setBehavior(edited_);
    // Apply needs both a real change and a complete behavior. Going back to the initial behavior
    // disables it again.
    apply_->setEnabled(edited_ != initial_ && model::hasRequiredParameters(edited_));
    // While the shape stays the same the editors are left in place, so the control being used is
    // not replaced under the user.
    if (parameterEditorsShape(edited_) != editorsShape_) {
        rebuildEditors();
    }
}

void KeyActionDialog::rebuildEditors() {
    // Stored before building, so that a later change of the same shape does not rebuild again.
    editorsShape_ = parameterEditorsShape(edited_);
    if (editors_ != nullptr) {
        // The control that caused this may still be on the call stack.
        editors_->hide();
        // Until it is gone, the old set is no longer the one to find by name.
        editors_->setObjectName(QString());
        editors_->deleteLater();
        editors_ = nullptr;
    }
    // Editors report a change to make, not a finished behavior. It is applied to edited_ as it
    // stands at that moment, so editors that outlive several edits do not bring back old values.
    editors_ = buildParameterEditors(
        edited_, legends_, [this](const BehaviorChange& change) { setEdited(change(edited_)); }, this);
    // There may be no editors for a behavior, which leaves the slot empty.
    if (editors_ != nullptr) {
        editors_->setObjectName(QStringLiteral("parameterEditors"));
        editors_->setMaximumWidth(editorWidth);
        editorSlot_->addWidget(editors_);
    }
}

} // namespace ruzedor::ui
