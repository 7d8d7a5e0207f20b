/*
 * Draws one unit of the keyboard as a fixed-size tile with a battery gauge, the level in digit
 * cells, the firmware version and an information glyph. The constructor sets the texts once, while
 * the pixmaps are drawn in a followTheme callback because their colours depend on the theme. The
 * glyph is in no layout; resizeEvent places it.
 */
#include "ui/pages/home/unit_tile.h"

#include "ui/theme/icons.h"
#include "ui/theme/theme_colors.h"
#include "ui/theme/theme_follower.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace ruzedor::ui {
namespace {

QLabel* makeDigitLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font(QStringLiteral("Barlow"));
    font.setPixelSize(24);
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

// The gauge has fewer steps than the icon names have numbers, so the names jump: bars1 gives
// battery_1, bars2 gives battery_3 and bars5 gives battery_7.
QString batteryGaugeIconName(model::BatteryGauge gauge) {
    switch (gauge) {
    case model::BatteryGauge::noReading:
        return QStringLiteral("battery_warning");
    case model::BatteryGauge::empty:
        return QStringLiteral("battery_0");
    case model::BatteryGauge::bars1:
        return QStringLiteral("battery_1");
    case model::BatteryGauge::bars2:
        return QStringLiteral("battery_3");
    case model::BatteryGauge::bars3:
        return QStringLiteral("battery_4");
    case model::BatteryGauge::bars4:
        return QStringLiteral("battery_6");
    case model::BatteryGauge::bars5:
        return QStringLiteral("battery_7");
    case model::BatteryGauge::bars6:
        return QStringLiteral("battery_9");
    case model::BatteryGauge::full:
        // Leaves the switch for the return below, which also serves a value that matches no
        // enumerator.
        break;
    }
    return QStringLiteral("battery_10");
}

std::array<QString, 3> batteryCells(int level) {
    // Cutting to three characters matches the size of the array and keeps the start index below
    // from going negative.
    const QString text = model::formatBatteryLevel(level).right(3);
    std::array<QString, 3> cells;
    // Sets the text flush right. For "85" the start is 3 - 2 = 1, which gives "", "8", "5"; a text
    // of three characters starts at 0 and fills all cells.
    const int first = 3 - static_cast<int>(text.size());
    for (int index = 0; index < static_cast<int>(text.size()); ++index) {
        cells[static_cast<std::size_t>(first + index)] = text.at(index);
    }
    return cells;
}

UnitTile::UnitTile(Side side, std::uint32_t version, int batteryLevel, QWidget* parent)
    : QFrame(parent)
    , side_(side)
    , gaugeIcon_(batteryGaugeIconName(model::batteryGauge(batteryLevel))) {
    setProperty("role", QStringLiteral("tile"));
    setFixedSize(128, 108);

    info_ = new QLabel(this);
    info_->setFixedSize(16, 16);
    const QString unit = side == Side::left ? qtTrId("common.widget.left") : qtTrId("common.widget.right");
    //% "The firmware version of the %1 unit is %2 ."
    info_->setToolTip(qtTrId("configLoadPage.unitVersion").arg(unit, model::formatFirmwareVersion(version)));
    info_->setAccessibleName(info_->toolTip());

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 12, 8, 8);
    column->setSpacing(2);
    auto* gaugeRow = new QHBoxLayout;
    gaugeRow->setSpacing(4);
    auto* letter = new QLabel(side == Side::left ? QStringLiteral("L") : QStringLiteral("R"), this);
    letter->setProperty("role", QStringLiteral("strong"));
    auto* gauge = new QLabel(this);
    // The gauge pointer is captured by value, since the local variable is gone when the callback
    // runs later; the label itself lives on as a child of the tile.
    followTheme(this, [this, gauge] {
        const ThemeColors& theme = currentTheme();
        info_->setPixmap(tintedPixmap(QStringLiteral("info"), 16, theme.secondaryText, devicePixelRatioF()));
        gauge->setPixmap(tintedPixmap(gaugeIcon_, 24, theme.text, devicePixelRatioF()));
    });
    gaugeRow->addStretch(1);
    // The letter stands on the outer side, so the two tiles mirror each other: L before the gauge,
    // R after it.
    gaugeRow->addWidget(side == Side::left ? letter : gauge);
    gaugeRow->addWidget(side == Side::left ? gauge : letter);
    gaugeRow->addStretch(1);
    column->addLayout(gaugeRow);

    auto* levelRow = new QHBoxLayout;
    levelRow->setSpacing(0);
    levelRow->addStretch(1);
    const std::array<QString, 3> cells = batteryCells(batteryLevel);
    for (std::size_t index = 0; index < cells.size(); ++index) {
        cells_[index] = makeDigitLabel(cells[index], this);
        // Empty leading cells keep their width too, so the three cells take 51 pixels for any
        // level and the percent sign does not move.
        cells_[index]->setFixedWidth(17);
        cells_[index]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        levelRow->addWidget(cells_[index]);
    }
    percent_ = makeDigitLabel(QStringLiteral("%"), this);
    levelRow->addWidget(percent_);
    levelRow->addStretch(1);
    column->addLayout(levelRow);
    // The version as text too: the glyph's tooltip needs a pointer.
    //% "Firmware %1"
    version_ = new QLabel(qtTrId("unitTile.version").arg(model::formatFirmwareVersion(version)), this);
    version_->setObjectName(QStringLiteral("firmwareVersionText"));
    version_->setProperty("role", QStringLiteral("secondary"));
    version_->setAlignment(Qt::AlignCenter);
    column->addWidget(version_);
    // Gives the tile one spoken name in place of separate cells: a left unit with the level text
    // "85" is named "L 85%".
    setAccessibleName(letter->text() + QLatin1Char(' ') + model::formatBatteryLevel(batteryLevel) +
                      QLatin1Char('%'));
    setAccessibleDescription(info_->toolTip());
}

QString UnitTile::versionTooltip() const {
    return info_->toolTip();
}

QStringList UnitTile::batteryTexts() const {
    // Empty cells stay in the list, so it has four entries for any level: "85" gives "", "8", "5",
    // "%".
    return {cells_[0]->text(), cells_[1]->text(), cells_[2]->text(), percent_->text()};
}

void UnitTile::resizeEvent(QResizeEvent* event) {
    // The information glyph sits 4 from the tile's top corner on the unit's side.
    const int x = side_ == Side::left ? 4 : width() - 4 - info_->width();
    // At the fixed width of 128, the 16 wide glyph of a right tile lands at 128 - 4 - 16 = 108.
    info_->move(x, 4);
    // The glyph is created before the other children, which would otherwise be stacked above it
    // where they overlap.
    info_->raise();
    QFrame::resizeEvent(event);
}

} // namespace ruzedor::ui
