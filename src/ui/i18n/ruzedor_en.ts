<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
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
</context>
</TS>
