#pragma once

#include "model/records/where_bound.h"
#include "ui/pages/keymap/picture/cap_marks.h"

#include <optional>
#include <QObject>

namespace ruzedor::config {
class LayersEditor;
class LoadedConfig;
struct ConfigComparison;
} // namespace ruzedor::config

namespace ruzedor::ui {

class LayerPicture;
class LayerSelector;

// What the layer buttons badge and the shown layer's caps outline. While the palette search has
// text: the keys bound to what it finds, counted on every layer; the search is what the user
// looks at now, so it takes the place of a comparison's marks, which come back when the search is
// cleared. Otherwise, while the user asks what changed: the keys edited and not yet on the
// keyboard, and the keys that differ from the factory keymap, each counted on its own badge.
// Otherwise the keys that differ from the compared file, if any; without a comparison, the keys
// repaired when the configuration was read, until they are edited.
class LayerMarks : public QObject {
    Q_OBJECT
public:
    LayerMarks(const config::LayersEditor& editor, const config::LoadedConfig& loaded,
               LayerSelector& selector, LayerPicture& picture, QObject* parent = nullptr);

    // Null ends the comparison's marks. The comparison must outlive the next call.
    void setComparison(const config::ConfigComparison* comparison);
    // What the search finds; none while the search box is empty.
    void setSearch(std::optional<model::SearchFindings> findings);
    // Whether the changes against the keyboard and the factory keymap are marked.
    void setChangesShown(bool shown);
    // Shows the marks again, e.g. for another layer.
    void show();

private:
    // The search's places in the keymap as edited now.
    void findAgain();
    // The repaired keys whose binding is still the one the repair left.
    model::BoundPlaces repairedUnedited() const;
    void showChanges(int layer);

    const config::LayersEditor& editor_;
    const config::LoadedConfig& loaded_;
    LayerSelector& selector_;
    LayerPicture& picture_;
    const config::ConfigComparison* comparison_ = nullptr;
    std::optional<model::SearchFindings> search_;
    model::BoundPlaces found_;
    bool changesShown_ = false;
};

} // namespace ruzedor::ui
