<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name></name>
    <message id="commandBar.more.tooltip">
        <source>More commands</source>
        <translation>Weitere Befehle</translation>
    </message>
    <message id="common.widget.apply">
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message id="common.widget.cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="common.widget.on">
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message id="common.widget.off">
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message id="common.widget.yes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message id="common.widget.quit">
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message id="common.widget.left">
        <source>left</source>
        <translation>linken</translation>
    </message>
    <message id="common.widget.right">
        <source>right</source>
        <translation>rechten</translation>
    </message>
    <message id="common.widget.appQuit.title">
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message id="common.widget.appQuit.content">
        <source>Are you sure you want to quit the application?</source>
        <translation>Möchten Sie die Anwendung wirklich beenden?</translation>
    </message>
    <message id="common.widget.appQuitEdits.content">
        <source>These edits are neither uploaded to the keyboard nor saved to a file: %1.
Quit and lose the edits?</source>
        <translation>Diese Änderungen sind weder auf die Tastatur hochgeladen noch in einer Datei gespeichert: %1.
Beenden und die Änderungen verwerfen?</translation>
    </message>
    <message id="common.widget.appQuitEdits.button">
        <source>Quit and lose the edits</source>
        <translation>Beenden und Änderungen verwerfen</translation>
    </message>
    <message id="common.widget.appQuitEdits.save">
        <source>Save…</source>
        <translation>Speichern …</translation>
    </message>
    <message id="common.widget.pendingPart.keymap">
        <source>keymap</source>
        <translation>Tastenbelegung</translation>
    </message>
    <message id="common.widget.pendingPart.macros">
        <source>macros</source>
        <translation>Makros</translation>
    </message>
    <message id="common.widget.pendingPart.deviceConfig">
        <source>device settings</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message id="common.widget.pendingPart.separator">
        <source>, </source>
        <translation>, </translation>
    </message>
    <message id="common.widget.discardDialog.button">
        <source>Discard and reload</source>
        <translation>Verwerfen und neu laden</translation>
    </message>
    <message id="common.widget.discardDialog.content">
        <source>The state being edited will be discarded. Discard and reload?</source>
        <translation>Der bearbeitete Stand wird verworfen. Verwerfen und neu laden?</translation>
    </message>
    <message id="common.widget.discardEditsDialog.what">
        <source>These edits will be discarded: %1. Discard them?</source>
        <translation>Diese Änderungen werden verworfen: %1. Verwerfen?</translation>
    </message>
    <message id="common.widget.discardEditsDialog.keys" numerus="yes">
        <source>%n key(s)</source>
        <translation>
            <numerusform>%n Taste</numerusform>
            <numerusform>%n Tasten</numerusform>
        </translation>
    </message>
    <message id="common.widget.discardEditsDialog.macroSteps" numerus="yes">
        <source>%n macro step(s)</source>
        <translation>
            <numerusform>%n Makroschritt</numerusform>
            <numerusform>%n Makroschritte</numerusform>
        </translation>
    </message>
    <message id="common.widget.discardEditsDialog.macroTimes" numerus="yes">
        <source>%n macro time(s)</source>
        <translation>
            <numerusform>%n Makrozeit</numerusform>
            <numerusform>%n Makrozeiten</numerusform>
        </translation>
    </message>
    <message id="common.widget.discardEditsDialog.deviceSettings" numerus="yes">
        <source>%n device setting(s)</source>
        <translation>
            <numerusform>%n Geräteeinstellung</numerusform>
            <numerusform>%n Geräteeinstellungen</numerusform>
        </translation>
    </message>
    <message id="common.widget.discardEditsDialog.separator">
        <source>, </source>
        <translation>, </translation>
    </message>
    <message id="deviceConfigCommandBar.undo.button">
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message id="deviceConfigCommandBar.undo.tooltip">
        <source>Bring back the settings the last Discard dropped.</source>
        <translation>Die Einstellungen zurückholen, die das letzte Verwerfen entfernt hat.</translation>
    </message>
    <message id="backupQuestion.content">
        <source>The backup could not be made:
%1

Write to the keyboard without a backup?</source>
        <translation>Die Sicherung konnte nicht erstellt werden:
%1

Ohne Sicherung auf die Tastatur schreiben?</translation>
    </message>
    <message id="backupQuestion.button">
        <source>Continue without backup</source>
        <translation>Ohne Sicherung fortfahren</translation>
    </message>
    <message id="history.title">
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message id="history.hint">
        <source>What the keyboard held before each upload and reset, newest first.</source>
        <translation>Was die Tastatur vor jedem Hochladen und Zurücksetzen enthielt, das Neueste zuerst.</translation>
    </message>
    <message id="history.open">
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message id="history.reveal">
        <source>Reveal</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message id="history.close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="history.operation.upload">
        <source>Before upload</source>
        <translation>Vor dem Hochladen</translation>
    </message>
    <message id="history.operation.reset">
        <source>Before reset</source>
        <translation>Vor dem Zurücksetzen</translation>
    </message>
    <message id="history.summary.nothingLoaded">
        <source>Nothing loaded to compare with</source>
        <translation>Nichts geladen, mit dem verglichen werden kann</translation>
    </message>
    <message id="history.summary.same">
        <source>Same as the loaded configuration</source>
        <translation>Wie die geladene Konfiguration</translation>
    </message>
    <message id="history.summary.differs">
        <source>Differs from the loaded configuration: %1, %2, %3</source>
        <translation>Weicht von der geladenen Konfiguration ab: %1, %2, %3</translation>
    </message>
    <message id="history.summary.keys" numerus="yes">
        <source>%n key(s)</source>
        <translation>
            <numerusform>%n Taste</numerusform>
            <numerusform>%n Tasten</numerusform>
        </translation>
    </message>
    <message id="history.summary.macroSteps" numerus="yes">
        <source>%n macro step(s)</source>
        <translation>
            <numerusform>%n Makroschritt</numerusform>
            <numerusform>%n Makroschritte</numerusform>
        </translation>
    </message>
    <message id="history.summary.settings" numerus="yes">
        <source>%n setting(s)</source>
        <translation>
            <numerusform>%n Einstellung</numerusform>
            <numerusform>%n Einstellungen</numerusform>
        </translation>
    </message>
    <message id="history.summary.unreadable">
        <source>Cannot be opened by this version of the tool</source>
        <translation>Kann von dieser Version des Programms nicht geöffnet werden</translation>
    </message>
    <message id="history.empty">
        <source>No backups yet. One is saved before each upload and reset.</source>
        <translation>Noch keine Sicherungen. Vor jedem Hochladen und Zurücksetzen wird eine gespeichert.</translation>
    </message>
    <message id="common.hyperLinkText.docsSite">
        <source>Docs</source>
        <translation>Dokumentation</translation>
    </message>
    <message id="common.hyperLinkText.releaseNote">
        <source>Release Notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message id="common.loadingMessage">
        <source>Communicating with Ruzedor. Do not disconnect the USB cable.</source>
        <translation>Verbindung mit Ruzedor läuft. Ziehen Sie das USB-Kabel nicht ab.</translation>
    </message>
    <message id="core.configs.xTypeGroup.label">
        <source>Ruzedor Configuration File</source>
        <translation>Ruzedor-Konfigurationsdatei</translation>
    </message>
    <message id="core.error.hidException">
        <source>An HID error occurred.</source>
        <translation>Ein HID-Fehler ist aufgetreten.</translation>
    </message>
    <message id="core.error.timeout">
        <source>A time-out occurred while communicating with the keyboard.</source>
        <translation>Bei der Verbindung mit der Tastatur ist eine Zeitüberschreitung aufgetreten.</translation>
    </message>
    <message id="core.error.deviceNotFound">
        <source>Failed to read the keyboard.
Please connect the USB cable to the left unit.</source>
        <translation>Die Tastatur konnte nicht gelesen werden.
Bitte schließen Sie das USB-Kabel an die linke Hälfte an.</translation>
    </message>
    <message id="core.error.deviceBusy">
        <source>The keyboard is busy.</source>
        <translation>Die Tastatur ist beschäftigt.</translation>
    </message>
    <message id="core.error.multipleDevices">
        <source>Multiple keyboards were found.
Please connect only the keyboard to be configured.</source>
        <translation>Mehrere Tastaturen gefunden.
Bitte schließen Sie nur die Tastatur an, die Sie einrichten möchten.</translation>
    </message>
    <message id="core.error.deviceOpenError">
        <source>Failed to connect to the keyboard.</source>
        <translation>Verbindung zur Tastatur fehlgeschlagen.</translation>
    </message>
    <message id="core.error.fileOperaronCancelled">
        <source>The file operation was canceled.</source>
        <translation>Der Dateivorgang wurde abgebrochen.</translation>
    </message>
    <message id="core.error.jsonParseError">
        <source>Unsupported JSON format.</source>
        <translation>Nicht unterstütztes JSON-Format.</translation>
    </message>
    <message id="core.error.jsonParseError.notJson">
        <source>"%1" is not a configuration file: it is not JSON (it breaks at line %2, column %3).</source>
        <translation>„%1“ ist keine Konfigurationsdatei: Sie ist kein JSON (Fehler in Zeile %2, Spalte %3).</translation>
    </message>
    <message id="core.error.fileVersionError">
        <source>Unsupported file version.
Please update the tool to the latest version.</source>
        <translation>Nicht unterstützte Dateiversion.
Bitte aktualisieren Sie das Programm auf die neueste Version.</translation>
    </message>
    <message id="core.error.keymapError">
        <source>Unsupported keymap configuration.</source>
        <translation>Nicht unterstützte Tastenbelegung.</translation>
    </message>
    <message id="core.error.deviceConfigError">
        <source>Unsupported device configuration.</source>
        <translation>Nicht unterstützte Gerätekonfiguration.</translation>
    </message>
    <message id="core.error.protocolVersionError">
        <source>Communication with the keyboard is not possible.
Please update the tool to the latest version.</source>
        <translation>Keine Verständigung mit der Tastatur möglich.
Bitte aktualisieren Sie das Programm auf die neueste Version.</translation>
    </message>
    <message id="core.error.notMatchedKeyboardModel">
        <source>The keyboard being edited is a different model.
Please connect the target keyboard.</source>
        <translation>Die bearbeitete Tastatur ist ein anderes Modell.
Bitte schließen Sie die passende Tastatur an.</translation>
    </message>
    <message id="core.error.unknownKeyboardModel">
        <source>Unsupported keyboard model.
Please update the tool to the latest version.</source>
        <translation>Nicht unterstütztes Tastaturmodell.
