<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="commandBar.more.tooltip">
        <source>More commands</source>
        <translation>Plus de commandes</translation>
    </message>
    <message id="common.widget.apply">
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message id="common.widget.cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="common.widget.on">
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message id="common.widget.off">
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message id="common.widget.yes">
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message id="common.widget.quit">
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message id="common.widget.left">
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message id="common.widget.right">
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message id="common.widget.appQuit.title">
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message id="common.widget.appQuit.content">
        <source>Are you sure you want to quit the application?</source>
        <translation>Voulez-vous vraiment quitter l’application ?</translation>
    </message>
    <message id="common.widget.appQuitEdits.content">
        <source>These edits are neither uploaded to the keyboard nor saved to a file: %1.
Quit and lose the edits?</source>
        <translation>Ces modifications ne sont ni téléversées sur le clavier ni enregistrées dans un fichier : %1.
Quitter et perdre les modifications ?</translation>
    </message>
    <message id="common.widget.appQuitEdits.button">
        <source>Quit and lose the edits</source>
        <translation>Quitter et perdre les modifications</translation>
    </message>
    <message id="common.widget.appQuitEdits.save">
        <source>Save…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message id="common.widget.pendingPart.keymap">
        <source>keymap</source>
        <translation>disposition des touches</translation>
    </message>
    <message id="common.widget.pendingPart.macros">
        <source>macros</source>
        <translation>macros</translation>
    </message>
    <message id="common.widget.pendingPart.deviceConfig">
        <source>device settings</source>
        <translation>réglages de l’appareil</translation>
    </message>
    <message id="common.widget.pendingPart.separator">
        <source>, </source>
        <translation>, </translation>
    </message>
    <message id="common.widget.discardDialog.button">
        <source>Discard and reload</source>
        <translation>Abandonner et recharger</translation>
    </message>
    <message id="common.widget.discardDialog.content">
        <source>The state being edited will be discarded. Discard and reload?</source>
        <translation>L’état en cours de modification sera abandonné. Abandonner et recharger ?</translation>
    </message>
    <message id="common.widget.discardEditsDialog.what">
        <source>These edits will be discarded: %1. Discard them?</source>
        <translation>Ces modifications seront abandonnées : %1. Les abandonner ?</translation>
    </message>
    <message id="common.widget.discardEditsDialog.keys" numerus="yes">
        <source>%n key(s)</source>
        <translation>
            <numerusform>%n touche</numerusform>
            <numerusform>%n touches</numerusform>
        </translation>
    </message>
    <message id="common.widget.discardEditsDialog.macroSteps" numerus="yes">
        <source>%n macro step(s)</source>
        <translation>
            <numerusform>%n étape de macro</numerusform>
            <numerusform>%n étapes de macro</numerusform>
        </translation>
    </message>
    <message id="common.widget.discardEditsDialog.macroTimes" numerus="yes">
        <source>%n macro time(s)</source>
        <translation>
            <numerusform>%n durée de macro</numerusform>
            <numerusform>%n durées de macro</numerusform>
        </translation>
    </message>
    <message id="common.widget.discardEditsDialog.deviceSettings" numerus="yes">
        <source>%n device setting(s)</source>
        <translation>
            <numerusform>%n réglage de l’appareil</numerusform>
            <numerusform>%n réglages de l’appareil</numerusform>
        </translation>
    </message>
    <message id="common.widget.discardEditsDialog.separator">
        <source>, </source>
        <translation>, </translation>
    </message>
    <message id="deviceConfigCommandBar.undo.button">
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message id="deviceConfigCommandBar.undo.tooltip">
        <source>Bring back the settings the last Discard dropped.</source>
        <translation>Rétablir les réglages supprimés par le dernier abandon.</translation>
    </message>
    <message id="backupQuestion.content">
        <source>The backup could not be made:
%1

Write to the keyboard without a backup?</source>
        <translation>La sauvegarde n’a pas pu être créée :
%1

Écrire sur le clavier sans sauvegarde ?</translation>
    </message>
    <message id="backupQuestion.button">
        <source>Continue without backup</source>
        <translation>Continuer sans sauvegarde</translation>
    </message>
    <message id="history.title">
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message id="history.hint">
        <source>What the keyboard held before each upload and reset, newest first.</source>
        <translation>Ce que contenait le clavier avant chaque téléversement et chaque réinitialisation, du plus récent au plus ancien.</translation>
    </message>
    <message id="history.open">
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message id="history.reveal">
        <source>Reveal</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message id="history.close">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="history.operation.upload">
        <source>Before upload</source>
        <translation>Avant téléversement</translation>
    </message>
    <message id="history.operation.reset">
        <source>Before reset</source>
        <translation>Avant réinitialisation</translation>
    </message>
    <message id="history.summary.nothingLoaded">
        <source>Nothing loaded to compare with</source>
        <translation>Rien n’est chargé pour comparer</translation>
    </message>
    <message id="history.summary.same">
        <source>Same as the loaded configuration</source>
        <translation>Identique à la configuration chargée</translation>
    </message>
    <message id="history.summary.differs">
        <source>Differs from the loaded configuration: %1, %2, %3</source>
        <translation>Diffère de la configuration chargée : %1, %2, %3</translation>
    </message>
    <message id="history.summary.keys" numerus="yes">
        <source>%n key(s)</source>
        <translation>
            <numerusform>%n touche</numerusform>
            <numerusform>%n touches</numerusform>
        </translation>
    </message>
    <message id="history.summary.macroSteps" numerus="yes">
        <source>%n macro step(s)</source>
        <translation>
            <numerusform>%n étape de macro</numerusform>
            <numerusform>%n étapes de macro</numerusform>
        </translation>
    </message>
    <message id="history.summary.settings" numerus="yes">
        <source>%n setting(s)</source>
        <translation>
            <numerusform>%n réglage</numerusform>
            <numerusform>%n réglages</numerusform>
        </translation>
    </message>
    <message id="history.summary.unreadable">
        <source>Cannot be opened by this version of the tool</source>
        <translation>Impossible à ouvrir avec cette version de l’outil</translation>
    </message>
    <message id="history.empty">
        <source>No backups yet. One is saved before each upload and reset.</source>
        <translation>Aucune sauvegarde pour l’instant. Une sauvegarde est créée avant chaque téléversement et chaque réinitialisation.</translation>
    </message>
    <message id="common.hyperLinkText.docsSite">
        <source>Docs</source>
        <translation>Documentation</translation>
    </message>
    <message id="common.hyperLinkText.releaseNote">
        <source>Release Notes</source>
        <translation>Notes de version</translation>
    </message>
    <message id="common.loadingMessage">
        <source>Communicating with Ruzedor. Do not disconnect the USB cable.</source>
        <translation>Communication avec Ruzedor en cours. Ne débranchez pas le câble USB.</translation>
    </message>
    <message id="core.configs.xTypeGroup.label">
        <source>Ruzedor Configuration File</source>
        <translation>Fichier de configuration Ruzedor</translation>
    </message>
    <message id="core.error.hidException">
        <source>An HID error occurred.</source>
        <translation>Une erreur HID s’est produite.</translation>
    </message>
    <message id="core.error.timeout">
        <source>A time-out occurred while communicating with the keyboard.</source>
        <translation>Le délai de communication avec le clavier a expiré.</translation>
    </message>
    <message id="core.error.deviceNotFound">
        <source>Failed to read the keyboard.
Please connect the USB cable to the left unit.</source>
        <translation>Impossible de lire le clavier.
Veuillez brancher le câble USB sur la moitié gauche.</translation>
    </message>
    <message id="core.error.deviceBusy">
        <source>The keyboard is busy.</source>
        <translation>Le clavier est occupé.</translation>
    </message>
    <message id="core.error.multipleDevices">
        <source>Multiple keyboards were found.
Please connect only the keyboard to be configured.</source>
        <translation>Plusieurs claviers ont été détectés.
Veuillez ne brancher que le clavier à configurer.</translation>
    </message>
    <message id="core.error.deviceOpenError">
        <source>Failed to connect to the keyboard.</source>
        <translation>Impossible de se connecter au clavier.</translation>
    </message>
    <message id="core.error.fileOperaronCancelled">
        <source>The file operation was canceled.</source>
        <translation>L’opération sur le fichier a été annulée.</translation>
    </message>
    <message id="core.error.jsonParseError">
        <source>Unsupported JSON format.</source>
        <translation>Format JSON non pris en charge.</translation>
    </message>
    <message id="core.error.jsonParseError.notJson">
        <source>"%1" is not a configuration file: it is not JSON (it breaks at line %2, column %3).</source>
        <translation>« %1 » n’est pas un fichier de configuration : ce n’est pas du JSON (erreur à la ligne %2, colonne %3).</translation>
    </message>
    <message id="core.error.fileVersionError">
        <source>Unsupported file version.
Please update the tool to the latest version.</source>
        <translation>Version de fichier non prise en charge.
Veuillez mettre à jour l’outil vers la dernière version.</translation>
    </message>
    <message id="core.error.keymapError">
        <source>Unsupported keymap configuration.</source>
        <translation>Disposition des touches non prise en charge.</translation>
    </message>
    <message id="core.error.deviceConfigError">
        <source>Unsupported device configuration.</source>
        <translation>Configuration de l’appareil non prise en charge.</translation>
    </message>
    <message id="core.error.protocolVersionError">
        <source>Communication with the keyboard is not possible.
Please update the tool to the latest version.</source>
        <translation>Impossible de communiquer avec le clavier.
Veuillez mettre à jour l’outil vers la dernière version.</translation>
    </message>
    <message id="core.error.notMatchedKeyboardModel">
        <source>The keyboard being edited is a different model.
Please connect the target keyboard.</source>
        <translation>Le clavier en cours de modification est d’un autre modèle.
Veuillez brancher le clavier concerné.</translation>
    </message>
    <message id="core.error.unknownKeyboardModel">
        <source>Unsupported keyboard model.
Please update the tool to the latest version.</source>
        <translation>Modèle de clavier non pris en charge.
