#pragma once

#include "model/behavior/behavior_type.h"

#include <QComboBox>
#include <vector>

namespace ruzedor::ui {

// The combo box of the behavior kinds offered in a place, by display name. A kind that is not
// offered (undefined, for one) shows the "Please set the key action." placeholder.
class BehaviorKindPicker : public QComboBox {
    Q_OBJECT
public:
    BehaviorKindPicker(std::vector<model::BehaviorType> kinds, QWidget* parent = nullptr);

    void showKind(model::BehaviorType kind);
    const std::vector<model::BehaviorType>& kinds() const { return kinds_; }

Q_SIGNALS:
    // The user picked a kind (also the one already shown).
    void kindChosen(model::BehaviorType kind);

private:
    std::vector<model::BehaviorType> kinds_;
};

} // namespace ruzedor::ui
