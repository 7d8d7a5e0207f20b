<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="commandBar.more.tooltip">
        <source>More commands</source>
        <translation>More commands</translation>
    </message>
    <message id="common.widget.apply">
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message id="common.widget.cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="common.widget.on">
        <source>On</source>
        <translation>On</translation>
    </message>
    <message id="common.widget.off">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="common.widget.yes">
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message id="common.widget.quit">
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message id="common.widget.left">
        <source>left</source>
        <translation>left</translation>
    </message>
    <message id="common.widget.right">
        <source>right</source>
        <translation>right</translation>
    </message>
    <message id="common.widget.appQuit.title">
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message id="common.widget.appQuit.content">
        <source>Are you sure you want to quit the application?</source>
        <translation>Are you sure you want to quit the application?</translation>
    </message>
    <message id="common.widget.appQuitEdits.content">
        <source>These edits are neither uploaded to the keyboard nor saved to a file: %1.
Quit and lose the edits?</source>
        <translation>These edits are neither uploaded to the keyboard nor saved to a file: %1.
Quit and lose the edits?</translation>
    </message>
    <message id="common.widget.appQuitEdits.button">
        <source>Quit and lose the edits</source>
        <translation>Quit and lose the edits</translation>
    </message>
    <message id="common.widget.appQuitEdits.save">
        <source>Save…</source>
        <translation>Save…</translation>
    </message>
    <message id="common.widget.pendingPart.keymap">
        <source>keymap</source>
        <translation>keymap</translation>
    </message>
    <message id="common.widget.pendingPart.macros">
        <source>macros</source>
        <translation>macros</translation>
    </message>
    <message id="common.widget.pendingPart.deviceConfig">
        <source>device settings</source>
        <translation>device settings</translation>
    </message>
    <message id="common.widget.pendingPart.separator">
        <source>, </source>
        <translation>, </translation>
    </message>
    <message id="common.widget.discardDialog.button">
        <source>Discard and reload</source>
        <translation>Discard and reload</translation>
    </message>
    <message id="common.widget.discardDialog.content">
        <source>The state being edited will be discarded. Discard and reload?</source>
        <translation>The state being edited will be discarded. Discard and reload?</translation>
    </message>
    <message id="common.widget.discardEditsDialog.what">
        <source>These edits will be discarded: %1. Discard them?</source>
        <translation>These edits will be discarded: %1. Discard them?</translation>
    </message>
    <message id="common.widget.discardEditsDialog.keys" numerus="yes">
        <source>%n key(s)</source>
        <translation>
            <numerusform>%n key</numerusform>
            <numerusform>%n keys</numerusform>
        </translation>
    </message>
    <message id="common.widget.discardEditsDialog.macroSteps" numerus="yes">
        <source>%n macro step(s)</source>
        <translation>
            <numerusform>%n macro step</numerusform>
            <numerusform>%n macro steps</numerusform>
        </translation>
    </message>
    <message id="common.widget.discardEditsDialog.macroTimes" numerus="yes">
        <source>%n macro time(s)</source>
        <translation>
            <numerusform>%n macro time</numerusform>
            <numerusform>%n macro times</numerusform>
        </translation>
    </message>
    <message id="common.widget.discardEditsDialog.deviceSettings" numerus="yes">
        <source>%n device setting(s)</source>
        <translation>
            <numerusform>%n device setting</numerusform>
            <numerusform>%n device settings</numerusform>
        </translation>
    </message>
    <message id="common.widget.discardEditsDialog.separator">
        <source>, </source>
        <translation>, </translation>
    </message>
    <message id="deviceConfigCommandBar.undo.button">
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message id="deviceConfigCommandBar.undo.tooltip">
        <source>Bring back the settings the last Discard dropped.</source>
        <translation>Bring back the settings the last Discard dropped.</translation>
    </message>
    <message id="backupQuestion.content">
        <source>The backup could not be made:
%1

Write to the keyboard without a backup?</source>
        <translation>The backup could not be made:
%1

Write to the keyboard without a backup?</translation>
    </message>
    <message id="backupQuestion.button">
        <source>Continue without backup</source>
        <translation>Continue without backup</translation>
    </message>
    <message id="history.title">
        <source>History</source>
        <translation>History</translation>
    </message>
    <message id="history.hint">
        <source>What the keyboard held before each upload and reset, newest first.</source>
        <translation>What the keyboard held before each upload and reset, newest first.</translation>
    </message>
    <message id="history.open">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="history.reveal">
        <source>Reveal</source>
        <translation>Reveal</translation>
    </message>
    <message id="history.close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="history.operation.upload">
        <source>Before upload</source>
        <translation>Before upload</translation>
    </message>
    <message id="history.operation.reset">
        <source>Before reset</source>
        <translation>Before reset</translation>
    </message>
    <message id="history.summary.nothingLoaded">
        <source>Nothing loaded to compare with</source>
        <translation>Nothing loaded to compare with</translation>
    </message>
    <message id="history.summary.same">
        <source>Same as the loaded configuration</source>
        <translation>Same as the loaded configuration</translation>
    </message>
    <message id="history.summary.differs">
        <source>Differs from the loaded configuration: %1, %2, %3</source>
        <translation>Differs from the loaded configuration: %1, %2, %3</translation>
    </message>
    <message id="history.summary.keys" numerus="yes">
        <source>%n key(s)</source>
        <translation>
            <numerusform>%n key</numerusform>
            <numerusform>%n keys</numerusform>
        </translation>
    </message>
    <message id="history.summary.macroSteps" numerus="yes">
        <source>%n macro step(s)</source>
        <translation>
            <numerusform>%n macro step</numerusform>
            <numerusform>%n macro steps</numerusform>
        </translation>
    </message>
    <message id="history.summary.settings" numerus="yes">
        <source>%n setting(s)</source>
        <translation>
            <numerusform>%n setting</numerusform>
            <numerusform>%n settings</numerusform>
        </translation>
    </message>
    <message id="history.summary.unreadable">
        <source>Cannot be opened by this version of the tool</source>
        <translation>Cannot be opened by this version of the tool</translation>
    </message>
    <message id="history.empty">
        <source>No backups yet. One is saved before each upload and reset.</source>
        <translation>No backups yet. One is saved before each upload and reset.</translation>
    </message>
    <message id="common.hyperLinkText.docsSite">
        <source>Docs</source>
        <translation>Docs</translation>
    </message>
    <message id="common.hyperLinkText.releaseNote">
        <source>Release Notes</source>
        <translation>Release Notes</translation>
    </message>
    <message id="common.loadingMessage">
        <source>Communicating with Ruzedor. Do not disconnect the USB cable.</source>
        <translation>Communicating with Ruzedor. Do not disconnect the USB cable.</translation>
    </message>
    <message id="core.configs.xTypeGroup.label">
        <source>Ruzedor Configuration File</source>
        <translation>Ruzedor Configuration File</translation>
    </message>
    <message id="core.error.hidException">
        <source>An HID error occurred.</source>
        <translation>An HID error occurred.</translation>
    </message>
    <message id="core.error.timeout">
        <source>A time-out occurred while communicating with the keyboard.</source>
        <translation>A time-out occurred while communicating with the keyboard.</translation>
    </message>
    <message id="core.error.deviceNotFound">
        <source>Failed to read the keyboard.
Please connect the USB cable to the left unit.</source>
        <translation>Failed to read the keyboard.
Please connect the USB cable to the left unit.</translation>
    </message>
    <message id="core.error.deviceBusy">
        <source>The keyboard is busy.</source>
        <translation>The keyboard is busy.</translation>
    </message>
    <message id="core.error.multipleDevices">
        <source>Multiple keyboards were found.
Please connect only the keyboard to be configured.</source>
        <translation>Multiple keyboards were found.
Please connect only the keyboard to be configured.</translation>
    </message>
    <message id="core.error.deviceOpenError">
        <source>Failed to connect to the keyboard.</source>
        <translation>Failed to connect to the keyboard.</translation>
    </message>
    <message id="core.error.fileOperaronCancelled">
        <source>The file operation was canceled.</source>
        <translation>The file operation was canceled.</translation>
    </message>
    <message id="core.error.jsonParseError">
        <source>Unsupported JSON format.</source>
        <translation>Unsupported JSON format.</translation>
    </message>
    <message id="core.error.jsonParseError.notJson">
        <source>"%1" is not a configuration file: it is not JSON (it breaks at line %2, column %3).</source>
        <translation>"%1" is not a configuration file: it is not JSON (it breaks at line %2, column %3).</translation>
    </message>
    <message id="core.error.fileVersionError">
        <source>Unsupported file version.
Please update the tool to the latest version.</source>
        <translation>Unsupported file version.
Please update the tool to the latest version.</translation>
    </message>
    <message id="core.error.keymapError">
        <source>Unsupported keymap configuration.</source>
        <translation>Unsupported keymap configuration.</translation>
    </message>
    <message id="core.error.deviceConfigError">
        <source>Unsupported device configuration.</source>
        <translation>Unsupported device configuration.</translation>
    </message>
    <message id="core.error.protocolVersionError">
        <source>Communication with the keyboard is not possible.
Please update the tool to the latest version.</source>
        <translation>Communication with the keyboard is not possible.
Please update the tool to the latest version.</translation>
    </message>
    <message id="core.error.notMatchedKeyboardModel">
        <source>The keyboard being edited is a different model.
Please connect the target keyboard.</source>
        <translation>The keyboard being edited is a different model.
Please connect the target keyboard.</translation>
    </message>
    <message id="core.error.unknownKeyboardModel">
        <source>Unsupported keyboard model.
