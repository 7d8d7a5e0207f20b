#pragma once

#include <memory>
#include <QList>
#include <QWidget>

class QAction;
class QHBoxLayout;
class QScrollArea;
class QToolButton;

// After a Qt header: moc must not meet <compare>, which this pulls in, before the library's setup.
#include "model/keys/key_stroke.h"
#include "model/records/layer_key.h"

namespace ruzedor::config {
class AppState;
struct ConfigComparison;
} // namespace ruzedor::config

namespace ruzedor::ui {

class AutoAdvanceBar;
class KeyLegends;
class KeyPalette;
class LayerMarks;
class LayersOverview;
class LayerPicture;
class LayerSelector;
class PaletteKey;

// The LAYER tab: the layer buttons and the picture of the selected layer in a horizontally
// scrolling strip, and the key palette below. A click on a key opens the key action dialog with
// the mini keyboard marking that key; Enter on a palette key binds it to the key focused last on
// the picture. Auto-advance binds the keys pressed on the computer's keyboard to one key after
// another. The caps copy, cut, paste, clear and swap their bindings (shortcuts, context menu,
// Alt+drag); the layer buttons' menu copies and swaps whole layers.
class LayerTab : public QWidget {
    Q_OBJECT
public:
    LayerTab(config::AppState& state, const KeyLegends& legends, QWidget* parent = nullptr);

    int selectedLayer() const;
    void selectLayer(int layer);

    LayerPicture* picture() const { return picture_; }

    void openKeyDialog(model::KeyPosition position);
    // Buttons for page commands that act on the layers, at the end of the row under the picture.
    void addLayerCommands(const QList<QAction*>& actions);
    // A narrow window shows those commands as glyphs only (their names stay in the tooltips).
    void setLayerCommandsIconOnly(bool iconOnly);
    // Badges the layer buttons with their counts of differing keys and outlines the differing
    // caps of the shown layer; null shows none. The comparison must outlive the next call. While
    // the palette search has text, its marks take the place of the comparison's.
    void showComparison(const config::ConfigComparison* comparison);
    // Marks the keys edited since the keyboard's keymap and those that differ from the factory
    // keymap, with their counts on the layer buttons (the search's marks still come first).
    void showChanges(bool shown);
    // Shows every layer at once; the one picked there is selected.
    void showOverview();
    // The dialog showOverview runs, over the window, for the keymap as edited now.
    std::unique_ptr<LayersOverview> createOverview() const;

    // The wrapping rows inside (palette header) fit themselves into the height the tab gets; the
    // page must not grow to the height the palette's full lists would like.
    bool hasHeightForWidth() const override { return false; }
    // What the tab needs with the picture at its natural size: a larger picture is only ever room
    // the tab had to spare, so it never makes the page scroll.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildStrip();
    // Scales the picture to the room the tab has beside the layer buttons and above the palette's
    // minimum height, and the strip around it to the picture.
    void fitPicture();
    void sizeStrip();
    void refreshLayers();
    void placeSelectorInTabOrder();
    void bindToFocusedKey(const PaletteKey& key);
    void bindPressedKey(const model::KeyStroke& stroke);
    int layerCount() const;
    void followSearch();

    config::AppState& state_;
    const KeyLegends& legends_;
    LayerSelector* selector_ = nullptr;
    LayerPicture* picture_ = nullptr;
    QScrollArea* strip_ = nullptr;
    KeyPalette* palette_ = nullptr;
    AutoAdvanceBar* autoAdvance_ = nullptr;
    QHBoxLayout* toolRow_ = nullptr;
    QList<QToolButton*> layerCommands_;
    LayerMarks* marks_ = nullptr;
};

} // namespace ruzedor::ui
