/*
 * Fills an InfoBar with two unit tiles side by side, fed with the versions and battery levels of
 * one OnlineStatus, and puts a nested warning bar below them when there is a warning. The contents
 * are set at construction only, so HomePage builds a new card to show another status.
 */
#include "ui/pages/home/keyboard_status_card.h"

#include "keyboard_link/online_status.h"
#include "model/keyboard/online_status_text.h"
#include "ui/pages/home/unit_tile.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ruzedor::ui {
namespace {

InfoBar::Options cardOptions() {
    InfoBar::Options options;
    options.longForm = true;
    options.showIcon = false;
    return options;
}

} // namespace

KeyboardStatusCard::KeyboardStatusCard(const QString& modelName, const link::OnlineStatus& status,
                                       QWidget* parent)
    : InfoBar(modelName, QString(), cardOptions(), parent) {
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(12);
    auto* tiles = new QHBoxLayout;
    tiles->setSpacing(12);
    const model::FirmwareInfo& firmware = status.firmwareInfo;
    const link::KeyboardStatusInfo& info = status.keyboardStatusInfo;
    left_ = new UnitTile(UnitTile::Side::left, firmware.appVersionLeft, info.batteryLevelLeft, body);
    left_->setObjectName(QStringLiteral("leftUnitTile"));
    right_ = new UnitTile(UnitTile::Side::right, firmware.appVersionRight, info.batteryLevelRight, body);
    right_->setObjectName(QStringLiteral("rightUnitTile"));
    tiles->addWidget(left_);
    tiles->addWidget(right_);
    // The tiles have a fixed size; the stretch takes the spare width and keeps them together.
    tiles->addStretch(1);
    column->addLayout(tiles);
    const std::optional<QString> warning =
        model::rightUnitWarning(firmware.appVersionLeft, firmware.appVersionRight, info.batteryLevelRight);
    // An empty optional leaves warning_ null, and the column ends with the tiles.
    if (warning) {
        warning_ = new InfoBar(*warning, QString(), InfoBar::Options{}, body);
        warning_->setObjectName(QStringLiteral("statusWarning"));
        column->addWidget(warning_);
    }
    setBody(body);
}

} // namespace ruzedor::ui
