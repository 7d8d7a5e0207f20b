#include "model/behavior/behavior_help.h"

namespace ruzedor::model {

namespace {

QString keyKindHelp(BehaviorType kind) {
    switch (kind) {
    case BehaviorType::keyPress:
        //% "The key press behavior sends standard keycodes on press/release."
        return qtTrId("core.behaviors.keyPress.help");
    case BehaviorType::keyRepeat:
        //% "The key repeat behavior when triggered will send whatever keycode was last sent/triggered."
        return qtTrId("core.behaviors.keyRepeat.help");
    case BehaviorType::keyToggle:
        //% "The key toggle behavior toggles the press of a key. If the key is not currently pressed, key "
        //% "toggle will press it, holding it until the key toggle is pressed again or the key is released "
        //% "in some other way. If the key is currently pressed, key toggle will release it.\n\nExample uses "
        //% "for key toggle include shift lock, or ALT-TAB window switching without holding down the ALT "
        //% "modifier."
        return qtTrId("core.behaviors.keyToggle.help");
    case BehaviorType::modTap:
        //% "The mod tap behavior sends a different keypress, depending on whether it's held or tapped.\n\n* "
        //% "If you hold the key for longer than 200ms, the first keycode ('mod') is sent.\n* If you tap the "
        //% "key (release before 200ms), the second keycode ('tap') is sent.\n\nIf you press another key "
        //% "within the 200ms, the 'mod' behavior is also activated."
        return qtTrId("core.behaviors.modTap.help");
    case BehaviorType::capsWord:
        //% "The caps word behavior behaves similar to a caps lock, but will automatically deactivate when "
        //% "any key not in a continue list is pressed, or if the caps word key is pressed again."
        return qtTrId("core.behaviors.capsWord.help");
    case BehaviorType::graveEscape:
        //% "Esc normally, but ` when GUI isactive or ~ when Shift is active."
        return qtTrId("core.behaviors.graveEscape.help");
    case BehaviorType::none:
        //% "The none behavior simply swallows and stops key position presses/releases, so they will not be "
        //% "passed down to the next active layer in the stack."
        return qtTrId("core.behaviors.none.help");
    case BehaviorType::transparent:
        //% "The transparent behavior simply ignores key position presses/releases, so they will be passed "
        //% "down to the next active layer in the stack."
        return qtTrId("core.behaviors.transparent.help");
    default:
        return {};
    }
}

QString layerKindHelp(BehaviorType kind) {
    switch (kind) {
    case BehaviorType::layerTap:
        //% "The layer tap behavior enables a layer when a key is held, and outputs a keypress when the key "
        //% "is only tapped for a short time."
        return qtTrId("core.behaviors.layerTap.help");
    case BehaviorType::momentaryLayer:
        //% "The momentary layer behavior enables a layer while a certain key is pressed. Immediately upon "
        //% "activation of the key, the layer is enabled, and immediately upon release of the key, the layer "
        //% "is disabled again."
        return qtTrId("core.behaviors.momentaryLayer.help");
    case BehaviorType::toLayer:
        //% "The to layer behavior enables a layer and disables all other layers except the default layer."
        return qtTrId("core.behaviors.toLayer.help");
    case BehaviorType::toggleLayer:
        //% "The toggle layer behavior enables a layer until the layer is manually disabled."
        return qtTrId("core.behaviors.toggleLayer.help");
    case BehaviorType::macro:
        //% "The macro behavior allows configuring a list of other behaviors to invoke when the macro is "
        //% "pressed and/or released."
        return qtTrId("core.behaviors.macro.help");
    default:
        return {};
    }
}

QString connectionKindHelp(BehaviorType kind) {
    switch (kind) {
    case BehaviorType::bluetooth:
        //% "The bluetooth behavior allows management of various settings and states related to the "
        //% "bluetooth connection(s) between the keyboard and the host.\nBy default, Ruzedor supports five "
        //% "profiles for selecting which bonded host computer/laptop/keyboard should receive the keyboard "
        //% "input; many of the commands here operate on those profiles."
        return qtTrId("core.behaviors.bluetooth.help");
    case BehaviorType::outputs:
        //% "The output behavior allows selecting whether keyboard output is sent to the USB or bluetooth "
        //% "connection when both are connected.\nThis allows connecting a keyboard to USB for power but "
        //% "outputting to a different device over bluetooth."
        return qtTrId("core.behaviors.outputs.help");
    case BehaviorType::mouseKeyPress:
        //% "Mouse emulation behaviors send mouse events."
        return qtTrId("core.behaviors.mouseKeyPress.help");
    default:
        return {};
    }
}

// Kinds whose description exists in English only.
QString englishOnlyHelp(BehaviorType kind) {
    switch (kind) {
    case BehaviorType::stickyKey:
        return QStringLiteral(
            "A sticky key stays pressed until another key is pressed. It is often used for 'sticky "
            "shift'. By using a sticky shift, you don't have to hold the shift key to write a "
            "capital.");
    case BehaviorType::stickyLayer:
        return QStringLiteral(
            "A sticky layer stays pressed until another key is pressed. By using a sticky layer, "
            "you don't have to hold the layer key to access a layer. Instead, tap the sticky layer "
            "key to activate the layer until the next keypress.\n\nBy default, sticky layers stay "
            "pressed for a second if you don't press any other key. You can configure this with the "
            "release-after-ms setting (see below).");
    case BehaviorType::sysReset:
        return QStringLiteral(
            "The basic reset behavior will reset the keyboard and re-run the firmware flashed to the "
            "device.");
    case BehaviorType::bootloaderReset:
        return QStringLiteral(
            "The bootloader reset behavior will reset the keyboard and put it into bootloader mode, "
            "allowing you to flash a new firmware.");
    default:
        return {};
    }
}

QString macroStepHelp(BehaviorType kind) {
    switch (kind) {
    case BehaviorType::macroTap:
        return QStringLiteral(
            "The default mode; when in this mode, the macro will press, then release, each behavior "
            "in the bindings list. This mode is useful for basic keycode output to hosts, i.e. when "
            "activating a &kp behavior.");
    case BehaviorType::macroPress:
        return QStringLiteral(
            "In this mode, the macro will only trigger a press on each behavior in the bindings "
            "list. This is useful for holding down modifiers for some duration of a macro, e.g. &kp "
            "LALT.");
    case BehaviorType::macroRelease:
        return QStringLiteral(
            "In this mode, the macro will only trigger a release on each behavior in the bindings "
            "list. This is useful for releasing modifiers previously pressed earlier in the macro "
            "processing, e.g. &kp LALT.");
    case BehaviorType::macroPauseForRelease:
        return QStringLiteral(
            "The macro can be paused so that only part of the bindings list is processed when the "
            "macro is pressed, and the remainder is processed once the macro itself is released.");
    case BehaviorType::macroTapTime:
        return QStringLiteral(
            "The tap time setting controls how long a tapped behavior is held in the bindings "
            "list.\n\ndefault is 30 millseconds.");
    case BehaviorType::macroWaitTime:
        return QStringLiteral(
            "The wait time setting controls how long of a delay is introduced between behaviors in "
            "the bindings list.\n\ndefault is 15 millseconds.");
    default:
        return {};
    }
}

} // namespace

QString helpText(BehaviorType kind) {
    for (auto* part : {&keyKindHelp, &layerKindHelp, &connectionKindHelp, &englishOnlyHelp, &macroStepHelp}) {
        QString text = part(kind);
        if (!text.isEmpty()) {
            return text;
        }
    }
    return {};
}

QString helpText(const Behavior& behavior) {
    return helpText(behavior.type());
}

} // namespace ruzedor::model
