#include "ui/pages/keymap/toggle_look.h"

#include <QAbstractButton>
#include <QStyle>

namespace ruzedor::ui {
namespace {

void applyLook(QAbstractButton* button, bool checked) {
    button->setProperty("role", checked ? QStringLiteral("primary") : QString());
    // Dynamic properties only take effect in the style sheet after a re-polish.
    button->style()->unpolish(button);
    button->style()->polish(button);
    button->update();
}

} // namespace

void followCheckedState(QAbstractButton* button) {
    button->setCheckable(true);
    applyLook(button, button->isChecked());
    QObject::connect(button, &QAbstractButton::toggled, button,
                     [button](bool checked) { applyLook(button, checked); });
}

} // namespace ruzedor::ui