Veuillez mettre à jour l’outil vers la dernière version.</translation>
    </message>
    <message id="core.error.unknownKeyboardSpec">
        <source>Unsupported keyboard specification.
Please update the tool to the latest version.</source>
        <translation>Spécification de clavier non prise en charge.
Veuillez mettre à jour l’outil vers la dernière version.</translation>
    </message>
    <message id="core.error.fatal">
        <source>A fatal error occurred.</source>
        <translation>Une erreur fatale s’est produite.</translation>
    </message>
    <message id="core.error.storageError">
        <source>The keyboard failed to store the settings.</source>
        <translation>Le clavier n’a pas pu enregistrer les réglages.</translation>
    </message>
    <message id="core.error.storageError.advice">
        <source>The keyboard could not keep the settings in its memory. Unplug the USB cable and plug it in again, then write again. If it keeps failing, reset the keyboard and write the settings again.</source>
        <translation>Le clavier n’a pas pu conserver les réglages dans sa mémoire. Débranchez puis rebranchez le câble USB, puis écrivez à nouveau. Si l’échec persiste, réinitialisez le clavier et écrivez de nouveau les réglages.</translation>
    </message>
    <message id="core.error.rejectedResponse">
        <source>The keyboard's answer did not match the request.</source>
        <translation>La réponse du clavier ne correspondait pas à la demande.</translation>
    </message>
    <message id="core.error.deviceNotFoundForWrite">
        <source>Failed to write to the keyboard.
Please connect the USB cable to the left unit.</source>
        <translation>Impossible d’écrire sur le clavier.
Veuillez brancher le câble USB sur la moitié gauche.</translation>
    </message>
    <message id="core.error.jsonParseError.notConfiguration">
        <source>"%1" is not a configuration file: it is JSON, but holds no keyboard configuration.
(%2)</source>
        <translation>« %1 » n’est pas un fichier de configuration : c’est du JSON, mais il ne contient aucune configuration de clavier.
(%2)</translation>
    </message>
    <message id="core.error.fileAccessError">
        <source>The file could not be read or written.</source>
        <translation>Le fichier n’a pas pu être lu ou écrit.</translation>
    </message>
    <message id="core.error.fileAccessError.read">
        <source>"%1" could not be opened: %2</source>
        <translation>« %1 » n’a pas pu être ouvert : %2</translation>
    </message>
    <message id="core.error.fileAccessError.write">
        <source>"%1" could not be saved: %2</source>
        <translation>« %1 » n’a pas pu être enregistré : %2</translation>
    </message>
    <message id="core.error.backupFailed">
        <source>The backup of the keyboard's configuration could not be made, so nothing was written.</source>
        <translation>La sauvegarde de la configuration du clavier n’a pas pu être créée ; rien n’a donc été écrit.</translation>
    </message>
    <message id="core.error.hidrawPermissionDenied">
        <source>No permission to open the keyboard device %1.
Install the udev rule that gives the logged-in user access to it, then reconnect the keyboard:
%2</source>
        <translation>Vous n’avez pas l’autorisation d’ouvrir le périphérique clavier %1.
Installez la règle udev qui donne accès à l’utilisateur connecté, puis rebranchez le clavier :
%2</translation>
    </message>
    <message id="core.error.hidDisconnected">
        <source>The keyboard was disconnected.</source>
        <translation>Le clavier a été déconnecté.</translation>
    </message>
    <message id="core.error.hidNoReason">
        <source>The HID library reported a failure without giving a reason.</source>
        <translation>La bibliothèque HID a signalé un échec sans en donner la raison.</translation>
    </message>
    <message id="core.behaviors.bluetooth.help">
        <source>The bluetooth behavior allows management of various settings and states related to the bluetooth connection(s) between the keyboard and the host.
By default, Ruzedor supports five profiles for selecting which bonded host computer/laptop/keyboard should receive the keyboard input; many of the commands here operate on those profiles.</source>
        <translation>L’action Bluetooth gère divers réglages et états liés à la ou aux connexions Bluetooth entre le clavier et l’hôte.
Par défaut, Ruzedor prend en charge cinq profils pour choisir quel ordinateur, portable ou appareil appairé reçoit la saisie du clavier ; beaucoup des commandes ci-dessous agissent sur ces profils.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.clear">
        <source>Clear bond information between the keyboard and host for the selected profile.</source>
        <translation>Effacer les informations d’appairage entre le clavier et l’hôte pour le profil sélectionné.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.next">
        <source>Switch to the next profile, cycling through to the first one when the end is reached.</source>
        <translation>Passer au profil suivant, en revenant au premier après le dernier.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.prev">
        <source>Switch to the previous profile, cycling through to the last one when the beginning is reached.</source>
        <translation>Passer au profil précédent, en revenant au dernier avant le premier.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.select">
        <source>Select the 0-indexed profile by number; must include a number as an argument in the keymap to work correctly.</source>
        <translation>Sélectionner le profil par son numéro (à partir de 0) ; le numéro doit figurer comme argument dans la disposition des touches.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.clearAll">
        <source>Clear bond information between the keyboard and host for all profiles.</source>
        <translation>Effacer les informations d’appairage entre le clavier et l’hôte pour tous les profils.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.disconnect">
        <source>Disconnect from the 0-indexed profile by number, if it's currently connected and inactive; must include a number as an argument in the keymap to work correctly.</source>
        <translation>Se déconnecter du profil indiqué par son numéro (à partir de 0), s’il est connecté et inactif ; le numéro doit figurer comme argument dans la disposition des touches.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.clear">
        <source>Clear bond information between the keyboard and host for the selected profile.</source>
        <translation>Effacer les informations d’appairage entre le clavier et l’hôte pour le profil sélectionné.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.next">
        <source>Switch to the next bluetooth profile</source>
        <translation>Passer au profil Bluetooth suivant</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.prev">
        <source>Switch to the previous bluetooth profile</source>
        <translation>Passer au profil Bluetooth précédent</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.select">
        <source>Select the bluetooth profile %1</source>
        <translation>Sélectionner le profil Bluetooth %1</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.clearAll">
        <source>Clear bond information between the keyboard and host for all profiles.</source>
        <translation>Effacer les informations d’appairage entre le clavier et l’hôte pour tous les profils.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.disconnect">
        <source>Disconnect from the bluetooth profile %1</source>
        <translation>Se déconnecter du profil Bluetooth %1</translation>
    </message>
    <message id="core.behaviors.capsWord.help">
        <source>The caps word behavior behaves similar to a caps lock, but will automatically deactivate when any key not in a continue list is pressed, or if the caps word key is pressed again.</source>
        <translation>Le mot en capitales agit comme le verrouillage des majuscules, mais se désactive tout seul dès qu’une touche absente de la liste de continuation est pressée, ou quand la touche de mot en capitales est pressée à nouveau.</translation>
    </message>
    <message id="core.behaviors.capsWord.tooltip">
        <source>Similar to caps lock, but automatically deactivates when any key not in a continue list is pressed, or if the caps word key is pressed again.</source>
        <translation>Comme le verrouillage des majuscules, mais se désactive tout seul dès qu’une touche absente de la liste de continuation est pressée, ou quand cette touche est pressée à nouveau.</translation>
    </message>
    <message id="core.behaviors.graveEscape.help">
        <source>Esc normally, but ` when GUI isactive or ~ when Shift is active.</source>
        <translation>Échap en temps normal, mais ` quand GUI est enfoncée ou ~ quand Maj est enfoncée.</translation>
    </message>
    <message id="core.behaviors.graveEscape.tooltip">
        <source>Esc normally, but ` when GUI isactive or ~ when Shift is active.</source>
        <translation>Échap en temps normal, mais ` quand GUI est enfoncée ou ~ quand Maj est enfoncée.</translation>
    </message>
    <message id="core.behaviors.keyPress.help">
        <source>The key press behavior sends standard keycodes on press/release.</source>
        <translation>L’appui de touche envoie des codes de touche standard à l’appui et au relâchement.</translation>
    </message>
    <message id="core.behaviors.keyRepeat.help">
        <source>The key repeat behavior when triggered will send whatever keycode was last sent/triggered.</source>
        <translation>La répétition de touche renvoie, quand elle est déclenchée, le dernier code de touche envoyé.</translation>
    </message>
    <message id="core.behaviors.keyRepeat.tooltip">
        <source>Repeats last key pressed.</source>
        <translation>Répète la dernière touche pressée.</translation>
    </message>
    <message id="core.behaviors.keyToggle.help">
        <source>The key toggle behavior toggles the press of a key. If the key is not currently pressed, key toggle will press it, holding it until the key toggle is pressed again or the key is released in some other way. If the key is currently pressed, key toggle will release it.

Example uses for key toggle include shift lock, or ALT-TAB window switching without holding down the ALT modifier.</source>
        <translation>La bascule de touche bascule l’appui d’une touche. Si la touche n’est pas enfoncée, la bascule l’enfonce et la maintient jusqu’à ce que la bascule soit pressée de nouveau ou que la touche soit relâchée autrement. Si la touche est enfoncée, la bascule la relâche.

Exemples d’usage : verrouillage de Maj, ou passage d’une fenêtre à l’autre avec ALT-TAB sans garder ALT enfoncée.</translation>
    </message>
    <message id="core.behaviors.keyToggle.tooltip">
        <source>Toggles key press %1 .</source>
        <translation>Bascule l’appui de %1.</translation>
    </message>
    <message id="core.behaviors.layerTap.help">
        <source>The layer tap behavior enables a layer when a key is held, and outputs a keypress when the key is only tapped for a short time.</source>
        <translation>La couche/frappe active une couche tant que la touche est maintenue, et envoie un appui de touche quand la touche est seulement frappée brièvement.</translation>
    </message>
    <message id="core.behaviors.layerTap.tooltip">
        <source>%1 on tap, swich to layer %2 while held.</source>
        <translation>%1 à la frappe, couche %2 tant que la touche est maintenue.</translation>
    </message>
    <message id="core.behaviors.macro.help">
        <source>The macro behavior allows configuring a list of other behaviors to invoke when the macro is pressed and/or released.</source>
        <translation>La macro exécute une liste d’autres actions quand la touche de macro est pressée et/ou relâchée.</translation>
    </message>
    <message id="core.behaviors.macro.tooltip">
        <source>Execute macro %1 .</source>
        <translation>Exécuter la macro %1.</translation>
    </message>
    <message id="core.behaviors.modTap.help">
        <source>The mod tap behavior sends a different keypress, depending on whether it's held or tapped.

