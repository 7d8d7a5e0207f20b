#pragma once

#include "model/keys/xkb/xkb_layout_list.h"

#include <QWidget>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;

namespace ruzedor::ui {

// The searchable list of every layout and variant of the computer's keymap database: the
// description with the xkb name after it. Choosing one is reported; the list shows the current one.
class XkbLayoutPicker : public QWidget {
    Q_OBJECT
public:
    XkbLayoutPicker(const std::vector<model::XkbLayoutEntry>& layouts, QWidget* parent = nullptr);

    // Selects the entry of this xkb name ("de", "us(dvorak)") without reporting it.
    void setCurrent(const QString& name);
    // Puts the focus in the search box, for typing a layout's name at once.
    void focusSearch();

Q_SIGNALS:
    void chosen(const QString& name);

private:
    void filter(const QString& search);

    const std::vector<model::XkbLayoutEntry>& layouts_;
    QLabel* heading_ = nullptr;
    QLineEdit* search_ = nullptr;
    QListWidget* list_ = nullptr;
};

} // namespace ruzedor::ui
