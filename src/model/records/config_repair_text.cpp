#include "model/records/config_repair_text.h"

#include "model/behavior/behavior_codec.h"
#include "model/behavior/keycap_content.h"

namespace ruzedor::model {

namespace {

// The symbol the base layer's cap shows for a key, or its caption when it has none.
QString baseLegend(const Keymap& keymap, int index, const HidKeyTable& legends) {
    const auto layer = keymap.layerMap.find(0);
    if (layer == keymap.layerMap.end() || index < 0 ||
        static_cast<std::size_t>(index) >= layer->second.size()) {
        return {};
    }
    const KeycapContent content =
        keycapContent(behaviorFromRaw(layer->second[static_cast<std::size_t>(index)]), legends);
    const QString symbol = content.legend.section(QLatin1Char('\n'), -1);
    return symbol.isEmpty() ? content.caption : symbol;
}

// A repaired number as the page that shows it does: device times in seconds, macro times in
// milliseconds.
QString valueText(RepairPlace::Part part, const QString& value) {
    using Part = RepairPlace::Part;
    switch (part) {
    case Part::idleTime:
    case Part::sleepTime:
        //% "%1 s"
        return qtTrId("repairs.value.seconds").arg(QString::number(value.toLongLong() / 1000.0, 'g', 12));
    case Part::macroTapTime:
    case Part::macroWaitTime:
        //% "%1 ms"
        return qtTrId("repairs.value.milliseconds").arg(value);
    case Part::layerKey:
    case Part::macroStep:
    case Part::macroLength:
        break;
    }
    return value;
}

QString unknownKeyCodesText(const QString& codes) {
    //% "unknown key code %1"
    return qtTrId("repairs.value.unknownKey").arg(codes);
}

} // namespace

QString repairPlaceText(const RepairPlace& place, const Keymap& keymap, const HidKeyTable& legends) {
    using Part = RepairPlace::Part;
    switch (place.part) {
    case Part::layerKey: {
        const QString legend = baseLegend(keymap, place.index, legends);
        if (legend.isEmpty()) {
            //% "layer %1, key %2"
            return qtTrId("repairs.place.layerKey").arg(place.group).arg(place.index);
        }
        //% "layer %1, key %2 (%3)"
        return qtTrId("repairs.place.layerKeyWithLegend").arg(place.group).arg(place.index).arg(legend);
    }
    case Part::macroStep:
        //% "macro %1, step %2"
        return qtTrId("repairs.place.macroStep").arg(place.group).arg(place.index + 1);
    case Part::macroTapTime:
        //% "macro %1, tap time"
        return qtTrId("repairs.place.macroTapTime").arg(place.group);
    case Part::macroWaitTime:
        //% "macro %1, wait time"
        return qtTrId("repairs.place.macroWaitTime").arg(place.group);
    case Part::macroLength:
        //% "macro %1, number of steps"
        return qtTrId("repairs.place.macroLength").arg(place.group);
    case Part::idleTime:
        //% "idle time"
        return qtTrId("repairs.place.idleTime");
    case Part::sleepTime:
        break;
    }
    //% "sleep time"
    return qtTrId("repairs.place.sleepTime");
}

QString repairReasonText(RepairReason reason) {
    switch (reason) {
    case RepairReason::unsupportedKind:
        //% "the keyboard cannot do this action here"
        return qtTrId("repairs.reason.unsupportedKind");
    case RepairReason::unknownKey:
        //% "the key code is unknown"
        return qtTrId("repairs.reason.unknownKey");
    case RepairReason::noSuchLayer:
        //% "the layer does not exist"
        return qtTrId("repairs.reason.noSuchLayer");
    case RepairReason::noSuchMacro:
        //% "the macro does not exist"
        return qtTrId("repairs.reason.noSuchMacro");
    case RepairReason::noSuchProfile:
        //% "the Bluetooth profile does not exist"
        return qtTrId("repairs.reason.noSuchProfile");
    case RepairReason::timeOutOfRange:
        //% "the time is out of range"
        return qtTrId("repairs.reason.timeOutOfRange");
    case RepairReason::tooManySteps:
        break;
    }
    //% "a macro holds at most %1 steps"
    return qtTrId("repairs.reason.tooManySteps").arg(builtInFeatures().keyboardSpec.macroBindingsMax);
}

QString repairFixText(RepairReason reason) {
    switch (reason) {
    case RepairReason::unsupportedKind:
        //% "Choose another action or remove it."
        return qtTrId("repairs.fix.unsupportedKind");
    case RepairReason::unknownKey:
        //% "Choose a key or remove it."
        return qtTrId("repairs.fix.unknownKey");
    case RepairReason::noSuchLayer:
        //% "Choose a layer from 0 to %1."
        return qtTrId("repairs.fix.noSuchLayer").arg(builtInFeatures().keyboardSpec.layerCount - 1);
    case RepairReason::noSuchMacro:
        //% "Choose a macro from 0 to %1."
        return qtTrId("repairs.fix.noSuchMacro").arg(builtInFeatures().keyboardSpec.macroCount - 1);
    case RepairReason::noSuchProfile:
        //% "Choose a profile from 0 to %1."
        return qtTrId("repairs.fix.noSuchProfile").arg(builtInFeatures().keyboardSpec.bleProfileCount - 1);
    case RepairReason::timeOutOfRange:
        //% "Choose a time from %1 ms to %2 ms."
        return qtTrId("repairs.fix.timeOutOfRange").arg(macroTimeMin).arg(macroTimeMax);
    case RepairReason::tooManySteps:
        break;
    }
    //% "Remove steps."
    return qtTrId("repairs.fix.tooManySteps");
}

QString refusedBindingText(const RefusedBinding& refused, const Keymap& keymap, const HidKeyTable& legends) {
    //% "%1 (%2): %3. %4"
    return qtTrId("repairs.refusedBinding")
        .arg(repairPlaceText(refused.place, keymap, legends), refused.label, repairReasonText(refused.reason),
             repairFixText(refused.reason));
}

QString repairText(const ConfigRepair& repair, const Keymap& keymap, const HidKeyTable& legends) {
    //% "%1: %2 → %3: %4"
    return qtTrId("repairs.line")
        .arg(repairPlaceText(repair.place, keymap, legends), repairedValueText(repair),
             valueText(repair.place.part, repair.after), repairReasonText(repair.reason));
}

QString repairedValueText(const ConfigRepair& repair) {
    return repair.reason == RepairReason::unknownKey ? unknownKeyCodesText(repair.before)
                                                     : valueText(repair.place.part, repair.before);
}

QString unknownKeyText(const BehaviorRaw& raw) {
    const QString codes = unknownKeyCodes(raw);
    return codes.isEmpty() ? QString() : unknownKeyCodesText(codes);
}

} // namespace ruzedor::model
