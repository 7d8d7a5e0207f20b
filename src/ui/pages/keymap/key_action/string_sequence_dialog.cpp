/*
 * Runs the typed text through the translate callback on each change and rebuilds the caps and
 * notices from the result. The presses are kept as the current preview, so what the user sees is
 * what Insert hands over. The macro's room decides whether Insert is enabled and whether the cut
 * notice shows. Insert calls back and then closes the dialog; Cancel closes it without calling
 * back.
 */
#include "ui/pages/keymap/key_action/string_sequence_dialog.h"

#include "ui/pages/keymap/picture/keycap_view.h"
#include "ui/pages/keymap/picture/plain_keycaps.h"
#include "ui/widgets/flow_layout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ruzedor::ui {

// The legends are held by reference and must outlive the dialog; the room is a copy, fixed at
// construction.
StringSequenceDialog::StringSequenceDialog(QWidget* anchor, const KeyLegends& legends, Translate translate,
                                           model::MacroRoom room, OnInsert onInsert)
    : OverlayDialog(anchor)
    , legends_(legends)
    , translate_(std::move(translate))
    , room_(room)
    , onInsert_(std::move(onInsert)) {
    contentLayout()->setSpacing(16);
    //% "Create Key Press assignment list from string"
    auto* label = new QLabel(qtTrId("editMacroString2bindingsDialog.label"), this);
    label->setProperty("role", QStringLiteral("strong"));
    label->setWordWrap(true);
    contentLayout()->addWidget(label);
    text_ = new QLineEdit(this);
    //% "Type a message..."
    text_->setPlaceholderText(qtTrId("editMacroString2bindingsDialog.placeholder"));
    label->setBuddy(text_);
    contentLayout()->addWidget(text_);
    caps_ = new QWidget(this);
    capsLayout_ = new FlowLayout(caps_, 4);
    contentLayout()->addWidget(caps_);
    notice_ = new QLabel(this);
    notice_->setObjectName(QStringLiteral("sequenceNotice"));
    notice_->setWordWrap(true);
    notice_->setProperty("role", QStringLiteral("secondary"));
    notice_->hide();
    contentLayout()->addWidget(notice_);
    untypable_ = new QLabel(this);
    untypable_->setObjectName(QStringLiteral("untypableNotice"));
    untypable_->setWordWrap(true);
    untypable_->setProperty("role", QStringLiteral("secondary"));
    untypable_->hide();
    contentLayout()->addWidget(untypable_);
    contentLayout()->addStretch(1);

    //% "Insert to macro"
    insert_ = addButton(qtTrId("editMacroString2bindingsDialog.button.insert"), true);
    insert_->setObjectName(QStringLiteral("insertButton"));
    //% "Cancel"
    QPushButton* cancel = addButton(qtTrId("common.widget.cancel"), false);
    // Set by hand: textChanged fires only on a change, so showPreview has not run for the empty
    // box.
    insert_->setEnabled(false);
    // The list goes out uncut, even while the notice says that only part of it will be added.
    connect(insert_, &QPushButton::clicked, this, [this] {
        if (onInsert_) {
            onInsert_(preview_);
        }
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &OverlayDialog::reject);
    connect(text_, &QLineEdit::textChanged, this, &StringSequenceDialog::showPreview);
    // A disabled button ignores click(), so Enter inserts nothing while Insert is off.
    connect(text_, &QLineEdit::returnPressed, insert_, &QPushButton::click);
}

void StringSequenceDialog::showPreview(const QString& text) {
    const model::TextKeyPresses typed = translate_(text);
    preview_ = typed.presses;
    untypable_->setVisible(!typed.untypable.isEmpty());
    // One arg() call fills both places in a single pass, so a "%1" among the untypable characters
    // is not replaced in turn.
    if (!typed.untypable.isEmpty()) {
        //% "Left out, as the %1 keyboard layout cannot type them: %2"
        untypable_->setText(
            qtTrId("editMacroString2bindingsDialog.untypable").arg(typed.layoutName, typed.untypable));
    }
    // Deleting a layout item leaves its widget alive, so each old cap is deleted separately.
    while (QLayoutItem* item = capsLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const model::Behavior& keyPress : preview_) {
        capsLayout_->addWidget(makeTypedKeyCap(legends_, keyPress, caps_));
    }
    const int total = static_cast<int>(preview_.size());
    // If 4 of 10 presses fit, Insert is on and the notice shows; if none of the 10 fit, the notice
    // shows but Insert is off.
    const int fitting = room_.fitting(total);
    insert_->setEnabled(fitting > 0);
    notice_->setVisible(fitting < total);
    if (fitting < total) {
        //% "Only the first %1 of these %2 key presses will be added: a macro holds at most %3 steps."
        notice_->setText(
            qtTrId("editMacroString2bindingsDialog.truncated").arg(fitting).arg(total).arg(room_.capacity));
    }
}

} // namespace ruzedor::ui
