#pragma once

#include "model/behavior/behavior.h"
#include "model/behavior/key_action_kinds.h"
#include "model/records/where_bound.h"
#include "ui/dialogs/overlay_dialog.h"

#include <functional>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace ruzedor::ui {

class BehaviorKindPicker;
class KeyLegends;
class KeycapView;

// Chooses the behavior of one layer key or one macro step: a kind picker, the kind's help, its
// parameter editors and previews of the behavior before and after. It edits a copy; "Apply"
// (enabled only while the copy differs from the initial behavior) hands it to the caller.
class KeyActionDialog : public OverlayDialog {
    Q_OBJECT
public:
    using OnApply = std::function<void(const model::Behavior&)>;

    struct Setup {
        model::KeyActionMode mode = model::KeyActionMode::layer;
        model::Behavior initial;
        const model::KeyboardFeatures* features = nullptr;
        // Shown before the previews (the mini keyboard in layer mode); may be null.
        QWidget* header = nullptr;
        OnApply onApply;
        // The other keys bound to a behavior, listed under the help; without it (macro steps)
        // there is no such line.
        std::function<model::BoundPlaces(const model::Behavior&)> otherPlaces;
    };

    KeyActionDialog(QWidget* anchor, const KeyLegends& legends, Setup setup);

    const model::Behavior& edited() const { return edited_; }

private:
    void buildPreviewRow(QWidget* header);
    void setEdited(const model::Behavior& behavior);
    void rebuildEditors();

    const KeyLegends& legends_;
    model::Behavior initial_;
    model::Behavior edited_;
    OnApply onApply_;
    std::function<model::BoundPlaces(const model::Behavior&)> otherPlaces_;
    BehaviorKindPicker* kindPicker_ = nullptr;
    QLabel* help_ = nullptr;
    // Where else the edited behavior is bound; null without that line.
    QLabel* otherPlacesLine_ = nullptr;
    QVBoxLayout* editorSlot_ = nullptr;
    // The current parameter editors; null for a kind without parameters.
    QWidget* editors_ = nullptr;
    int editorsShape_ = -1;
    KeycapView* editedPreview_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace ruzedor::ui