* If you hold the key for longer than 200ms, the first keycode ('mod') is sent.
* If you tap the key (release before 200ms), the second keycode ('tap') is sent.

If you press another key within the 200ms, the 'mod' behavior is also activated.</source>
        <translation>Le mod/frappe envoie un appui de touche différent selon que la touche est maintenue ou frappée.

* Si vous maintenez la touche plus de 200 ms, le premier code de touche (« mod ») est envoyé.
* Si vous frappez la touche (relâchée avant 200 ms), le second code de touche (« frappe ») est envoyé.

Si vous pressez une autre touche dans les 200 ms, l’action « mod » est aussi déclenchée.</translation>
    </message>
    <message id="core.behaviors.modTap.tooltip">
        <source>%1 while held, %2 when tap.</source>
        <translation>%1 tant que la touche est maintenue, %2 à la frappe.</translation>
    </message>
    <message id="core.behaviors.momentaryLayer.help">
        <source>The momentary layer behavior enables a layer while a certain key is pressed. Immediately upon activation of the key, the layer is enabled, and immediately upon release of the key, the layer is disabled again.</source>
        <translation>La couche momentanée active une couche tant qu’une touche donnée est enfoncée : la couche est activée dès l’appui et désactivée dès le relâchement.</translation>
    </message>
    <message id="core.behaviors.momentaryLayer.tooltip">
        <source>Turn on layer %1 while held.</source>
        <translation>Activer la couche %1 tant que la touche est maintenue.</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.help">
        <source>Mouse emulation behaviors send mouse events.</source>
        <translation>L’émulation de souris envoie des événements de souris.</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.leftClick">
        <source>Mouse emulation - left click</source>
        <translation>Émulation de souris – clic gauche</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.rightClick">
        <source>Mouse emulation - right click</source>
        <translation>Émulation de souris – clic droit</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.middleClick">
        <source>Mouse emulation - middle click</source>
        <translation>Émulation de souris – clic du milieu</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.mb4">
        <source>Mouse emulation - 'back' actions in most applications</source>
        <translation>Émulation de souris – « Précédent » dans la plupart des applications</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.mb5">
        <source>Mouse emulation - 'forward' actions in most applications</source>
        <translation>Émulation de souris – « Suivant » dans la plupart des applications</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.leftClick">
        <source>Mouse left click</source>
        <translation>Clic gauche</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.rightClick">
        <source>Mouse right click</source>
        <translation>Clic droit</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.middleClick">
        <source>Mouse middle click</source>
        <translation>Clic du milieu</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.mb4">
        <source>Mouse Button 4 ('back' actions in most applications)</source>
        <translation>Bouton 4 de la souris (« Précédent » dans la plupart des applications)</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.mb5">
        <source>Mouse Button 5 ('forward' actions in most applications)</source>
        <translation>Bouton 5 de la souris (« Suivant » dans la plupart des applications)</translation>
    </message>
    <message id="core.behaviors.none.help">
        <source>The none behavior simply swallows and stops key position presses/releases, so they will not be passed down to the next active layer in the stack.</source>
        <translation>L’action « aucune » absorbe l’appui et le relâchement de la touche : ils ne sont pas transmis à la couche active suivante.</translation>
    </message>
    <message id="core.behaviors.none.tooltip">
        <source>Do nothing.</source>
        <translation>Ne rien faire.</translation>
    </message>
    <message id="core.behaviors.outputs.help">
        <source>The output behavior allows selecting whether keyboard output is sent to the USB or bluetooth connection when both are connected.
This allows connecting a keyboard to USB for power but outputting to a different device over bluetooth.</source>
        <translation>La sélection de sortie choisit si la saisie du clavier part par USB ou par Bluetooth quand les deux sont connectés.
On peut ainsi alimenter le clavier par USB tout en l’utilisant en Bluetooth avec un autre appareil.</translation>
    </message>
    <message id="core.behaviors.outputs.command.help.toggle">
        <source>Toggle between USB and BLE.</source>
        <translation>Basculer entre USB et BLE.</translation>
    </message>
    <message id="core.behaviors.outputs.command.help.usb">
        <source>Prefer sending to USB.</source>
        <translation>Envoyer de préférence par USB.</translation>
    </message>
    <message id="core.behaviors.outputs.command.help.ble">
        <source>Prefer sending to the current bluetooth profile.</source>
        <translation>Envoyer de préférence au profil Bluetooth actuel.</translation>
    </message>
    <message id="core.behaviors.outputs.command.tooltip.toggle">
        <source>Toggle between USB and BLE.</source>
        <translation>Basculer entre USB et BLE.</translation>
    </message>
    <message id="core.behaviors.outputs.command.tooltip.usb">
        <source>Prefer sending to USB.</source>
        <translation>Envoyer de préférence par USB.</translation>
    </message>
    <message id="core.behaviors.outputs.command.tooltip.ble">
        <source>Prefer sending to the current bluetooth profile.</source>
        <translation>Envoyer de préférence au profil Bluetooth actuel.</translation>
    </message>
    <message id="core.behaviors.toLayer.help">
        <source>The to layer behavior enables a layer and disables all other layers except the default layer.</source>
        <translation>« Aller à la couche » active une couche et désactive toutes les autres, sauf la couche par défaut.</translation>
    </message>
    <message id="core.behaviors.toLayer.tooltip">
        <source>Turn on layer %1 when pressed.</source>
        <translation>Activer la couche %1 à l’appui.</translation>
    </message>
    <message id="core.behaviors.toggleLayer.help">
        <source>The toggle layer behavior enables a layer until the layer is manually disabled.</source>
        <translation>« Basculer la couche » active une couche jusqu’à ce qu’elle soit désactivée manuellement.</translation>
    </message>
    <message id="core.behaviors.toggleLayer.tooltip">
        <source>Toggle layer %1 on/off.</source>
        <translation>Activer/désactiver la couche %1.</translation>
    </message>
    <message id="core.behaviors.transparent.help">
        <source>The transparent behavior simply ignores key position presses/releases, so they will be passed down to the next active layer in the stack.</source>
        <translation>L’action transparente ignore l’appui et le relâchement de la touche : ils sont transmis à la couche active suivante.</translation>
    </message>
    <message id="core.behaviors.transparent.tooltip">
        <source>Use the next non-transparent key.</source>
        <translation>Utiliser la touche non transparente suivante.</translation>
    </message>
    <message id="rootNavigationPage.panel.home.title">
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message id="rootNavigationPage.panel.keymap.title">
        <source>Keymap</source>
        <translation>Touches</translation>
    </message>
    <message id="rootNavigationPage.panel.deviceConfig.title">
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message id="rootNavigationPage.panel.settings.title">
        <source>Application Settings</source>
        <translation>Paramètres de l’application</translation>
    </message>
    <message id="configLoadPage.button.loadFromFile">
        <source>Load from a backup file</source>
        <translation>Charger depuis un fichier de sauvegarde</translation>
    </message>
    <message id="configLoadPage.button.loadFromKeyboard">
        <source>Load from a keyboard</source>
        <translation>Charger depuis un clavier</translation>
    </message>
    <message id="configLoadPage.button.history">
        <source>History of backups…</source>
        <translation>Historique des sauvegardes…</translation>
    </message>
    <message id="configLoadPage.onlineStatus">
        <source>Connecting keyboard</source>
        <translation>Clavier connecté</translation>
    </message>
    <message id="configLoadPage.warn.noRightUnit">
        <source>The right unit is not connected.</source>
        <translation>La moitié droite n’est pas connectée.</translation>
    </message>
    <message id="configLoadPage.warn.differVersion">
        <source>The firmware versions between the units are different.
Please update the firmware.</source>
        <translation>Les deux moitiés n’ont pas la même version du micrologiciel.
