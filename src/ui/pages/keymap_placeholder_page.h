#pragma once

#include "ui/widgets/page_scaffold.h"

namespace ruzedor::ui {

// Stands in for the keymap editor on its route until the editor page exists.
class KeymapPlaceholderPage : public PageScaffold {
    Q_OBJECT
public:
    explicit KeymapPlaceholderPage(QWidget* parent = nullptr);
};

} // namespace ruzedor::ui
