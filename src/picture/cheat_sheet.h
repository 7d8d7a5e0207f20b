#pragma once

#include "model/keyboard/keyboard_model.h"
#include "model/keys/hid_key_table.h"
#include "model/records/keymap.h"
#include "model/records/layer_names.h"

#include <QColor>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

class QPainter;

namespace ruzedor::picture {

// The colours of a printed page: dark text on white whatever the application's theme. The keyboard
// itself is drawn in the sheet's look.
struct PrintPalette {
    QColor page{Qt::white};
    QColor text{28, 28, 28};
    QColor secondaryText{96, 96, 96};
    QColor rule{208, 208, 208};
};

// How the sheet draws the keyboard: light caps with dark legends on a pale body (little ink, the
// default), or dark caps as the application shows them.
enum class SheetLook { light, dark };

// What a cheat sheet shows: the layers of a keymap, drawn in a keyboard's layout with the legends of
// one host keyboard setting.
struct CheatSheet {
    model::LayoutConfig layoutConfig;
    model::Keymap keymap;
    // The names the user gave layers, shown in their titles.
    model::LayerNames layerNames{};
    const model::HidKeyTable* legends = nullptr;
    // The layers that get a page, in page order.
    std::vector<int> layers;
    PrintPalette palette;
    SheetLook look = SheetLook::light;
};

// The layers a sheet of `keymap` shows, in layer order: every layer, or only those that bind
// something of their own (see model::isBlankLayer).
std::vector<int> sheetLayers(const model::Keymap& keymap, bool withBlankLayers);

// The title above a layer's page: "Layer 1", or "Layer 1: Symbols" for a named layer.
QString cheatSheetLayerTitle(const CheatSheet& sheet, int layer);

// One macro of a page: its title and its steps as the key caps label them.
struct MacroListing {
    QString title;
    QStringList steps;
};

// The macros the keys of a layer run, in macro order, each once; macros the keymap does not hold
// are left out.
std::vector<MacroListing> macrosUsedOnLayer(const CheatSheet& sheet, int layer);

// The page of one layer at its natural size in logical pixels: the keyboard at the size the
// application draws it, with the title above and the macro block below.
QSizeF cheatSheetPageSize(const CheatSheet& sheet, int layer);

// Paints the keyboard of `layer` alone at the layout's size from the painter's origin.
void paintSheetKeyboard(QPainter& painter, const CheatSheet& sheet, int layer);

// Paints the page of `layer` at its natural size from the painter's origin (scale the painter to
// fit it elsewhere): white background, title, keyboard picture and macros.
void paintCheatSheetPage(QPainter& painter, const CheatSheet& sheet, int layer);

} // namespace ruzedor::picture
