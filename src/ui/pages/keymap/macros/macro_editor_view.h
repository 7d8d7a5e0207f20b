#pragma once

#include "model/behavior/behavior.h"

#include <functional>
#include <QWidget>
#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;

namespace ruzedor::config {
class MacrosEditor;
class LoadedConfig;
} // namespace ruzedor::config
namespace ruzedor::model {
struct KeyboardFeatures;
}

namespace ruzedor::ui {

class BindingTile;
class FlowLayout;
class IndexButtons;
class KeyLegends;
class MacroRecorder;

// The MACRO tab: pick a macro, see its steps as tiles, add an empty key press, the key presses
// of a typed text or a recording of typed keys, edit or remove a step, set the macro's times. Every change
// goes to the macros editor at once; the macro's fill is shown and the add buttons rest while it is full.
class MacroEditorView : public QWidget {
    Q_OBJECT
public:
    MacroEditorView(config::MacrosEditor& editor, const config::LoadedConfig& loaded,
                    const KeyLegends& legends, std::function<const model::KeyboardFeatures&()> features,
                    QWidget* parent = nullptr);

    int selectedMacro() const { return selected_; }
    void selectMacro(int macro);
    // Selects the macro, scrolls its step into view and gives it the focus.
    void showStep(int macro, int step);

    QPushButton* macroButton(int macro) const;

    void openStringDialog();
    void openSettingsDialog();
    void openStepDialog(int index);

    // The wrapping rows inside fit themselves into the height the tab gets; the page must not grow
    // to the height every step tile would like.
    bool hasHeightForWidth() const override { return false; }

private:
    QWidget* buildButtonRow();
    void rebuildSelector();
    void rebuildTiles();
    // Focuses the tile of `step`, or the last one, or Add Key when there are none.
    void focusStep(int step);
    void refreshFill();
    void addKey();
    // Marks a step the keyboard would refuse, with why and what to do.
    void markIfIncomplete(BindingTile& tile, const model::Behavior& behavior) const;
    int macroCount() const;
    // The most steps a macro of this keyboard holds.
    int capacity() const;

    config::MacrosEditor& editor_;
    const config::LoadedConfig& loaded_;
    const KeyLegends& legends_;
    std::function<const model::KeyboardFeatures&()> features_;
    IndexButtons* selector_ = nullptr;
    QWidget* selectorRow_ = nullptr;
    FlowLayout* selectorLayout_ = nullptr;
    QPushButton* addKey_ = nullptr;
    QPushButton* addString_ = nullptr;
    QPushButton* settings_ = nullptr;
    MacroRecorder* recorder_ = nullptr;
    QLabel* fill_ = nullptr;
    QScrollArea* list_ = nullptr;
    QWidget* tileArea_ = nullptr;
    FlowLayout* tileLayout_ = nullptr;
    std::vector<BindingTile*> tiles_;
    int selected_ = 0;
};

} // namespace ruzedor::ui