Please update the tool to the latest version.</source>
        <translation>Unsupported keyboard model.
Please update the tool to the latest version.</translation>
    </message>
    <message id="core.error.unknownKeyboardSpec">
        <source>Unsupported keyboard specification.
Please update the tool to the latest version.</source>
        <translation>Unsupported keyboard specification.
Please update the tool to the latest version.</translation>
    </message>
    <message id="core.error.fatal">
        <source>A fatal error occurred.</source>
        <translation>A fatal error occurred.</translation>
    </message>
    <message id="core.error.storageError">
        <source>The keyboard failed to store the settings.</source>
        <translation>The keyboard failed to store the settings.</translation>
    </message>
    <message id="core.error.storageError.advice">
        <source>The keyboard could not keep the settings in its memory. Unplug the USB cable and plug it in again, then write again. If it keeps failing, reset the keyboard and write the settings again.</source>
        <translation>The keyboard could not keep the settings in its memory. Unplug the USB cable and plug it in again, then write again. If it keeps failing, reset the keyboard and write the settings again.</translation>
    </message>
    <message id="core.error.rejectedResponse">
        <source>The keyboard's answer did not match the request.</source>
        <translation>The keyboard's answer did not match the request.</translation>
    </message>
    <message id="core.error.deviceNotFoundForWrite">
        <source>Failed to write to the keyboard.
Please connect the USB cable to the left unit.</source>
        <translation>Failed to write to the keyboard.
Please connect the USB cable to the left unit.</translation>
    </message>
    <message id="core.error.jsonParseError.notConfiguration">
        <source>"%1" is not a configuration file: it is JSON, but holds no keyboard configuration.
(%2)</source>
        <translation>"%1" is not a configuration file: it is JSON, but holds no keyboard configuration.
(%2)</translation>
    </message>
    <message id="core.error.fileAccessError">
        <source>The file could not be read or written.</source>
        <translation>The file could not be read or written.</translation>
    </message>
    <message id="core.error.fileAccessError.read">
        <source>"%1" could not be opened: %2</source>
        <translation>"%1" could not be opened: %2</translation>
    </message>
    <message id="core.error.fileAccessError.write">
        <source>"%1" could not be saved: %2</source>
        <translation>"%1" could not be saved: %2</translation>
    </message>
    <message id="core.error.backupFailed">
        <source>The backup of the keyboard's configuration could not be made, so nothing was written.</source>
        <translation>The backup of the keyboard's configuration could not be made, so nothing was written.</translation>
    </message>
    <message id="core.error.hidrawPermissionDenied">
        <source>No permission to open the keyboard device %1.
Install the udev rule that gives the logged-in user access to it, then reconnect the keyboard:
%2</source>
        <translation>No permission to open the keyboard device %1.
Install the udev rule that gives the logged-in user access to it, then reconnect the keyboard:
%2</translation>
    </message>
    <message id="core.error.hidDisconnected">
        <source>The keyboard was disconnected.</source>
        <translation>The keyboard was disconnected.</translation>
    </message>
    <message id="core.error.hidNoReason">
        <source>The HID library reported a failure without giving a reason.</source>
        <translation>The HID library reported a failure without giving a reason.</translation>
    </message>
    <message id="core.behaviors.bluetooth.help">
        <source>The bluetooth behavior allows management of various settings and states related to the bluetooth connection(s) between the keyboard and the host.
By default, Ruzedor supports five profiles for selecting which bonded host computer/laptop/keyboard should receive the keyboard input; many of the commands here operate on those profiles.</source>
        <translation>The bluetooth behavior allows management of various settings and states related to the bluetooth connection(s) between the keyboard and the host.
By default, Ruzedor supports five profiles for selecting which bonded host computer/laptop/keyboard should receive the keyboard input; many of the commands here operate on those profiles.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.clear">
        <source>Clear bond information between the keyboard and host for the selected profile.</source>
        <translation>Clear bond information between the keyboard and host for the selected profile.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.next">
        <source>Switch to the next profile, cycling through to the first one when the end is reached.</source>
        <translation>Switch to the next profile, cycling through to the first one when the end is reached.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.prev">
        <source>Switch to the previous profile, cycling through to the last one when the beginning is reached.</source>
        <translation>Switch to the previous profile, cycling through to the last one when the beginning is reached.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.select">
        <source>Select the 0-indexed profile by number; must include a number as an argument in the keymap to work correctly.</source>
        <translation>Select the 0-indexed profile by number; must include a number as an argument in the keymap to work correctly.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.clearAll">
        <source>Clear bond information between the keyboard and host for all profiles.</source>
        <translation>Clear bond information between the keyboard and host for all profiles.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.disconnect">
        <source>Disconnect from the 0-indexed profile by number, if it's currently connected and inactive; must include a number as an argument in the keymap to work correctly.</source>
        <translation>Disconnect from the 0-indexed profile by number, if it's currently connected and inactive; must include a number as an argument in the keymap to work correctly.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.clear">
        <source>Clear bond information between the keyboard and host for the selected profile.</source>
        <translation>Clear bond information between the keyboard and host for the selected profile.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.next">
        <source>Switch to the next bluetooth profile</source>
        <translation>Switch to the next bluetooth profile</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.prev">
        <source>Switch to the previous bluetooth profile</source>
        <translation>Switch to the previous bluetooth profile</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.select">
        <source>Select the bluetooth profile %1</source>
        <translation>Select the bluetooth profile %1</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.clearAll">
        <source>Clear bond information between the keyboard and host for all profiles.</source>
        <translation>Clear bond information between the keyboard and host for all profiles.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.disconnect">
        <source>Disconnect from the bluetooth profile %1</source>
        <translation>Disconnect from the bluetooth profile %1</translation>
    </message>
    <message id="core.behaviors.capsWord.help">
        <source>The caps word behavior behaves similar to a caps lock, but will automatically deactivate when any key not in a continue list is pressed, or if the caps word key is pressed again.</source>
        <translation>The caps word behavior behaves similar to a caps lock, but will automatically deactivate when any key not in a continue list is pressed, or if the caps word key is pressed again.</translation>
    </message>
    <message id="core.behaviors.capsWord.tooltip">
        <source>Similar to caps lock, but automatically deactivates when any key not in a continue list is pressed, or if the caps word key is pressed again.</source>
        <translation>Similar to caps lock, but automatically deactivates when any key not in a continue list is pressed, or if the caps word key is pressed again.</translation>
    </message>
    <message id="core.behaviors.graveEscape.help">
        <source>Esc normally, but ` when GUI isactive or ~ when Shift is active.</source>
        <translation>Esc normally, but ` when GUI isactive or ~ when Shift is active.</translation>
    </message>
    <message id="core.behaviors.graveEscape.tooltip">
        <source>Esc normally, but ` when GUI isactive or ~ when Shift is active.</source>
        <translation>Esc normally, but ` when GUI isactive or ~ when Shift is active.</translation>
    </message>
    <message id="core.behaviors.keyPress.help">
        <source>The key press behavior sends standard keycodes on press/release.</source>
        <translation>The key press behavior sends standard keycodes on press/release.</translation>
    </message>
    <message id="core.behaviors.keyRepeat.help">
        <source>The key repeat behavior when triggered will send whatever keycode was last sent/triggered.</source>
        <translation>The key repeat behavior when triggered will send whatever keycode was last sent/triggered.</translation>
    </message>
    <message id="core.behaviors.keyRepeat.tooltip">
        <source>Repeats last key pressed.</source>
        <translation>Repeats last key pressed.</translation>
    </message>
    <message id="core.behaviors.keyToggle.help">
        <source>The key toggle behavior toggles the press of a key. If the key is not currently pressed, key toggle will press it, holding it until the key toggle is pressed again or the key is released in some other way. If the key is currently pressed, key toggle will release it.

Example uses for key toggle include shift lock, or ALT-TAB window switching without holding down the ALT modifier.</source>
        <translation>The key toggle behavior toggles the press of a key. If the key is not currently pressed, key toggle will press it, holding it until the key toggle is pressed again or the key is released in some other way. If the key is currently pressed, key toggle will release it.

Example uses for key toggle include shift lock, or ALT-TAB window switching without holding down the ALT modifier.</translation>
    </message>
    <message id="core.behaviors.keyToggle.tooltip">
        <source>Toggles key press %1 .</source>
        <translation>Toggles key press %1 .</translation>
    </message>
    <message id="core.behaviors.layerTap.help">
        <source>The layer tap behavior enables a layer when a key is held, and outputs a keypress when the key is only tapped for a short time.</source>
        <translation>The layer tap behavior enables a layer when a key is held, and outputs a keypress when the key is only tapped for a short time.</translation>
    </message>
    <message id="core.behaviors.layerTap.tooltip">
        <source>%1 on tap, swich to layer %2 while held.</source>
        <translation>%1 on tap, swich to layer %2 while held.</translation>
    </message>
    <message id="core.behaviors.macro.help">
        <source>The macro behavior allows configuring a list of other behaviors to invoke when the macro is pressed and/or released.</source>
        <translation>The macro behavior allows configuring a list of other behaviors to invoke when the macro is pressed and/or released.</translation>
    </message>
    <message id="core.behaviors.macro.tooltip">
        <source>Execute macro %1 .</source>
        <translation>Execute macro %1 .</translation>
    </message>
    <message id="core.behaviors.modTap.help">
        <source>The mod tap behavior sends a different keypress, depending on whether it's held or tapped.

* If you hold the key for longer than 200ms, the first keycode ('mod') is sent.
* If you tap the key (release before 200ms), the second keycode ('tap') is sent.

