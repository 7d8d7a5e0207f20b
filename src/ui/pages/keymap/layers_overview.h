#pragma once

#include "picture/cheat_sheet.h"

#include <QDialog>
#include <vector>

class QToolButton;

namespace ruzedor::ui {

// Every layer of a keymap at once, each a small picture of the keyboard on a button in two
// columns; pressing one (click, Enter or Space) closes the dialog with that layer chosen. The
// layer being edited starts with the focus; blank layers say so.
class LayersOverview : public QDialog {
    Q_OBJECT
public:
    // `sheet` gives the layout, keymap, legends and look; its layer list is not used.
    LayersOverview(const picture::CheatSheet& sheet, int shownLayer, QWidget* parent);

    QToolButton* layerButton(int layer) const;
    // The layer pressed; meaningful once the dialog was accepted.
    int chosenLayer() const { return chosen_; }

private:
    std::vector<QToolButton*> buttons_;
    int chosen_ = -1;
};

} // namespace ruzedor::ui