Bitte aktualisieren Sie das Programm auf die neueste Version.</translation>
    </message>
    <message id="core.error.unknownKeyboardSpec">
        <source>Unsupported keyboard specification.
Please update the tool to the latest version.</source>
        <translation>Nicht unterstützte Tastaturspezifikation.
Bitte aktualisieren Sie das Programm auf die neueste Version.</translation>
    </message>
    <message id="core.error.fatal">
        <source>A fatal error occurred.</source>
        <translation>Ein schwerwiegender Fehler ist aufgetreten.</translation>
    </message>
    <message id="core.error.storageError">
        <source>The keyboard failed to store the settings.</source>
        <translation>Die Tastatur konnte die Einstellungen nicht speichern.</translation>
    </message>
    <message id="core.error.storageError.advice">
        <source>The keyboard could not keep the settings in its memory. Unplug the USB cable and plug it in again, then write again. If it keeps failing, reset the keyboard and write the settings again.</source>
        <translation>Die Tastatur konnte die Einstellungen nicht in ihrem Speicher behalten. Ziehen Sie das USB-Kabel ab, stecken Sie es wieder ein und schreiben Sie erneut. Schlägt es weiterhin fehl, setzen Sie die Tastatur zurück und schreiben Sie die Einstellungen erneut.</translation>
    </message>
    <message id="core.error.rejectedResponse">
        <source>The keyboard's answer did not match the request.</source>
        <translation>Die Antwort der Tastatur passte nicht zur Anfrage.</translation>
    </message>
    <message id="core.error.deviceNotFoundForWrite">
        <source>Failed to write to the keyboard.
Please connect the USB cable to the left unit.</source>
        <translation>Auf die Tastatur konnte nicht geschrieben werden.
Bitte schließen Sie das USB-Kabel an die linke Hälfte an.</translation>
    </message>
    <message id="core.error.jsonParseError.notConfiguration">
        <source>"%1" is not a configuration file: it is JSON, but holds no keyboard configuration.
(%2)</source>
        <translation>„%1“ ist keine Konfigurationsdatei: Sie ist JSON, enthält aber keine Tastaturkonfiguration.
(%2)</translation>
    </message>
    <message id="core.error.fileAccessError">
        <source>The file could not be read or written.</source>
        <translation>Die Datei konnte nicht gelesen oder geschrieben werden.</translation>
    </message>
    <message id="core.error.fileAccessError.read">
        <source>"%1" could not be opened: %2</source>
        <translation>„%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message id="core.error.fileAccessError.write">
        <source>"%1" could not be saved: %2</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2</translation>
    </message>
    <message id="core.error.backupFailed">
        <source>The backup of the keyboard's configuration could not be made, so nothing was written.</source>
        <translation>Die Sicherung der Tastaturkonfiguration konnte nicht erstellt werden, daher wurde nichts geschrieben.</translation>
    </message>
    <message id="core.error.hidrawPermissionDenied">
        <source>No permission to open the keyboard device %1.
Install the udev rule that gives the logged-in user access to it, then reconnect the keyboard:
%2</source>
        <translation>Keine Berechtigung zum Öffnen des Tastaturgeräts %1.
Installieren Sie die udev-Regel, die dem angemeldeten Benutzer Zugriff darauf gibt, und schließen Sie die Tastatur dann neu an:
%2</translation>
    </message>
    <message id="core.error.hidDisconnected">
        <source>The keyboard was disconnected.</source>
        <translation>Die Verbindung zur Tastatur wurde getrennt.</translation>
    </message>
    <message id="core.error.hidNoReason">
        <source>The HID library reported a failure without giving a reason.</source>
        <translation>Die HID-Bibliothek hat einen Fehler gemeldet, ohne einen Grund anzugeben.</translation>
    </message>
    <message id="core.behaviors.bluetooth.help">
        <source>The bluetooth behavior allows management of various settings and states related to the bluetooth connection(s) between the keyboard and the host.
By default, Ruzedor supports five profiles for selecting which bonded host computer/laptop/keyboard should receive the keyboard input; many of the commands here operate on those profiles.</source>
        <translation>Die Bluetooth-Aktion verwaltet Einstellungen und Zustände der Bluetooth-Verbindung(en) zwischen Tastatur und Rechner.
Ruzedor unterstützt standardmäßig fünf Profile, mit denen Sie wählen, welcher gekoppelte Rechner, Laptop oder welches Gerät die Eingaben der Tastatur erhält; viele der Befehle hier beziehen sich auf diese Profile.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.clear">
        <source>Clear bond information between the keyboard and host for the selected profile.</source>
        <translation>Die Kopplungsdaten zwischen Tastatur und Rechner für das gewählte Profil löschen.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.next">
        <source>Switch to the next profile, cycling through to the first one when the end is reached.</source>
        <translation>Zum nächsten Profil wechseln; nach dem letzten geht es mit dem ersten weiter.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.prev">
        <source>Switch to the previous profile, cycling through to the last one when the beginning is reached.</source>
        <translation>Zum vorherigen Profil wechseln; vor dem ersten geht es mit dem letzten weiter.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.select">
        <source>Select the 0-indexed profile by number; must include a number as an argument in the keymap to work correctly.</source>
        <translation>Das Profil mit der angegebenen Nummer wählen (ab 0 gezählt); die Nummer muss in der Tastenbelegung als Argument angegeben sein.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.clearAll">
        <source>Clear bond information between the keyboard and host for all profiles.</source>
        <translation>Die Kopplungsdaten zwischen Tastatur und Rechner für alle Profile löschen.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.disconnect">
        <source>Disconnect from the 0-indexed profile by number, if it's currently connected and inactive; must include a number as an argument in the keymap to work correctly.</source>
        <translation>Die Verbindung zum Profil mit der angegebenen Nummer (ab 0 gezählt) trennen, wenn es verbunden und nicht aktiv ist; die Nummer muss in der Tastenbelegung als Argument angegeben sein.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.clear">
        <source>Clear bond information between the keyboard and host for the selected profile.</source>
        <translation>Die Kopplungsdaten zwischen Tastatur und Rechner für das gewählte Profil löschen.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.next">
        <source>Switch to the next bluetooth profile</source>
        <translation>Zum nächsten Bluetooth-Profil wechseln</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.prev">
        <source>Switch to the previous bluetooth profile</source>
        <translation>Zum vorherigen Bluetooth-Profil wechseln</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.select">
        <source>Select the bluetooth profile %1</source>
        <translation>Bluetooth-Profil %1 wählen</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.clearAll">
        <source>Clear bond information between the keyboard and host for all profiles.</source>
        <translation>Die Kopplungsdaten zwischen Tastatur und Rechner für alle Profile löschen.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.disconnect">
        <source>Disconnect from the bluetooth profile %1</source>
        <translation>Verbindung zum Bluetooth-Profil %1 trennen</translation>
    </message>
    <message id="core.behaviors.capsWord.help">
        <source>The caps word behavior behaves similar to a caps lock, but will automatically deactivate when any key not in a continue list is pressed, or if the caps word key is pressed again.</source>
        <translation>Caps Word wirkt wie die Feststelltaste, schaltet sich aber von selbst ab, sobald eine Taste gedrückt wird, die nicht in der Fortsetzungsliste steht, oder die Caps-Word-Taste erneut gedrückt wird.</translation>
    </message>
    <message id="core.behaviors.capsWord.tooltip">
        <source>Similar to caps lock, but automatically deactivates when any key not in a continue list is pressed, or if the caps word key is pressed again.</source>
        <translation>Wie die Feststelltaste, schaltet sich aber von selbst ab, sobald eine Taste außerhalb der Fortsetzungsliste oder die Caps-Word-Taste erneut gedrückt wird.</translation>
    </message>
    <message id="core.behaviors.graveEscape.help">
        <source>Esc normally, but ` when GUI isactive or ~ when Shift is active.</source>
        <translation>Normalerweise Esc, aber ` bei gedrückter GUI-Taste und ~ bei gedrückter Umschalttaste.</translation>
    </message>
    <message id="core.behaviors.graveEscape.tooltip">
        <source>Esc normally, but ` when GUI isactive or ~ when Shift is active.</source>
        <translation>Normalerweise Esc, aber ` bei gedrückter GUI-Taste und ~ bei gedrückter Umschalttaste.</translation>
    </message>
    <message id="core.behaviors.keyPress.help">
        <source>The key press behavior sends standard keycodes on press/release.</source>
        <translation>Der Tastendruck sendet beim Drücken und Loslassen gewöhnliche Tastencodes.</translation>
    </message>
    <message id="core.behaviors.keyRepeat.help">
        <source>The key repeat behavior when triggered will send whatever keycode was last sent/triggered.</source>
        <translation>Die Tastenwiederholung sendet beim Auslösen den zuletzt gesendeten Tastencode erneut.</translation>
    </message>
    <message id="core.behaviors.keyRepeat.tooltip">
        <source>Repeats last key pressed.</source>
        <translation>Wiederholt die zuletzt gedrückte Taste.</translation>
    </message>
    <message id="core.behaviors.keyToggle.help">
        <source>The key toggle behavior toggles the press of a key. If the key is not currently pressed, key toggle will press it, holding it until the key toggle is pressed again or the key is released in some other way. If the key is currently pressed, key toggle will release it.

Example uses for key toggle include shift lock, or ALT-TAB window switching without holding down the ALT modifier.</source>
        <translation>Der Tastenumschalter schaltet das Drücken einer Taste um. Ist die Taste nicht gedrückt, drückt er sie und hält sie, bis er erneut betätigt oder die Taste auf andere Weise losgelassen wird. Ist die Taste gedrückt, lässt er sie los.

Beispiele sind eine Umschalt-Feststellung oder der Fensterwechsel mit ALT-TAB, ohne die ALT-Taste gedrückt zu halten.</translation>
    </message>
    <message id="core.behaviors.keyToggle.tooltip">
        <source>Toggles key press %1 .</source>
        <translation>Schaltet das Drücken von %1 um.</translation>
    </message>
    <message id="core.behaviors.layerTap.help">
        <source>The layer tap behavior enables a layer when a key is held, and outputs a keypress when the key is only tapped for a short time.</source>
        <translation>Ebene/Tippen aktiviert eine Ebene, solange die Taste gehalten wird, und sendet einen Tastendruck, wenn die Taste nur kurz angetippt wird.</translation>
    </message>
    <message id="core.behaviors.layerTap.tooltip">
        <source>%1 on tap, swich to layer %2 while held.</source>
        <translation>%1 beim Tippen, Ebene %2 beim Halten.</translation>
    </message>
    <message id="core.behaviors.macro.help">
        <source>The macro behavior allows configuring a list of other behaviors to invoke when the macro is pressed and/or released.</source>
        <translation>Ein Makro führt eine Liste anderer Aktionen aus, wenn die Makrotaste gedrückt und/oder losgelassen wird.</translation>
    </message>
    <message id="core.behaviors.macro.tooltip">
        <source>Execute macro %1 .</source>
        <translation>Makro %1 ausführen.</translation>
    </message>
    <message id="core.behaviors.modTap.help">
        <source>The mod tap behavior sends a different keypress, depending on whether it's held or tapped.

