#pragma once

#include "ui/widgets/info_bar.h"

namespace ruzedor::link {
struct OnlineStatus;
}

namespace ruzedor::ui {

class UnitTile;

// The status of a connected keyboard: titled with the model's name, the two unit tiles and, when
// there is one, the warning about the right unit.
class KeyboardStatusCard : public InfoBar {
    Q_OBJECT
public:
    KeyboardStatusCard(const QString& modelName, const link::OnlineStatus& status, QWidget* parent = nullptr);

private:
    UnitTile* left_ = nullptr;
    UnitTile* right_ = nullptr;
    // The warning shown, or null.
    InfoBar* warning_ = nullptr;
};

} // namespace ruzedor::ui
