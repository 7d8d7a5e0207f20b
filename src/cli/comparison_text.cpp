/*
 * Turns a finished comparison of two configurations into lines of text, changed keys first, then
 * macro steps, then settings. For a binding, each side is looked up in that side's own repairs
 * before its value is shown, so the line tells what was really held and not what a repair put
 * there. Settings arrive as ready text and are only joined. Nothing is kept between calls.
 */
#include "cli/comparison_text.h"

#include "cli/layer_grid.h"
#include "model/records/config_repair_text.h"

#include <algorithm>

namespace ruzedor::cli {

namespace {

const QString arrow = QStringLiteral(" \u2192 ");

// What a side held in a slot: the value its file held where reading it repaired the slot.
QString bindingText(const std::optional<model::BehaviorRaw>& binding, const model::RepairPlace& place,
                    const model::ConfigRepairs& repairs, const model::HidKeyTable& legends) {
    // The first repair recorded for this place wins; a slot without one falls through to the value
    // itself.
    const auto repaired =
        std::find_if(repairs.begin(), repairs.end(),
                     [&place](const model::ConfigRepair& repair) { return repair.place == place; });
    // Must come before the other cases: after a repair the binding holds the replacement, and
    // showing that would hide what was in the file.
    if (repaired != repairs.end()) {
        return model::repairedValueText(*repaired);
    }
    if (!binding) {
        return QStringLiteral("(none)");
    }
    // The grid's "?" is all a cap has room for; a line names the key code that no key has.
    const QString unknown = model::unknownKeyText(*binding);
    return unknown.isEmpty() ? gridLabel(*binding, legends) : unknown;
}

// Names the two lists, which have the same type and would be easy to swap as plain arguments. It
// holds references only, so it must not outlive the call to comparisonLines.
struct Sides {
    const model::ConfigRepairs& before;
    const model::ConfigRepairs& after;
};

QString bindingLine(const char* owner, const char* slot, model::RepairPlace::Part part,
                    const config::BindingChange& change, Sides repairs, const model::HidKeyTable& legends) {
    // One place serves both sides, since a change concerns the same slot before and after; only
    // the list searched differs.
    const model::RepairPlace place{part, change.owner, change.index};
    // The values are appended after the arg chain and not passed through it, so a "%" followed by
    // a digit in a label is never taken for a placeholder. Owner 0 and index 12 give "Layer 0, key
    // 12: " in front of the values.
    return QStringLiteral("%1 %2, %3 %4: ")
               .arg(QLatin1String(owner))
               .arg(change.owner)
               .arg(QLatin1String(slot))
               .arg(change.index) +
           bindingText(change.before, place, repairs.before, legends) + arrow +
           bindingText(change.after, place, repairs.after, legends);
}

} // namespace

QStringList comparisonLines(const config::ConfigComparison& comparison, const model::HidKeyTable& legends,
                            const model::ConfigRepairs& beforeRepairs,
                            const model::ConfigRepairs& afterRepairs) {
    using Part = model::RepairPlace::Part;
    const Sides repairs{beforeRepairs, afterRepairs};
    QStringList lines;
    for (const config::BindingChange& change : comparison.keys)
        lines << bindingLine("Layer", "key", Part::layerKey, change, repairs, legends);
    for (const config::BindingChange& change : comparison.macroSteps)
        lines << bindingLine("Macro", "step", Part::macroStep, change, repairs, legends);
    for (const config::SettingChange& change : comparison.settings) {
        // Tests whether a macro is set, not its number, so macro 0 reads "Macro 0" and not
        // "Device".
        const QString owner =
            change.macro ? QStringLiteral("Macro %1").arg(*change.macro) : QStringLiteral("Device");
        lines << owner + QStringLiteral(", ") + change.name + QStringLiteral(": ") + change.before + arrow +
                     change.after;
    }
    return lines;
}

} // namespace ruzedor::cli