* If you hold the key for longer than 200ms, the first keycode ('mod') is sent.
* If you tap the key (release before 200ms), the second keycode ('tap') is sent.

If you press another key within the 200ms, the 'mod' behavior is also activated.</source>
        <translation>Mod/Tippen sendet einen anderen Tastendruck, je nachdem, ob die Taste gehalten oder angetippt wird.

* Halten Sie die Taste länger als 200 ms, wird der erste Tastencode („Mod“) gesendet.
* Tippen Sie die Taste an (loslassen vor 200 ms), wird der zweite Tastencode („Tippen“) gesendet.

Drücken Sie innerhalb der 200 ms eine weitere Taste, wird ebenfalls die „Mod“-Aktion ausgelöst.</translation>
    </message>
    <message id="core.behaviors.modTap.tooltip">
        <source>%1 while held, %2 when tap.</source>
        <translation>%1 beim Halten, %2 beim Tippen.</translation>
    </message>
    <message id="core.behaviors.momentaryLayer.help">
        <source>The momentary layer behavior enables a layer while a certain key is pressed. Immediately upon activation of the key, the layer is enabled, and immediately upon release of the key, the layer is disabled again.</source>
        <translation>Die vorübergehende Ebene ist aktiv, solange eine bestimmte Taste gedrückt ist: Sie wird sofort beim Drücken der Taste aktiviert und sofort beim Loslassen wieder deaktiviert.</translation>
    </message>
    <message id="core.behaviors.momentaryLayer.tooltip">
        <source>Turn on layer %1 while held.</source>
        <translation>Ebene %1 beim Halten aktivieren.</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.help">
        <source>Mouse emulation behaviors send mouse events.</source>
        <translation>Mausemulation sendet Mausereignisse.</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.leftClick">
        <source>Mouse emulation - left click</source>
        <translation>Mausemulation – Linksklick</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.rightClick">
        <source>Mouse emulation - right click</source>
        <translation>Mausemulation – Rechtsklick</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.middleClick">
        <source>Mouse emulation - middle click</source>
        <translation>Mausemulation – Mittelklick</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.mb4">
        <source>Mouse emulation - 'back' actions in most applications</source>
        <translation>Mausemulation – „Zurück“ in den meisten Anwendungen</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.mb5">
        <source>Mouse emulation - 'forward' actions in most applications</source>
        <translation>Mausemulation – „Vorwärts“ in den meisten Anwendungen</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.leftClick">
        <source>Mouse left click</source>
        <translation>Linksklick</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.rightClick">
        <source>Mouse right click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.middleClick">
        <source>Mouse middle click</source>
        <translation>Mittelklick</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.mb4">
        <source>Mouse Button 4 ('back' actions in most applications)</source>
        <translation>Maustaste 4 („Zurück“ in den meisten Anwendungen)</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.mb5">
        <source>Mouse Button 5 ('forward' actions in most applications)</source>
        <translation>Maustaste 5 („Vorwärts“ in den meisten Anwendungen)</translation>
    </message>
    <message id="core.behaviors.none.help">
        <source>The none behavior simply swallows and stops key position presses/releases, so they will not be passed down to the next active layer in the stack.</source>
        <translation>„Keine“ schluckt das Drücken und Loslassen der Taste, sodass es nicht an die nächste aktive Ebene darunter weitergereicht wird.</translation>
    </message>
    <message id="core.behaviors.none.tooltip">
        <source>Do nothing.</source>
        <translation>Nichts tun.</translation>
    </message>
    <message id="core.behaviors.outputs.help">
        <source>The output behavior allows selecting whether keyboard output is sent to the USB or bluetooth connection when both are connected.
This allows connecting a keyboard to USB for power but outputting to a different device over bluetooth.</source>
        <translation>Die Ausgabeauswahl legt fest, ob die Eingaben der Tastatur über USB oder Bluetooth gesendet werden, wenn beide verbunden sind.
So kann die Tastatur über USB mit Strom versorgt werden und trotzdem per Bluetooth an ein anderes Gerät senden.</translation>
    </message>
    <message id="core.behaviors.outputs.command.help.toggle">
        <source>Toggle between USB and BLE.</source>
        <translation>Zwischen USB und BLE umschalten.</translation>
    </message>
    <message id="core.behaviors.outputs.command.help.usb">
        <source>Prefer sending to USB.</source>
        <translation>Bevorzugt über USB senden.</translation>
    </message>
    <message id="core.behaviors.outputs.command.help.ble">
        <source>Prefer sending to the current bluetooth profile.</source>
        <translation>Bevorzugt an das aktuelle Bluetooth-Profil senden.</translation>
    </message>
    <message id="core.behaviors.outputs.command.tooltip.toggle">
        <source>Toggle between USB and BLE.</source>
        <translation>Zwischen USB und BLE umschalten.</translation>
    </message>
    <message id="core.behaviors.outputs.command.tooltip.usb">
        <source>Prefer sending to USB.</source>
        <translation>Bevorzugt über USB senden.</translation>
    </message>
    <message id="core.behaviors.outputs.command.tooltip.ble">
        <source>Prefer sending to the current bluetooth profile.</source>
        <translation>Bevorzugt an das aktuelle Bluetooth-Profil senden.</translation>
    </message>
    <message id="core.behaviors.toLayer.help">
        <source>The to layer behavior enables a layer and disables all other layers except the default layer.</source>
        <translation>„Zu Ebene“ aktiviert eine Ebene und deaktiviert alle anderen Ebenen außer der Standardebene.</translation>
    </message>
    <message id="core.behaviors.toLayer.tooltip">
        <source>Turn on layer %1 when pressed.</source>
        <translation>Ebene %1 beim Drücken aktivieren.</translation>
    </message>
    <message id="core.behaviors.toggleLayer.help">
        <source>The toggle layer behavior enables a layer until the layer is manually disabled.</source>
        <translation>„Ebene umschalten“ aktiviert eine Ebene, bis sie von Hand wieder deaktiviert wird.</translation>
    </message>
    <message id="core.behaviors.toggleLayer.tooltip">
        <source>Toggle layer %1 on/off.</source>
        <translation>Ebene %1 ein-/ausschalten.</translation>
    </message>
    <message id="core.behaviors.transparent.help">
        <source>The transparent behavior simply ignores key position presses/releases, so they will be passed down to the next active layer in the stack.</source>
        <translation>„Transparent“ übergeht das Drücken und Loslassen der Taste, sodass es an die nächste aktive Ebene darunter weitergereicht wird.</translation>
    </message>
    <message id="core.behaviors.transparent.tooltip">
        <source>Use the next non-transparent key.</source>
        <translation>Die nächste nicht transparente Taste verwenden.</translation>
    </message>
    <message id="rootNavigationPage.panel.home.title">
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message id="rootNavigationPage.panel.keymap.title">
        <source>Keymap</source>
        <translation>Tastenbelegung</translation>
    </message>
    <message id="rootNavigationPage.panel.deviceConfig.title">
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message id="rootNavigationPage.panel.settings.title">
        <source>Application Settings</source>
        <translation>Anwendungseinstellungen</translation>
    </message>
    <message id="configLoadPage.button.loadFromFile">
        <source>Load from a backup file</source>
        <translation>Aus einer Sicherungsdatei laden</translation>
    </message>
    <message id="configLoadPage.button.loadFromKeyboard">
        <source>Load from a keyboard</source>
        <translation>Von einer Tastatur laden</translation>
    </message>
    <message id="configLoadPage.button.history">
        <source>History of backups…</source>
        <translation>Verlauf der Sicherungen …</translation>
    </message>
    <message id="configLoadPage.onlineStatus">
        <source>Connecting keyboard</source>
        <translation>Verbundene Tastatur</translation>
    </message>
    <message id="configLoadPage.warn.noRightUnit">
        <source>The right unit is not connected.</source>
        <translation>Die rechte Hälfte ist nicht verbunden.</translation>
    </message>
    <message id="configLoadPage.warn.differVersion">
        <source>The firmware versions between the units are different.
Please update the firmware.</source>
        <translation>Die Firmware-Versionen der beiden Hälften unterscheiden sich.