If you press another key within the 200ms, the 'mod' behavior is also activated.</source>
        <translation>The mod tap behavior sends a different keypress, depending on whether it's held or tapped.

* If you hold the key for longer than 200ms, the first keycode ('mod') is sent.
* If you tap the key (release before 200ms), the second keycode ('tap') is sent.

If you press another key within the 200ms, the 'mod' behavior is also activated.</translation>
    </message>
    <message id="core.behaviors.modTap.tooltip">
        <source>%1 while held, %2 when tap.</source>
        <translation>%1 while held, %2 when tap.</translation>
    </message>
    <message id="core.behaviors.momentaryLayer.help">
        <source>The momentary layer behavior enables a layer while a certain key is pressed. Immediately upon activation of the key, the layer is enabled, and immediately upon release of the key, the layer is disabled again.</source>
        <translation>The momentary layer behavior enables a layer while a certain key is pressed. Immediately upon activation of the key, the layer is enabled, and immediately upon release of the key, the layer is disabled again.</translation>
    </message>
    <message id="core.behaviors.momentaryLayer.tooltip">
        <source>Turn on layer %1 while held.</source>
        <translation>Turn on layer %1 while held.</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.help">
        <source>Mouse emulation behaviors send mouse events.</source>
        <translation>Mouse emulation behaviors send mouse events.</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.leftClick">
        <source>Mouse emulation - left click</source>
        <translation>Mouse emulation - left click</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.rightClick">
        <source>Mouse emulation - right click</source>
        <translation>Mouse emulation - right click</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.middleClick">
        <source>Mouse emulation - middle click</source>
        <translation>Mouse emulation - middle click</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.mb4">
        <source>Mouse emulation - 'back' actions in most applications</source>
        <translation>Mouse emulation - 'back' actions in most applications</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.mb5">
        <source>Mouse emulation - 'forward' actions in most applications</source>
        <translation>Mouse emulation - 'forward' actions in most applications</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.leftClick">
        <source>Mouse left click</source>
        <translation>Mouse left click</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.rightClick">
        <source>Mouse right click</source>
        <translation>Mouse right click</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.middleClick">
        <source>Mouse middle click</source>
        <translation>Mouse middle click</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.mb4">
        <source>Mouse Button 4 ('back' actions in most applications)</source>
        <translation>Mouse Button 4 ('back' actions in most applications)</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.mb5">
        <source>Mouse Button 5 ('forward' actions in most applications)</source>
        <translation>Mouse Button 5 ('forward' actions in most applications)</translation>
    </message>
    <message id="core.behaviors.none.help">
        <source>The none behavior simply swallows and stops key position presses/releases, so they will not be passed down to the next active layer in the stack.</source>
        <translation>The none behavior simply swallows and stops key position presses/releases, so they will not be passed down to the next active layer in the stack.</translation>
    </message>
    <message id="core.behaviors.none.tooltip">
        <source>Do nothing.</source>
        <translation>Do nothing.</translation>
    </message>
    <message id="core.behaviors.outputs.help">
        <source>The output behavior allows selecting whether keyboard output is sent to the USB or bluetooth connection when both are connected.
This allows connecting a keyboard to USB for power but outputting to a different device over bluetooth.</source>
        <translation>The output behavior allows selecting whether keyboard output is sent to the USB or bluetooth connection when both are connected.
This allows connecting a keyboard to USB for power but outputting to a different device over bluetooth.</translation>
    </message>
    <message id="core.behaviors.outputs.command.help.toggle">
        <source>Toggle between USB and BLE.</source>
        <translation>Toggle between USB and BLE.</translation>
    </message>
    <message id="core.behaviors.outputs.command.help.usb">
        <source>Prefer sending to USB.</source>
        <translation>Prefer sending to USB.</translation>
    </message>
    <message id="core.behaviors.outputs.command.help.ble">
        <source>Prefer sending to the current bluetooth profile.</source>
        <translation>Prefer sending to the current bluetooth profile.</translation>
    </message>
    <message id="core.behaviors.outputs.command.tooltip.toggle">
        <source>Toggle between USB and BLE.</source>
        <translation>Toggle between USB and BLE.</translation>
    </message>
    <message id="core.behaviors.outputs.command.tooltip.usb">
        <source>Prefer sending to USB.</source>
        <translation>Prefer sending to USB.</translation>
    </message>
    <message id="core.behaviors.outputs.command.tooltip.ble">
        <source>Prefer sending to the current bluetooth profile.</source>
        <translation>Prefer sending to the current bluetooth profile.</translation>
    </message>
    <message id="core.behaviors.toLayer.help">
        <source>The to layer behavior enables a layer and disables all other layers except the default layer.</source>
        <translation>The to layer behavior enables a layer and disables all other layers except the default layer.</translation>
    </message>
    <message id="core.behaviors.toLayer.tooltip">
        <source>Turn on layer %1 when pressed.</source>
        <translation>Turn on layer %1 when pressed.</translation>
    </message>
    <message id="core.behaviors.toggleLayer.help">
        <source>The toggle layer behavior enables a layer until the layer is manually disabled.</source>
        <translation>The toggle layer behavior enables a layer until the layer is manually disabled.</translation>
    </message>
    <message id="core.behaviors.toggleLayer.tooltip">
        <source>Toggle layer %1 on/off.</source>
        <translation>Toggle layer %1 on/off.</translation>
    </message>
    <message id="core.behaviors.transparent.help">
        <source>The transparent behavior simply ignores key position presses/releases, so they will be passed down to the next active layer in the stack.</source>
        <translation>The transparent behavior simply ignores key position presses/releases, so they will be passed down to the next active layer in the stack.</translation>
    </message>
    <message id="core.behaviors.transparent.tooltip">
        <source>Use the next non-transparent key.</source>
        <translation>Use the next non-transparent key.</translation>
    </message>
    <message id="rootNavigationPage.panel.home.title">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="rootNavigationPage.panel.keymap.title">
        <source>Keymap</source>
        <translation>Keymap</translation>
    </message>
    <message id="rootNavigationPage.panel.deviceConfig.title">
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message id="rootNavigationPage.panel.settings.title">
        <source>Application Settings</source>
        <translation>Application Settings</translation>
    </message>
    <message id="configLoadPage.button.loadFromFile">
        <source>Load from a backup file</source>
        <translation>Load from a backup file</translation>
    </message>
    <message id="configLoadPage.button.loadFromKeyboard">
        <source>Load from a keyboard</source>
        <translation>Load from a keyboard</translation>
    </message>
    <message id="configLoadPage.button.history">
        <source>History of backups…</source>
        <translation>History of backups…</translation>
    </message>
    <message id="configLoadPage.onlineStatus">
        <source>Connecting keyboard</source>
        <translation>Connecting keyboard</translation>
    </message>
    <message id="configLoadPage.warn.noRightUnit">
        <source>The right unit is not connected.</source>
        <translation>The right unit is not connected.</translation>
    </message>
    <message id="configLoadPage.warn.differVersion">
        <source>The firmware versions between the units are different.
Please update the firmware.</source>
        <translation>The firmware versions between the units are different.