Veuillez mettre à jour le micrologiciel.</translation>
    </message>
    <message id="configLoadPage.unitVersion">
        <source>The firmware version of the %1 unit is %2 .</source>
        <translation>La version du micrologiciel de la moitié %1 est %2.</translation>
    </message>
    <message id="unitTile.version">
        <source>Firmware %1</source>
        <translation>Micrologiciel %1</translation>
    </message>
    <message id="keymapCommandBar.upload.button">
        <source>Upload</source>
        <translation>Téléverser</translation>
    </message>
    <message id="keymapCommandBar.upload.tooltip">
        <source>Upload the keymap to the keyboard.</source>
        <translation>Téléverser la disposition des touches sur le clavier.</translation>
    </message>
    <message id="keymapCommandBar.download.button">
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message id="keymapCommandBar.download.tooltip">
        <source>Download the keymap from the keyboard.</source>
        <translation>Télécharger la disposition des touches depuis le clavier.</translation>
    </message>
    <message id="keymapCommandBar.undo.button">
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message id="keymapCommandBar.undo.tooltip.perTab">
        <source>Undo the last change on this tab (Ctrl+Z).</source>
        <translation>Annuler la dernière modification de cet onglet (Ctrl+Z).</translation>
    </message>
    <message id="keymapCommandBar.redo.button">
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message id="keymapCommandBar.redo.tooltip">
        <source>Redo the last undone change on this tab (Ctrl+Shift+Z or Ctrl+Y).</source>
        <translation>Rétablir la dernière modification annulée de cet onglet (Ctrl+Maj+Z ou Ctrl+Y).</translation>
    </message>
    <message id="keymapCommandBar.clear.button">
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message id="keymapCommandBar.clear.tooltip">
        <source>Discard all changes.</source>
        <translation>Abandonner toutes les modifications.</translation>
    </message>
    <message id="keymapCommandBar.reset.button">
        <source>Manufacture Reset</source>
        <translation>Réglages d’usine</translation>
    </message>
    <message id="keymapCommandBar.reset.tooltip">
        <source>Reset to the default keymap.</source>
        <translation>Réinitialiser à la disposition des touches par défaut.</translation>
    </message>
    <message id="keymapCommandBar.dialog.button">
        <source>Manufacture Reset</source>
        <translation>Réglages d’usine</translation>
    </message>
    <message id="keymapCommandBar.dialog.content">
        <source>Reset the keymap of the currently connected keyboard to the initial factory defaults.</source>
        <translation>Réinitialiser la disposition des touches du clavier connecté aux réglages d’usine.</translation>
    </message>
    <message id="macroIndexSelectView.tooltip">
        <source>Edit macro %1 .</source>
        <translation>Modifier la macro %1.</translation>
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
        <translation>Ajouter une touche</translation>
    </message>
    <message id="macroEditorView.add.tooltip">
        <source>Add an empty Key Press.</source>
        <translation>Ajouter un appui de touche vide.</translation>
    </message>
    <message id="macroEditorView.stringSequence.button">
        <source>Add String Sequence</source>
        <translation>Ajouter un texte</translation>
    </message>
    <message id="macroEditorView.stringSequence.tooltip">
        <source>Sets a macro from an input string.</source>
        <translation>Créer une macro à partir d’un texte saisi.</translation>
    </message>
    <message id="macroEditorView.settings.button">
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message id="macroEditorView.settings.tooltip">
        <source>Set the wait time and tap time.</source>
        <translation>Définir le temps d’attente et la durée de frappe.</translation>
    </message>
    <message id="editMacroString2bindingsDialog.label">
        <source>Create Key Press assignment list from string</source>
        <translation>Créer une liste d’appuis de touches à partir d’un texte</translation>
    </message>
    <message id="editMacroString2bindingsDialog.placeholder">
        <source>Type a message...</source>
        <translation>Saisissez un message…</translation>
    </message>
    <message id="editMacroString2bindingsDialog.button.insert">
        <source>Insert to macro</source>
        <translation>Insérer dans la macro</translation>
    </message>
    <message id="editMacroString2bindingsDialog.truncated">
        <source>Only the first %1 of these %2 key presses will be added: a macro holds at most %3 steps.</source>
        <translation>Seuls les %1 premiers de ces %2 appuis de touches seront ajoutés : une macro contient au plus %3 étapes.</translation>
    </message>
    <message id="editMacroString2bindingsDialog.untypable">
        <source>Left out, as the %1 keyboard layout cannot type them: %2</source>
        <translation>Omis, car la disposition de clavier %1 ne permet pas de les taper : %2</translation>
    </message>
    <message id="editMacroConfigDialog.title">
        <source>Macro Settings #%1</source>
        <translation>Réglages de la macro nº %1</translation>
    </message>
    <message id="editMacroConfigDialog.defaultButton.label">
        <source>Set default values</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message id="editMacroConfigDialog.waitTime.title">
        <source>Wait Time</source>
        <translation>Temps d’attente</translation>
    </message>
    <message id="editMacroConfigDialog.waitTime.description">
        <source>Set the delay time between key actions.</source>
        <translation>Définir le délai entre les actions de touche.</translation>
    </message>
    <message id="editMacroConfigDialog.waitTime.details">
        <source>Can be set between %1 ms and %2 ms.</source>
        <translation>Réglable entre %1 ms et %2 ms.</translation>
    </message>
    <message id="editMacroConfigDialog.waitTime.label">
        <source>Wait time (milliseconds)</source>
        <translation>Temps d’attente (millisecondes)</translation>
    </message>
    <message id="editMacroConfigDialog.tapTime.title">
        <source>Tap Time</source>
        <translation>Durée de frappe</translation>
    </message>
    <message id="editMacroConfigDialog.tapTime.description">
        <source>Set the tap time for key actions.</source>
        <translation>Définir la durée de frappe des actions de touche.</translation>
    </message>
    <message id="editMacroConfigDialog.tapTime.details">
        <source>Can be set between %1 ms and %2 ms.</source>
        <translation>Réglable entre %1 ms et %2 ms.</translation>
    </message>
    <message id="editMacroConfigDialog.tapTime.label">
        <source>Tap time (milliseconds)</source>
        <translation>Durée de frappe (millisecondes)</translation>
    </message>
    <message id="layerIndexSelectView.tooltip">
        <source>Edit layer %1 .</source>
        <translation>Modifier la couche %1.</translation>
    </message>
    <message id="layerIndexSelectView.namedTooltip">
        <source>Edit layer %1: %2</source>
        <translation>Modifier la couche %1 : %2</translation>
    </message>
    <message id="layerNames.title">
        <source>Layer %1: %2</source>
        <translation>Couche %1 : %2</translation>
    </message>
    <message id="layerIndexSelectView.listName">
        <source>Layers</source>
        <translation>Couches</translation>
    </message>
    <message id="editDialog.title">
        <source>Key Action</source>
        <translation>Action de la touche</translation>
    </message>
    <message id="editDialog.undefinedWarning">
        <source>Please set the key action.</source>
        <translation>Veuillez définir l’action de la touche.</translation>
    </message>
    <message id="deviceConfigCommandBar.upload.button">
        <source>Upload</source>
        <translation>Téléverser</translation>
    </message>
    <message id="deviceConfigCommandBar.upload.tooltip">
        <source>Upload the settings to the keyboard.</source>
        <translation>Téléverser les réglages sur le clavier.</translation>
    </message>
    <message id="deviceConfigCommandBar.download.button">
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message id="deviceConfigCommandBar.download.tooltip">
        <source>Download the settings from the keyboard.</source>
        <translation>Télécharger les réglages depuis le clavier.</translation>
    </message>
    <message id="deviceConfigCommandBar.clear.button">
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message id="deviceConfigCommandBar.clear.tooltip">
        <source>Discard all changes.</source>
        <translation>Abandonner toutes les modifications.</translation>
    </message>
    <message id="deviceConfigCommandBar.reset.button">
        <source>Manufacture Reset</source>
        <translation>Réglages d’usine</translation>
    </message>
    <message id="deviceConfigCommandBar.reset.tooltip">
        <source>Reset to the default device settings.</source>
        <translation>Réinitialiser aux réglages de l’appareil par défaut.</translation>
    </message>
    <message id="deviceConfigCommandBar.dialog.button">
        <source>Manufacture Reset</source>
        <translation>Réglages d’usine</translation>
    </message>
    <message id="deviceConfigCommandBar.dialog.content">
        <source>Reset the device settings of the currently connected keyboard to the initial factory defaults.</source>
        <translation>Réinitialiser les réglages de l’appareil du clavier connecté aux réglages d’usine.</translation>
    </message>
    <message id="settingsSectionBattery.title">
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message id="settingsIdle.title">
        <source>Idle</source>
        <translation>Veille légère</translation>
    </message>
    <message id="settingsIdle.description">
        <source>The feature that the keyboard enters the idle state after a certain period of inactivity.
In the idle state, the LED brightness is reduced to save battery power.</source>
        <translation>Le clavier passe en veille légère après une certaine durée d’inactivité.
En veille légère, la luminosité des LED est réduite pour économiser la batterie.</translation>
    </message>
    <message id="settingsIdle.label">
        <source>Idle time (seconds)</source>
        <translation>Délai de veille légère (secondes)</translation>
    </message>
    <message id="settingsSleep.title">
        <source>Sleep</source>
        <translation>Veille</translation>
    </message>
    <message id="settingsSleep.description">
        <source>The feature that the keyboard enters the sleep state after a certain period of inactivity.
You can wake up from the sleep state by pressing a key.</source>
        <translation>Le clavier se met en veille après une certaine durée d’inactivité.
Appuyez sur une touche pour le sortir de veille.</translation>
    </message>
    <message id="settingsSleep.label">
        <source>Sleep time (seconds)</source>
        <translation>Délai de mise en veille (secondes)</translation>
    </message>
    <message id="settingsAutoSleep.title">
        <source>Auto sleep on host shutdown</source>
        <translation>Veille à l’extinction de l’hôte</translation>
    </message>
    <message id="settingsAutoSleep.description">
        <source>The feature that automatically sleeps according to the host shutdown.
After a certain period of time has elapsed (3 minutes for the left unit, 30 seconds for the right unit) after the Bluetooth connection is disconnected, the keyboard will automatically sleep.
This feature will be forcibly turned on regardless of the above sleep function after firmware version v1.2.3.</source>
        <translation>Le clavier se met automatiquement en veille quand l’hôte s’éteint.
Après un certain temps sans connexion Bluetooth (3 minutes pour la moitié gauche, 30 secondes pour la moitié droite), le clavier se met en veille.
À partir de la version v1.2.3 du micrologiciel, cette fonction est toujours activée, quel que soit le réglage de veille ci-dessus.</translation>
    </message>
    <message id="settingsAppKeyboard.title">
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message id="settingsAppKeyboard.layout.title">
        <source>Keyboard Layout</source>
        <translation>Disposition du clavier</translation>
    </message>
    <message id="settingsAppKeyboard.layout.other">
        <source>Other layout…</source>
        <translation>Autre disposition…</translation>
    </message>
    <message id="settingsAppKeyboard.layout.listTitle">
        <source>Keyboard layouts of this computer</source>
        <translation>Dispositions de clavier de cet ordinateur</translation>
    </message>
    <message id="settingsAppKeyboard.layout.search">
        <source>Search by name or language...</source>
        <translation>Rechercher par nom ou par langue…</translation>
    </message>
    <message id="settingsAppKeyboard.layout.description">
        <source>Set the key symbol notation for each country language.
This setting only affects the notation on the tool. The key codes sent to the host will not change.</source>
        <translation>Définit l’affichage des symboles des touches selon la langue du pays.
Ce réglage ne concerne que l’affichage dans l’outil. Les codes de touche envoyés à l’hôte ne changent pas.</translation>
    </message>
    <message id="settingsAppKeyboard.platform.title">
        <source>Key Notation</source>
        <translation>Notation des touches</translation>
    </message>
    <message id="settingsAppKeyboard.platform.description">
        <source>Set the key symbol notation for Windows/macOS.
