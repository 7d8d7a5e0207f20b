#include "cli/comparison_text.h"

#include "cli/layer_grid.h"

namespace ruzedor::cli {

namespace {

const QString arrow = QStringLiteral(" \u2192 ");

QString bindingText(const std::optional<model::BehaviorRaw>& binding, const model::HidKeyTable& legends) {
    return binding ? gridLabel(*binding, legends) : QStringLiteral("(none)");
}

QString bindingLine(const char* owner, const char* slot, const config::BindingChange& change,
                    const model::HidKeyTable& legends) {
    return QStringLiteral("%1 %2, %3 %4: ")
               .arg(QLatin1String(owner))
               .arg(change.owner)
               .arg(QLatin1String(slot))
               .arg(change.index) +
           bindingText(change.before, legends) + arrow + bindingText(change.after, legends);
}

} // namespace

QStringList comparisonLines(const config::ConfigComparison& comparison, const model::HidKeyTable& legends) {
    QStringList lines;
    for (const config::BindingChange& change : comparison.keys)
        lines << bindingLine("Layer", "key", change, legends);
    for (const config::BindingChange& change : comparison.macroSteps)
        lines << bindingLine("Macro", "step", change, legends);
    for (const config::SettingChange& change : comparison.settings) {
        const QString owner =
            change.macro ? QStringLiteral("Macro %1").arg(*change.macro) : QStringLiteral("Device");
        lines << owner + QStringLiteral(", ") + change.name + QStringLiteral(": ") + change.before + arrow +
                     change.after;
    }
    return lines;
}

} // namespace ruzedor::cli