Bitte aktualisieren Sie die Firmware.</translation>
    </message>
    <message id="configLoadPage.unitVersion">
        <source>The firmware version of the %1 unit is %2 .</source>
        <translation>Die Firmware-Version der %1 Hälfte ist %2.</translation>
    </message>
    <message id="unitTile.version">
        <source>Firmware %1</source>
        <translation>Firmware %1</translation>
    </message>
    <message id="keymapCommandBar.upload.button">
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message id="keymapCommandBar.upload.tooltip">
        <source>Upload the keymap to the keyboard.</source>
        <translation>Die Tastenbelegung auf die Tastatur hochladen.</translation>
    </message>
    <message id="keymapCommandBar.download.button">
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message id="keymapCommandBar.download.tooltip">
        <source>Download the keymap from the keyboard.</source>
        <translation>Die Tastenbelegung von der Tastatur herunterladen.</translation>
    </message>
    <message id="keymapCommandBar.undo.button">
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message id="keymapCommandBar.undo.tooltip.perTab">
        <source>Undo the last change on this tab (Ctrl+Z).</source>
        <translation>Die letzte Änderung auf diesem Reiter rückgängig machen (Strg+Z).</translation>
    </message>
    <message id="keymapCommandBar.redo.button">
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message id="keymapCommandBar.redo.tooltip">
        <source>Redo the last undone change on this tab (Ctrl+Shift+Z or Ctrl+Y).</source>
        <translation>Die zuletzt rückgängig gemachte Änderung auf diesem Reiter wiederholen (Strg+Umschalt+Z oder Strg+Y).</translation>
    </message>
    <message id="keymapCommandBar.clear.button">
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message id="keymapCommandBar.clear.tooltip">
        <source>Discard all changes.</source>
        <translation>Alle Änderungen verwerfen.</translation>
    </message>
    <message id="keymapCommandBar.reset.button">
        <source>Manufacture Reset</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message id="keymapCommandBar.reset.tooltip">
        <source>Reset to the default keymap.</source>
        <translation>Auf die Standard-Tastenbelegung zurücksetzen.</translation>
    </message>
    <message id="keymapCommandBar.dialog.button">
        <source>Manufacture Reset</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message id="keymapCommandBar.dialog.content">
        <source>Reset the keymap of the currently connected keyboard to the initial factory defaults.</source>
        <translation>Die Tastenbelegung der verbundenen Tastatur auf die Werkseinstellungen zurücksetzen.</translation>
    </message>
    <message id="macroIndexSelectView.tooltip">
        <source>Edit macro %1 .</source>
        <translation>Makro %1 bearbeiten.</translation>
    </message>
    <message id="macroIndexSelectView.accessibleName">
        <source>Macro %1</source>
        <translation>Makro %1</translation>
    </message>
    <message id="macroIndexSelectView.listName">
        <source>Macros</source>
        <translation>Makros</translation>
    </message>
    <message id="macroEditorView.add.button">
        <source>Add Key</source>
        <translation>Taste hinzufügen</translation>
    </message>
    <message id="macroEditorView.add.tooltip">
        <source>Add an empty Key Press.</source>
        <translation>Einen leeren Tastendruck hinzufügen.</translation>
    </message>
    <message id="macroEditorView.stringSequence.button">
        <source>Add String Sequence</source>
        <translation>Text als Folge hinzufügen</translation>
    </message>
    <message id="macroEditorView.stringSequence.tooltip">
        <source>Sets a macro from an input string.</source>
        <translation>Ein Makro aus einem eingegebenen Text erstellen.</translation>
    </message>
    <message id="macroEditorView.settings.button">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="macroEditorView.settings.tooltip">
        <source>Set the wait time and tap time.</source>
        <translation>Wartezeit und Tippdauer festlegen.</translation>
    </message>
    <message id="editMacroString2bindingsDialog.label">
        <source>Create Key Press assignment list from string</source>
        <translation>Tastendrücke aus einem Text erstellen</translation>
    </message>
    <message id="editMacroString2bindingsDialog.placeholder">
        <source>Type a message...</source>
        <translation>Text eingeben …</translation>
    </message>
    <message id="editMacroString2bindingsDialog.button.insert">
        <source>Insert to macro</source>
        <translation>In das Makro einfügen</translation>
    </message>
    <message id="editMacroString2bindingsDialog.truncated">
        <source>Only the first %1 of these %2 key presses will be added: a macro holds at most %3 steps.</source>
        <translation>Nur die ersten %1 dieser %2 Tastendrücke werden hinzugefügt: Ein Makro fasst höchstens %3 Schritte.</translation>
    </message>
    <message id="editMacroString2bindingsDialog.untypable">
        <source>Left out, as the %1 keyboard layout cannot type them: %2</source>
        <translation>Ausgelassen, da die Tastaturbelegung %1 sie nicht tippen kann: %2</translation>
    </message>
    <message id="editMacroConfigDialog.title">
        <source>Macro Settings #%1</source>
        <translation>Makroeinstellungen #%1</translation>
    </message>
    <message id="editMacroConfigDialog.defaultButton.label">
        <source>Set default values</source>
        <translation>Standardwerte setzen</translation>
    </message>
    <message id="editMacroConfigDialog.waitTime.title">
        <source>Wait Time</source>
        <translation>Wartezeit</translation>
    </message>
    <message id="editMacroConfigDialog.waitTime.description">
        <source>Set the delay time between key actions.</source>
        <translation>Die Pause zwischen den Tastenaktionen festlegen.</translation>
    </message>
    <message id="editMacroConfigDialog.waitTime.details">
        <source>Can be set between %1 ms and %2 ms.</source>
        <translation>Einstellbar zwischen %1 ms und %2 ms.</translation>
    </message>
    <message id="editMacroConfigDialog.waitTime.label">
        <source>Wait time (milliseconds)</source>
        <translation>Wartezeit (Millisekunden)</translation>
    </message>
    <message id="editMacroConfigDialog.tapTime.title">
        <source>Tap Time</source>
        <translation>Tippdauer</translation>
    </message>
    <message id="editMacroConfigDialog.tapTime.description">
        <source>Set the tap time for key actions.</source>
        <translation>Die Tippdauer für Tastenaktionen festlegen.</translation>
    </message>
    <message id="editMacroConfigDialog.tapTime.details">
        <source>Can be set between %1 ms and %2 ms.</source>
        <translation>Einstellbar zwischen %1 ms und %2 ms.</translation>
    </message>
    <message id="editMacroConfigDialog.tapTime.label">
        <source>Tap time (milliseconds)</source>
        <translation>Tippdauer (Millisekunden)</translation>
    </message>
    <message id="layerIndexSelectView.tooltip">
        <source>Edit layer %1 .</source>
        <translation>Ebene %1 bearbeiten.</translation>
    </message>
    <message id="layerIndexSelectView.namedTooltip">
        <source>Edit layer %1: %2</source>
        <translation>Ebene %1 bearbeiten: %2</translation>
    </message>
    <message id="layerNames.title">
        <source>Layer %1: %2</source>
        <translation>Ebene %1: %2</translation>
    </message>
    <message id="layerIndexSelectView.listName">
        <source>Layers</source>
        <translation>Ebenen</translation>
    </message>
    <message id="editDialog.title">
        <source>Key Action</source>
        <translation>Tastenaktion</translation>
    </message>
    <message id="editDialog.undefinedWarning">
        <source>Please set the key action.</source>
        <translation>Bitte legen Sie die Tastenaktion fest.</translation>
    </message>
    <message id="deviceConfigCommandBar.upload.button">
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message id="deviceConfigCommandBar.upload.tooltip">
        <source>Upload the settings to the keyboard.</source>
        <translation>Die Einstellungen auf die Tastatur hochladen.</translation>
    </message>
    <message id="deviceConfigCommandBar.download.button">
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message id="deviceConfigCommandBar.download.tooltip">
        <source>Download the settings from the keyboard.</source>
        <translation>Die Einstellungen von der Tastatur herunterladen.</translation>
    </message>
    <message id="deviceConfigCommandBar.clear.button">
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message id="deviceConfigCommandBar.clear.tooltip">
        <source>Discard all changes.</source>
        <translation>Alle Änderungen verwerfen.</translation>
    </message>
    <message id="deviceConfigCommandBar.reset.button">
        <source>Manufacture Reset</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message id="deviceConfigCommandBar.reset.tooltip">
        <source>Reset to the default device settings.</source>
        <translation>Auf die Standard-Geräteeinstellungen zurücksetzen.</translation>
    </message>
    <message id="deviceConfigCommandBar.dialog.button">
        <source>Manufacture Reset</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message id="deviceConfigCommandBar.dialog.content">
        <source>Reset the device settings of the currently connected keyboard to the initial factory defaults.</source>
        <translation>Die Geräteeinstellungen der verbundenen Tastatur auf die Werkseinstellungen zurücksetzen.</translation>
    </message>
    <message id="settingsSectionBattery.title">
        <source>Battery</source>
        <translation>Akku</translation>
    </message>
    <message id="settingsIdle.title">
        <source>Idle</source>
        <translation>Leerlauf</translation>
    </message>
    <message id="settingsIdle.description">
        <source>The feature that the keyboard enters the idle state after a certain period of inactivity.
In the idle state, the LED brightness is reduced to save battery power.</source>
        <translation>Die Tastatur geht nach einer gewissen Zeit ohne Eingabe in den Leerlauf.
Im Leerlauf wird die LED-Helligkeit verringert, um Akku zu sparen.</translation>
    </message>
    <message id="settingsIdle.label">
        <source>Idle time (seconds)</source>
        <translation>Leerlaufzeit (Sekunden)</translation>
    </message>
    <message id="settingsSleep.title">
        <source>Sleep</source>
        <translation>Ruhezustand</translation>
    </message>
    <message id="settingsSleep.description">
        <source>The feature that the keyboard enters the sleep state after a certain period of inactivity.
You can wake up from the sleep state by pressing a key.</source>
        <translation>Die Tastatur geht nach einer gewissen Zeit ohne Eingabe in den Ruhezustand.
Mit einem Tastendruck wecken Sie sie wieder auf.</translation>
    </message>
    <message id="settingsSleep.label">
        <source>Sleep time (seconds)</source>
        <translation>Zeit bis zum Ruhezustand (Sekunden)</translation>
    </message>
    <message id="settingsAutoSleep.title">
        <source>Auto sleep on host shutdown</source>
        <translation>Ruhezustand beim Herunterfahren des Rechners</translation>
    </message>
    <message id="settingsAutoSleep.description">
        <source>The feature that automatically sleeps according to the host shutdown.
After a certain period of time has elapsed (3 minutes for the left unit, 30 seconds for the right unit) after the Bluetooth connection is disconnected, the keyboard will automatically sleep.
This feature will be forcibly turned on regardless of the above sleep function after firmware version v1.2.3.</source>
        <translation>Die Tastatur geht von selbst in den Ruhezustand, wenn der Rechner heruntergefahren wird.
Nach einer gewissen Zeit ohne Bluetooth-Verbindung (3 Minuten für die linke Hälfte, 30 Sekunden für die rechte) geht die Tastatur in den Ruhezustand.
Ab Firmware-Version v1.2.3 ist diese Funktion unabhängig von der obigen Ruhezustands-Einstellung immer eingeschaltet.</translation>
    </message>
    <message id="settingsAppKeyboard.title">
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message id="settingsAppKeyboard.layout.title">
        <source>Keyboard Layout</source>
        <translation>Tastaturbelegung</translation>
    </message>
    <message id="settingsAppKeyboard.layout.other">
        <source>Other layout…</source>
        <translation>Andere Belegung …</translation>
    </message>
    <message id="settingsAppKeyboard.layout.listTitle">
        <source>Keyboard layouts of this computer</source>
        <translation>Tastaturbelegungen dieses Rechners</translation>
    </message>
    <message id="settingsAppKeyboard.layout.search">
        <source>Search by name or language...</source>
        <translation>Nach Name oder Sprache suchen …</translation>
    </message>
    <message id="settingsAppKeyboard.layout.description">
        <source>Set the key symbol notation for each country language.
This setting only affects the notation on the tool. The key codes sent to the host will not change.</source>
        <translation>Legt fest, wie Tastensymbole je nach Landessprache angezeigt werden.
