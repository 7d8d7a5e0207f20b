#pragma once

#include "model/records/config_repair_record.h"
#include "ui/pages/keymap/keymap_command_bar.h"
#include "ui/widgets/page_scaffold.h"

class QTabWidget;

namespace ruzedor::preferences {
class KeyboardPreferences;
}
namespace ruzedor::config {
class AppState;
}

namespace ruzedor::ui {

class KeyLegends;
class KeymapComparison;
class LayerExport;
class LayerTab;
class MacroEditorView;

// The keymap editor: the LAYER tab (layer picture and key palette) and the MACRO tab (macro
// editor), under a command bar that uploads, downloads, undoes, discards and resets the keymap.
class KeymapEditorPage : public PageScaffold {
    Q_OBJECT
public:
    enum class EditView { layer, macro };

    KeymapEditorPage(config::AppState& state, const preferences::KeyboardPreferences& keyboardSettings,
                     QWidget* parent = nullptr, KeymapQuestions questions = KeymapQuestions::dialogs());

    EditView editView() const { return view_; }
    void setEditView(EditView view);
    // Shows the tab, the layer or macro, and the step of `place` (a layer key or a macro step).
    void showBinding(const model::RepairPlace& place);

    KeymapComparison* comparison() const { return comparison_; }
    const KeyLegends& legends() const { return *legends_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refreshTabStyle();

    config::AppState& state_;
    KeyLegends* legends_ = nullptr;
    KeymapComparison* comparison_ = nullptr;
    KeymapCommandBar* commandBar_ = nullptr;
    LayerExport* export_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    LayerTab* layerTab_ = nullptr;
    MacroEditorView* macroView_ = nullptr;
    EditView view_ = EditView::layer;
};

} // namespace ruzedor::ui
