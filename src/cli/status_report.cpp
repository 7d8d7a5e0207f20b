#include "cli/status_report.h"

#include "model/keyboard/keyboard_error.h"
#include "model/keyboard/keyboard_model_registry.h"
#include "model/keyboard/online_status_text.h"

namespace ruzedor::cli {

namespace {

QString unitVersionLine(const QString& unit, std::uint32_t version) {
    //% "The firmware version of the %1 unit is %2 ."
    return qtTrId("configLoadPage.unitVersion").arg(unit, model::formatFirmwareVersion(version));
}

// "L  90%" / "R  --%": the level right-aligned in three cells, as on the unit tiles.
QString batteryLine(const QString& unit, int level) {
    return QStringLiteral("%1 %2%").arg(unit, model::formatBatteryLevel(level).rightJustified(3));
}

} // namespace

QStringList statusReport(const link::OnlineStatus& status) {
    const model::FirmwareInfo& firmware = status.firmwareInfo;
    const link::KeyboardStatusInfo& battery = status.keyboardStatusInfo;
    QStringList lines;
    try {
        lines << model::modelName(firmware.productCode);
    } catch (const model::KeyboardException&) {
        // A keyboard of no known model shows no status card.
        return lines;
    }
    //% "left"
    lines << unitVersionLine(qtTrId("common.widget.left"), firmware.appVersionLeft);
    //% "right"
    lines << unitVersionLine(qtTrId("common.widget.right"), firmware.appVersionRight);
    lines << batteryLine(QStringLiteral("L"), battery.batteryLevelLeft);
    lines << batteryLine(QStringLiteral("R"), battery.batteryLevelRight);
    if (const auto warning = model::rightUnitWarning(firmware.appVersionLeft, firmware.appVersionRight,
                                                     battery.batteryLevelRight))
        lines << *warning;
    return lines;
}

} // namespace ruzedor::cli
