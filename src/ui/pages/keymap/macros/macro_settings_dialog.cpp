/*
 * Edits the wait time and the tap time of one macro in two sections built alike. Each section ties
 * a number box and a default button to one setter of the macros editor, and a new number goes to
 * the editor at once, with no separate step to apply it. The setters hold the editor by reference,
 * so it must outlive the dialog.
 */
#include "ui/pages/keymap/macros/macro_settings_dialog.h"

#include "config/edits/macros_editor.h"
#include "model/records/config_verification.h"
#include "ui/widgets/expander.h"
#include "ui/widgets/number_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ruzedor::ui {
MacroSettingsDialog::MacroSettingsDialog(QWidget* anchor, config::MacrosEditor& editor, int macro)
    : OverlayDialog(anchor) {
    //% "Macro Settings #%1"
    auto* heading = new QLabel(qtTrId("editMacroConfigDialog.title").arg(macro), this);
    // The heading shows the macro's index as it is, from 0, unlike the steps of a macro, which are
    // counted from 1.
    heading->setProperty("role", QStringLiteral("subtitle"));
    contentLayout()->addWidget(heading, 0, Qt::AlignHCenter);
    // Read once: the boxes start from this copy and do not follow later changes made elsewhere.
    const model::MacroConfig config = editor.macro(macro).config;
    waitBox_ = addSection(
        {
            //% "Wait Time"
            qtTrId("editMacroConfigDialog.waitTime.title"),
            //% "Set the delay time between key actions."
            qtTrId("editMacroConfigDialog.waitTime.description"),
            //% "Can be set between %1 ms and %2 ms."
            qtTrId("editMacroConfigDialog.waitTime.details")
                .arg(model::macroTimeMin)
                .arg(model::macroTimeMax),
            //% "Wait time (milliseconds)"
            qtTrId("editMacroConfigDialog.waitTime.label"),
            config.defaultWaitMs,
            config::MacrosEditor::defaultWaitMs,
            [&editor, macro](int value) { editor.setWaitTime(macro, value); },
        },
        nullptr);
    waitBox_->setObjectName(QStringLiteral("waitTimeBox"));
    tapBox_ = addSection(
        {
            //% "Tap Time"
            qtTrId("editMacroConfigDialog.tapTime.title"),
            //% "Set the tap time for key actions."
            qtTrId("editMacroConfigDialog.tapTime.description"),
            //% "Can be set between %1 ms and %2 ms."
            qtTrId("editMacroConfigDialog.tapTime.details").arg(model::macroTimeMin).arg(model::macroTimeMax),
            //% "Tap time (milliseconds)"
            qtTrId("editMacroConfigDialog.tapTime.label"),
            config.defaultTapMs,
            config::MacrosEditor::defaultTapMs,
            [&editor, macro](int value) { editor.setTapTime(macro, value); },
        },
        &tapDefault_);
    tapBox_->setObjectName(QStringLiteral("tapTimeBox"));
    // addSection() has filled tapDefault_ through its second argument by now; the wait section
    // passes null, as its button is not kept.
    tapDefault_->setObjectName(QStringLiteral("tapDefaultButton"));
    contentLayout()->addStretch(1);
}

NumberBox* MacroSettingsDialog::addSection(const Section& section, QWidget** defaultButton) {
    auto* expander =
        new Expander(section.title, section.description + QLatin1Char('\n') + section.details, this);
    //% "Set default values"
    auto* reset = new QPushButton(qtTrId("editMacroConfigDialog.defaultButton.label"), expander);
    expander->addHeaderControl(reset);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(section.label, expander);
    row->addWidget(label, 1);
    auto* box = new NumberBox({model::macroTimeMin, model::macroTimeMax, 1}, false, expander);
    // Set before valueChanged is connected, so that filling in the stored value is not sent to the
    // editor as an edit.
    box->setValue(section.value);
    box->setAccessibleLabel(section.label);
    label->setBuddy(box->textBox());
    row->addWidget(box);
    expander->bodyLayout()->addLayout(row);
    contentLayout()->addWidget(expander);
    // Copied, because the section is a temporary of the constructor's call and is gone by the time
    // the user changes a number.
    const auto set = section.set;
    connect(box, &NumberBox::valueChanged, this, [set](int value) { set(value); });
    connect(reset, &QPushButton::clicked, this, [set, box, value = section.defaultValue] {
        // The setter is called as well, so the default reaches the editor whether or not
        // setValue() raises valueChanged. If it does, the same value is simply set twice.
        box->setValue(value);
        set(value);
    });
    if (defaultButton != nullptr) {
        *defaultButton = reset;
    }
    return box;
}

} // namespace ruzedor::ui
