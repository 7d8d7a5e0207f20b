/*
 * Translates between typed behaviors and their stored form, a kind id with two 32-bit parameters.
 * toRaw() visits the value and lets encode() place its parameters. behaviorFromRaw() goes the
 * other way: it takes the fresh value of the stored kind, visits it to select the type, and has
 * decode() build a filled one. encode(), decode() and unknownKeyUsages() each spell out which
 * parameter holds what, so a change to one must be made in the others. Decoding can lose
 * information, so unknown keys are looked up in the raw binding.
 */
#include "model/behavior/behavior_codec.h"

#include "base/log.h"
#include "model/behavior/behavior_overloaded.h"
#include "model/keys/hid_key_table.h"

namespace ruzedor::model {

namespace {

// The zeros are what kinds without a given parameter store.
struct WireParameters {
    std::uint32_t parameter1 = 0;
    std::uint32_t parameter2 = 0;
};

// Keeps the low 32 bits without a range check: -1 becomes 0xFFFFFFFF. Callers that care about
// limits ask parameterFault() beforehand.
std::uint32_t wireNumber(std::int64_t value) {
    return static_cast<std::uint32_t>(value);
}

// There is no catch-all handler, so a new kind struct does not compile until its parameters are
// given a place here.
WireParameters encode(const BehaviorVariant& value) {
    return std::visit(Overloaded{
                          [](const BluetoothBehavior& b) {
                              // An unused profile is written as 0, so behaviors that compare equal
                              // also have the same stored form.
                              return WireParameters{commandId(b.command),
                                                    takesProfile(b.command) ? wireNumber(b.profile) : 0u};
                          },
                          []<BehaviorType K>(const KeyBehavior<K>& b) {
                              return WireParameters{b.key.encodedValue(), 0};
                          },
                          [](const LayerTapBehavior& b) {
                              // The key goes into parameter 2 here, since the layer takes
                              // parameter 1.
                              return WireParameters{wireNumber(b.layer), b.key.encodedValue()};
                          },
                          [](const ModTapBehavior& b) {
                              return WireParameters{b.holdKey.encodedValue(), b.tapKey.encodedValue()};
                          },
                          [](const MacroBehavior& b) {
                              return WireParameters{wireNumber(b.index), 0};
                          },
                          []<BehaviorType K>(const LayerBehavior<K>& b) {
                              return WireParameters{wireNumber(b.layer), 0};
                          },
                          [](const MouseKeyPressBehavior& b) {
                              return WireParameters{commandId(b.button), 0};
                          },
                          [](const OutputsBehavior& b) {
                              return WireParameters{commandId(b.command), 0};
                          },
                          []<BehaviorType K>(const MacroTimeBehavior<K>& b) {
                              return WireParameters{wireNumber(b.milliseconds), 0};
                          },
                          []<BehaviorType K>(const PlainBehavior<K>&) { return WireParameters{}; },
                      },
                      value);
}

// Fills the parameters of a fresh value of the raw kind.
Behavior decode(const BehaviorVariant& fresh, std::uint32_t p1, std::uint32_t p2) {
    // The handlers use the fresh value only for its type and ignore its contents, except for plain
    // kinds, which are returned as they are. As in encode(), a kind without a handler does not
    // compile.
    return std::visit(
        Overloaded{
            [&](BluetoothBehavior) -> Behavior {
                const auto command = bluetoothCommandFromId(p1);
                if (!command) {
                    // An unknown command turns the whole binding into undefined; its stored id and
                    // parameters cannot be recovered from the result.
                    return UndefinedBehavior{};
                }
                // A stored profile is dropped when the command takes none, so encoding the result
                // again writes 0 in its place.
                return BluetoothBehavior{*command, takesProfile(*command) ? std::int64_t{p2} : 0};
            },
            [&]<BehaviorType K>(KeyBehavior<K>) -> Behavior {
                return KeyBehavior<K>{decodeKeyParameter(p1)};
            },
            [&](LayerTapBehavior) -> Behavior {
                // The layer is taken over unchecked. Widening uint32_t to int64_t loses nothing,
                // which is also why the braces accept it.
                return LayerTapBehavior{p1, decodeKeyParameter(p2)};
            },
            [&](ModTapBehavior) -> Behavior {
                return ModTapBehavior{decodeKeyParameter(p1), decodeKeyParameter(p2)};
            },
            [&](MacroBehavior) -> Behavior { return MacroBehavior{p1}; },
            [&]<BehaviorType K>(LayerBehavior<K>) -> Behavior { return LayerBehavior<K>{p1}; },
            [&](MouseKeyPressBehavior) -> Behavior {
                const auto button = mouseEmulationCommandFromId(p1);
                return button ? Behavior(MouseKeyPressBehavior{*button}) : Behavior(UndefinedBehavior{});
            },
            [&](OutputsBehavior) -> Behavior {
                const auto command = outputsCommandFromId(p1);
                return command ? Behavior(OutputsBehavior{*command}) : Behavior(UndefinedBehavior{});
            },
            [&]<BehaviorType K>(MacroTimeBehavior<K>) -> Behavior { return MacroTimeBehavior<K>{p1}; },
            []<BehaviorType K>(PlainBehavior<K> b) -> Behavior { return b; },
        },
        fresh);
}

} // namespace

Behavior behaviorFromRaw(const BehaviorRaw& raw) {
    const auto kind = behaviorTypeFromId(raw.id);
    if (!kind) {
        return UndefinedBehavior{};
    }
    // The temporary Behavior lives until the end of this full expression, so the reference from
    // value() stays valid throughout decode(). Storing that reference first and decoding in a
    // later statement would leave it dangling.
    return decode(defaultBehaviorFor(*kind).value(), raw.parameter1, raw.parameter2);
}

BehaviorRaw toRaw(const Behavior& behavior) {
    const WireParameters parameters = encode(behavior.value());
    // The second member is the reserved byte.
    return BehaviorRaw{static_cast<std::uint8_t>(behaviorTypeId(behavior.type())), 0, parameters.parameter1,
                       parameters.parameter2};
}

// The top byte travels beside the usage: a value of 0x02 in bits 24 to 31 becomes the stroke's
// second member, 2.
KeyStroke decodeKeyParameter(std::uint32_t value) {
    const std::uint32_t usage = usageOf(value);
    const HidKey* entry = baseKeyTable().find(usage);
    if (!entry) {
        logging::error(QStringLiteral("Unknown keycode: ") + QString::number(usage));
        // The top byte is given up along with the key, so no part of the stored value survives.
        return KeyStroke{};
    }
    return KeyStroke{entry->code, static_cast<std::uint8_t>(value >> 24)};
}

// Works on the kind alone and logs nothing, unlike decodeKeyParameter(). An unknown kind gives an
// empty list, because there is no telling which parameters would be keys.
std::vector<std::uint32_t> unknownKeyUsages(const BehaviorRaw& raw) {
    const auto kind = behaviorTypeFromId(raw.id);
    if (!kind) {
        return {};
    }
    // The key parameters of the kind, in the places decode() reads them from.
    const std::vector<std::uint32_t> keys = std::visit(
        Overloaded{
            [&]<BehaviorType K>(const KeyBehavior<K>&) { return std::vector<std::uint32_t>{raw.parameter1}; },
            [&](const LayerTapBehavior&) { return std::vector<std::uint32_t>{raw.parameter2}; },
            [&](const ModTapBehavior&) {
                // Hold first, then tap; the result keeps that order.
                return std::vector<std::uint32_t>{raw.parameter1, raw.parameter2};
            },
            [](const auto&) { return std::vector<std::uint32_t>{}; },
        },
        defaultBehaviorFor(*kind).value());
    std::vector<std::uint32_t> unknown;
    for (const std::uint32_t value : keys) {
        // The same usage unknown in both places is listed twice, as duplicates are not removed.
        if (!baseKeyTable().contains(usageOf(value))) {
            unknown.push_back(usageOf(value));
        }
    }
    return unknown;
}

} // namespace ruzedor::model
