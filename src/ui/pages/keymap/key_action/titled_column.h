#pragma once

class QLabel;
class QString;
class QVBoxLayout;
class QWidget;

namespace ruzedor::ui {

// Gives `owner` a column layout topped by a bold title (none for an empty title), as the key
// action dialog's parameter editors have; returns the column, the title through `title`.
QVBoxLayout* titledColumn(QWidget* owner, const QString& text, int spacing, QLabel** title = nullptr);

} // namespace ruzedor::ui
