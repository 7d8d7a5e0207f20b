#pragma once

#include "model/records/where_bound.h"
#include "ui/pages/keymap/marks_legend.h"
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

// What the layer buttons badge and the shown layer's caps outline: one kind of marks at a time, in
// the order of MarkSource, and the kind below comes back when the one above ends. While the palette
// search has text: the keys bound to what it finds, counted on every layer. Otherwise, during a
// comparison: the keys that differ from the compared file (asked for once, it outranks the
// standing What changed). Otherwise, while the user asks what changed: the keys edited and not yet
// on the keyboard, and the keys that differ from the factory keymap, each counted on its own badge.
// Otherwise the keys repaired when the configuration was read, until they are edited.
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

Q_SIGNALS:
    // The kind of marks shown now, after each show().
    void sourceShown(ruzedor::ui::MarkSource source);

private:
    // The search's places in the keymap as edited now.
    void findAgain();
    // The repaired keys whose binding is still the one the repair left.
    model::BoundPlaces repairedUnedited() const;
    void showChanges(int layer);
    void showComparison(int layer);
    // Shows the repaired keys; false when there are none.
    bool showRepairs(int layer);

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