Please update the firmware.</translation>
    </message>
    <message id="configLoadPage.unitVersion">
        <source>The firmware version of the %1 unit is %2 .</source>
        <translation>The firmware version of the %1 unit is %2 .</translation>
    </message>
    <message id="unitTile.version">
        <source>Firmware %1</source>
        <translation>Firmware %1</translation>
    </message>
    <message id="keymapCommandBar.upload.button">
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message id="keymapCommandBar.upload.tooltip">
        <source>Upload the keymap to the keyboard.</source>
        <translation>Upload the keymap to the keyboard.</translation>
    </message>
    <message id="keymapCommandBar.download.button">
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message id="keymapCommandBar.download.tooltip">
        <source>Download the keymap from the keyboard.</source>
        <translation>Download the keymap from the keyboard.</translation>
    </message>
    <message id="keymapCommandBar.undo.button">
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message id="keymapCommandBar.undo.tooltip.perTab">
        <source>Undo the last change on this tab (Ctrl+Z).</source>
        <translation>Undo the last change on this tab (Ctrl+Z).</translation>
    </message>
    <message id="keymapCommandBar.redo.button">
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message id="keymapCommandBar.redo.tooltip">
        <source>Redo the last undone change on this tab (Ctrl+Shift+Z or Ctrl+Y).</source>
        <translation>Redo the last undone change on this tab (Ctrl+Shift+Z or Ctrl+Y).</translation>
    </message>
    <message id="keymapCommandBar.clear.button">
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message id="keymapCommandBar.clear.tooltip">
        <source>Discard all changes.</source>
        <translation>Discard all changes.</translation>
    </message>
    <message id="keymapCommandBar.reset.button">
        <source>Manufacture Reset</source>
        <translation>Manufacture Reset</translation>
    </message>
    <message id="keymapCommandBar.reset.tooltip">
        <source>Reset to the default keymap.</source>
        <translation>Reset to the default keymap.</translation>
    </message>
    <message id="keymapCommandBar.dialog.button">
        <source>Manufacture Reset</source>
        <translation>Manufacture Reset</translation>
    </message>
    <message id="keymapCommandBar.dialog.content">
        <source>Reset the keymap of the currently connected keyboard to the initial factory defaults.</source>
        <translation>Reset the keymap of the currently connected keyboard to the initial factory defaults.</translation>
    </message>
    <message id="macroIndexSelectView.tooltip">
        <source>Edit macro %1 .</source>
        <translation>Edit macro %1 .</translation>
    </message>
    <message id="macroIndexSelectView.accessibleName">
        <source>Macro %1</source>
        <translation>Macro %1</translation>
    </message>
    <message id="macroIndexSelectView.listName">
        <source>Macros</source>
        <translation>Macros</translation>
    </message>
    <message id="macroEditorView.add.button">
        <source>Add Key</source>
        <translation>Add Key</translation>
    </message>
    <message id="macroEditorView.add.tooltip">
        <source>Add an empty Key Press.</source>
        <translation>Add an empty Key Press.</translation>
    </message>
    <message id="macroEditorView.stringSequence.button">
        <source>Add String Sequence</source>
        <translation>Add String Sequence</translation>
    </message>
    <message id="macroEditorView.stringSequence.tooltip">
        <source>Sets a macro from an input string.</source>
        <translation>Sets a macro from an input string.</translation>
    </message>
    <message id="macroEditorView.settings.button">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="macroEditorView.settings.tooltip">
        <source>Set the wait time and tap time.</source>
        <translation>Set the wait time and tap time.</translation>
    </message>
    <message id="editMacroString2bindingsDialog.label">
        <source>Create Key Press assignment list from string</source>
        <translation>Create Key Press assignment list from string</translation>
    </message>
    <message id="editMacroString2bindingsDialog.placeholder">
        <source>Type a message...</source>
        <translation>Type a message...</translation>
    </message>
    <message id="editMacroString2bindingsDialog.button.insert">
        <source>Insert to macro</source>
        <translation>Insert to macro</translation>
    </message>
    <message id="editMacroString2bindingsDialog.truncated">
        <source>Only the first %1 of these %2 key presses will be added: a macro holds at most %3 steps.</source>
        <translation>Only the first %1 of these %2 key presses will be added: a macro holds at most %3 steps.</translation>
    </message>
    <message id="editMacroString2bindingsDialog.untypable">
        <source>Left out, as the %1 keyboard layout cannot type them: %2</source>
        <translation>Left out, as the %1 keyboard layout cannot type them: %2</translation>
    </message>
    <message id="editMacroConfigDialog.title">
        <source>Macro Settings #%1</source>
        <translation>Macro Settings #%1</translation>
    </message>
    <message id="editMacroConfigDialog.defaultButton.label">
        <source>Set default values</source>
        <translation>Set default values</translation>
    </message>
    <message id="editMacroConfigDialog.waitTime.title">
        <source>Wait Time</source>
        <translation>Wait Time</translation>
    </message>
    <message id="editMacroConfigDialog.waitTime.description">
        <source>Set the delay time between key actions.</source>
        <translation>Set the delay time between key actions.</translation>
    </message>
    <message id="editMacroConfigDialog.waitTime.details">
        <source>Can be set between %1 ms and %2 ms.</source>
        <translation>Can be set between %1 ms and %2 ms.</translation>
    </message>
    <message id="editMacroConfigDialog.waitTime.label">
        <source>Wait time (milliseconds)</source>
        <translation>Wait time (milliseconds)</translation>
    </message>
    <message id="editMacroConfigDialog.tapTime.title">
        <source>Tap Time</source>
        <translation>Tap Time</translation>
    </message>
    <message id="editMacroConfigDialog.tapTime.description">
        <source>Set the tap time for key actions.</source>
        <translation>Set the tap time for key actions.</translation>
    </message>
    <message id="editMacroConfigDialog.tapTime.details">
        <source>Can be set between %1 ms and %2 ms.</source>
        <translation>Can be set between %1 ms and %2 ms.</translation>
    </message>
    <message id="editMacroConfigDialog.tapTime.label">
        <source>Tap time (milliseconds)</source>
        <translation>Tap time (milliseconds)</translation>
    </message>
    <message id="layerIndexSelectView.tooltip">
        <source>Edit layer %1 .</source>
        <translation>Edit layer %1 .</translation>
    </message>
    <message id="layerIndexSelectView.namedTooltip">
        <source>Edit layer %1: %2</source>
        <translation>Edit layer %1: %2</translation>
    </message>
    <message id="layerNames.title">
        <source>Layer %1: %2</source>
        <translation>Layer %1: %2</translation>
    </message>
    <message id="layerIndexSelectView.listName">
        <source>Layers</source>
        <translation>Layers</translation>
    </message>
    <message id="editDialog.title">
        <source>Key Action</source>
        <translation>Key Action</translation>
    </message>
    <message id="editDialog.undefinedWarning">
        <source>Please set the key action.</source>
        <translation>Please set the key action.</translation>
    </message>
    <message id="deviceConfigCommandBar.upload.button">
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message id="deviceConfigCommandBar.upload.tooltip">
        <source>Upload the settings to the keyboard.</source>
        <translation>Upload the settings to the keyboard.</translation>
    </message>
    <message id="deviceConfigCommandBar.download.button">
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message id="deviceConfigCommandBar.download.tooltip">
        <source>Download the settings from the keyboard.</source>
        <translation>Download the settings from the keyboard.</translation>
    </message>
    <message id="deviceConfigCommandBar.clear.button">
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message id="deviceConfigCommandBar.clear.tooltip">
        <source>Discard all changes.</source>
        <translation>Discard all changes.</translation>
    </message>
    <message id="deviceConfigCommandBar.reset.button">
        <source>Manufacture Reset</source>
        <translation>Manufacture Reset</translation>
    </message>
    <message id="deviceConfigCommandBar.reset.tooltip">
        <source>Reset to the default device settings.</source>
        <translation>Reset to the default device settings.</translation>
    </message>
    <message id="deviceConfigCommandBar.dialog.button">
        <source>Manufacture Reset</source>
        <translation>Manufacture Reset</translation>
    </message>
    <message id="deviceConfigCommandBar.dialog.content">
        <source>Reset the device settings of the currently connected keyboard to the initial factory defaults.</source>
        <translation>Reset the device settings of the currently connected keyboard to the initial factory defaults.</translation>
    </message>
    <message id="settingsSectionBattery.title">
        <source>Battery</source>
        <translation>Battery</translation>
    </message>
    <message id="settingsIdle.title">
        <source>Idle</source>
        <translation>Idle</translation>
    </message>
    <message id="settingsIdle.description">
        <source>The feature that the keyboard enters the idle state after a certain period of inactivity.
In the idle state, the LED brightness is reduced to save battery power.</source>
        <translation>The feature that the keyboard enters the idle state after a certain period of inactivity.
In the idle state, the LED brightness is reduced to save battery power.</translation>
    </message>
    <message id="settingsIdle.label">
        <source>Idle time (seconds)</source>
        <translation>Idle time (seconds)</translation>
    </message>
    <message id="settingsSleep.title">
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message id="settingsSleep.description">
        <source>The feature that the keyboard enters the sleep state after a certain period of inactivity.
You can wake up from the sleep state by pressing a key.</source>
        <translation>The feature that the keyboard enters the sleep state after a certain period of inactivity.
You can wake up from the sleep state by pressing a key.</translation>
    </message>
    <message id="settingsSleep.label">
        <source>Sleep time (seconds)</source>
        <translation>Sleep time (seconds)</translation>
    </message>
    <message id="settingsAutoSleep.title">
        <source>Auto sleep on host shutdown</source>
        <translation>Auto sleep on host shutdown</translation>
    </message>
    <message id="settingsAutoSleep.description">
        <source>The feature that automatically sleeps according to the host shutdown.
After a certain period of time has elapsed (3 minutes for the left unit, 30 seconds for the right unit) after the Bluetooth connection is disconnected, the keyboard will automatically sleep.
This feature will be forcibly turned on regardless of the above sleep function after firmware version v1.2.3.</source>
        <translation>The feature that automatically sleeps according to the host shutdown.
After a certain period of time has elapsed (3 minutes for the left unit, 30 seconds for the right unit) after the Bluetooth connection is disconnected, the keyboard will automatically sleep.
This feature will be forcibly turned on regardless of the above sleep function after firmware version v1.2.3.</translation>
    </message>
    <message id="settingsAppKeyboard.title">
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message id="settingsAppKeyboard.layout.title">
        <source>Keyboard Layout</source>
        <translation>Keyboard Layout</translation>
    </message>
    <message id="settingsAppKeyboard.layout.other">
        <source>Other layout…</source>
        <translation>Other layout…</translation>
    </message>
    <message id="settingsAppKeyboard.layout.listTitle">
        <source>Keyboard layouts of this computer</source>
        <translation>Keyboard layouts of this computer</translation>
    </message>
    <message id="settingsAppKeyboard.layout.search">
        <source>Search by name or language...</source>
        <translation>Search by name or language...</translation>
    </message>
    <message id="settingsAppKeyboard.layout.description">
        <source>Set the key symbol notation for each country language.
This setting only affects the notation on the tool. The key codes sent to the host will not change.</source>
        <translation>Set the key symbol notation for each country language.
This setting only affects the notation on the tool. The key codes sent to the host will not change.</translation>
    </message>
    <message id="settingsAppKeyboard.platform.title">
        <source>Key Notation</source>
        <translation>Key Notation</translation>
    </message>
    <message id="settingsAppKeyboard.platform.description">
        <source>Set the key symbol notation for Windows/macOS.
This setting only affects the notation on the tool. The key codes sent to the host will not change.</source>
        <translation>Set the key symbol notation for Windows/macOS.
