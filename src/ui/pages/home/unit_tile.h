#pragma once

#include "model/keyboard/online_status_text.h"

#include <array>
#include <cstdint>
#include <QFrame>

class QLabel;

namespace ruzedor::ui {

// The icon of a battery gauge.
QString batteryGaugeIconName(model::BatteryGauge gauge);

// A battery level's text right-aligned in three character cells ("7" -> "", "", "7").
std::array<QString, 3> batteryCells(int level);

// One keyboard unit in the status card: its battery gauge and level, and its firmware version
// under them (and in the tooltip of the information glyph in the top corner).
class UnitTile : public QFrame {
    Q_OBJECT
public:
    enum class Side { left, right };

    UnitTile(Side side, std::uint32_t version, int batteryLevel, QWidget* parent = nullptr);

    QString versionTooltip() const;
    QString gaugeIconName() const { return gaugeIcon_; }
    // The three cells and the "%" as shown.
    QStringList batteryTexts() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Side side_;
    QString gaugeIcon_;
    QLabel* info_ = nullptr;
    std::array<QLabel*, 3> cells_{};
    QLabel* percent_ = nullptr;
    QLabel* version_ = nullptr;
};

} // namespace ruzedor::ui
