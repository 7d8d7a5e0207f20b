#include "model/behavior/behavior_drop.h"

#include "model/behavior/behavior_codec.h"
#include "model/behavior/binding_record.h"

namespace ruzedor::model {

QString behaviorMimeType() {
    return QStringLiteral("application/x-ruzedor-behavior");
}

QByteArray behaviorDragPayload(const Behavior& behavior) {
    const BindingRecord record = toBindingRecord(toRaw(behavior));
    return QByteArray(reinterpret_cast<const char*>(record.data()), static_cast<qsizetype>(record.size()));
}

std::optional<Behavior> layerKeyDropBehavior(const QByteArray& payload, const KeyboardFeatures& features) {
    if (payload.size() != static_cast<qsizetype>(bindingRecordSize)) {
        return std::nullopt;
    }
    const BehaviorRaw raw = fromBindingRecord(std::span<const std::uint8_t, bindingRecordSize>(
        reinterpret_cast<const std::uint8_t*>(payload.constData()), bindingRecordSize));
    // A kind id the keyboard does not know decodes to undefined; refuse it rather than bind that.
    const std::optional<BehaviorType> kind = behaviorTypeFromId(raw.id);
    if (!kind || !isLayerPositionKind(*kind) || !features.isBehaviorSupported(raw.id)) {
        return std::nullopt;
    }
    // A sub-command the keyboard does not know decodes to undefined as well.
    Behavior behavior = behaviorFromRaw(raw);
    if (behavior.type() != *kind) {
        return std::nullopt;
    }
    return behavior;
}

} // namespace ruzedor::model