This setting only affects the notation on the tool. The key codes sent to the host will not change.</source>
        <translation>Définit l’affichage des symboles des touches pour Windows ou macOS.
Ce réglage ne concerne que l’affichage dans l’outil. Les codes de touche envoyés à l’hôte ne changent pas.</translation>
    </message>
    <message id="settingsTheme.title">
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message id="settingsTheme.colorMode.title">
        <source>Color Mode</source>
        <translation>Mode de couleur</translation>
    </message>
    <message id="settingsTheme.accentColor.title">
        <source>Accent Color</source>
        <translation>Couleur d’accentuation</translation>
    </message>
    <message id="themeMode.system">
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message id="themeMode.light">
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message id="themeMode.dark">
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message id="accentColorMode.system">
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message id="accentColorMode.manual">
        <source>User Setting</source>
        <translation>Personnalisée</translation>
    </message>
    <message id="settingsApplication.title">
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message id="settingsApplication.locale.title">
        <source>Locale</source>
        <translation>Langue et région</translation>
    </message>
    <message id="applicationInfomation.title">
        <source>Application Information</source>
        <translation>À propos de l’application</translation>
    </message>
    <message id="applicationInfomation.version.title">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="applicationInfomation.license.title">
        <source>Licenses</source>
        <translation>Licences</translation>
    </message>
    <message id="globalActionMenu.file.label">
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message id="globalActionMenu.save.label">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="globalActionMenu.save.tooltip">
        <source>Save all settings being edited to a file.</source>
        <translation>Enregistrer dans un fichier tous les réglages en cours de modification.</translation>
    </message>
    <message id="globalActionMenu.open.label">
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message id="globalActionMenu.open.tooltip">
        <source>Restore all settings from a saved file.</source>
        <translation>Restaurer tous les réglages depuis un fichier enregistré.</translation>
    </message>
    <message id="globalActionMenu.history.label">
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message id="globalActionMenu.history.tooltip">
        <source>Open one of the backups saved before each upload and reset.</source>
        <translation>Ouvrir une des sauvegardes créées avant chaque téléversement et chaque réinitialisation.</translation>
    </message>
    <message id="globalActionMenu.keyboard.label">
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message id="globalActionMenu.keyboard.upload.label">
        <source>Upload All</source>
        <translation>Tout téléverser</translation>
    </message>
    <message id="globalActionMenu.keyboard.upload.tooltip">
        <source>Upload all settings being edited to the keyboard.</source>
        <translation>Téléverser sur le clavier tous les réglages en cours de modification.</translation>
    </message>
    <message id="globalActionMenu.keyboard.upload.dialog.button">
        <source>Upload All</source>
        <translation>Tout téléverser</translation>
    </message>
    <message id="globalActionMenu.keyboard.upload.dialog.content">
        <source>Upload all settings being edited to the connected keyboard.</source>
        <translation>Téléverser sur le clavier connecté tous les réglages en cours de modification.</translation>
    </message>
    <message id="globalActionMenu.keyboard.download.label">
        <source>Download All</source>
        <translation>Tout télécharger</translation>
    </message>
    <message id="globalActionMenu.keyboard.download.tooltip">
        <source>Download all settings from the keyboard.</source>
        <translation>Télécharger tous les réglages depuis le clavier.</translation>
    </message>
    <message id="globalActionMenu.keyboard.download.dialog.button">
        <source>Download All</source>
        <translation>Tout télécharger</translation>
    </message>
    <message id="globalActionMenu.keyboard.download.dialog.content">
        <source>Download all settings from the connected keyboard.</source>
        <translation>Télécharger tous les réglages depuis le clavier connecté.</translation>
    </message>
    <message id="globalActionMenu.keyboard.reset.label">
        <source>Reset All</source>
        <translation>Tout réinitialiser</translation>
    </message>
    <message id="globalActionMenu.keyboard.reset.tooltip">
        <source>Reset all settings of the keyboard to the initial factory defaults.</source>
        <translation>Réinitialiser tous les réglages du clavier aux réglages d’usine.</translation>
    </message>
    <message id="globalActionMenu.keyboard.reset.dialog.button">
        <source>Reset All</source>
        <translation>Tout réinitialiser</translation>
    </message>
    <message id="globalActionMenu.keyboard.reset.dialog.content">
        <source>Reset all settings of the connected keyboard to the initial factory defaults.</source>
        <translation>Réinitialiser tous les réglages du clavier connecté aux réglages d’usine.</translation>
    </message>
    <message id="aboutDialog.title">
        <source>About Ruzedor Tool</source>
        <translation>À propos de Ruzedor Tool</translation>
    </message>
    <message id="aboutDialog.content">
        <source>release note, license, etc.</source>
        <translation>notes de version, licences, etc.</translation>
    </message>
    <message id="shell.infoBar.success">
        <source>Success!</source>
        <translation>Terminé !</translation>
    </message>
    <message id="shell.document.notOpened.title">
        <source>No application could open the document</source>
        <translation>Aucune application n’a pu ouvrir le document</translation>
    </message>
    <message id="shell.document.notOpened.content">
        <source>You can open it yourself: %1</source>
        <translation>Vous pouvez l’ouvrir vous-même : %1</translation>
    </message>
    <message id="shell.close">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="shell.busy.progress">
        <source>%1 of %2 commands</source>
        <translation>%1 commandes sur %2</translation>
    </message>
    <message id="shell.startup.initializing">
        <source>init applicaiton ...</source>
        <translation>Démarrage de l’application…</translation>
    </message>
    <message id="shell.startup.retry">
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message id="shell.window.minimize">
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message id="shell.window.maximize">
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message id="shell.window.restore">
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message id="shell.window.close">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="shell.globalMenu.button">
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message id="shell.virtualKeyboard.title">
        <source>Ruzedor Tool - virtual keyboard (%1)</source>
        <translation>Ruzedor Tool – clavier virtuel (%1)</translation>
    </message>
    <message id="configLoadPage.title">
        <source>RUZEDOR TOOL</source>
        <translation>RUZEDOR TOOL</translation>
    </message>
    <message id="configLoadPage.refresh.tooltip">
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message id="deviceConfigPage.title">
        <source>DEVICE CONFIG</source>
        <translation>RÉGLAGES DE L’APPAREIL</translation>
    </message>
    <message id="settingsPage.title">
        <source>APPLICATION SETTINGS</source>
        <translation>PARAMÈTRES DE L’APPLICATION</translation>
    </message>
    <message id="settingsTheme.accentColor.swatch">
        <source>Accent color in use</source>
        <translation>Couleur d’accentuation utilisée</translation>
    </message>
    <message id="accentColor.yellow">
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message id="accentColor.orange">
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message id="accentColor.red">
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message id="accentColor.magenta">
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message id="accentColor.purple">
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message id="accentColor.blue">
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message id="accentColor.teal">
        <source>Teal</source>
        <translation>Bleu canard</translation>
    </message>
    <message id="accentColor.green">
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message id="licensesPage.component">
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message id="keymapPage.title">
        <source>KEYMAP</source>
        <translation>DISPOSITION DES TOUCHES</translation>
    </message>
    <message id="keymapPage.tab.layer">
        <source>LAYER</source>
        <translation>COUCHE</translation>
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
        <translation>Clavier</translation>
    </message>
    <message id="keyPressCapture.prompt">
        <source>Press a key…</source>
        <translation>Appuyez sur une touche…</translation>
    </message>
    <message id="keyPressCapture.button">
        <source>Press a key</source>
        <translation>Appuyer sur une touche</translation>
    </message>
    <message id="keyPressCapture.button.tooltip">
        <source>Press a key on your keyboard to pick it (%1)</source>
        <translation>Appuyez sur une touche de votre clavier pour la choisir (%1)</translation>
    </message>
    <message id="keyPressCapture.unmapped">
        <source>No key code for this key</source>
        <translation>Aucun code de touche pour cette touche</translation>
    </message>
    <message id="autoAdvanceBar.button">
        <source>Bind by typing</source>
        <translation>Affecter en tapant</translation>
    </message>
    <message id="autoAdvanceBar.button.tooltip">
        <source>Press keys on your keyboard to bind them to the keys of the picture in turn, from the focused key on (%1)</source>
        <translation>Appuyez sur des touches de votre clavier pour les affecter tour à tour aux touches de l’image, à partir de la touche sélectionnée (%1)</translation>
    </message>
    <message id="autoAdvanceBar.hint">
        <source>Press keys to bind them to the keys in turn; Esc to stop</source>
        <translation>Appuyez sur des touches pour les affecter tour à tour ; Échap pour arrêter</translation>
    </message>
    <message id="parameterEditors.keyCode.title">
        <source>Key code</source>
        <translation>Code de touche</translation>
    </message>
    <message id="parameterEditors.keyCode.placeholder">
        <source>Type a Keycode</source>
        <translation>Saisissez un code de touche</translation>
    </message>
    <message id="parameterEditors.modKey.title">
        <source>Mod Keycode</source>
        <translation>Code de touche « mod »</translation>
    </message>
    <message id="parameterEditors.modKey.placeholder">
        <source>Type a Mod Keycode</source>
        <translation>Saisissez un code de touche « mod »</translation>
    </message>
    <message id="parameterEditors.tapKey.title">
        <source>Tap Keycode</source>
        <translation>Code de touche « frappe »</translation>
    </message>
    <message id="parameterEditors.tapKey.placeholder">
        <source>Type a Tap Keycode</source>
        <translation>Saisissez un code de touche « frappe »</translation>
    </message>
    <message id="parameterEditors.layer.title">
        <source>Layer</source>
        <translation>Couche</translation>
    </message>
    <message id="parameterEditors.layer.placeholder">
        <source>Select layer number</source>
        <translation>Choisissez un numéro de couche</translation>
    </message>
    <message id="parameterEditors.macro.title">
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message id="parameterEditors.macro.placeholder">
        <source>Select macro number</source>
        <translation>Choisissez un numéro de macro</translation>
    </message>
    <message id="parameterEditors.command.title">
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message id="parameterEditors.profile.title">
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message id="parameterEditors.profile.placeholder">
        <source>Select profile number</source>
        <translation>Choisissez un numéro de profil</translation>
    </message>
    <message id="modifierSelector.title">
        <source>Select Modifiers</source>
        <translation>Choisir les modificateurs</translation>
    </message>
    <message id="modifierSelector.leftCtrl">
        <source>Left Ctrl</source>
        <translation>Ctrl gauche</translation>
    </message>
    <message id="modifierSelector.leftShift">
        <source>Left Shift</source>
        <translation>Maj gauche</translation>
    </message>
    <message id="modifierSelector.leftAlt">
        <source>Left Alt</source>
        <translation>Alt gauche</translation>
    </message>
    <message id="modifierSelector.leftGui">
        <source>Left Gui</source>
        <translation>GUI gauche</translation>
    </message>
    <message id="modifierSelector.rightCtrl">
        <source>Right Ctrl</source>
        <translation>Ctrl droite</translation>
    </message>
    <message id="modifierSelector.rightShift">
        <source>Right Shift</source>
        <translation>Maj droite</translation>
    </message>
    <message id="modifierSelector.rightAlt">
        <source>Right Alt</source>
        <translation>Alt droite</translation>
    </message>
    <message id="modifierSelector.rightGui">
        <source>Right Gui</source>
        <translation>GUI droite</translation>
    </message>
    <message id="settingsTheme.language.title">
        <source>Interface Language</source>
        <translation>Langue de l’interface</translation>
    </message>
    <message id="settingsTheme.language.system">
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message id="keymapCommandBar.compare.button">
        <source>Compare with file…</source>
        <translation>Comparer avec un fichier…</translation>
    </message>
    <message id="keymapCommandBar.compare.tooltip">
        <source>Mark the keys that differ from a configuration file.</source>
        <translation>Marquer les touches qui diffèrent d’un fichier de configuration.</translation>
    </message>
    <message id="keymapCommandBar.dismissComparison.button">
        <source>Dismiss comparison</source>
        <translation>Fermer la comparaison</translation>
    </message>
    <message id="keymapCommandBar.dismissComparison.tooltip">
        <source>Stop marking the keys that differ from the file.</source>
        <translation>Ne plus marquer les touches qui diffèrent du fichier.</translation>
    </message>
    <message id="editDialog.otherPlaces.none">
        <source>Not used on other keys</source>
        <translation>Utilisée sur aucune autre touche</translation>
    </message>
    <message id="editDialog.otherPlaces.layer">
        <source>layer %1</source>
        <translation>couche %1</translation>
    </message>
    <message id="editDialog.otherPlaces.layerKeys">
        <source>layer %1 (%2×)</source>
        <translation>couche %1 (%2×)</translation>
    </message>
    <message id="editDialog.otherPlaces.separator">
        <source>, </source>
        <translation>, </translation>
    </message>
    <message id="editDialog.otherPlaces.also">
        <source>Also on %1</source>
        <translation>Aussi sur %1</translation>
    </message>
    <message id="cheatSheet.layerTitle">
        <source>Layer %1</source>
        <translation>Couche %1</translation>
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
        <translation>Aide-mémoire de la disposition des touches</translation>
    </message>
    <message id="cheatSheet.error.format">
        <source>“%1” is not a PDF, SVG or PNG file name.</source>
        <translation>« %1 » n’est pas un nom de fichier PDF, SVG ou PNG.</translation>
    </message>
    <message id="cheatSheet.error.write">
        <source>Could not write “%1”: %2</source>
        <translation>Impossible d’écrire « %1 » : %2</translation>
    </message>
    <message id="keymapCommandBar.export.button">
        <source>Export layers…</source>
        <translation>Exporter les couches…</translation>
    </message>
    <message id="keymapCommandBar.export.tooltip">
        <source>Write the layers as a cheat sheet: PDF, SVG or PNG.</source>
        <translation>Écrire les couches sous forme d’aide-mémoire : PDF, SVG ou PNG.</translation>
    </message>
    <message id="keymapCommandBar.print.button">
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message id="keymapCommandBar.print.tooltip">
        <source>Print the layers as a cheat sheet, one page per layer.</source>
        <translation>Imprimer les couches sous forme d’aide-mémoire, une page par couche.</translation>
    </message>
    <message id="keymapCommandBar.changes.button">
        <source>What changed</source>
        <translation>Modifications</translation>
    </message>
    <message id="keymapCommandBar.changes.tooltip">
        <source>Mark the keys edited but not yet uploaded, and the keys that differ from the factory keymap.</source>
        <translation>Marquer les touches modifiées mais pas encore téléversées, et celles qui diffèrent de la disposition d’usine.</translation>
    </message>
    <message id="keymapCommandBar.overview.button">
        <source>All layers</source>
        <translation>Toutes les couches</translation>
    </message>
    <message id="keymapCommandBar.overview.tooltip">
        <source>Show every layer at once; pick one to edit it.</source>
        <translation>Afficher toutes les couches à la fois ; choisissez-en une pour la modifier.</translation>
    </message>
    <message id="keymapExport.dialog.title">
        <source>Export layers</source>
        <translation>Exporter les couches</translation>
    </message>
    <message id="keymapExport.dialog.content">
        <source>Write a cheat sheet of the keymap as shown, with its unsaved edits: one page per layer with the macros its keys run.</source>
        <translation>Écrire un aide-mémoire de la disposition des touches telle qu’affichée, avec ses modifications non enregistrées : une page par couche, avec les macros que ses touches exécutent.</translation>
    </message>
    <message id="keymapExport.dialog.export">
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message id="keymapExport.dialog.allLayers">
        <source>All layers</source>
        <translation>Toutes les couches</translation>
    </message>
    <message id="keymapExport.dialog.shownLayer">
        <source>Shown layer</source>
        <translation>Couche affichée</translation>
    </message>
    <message id="keymapExport.dialog.darkCaps">
        <source>Dark key caps, as on screen</source>
        <translation>Touches sombres, comme à l’écran</translation>
    </message>
    <message id="keymapExport.dialog.blankLayers">
        <source>Blank layers too (every key transparent or none)</source>
        <translation>Aussi les couches vides (toutes les touches transparentes ou « aucune »)</translation>
    </message>
    <message id="keymapExport.print.tab">
        <source>Cheat sheet</source>
        <translation>Aide-mémoire</translation>
    </message>
    <message id="keymapExport.type.pdf">
        <source>PDF document</source>
        <translation>Document PDF</translation>
    </message>
    <message id="keymapExport.type.svg">
        <source>SVG picture</source>
        <translation>Image SVG</translation>
    </message>
    <message id="keymapExport.type.png">
        <source>PNG picture</source>
        <translation>Image PNG</translation>
    </message>
    <message id="keymapExport.suggestedName">
        <source>keymap.pdf</source>
        <translation>disposition.pdf</translation>
    </message>
    <message id="keymapExport.written">
        <source>Wrote the cheat sheet to “%1”.</source>
        <translation>L’aide-mémoire a été écrit dans « %1 ».</translation>
    </message>
    <message id="keymapExport.failed">
        <source>The cheat sheet was not written</source>
        <translation>L’aide-mémoire n’a pas été écrit</translation>
    </message>
    <message id="keymapExport.everyLayerBlank">
        <source>Every layer is blank: all its keys are transparent or none. Tick “Blank layers too” to write them anyway.</source>
        <translation>Toutes les couches sont vides : leurs touches sont toutes transparentes ou « aucune ». Cochez « Aussi les couches vides » pour les écrire quand même.</translation>
    </message>
    <message id="keymapExport.printError">
        <source>The printer reported an error.</source>
        <translation>L’imprimante a signalé une erreur.</translation>
    </message>
    <message id="core.error.wantedDeviceMissing">
        <source>No keyboard with the path or serial number "%1" is connected.</source>
        <translation>Aucun clavier avec le chemin ou le numéro de série « %1 » n’est connecté.</translation>
    </message>
    <message id="cli.list.noKeyboard">
        <source>No keyboard is connected.</source>
        <translation>Aucun clavier n’est connecté.</translation>
    </message>
    <message id="configLoadPage.keyboardInUse">
        <source>Keyboard in use: %1</source>
        <translation>Clavier utilisé : %1</translation>
    </message>
    <message id="configLoadPage.keyboardChooser.placeholder">
        <source>Several keyboards are connected: choose one</source>
        <translation>Plusieurs claviers sont connectés : choisissez-en un</translation>
    </message>
    <message id="configLoadPage.keyboardChooser.accessibleName">
        <source>Keyboard to talk to</source>
        <translation>Clavier avec lequel communiquer</translation>
    </message>
    <message id="repairs.place.layerKey">
        <source>layer %1, key %2</source>
        <translation>couche %1, touche %2</translation>
    </message>
    <message id="repairs.place.layerKeyWithLegend">
        <source>layer %1, key %2 (%3)</source>
        <translation>couche %1, touche %2 (%3)</translation>
    </message>
    <message id="repairs.place.macroStep">
        <source>macro %1, step %2</source>
        <translation>macro %1, étape %2</translation>
    </message>
    <message id="repairs.place.macroTapTime">
        <source>macro %1, tap time</source>
        <translation>macro %1, durée de frappe</translation>
    </message>
    <message id="repairs.place.macroWaitTime">
        <source>macro %1, wait time</source>
        <translation>macro %1, temps d’attente</translation>
    </message>
    <message id="repairs.place.macroLength">
        <source>macro %1, number of steps</source>
        <translation>macro %1, nombre d’étapes</translation>
    </message>
    <message id="repairs.place.idleTime">
        <source>idle time</source>
        <translation>délai de veille légère</translation>
    </message>
    <message id="repairs.place.sleepTime">
        <source>sleep time</source>
        <translation>délai de mise en veille</translation>
    </message>
    <message id="repairs.reason.unsupportedKind">
        <source>the keyboard cannot do this action here</source>
        <translation>le clavier ne peut pas effectuer cette action ici</translation>
    </message>
    <message id="repairs.reason.unknownKey">
        <source>the key code is unknown</source>
        <translation>le code de touche est inconnu</translation>
    </message>
    <message id="repairs.reason.noSuchLayer">
        <source>the layer does not exist</source>
        <translation>la couche n’existe pas</translation>
    </message>
    <message id="repairs.reason.noSuchMacro">
        <source>the macro does not exist</source>
        <translation>la macro n’existe pas</translation>
    </message>
    <message id="repairs.reason.noSuchProfile">
        <source>the Bluetooth profile does not exist</source>
        <translation>le profil Bluetooth n’existe pas</translation>
    </message>
    <message id="repairs.reason.timeOutOfRange">
        <source>the time is out of range</source>
        <translation>la durée est hors limites</translation>
    </message>
    <message id="repairs.reason.tooManySteps">
        <source>a macro holds at most %1 steps</source>
        <translation>une macro contient au plus %1 étapes</translation>
    </message>
    <message id="repairs.fix.unsupportedKind">
        <source>Choose another action or remove it.</source>
        <translation>Choisissez une autre action ou supprimez-la.</translation>
    </message>
    <message id="repairs.fix.unknownKey">
        <source>Choose a key or remove it.</source>
        <translation>Choisissez une touche ou supprimez-la.</translation>
    </message>
    <message id="repairs.fix.noSuchLayer">
        <source>Choose a layer from 0 to %1.</source>
        <translation>Choisissez une couche de 0 à %1.</translation>
    </message>
    <message id="repairs.fix.noSuchMacro">
        <source>Choose a macro from 0 to %1.</source>
        <translation>Choisissez une macro de 0 à %1.</translation>
    </message>
    <message id="repairs.fix.noSuchProfile">
        <source>Choose a profile from 0 to %1.</source>
        <translation>Choisissez un profil de 0 à %1.</translation>
    </message>
    <message id="repairs.fix.timeOutOfRange">
        <source>Choose a time from %1 ms to %2 ms.</source>
        <translation>Choisissez une durée de %1 ms à %2 ms.</translation>
    </message>
    <message id="repairs.fix.tooManySteps">
        <source>Remove steps.</source>
        <translation>Supprimez des étapes.</translation>
    </message>
    <message id="repairs.line">
        <source>%1: %2 → %3: %4</source>
        <translation>%1 : %2 → %3 : %4</translation>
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
        <translation>code de touche inconnu %1</translation>
    </message>
    <message id="repairs.refusedBinding">
        <source>%1 (%2): %3. %4</source>
        <translation>%1 (%2) : %3. %4</translation>
    </message>
    <message id="repairs.list.accessibleName">
        <source>Repaired values</source>
        <translation>Valeurs réparées</translation>
    </message>
    <message id="repairs.infoBar.title">
        <source>Some values were repaired</source>
        <translation>Certaines valeurs ont été réparées</translation>
    </message>
    <message id="repairs.infoBar.content">
        <source>What was read cannot all be written back as it is; the tool changed these values:</source>
        <translation>Tout ce qui a été lu ne peut pas être réécrit tel quel ; l’outil a modifié ces valeurs :</translation>
    </message>
    <message id="macroEditorView.incompleteStep.tooltip">
        <source>Incomplete step: %1. %2</source>
        <translation>Étape incomplète : %1. %2</translation>
    </message>
    <message id="repairs.upload.note" numerus="yes">
        <source>This configuration was repaired when it was read: %n value(s) will be uploaded as repaired, not as they were read.</source>
        <translation>
            <numerusform>Cette configuration a été réparée à la lecture : %n valeur sera téléversée telle que réparée, et non telle qu’elle a été lue.</numerusform>
            <numerusform>Cette configuration a été réparée à la lecture : %n valeurs seront téléversées telles que réparées, et non telles qu’elles ont été lues.</numerusform>
        </translation>
    </message>
    <message id="core.error.writeInterrupted">
        <source>The write to the keyboard was cut off: the keyboard may now hold a half-written configuration.</source>
        <translation>L’écriture sur le clavier a été interrompue : le clavier contient peut-être une configuration à moitié écrite.</translation>
    </message>
    <message id="progress.phase.reading">
        <source>Reading the keyboard: %1 of %2 commands</source>
        <translation>Lecture du clavier : %1 commandes sur %2</translation>
    </message>
    <message id="progress.phase.writing">
        <source>Writing to the keyboard: %1 of %2 commands</source>
        <translation>Écriture sur le clavier : %1 commandes sur %2</translation>
    </message>
    <message id="progress.phase.storing">
        <source>Waiting for the keyboard to store the settings…</source>
        <translation>En attente de l’enregistrement des réglages par le clavier…</translation>
    </message>
    <message id="progress.phase.readingBack">
        <source>Reading back what the keyboard stored: %1 of %2 commands</source>
        <translation>Relecture de ce que le clavier a enregistré : %1 commandes sur %2</translation>
    </message>
    <message id="shell.infoBar.openNotOnKeyboard.title">
        <source>The configuration is open. It is not on the keyboard yet.</source>
        <translation>La configuration est ouverte. Elle n’est pas encore sur le clavier.</translation>
    </message>
    <message id="shell.infoBar.openNotOnKeyboard.content">
        <source>Upload it to write it to the keyboard.</source>
        <translation>Téléversez-la pour l’écrire sur le clavier.</translation>
    </message>
    <message id="interruptedWrite.title">
        <source>The keyboard may hold a half-written configuration</source>
        <translation>Le clavier contient peut-être une configuration à moitié écrite</translation>
    </message>
    <message id="interruptedWrite.content.withBackup">
        <source>Connect the keyboard again, then write again, or restore the backup made before this write.</source>
        <translation>Rebranchez le clavier puis écrivez à nouveau, ou restaurez la sauvegarde créée avant cette écriture.</translation>
    </message>
    <message id="interruptedWrite.content.withoutBackup">
        <source>Connect the keyboard again, then write again.</source>
        <translation>Rebranchez le clavier puis écrivez à nouveau.</translation>
    </message>
    <message id="interruptedWrite.writeAgain">
        <source>Write again</source>
        <translation>Écrire à nouveau</translation>
    </message>
    <message id="interruptedWrite.restore">
        <source>Restore backup</source>
        <translation>Restaurer la sauvegarde</translation>
    </message>
    <message id="interruptedWrite.later">
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message id="history.restore">
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message id="history.restore.tooltip">
        <source>Write this backup to the connected keyboard.</source>
        <translation>Écrire cette sauvegarde sur le clavier connecté.</translation>
    </message>
    <message id="history.restore.dialog.content">
        <source>Write this backup to the connected keyboard? What the keyboard holds now is backed up first.</source>
        <translation>Écrire cette sauvegarde sur le clavier connecté ? Le contenu actuel du clavier est d’abord sauvegardé.</translation>
    </message>
    <message id="history.compare">
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message id="history.compare.tooltip">
        <source>Show the keymap being edited against this backup.</source>
        <translation>Comparer la disposition des touches en cours de modification avec cette sauvegarde.</translation>
    </message>
    <message id="upload.otherKeyboard.question">
        <source>Loaded from %1; write it to %2?</source>
        <translation>Chargée depuis %1 ; l’écrire sur %2 ?</translation>
    </message>
    <message id="history.keyboards.tooltip">
        <source>Show the backups of one keyboard only.</source>
        <translation>Afficher uniquement les sauvegardes d’un seul clavier.</translation>
    </message>
    <message id="history.keyboards.all">
        <source>All keyboards</source>
        <translation>Tous les claviers</translation>
    </message>
    <message id="history.keyboards.unknown">
        <source>Keyboard not recorded</source>
        <translation>Clavier non enregistré</translation>
    </message>
    <message id="macroEditor.removeStep">
        <source>Remove step %1</source>
        <translation>Supprimer l’étape %1</translation>
    </message>
    <message id="layersOverview.blankLayer">
        <source>%1 (blank)</source>
        <translation>%1 (vide)</translation>
    </message>
    <message id="layersOverview.hint">
        <source>Pick a layer to edit it. Blank layers only let presses through to the layers below.</source>
        <translation>Choisissez une couche pour la modifier. Les couches vides ne font que transmettre les appuis aux couches inférieures.</translation>
    </message>
    <message id="keyCommands.copy">
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message id="keyCommands.cut">
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message id="keyCommands.paste">
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message id="keyCommands.clear">
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message id="keyCommands.clear.tip">
        <source>Make the key transparent: the layer below decides what it does.</source>
        <translation>Rendre la touche transparente : la couche inférieure décide de son action.</translation>
    </message>
    <message id="layerCommands.copyTo">
        <source>Copy layer %1 to</source>
        <translation>Copier la couche %1 vers</translation>
    </message>
    <message id="layerCommands.swapWith">
        <source>Swap layer %1 with</source>
        <translation>Échanger la couche %1 avec</translation>
    </message>
    <message id="layerCommands.layer">
        <source>Layer %1</source>
        <translation>Couche %1</translation>
    </message>
    <message id="layerCommands.swapQuestion.title">
        <source>Swap layers</source>
        <translation>Échanger les couches</translation>
    </message>
    <message id="layerCommands.swapQuestion.content" numerus="yes">
        <source>%n layer key(s) lead to layer %1 or %2. Retarget them to follow the swap?</source>
        <translation>
            <numerusform>%n touche de couche mène à la couche %1 ou %2. La réorienter pour suivre l’échange ?</numerusform>
            <numerusform>%n touches de couche mènent à la couche %1 ou %2. Les réorienter pour suivre l’échange ?</numerusform>
        </translation>
    </message>
    <message id="layerCommands.swapQuestion.retarget">
        <source>Retarget</source>
        <translation>Réorienter</translation>
    </message>
    <message id="layerCommands.swapQuestion.keep">
        <source>Keep as they are</source>
        <translation>Laisser telles quelles</translation>
    </message>
    <message id="macroRecorder.record.tooltip">
        <source>Type keys in this window to add them as steps; Esc stops.</source>
        <translation>Tapez des touches dans cette fenêtre pour les ajouter comme étapes ; Échap arrête.</translation>
    </message>
    <message id="macroRecorder.waits">
        <source>Record waits</source>
        <translation>Enregistrer les pauses</translation>
    </message>
    <message id="macroRecorder.waits.tooltip">
        <source>Also add the pauses between the keys as wait times.</source>
        <translation>Ajouter aussi les pauses entre les touches comme temps d’attente.</translation>
    </message>
    <message id="macroRecorder.stop">
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message id="macroRecorder.record">
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="macroRecorder.full" numerus="yes">
        <source>The macro is full: recording stopped after %n step(s).</source>
        <translation>
            <numerusform>La macro est pleine : l’enregistrement s’est arrêté après %n étape.</numerusform>
            <numerusform>La macro est pleine : l’enregistrement s’est arrêté après %n étapes.</numerusform>
        </translation>
    </message>
    <message id="macroRecorder.done" numerus="yes">
        <source>Recorded %n step(s).</source>
        <translation>
            <numerusform>%n étape enregistrée.</numerusform>
            <numerusform>%n étapes enregistrées.</numerusform>
        </translation>
    </message>
    <message id="macroRecorder.recording" numerus="yes">
        <source>Recording: %n step(s). Type in this window; Esc or Stop ends it.</source>
        <translation>
            <numerusform>Enregistrement : %n étape. Tapez dans cette fenêtre ; Échap ou Arrêter y met fin.</numerusform>
            <numerusform>Enregistrement : %n étapes. Tapez dans cette fenêtre ; Échap ou Arrêter y met fin.</numerusform>
        </translation>
    </message>
    <message id="keyTesterPage.title">
        <source>KEY TESTER</source>
        <translation>TEST DES TOUCHES</translation>
    </message>
    <message id="keyTesterPage.accessibleName">
        <source>Key tester</source>
        <translation>Test des touches</translation>
    </message>
    <message id="rootNavigationPage.panel.keyTester.title">
        <source>Key Tester</source>
        <translation>Test des touches</translation>
    </message>
    <message id="keyTesterPage.note">
        <source>Press keys on your keyboard while this window has the focus. The tool reads this window's key events only: nothing is captured from other programs.</source>
        <translation>Appuyez sur des touches de votre clavier pendant que cette fenêtre a le focus. L’outil ne lit que les événements clavier de cette fenêtre : rien n’est capturé dans les autres programmes.</translation>
    </message>
    <message id="keyTesterPage.layer">
        <source>Layer</source>
        <translation>Couche</translation>
    </message>
    <message id="keyTesterPage.reset">
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message id="keyTesterPage.held">
        <source>%1 — held %2 ms</source>
        <translation>%1 — maintenue %2 ms</translation>
    </message>
    <message id="keyTesterPage.down">
        <source>%1 — down</source>
        <translation>%1 — enfoncée</translation>
    </message>
    <message id="keyTesterPage.notOnLayer">
        <source>%1 (not on this layer)</source>
        <translation>%1 (absente de cette couche)</translation>
    </message>
    <message id="keyTesterPage.chatter">
        <source>%1 — chatter: pressed again within %2 ms of its release</source>
        <translation>%1 — rebond : pressée de nouveau moins de %2 ms après son relâchement</translation>
    </message>
    <message id="keyTesterPage.count">
        <source>%1 of %2 keys seen</source>
        <translation>%1 touches vues sur %2</translation>
    </message>
    <message id="macroRecorder.waits.unsupported">
        <source>This keyboard's macros have no wait steps: the macro's own wait time goes between the keys.</source>
        <translation>Les macros de ce clavier n’ont pas d’étapes d’attente : c’est le temps d’attente de la macro qui sépare les touches.</translation>
    </message>
    <message id="layerKey.accessible.keyNumber">
        <source>number %1</source>
        <translation>numéro %1</translation>
    </message>
    <message id="layerKey.accessible.name">
        <source>Layer %1, key %2: %3</source>
        <translation>Couche %1, touche %2 : %3</translation>
    </message>
    <message id="layerKey.accessible.edited">
        <source>edited</source>
        <translation>modifiée</translation>
    </message>
    <message id="layerKey.accessible.differs">
        <source>differs from the file</source>
        <translation>diffère du fichier</translation>
    </message>
    <message id="layerKey.accessible.found">
        <source>found by the search</source>
        <translation>trouvée par la recherche</translation>
    </message>
    <message id="marksLegend.text">
        <source>Marks, the first that applies: %1</source>
        <translation>Marques, la première qui s’applique : %1</translation>
    </message>
    <message id="layerKey.accessible.undefined">
        <source>Undefined</source>
        <translation>Non définie</translation>
    </message>
    <message id="layerKey.accessible.tested">
        <source>tested</source>
        <translation>testée</translation>
    </message>
    <message id="layerKey.accessible.attention">
        <source>needs attention</source>
        <translation>demande votre attention</translation>
    </message>
    <message id="layerKey.accessible.pending">
        <source>not on the keyboard yet</source>
        <translation>pas encore sur le clavier</translation>
    </message>
    <message id="layerKey.accessible.customized">
        <source>differs from the factory keymap</source>
        <translation>diffère de la disposition d’usine</translation>
    </message>
    <message id="layerKey.accessible.separator">
        <source>, </source>
        <translation>, </translation>
    </message>
    <message id="layerPicture.accessibleName">
        <source>Keys of layer %1</source>
        <translation>Touches de la couche %1</translation>
    </message>
    <message id="macroStep.accessibleName">
        <source>Step %1: %2</source>
        <translation>Étape %1 : %2</translation>
    </message>
    <message id="shell.navigation.accessibleName">
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message id="searchBox.glyph">
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message id="searchBox.clear">
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message id="keyPalette.search.accessibleName">
        <source>Search the palette</source>
        <translation>Rechercher dans la palette</translation>
    </message>
    <message id="keymapEditor.tabs.accessibleName">
        <source>Keymap editor</source>
        <translation>Éditeur de la disposition des touches</translation>
    </message>
    <message id="keymapText.error.behavior">
        <source>unknown behavior '%1'; expected one of %2</source>
        <translation>action inconnue '%1' ; attendu : l’une des actions %2</translation>
    </message>
    <message id="keymapText.error.binding">
        <source>expected a binding such as &amp;kp A, found '%1'</source>
        <translation>affectation attendue, comme &amp;kp A, mais '%1' trouvé</translation>
    </message>
    <message id="keymapText.error.brace">
        <source>'}' closes no block</source>
        <translation>'}' ne ferme aucun bloc</translation>
    </message>
    <message id="keymapText.error.extraRow">
        <source>layer %1 has more rows than the keyboard's %2</source>
        <translation>la couche %1 a plus de rangées que les %2 du clavier</translation>
    </message>
    <message id="keymapText.error.form">
        <source>'%1' expects the form %2</source>
        <translation>'%1' attend la forme %2</translation>
    </message>
    <message id="keymapText.error.keyName">
        <source>unknown key name '%1'; expected a name such as A, N1, SPACE or LC(C), or a usage such as 0x070004</source>
        <translation>nom de touche inconnu '%1' ; attendu : un nom comme A, N1, SPACE ou LC(C), ou un code d’usage comme 0x070004</translation>
    </message>
    <message id="keymapText.error.keyNameClose">
        <source>unknown key name '%1'; did you mean %2?</source>
        <translation>nom de touche inconnu '%1' ; vouliez-vous dire %2 ?</translation>
    </message>
    <message id="keymapText.error.keyboard">
        <source>this file is for the keyboard '%1'; expected %2</source>
        <translation>ce fichier est destiné au clavier '%1' ; attendu : %2</translation>
    </message>
    <message id="keymapText.error.layerNumber">
        <source>this keyboard has layers 0 to %2; '%1' is not one of them</source>
        <translation>ce clavier a les couches 0 à %2 ; '%1' n’en fait pas partie</translation>
    </message>
    <message id="keymapText.error.macroLength">
        <source>macro %1 has more steps than the %2 the keyboard holds</source>
        <translation>la macro %1 a plus d’étapes que les %2 que le clavier peut contenir</translation>
    </message>
    <message id="keymapText.error.macroNumber">
        <source>this keyboard has macros 0 to %2; '%1' is not one of them</source>
        <translation>ce clavier a les macros 0 à %2 ; '%1' n’en fait pas partie</translation>
    </message>
    <message id="keymapText.error.number">
        <source>'%1' is not a number from 0 to %2</source>
        <translation>'%1' n’est pas un nombre de 0 à %2</translation>
    </message>
    <message id="keymapText.error.openQuote">
        <source>a text in quotes is not closed with '&quot;'</source>
        <translation>un texte entre guillemets n’est pas fermé par '&quot;'</translation>
    </message>
    <message id="keymapText.error.range">
        <source>'%1' is not a number from %2 to %3</source>
        <translation>'%1' n’est pas un nombre de %2 à %3</translation>
    </message>
    <message id="keymapText.error.rowCount">
        <source>layer %1 has %2 rows; the keyboard has %3</source>
        <translation>la couche %1 a %2 rangées ; le clavier en a %3</translation>
    </message>
    <message id="keymapText.error.rowLength">
        <source>this row has %1 bindings; the keyboard has %2 keys in it</source>
        <translation>cette rangée a %1 affectations ; le clavier y a %2 touches</translation>
    </message>
    <message id="keymapText.error.statement">
        <source>expected 'keyboard NAME', 'layer N {', 'macro N {' or 'device {', found '%1'</source>
        <translation>attendu : 'keyboard NAME', 'layer N {', 'macro N {' ou 'device {', mais '%1' trouvé</translation>
    </message>
    <message id="keymapText.error.twice">
        <source>%1 is written twice</source>
        <translation>%1 est écrit deux fois</translation>
    </message>
    <message id="keymapText.error.unclosed">
        <source>the block opened here is not closed with '}'</source>
        <translation>le bloc ouvert ici n’est pas fermé par '}'</translation>
    </message>
    <message id="core.configs.keymapTextTypeGroup.label">
        <source>Keymap Text</source>
        <translation>Disposition des touches en texte</translation>
    </message>
    <message id="language.name">
        <source>English</source>
        <translation>Français</translation>
    </message>
</context>
</TS>
