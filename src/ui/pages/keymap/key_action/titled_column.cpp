/*
 * Installs a margin-free vertical layout on a widget, with an optional label first.
 */
#include "ui/pages/keymap/key_action/titled_column.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ruzedor::ui {

QVBoxLayout* titledColumn(QWidget* owner, const QString& text, int spacing, QLabel** title) {
    // The constructor installs the layout, so `owner` must not have one yet.
    auto* column = new QVBoxLayout(owner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    QLabel* label = nullptr;
    if (!text.isEmpty()) {
        label = new QLabel(text, owner);
        label->setProperty("role", QStringLiteral("strong"));
        column->addWidget(label);
    }
    // Writes null for an empty text, so callers must check.
    if (title != nullptr) {
        *title = label;
    }
    return column;
}

} // namespace ruzedor::ui
