#include "config/behavior_drop.h"

#include "model/behavior_codec.h"

#include <QDataStream>
#include <QIODevice>

namespace ruzedor::config {
namespace {

constexpr qsizetype payloadSize = 10;

} // namespace

QString behaviorMimeType() {
    return QStringLiteral("application/x-ruzedor-behavior");
}

QByteArray behaviorDragPayload(const model::Behavior& behavior) {
    const model::BehaviorRaw raw = model::toRaw(behavior);
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    // Big-endian, the keyboard's own byte order for a binding.
    out << raw.id << raw.reserved << raw.parameter1 << raw.parameter2;
    return payload;
}

std::optional<model::Behavior> layerKeyDropBehavior(const QByteArray& payload,
                                                    const model::KeyboardFeatures& features) {
    if (payload.size() != payloadSize) {
        return std::nullopt;
    }
    model::BehaviorRaw raw;
    QDataStream in(payload);
    in >> raw.id >> raw.reserved >> raw.parameter1 >> raw.parameter2;
    // A kind id the keyboard does not know decodes to undefined; refuse it rather than bind that.
    const std::optional<model::BehaviorType> kind = model::behaviorTypeFromId(raw.id);
    if (!kind || !model::isLayerPositionKind(*kind) || !features.isBehaviorSupported(raw.id)) {
        return std::nullopt;
    }
    // A sub-command the keyboard does not know decodes to undefined as well.
    model::Behavior behavior = model::behaviorFromRaw(raw);
    if (behavior.type() != *kind) {
        return std::nullopt;
    }
    return behavior;
}

} // namespace ruzedor::config