This setting only affects the notation on the tool. The key codes sent to the host will not change.</translation>
    </message>
    <message id="settingsTheme.title">
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message id="settingsTheme.colorMode.title">
        <source>Color Mode</source>
        <translation>Color Mode</translation>
    </message>
    <message id="settingsTheme.accentColor.title">
        <source>Accent Color</source>
        <translation>Accent Color</translation>
    </message>
    <message id="themeMode.system">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="themeMode.light">
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message id="themeMode.dark">
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message id="accentColorMode.system">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="accentColorMode.manual">
        <source>User Setting</source>
        <translation>User Setting</translation>
    </message>
    <message id="settingsApplication.title">
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message id="settingsApplication.locale.title">
        <source>Locale</source>
        <translation>Locale</translation>
    </message>
    <message id="applicationInfomation.title">
        <source>Application Information</source>
        <translation>Application Information</translation>
    </message>
    <message id="applicationInfomation.version.title">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="applicationInfomation.license.title">
        <source>Licenses</source>
        <translation>Licenses</translation>
    </message>
    <message id="globalActionMenu.file.label">
        <source>File</source>
        <translation>File</translation>
    </message>
    <message id="globalActionMenu.save.label">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="globalActionMenu.save.tooltip">
        <source>Save all settings being edited to a file.</source>
        <translation>Save all settings being edited to a file.</translation>
    </message>
    <message id="globalActionMenu.open.label">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="globalActionMenu.open.tooltip">
        <source>Restore all settings from a saved file.</source>
        <translation>Restore all settings from a saved file.</translation>
    </message>
    <message id="globalActionMenu.history.label">
        <source>History</source>
        <translation>History</translation>
    </message>
    <message id="globalActionMenu.history.tooltip">
        <source>Open one of the backups saved before each upload and reset.</source>
        <translation>Open one of the backups saved before each upload and reset.</translation>
    </message>
    <message id="globalActionMenu.keyboard.label">
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message id="globalActionMenu.keyboard.upload.label">
        <source>Upload All</source>
        <translation>Upload All</translation>
    </message>
    <message id="globalActionMenu.keyboard.upload.tooltip">
        <source>Upload all settings being edited to the keyboard.</source>
        <translation>Upload all settings being edited to the keyboard.</translation>
    </message>
    <message id="globalActionMenu.keyboard.upload.dialog.button">
        <source>Upload All</source>
        <translation>Upload All</translation>
    </message>
    <message id="globalActionMenu.keyboard.upload.dialog.content">
        <source>Upload all settings being edited to the connected keyboard.</source>
        <translation>Upload all settings being edited to the connected keyboard.</translation>
    </message>
    <message id="globalActionMenu.keyboard.download.label">
        <source>Download All</source>
        <translation>Download All</translation>
    </message>
    <message id="globalActionMenu.keyboard.download.tooltip">
        <source>Download all settings from the keyboard.</source>
        <translation>Download all settings from the keyboard.</translation>
    </message>
    <message id="globalActionMenu.keyboard.download.dialog.button">
        <source>Download All</source>
        <translation>Download All</translation>
    </message>
    <message id="globalActionMenu.keyboard.download.dialog.content">
        <source>Download all settings from the connected keyboard.</source>
        <translation>Download all settings from the connected keyboard.</translation>
    </message>
    <message id="globalActionMenu.keyboard.reset.label">
        <source>Reset All</source>
        <translation>Reset All</translation>
    </message>
    <message id="globalActionMenu.keyboard.reset.tooltip">
        <source>Reset all settings of the keyboard to the initial factory defaults.</source>
        <translation>Reset all settings of the keyboard to the initial factory defaults.</translation>
    </message>
    <message id="globalActionMenu.keyboard.reset.dialog.button">
        <source>Reset All</source>
        <translation>Reset All</translation>
    </message>
    <message id="globalActionMenu.keyboard.reset.dialog.content">
        <source>Reset all settings of the connected keyboard to the initial factory defaults.</source>
        <translation>Reset all settings of the connected keyboard to the initial factory defaults.</translation>
    </message>
    <message id="aboutDialog.title">
        <source>About Ruzedor Tool</source>
        <translation>About Ruzedor Tool</translation>
    </message>
    <message id="aboutDialog.content">
        <source>release note, license, etc.</source>
        <translation>release note, license, etc.</translation>
    </message>
    <message id="shell.infoBar.success">
        <source>Success!</source>
        <translation>Success!</translation>
    </message>
    <message id="shell.document.notOpened.title">
        <source>No application could open the document</source>
        <translation>No application could open the document</translation>
    </message>
    <message id="shell.document.notOpened.content">
        <source>You can open it yourself: %1</source>
        <translation>You can open it yourself: %1</translation>
    </message>
    <message id="shell.close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="shell.busy.progress">
        <source>%1 of %2 commands</source>
        <translation>%1 of %2 commands</translation>
    </message>
    <message id="shell.startup.initializing">
        <source>init applicaiton ...</source>
        <translation>init applicaiton ...</translation>
    </message>
    <message id="shell.startup.retry">
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message id="shell.window.minimize">
        <source>Minimize</source>
        <translation>Minimize</translation>
    </message>
    <message id="shell.window.maximize">
        <source>Maximize</source>
        <translation>Maximize</translation>
    </message>
    <message id="shell.window.restore">
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message id="shell.window.close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="shell.globalMenu.button">
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message id="shell.virtualKeyboard.title">
        <source>Ruzedor Tool - virtual keyboard (%1)</source>
        <translation>Ruzedor Tool - virtual keyboard (%1)</translation>
    </message>
    <message id="configLoadPage.title">
        <source>RUZEDOR TOOL</source>
        <translation>RUZEDOR TOOL</translation>
    </message>
    <message id="configLoadPage.refresh.tooltip">
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="deviceConfigPage.title">
        <source>DEVICE CONFIG</source>
        <translation>DEVICE CONFIG</translation>
    </message>
    <message id="settingsPage.title">
        <source>APPLICATION SETTINGS</source>
        <translation>APPLICATION SETTINGS</translation>
    </message>
    <message id="settingsTheme.accentColor.swatch">
        <source>Accent color in use</source>
        <translation>Accent color in use</translation>
    </message>
    <message id="accentColor.yellow">
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
    <message id="accentColor.orange">
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message id="accentColor.red">
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message id="accentColor.magenta">
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message id="accentColor.purple">
        <source>Purple</source>
        <translation>Purple</translation>
    </message>
    <message id="accentColor.blue">
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message id="accentColor.teal">
        <source>Teal</source>
        <translation>Teal</translation>
    </message>
    <message id="accentColor.green">
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message id="licensesPage.component">
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message id="keymapPage.title">
        <source>KEYMAP</source>
        <translation>KEYMAP</translation>
    </message>
    <message id="keymapPage.tab.layer">
        <source>LAYER</source>
        <translation>LAYER</translation>
    </message>
    <message id="keymapPage.tab.macro">
        <source>MACRO</source>
        <translation>MACRO</translation>
    </message>
    <message id="keyPalette.category.iso">
        <source>ISO/JIS</source>
        <translation>ISO/JIS</translation>
    </message>
    <message id="keyPalette.category.quantum">
        <source>Quantum</source>
        <translation>Quantum</translation>
    </message>
    <message id="keyPalette.category.keyboard">
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message id="keyPressCapture.prompt">
        <source>Press a key…</source>
        <translation>Press a key…</translation>
    </message>
    <message id="keyPressCapture.button">
        <source>Press a key</source>
        <translation>Press a key</translation>
    </message>
    <message id="keyPressCapture.button.tooltip">
        <source>Press a key on your keyboard to pick it (%1)</source>
        <translation>Press a key on your keyboard to pick it (%1)</translation>
    </message>
    <message id="keyPressCapture.unmapped">
        <source>No key code for this key</source>
        <translation>No key code for this key</translation>
    </message>
    <message id="autoAdvanceBar.button">
        <source>Bind by typing</source>
        <translation>Bind by typing</translation>
    </message>
    <message id="autoAdvanceBar.button.tooltip">
        <source>Press keys on your keyboard to bind them to the keys of the picture in turn, from the focused key on (%1)</source>
        <translation>Press keys on your keyboard to bind them to the keys of the picture in turn, from the focused key on (%1)</translation>
    </message>
    <message id="autoAdvanceBar.hint">
        <source>Press keys to bind them to the keys in turn; Esc to stop</source>
        <translation>Press keys to bind them to the keys in turn; Esc to stop</translation>
    </message>
    <message id="parameterEditors.keyCode.title">
        <source>Key code</source>
        <translation>Key code</translation>
    </message>
    <message id="parameterEditors.keyCode.placeholder">
        <source>Type a Keycode</source>
        <translation>Type a Keycode</translation>
    </message>
    <message id="parameterEditors.modKey.title">
        <source>Mod Keycode</source>
        <translation>Mod Keycode</translation>
    </message>
    <message id="parameterEditors.modKey.placeholder">
        <source>Type a Mod Keycode</source>
        <translation>Type a Mod Keycode</translation>
    </message>
    <message id="parameterEditors.tapKey.title">
        <source>Tap Keycode</source>
        <translation>Tap Keycode</translation>
    </message>
    <message id="parameterEditors.tapKey.placeholder">
        <source>Type a Tap Keycode</source>
        <translation>Type a Tap Keycode</translation>
    </message>
    <message id="parameterEditors.layer.title">
        <source>Layer</source>
        <translation>Layer</translation>
    </message>
    <message id="parameterEditors.layer.placeholder">
        <source>Select layer number</source>
        <translation>Select layer number</translation>
    </message>
    <message id="parameterEditors.macro.title">
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message id="parameterEditors.macro.placeholder">
        <source>Select macro number</source>
        <translation>Select macro number</translation>
    </message>
    <message id="parameterEditors.command.title">
        <source>Command</source>
        <translation>Command</translation>
    </message>
    <message id="parameterEditors.profile.title">
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message id="parameterEditors.profile.placeholder">
        <source>Select profile number</source>
        <translation>Select profile number</translation>
    </message>
    <message id="modifierSelector.title">
        <source>Select Modifiers</source>
        <translation>Select Modifiers</translation>
    </message>
    <message id="modifierSelector.leftCtrl">
        <source>Left Ctrl</source>
        <translation>Left Ctrl</translation>
    </message>
    <message id="modifierSelector.leftShift">
        <source>Left Shift</source>
        <translation>Left Shift</translation>
    </message>
    <message id="modifierSelector.leftAlt">
        <source>Left Alt</source>
        <translation>Left Alt</translation>
    </message>
    <message id="modifierSelector.leftGui">
        <source>Left Gui</source>
        <translation>Left Gui</translation>
    </message>
    <message id="modifierSelector.rightCtrl">
        <source>Right Ctrl</source>
        <translation>Right Ctrl</translation>
    </message>
    <message id="modifierSelector.rightShift">
        <source>Right Shift</source>
        <translation>Right Shift</translation>
    </message>
    <message id="modifierSelector.rightAlt">
        <source>Right Alt</source>
        <translation>Right Alt</translation>
    </message>
    <message id="modifierSelector.rightGui">
        <source>Right Gui</source>
        <translation>Right Gui</translation>
    </message>
    <message id="settingsTheme.language.title">
        <source>Interface Language</source>
        <translation>Interface Language</translation>
    </message>
    <message id="settingsTheme.language.system">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="keymapCommandBar.compare.button">
        <source>Compare with file…</source>
        <translation>Compare with file…</translation>
    </message>
    <message id="keymapCommandBar.compare.tooltip">
        <source>Mark the keys that differ from a configuration file.</source>
        <translation>Mark the keys that differ from a configuration file.</translation>
    </message>
    <message id="keymapCommandBar.dismissComparison.button">
        <source>Dismiss comparison</source>
        <translation>Dismiss comparison</translation>
    </message>
    <message id="keymapCommandBar.dismissComparison.tooltip">
        <source>Stop marking the keys that differ from the file.</source>
        <translation>Stop marking the keys that differ from the file.</translation>
    </message>
    <message id="editDialog.otherPlaces.none">
        <source>Not used on other keys</source>
        <translation>Not used on other keys</translation>
    </message>
    <message id="editDialog.otherPlaces.layer">
        <source>layer %1</source>
        <translation>layer %1</translation>
    </message>
    <message id="editDialog.otherPlaces.layerKeys">
        <source>layer %1 (%2×)</source>
        <translation>layer %1 (%2×)</translation>
    </message>
    <message id="editDialog.otherPlaces.separator">
        <source>, </source>
        <translation>, </translation>
    </message>
    <message id="editDialog.otherPlaces.also">
        <source>Also on %1</source>
        <translation>Also on %1</translation>
    </message>
    <message id="cheatSheet.layerTitle">
        <source>Layer %1</source>
        <translation>Layer %1</translation>
    </message>
    <message id="cheatSheet.macrosHeading">
        <source>Macros</source>
        <translation>Macros</translation>
    </message>
    <message id="cheatSheet.macroTitle">
        <source>Macro %1</source>
        <translation>Macro %1</translation>
    </message>
    <message id="cheatSheet.documentTitle">
        <source>Keymap cheat sheet</source>
        <translation>Keymap cheat sheet</translation>
    </message>
    <message id="cheatSheet.error.format">
        <source>“%1” is not a PDF, SVG or PNG file name.</source>
        <translation>“%1” is not a PDF, SVG or PNG file name.</translation>
    </message>
    <message id="cheatSheet.error.write">
        <source>Could not write “%1”: %2</source>
        <translation>Could not write “%1”: %2</translation>
    </message>
    <message id="keymapCommandBar.export.button">
        <source>Export layers…</source>
        <translation>Export layers…</translation>
    </message>
    <message id="keymapCommandBar.export.tooltip">
        <source>Write the layers as a cheat sheet: PDF, SVG or PNG.</source>
        <translation>Write the layers as a cheat sheet: PDF, SVG or PNG.</translation>
    </message>
    <message id="keymapCommandBar.print.button">
        <source>Print…</source>
        <translation>Print…</translation>
    </message>
    <message id="keymapCommandBar.print.tooltip">
        <source>Print the layers as a cheat sheet, one page per layer.</source>
        <translation>Print the layers as a cheat sheet, one page per layer.</translation>
    </message>
    <message id="keymapCommandBar.changes.button">
        <source>What changed</source>
        <translation>What changed</translation>
    </message>
    <message id="keymapCommandBar.changes.tooltip">
        <source>Mark the keys edited but not yet uploaded, and the keys that differ from the factory keymap.</source>
        <translation>Mark the keys edited but not yet uploaded, and the keys that differ from the factory keymap.</translation>
    </message>
    <message id="keymapCommandBar.overview.button">
        <source>All layers</source>
        <translation>All layers</translation>
    </message>
    <message id="keymapCommandBar.overview.tooltip">
        <source>Show every layer at once; pick one to edit it.</source>
        <translation>Show every layer at once; pick one to edit it.</translation>
    </message>
    <message id="keymapExport.dialog.title">
        <source>Export layers</source>
        <translation>Export layers</translation>
    </message>
    <message id="keymapExport.dialog.content">
        <source>Write a cheat sheet of the keymap as shown, with its unsaved edits: one page per layer with the macros its keys run.</source>
        <translation>Write a cheat sheet of the keymap as shown, with its unsaved edits: one page per layer with the macros its keys run.</translation>
    </message>
    <message id="keymapExport.dialog.export">
        <source>Export…</source>
        <translation>Export…</translation>
    </message>
    <message id="keymapExport.dialog.allLayers">
        <source>All layers</source>
        <translation>All layers</translation>
    </message>
    <message id="keymapExport.dialog.shownLayer">
        <source>Shown layer</source>
        <translation>Shown layer</translation>
    </message>
    <message id="keymapExport.dialog.darkCaps">
        <source>Dark key caps, as on screen</source>
        <translation>Dark key caps, as on screen</translation>
    </message>
    <message id="keymapExport.dialog.blankLayers">
        <source>Blank layers too (every key transparent or none)</source>
        <translation>Blank layers too (every key transparent or none)</translation>
    </message>
    <message id="keymapExport.print.tab">
        <source>Cheat sheet</source>
        <translation>Cheat sheet</translation>
    </message>
    <message id="keymapExport.type.pdf">
        <source>PDF document</source>
        <translation>PDF document</translation>
    </message>
    <message id="keymapExport.type.svg">
        <source>SVG picture</source>
        <translation>SVG picture</translation>
    </message>
    <message id="keymapExport.type.png">
        <source>PNG picture</source>
        <translation>PNG picture</translation>
    </message>
    <message id="keymapExport.suggestedName">
        <source>keymap.pdf</source>
        <translation>keymap.pdf</translation>
    </message>
    <message id="keymapExport.written">
        <source>Wrote the cheat sheet to “%1”.</source>
        <translation>Wrote the cheat sheet to “%1”.</translation>
    </message>
    <message id="keymapExport.failed">
        <source>The cheat sheet was not written</source>
        <translation>The cheat sheet was not written</translation>
    </message>
    <message id="keymapExport.everyLayerBlank">
        <source>Every layer is blank: all its keys are transparent or none. Tick “Blank layers too” to write them anyway.</source>
        <translation>Every layer is blank: all its keys are transparent or none. Tick “Blank layers too” to write them anyway.</translation>
    </message>
    <message id="keymapExport.printError">
        <source>The printer reported an error.</source>
        <translation>The printer reported an error.</translation>
    </message>
    <message id="core.error.wantedDeviceMissing">
        <source>No keyboard with the path or serial number &quot;%1&quot; is connected.</source>
        <translation>No keyboard with the path or serial number &quot;%1&quot; is connected.</translation>
    </message>
    <message id="cli.list.noKeyboard">
        <source>No keyboard is connected.</source>
        <translation>No keyboard is connected.</translation>
    </message>
    <message id="configLoadPage.keyboardInUse">
        <source>Keyboard in use: %1</source>
        <translation>Keyboard in use: %1</translation>
    </message>
    <message id="configLoadPage.keyboardChooser.placeholder">
        <source>Several keyboards are connected: choose one</source>
        <translation>Several keyboards are connected: choose one</translation>
    </message>
    <message id="configLoadPage.keyboardChooser.accessibleName">
        <source>Keyboard to talk to</source>
        <translation>Keyboard to talk to</translation>
    </message>
    <message id="repairs.place.layerKey">
        <source>layer %1, key %2</source>
        <translation>layer %1, key %2</translation>
    </message>
    <message id="repairs.place.layerKeyWithLegend">
        <source>layer %1, key %2 (%3)</source>
        <translation>layer %1, key %2 (%3)</translation>
    </message>
    <message id="repairs.place.macroStep">
        <source>macro %1, step %2</source>
        <translation>macro %1, step %2</translation>
    </message>
    <message id="repairs.place.macroTapTime">
        <source>macro %1, tap time</source>
        <translation>macro %1, tap time</translation>
    </message>
    <message id="repairs.place.macroWaitTime">
        <source>macro %1, wait time</source>
        <translation>macro %1, wait time</translation>
    </message>
    <message id="repairs.place.macroLength">
        <source>macro %1, number of steps</source>
        <translation>macro %1, number of steps</translation>
    </message>
    <message id="repairs.place.idleTime">
        <source>idle time</source>
        <translation>idle time</translation>
    </message>
    <message id="repairs.place.sleepTime">
        <source>sleep time</source>
        <translation>sleep time</translation>
    </message>
    <message id="repairs.reason.unsupportedKind">
        <source>the keyboard cannot do this action here</source>
        <translation>the keyboard cannot do this action here</translation>
    </message>
    <message id="repairs.reason.unknownKey">
        <source>the key code is unknown</source>
        <translation>the key code is unknown</translation>
    </message>
    <message id="repairs.reason.noSuchLayer">
        <source>the layer does not exist</source>
        <translation>the layer does not exist</translation>
    </message>
    <message id="repairs.reason.noSuchMacro">
        <source>the macro does not exist</source>
        <translation>the macro does not exist</translation>
    </message>
    <message id="repairs.reason.noSuchProfile">
        <source>the Bluetooth profile does not exist</source>
        <translation>the Bluetooth profile does not exist</translation>
    </message>
    <message id="repairs.reason.timeOutOfRange">
        <source>the time is out of range</source>
        <translation>the time is out of range</translation>
    </message>
    <message id="repairs.reason.tooManySteps">
        <source>a macro holds at most %1 steps</source>
        <translation>a macro holds at most %1 steps</translation>
    </message>
    <message id="repairs.fix.unsupportedKind">
        <source>Choose another action or remove it.</source>
        <translation>Choose another action or remove it.</translation>
    </message>
    <message id="repairs.fix.unknownKey">
        <source>Choose a key or remove it.</source>
        <translation>Choose a key or remove it.</translation>
    </message>
    <message id="repairs.fix.noSuchLayer">
        <source>Choose a layer from 0 to %1.</source>
        <translation>Choose a layer from 0 to %1.</translation>
    </message>
    <message id="repairs.fix.noSuchMacro">
        <source>Choose a macro from 0 to %1.</source>
        <translation>Choose a macro from 0 to %1.</translation>
    </message>
    <message id="repairs.fix.noSuchProfile">
        <source>Choose a profile from 0 to %1.</source>
        <translation>Choose a profile from 0 to %1.</translation>
    </message>
    <message id="repairs.fix.timeOutOfRange">
        <source>Choose a time from %1 ms to %2 ms.</source>
        <translation>Choose a time from %1 ms to %2 ms.</translation>
    </message>
    <message id="repairs.fix.tooManySteps">
        <source>Remove steps.</source>
        <translation>Remove steps.</translation>
    </message>
    <message id="repairs.line">
        <source>%1: %2 → %3: %4</source>
        <translation>%1: %2 → %3: %4</translation>
    </message>
    <message id="repairs.value.seconds">
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message id="repairs.value.milliseconds">
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message id="repairs.value.unknownKey">
        <source>unknown key code %1</source>
        <translation>unknown key code %1</translation>
    </message>
    <message id="repairs.refusedBinding">
        <source>%1 (%2): %3. %4</source>
        <translation>%1 (%2): %3. %4</translation>
    </message>
    <message id="repairs.list.accessibleName">
        <source>Repaired values</source>
        <translation>Repaired values</translation>
    </message>
    <message id="repairs.infoBar.title">
        <source>Some values were repaired</source>
        <translation>Some values were repaired</translation>
    </message>
    <message id="repairs.infoBar.content">
        <source>What was read cannot all be written back as it is; the tool changed these values:</source>
        <translation>What was read cannot all be written back as it is; the tool changed these values:</translation>
    </message>
    <message id="macroEditorView.incompleteStep.tooltip">
        <source>Incomplete step: %1. %2</source>
        <translation>Incomplete step: %1. %2</translation>
    </message>
    <message id="repairs.upload.note" numerus="yes">
        <source>This configuration was repaired when it was read: %n value(s) will be uploaded as repaired, not as they were read.</source>
        <translation>
            <numerusform>This configuration was repaired when it was read: %n value will be uploaded as repaired, not as it was read.</numerusform>
            <numerusform>This configuration was repaired when it was read: %n values will be uploaded as repaired, not as they were read.</numerusform>
        </translation>
    </message>
    <message id="core.error.writeInterrupted">
        <source>The write to the keyboard was cut off: the keyboard may now hold a half-written configuration.</source>
        <translation>The write to the keyboard was cut off: the keyboard may now hold a half-written configuration.</translation>
    </message>
    <message id="progress.phase.reading">
        <source>Reading the keyboard: %1 of %2 commands</source>
        <translation>Reading the keyboard: %1 of %2 commands</translation>
    </message>
    <message id="progress.phase.writing">
        <source>Writing to the keyboard: %1 of %2 commands</source>
        <translation>Writing to the keyboard: %1 of %2 commands</translation>
    </message>
    <message id="progress.phase.storing">
        <source>Waiting for the keyboard to store the settings…</source>
        <translation>Waiting for the keyboard to store the settings…</translation>
    </message>
    <message id="progress.phase.readingBack">
        <source>Reading back what the keyboard stored: %1 of %2 commands</source>
        <translation>Reading back what the keyboard stored: %1 of %2 commands</translation>
    </message>
    <message id="shell.infoBar.openNotOnKeyboard.title">
        <source>The configuration is open. It is not on the keyboard yet.</source>
        <translation>The configuration is open. It is not on the keyboard yet.</translation>
    </message>
    <message id="shell.infoBar.openNotOnKeyboard.content">
        <source>Upload it to write it to the keyboard.</source>
        <translation>Upload it to write it to the keyboard.</translation>
    </message>
    <message id="interruptedWrite.title">
        <source>The keyboard may hold a half-written configuration</source>
        <translation>The keyboard may hold a half-written configuration</translation>
    </message>
    <message id="interruptedWrite.content.withBackup">
        <source>Connect the keyboard again, then write again, or restore the backup made before this write.</source>
        <translation>Connect the keyboard again, then write again, or restore the backup made before this write.</translation>
    </message>
    <message id="interruptedWrite.content.withoutBackup">
        <source>Connect the keyboard again, then write again.</source>
        <translation>Connect the keyboard again, then write again.</translation>
    </message>
    <message id="interruptedWrite.writeAgain">
        <source>Write again</source>
        <translation>Write again</translation>
    </message>
    <message id="interruptedWrite.restore">
        <source>Restore backup</source>
        <translation>Restore backup</translation>
    </message>
    <message id="interruptedWrite.later">
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message id="history.restore">
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message id="history.restore.tooltip">
        <source>Write this backup to the connected keyboard.</source>
        <translation>Write this backup to the connected keyboard.</translation>
    </message>
    <message id="history.restore.dialog.content">
        <source>Write this backup to the connected keyboard? What the keyboard holds now is backed up first.</source>
        <translation>Write this backup to the connected keyboard? What the keyboard holds now is backed up first.</translation>
    </message>
    <message id="history.compare">
        <source>Compare</source>
        <translation>Compare</translation>
    </message>
    <message id="history.compare.tooltip">
        <source>Show the keymap being edited against this backup.</source>
        <translation>Show the keymap being edited against this backup.</translation>
    </message>
    <message id="upload.otherKeyboard.question">
        <source>Loaded from %1; write it to %2?</source>
        <translation>Loaded from %1; write it to %2?</translation>
    </message>
    <message id="history.keyboards.tooltip">
        <source>Show the backups of one keyboard only.</source>
        <translation>Show the backups of one keyboard only.</translation>
    </message>
    <message id="history.keyboards.all">
        <source>All keyboards</source>
        <translation>All keyboards</translation>
    </message>
    <message id="history.keyboards.unknown">
        <source>Keyboard not recorded</source>
        <translation>Keyboard not recorded</translation>
    </message>
    <message id="macroEditor.removeStep">
        <source>Remove step %1</source>
        <translation>Remove step %1</translation>
    </message>
    <message id="layersOverview.blankLayer">
        <source>%1 (blank)</source>
        <translation>%1 (blank)</translation>
    </message>
    <message id="layersOverview.hint">
        <source>Pick a layer to edit it. Blank layers only let presses through to the layers below.</source>
        <translation>Pick a layer to edit it. Blank layers only let presses through to the layers below.</translation>
    </message>
    <message id="keyCommands.copy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="keyCommands.cut">
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message id="keyCommands.paste">
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message id="keyCommands.clear">
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message id="keyCommands.clear.tip">
        <source>Make the key transparent: the layer below decides what it does.</source>
        <translation>Make the key transparent: the layer below decides what it does.</translation>
    </message>
    <message id="layerCommands.copyTo">
        <source>Copy layer %1 to</source>
        <translation>Copy layer %1 to</translation>
    </message>
    <message id="layerCommands.swapWith">
        <source>Swap layer %1 with</source>
        <translation>Swap layer %1 with</translation>
    </message>
    <message id="layerCommands.layer">
        <source>Layer %1</source>
        <translation>Layer %1</translation>
    </message>
    <message id="layerCommands.swapQuestion.title">
        <source>Swap layers</source>
        <translation>Swap layers</translation>
    </message>
    <message id="layerCommands.swapQuestion.content" numerus="yes">
        <source>%n layer key(s) lead to layer %1 or %2. Retarget them to follow the swap?</source>
        <translation>
            <numerusform>%n layer key leads to layer %1 or %2. Retarget it to follow the swap?</numerusform>
            <numerusform>%n layer keys lead to layer %1 or %2. Retarget them to follow the swap?</numerusform>
        </translation>
    </message>
    <message id="layerCommands.swapQuestion.retarget">
        <source>Retarget</source>
        <translation>Retarget</translation>
    </message>
    <message id="layerCommands.swapQuestion.keep">
        <source>Keep as they are</source>
        <translation>Keep as they are</translation>
    </message>
    <message id="macroRecorder.record.tooltip">
        <source>Type keys in this window to add them as steps; Esc stops.</source>
        <translation>Type keys in this window to add them as steps; Esc stops.</translation>
    </message>
    <message id="macroRecorder.waits">
        <source>Record waits</source>
        <translation>Record waits</translation>
    </message>
    <message id="macroRecorder.waits.tooltip">
        <source>Also add the pauses between the keys as wait times.</source>
        <translation>Also add the pauses between the keys as wait times.</translation>
    </message>
    <message id="macroRecorder.stop">
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message id="macroRecorder.record">
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message id="macroRecorder.full" numerus="yes">
        <source>The macro is full: recording stopped after %n step(s).</source>
        <translation>
            <numerusform>The macro is full: recording stopped after %n step.</numerusform>
            <numerusform>The macro is full: recording stopped after %n steps.</numerusform>
        </translation>
    </message>
    <message id="macroRecorder.done" numerus="yes">
        <source>Recorded %n step(s).</source>
        <translation>
            <numerusform>Recorded %n step.</numerusform>
            <numerusform>Recorded %n steps.</numerusform>
        </translation>
    </message>
    <message id="macroRecorder.recording" numerus="yes">
        <source>Recording: %n step(s). Type in this window; Esc or Stop ends it.</source>
        <translation>
            <numerusform>Recording: %n step. Type in this window; Esc or Stop ends it.</numerusform>
            <numerusform>Recording: %n steps. Type in this window; Esc or Stop ends it.</numerusform>
        </translation>
    </message>
    <message id="keyTesterPage.title">
        <source>KEY TESTER</source>
        <translation>KEY TESTER</translation>
    </message>
    <message id="keyTesterPage.accessibleName">
        <source>Key tester</source>
        <translation>Key tester</translation>
    </message>
    <message id="rootNavigationPage.panel.keyTester.title">
        <source>Key Tester</source>
        <translation>Key Tester</translation>
    </message>
    <message id="keyTesterPage.note">
        <source>Press keys on your keyboard while this window has the focus. The tool reads this window's key events only: nothing is captured from other programs.</source>
        <translation>Press keys on your keyboard while this window has the focus. The tool reads this window's key events only: nothing is captured from other programs.</translation>
    </message>
    <message id="keyTesterPage.layer">
        <source>Layer</source>
        <translation>Layer</translation>
    </message>
    <message id="keyTesterPage.reset">
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message id="keyTesterPage.held">
        <source>%1 — held %2 ms</source>
        <translation>%1 — held %2 ms</translation>
    </message>
    <message id="keyTesterPage.down">
        <source>%1 — down</source>
        <translation>%1 — down</translation>
    </message>
    <message id="keyTesterPage.notOnLayer">
        <source>%1 (not on this layer)</source>
        <translation>%1 (not on this layer)</translation>
    </message>
    <message id="keyTesterPage.chatter">
        <source>%1 — chatter: pressed again within %2 ms of its release</source>
        <translation>%1 — chatter: pressed again within %2 ms of its release</translation>
    </message>
    <message id="keyTesterPage.count">
        <source>%1 of %2 keys seen</source>
        <translation>%1 of %2 keys seen</translation>
    </message>
    <message id="macroRecorder.waits.unsupported">
        <source>This keyboard's macros have no wait steps: the macro's own wait time goes between the keys.</source>
        <translation>This keyboard's macros have no wait steps: the macro's own wait time goes between the keys.</translation>
    </message>
    <message id="layerKey.accessible.keyNumber">
        <source>number %1</source>
        <translation>number %1</translation>
    </message>
    <message id="layerKey.accessible.name">
        <source>Layer %1, key %2: %3</source>
        <translation>Layer %1, key %2: %3</translation>
    </message>
    <message id="layerKey.accessible.edited">
        <source>edited</source>
        <translation>edited</translation>
    </message>
    <message id="layerKey.accessible.differs">
        <source>differs from the file</source>
        <translation>differs from the file</translation>
    </message>
    <message id="layerKey.accessible.found">
        <source>found by the search</source>
        <translation>found by the search</translation>
    </message>
    <message id="marksLegend.text">
        <source>Marks, the first that applies: %1</source>
        <translation>Marks, the first that applies: %1</translation>
    </message>
    <message id="layerKey.accessible.undefined">
        <source>Undefined</source>
        <translation>Undefined</translation>
    </message>
    <message id="layerKey.accessible.tested">
        <source>tested</source>
        <translation>tested</translation>
    </message>
    <message id="layerKey.accessible.attention">
        <source>needs attention</source>
        <translation>needs attention</translation>
    </message>
    <message id="layerKey.accessible.pending">
        <source>not on the keyboard yet</source>
        <translation>not on the keyboard yet</translation>
    </message>
    <message id="layerKey.accessible.customized">
        <source>differs from the factory keymap</source>
        <translation>differs from the factory keymap</translation>
    </message>
    <message id="layerKey.accessible.separator">
        <source>, </source>
        <translation>, </translation>
    </message>
    <message id="layerPicture.accessibleName">
        <source>Keys of layer %1</source>
        <translation>Keys of layer %1</translation>
    </message>
    <message id="macroStep.accessibleName">
        <source>Step %1: %2</source>
        <translation>Step %1: %2</translation>
    </message>
    <message id="shell.navigation.accessibleName">
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message id="searchBox.glyph">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="searchBox.clear">
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message id="keyPalette.search.accessibleName">
        <source>Search the palette</source>
        <translation>Search the palette</translation>
    </message>
    <message id="keymapEditor.tabs.accessibleName">
        <source>Keymap editor</source>
        <translation>Keymap editor</translation>
    </message>
    <message id="keymapText.error.behavior">
        <source>unknown behavior '%1'; expected one of %2</source>
        <translation>unknown behavior '%1'; expected one of %2</translation>
    </message>
    <message id="keymapText.error.binding">
        <source>expected a binding such as &amp;kp A, found '%1'</source>
        <translation>expected a binding such as &amp;kp A, found '%1'</translation>
    </message>
    <message id="keymapText.error.brace">
        <source>'}' closes no block</source>
        <translation>'}' closes no block</translation>
    </message>
    <message id="keymapText.error.extraRow">
        <source>layer %1 has more rows than the keyboard's %2</source>
        <translation>layer %1 has more rows than the keyboard's %2</translation>
    </message>
    <message id="keymapText.error.form">
        <source>'%1' expects the form %2</source>
        <translation>'%1' expects the form %2</translation>
    </message>
    <message id="keymapText.error.keyName">
        <source>unknown key name '%1'; expected a name such as A, N1, SPACE or LC(C), or a usage such as 0x070004</source>
        <translation>unknown key name '%1'; expected a name such as A, N1, SPACE or LC(C), or a usage such as 0x070004</translation>
    </message>
    <message id="keymapText.error.keyNameClose">
        <source>unknown key name '%1'; did you mean %2?</source>
        <translation>unknown key name '%1'; did you mean %2?</translation>
    </message>
    <message id="keymapText.error.keyboard">
        <source>this file is for the keyboard '%1'; expected %2</source>
        <translation>this file is for the keyboard '%1'; expected %2</translation>
    </message>
    <message id="keymapText.error.layerNumber">
        <source>this keyboard has layers 0 to %2; '%1' is not one of them</source>
        <translation>this keyboard has layers 0 to %2; '%1' is not one of them</translation>
    </message>
    <message id="keymapText.error.macroLength">
        <source>macro %1 has more steps than the %2 the keyboard holds</source>
        <translation>macro %1 has more steps than the %2 the keyboard holds</translation>
    </message>
    <message id="keymapText.error.macroNumber">
        <source>this keyboard has macros 0 to %2; '%1' is not one of them</source>
        <translation>this keyboard has macros 0 to %2; '%1' is not one of them</translation>
    </message>
    <message id="keymapText.error.number">
        <source>'%1' is not a number from 0 to %2</source>
        <translation>'%1' is not a number from 0 to %2</translation>
    </message>
    <message id="keymapText.error.openQuote">
        <source>a text in quotes is not closed with '&quot;'</source>
        <translation>a text in quotes is not closed with '&quot;'</translation>
    </message>
    <message id="keymapText.error.range">
        <source>'%1' is not a number from %2 to %3</source>
        <translation>'%1' is not a number from %2 to %3</translation>
    </message>
    <message id="keymapText.error.rowCount">
        <source>layer %1 has %2 rows; the keyboard has %3</source>
        <translation>layer %1 has %2 rows; the keyboard has %3</translation>
    </message>
    <message id="keymapText.error.rowLength">
        <source>this row has %1 bindings; the keyboard has %2 keys in it</source>
        <translation>this row has %1 bindings; the keyboard has %2 keys in it</translation>
    </message>
    <message id="keymapText.error.statement">
        <source>expected 'keyboard NAME', 'layer N {', 'macro N {' or 'device {', found '%1'</source>
        <translation>expected 'keyboard NAME', 'layer N {', 'macro N {' or 'device {', found '%1'</translation>
    </message>
    <message id="keymapText.error.twice">
        <source>%1 is written twice</source>
        <translation>%1 is written twice</translation>
    </message>
    <message id="keymapText.error.unclosed">
        <source>the block opened here is not closed with '}'</source>
        <translation>the block opened here is not closed with '}'</translation>
    </message>
    <message id="core.configs.keymapTextTypeGroup.label">
        <source>Keymap Text</source>
        <translation>Keymap Text</translation>
    </message>
    <message id="language.name">
        <source>English</source>
        <translation>English</translation>
    </message>
</context>
</TS>