Diese Einstellung betrifft nur die Anzeige im Programm. Die an den Rechner gesendeten Tastencodes ändern sich nicht.</translation>
    </message>
    <message id="settingsAppKeyboard.platform.title">
        <source>Key Notation</source>
        <translation>Tastenbeschriftung</translation>
    </message>
    <message id="settingsAppKeyboard.platform.description">
        <source>Set the key symbol notation for Windows/macOS.
This setting only affects the notation on the tool. The key codes sent to the host will not change.</source>
        <translation>Legt fest, ob Tastensymbole wie unter Windows oder macOS angezeigt werden.
Diese Einstellung betrifft nur die Anzeige im Programm. Die an den Rechner gesendeten Tastencodes ändern sich nicht.</translation>
    </message>
    <message id="settingsTheme.title">
        <source>Theme</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message id="settingsTheme.colorMode.title">
        <source>Color Mode</source>
        <translation>Farbmodus</translation>
    </message>
    <message id="settingsTheme.accentColor.title">
        <source>Accent Color</source>
        <translation>Akzentfarbe</translation>
    </message>
    <message id="themeMode.system">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="themeMode.light">
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message id="themeMode.dark">
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message id="accentColorMode.system">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="accentColorMode.manual">
        <source>User Setting</source>
        <translation>Eigene Einstellung</translation>
    </message>
    <message id="settingsApplication.title">
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message id="settingsApplication.locale.title">
        <source>Locale</source>
        <translation>Sprache und Region</translation>
    </message>
    <message id="applicationInfomation.title">
        <source>Application Information</source>
        <translation>Über die Anwendung</translation>
    </message>
    <message id="applicationInfomation.version.title">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="applicationInfomation.license.title">
        <source>Licenses</source>
        <translation>Lizenzen</translation>
    </message>
    <message id="globalActionMenu.file.label">
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message id="globalActionMenu.save.label">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="globalActionMenu.save.tooltip">
        <source>Save all settings being edited to a file.</source>
        <translation>Alle bearbeiteten Einstellungen in einer Datei speichern.</translation>
    </message>
    <message id="globalActionMenu.open.label">
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message id="globalActionMenu.open.tooltip">
        <source>Restore all settings from a saved file.</source>
        <translation>Alle Einstellungen aus einer gespeicherten Datei wiederherstellen.</translation>
    </message>
    <message id="globalActionMenu.history.label">
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message id="globalActionMenu.history.tooltip">
        <source>Open one of the backups saved before each upload and reset.</source>
        <translation>Eine der Sicherungen öffnen, die vor jedem Hochladen und Zurücksetzen gespeichert wurden.</translation>
    </message>
    <message id="globalActionMenu.keyboard.label">
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message id="globalActionMenu.keyboard.upload.label">
        <source>Upload All</source>
        <translation>Alles hochladen</translation>
    </message>
    <message id="globalActionMenu.keyboard.upload.tooltip">
        <source>Upload all settings being edited to the keyboard.</source>
        <translation>Alle bearbeiteten Einstellungen auf die Tastatur hochladen.</translation>
    </message>
    <message id="globalActionMenu.keyboard.upload.dialog.button">
        <source>Upload All</source>
        <translation>Alles hochladen</translation>
    </message>
    <message id="globalActionMenu.keyboard.upload.dialog.content">
        <source>Upload all settings being edited to the connected keyboard.</source>
        <translation>Alle bearbeiteten Einstellungen auf die verbundene Tastatur hochladen.</translation>
    </message>
    <message id="globalActionMenu.keyboard.download.label">
        <source>Download All</source>
        <translation>Alles herunterladen</translation>
    </message>
    <message id="globalActionMenu.keyboard.download.tooltip">
        <source>Download all settings from the keyboard.</source>
        <translation>Alle Einstellungen von der Tastatur herunterladen.</translation>
    </message>
    <message id="globalActionMenu.keyboard.download.dialog.button">
        <source>Download All</source>
        <translation>Alles herunterladen</translation>
    </message>
    <message id="globalActionMenu.keyboard.download.dialog.content">
        <source>Download all settings from the connected keyboard.</source>
        <translation>Alle Einstellungen von der verbundenen Tastatur herunterladen.</translation>
    </message>
    <message id="globalActionMenu.keyboard.reset.label">
        <source>Reset All</source>
        <translation>Alles zurücksetzen</translation>
    </message>
    <message id="globalActionMenu.keyboard.reset.tooltip">
        <source>Reset all settings of the keyboard to the initial factory defaults.</source>
        <translation>Alle Einstellungen der Tastatur auf die Werkseinstellungen zurücksetzen.</translation>
    </message>
    <message id="globalActionMenu.keyboard.reset.dialog.button">
        <source>Reset All</source>
        <translation>Alles zurücksetzen</translation>
    </message>
    <message id="globalActionMenu.keyboard.reset.dialog.content">
        <source>Reset all settings of the connected keyboard to the initial factory defaults.</source>
        <translation>Alle Einstellungen der verbundenen Tastatur auf die Werkseinstellungen zurücksetzen.</translation>
    </message>
    <message id="aboutDialog.title">
        <source>About Ruzedor Tool</source>
        <translation>Über Ruzedor Tool</translation>
    </message>
    <message id="aboutDialog.content">
        <source>release note, license, etc.</source>
        <translation>Versionshinweise, Lizenzen usw.</translation>
    </message>
    <message id="shell.infoBar.success">
        <source>Success!</source>
        <translation>Erledigt!</translation>
    </message>
    <message id="shell.document.notOpened.title">
        <source>No application could open the document</source>
        <translation>Keine Anwendung konnte das Dokument öffnen</translation>
    </message>
    <message id="shell.document.notOpened.content">
        <source>You can open it yourself: %1</source>
        <translation>Sie können es selbst öffnen: %1</translation>
    </message>
    <message id="shell.close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="shell.busy.progress">
        <source>%1 of %2 commands</source>
        <translation>%1 von %2 Befehlen</translation>
    </message>
    <message id="shell.startup.initializing">
        <source>init applicaiton ...</source>
        <translation>Anwendung wird gestartet …</translation>
    </message>
    <message id="shell.startup.retry">
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="shell.window.minimize">
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message id="shell.window.maximize">
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message id="shell.window.restore">
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message id="shell.window.close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="shell.globalMenu.button">
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message id="shell.virtualKeyboard.title">
        <source>Ruzedor Tool - virtual keyboard (%1)</source>
        <translation>Ruzedor Tool – virtuelle Tastatur (%1)</translation>
    </message>
    <message id="configLoadPage.title">
        <source>RUZEDOR TOOL</source>
        <translation>RUZEDOR TOOL</translation>
    </message>
    <message id="configLoadPage.refresh.tooltip">
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message id="deviceConfigPage.title">
        <source>DEVICE CONFIG</source>
        <translation>GERÄTEEINSTELLUNGEN</translation>
    </message>
    <message id="settingsPage.title">
        <source>APPLICATION SETTINGS</source>
        <translation>ANWENDUNGSEINSTELLUNGEN</translation>
    </message>
    <message id="settingsTheme.accentColor.swatch">
        <source>Accent color in use</source>
        <translation>Verwendete Akzentfarbe</translation>
    </message>
    <message id="accentColor.yellow">
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message id="accentColor.orange">
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message id="accentColor.red">
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message id="accentColor.magenta">
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message id="accentColor.purple">
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message id="accentColor.blue">
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message id="accentColor.teal">
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message id="accentColor.green">
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message id="licensesPage.component">
        <source>%1 — %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message id="keymapPage.title">
        <source>KEYMAP</source>
        <translation>TASTENBELEGUNG</translation>
    </message>
    <message id="keymapPage.tab.layer">
        <source>LAYER</source>
        <translation>EBENE</translation>
    </message>
    <message id="keymapPage.tab.macro">
        <source>MACRO</source>
        <translation>MAKRO</translation>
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
        <translation>Tastatur</translation>
    </message>
    <message id="keyPressCapture.prompt">
        <source>Press a key…</source>
        <translation>Drücken Sie eine Taste …</translation>
    </message>
    <message id="keyPressCapture.button">
        <source>Press a key</source>
        <translation>Taste drücken</translation>
    </message>
    <message id="keyPressCapture.button.tooltip">
        <source>Press a key on your keyboard to pick it (%1)</source>
        <translation>Drücken Sie eine Taste auf Ihrer Tastatur, um sie zu wählen (%1)</translation>
    </message>
    <message id="keyPressCapture.unmapped">
        <source>No key code for this key</source>
        <translation>Kein Tastencode für diese Taste</translation>
    </message>
    <message id="autoAdvanceBar.button">
        <source>Bind by typing</source>
        <translation>Durch Tippen belegen</translation>
    </message>
    <message id="autoAdvanceBar.button.tooltip">
        <source>Press keys on your keyboard to bind them to the keys of the picture in turn, from the focused key on (%1)</source>
        <translation>Drücken Sie Tasten auf Ihrer Tastatur, um sie der Reihe nach den Tasten im Bild zuzuweisen, beginnend bei der ausgewählten Taste (%1)</translation>
    </message>
    <message id="autoAdvanceBar.hint">
        <source>Press keys to bind them to the keys in turn; Esc to stop</source>
        <translation>Drücken Sie Tasten, um sie der Reihe nach zuzuweisen; Esc beendet</translation>
    </message>
    <message id="parameterEditors.keyCode.title">
        <source>Key code</source>
        <translation>Tastencode</translation>
    </message>
    <message id="parameterEditors.keyCode.placeholder">
        <source>Type a Keycode</source>
        <translation>Tastencode eingeben</translation>
    </message>
    <message id="parameterEditors.modKey.title">
        <source>Mod Keycode</source>
        <translation>Mod-Tastencode</translation>
    </message>
    <message id="parameterEditors.modKey.placeholder">
        <source>Type a Mod Keycode</source>
        <translation>Mod-Tastencode eingeben</translation>
    </message>
    <message id="parameterEditors.tapKey.title">
        <source>Tap Keycode</source>
        <translation>Tipp-Tastencode</translation>
    </message>
    <message id="parameterEditors.tapKey.placeholder">
        <source>Type a Tap Keycode</source>
        <translation>Tipp-Tastencode eingeben</translation>
    </message>
    <message id="parameterEditors.layer.title">
        <source>Layer</source>
        <translation>Ebene</translation>
    </message>
    <message id="parameterEditors.layer.placeholder">
        <source>Select layer number</source>
        <translation>Ebenennummer wählen</translation>
    </message>
    <message id="parameterEditors.macro.title">
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message id="parameterEditors.macro.placeholder">
        <source>Select macro number</source>
        <translation>Makronummer wählen</translation>
    </message>
    <message id="parameterEditors.command.title">
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message id="parameterEditors.profile.title">
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message id="parameterEditors.profile.placeholder">
        <source>Select profile number</source>
        <translation>Profilnummer wählen</translation>
    </message>
    <message id="modifierSelector.title">
        <source>Select Modifiers</source>
        <translation>Zusatztasten wählen</translation>
    </message>
    <message id="modifierSelector.leftCtrl">
        <source>Left Ctrl</source>
        <translation>Strg links</translation>
    </message>
    <message id="modifierSelector.leftShift">
        <source>Left Shift</source>
        <translation>Umschalt links</translation>
    </message>
    <message id="modifierSelector.leftAlt">
        <source>Left Alt</source>
        <translation>Alt links</translation>
    </message>
    <message id="modifierSelector.leftGui">
        <source>Left Gui</source>
        <translation>GUI links</translation>
    </message>
    <message id="modifierSelector.rightCtrl">
        <source>Right Ctrl</source>
        <translation>Strg rechts</translation>
    </message>
    <message id="modifierSelector.rightShift">
        <source>Right Shift</source>
        <translation>Umschalt rechts</translation>
    </message>
    <message id="modifierSelector.rightAlt">
        <source>Right Alt</source>
        <translation>Alt rechts</translation>
    </message>
    <message id="modifierSelector.rightGui">
        <source>Right Gui</source>
        <translation>GUI rechts</translation>
    </message>
    <message id="settingsTheme.language.title">
        <source>Interface Language</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message id="settingsTheme.language.system">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="keymapCommandBar.compare.button">
        <source>Compare with file…</source>
        <translation>Mit Datei vergleichen …</translation>
    </message>
    <message id="keymapCommandBar.compare.tooltip">
        <source>Mark the keys that differ from a configuration file.</source>
        <translation>Die Tasten markieren, die sich von einer Konfigurationsdatei unterscheiden.</translation>
    </message>
    <message id="keymapCommandBar.dismissComparison.button">
        <source>Dismiss comparison</source>
        <translation>Vergleich beenden</translation>
    </message>
    <message id="keymapCommandBar.dismissComparison.tooltip">
        <source>Stop marking the keys that differ from the file.</source>
        <translation>Die Tasten, die sich von der Datei unterscheiden, nicht mehr markieren.</translation>
    </message>
    <message id="editDialog.otherPlaces.none">
        <source>Not used on other keys</source>
        <translation>Auf keiner anderen Taste verwendet</translation>
    </message>
    <message id="editDialog.otherPlaces.layer">
        <source>layer %1</source>
        <translation>Ebene %1</translation>
    </message>
    <message id="editDialog.otherPlaces.layerKeys">
        <source>layer %1 (%2×)</source>
        <translation>Ebene %1 (%2×)</translation>
    </message>
    <message id="editDialog.otherPlaces.separator">
        <source>, </source>
        <translation>, </translation>
    </message>
    <message id="editDialog.otherPlaces.also">
        <source>Also on %1</source>
        <translation>Auch auf %1</translation>
    </message>
    <message id="cheatSheet.layerTitle">
        <source>Layer %1</source>
        <translation>Ebene %1</translation>
    </message>
    <message id="cheatSheet.macrosHeading">
        <source>Macros</source>
        <translation>Makros</translation>
    </message>
    <message id="cheatSheet.macroTitle">
        <source>Macro %1</source>
        <translation>Makro %1</translation>
    </message>
    <message id="cheatSheet.documentTitle">
        <source>Keymap cheat sheet</source>
        <translation>Übersicht der Tastenbelegung</translation>
    </message>
    <message id="cheatSheet.error.format">
        <source>“%1” is not a PDF, SVG or PNG file name.</source>
        <translation>„%1“ ist kein PDF-, SVG- oder PNG-Dateiname.</translation>
    </message>
    <message id="cheatSheet.error.write">
        <source>Could not write “%1”: %2</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message id="keymapCommandBar.export.button">
        <source>Export layers…</source>
        <translation>Ebenen exportieren …</translation>
    </message>
    <message id="keymapCommandBar.export.tooltip">
        <source>Write the layers as a cheat sheet: PDF, SVG or PNG.</source>
        <translation>Die Ebenen als Übersicht schreiben: PDF, SVG oder PNG.</translation>
    </message>
    <message id="keymapCommandBar.print.button">
        <source>Print…</source>
        <translation>Drucken …</translation>
    </message>
    <message id="keymapCommandBar.print.tooltip">
        <source>Print the layers as a cheat sheet, one page per layer.</source>
        <translation>Die Ebenen als Übersicht drucken, eine Seite pro Ebene.</translation>
    </message>
    <message id="keymapCommandBar.changes.button">
        <source>What changed</source>
        <translation>Änderungen</translation>
    </message>
    <message id="keymapCommandBar.changes.tooltip">
        <source>Mark the keys edited but not yet uploaded, and the keys that differ from the factory keymap.</source>
        <translation>Die bearbeiteten, aber noch nicht hochgeladenen Tasten markieren und die Tasten, die von der Werksbelegung abweichen.</translation>
    </message>
    <message id="keymapCommandBar.overview.button">
        <source>All layers</source>
        <translation>Alle Ebenen</translation>
    </message>
    <message id="keymapCommandBar.overview.tooltip">
        <source>Show every layer at once; pick one to edit it.</source>
        <translation>Alle Ebenen auf einmal zeigen; wählen Sie eine zum Bearbeiten.</translation>
    </message>
    <message id="keymapExport.dialog.title">
        <source>Export layers</source>
        <translation>Ebenen exportieren</translation>
    </message>
    <message id="keymapExport.dialog.content">
        <source>Write a cheat sheet of the keymap as shown, with its unsaved edits: one page per layer with the macros its keys run.</source>
        <translation>Eine Übersicht der Tastenbelegung wie angezeigt schreiben, mit ihren ungespeicherten Änderungen: eine Seite pro Ebene mit den Makros, die ihre Tasten ausführen.</translation>
    </message>
    <message id="keymapExport.dialog.export">
        <source>Export…</source>
        <translation>Exportieren …</translation>
    </message>
    <message id="keymapExport.dialog.allLayers">
        <source>All layers</source>
        <translation>Alle Ebenen</translation>
    </message>
    <message id="keymapExport.dialog.shownLayer">
        <source>Shown layer</source>
        <translation>Angezeigte Ebene</translation>
    </message>
    <message id="keymapExport.dialog.darkCaps">
        <source>Dark key caps, as on screen</source>
        <translation>Dunkle Tastenkappen wie auf dem Bildschirm</translation>
    </message>
    <message id="keymapExport.dialog.blankLayers">
        <source>Blank layers too (every key transparent or none)</source>
        <translation>Auch leere Ebenen (alle Tasten transparent oder keine)</translation>
    </message>
    <message id="keymapExport.print.tab">
        <source>Cheat sheet</source>
        <translation>Übersicht</translation>
    </message>
    <message id="keymapExport.type.pdf">
        <source>PDF document</source>
        <translation>PDF-Dokument</translation>
    </message>
    <message id="keymapExport.type.svg">
        <source>SVG picture</source>
        <translation>SVG-Bild</translation>
    </message>
    <message id="keymapExport.type.png">
        <source>PNG picture</source>
        <translation>PNG-Bild</translation>
    </message>
    <message id="keymapExport.suggestedName">
        <source>keymap.pdf</source>
        <translation>tastenbelegung.pdf</translation>
    </message>
    <message id="keymapExport.written">
        <source>Wrote the cheat sheet to “%1”.</source>
        <translation>Die Übersicht wurde nach „%1“ geschrieben.</translation>
    </message>
    <message id="keymapExport.failed">
        <source>The cheat sheet was not written</source>
        <translation>Die Übersicht wurde nicht geschrieben</translation>
    </message>
    <message id="keymapExport.everyLayerBlank">
        <source>Every layer is blank: all its keys are transparent or none. Tick “Blank layers too” to write them anyway.</source>
        <translation>Alle Ebenen sind leer: Ihre Tasten sind alle transparent oder „keine“. Wählen Sie „Auch leere Ebenen“, um sie trotzdem zu schreiben.</translation>
    </message>
    <message id="keymapExport.printError">
        <source>The printer reported an error.</source>
        <translation>Der Drucker hat einen Fehler gemeldet.</translation>
    </message>
    <message id="core.error.wantedDeviceMissing">
        <source>No keyboard with the path or serial number "%1" is connected.</source>
        <translation>Keine Tastatur mit dem Pfad oder der Seriennummer „%1“ ist verbunden.</translation>
    </message>
    <message id="cli.list.noKeyboard">
        <source>No keyboard is connected.</source>
        <translation>Keine Tastatur verbunden.</translation>
    </message>
    <message id="configLoadPage.keyboardInUse">
        <source>Keyboard in use: %1</source>
        <translation>Verwendete Tastatur: %1</translation>
    </message>
    <message id="configLoadPage.keyboardChooser.placeholder">
        <source>Several keyboards are connected: choose one</source>
        <translation>Mehrere Tastaturen sind verbunden: Wählen Sie eine</translation>
    </message>
    <message id="configLoadPage.keyboardChooser.accessibleName">
        <source>Keyboard to talk to</source>
        <translation>Tastatur für die Verbindung</translation>
    </message>
    <message id="repairs.place.layerKey">
        <source>layer %1, key %2</source>
        <translation>Ebene %1, Taste %2</translation>
    </message>
    <message id="repairs.place.layerKeyWithLegend">
        <source>layer %1, key %2 (%3)</source>
        <translation>Ebene %1, Taste %2 (%3)</translation>
    </message>
    <message id="repairs.place.macroStep">
        <source>macro %1, step %2</source>
        <translation>Makro %1, Schritt %2</translation>
    </message>
    <message id="repairs.place.macroTapTime">
        <source>macro %1, tap time</source>
        <translation>Makro %1, Tippdauer</translation>
    </message>
    <message id="repairs.place.macroWaitTime">
        <source>macro %1, wait time</source>
        <translation>Makro %1, Wartezeit</translation>
    </message>
    <message id="repairs.place.macroLength">
        <source>macro %1, number of steps</source>
        <translation>Makro %1, Anzahl der Schritte</translation>
    </message>
    <message id="repairs.place.idleTime">
        <source>idle time</source>
        <translation>Leerlaufzeit</translation>
    </message>
    <message id="repairs.place.sleepTime">
        <source>sleep time</source>
        <translation>Zeit bis zum Ruhezustand</translation>
    </message>
    <message id="repairs.reason.unsupportedKind">
        <source>the keyboard cannot do this action here</source>
        <translation>Die Tastatur kann diese Aktion hier nicht ausführen</translation>
    </message>
    <message id="repairs.reason.unknownKey">
        <source>the key code is unknown</source>
        <translation>Der Tastencode ist unbekannt</translation>
    </message>
    <message id="repairs.reason.noSuchLayer">
        <source>the layer does not exist</source>
        <translation>Die Ebene gibt es nicht</translation>
    </message>
    <message id="repairs.reason.noSuchMacro">
        <source>the macro does not exist</source>
        <translation>Das Makro gibt es nicht</translation>
    </message>
    <message id="repairs.reason.noSuchProfile">
        <source>the Bluetooth profile does not exist</source>
        <translation>Das Bluetooth-Profil gibt es nicht</translation>
    </message>
    <message id="repairs.reason.timeOutOfRange">
        <source>the time is out of range</source>
        <translation>Die Zeit liegt außerhalb des zulässigen Bereichs</translation>
    </message>
    <message id="repairs.reason.tooManySteps">
        <source>a macro holds at most %1 steps</source>
        <translation>Ein Makro fasst höchstens %1 Schritte</translation>
    </message>
    <message id="repairs.fix.unsupportedKind">
        <source>Choose another action or remove it.</source>
        <translation>Wählen Sie eine andere Aktion oder entfernen Sie sie.</translation>
    </message>
    <message id="repairs.fix.unknownKey">
        <source>Choose a key or remove it.</source>
        <translation>Wählen Sie eine Taste oder entfernen Sie sie.</translation>
    </message>
    <message id="repairs.fix.noSuchLayer">
        <source>Choose a layer from 0 to %1.</source>
        <translation>Wählen Sie eine Ebene von 0 bis %1.</translation>
    </message>
    <message id="repairs.fix.noSuchMacro">
        <source>Choose a macro from 0 to %1.</source>
        <translation>Wählen Sie ein Makro von 0 bis %1.</translation>
    </message>
    <message id="repairs.fix.noSuchProfile">
        <source>Choose a profile from 0 to %1.</source>
        <translation>Wählen Sie ein Profil von 0 bis %1.</translation>
    </message>
    <message id="repairs.fix.timeOutOfRange">
        <source>Choose a time from %1 ms to %2 ms.</source>
        <translation>Wählen Sie eine Zeit von %1 ms bis %2 ms.</translation>
    </message>
    <message id="repairs.fix.tooManySteps">
        <source>Remove steps.</source>
        <translation>Entfernen Sie Schritte.</translation>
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
        <translation>unbekannter Tastencode %1</translation>
    </message>
    <message id="repairs.refusedBinding">
        <source>%1 (%2): %3. %4</source>
        <translation>%1 (%2): %3. %4</translation>
    </message>
    <message id="repairs.list.accessibleName">
        <source>Repaired values</source>
        <translation>Reparierte Werte</translation>
    </message>
    <message id="repairs.infoBar.title">
        <source>Some values were repaired</source>
        <translation>Einige Werte wurden repariert</translation>
    </message>
    <message id="repairs.infoBar.content">
        <source>What was read cannot all be written back as it is; the tool changed these values:</source>
        <translation>Nicht alles Gelesene kann unverändert zurückgeschrieben werden; das Programm hat diese Werte geändert:</translation>
    </message>
    <message id="macroEditorView.incompleteStep.tooltip">
        <source>Incomplete step: %1. %2</source>
        <translation>Unvollständiger Schritt: %1. %2</translation>
    </message>
    <message id="repairs.upload.note" numerus="yes">
        <source>This configuration was repaired when it was read: %n value(s) will be uploaded as repaired, not as they were read.</source>
        <translation>
            <numerusform>Diese Konfiguration wurde beim Lesen repariert: %n Wert wird repariert hochgeladen, nicht so, wie er gelesen wurde.</numerusform>
            <numerusform>Diese Konfiguration wurde beim Lesen repariert: %n Werte werden repariert hochgeladen, nicht so, wie sie gelesen wurden.</numerusform>
        </translation>
    </message>
    <message id="core.error.writeInterrupted">
        <source>The write to the keyboard was cut off: the keyboard may now hold a half-written configuration.</source>
        <translation>Das Schreiben auf die Tastatur wurde unterbrochen: Die Tastatur enthält jetzt möglicherweise eine halb geschriebene Konfiguration.</translation>
    </message>
    <message id="progress.phase.reading">
        <source>Reading the keyboard: %1 of %2 commands</source>
        <translation>Tastatur wird gelesen: %1 von %2 Befehlen</translation>
    </message>
    <message id="progress.phase.writing">
        <source>Writing to the keyboard: %1 of %2 commands</source>
        <translation>Auf die Tastatur wird geschrieben: %1 von %2 Befehlen</translation>
    </message>
    <message id="progress.phase.storing">
        <source>Waiting for the keyboard to store the settings…</source>
        <translation>Warten, bis die Tastatur die Einstellungen gespeichert hat …</translation>
    </message>
    <message id="progress.phase.readingBack">
        <source>Reading back what the keyboard stored: %1 of %2 commands</source>
        <translation>Das von der Tastatur Gespeicherte wird zurückgelesen: %1 von %2 Befehlen</translation>
    </message>
    <message id="shell.infoBar.openNotOnKeyboard.title">
        <source>The configuration is open. It is not on the keyboard yet.</source>
        <translation>Die Konfiguration ist geöffnet. Sie ist noch nicht auf der Tastatur.</translation>
    </message>
    <message id="shell.infoBar.openNotOnKeyboard.content">
        <source>Upload it to write it to the keyboard.</source>
        <translation>Laden Sie sie hoch, um sie auf die Tastatur zu schreiben.</translation>
    </message>
    <message id="interruptedWrite.title">
        <source>The keyboard may hold a half-written configuration</source>
        <translation>Die Tastatur enthält möglicherweise eine halb geschriebene Konfiguration</translation>
    </message>
    <message id="interruptedWrite.content.withBackup">
        <source>Connect the keyboard again, then write again, or restore the backup made before this write.</source>
        <translation>Schließen Sie die Tastatur erneut an und schreiben Sie noch einmal, oder stellen Sie die vor diesem Schreiben erstellte Sicherung wieder her.</translation>
    </message>
    <message id="interruptedWrite.content.withoutBackup">
        <source>Connect the keyboard again, then write again.</source>
        <translation>Schließen Sie die Tastatur erneut an und schreiben Sie noch einmal.</translation>
    </message>
    <message id="interruptedWrite.writeAgain">
        <source>Write again</source>
        <translation>Erneut schreiben</translation>
    </message>
    <message id="interruptedWrite.restore">
        <source>Restore backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message id="interruptedWrite.later">
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message id="history.restore">
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message id="history.restore.tooltip">
        <source>Write this backup to the connected keyboard.</source>
        <translation>Diese Sicherung auf die verbundene Tastatur schreiben.</translation>
    </message>
    <message id="history.restore.dialog.content">
        <source>Write this backup to the connected keyboard? What the keyboard holds now is backed up first.</source>
        <translation>Diese Sicherung auf die verbundene Tastatur schreiben? Der jetzige Inhalt der Tastatur wird vorher gesichert.</translation>
    </message>
    <message id="history.compare">
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message id="history.compare.tooltip">
        <source>Show the keymap being edited against this backup.</source>
        <translation>Die bearbeitete Tastenbelegung mit dieser Sicherung vergleichen.</translation>
    </message>
    <message id="upload.otherKeyboard.question">
        <source>Loaded from %1; write it to %2?</source>
        <translation>Von %1 geladen; auf %2 schreiben?</translation>
    </message>
    <message id="history.keyboards.tooltip">
        <source>Show the backups of one keyboard only.</source>
        <translation>Nur die Sicherungen einer einzigen Tastatur anzeigen.</translation>
    </message>
    <message id="history.keyboards.all">
        <source>All keyboards</source>
        <translation>Alle Tastaturen</translation>
    </message>
    <message id="history.keyboards.unknown">
        <source>Keyboard not recorded</source>
        <translation>Tastatur nicht erfasst</translation>
    </message>
    <message id="macroEditor.removeStep">
        <source>Remove step %1</source>
        <translation>Schritt %1 entfernen</translation>
    </message>
    <message id="layersOverview.blankLayer">
        <source>%1 (blank)</source>
        <translation>%1 (leer)</translation>
    </message>
    <message id="layersOverview.hint">
        <source>Pick a layer to edit it. Blank layers only let presses through to the layers below.</source>
        <translation>Wählen Sie eine Ebene zum Bearbeiten. Leere Ebenen lassen Tastendrücke nur zu den Ebenen darunter durch.</translation>
    </message>
    <message id="keyCommands.copy">
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message id="keyCommands.cut">
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message id="keyCommands.paste">
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message id="keyCommands.clear">
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message id="keyCommands.clear.tip">
        <source>Make the key transparent: the layer below decides what it does.</source>
        <translation>Die Taste transparent machen: Die Ebene darunter bestimmt, was sie tut.</translation>
    </message>
    <message id="layerCommands.copyTo">
        <source>Copy layer %1 to</source>
        <translation>Ebene %1 kopieren nach</translation>
    </message>
    <message id="layerCommands.swapWith">
        <source>Swap layer %1 with</source>
        <translation>Ebene %1 tauschen mit</translation>
    </message>
    <message id="layerCommands.layer">
        <source>Layer %1</source>
        <translation>Ebene %1</translation>
    </message>
    <message id="layerCommands.swapQuestion.title">
        <source>Swap layers</source>
        <translation>Ebenen tauschen</translation>
    </message>
    <message id="layerCommands.swapQuestion.content" numerus="yes">
        <source>%n layer key(s) lead to layer %1 or %2. Retarget them to follow the swap?</source>
        <translation>
            <numerusform>%n Ebenentaste führt zu Ebene %1 oder %2. Soll sie dem Tausch folgen?</numerusform>
            <numerusform>%n Ebenentasten führen zu Ebene %1 oder %2. Sollen sie dem Tausch folgen?</numerusform>
        </translation>
    </message>
    <message id="layerCommands.swapQuestion.retarget">
        <source>Retarget</source>
        <translation>Anpassen</translation>
    </message>
    <message id="layerCommands.swapQuestion.keep">
        <source>Keep as they are</source>
        <translation>Unverändert lassen</translation>
    </message>
    <message id="macroRecorder.record.tooltip">
        <source>Type keys in this window to add them as steps; Esc stops.</source>
        <translation>Tippen Sie in diesem Fenster, um Tasten als Schritte hinzuzufügen; Esc beendet.</translation>
    </message>
    <message id="macroRecorder.waits">
        <source>Record waits</source>
        <translation>Pausen aufnehmen</translation>
    </message>
    <message id="macroRecorder.waits.tooltip">
        <source>Also add the pauses between the keys as wait times.</source>
        <translation>Auch die Pausen zwischen den Tasten als Wartezeiten hinzufügen.</translation>
    </message>
    <message id="macroRecorder.stop">
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message id="macroRecorder.record">
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message id="macroRecorder.full" numerus="yes">
        <source>The macro is full: recording stopped after %n step(s).</source>
        <translation>
            <numerusform>Das Makro ist voll: Die Aufnahme endete nach %n Schritt.</numerusform>
            <numerusform>Das Makro ist voll: Die Aufnahme endete nach %n Schritten.</numerusform>
        </translation>
    </message>
    <message id="macroRecorder.done" numerus="yes">
        <source>Recorded %n step(s).</source>
        <translation>
            <numerusform>%n Schritt aufgenommen.</numerusform>
            <numerusform>%n Schritte aufgenommen.</numerusform>
        </translation>
    </message>
    <message id="macroRecorder.recording" numerus="yes">
        <source>Recording: %n step(s). Type in this window; Esc or Stop ends it.</source>
        <translation>
            <numerusform>Aufnahme: %n Schritt. Tippen Sie in diesem Fenster; Esc oder Stopp beendet sie.</numerusform>
            <numerusform>Aufnahme: %n Schritte. Tippen Sie in diesem Fenster; Esc oder Stopp beendet sie.</numerusform>
        </translation>
    </message>
    <message id="keyTesterPage.title">
        <source>KEY TESTER</source>
        <translation>TASTENTEST</translation>
    </message>
    <message id="keyTesterPage.accessibleName">
        <source>Key tester</source>
        <translation>Tastentest</translation>
    </message>
    <message id="rootNavigationPage.panel.keyTester.title">
        <source>Key Tester</source>
        <translation>Tastentest</translation>
    </message>
    <message id="keyTesterPage.note">
        <source>Press keys on your keyboard while this window has the focus. The tool reads this window's key events only: nothing is captured from other programs.</source>
        <translation>Drücken Sie Tasten auf Ihrer Tastatur, während dieses Fenster den Fokus hat. Das Programm liest nur die Tastenereignisse dieses Fensters: Von anderen Programmen wird nichts aufgezeichnet.</translation>
    </message>
    <message id="keyTesterPage.layer">
        <source>Layer</source>
        <translation>Ebene</translation>
    </message>
    <message id="keyTesterPage.reset">
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message id="keyTesterPage.held">
        <source>%1 — held %2 ms</source>
        <translation>%1 – %2 ms gehalten</translation>
    </message>
    <message id="keyTesterPage.down">
        <source>%1 — down</source>
        <translation>%1 – gedrückt</translation>
    </message>
    <message id="keyTesterPage.notOnLayer">
        <source>%1 (not on this layer)</source>
        <translation>%1 (nicht auf dieser Ebene)</translation>
    </message>
    <message id="keyTesterPage.chatter">
        <source>%1 — chatter: pressed again within %2 ms of its release</source>
        <translation>%1 – Prellen: innerhalb von %2 ms nach dem Loslassen erneut gedrückt</translation>
    </message>
    <message id="keyTesterPage.count">
        <source>%1 of %2 keys seen</source>
        <translation>%1 von %2 Tasten erkannt</translation>
    </message>
    <message id="macroRecorder.waits.unsupported">
        <source>This keyboard's macros have no wait steps: the macro's own wait time goes between the keys.</source>
        <translation>Die Makros dieser Tastatur haben keine Warteschritte: Zwischen den Tasten gilt die Wartezeit des Makros.</translation>
    </message>
    <message id="layerKey.accessible.keyNumber">
        <source>number %1</source>
        <translation>Nummer %1</translation>
    </message>
    <message id="layerKey.accessible.name">
        <source>Layer %1, key %2: %3</source>
        <translation>Ebene %1, Taste %2: %3</translation>
    </message>
    <message id="layerKey.accessible.edited">
        <source>edited</source>
        <translation>bearbeitet</translation>
    </message>
    <message id="layerKey.accessible.differs">
        <source>differs from the file</source>
        <translation>weicht von der Datei ab</translation>
    </message>
    <message id="layerKey.accessible.found">
        <source>found by the search</source>
        <translation>von der Suche gefunden</translation>
    </message>
    <message id="marksLegend.text">
        <source>Marks, the first that applies: %1</source>
        <translation>Markierungen, die erste zutreffende gilt: %1</translation>
    </message>
    <message id="layerKey.accessible.undefined">
        <source>Undefined</source>
        <translation>Nicht definiert</translation>
    </message>
    <message id="layerKey.accessible.tested">
        <source>tested</source>
        <translation>getestet</translation>
    </message>
    <message id="layerKey.accessible.attention">
        <source>needs attention</source>
        <translation>erfordert Aufmerksamkeit</translation>
    </message>
    <message id="layerKey.accessible.pending">
        <source>not on the keyboard yet</source>
        <translation>noch nicht auf der Tastatur</translation>
    </message>
    <message id="layerKey.accessible.customized">
        <source>differs from the factory keymap</source>
        <translation>weicht von der Werksbelegung ab</translation>
    </message>
    <message id="layerKey.accessible.separator">
        <source>, </source>
        <translation>, </translation>
    </message>
    <message id="layerPicture.accessibleName">
        <source>Keys of layer %1</source>
        <translation>Tasten der Ebene %1</translation>
    </message>
    <message id="macroStep.accessibleName">
        <source>Step %1: %2</source>
        <translation>Schritt %1: %2</translation>
    </message>
    <message id="shell.navigation.accessibleName">
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message id="searchBox.glyph">
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message id="searchBox.clear">
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message id="keyPalette.search.accessibleName">
        <source>Search the palette</source>
        <translation>Palette durchsuchen</translation>
    </message>
    <message id="keymapEditor.tabs.accessibleName">
        <source>Keymap editor</source>
        <translation>Tastenbelegungseditor</translation>
    </message>
    <message id="keymapText.error.behavior">
        <source>unknown behavior '%1'; expected one of %2</source>
        <translation>unbekannte Aktion '%1'; erwartet wird eine von %2</translation>
    </message>
    <message id="keymapText.error.binding">
        <source>expected a binding such as &amp;kp A, found '%1'</source>
        <translation>erwartet wird eine Belegung wie &amp;kp A, gefunden wurde '%1'</translation>
    </message>
    <message id="keymapText.error.brace">
        <source>'}' closes no block</source>
        <translation>'}' schließt keinen Block</translation>
    </message>
    <message id="keymapText.error.extraRow">
        <source>layer %1 has more rows than the keyboard's %2</source>
        <translation>Ebene %1 hat mehr Reihen als die %2 der Tastatur</translation>
    </message>
    <message id="keymapText.error.form">
        <source>'%1' expects the form %2</source>
        <translation>'%1' erwartet die Form %2</translation>
    </message>
    <message id="keymapText.error.keyName">
        <source>unknown key name '%1'; expected a name such as A, N1, SPACE or LC(C), or a usage such as 0x070004</source>
        <translation>unbekannter Tastenname '%1'; erwartet wird ein Name wie A, N1, SPACE oder LC(C) oder ein Usage-Code wie 0x070004</translation>
    </message>
    <message id="keymapText.error.keyNameClose">
        <source>unknown key name '%1'; did you mean %2?</source>
        <translation>unbekannter Tastenname '%1'; meinten Sie %2?</translation>
    </message>
    <message id="keymapText.error.keyboard">
        <source>this file is for the keyboard '%1'; expected %2</source>
        <translation>diese Datei ist für die Tastatur '%1'; erwartet wird %2</translation>
    </message>
    <message id="keymapText.error.layerNumber">
        <source>this keyboard has layers 0 to %2; '%1' is not one of them</source>
        <translation>diese Tastatur hat die Ebenen 0 bis %2; '%1' gehört nicht dazu</translation>
    </message>
    <message id="keymapText.error.macroLength">
        <source>macro %1 has more steps than the %2 the keyboard holds</source>
        <translation>Makro %1 hat mehr Schritte als die %2, die die Tastatur fasst</translation>
    </message>
    <message id="keymapText.error.macroNumber">
        <source>this keyboard has macros 0 to %2; '%1' is not one of them</source>
        <translation>diese Tastatur hat die Makros 0 bis %2; '%1' gehört nicht dazu</translation>
    </message>
    <message id="keymapText.error.number">
        <source>'%1' is not a number from 0 to %2</source>
        <translation>'%1' ist keine Zahl von 0 bis %2</translation>
    </message>
    <message id="keymapText.error.openQuote">
        <source>a text in quotes is not closed with '&quot;'</source>
        <translation>ein Text in Anführungszeichen ist nicht mit '&quot;' geschlossen</translation>
    </message>
    <message id="keymapText.error.range">
        <source>'%1' is not a number from %2 to %3</source>
        <translation>'%1' ist keine Zahl von %2 bis %3</translation>
    </message>
    <message id="keymapText.error.rowCount">
        <source>layer %1 has %2 rows; the keyboard has %3</source>
        <translation>Ebene %1 hat %2 Reihen; die Tastatur hat %3</translation>
    </message>
    <message id="keymapText.error.rowLength">
        <source>this row has %1 bindings; the keyboard has %2 keys in it</source>
        <translation>diese Reihe hat %1 Belegungen; die Tastatur hat in dieser Reihe %2 Tasten</translation>
    </message>
    <message id="keymapText.error.statement">
        <source>expected 'keyboard NAME', 'layer N {', 'macro N {' or 'device {', found '%1'</source>
        <translation>erwartet wird 'keyboard NAME', 'layer N {', 'macro N {' oder 'device {', gefunden wurde '%1'</translation>
    </message>
    <message id="keymapText.error.twice">
        <source>%1 is written twice</source>
        <translation>%1 ist zweimal angegeben</translation>
    </message>
    <message id="keymapText.error.unclosed">
        <source>the block opened here is not closed with '}'</source>
        <translation>der hier geöffnete Block ist nicht mit '}' geschlossen</translation>
    </message>
    <message id="core.configs.keymapTextTypeGroup.label">
        <source>Keymap Text</source>
        <translation>Tastenbelegung als Text</translation>
    </message>
    <message id="language.name">
        <source>English</source>
        <translation>Deutsch</translation>
    </message>
</context>
</TS>
