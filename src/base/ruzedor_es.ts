<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="commandBar.more.tooltip">
        <source>More commands</source>
        <translation>Más órdenes</translation>
    </message>
    <message id="common.widget.apply">
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message id="common.widget.cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="common.widget.on">
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message id="common.widget.off">
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message id="common.widget.yes">
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message id="common.widget.quit">
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message id="common.widget.left">
        <source>left</source>
        <translation>izquierda</translation>
    </message>
    <message id="common.widget.right">
        <source>right</source>
        <translation>derecha</translation>
    </message>
    <message id="common.widget.appQuit.title">
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message id="common.widget.appQuit.content">
        <source>Are you sure you want to quit the application?</source>
        <translation>¿Seguro que quiere salir de la aplicación?</translation>
    </message>
    <message id="common.widget.appQuitEdits.content">
        <source>These edits are neither uploaded to the keyboard nor saved to a file: %1.
Quit and lose the edits?</source>
        <translation>Estos cambios no se han subido al teclado ni guardado en un archivo: %1.
¿Salir y perder los cambios?</translation>
    </message>
    <message id="common.widget.appQuitEdits.button">
        <source>Quit and lose the edits</source>
        <translation>Salir y perder los cambios</translation>
    </message>
    <message id="common.widget.appQuitEdits.save">
        <source>Save…</source>
        <translation>Guardar…</translation>
    </message>
    <message id="common.widget.pendingPart.keymap">
        <source>keymap</source>
        <translation>asignación de teclas</translation>
    </message>
    <message id="common.widget.pendingPart.macros">
        <source>macros</source>
        <translation>macros</translation>
    </message>
    <message id="common.widget.pendingPart.deviceConfig">
        <source>device settings</source>
        <translation>ajustes del dispositivo</translation>
    </message>
    <message id="common.widget.pendingPart.separator">
        <source>, </source>
        <translation>, </translation>
    </message>
    <message id="common.widget.discardDialog.button">
        <source>Discard and reload</source>
        <translation>Descartar y recargar</translation>
    </message>
    <message id="common.widget.discardDialog.content">
        <source>The state being edited will be discarded. Discard and reload?</source>
        <translation>Se descartará el estado que se está editando. ¿Descartar y recargar?</translation>
    </message>
    <message id="common.widget.discardEditsDialog.what">
        <source>These edits will be discarded: %1. Discard them?</source>
        <translation>Se descartarán estos cambios: %1. ¿Descartarlos?</translation>
    </message>
    <message id="common.widget.discardEditsDialog.keys" numerus="yes">
        <source>%n key(s)</source>
        <translation>
            <numerusform>%n tecla</numerusform>
            <numerusform>%n teclas</numerusform>
        </translation>
    </message>
    <message id="common.widget.discardEditsDialog.macroSteps" numerus="yes">
        <source>%n macro step(s)</source>
        <translation>
            <numerusform>%n paso de macro</numerusform>
            <numerusform>%n pasos de macro</numerusform>
        </translation>
    </message>
    <message id="common.widget.discardEditsDialog.macroTimes" numerus="yes">
        <source>%n macro time(s)</source>
        <translation>
            <numerusform>%n tiempo de macro</numerusform>
            <numerusform>%n tiempos de macro</numerusform>
        </translation>
    </message>
    <message id="common.widget.discardEditsDialog.deviceSettings" numerus="yes">
        <source>%n device setting(s)</source>
        <translation>
            <numerusform>%n ajuste del dispositivo</numerusform>
            <numerusform>%n ajustes del dispositivo</numerusform>
        </translation>
    </message>
    <message id="common.widget.discardEditsDialog.separator">
        <source>, </source>
        <translation>, </translation>
    </message>
    <message id="deviceConfigCommandBar.undo.button">
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message id="deviceConfigCommandBar.undo.tooltip">
        <source>Bring back the settings the last Discard dropped.</source>
        <translation>Recuperar los ajustes que eliminó el último descarte.</translation>
    </message>
    <message id="backupQuestion.content">
        <source>The backup could not be made:
%1

Write to the keyboard without a backup?</source>
        <translation>No se pudo hacer la copia de seguridad:
%1

¿Escribir en el teclado sin copia de seguridad?</translation>
    </message>
    <message id="backupQuestion.button">
        <source>Continue without backup</source>
        <translation>Continuar sin copia de seguridad</translation>
    </message>
    <message id="history.title">
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message id="history.hint">
        <source>What the keyboard held before each upload and reset, newest first.</source>
        <translation>Lo que contenía el teclado antes de cada subida y cada restablecimiento, de más reciente a más antiguo.</translation>
    </message>
    <message id="history.open">
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message id="history.reveal">
        <source>Reveal</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message id="history.close">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="history.operation.upload">
        <source>Before upload</source>
        <translation>Antes de subir</translation>
    </message>
    <message id="history.operation.reset">
        <source>Before reset</source>
        <translation>Antes de restablecer</translation>
    </message>
    <message id="history.summary.nothingLoaded">
        <source>Nothing loaded to compare with</source>
        <translation>No hay nada cargado con qué comparar</translation>
    </message>
    <message id="history.summary.same">
        <source>Same as the loaded configuration</source>
        <translation>Igual que la configuración cargada</translation>
    </message>
    <message id="history.summary.differs">
        <source>Differs from the loaded configuration: %1, %2, %3</source>
        <translation>Difiere de la configuración cargada: %1, %2, %3</translation>
    </message>
    <message id="history.summary.keys" numerus="yes">
        <source>%n key(s)</source>
        <translation>
            <numerusform>%n tecla</numerusform>
            <numerusform>%n teclas</numerusform>
        </translation>
    </message>
    <message id="history.summary.macroSteps" numerus="yes">
        <source>%n macro step(s)</source>
        <translation>
            <numerusform>%n paso de macro</numerusform>
            <numerusform>%n pasos de macro</numerusform>
        </translation>
    </message>
    <message id="history.summary.settings" numerus="yes">
        <source>%n setting(s)</source>
        <translation>
            <numerusform>%n ajuste</numerusform>
            <numerusform>%n ajustes</numerusform>
        </translation>
    </message>
    <message id="history.summary.unreadable">
        <source>Cannot be opened by this version of the tool</source>
        <translation>Esta versión de la herramienta no puede abrirla</translation>
    </message>
    <message id="history.empty">
        <source>No backups yet. One is saved before each upload and reset.</source>
        <translation>Aún no hay copias de seguridad. Se guarda una antes de cada subida y cada restablecimiento.</translation>
    </message>
    <message id="common.hyperLinkText.docsSite">
        <source>Docs</source>
        <translation>Documentación</translation>
    </message>
    <message id="common.hyperLinkText.releaseNote">
        <source>Release Notes</source>
        <translation>Notas de la versión</translation>
    </message>
    <message id="common.loadingMessage">
        <source>Communicating with Ruzedor. Do not disconnect the USB cable.</source>
        <translation>Comunicándose con Ruzedor. No desconecte el cable USB.</translation>
    </message>
    <message id="core.configs.xTypeGroup.label">
        <source>Ruzedor Configuration File</source>
        <translation>Archivo de configuración de Ruzedor</translation>
    </message>
    <message id="core.error.hidException">
        <source>An HID error occurred.</source>
        <translation>Se produjo un error de HID.</translation>
    </message>
    <message id="core.error.timeout">
        <source>A time-out occurred while communicating with the keyboard.</source>
        <translation>Se agotó el tiempo de espera al comunicarse con el teclado.</translation>
    </message>
    <message id="core.error.deviceNotFound">
        <source>Failed to read the keyboard.
Please connect the USB cable to the left unit.</source>
        <translation>No se pudo leer el teclado.
Conecte el cable USB a la mitad izquierda.</translation>
    </message>
    <message id="core.error.deviceBusy">
        <source>The keyboard is busy.</source>
        <translation>El teclado está ocupado.</translation>
    </message>
    <message id="core.error.multipleDevices">
        <source>Multiple keyboards were found.
Please connect only the keyboard to be configured.</source>
        <translation>Se encontraron varios teclados.
Conecte solo el teclado que quiere configurar.</translation>
    </message>
    <message id="core.error.deviceOpenError">
        <source>Failed to connect to the keyboard.</source>
        <translation>No se pudo conectar con el teclado.</translation>
    </message>
    <message id="core.error.fileOperaronCancelled">
        <source>The file operation was canceled.</source>
        <translation>Se canceló la operación con el archivo.</translation>
    </message>
    <message id="core.error.jsonParseError">
        <source>Unsupported JSON format.</source>
        <translation>Formato JSON no compatible.</translation>
    </message>
    <message id="core.error.jsonParseError.notJson">
        <source>"%1" is not a configuration file: it is not JSON (it breaks at line %2, column %3).</source>
        <translation>«%1» no es un archivo de configuración: no es JSON (falla en la línea %2, columna %3).</translation>
    </message>
    <message id="core.error.fileVersionError">
        <source>Unsupported file version.
Please update the tool to the latest version.</source>
        <translation>Versión de archivo no compatible.
Actualice la herramienta a la última versión.</translation>
    </message>
    <message id="core.error.keymapError">
        <source>Unsupported keymap configuration.</source>
        <translation>Asignación de teclas no compatible.</translation>
    </message>
    <message id="core.error.deviceConfigError">
        <source>Unsupported device configuration.</source>
        <translation>Configuración del dispositivo no compatible.</translation>
    </message>
    <message id="core.error.protocolVersionError">
        <source>Communication with the keyboard is not possible.
Please update the tool to the latest version.</source>
        <translation>No es posible comunicarse con el teclado.
Actualice la herramienta a la última versión.</translation>
    </message>
    <message id="core.error.notMatchedKeyboardModel">
        <source>The keyboard being edited is a different model.
Please connect the target keyboard.</source>
        <translation>El teclado que se está editando es de otro modelo.
Conecte el teclado correspondiente.</translation>
    </message>
    <message id="core.error.unknownKeyboardModel">
        <source>Unsupported keyboard model.
Please update the tool to the latest version.</source>
        <translation>Modelo de teclado no compatible.
Actualice la herramienta a la última versión.</translation>
    </message>
    <message id="core.error.unknownKeyboardSpec">
        <source>Unsupported keyboard specification.
Please update the tool to the latest version.</source>
        <translation>Especificación de teclado no compatible.
Actualice la herramienta a la última versión.</translation>
    </message>
    <message id="core.error.fatal">
        <source>A fatal error occurred.</source>
        <translation>Se produjo un error grave.</translation>
    </message>
    <message id="core.error.storageError">
        <source>The keyboard failed to store the settings.</source>
        <translation>El teclado no pudo guardar los ajustes.</translation>
    </message>
    <message id="core.error.storageError.advice">
        <source>The keyboard could not keep the settings in its memory. Unplug the USB cable and plug it in again, then write again. If it keeps failing, reset the keyboard and write the settings again.</source>
        <translation>El teclado no pudo conservar los ajustes en su memoria. Desconecte el cable USB, vuelva a conectarlo y escriba de nuevo. Si sigue fallando, restablezca el teclado y vuelva a escribir los ajustes.</translation>
    </message>
    <message id="core.error.rejectedResponse">
        <source>The keyboard's answer did not match the request.</source>
        <translation>La respuesta del teclado no correspondía a la petición.</translation>
    </message>
    <message id="core.error.deviceNotFoundForWrite">
        <source>Failed to write to the keyboard.
Please connect the USB cable to the left unit.</source>
        <translation>No se pudo escribir en el teclado.
Conecte el cable USB a la mitad izquierda.</translation>
    </message>
    <message id="core.error.jsonParseError.notConfiguration">
        <source>"%1" is not a configuration file: it is JSON, but holds no keyboard configuration.
(%2)</source>
        <translation>«%1» no es un archivo de configuración: es JSON, pero no contiene ninguna configuración de teclado.
(%2)</translation>
    </message>
    <message id="core.error.fileAccessError">
        <source>The file could not be read or written.</source>
        <translation>No se pudo leer ni escribir el archivo.</translation>
    </message>
    <message id="core.error.fileAccessError.read">
        <source>"%1" could not be opened: %2</source>
        <translation>No se pudo abrir «%1»: %2</translation>
    </message>
    <message id="core.error.fileAccessError.write">
        <source>"%1" could not be saved: %2</source>
        <translation>No se pudo guardar «%1»: %2</translation>
    </message>
    <message id="core.error.backupFailed">
        <source>The backup of the keyboard's configuration could not be made, so nothing was written.</source>
        <translation>No se pudo hacer la copia de seguridad de la configuración del teclado, así que no se escribió nada.</translation>
    </message>
    <message id="core.error.hidrawPermissionDenied">
        <source>No permission to open the keyboard device %1.
Install the udev rule that gives the logged-in user access to it, then reconnect the keyboard:
%2</source>
        <translation>No tiene permiso para abrir el dispositivo de teclado %1.
Instale la regla de udev que da acceso al usuario con la sesión iniciada y vuelva a conectar el teclado:
%2</translation>
    </message>
    <message id="core.error.hidDisconnected">
        <source>The keyboard was disconnected.</source>
        <translation>El teclado se desconectó.</translation>
    </message>
    <message id="core.error.hidNoReason">
        <source>The HID library reported a failure without giving a reason.</source>
        <translation>La biblioteca HID informó de un fallo sin indicar el motivo.</translation>
    </message>
    <message id="core.behaviors.bluetooth.help">
        <source>The bluetooth behavior allows management of various settings and states related to the bluetooth connection(s) between the keyboard and the host.
By default, Ruzedor supports five profiles for selecting which bonded host computer/laptop/keyboard should receive the keyboard input; many of the commands here operate on those profiles.</source>
        <translation>La acción Bluetooth gestiona ajustes y estados de la conexión o conexiones Bluetooth entre el teclado y el equipo.
De forma predeterminada, Ruzedor admite cinco perfiles para elegir qué equipo, portátil o dispositivo vinculado recibe lo que se teclea; muchas de las órdenes de aquí actúan sobre esos perfiles.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.clear">
        <source>Clear bond information between the keyboard and host for the selected profile.</source>
        <translation>Borrar la información de vinculación entre el teclado y el equipo del perfil seleccionado.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.next">
        <source>Switch to the next profile, cycling through to the first one when the end is reached.</source>
        <translation>Pasar al perfil siguiente; tras el último vuelve al primero.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.prev">
        <source>Switch to the previous profile, cycling through to the last one when the beginning is reached.</source>
        <translation>Pasar al perfil anterior; antes del primero vuelve al último.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.select">
        <source>Select the 0-indexed profile by number; must include a number as an argument in the keymap to work correctly.</source>
        <translation>Seleccionar el perfil por su número (empezando en 0); el número debe figurar como argumento en la asignación de teclas.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.clearAll">
        <source>Clear bond information between the keyboard and host for all profiles.</source>
        <translation>Borrar la información de vinculación entre el teclado y el equipo de todos los perfiles.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.disconnect">
        <source>Disconnect from the 0-indexed profile by number, if it's currently connected and inactive; must include a number as an argument in the keymap to work correctly.</source>
        <translation>Desconectar el perfil indicado por su número (empezando en 0), si está conectado e inactivo; el número debe figurar como argumento en la asignación de teclas.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.clear">
        <source>Clear bond information between the keyboard and host for the selected profile.</source>
        <translation>Borrar la información de vinculación entre el teclado y el equipo del perfil seleccionado.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.next">
        <source>Switch to the next bluetooth profile</source>
        <translation>Pasar al perfil Bluetooth siguiente</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.prev">
        <source>Switch to the previous bluetooth profile</source>
        <translation>Pasar al perfil Bluetooth anterior</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.select">
        <source>Select the bluetooth profile %1</source>
        <translation>Seleccionar el perfil Bluetooth %1</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.clearAll">
        <source>Clear bond information between the keyboard and host for all profiles.</source>
        <translation>Borrar la información de vinculación entre el teclado y el equipo de todos los perfiles.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.disconnect">
        <source>Disconnect from the bluetooth profile %1</source>
        <translation>Desconectar el perfil Bluetooth %1</translation>
    </message>
    <message id="core.behaviors.capsWord.help">
        <source>The caps word behavior behaves similar to a caps lock, but will automatically deactivate when any key not in a continue list is pressed, or if the caps word key is pressed again.</source>
        <translation>La palabra en mayúsculas funciona como el bloqueo de mayúsculas, pero se desactiva sola al pulsar cualquier tecla que no esté en la lista de continuación o al volver a pulsar su tecla.</translation>
    </message>
    <message id="core.behaviors.capsWord.tooltip">
        <source>Similar to caps lock, but automatically deactivates when any key not in a continue list is pressed, or if the caps word key is pressed again.</source>
        <translation>Como el bloqueo de mayúsculas, pero se desactiva sola al pulsar cualquier tecla que no esté en la lista de continuación o al volver a pulsar su tecla.</translation>
    </message>
    <message id="core.behaviors.graveEscape.help">
        <source>Esc normally, but ` when GUI isactive or ~ when Shift is active.</source>
        <translation>Normalmente Esc, pero ` con GUI pulsada o ~ con Mayús pulsada.</translation>
    </message>
    <message id="core.behaviors.graveEscape.tooltip">
        <source>Esc normally, but ` when GUI isactive or ~ when Shift is active.</source>
        <translation>Normalmente Esc, pero ` con GUI pulsada o ~ con Mayús pulsada.</translation>
    </message>
    <message id="core.behaviors.keyPress.help">
        <source>The key press behavior sends standard keycodes on press/release.</source>
        <translation>La pulsación de tecla envía códigos de tecla estándar al pulsar y al soltar.</translation>
    </message>
    <message id="core.behaviors.keyRepeat.help">
        <source>The key repeat behavior when triggered will send whatever keycode was last sent/triggered.</source>
        <translation>La repetición de tecla, al activarse, envía de nuevo el último código de tecla enviado.</translation>
    </message>
    <message id="core.behaviors.keyRepeat.tooltip">
        <source>Repeats last key pressed.</source>
        <translation>Repite la última tecla pulsada.</translation>
    </message>
    <message id="core.behaviors.keyToggle.help">
        <source>The key toggle behavior toggles the press of a key. If the key is not currently pressed, key toggle will press it, holding it until the key toggle is pressed again or the key is released in some other way. If the key is currently pressed, key toggle will release it.

Example uses for key toggle include shift lock, or ALT-TAB window switching without holding down the ALT modifier.</source>
        <translation>El conmutador de tecla alterna la pulsación de una tecla. Si la tecla no está pulsada, la pulsa y la mantiene hasta que se vuelva a usar el conmutador o la tecla se suelte de otro modo. Si la tecla está pulsada, la suelta.

Sirve, por ejemplo, para bloquear Mayús o para cambiar de ventana con ALT-TAB sin mantener pulsada la tecla ALT.</translation>
    </message>
    <message id="core.behaviors.keyToggle.tooltip">
        <source>Toggles key press %1 .</source>
        <translation>Alterna la pulsación de %1.</translation>
    </message>
    <message id="core.behaviors.layerTap.help">
        <source>The layer tap behavior enables a layer when a key is held, and outputs a keypress when the key is only tapped for a short time.</source>
        <translation>Capa/toque activa una capa mientras se mantiene la tecla y envía una pulsación cuando la tecla solo se toca brevemente.</translation>
    </message>
    <message id="core.behaviors.layerTap.tooltip">
        <source>%1 on tap, swich to layer %2 while held.</source>
        <translation>%1 al tocar, capa %2 al mantener.</translation>
    </message>
    <message id="core.behaviors.macro.help">
        <source>The macro behavior allows configuring a list of other behaviors to invoke when the macro is pressed and/or released.</source>
        <translation>La macro ejecuta una lista de otras acciones al pulsar y/o soltar la tecla de la macro.</translation>
    </message>
    <message id="core.behaviors.macro.tooltip">
        <source>Execute macro %1 .</source>
        <translation>Ejecutar la macro %1.</translation>
    </message>
    <message id="core.behaviors.modTap.help">
        <source>The mod tap behavior sends a different keypress, depending on whether it's held or tapped.

* If you hold the key for longer than 200ms, the first keycode ('mod') is sent.
* If you tap the key (release before 200ms), the second keycode ('tap') is sent.

If you press another key within the 200ms, the 'mod' behavior is also activated.</source>
        <translation>Mod/toque envía una pulsación distinta según se mantenga o se toque la tecla.

* Si mantiene la tecla más de 200 ms, se envía el primer código de tecla («mod»).
* Si toca la tecla (la suelta antes de 200 ms), se envía el segundo código de tecla («toque»).

Si pulsa otra tecla dentro de esos 200 ms, también se activa la acción «mod».</translation>
    </message>
    <message id="core.behaviors.modTap.tooltip">
        <source>%1 while held, %2 when tap.</source>
        <translation>%1 al mantener, %2 al tocar.</translation>
    </message>
    <message id="core.behaviors.momentaryLayer.help">
        <source>The momentary layer behavior enables a layer while a certain key is pressed. Immediately upon activation of the key, the layer is enabled, and immediately upon release of the key, the layer is disabled again.</source>
        <translation>La capa momentánea está activa mientras se mantiene pulsada una tecla: se activa en cuanto se pulsa la tecla y se desactiva en cuanto se suelta.</translation>
    </message>
    <message id="core.behaviors.momentaryLayer.tooltip">
        <source>Turn on layer %1 while held.</source>
        <translation>Activar la capa %1 al mantener.</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.help">
        <source>Mouse emulation behaviors send mouse events.</source>
        <translation>La emulación de ratón envía eventos de ratón.</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.leftClick">
        <source>Mouse emulation - left click</source>
        <translation>Emulación de ratón: clic izquierdo</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.rightClick">
        <source>Mouse emulation - right click</source>
        <translation>Emulación de ratón: clic derecho</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.middleClick">
        <source>Mouse emulation - middle click</source>
        <translation>Emulación de ratón: clic central</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.mb4">
        <source>Mouse emulation - 'back' actions in most applications</source>
        <translation>Emulación de ratón: «atrás» en la mayoría de las aplicaciones</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.mb5">
        <source>Mouse emulation - 'forward' actions in most applications</source>
        <translation>Emulación de ratón: «adelante» en la mayoría de las aplicaciones</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.leftClick">
        <source>Mouse left click</source>
        <translation>Clic izquierdo</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.rightClick">
        <source>Mouse right click</source>
        <translation>Clic derecho</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.middleClick">
        <source>Mouse middle click</source>
        <translation>Clic central</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.mb4">
        <source>Mouse Button 4 ('back' actions in most applications)</source>
        <translation>Botón 4 del ratón («atrás» en la mayoría de las aplicaciones)</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.mb5">
        <source>Mouse Button 5 ('forward' actions in most applications)</source>
        <translation>Botón 5 del ratón («adelante» en la mayoría de las aplicaciones)</translation>
    </message>
    <message id="core.behaviors.none.help">
        <source>The none behavior simply swallows and stops key position presses/releases, so they will not be passed down to the next active layer in the stack.</source>
        <translation>La acción «ninguna» absorbe la pulsación y la liberación de la tecla, de modo que no pasan a la siguiente capa activa.</translation>
    </message>
    <message id="core.behaviors.none.tooltip">
        <source>Do nothing.</source>
        <translation>No hacer nada.</translation>
    </message>
    <message id="core.behaviors.outputs.help">
        <source>The output behavior allows selecting whether keyboard output is sent to the USB or bluetooth connection when both are connected.
This allows connecting a keyboard to USB for power but outputting to a different device over bluetooth.</source>
        <translation>La selección de salida decide si lo que se teclea sale por USB o por Bluetooth cuando ambas conexiones están activas.
Así se puede alimentar el teclado por USB y usarlo por Bluetooth con otro dispositivo.</translation>
    </message>
    <message id="core.behaviors.outputs.command.help.toggle">
        <source>Toggle between USB and BLE.</source>
        <translation>Alternar entre USB y BLE.</translation>
    </message>
    <message id="core.behaviors.outputs.command.help.usb">
        <source>Prefer sending to USB.</source>
        <translation>Enviar preferentemente por USB.</translation>
    </message>
    <message id="core.behaviors.outputs.command.help.ble">
        <source>Prefer sending to the current bluetooth profile.</source>
        <translation>Enviar preferentemente al perfil Bluetooth actual.</translation>
    </message>
    <message id="core.behaviors.outputs.command.tooltip.toggle">
        <source>Toggle between USB and BLE.</source>
        <translation>Alternar entre USB y BLE.</translation>
    </message>
    <message id="core.behaviors.outputs.command.tooltip.usb">
        <source>Prefer sending to USB.</source>
        <translation>Enviar preferentemente por USB.</translation>
    </message>
    <message id="core.behaviors.outputs.command.tooltip.ble">
        <source>Prefer sending to the current bluetooth profile.</source>
        <translation>Enviar preferentemente al perfil Bluetooth actual.</translation>
    </message>
    <message id="core.behaviors.toLayer.help">
        <source>The to layer behavior enables a layer and disables all other layers except the default layer.</source>
        <translation>«Ir a capa» activa una capa y desactiva todas las demás excepto la capa predeterminada.</translation>
    </message>
    <message id="core.behaviors.toLayer.tooltip">
        <source>Turn on layer %1 when pressed.</source>
        <translation>Activar la capa %1 al pulsar.</translation>
    </message>
    <message id="core.behaviors.toggleLayer.help">
        <source>The toggle layer behavior enables a layer until the layer is manually disabled.</source>
        <translation>«Alternar capa» activa una capa hasta que se desactive manualmente.</translation>
    </message>
    <message id="core.behaviors.toggleLayer.tooltip">
        <source>Toggle layer %1 on/off.</source>
        <translation>Activar o desactivar la capa %1.</translation>
    </message>
    <message id="core.behaviors.transparent.help">
        <source>The transparent behavior simply ignores key position presses/releases, so they will be passed down to the next active layer in the stack.</source>
        <translation>La acción transparente ignora la pulsación y la liberación de la tecla, de modo que pasan a la siguiente capa activa.</translation>
    </message>
    <message id="core.behaviors.transparent.tooltip">
        <source>Use the next non-transparent key.</source>
        <translation>Usar la siguiente tecla no transparente.</translation>
    </message>
    <message id="rootNavigationPage.panel.home.title">
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message id="rootNavigationPage.panel.keymap.title">
        <source>Keymap</source>
        <translation>Asignación de teclas</translation>
    </message>
    <message id="rootNavigationPage.panel.deviceConfig.title">
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message id="rootNavigationPage.panel.settings.title">
        <source>Application Settings</source>
        <translation>Ajustes de la aplicación</translation>
    </message>
    <message id="configLoadPage.button.loadFromFile">
        <source>Load from a backup file</source>
        <translation>Cargar desde una copia de seguridad</translation>
    </message>
    <message id="configLoadPage.button.loadFromKeyboard">
        <source>Load from a keyboard</source>
        <translation>Cargar desde un teclado</translation>
    </message>
    <message id="configLoadPage.button.history">
        <source>History of backups…</source>
        <translation>Historial de copias de seguridad…</translation>
    </message>
    <message id="configLoadPage.onlineStatus">
        <source>Connecting keyboard</source>
        <translation>Teclado conectado</translation>
    </message>
    <message id="configLoadPage.warn.noRightUnit">
        <source>The right unit is not connected.</source>
        <translation>La mitad derecha no está conectada.</translation>
    </message>
    <message id="configLoadPage.warn.differVersion">
        <source>The firmware versions between the units are different.
Please update the firmware.</source>
        <translation>Las dos mitades tienen versiones de firmware distintas.
Actualice el firmware.</translation>
    </message>
    <message id="configLoadPage.unitVersion">
        <source>The firmware version of the %1 unit is %2 .</source>
        <translation>La versión del firmware de la mitad %1 es %2.</translation>
    </message>
    <message id="unitTile.version">
        <source>Firmware %1</source>
        <translation>Firmware %1</translation>
    </message>
    <message id="keymapCommandBar.upload.button">
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message id="keymapCommandBar.upload.tooltip">
        <source>Upload the keymap to the keyboard.</source>
        <translation>Subir la asignación de teclas al teclado.</translation>
    </message>
    <message id="keymapCommandBar.download.button">
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message id="keymapCommandBar.download.tooltip">
        <source>Download the keymap from the keyboard.</source>
        <translation>Descargar la asignación de teclas del teclado.</translation>
    </message>
    <message id="keymapCommandBar.undo.button">
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message id="keymapCommandBar.undo.tooltip.perTab">
        <source>Undo the last change on this tab (Ctrl+Z).</source>
        <translation>Deshacer el último cambio de esta pestaña (Ctrl+Z).</translation>
    </message>
    <message id="keymapCommandBar.redo.button">
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message id="keymapCommandBar.redo.tooltip">
        <source>Redo the last undone change on this tab (Ctrl+Shift+Z or Ctrl+Y).</source>
        <translation>Rehacer el último cambio deshecho de esta pestaña (Ctrl+Mayús+Z o Ctrl+Y).</translation>
    </message>
    <message id="keymapCommandBar.clear.button">
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message id="keymapCommandBar.clear.tooltip">
        <source>Discard all changes.</source>
        <translation>Descartar todos los cambios.</translation>
    </message>
    <message id="keymapCommandBar.reset.button">
        <source>Manufacture Reset</source>
        <translation>Valores de fábrica</translation>
    </message>
    <message id="keymapCommandBar.reset.tooltip">
        <source>Reset to the default keymap.</source>
        <translation>Restablecer la asignación de teclas predeterminada.</translation>
    </message>
    <message id="keymapCommandBar.dialog.button">
        <source>Manufacture Reset</source>
        <translation>Valores de fábrica</translation>
    </message>
    <message id="keymapCommandBar.dialog.content">
        <source>Reset the keymap of the currently connected keyboard to the initial factory defaults.</source>
        <translation>Restablecer los valores de fábrica de la asignación de teclas del teclado conectado.</translation>
    </message>
    <message id="macroIndexSelectView.tooltip">
        <source>Edit macro %1 .</source>
        <translation>Editar la macro %1.</translation>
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
        <translation>Añadir tecla</translation>
    </message>
    <message id="macroEditorView.add.tooltip">
        <source>Add an empty Key Press.</source>
        <translation>Añadir una pulsación de tecla vacía.</translation>
    </message>
    <message id="macroEditorView.stringSequence.button">
        <source>Add String Sequence</source>
        <translation>Añadir texto</translation>
    </message>
    <message id="macroEditorView.stringSequence.tooltip">
        <source>Sets a macro from an input string.</source>
        <translation>Crear una macro a partir de un texto escrito.</translation>
    </message>
    <message id="macroEditorView.settings.button">
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message id="macroEditorView.settings.tooltip">
        <source>Set the wait time and tap time.</source>
        <translation>Establecer el tiempo de espera y la duración del toque.</translation>
    </message>
    <message id="editMacroString2bindingsDialog.label">
        <source>Create Key Press assignment list from string</source>
        <translation>Crear una lista de pulsaciones a partir de un texto</translation>
    </message>
    <message id="editMacroString2bindingsDialog.placeholder">
        <source>Type a message...</source>
        <translation>Escriba un mensaje…</translation>
    </message>
    <message id="editMacroString2bindingsDialog.button.insert">
        <source>Insert to macro</source>
        <translation>Insertar en la macro</translation>
    </message>
    <message id="editMacroString2bindingsDialog.truncated">
        <source>Only the first %1 of these %2 key presses will be added: a macro holds at most %3 steps.</source>
        <translation>Solo se añadirán las %1 primeras de estas %2 pulsaciones: una macro admite como máximo %3 pasos.</translation>
    </message>
    <message id="editMacroString2bindingsDialog.untypable">
        <source>Left out, as the %1 keyboard layout cannot type them: %2</source>
        <translation>Omitidos, porque la distribución de teclado %1 no permite escribirlos: %2</translation>
    </message>
    <message id="editMacroConfigDialog.title">
        <source>Macro Settings #%1</source>
        <translation>Ajustes de la macro n.º %1</translation>
    </message>
    <message id="editMacroConfigDialog.defaultButton.label">
        <source>Set default values</source>
        <translation>Valores predeterminados</translation>
    </message>
    <message id="editMacroConfigDialog.waitTime.title">
        <source>Wait Time</source>
        <translation>Tiempo de espera</translation>
    </message>
    <message id="editMacroConfigDialog.waitTime.description">
        <source>Set the delay time between key actions.</source>
        <translation>Establecer la pausa entre acciones de tecla.</translation>
    </message>
    <message id="editMacroConfigDialog.waitTime.details">
        <source>Can be set between %1 ms and %2 ms.</source>
        <translation>Se puede ajustar entre %1 ms y %2 ms.</translation>
    </message>
    <message id="editMacroConfigDialog.waitTime.label">
        <source>Wait time (milliseconds)</source>
        <translation>Tiempo de espera (milisegundos)</translation>
    </message>
    <message id="editMacroConfigDialog.tapTime.title">
        <source>Tap Time</source>
        <translation>Duración del toque</translation>
    </message>
    <message id="editMacroConfigDialog.tapTime.description">
        <source>Set the tap time for key actions.</source>
        <translation>Establecer la duración del toque de las acciones de tecla.</translation>
    </message>
    <message id="editMacroConfigDialog.tapTime.details">
        <source>Can be set between %1 ms and %2 ms.</source>
        <translation>Se puede ajustar entre %1 ms y %2 ms.</translation>
    </message>
    <message id="editMacroConfigDialog.tapTime.label">
        <source>Tap time (milliseconds)</source>
        <translation>Duración del toque (milisegundos)</translation>
    </message>
    <message id="layerIndexSelectView.tooltip">
        <source>Edit layer %1 .</source>
        <translation>Editar la capa %1.</translation>
    </message>
    <message id="layerIndexSelectView.namedTooltip">
        <source>Edit layer %1: %2</source>
        <translation>Editar la capa %1: %2</translation>
    </message>
    <message id="layerNames.title">
        <source>Layer %1: %2</source>
        <translation>Capa %1: %2</translation>
    </message>
    <message id="layerIndexSelectView.listName">
        <source>Layers</source>
        <translation>Capas</translation>
    </message>
    <message id="editDialog.title">
        <source>Key Action</source>
        <translation>Acción de la tecla</translation>
    </message>
    <message id="editDialog.undefinedWarning">
        <source>Please set the key action.</source>
        <translation>Establezca la acción de la tecla.</translation>
    </message>
    <message id="deviceConfigCommandBar.upload.button">
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message id="deviceConfigCommandBar.upload.tooltip">
        <source>Upload the settings to the keyboard.</source>
        <translation>Subir los ajustes al teclado.</translation>
    </message>
    <message id="deviceConfigCommandBar.download.button">
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message id="deviceConfigCommandBar.download.tooltip">
        <source>Download the settings from the keyboard.</source>
        <translation>Descargar los ajustes del teclado.</translation>
    </message>
    <message id="deviceConfigCommandBar.clear.button">
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message id="deviceConfigCommandBar.clear.tooltip">
        <source>Discard all changes.</source>
        <translation>Descartar todos los cambios.</translation>
    </message>
    <message id="deviceConfigCommandBar.reset.button">
        <source>Manufacture Reset</source>
        <translation>Valores de fábrica</translation>
    </message>
    <message id="deviceConfigCommandBar.reset.tooltip">
        <source>Reset to the default device settings.</source>
        <translation>Restablecer los ajustes predeterminados del dispositivo.</translation>
    </message>
    <message id="deviceConfigCommandBar.dialog.button">
        <source>Manufacture Reset</source>
        <translation>Valores de fábrica</translation>
    </message>
    <message id="deviceConfigCommandBar.dialog.content">
        <source>Reset the device settings of the currently connected keyboard to the initial factory defaults.</source>
        <translation>Restablecer los valores de fábrica de los ajustes del dispositivo del teclado conectado.</translation>
    </message>
    <message id="settingsSectionBattery.title">
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message id="settingsIdle.title">
        <source>Idle</source>
        <translation>Reposo</translation>
    </message>
    <message id="settingsIdle.description">
        <source>The feature that the keyboard enters the idle state after a certain period of inactivity.
In the idle state, the LED brightness is reduced to save battery power.</source>
        <translation>El teclado pasa a reposo tras un tiempo sin actividad.
En reposo, el brillo de los LED se reduce para ahorrar batería.</translation>
    </message>
    <message id="settingsIdle.label">
        <source>Idle time (seconds)</source>
        <translation>Tiempo hasta el reposo (segundos)</translation>
    </message>
    <message id="settingsSleep.title">
        <source>Sleep</source>
        <translation>Suspensión</translation>
    </message>
    <message id="settingsSleep.description">
        <source>The feature that the keyboard enters the sleep state after a certain period of inactivity.
You can wake up from the sleep state by pressing a key.</source>
        <translation>El teclado se suspende tras un tiempo sin actividad.
Pulse una tecla para reactivarlo.</translation>
    </message>
    <message id="settingsSleep.label">
        <source>Sleep time (seconds)</source>
        <translation>Tiempo hasta la suspensión (segundos)</translation>
    </message>
    <message id="settingsAutoSleep.title">
        <source>Auto sleep on host shutdown</source>
        <translation>Suspender al apagar el equipo</translation>
    </message>
    <message id="settingsAutoSleep.description">
        <source>The feature that automatically sleeps according to the host shutdown.
After a certain period of time has elapsed (3 minutes for the left unit, 30 seconds for the right unit) after the Bluetooth connection is disconnected, the keyboard will automatically sleep.
This feature will be forcibly turned on regardless of the above sleep function after firmware version v1.2.3.</source>
        <translation>El teclado se suspende automáticamente cuando el equipo se apaga.
Tras un tiempo sin conexión Bluetooth (3 minutos para la mitad izquierda, 30 segundos para la derecha), el teclado se suspende.
A partir de la versión v1.2.3 del firmware, esta función está siempre activada, independientemente del ajuste de suspensión anterior.</translation>
    </message>
    <message id="settingsAppKeyboard.title">
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message id="settingsAppKeyboard.layout.title">
        <source>Keyboard Layout</source>
        <translation>Distribución del teclado</translation>
    </message>
    <message id="settingsAppKeyboard.layout.other">
        <source>Other layout…</source>
        <translation>Otra distribución…</translation>
    </message>
    <message id="settingsAppKeyboard.layout.listTitle">
        <source>Keyboard layouts of this computer</source>
        <translation>Distribuciones de teclado de este equipo</translation>
    </message>
    <message id="settingsAppKeyboard.layout.search">
        <source>Search by name or language...</source>
        <translation>Buscar por nombre o idioma…</translation>
    </message>
    <message id="settingsAppKeyboard.layout.description">
        <source>Set the key symbol notation for each country language.
This setting only affects the notation on the tool. The key codes sent to the host will not change.</source>
        <translation>Establece cómo se muestran los símbolos de las teclas según el idioma del país.
Este ajuste solo afecta a lo que muestra la herramienta. Los códigos de tecla enviados al equipo no cambian.</translation>
    </message>
    <message id="settingsAppKeyboard.platform.title">
        <source>Key Notation</source>
        <translation>Notación de teclas</translation>
    </message>
    <message id="settingsAppKeyboard.platform.description">
        <source>Set the key symbol notation for Windows/macOS.
This setting only affects the notation on the tool. The key codes sent to the host will not change.</source>
        <translation>Establece si los símbolos de las teclas se muestran como en Windows o como en macOS.
Este ajuste solo afecta a lo que muestra la herramienta. Los códigos de tecla enviados al equipo no cambian.</translation>
    </message>
    <message id="settingsTheme.title">
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message id="settingsTheme.colorMode.title">
        <source>Color Mode</source>
        <translation>Modo de color</translation>
    </message>
    <message id="settingsTheme.accentColor.title">
        <source>Accent Color</source>
        <translation>Color de realce</translation>
    </message>
    <message id="themeMode.system">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="themeMode.light">
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message id="themeMode.dark">
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message id="accentColorMode.system">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="accentColorMode.manual">
        <source>User Setting</source>
        <translation>Personalizado</translation>
    </message>
    <message id="settingsApplication.title">
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message id="settingsApplication.locale.title">
        <source>Locale</source>
        <translation>Idioma y región</translation>
    </message>
    <message id="applicationInfomation.title">
        <source>Application Information</source>
        <translation>Información de la aplicación</translation>
    </message>
    <message id="applicationInfomation.version.title">
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message id="applicationInfomation.license.title">
        <source>Licenses</source>
        <translation>Licencias</translation>
    </message>
    <message id="globalActionMenu.file.label">
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message id="globalActionMenu.save.label">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="globalActionMenu.save.tooltip">
        <source>Save all settings being edited to a file.</source>
        <translation>Guardar en un archivo todos los ajustes que se están editando.</translation>
    </message>
    <message id="globalActionMenu.open.label">
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message id="globalActionMenu.open.tooltip">
        <source>Restore all settings from a saved file.</source>
        <translation>Restaurar todos los ajustes desde un archivo guardado.</translation>
    </message>
    <message id="globalActionMenu.history.label">
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message id="globalActionMenu.history.tooltip">
        <source>Open one of the backups saved before each upload and reset.</source>
        <translation>Abrir una de las copias de seguridad guardadas antes de cada subida y cada restablecimiento.</translation>
    </message>
    <message id="globalActionMenu.keyboard.label">
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message id="globalActionMenu.keyboard.upload.label">
        <source>Upload All</source>
        <translation>Subir todo</translation>
    </message>
    <message id="globalActionMenu.keyboard.upload.tooltip">
        <source>Upload all settings being edited to the keyboard.</source>
        <translation>Subir al teclado todos los ajustes que se están editando.</translation>
    </message>
    <message id="globalActionMenu.keyboard.upload.dialog.button">
        <source>Upload All</source>
        <translation>Subir todo</translation>
    </message>
    <message id="globalActionMenu.keyboard.upload.dialog.content">
        <source>Upload all settings being edited to the connected keyboard.</source>
        <translation>Subir al teclado conectado todos los ajustes que se están editando.</translation>
    </message>
    <message id="globalActionMenu.keyboard.download.label">
        <source>Download All</source>
        <translation>Descargar todo</translation>
    </message>
    <message id="globalActionMenu.keyboard.download.tooltip">
        <source>Download all settings from the keyboard.</source>
        <translation>Descargar todos los ajustes del teclado.</translation>
    </message>
    <message id="globalActionMenu.keyboard.download.dialog.button">
        <source>Download All</source>
        <translation>Descargar todo</translation>
    </message>
    <message id="globalActionMenu.keyboard.download.dialog.content">
        <source>Download all settings from the connected keyboard.</source>
        <translation>Descargar todos los ajustes del teclado conectado.</translation>
    </message>
    <message id="globalActionMenu.keyboard.reset.label">
        <source>Reset All</source>
        <translation>Restablecer todo</translation>
    </message>
    <message id="globalActionMenu.keyboard.reset.tooltip">
        <source>Reset all settings of the keyboard to the initial factory defaults.</source>
        <translation>Restablecer los valores de fábrica de todos los ajustes del teclado.</translation>
    </message>
    <message id="globalActionMenu.keyboard.reset.dialog.button">
        <source>Reset All</source>
        <translation>Restablecer todo</translation>
    </message>
    <message id="globalActionMenu.keyboard.reset.dialog.content">
        <source>Reset all settings of the connected keyboard to the initial factory defaults.</source>
        <translation>Restablecer los valores de fábrica de todos los ajustes del teclado conectado.</translation>
    </message>
    <message id="aboutDialog.title">
        <source>About Ruzedor Tool</source>
        <translation>Acerca de Ruzedor Tool</translation>
    </message>
    <message id="aboutDialog.content">
        <source>release note, license, etc.</source>
        <translation>notas de la versión, licencias, etc.</translation>
    </message>
    <message id="shell.infoBar.success">
        <source>Success!</source>
        <translation>¡Hecho!</translation>
    </message>
    <message id="shell.document.notOpened.title">
        <source>No application could open the document</source>
        <translation>Ninguna aplicación pudo abrir el documento</translation>
    </message>
    <message id="shell.document.notOpened.content">
        <source>You can open it yourself: %1</source>
        <translation>Puede abrirlo usted mismo: %1</translation>
    </message>
    <message id="shell.close">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="shell.busy.progress">
        <source>%1 of %2 commands</source>
        <translation>%1 de %2 órdenes</translation>
    </message>
    <message id="shell.startup.initializing">
        <source>init applicaiton ...</source>
        <translation>Iniciando la aplicación…</translation>
    </message>
    <message id="shell.startup.retry">
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message id="shell.window.minimize">
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message id="shell.window.maximize">
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message id="shell.window.restore">
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message id="shell.window.close">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="shell.globalMenu.button">
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message id="shell.virtualKeyboard.title">
        <source>Ruzedor Tool - virtual keyboard (%1)</source>
        <translation>Ruzedor Tool: teclado virtual (%1)</translation>
    </message>
    <message id="configLoadPage.title">
        <source>RUZEDOR TOOL</source>
        <translation>RUZEDOR TOOL</translation>
    </message>
    <message id="configLoadPage.refresh.tooltip">
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message id="deviceConfigPage.title">
        <source>DEVICE CONFIG</source>
        <translation>AJUSTES DEL DISPOSITIVO</translation>
    </message>
    <message id="settingsPage.title">
        <source>APPLICATION SETTINGS</source>
        <translation>AJUSTES DE LA APLICACIÓN</translation>
    </message>
    <message id="settingsTheme.accentColor.swatch">
        <source>Accent color in use</source>
        <translation>Color de realce en uso</translation>
    </message>
    <message id="accentColor.yellow">
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message id="accentColor.orange">
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message id="accentColor.red">
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message id="accentColor.magenta">
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message id="accentColor.purple">
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message id="accentColor.blue">
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message id="accentColor.teal">
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message id="accentColor.green">
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message id="licensesPage.component">
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message id="keymapPage.title">
        <source>KEYMAP</source>
        <translation>ASIGNACIÓN DE TECLAS</translation>
    </message>
    <message id="keymapPage.tab.layer">
        <source>LAYER</source>
        <translation>CAPA</translation>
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
        <translation>Teclado</translation>
    </message>
    <message id="keyPressCapture.prompt">
        <source>Press a key…</source>
        <translation>Pulse una tecla…</translation>
    </message>
    <message id="keyPressCapture.button">
        <source>Press a key</source>
        <translation>Pulsar una tecla</translation>
    </message>
    <message id="keyPressCapture.button.tooltip">
        <source>Press a key on your keyboard to pick it (%1)</source>
        <translation>Pulse una tecla de su teclado para elegirla (%1)</translation>
    </message>
    <message id="keyPressCapture.unmapped">
        <source>No key code for this key</source>
        <translation>Esta tecla no tiene código de tecla</translation>
    </message>
    <message id="autoAdvanceBar.button">
        <source>Bind by typing</source>
        <translation>Asignar tecleando</translation>
    </message>
    <message id="autoAdvanceBar.button.tooltip">
        <source>Press keys on your keyboard to bind them to the keys of the picture in turn, from the focused key on (%1)</source>
        <translation>Pulse teclas de su teclado para asignarlas una tras otra a las teclas de la imagen, a partir de la tecla seleccionada (%1)</translation>
    </message>
    <message id="autoAdvanceBar.hint">
        <source>Press keys to bind them to the keys in turn; Esc to stop</source>
        <translation>Pulse teclas para asignarlas una tras otra; Esc para terminar</translation>
    </message>
    <message id="parameterEditors.keyCode.title">
        <source>Key code</source>
        <translation>Código de tecla</translation>
    </message>
    <message id="parameterEditors.keyCode.placeholder">
        <source>Type a Keycode</source>
        <translation>Escriba un código de tecla</translation>
    </message>
    <message id="parameterEditors.modKey.title">
        <source>Mod Keycode</source>
        <translation>Código de tecla «mod»</translation>
    </message>
    <message id="parameterEditors.modKey.placeholder">
        <source>Type a Mod Keycode</source>
        <translation>Escriba un código de tecla «mod»</translation>
    </message>
    <message id="parameterEditors.tapKey.title">
        <source>Tap Keycode</source>
        <translation>Código de tecla «toque»</translation>
    </message>
    <message id="parameterEditors.tapKey.placeholder">
        <source>Type a Tap Keycode</source>
        <translation>Escriba un código de tecla «toque»</translation>
    </message>
    <message id="parameterEditors.layer.title">
        <source>Layer</source>
        <translation>Capa</translation>
    </message>
    <message id="parameterEditors.layer.placeholder">
        <source>Select layer number</source>
        <translation>Elija el número de capa</translation>
    </message>
    <message id="parameterEditors.macro.title">
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message id="parameterEditors.macro.placeholder">
        <source>Select macro number</source>
        <translation>Elija el número de macro</translation>
    </message>
    <message id="parameterEditors.command.title">
        <source>Command</source>
        <translation>Orden</translation>
    </message>
    <message id="parameterEditors.profile.title">
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message id="parameterEditors.profile.placeholder">
        <source>Select profile number</source>
        <translation>Elija el número de perfil</translation>
    </message>
    <message id="modifierSelector.title">
        <source>Select Modifiers</source>
        <translation>Elegir modificadores</translation>
    </message>
    <message id="modifierSelector.leftCtrl">
        <source>Left Ctrl</source>
        <translation>Ctrl izquierda</translation>
    </message>
    <message id="modifierSelector.leftShift">
        <source>Left Shift</source>
        <translation>Mayús izquierda</translation>
    </message>
    <message id="modifierSelector.leftAlt">
        <source>Left Alt</source>
        <translation>Alt izquierda</translation>
    </message>
    <message id="modifierSelector.leftGui">
        <source>Left Gui</source>
        <translation>GUI izquierda</translation>
    </message>
    <message id="modifierSelector.rightCtrl">
        <source>Right Ctrl</source>
        <translation>Ctrl derecha</translation>
    </message>
    <message id="modifierSelector.rightShift">
        <source>Right Shift</source>
        <translation>Mayús derecha</translation>
    </message>
    <message id="modifierSelector.rightAlt">
        <source>Right Alt</source>
        <translation>Alt derecha</translation>
    </message>
    <message id="modifierSelector.rightGui">
        <source>Right Gui</source>
        <translation>GUI derecha</translation>
    </message>
    <message id="settingsTheme.language.title">
        <source>Interface Language</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message id="settingsTheme.language.system">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="keymapCommandBar.compare.button">
        <source>Compare with file…</source>
        <translation>Comparar con un archivo…</translation>
    </message>
    <message id="keymapCommandBar.compare.tooltip">
        <source>Mark the keys that differ from a configuration file.</source>
        <translation>Marcar las teclas que difieren de un archivo de configuración.</translation>
    </message>
    <message id="keymapCommandBar.dismissComparison.button">
        <source>Dismiss comparison</source>
        <translation>Cerrar la comparación</translation>
    </message>
    <message id="keymapCommandBar.dismissComparison.tooltip">
        <source>Stop marking the keys that differ from the file.</source>
        <translation>Dejar de marcar las teclas que difieren del archivo.</translation>
    </message>
    <message id="editDialog.otherPlaces.none">
        <source>Not used on other keys</source>
        <translation>No se usa en otras teclas</translation>
    </message>
    <message id="editDialog.otherPlaces.layer">
        <source>layer %1</source>
        <translation>capa %1</translation>
    </message>
    <message id="editDialog.otherPlaces.layerKeys">
        <source>layer %1 (%2×)</source>
        <translation>capa %1 (%2×)</translation>
    </message>
    <message id="editDialog.otherPlaces.separator">
        <source>, </source>
        <translation>, </translation>
    </message>
    <message id="editDialog.otherPlaces.also">
        <source>Also on %1</source>
        <translation>También en %1</translation>
    </message>
    <message id="cheatSheet.layerTitle">
        <source>Layer %1</source>
        <translation>Capa %1</translation>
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
        <translation>Chuleta de la asignación de teclas</translation>
    </message>
    <message id="cheatSheet.error.format">
        <source>“%1” is not a PDF, SVG or PNG file name.</source>
        <translation>«%1» no es un nombre de archivo PDF, SVG ni PNG.</translation>
    </message>
    <message id="cheatSheet.error.write">
        <source>Could not write “%1”: %2</source>
        <translation>No se pudo escribir «%1»: %2</translation>
    </message>
    <message id="keymapCommandBar.export.button">
        <source>Export layers…</source>
        <translation>Exportar capas…</translation>
    </message>
    <message id="keymapCommandBar.export.tooltip">
        <source>Write the layers as a cheat sheet: PDF, SVG or PNG.</source>
        <translation>Escribir las capas como chuleta: PDF, SVG o PNG.</translation>
    </message>
    <message id="keymapCommandBar.print.button">
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message id="keymapCommandBar.print.tooltip">
        <source>Print the layers as a cheat sheet, one page per layer.</source>
        <translation>Imprimir las capas como chuleta, una página por capa.</translation>
    </message>
    <message id="keymapCommandBar.changes.button">
        <source>What changed</source>
        <translation>Cambios</translation>
    </message>
    <message id="keymapCommandBar.changes.tooltip">
        <source>Mark the keys edited but not yet uploaded, and the keys that differ from the factory keymap.</source>
        <translation>Marcar las teclas editadas pero aún no subidas y las que difieren de la asignación de fábrica.</translation>
    </message>
    <message id="keymapCommandBar.overview.button">
        <source>All layers</source>
        <translation>Todas las capas</translation>
    </message>
    <message id="keymapCommandBar.overview.tooltip">
        <source>Show every layer at once; pick one to edit it.</source>
        <translation>Mostrar todas las capas a la vez; elija una para editarla.</translation>
    </message>
    <message id="keymapExport.dialog.title">
        <source>Export layers</source>
        <translation>Exportar capas</translation>
    </message>
    <message id="keymapExport.dialog.content">
        <source>Write a cheat sheet of the keymap as shown, with its unsaved edits: one page per layer with the macros its keys run.</source>
        <translation>Escribir una chuleta de la asignación de teclas tal como se muestra, con sus cambios sin guardar: una página por capa con las macros que ejecutan sus teclas.</translation>
    </message>
    <message id="keymapExport.dialog.export">
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message id="keymapExport.dialog.allLayers">
        <source>All layers</source>
        <translation>Todas las capas</translation>
    </message>
    <message id="keymapExport.dialog.shownLayer">
        <source>Shown layer</source>
        <translation>Capa mostrada</translation>
    </message>
    <message id="keymapExport.dialog.darkCaps">
        <source>Dark key caps, as on screen</source>
        <translation>Teclas oscuras, como en pantalla</translation>
    </message>
    <message id="keymapExport.dialog.blankLayers">
        <source>Blank layers too (every key transparent or none)</source>
        <translation>También las capas vacías (todas las teclas transparentes o «ninguna»)</translation>
    </message>
    <message id="keymapExport.print.tab">
        <source>Cheat sheet</source>
        <translation>Chuleta</translation>
    </message>
    <message id="keymapExport.type.pdf">
        <source>PDF document</source>
        <translation>Documento PDF</translation>
    </message>
    <message id="keymapExport.type.svg">
        <source>SVG picture</source>
        <translation>Imagen SVG</translation>
    </message>
    <message id="keymapExport.type.png">
        <source>PNG picture</source>
        <translation>Imagen PNG</translation>
    </message>
    <message id="keymapExport.suggestedName">
        <source>keymap.pdf</source>
        <translation>asignacion-de-teclas.pdf</translation>
    </message>
    <message id="keymapExport.written">
        <source>Wrote the cheat sheet to “%1”.</source>
        <translation>Se escribió la chuleta en «%1».</translation>
    </message>
    <message id="keymapExport.failed">
        <source>The cheat sheet was not written</source>
        <translation>No se escribió la chuleta</translation>
    </message>
    <message id="keymapExport.everyLayerBlank">
        <source>Every layer is blank: all its keys are transparent or none. Tick “Blank layers too” to write them anyway.</source>
        <translation>Todas las capas están vacías: todas sus teclas son transparentes o «ninguna». Marque «También las capas vacías» para escribirlas de todos modos.</translation>
    </message>
    <message id="keymapExport.printError">
        <source>The printer reported an error.</source>
        <translation>La impresora informó de un error.</translation>
    </message>
    <message id="core.error.wantedDeviceMissing">
        <source>No keyboard with the path or serial number "%1" is connected.</source>
        <translation>No hay conectado ningún teclado con la ruta o el número de serie «%1».</translation>
    </message>
    <message id="cli.list.noKeyboard">
        <source>No keyboard is connected.</source>
        <translation>No hay ningún teclado conectado.</translation>
    </message>
    <message id="configLoadPage.keyboardInUse">
        <source>Keyboard in use: %1</source>
        <translation>Teclado en uso: %1</translation>
    </message>
    <message id="configLoadPage.keyboardChooser.placeholder">
        <source>Several keyboards are connected: choose one</source>
        <translation>Hay varios teclados conectados: elija uno</translation>
    </message>
    <message id="configLoadPage.keyboardChooser.accessibleName">
        <source>Keyboard to talk to</source>
        <translation>Teclado con el que comunicarse</translation>
    </message>
    <message id="repairs.place.layerKey">
        <source>layer %1, key %2</source>
        <translation>capa %1, tecla %2</translation>
    </message>
    <message id="repairs.place.layerKeyWithLegend">
        <source>layer %1, key %2 (%3)</source>
        <translation>capa %1, tecla %2 (%3)</translation>
    </message>
    <message id="repairs.place.macroStep">
        <source>macro %1, step %2</source>
        <translation>macro %1, paso %2</translation>
    </message>
    <message id="repairs.place.macroTapTime">
        <source>macro %1, tap time</source>
        <translation>macro %1, duración del toque</translation>
    </message>
    <message id="repairs.place.macroWaitTime">
        <source>macro %1, wait time</source>
        <translation>macro %1, tiempo de espera</translation>
    </message>
    <message id="repairs.place.macroLength">
        <source>macro %1, number of steps</source>
        <translation>macro %1, número de pasos</translation>
    </message>
    <message id="repairs.place.idleTime">
        <source>idle time</source>
        <translation>tiempo hasta el reposo</translation>
    </message>
    <message id="repairs.place.sleepTime">
        <source>sleep time</source>
        <translation>tiempo hasta la suspensión</translation>
    </message>
    <message id="repairs.reason.unsupportedKind">
        <source>the keyboard cannot do this action here</source>
        <translation>el teclado no puede hacer esta acción aquí</translation>
    </message>
    <message id="repairs.reason.unknownKey">
        <source>the key code is unknown</source>
        <translation>el código de tecla es desconocido</translation>
    </message>
    <message id="repairs.reason.noSuchLayer">
        <source>the layer does not exist</source>
        <translation>la capa no existe</translation>
    </message>
    <message id="repairs.reason.noSuchMacro">
        <source>the macro does not exist</source>
        <translation>la macro no existe</translation>
    </message>
    <message id="repairs.reason.noSuchProfile">
        <source>the Bluetooth profile does not exist</source>
        <translation>el perfil Bluetooth no existe</translation>
    </message>
    <message id="repairs.reason.timeOutOfRange">
        <source>the time is out of range</source>
        <translation>el tiempo está fuera del rango permitido</translation>
    </message>
    <message id="repairs.reason.tooManySteps">
        <source>a macro holds at most %1 steps</source>
        <translation>una macro admite como máximo %1 pasos</translation>
    </message>
    <message id="repairs.fix.unsupportedKind">
        <source>Choose another action or remove it.</source>
        <translation>Elija otra acción o elimínela.</translation>
    </message>
    <message id="repairs.fix.unknownKey">
        <source>Choose a key or remove it.</source>
        <translation>Elija una tecla o elimínela.</translation>
    </message>
    <message id="repairs.fix.noSuchLayer">
        <source>Choose a layer from 0 to %1.</source>
        <translation>Elija una capa de 0 a %1.</translation>
    </message>
    <message id="repairs.fix.noSuchMacro">
        <source>Choose a macro from 0 to %1.</source>
        <translation>Elija una macro de 0 a %1.</translation>
    </message>
    <message id="repairs.fix.noSuchProfile">
        <source>Choose a profile from 0 to %1.</source>
        <translation>Elija un perfil de 0 a %1.</translation>
    </message>
    <message id="repairs.fix.timeOutOfRange">
        <source>Choose a time from %1 ms to %2 ms.</source>
        <translation>Elija un tiempo de %1 ms a %2 ms.</translation>
    </message>
    <message id="repairs.fix.tooManySteps">
        <source>Remove steps.</source>
        <translation>Elimine pasos.</translation>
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
        <translation>código de tecla desconocido %1</translation>
    </message>
    <message id="repairs.refusedBinding">
        <source>%1 (%2): %3. %4</source>
        <translation>%1 (%2): %3. %4</translation>
    </message>
    <message id="repairs.list.accessibleName">
        <source>Repaired values</source>
        <translation>Valores reparados</translation>
    </message>
    <message id="repairs.infoBar.title">
        <source>Some values were repaired</source>
        <translation>Se repararon algunos valores</translation>
    </message>
    <message id="repairs.infoBar.content">
        <source>What was read cannot all be written back as it is; the tool changed these values:</source>
        <translation>No todo lo leído puede volver a escribirse tal cual; la herramienta cambió estos valores:</translation>
    </message>
    <message id="macroEditorView.incompleteStep.tooltip">
        <source>Incomplete step: %1. %2</source>
        <translation>Paso incompleto: %1. %2</translation>
    </message>
    <message id="repairs.upload.note" numerus="yes">
        <source>This configuration was repaired when it was read: %n value(s) will be uploaded as repaired, not as they were read.</source>
        <translation>
            <numerusform>Esta configuración se reparó al leerla: %n valor se subirá reparado, no como se leyó.</numerusform>
            <numerusform>Esta configuración se reparó al leerla: %n valores se subirán reparados, no como se leyeron.</numerusform>
        </translation>
    </message>
    <message id="core.error.writeInterrupted">
        <source>The write to the keyboard was cut off: the keyboard may now hold a half-written configuration.</source>
        <translation>La escritura en el teclado se interrumpió: puede que el teclado contenga ahora una configuración a medio escribir.</translation>
    </message>
    <message id="progress.phase.reading">
        <source>Reading the keyboard: %1 of %2 commands</source>
        <translation>Leyendo el teclado: %1 de %2 órdenes</translation>
    </message>
    <message id="progress.phase.writing">
        <source>Writing to the keyboard: %1 of %2 commands</source>
        <translation>Escribiendo en el teclado: %1 de %2 órdenes</translation>
    </message>
    <message id="progress.phase.storing">
        <source>Waiting for the keyboard to store the settings…</source>
        <translation>Esperando a que el teclado guarde los ajustes…</translation>
    </message>
    <message id="progress.phase.readingBack">
        <source>Reading back what the keyboard stored: %1 of %2 commands</source>
        <translation>Releyendo lo que guardó el teclado: %1 de %2 órdenes</translation>
    </message>
    <message id="shell.infoBar.openNotOnKeyboard.title">
        <source>The configuration is open. It is not on the keyboard yet.</source>
        <translation>La configuración está abierta. Aún no está en el teclado.</translation>
    </message>
    <message id="shell.infoBar.openNotOnKeyboard.content">
        <source>Upload it to write it to the keyboard.</source>
        <translation>Súbala para escribirla en el teclado.</translation>
    </message>
    <message id="interruptedWrite.title">
        <source>The keyboard may hold a half-written configuration</source>
        <translation>Puede que el teclado contenga una configuración a medio escribir</translation>
    </message>
    <message id="interruptedWrite.content.withBackup">
        <source>Connect the keyboard again, then write again, or restore the backup made before this write.</source>
        <translation>Vuelva a conectar el teclado y escriba de nuevo, o restaure la copia de seguridad hecha antes de esta escritura.</translation>
    </message>
    <message id="interruptedWrite.content.withoutBackup">
        <source>Connect the keyboard again, then write again.</source>
        <translation>Vuelva a conectar el teclado y escriba de nuevo.</translation>
    </message>
    <message id="interruptedWrite.writeAgain">
        <source>Write again</source>
        <translation>Escribir de nuevo</translation>
    </message>
    <message id="interruptedWrite.restore">
        <source>Restore backup</source>
        <translation>Restaurar la copia de seguridad</translation>
    </message>
    <message id="interruptedWrite.later">
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message id="history.restore">
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message id="history.restore.tooltip">
        <source>Write this backup to the connected keyboard.</source>
        <translation>Escribir esta copia de seguridad en el teclado conectado.</translation>
    </message>
    <message id="history.restore.dialog.content">
        <source>Write this backup to the connected keyboard? What the keyboard holds now is backed up first.</source>
        <translation>¿Escribir esta copia de seguridad en el teclado conectado? Antes se hará una copia de seguridad de lo que contiene ahora el teclado.</translation>
    </message>
    <message id="history.compare">
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message id="history.compare.tooltip">
        <source>Show the keymap being edited against this backup.</source>
        <translation>Comparar la asignación de teclas que se está editando con esta copia de seguridad.</translation>
    </message>
    <message id="upload.otherKeyboard.question">
        <source>Loaded from %1; write it to %2?</source>
        <translation>Configuración cargada desde %1; ¿escribirla en %2?</translation>
    </message>
    <message id="history.keyboards.tooltip">
        <source>Show the backups of one keyboard only.</source>
        <translation>Mostrar solo las copias de seguridad de un teclado.</translation>
    </message>
    <message id="history.keyboards.all">
        <source>All keyboards</source>
        <translation>Todos los teclados</translation>
    </message>
    <message id="history.keyboards.unknown">
        <source>Keyboard not recorded</source>
        <translation>Teclado no registrado</translation>
    </message>
    <message id="macroEditor.removeStep">
        <source>Remove step %1</source>
        <translation>Eliminar el paso %1</translation>
    </message>
    <message id="layersOverview.blankLayer">
        <source>%1 (blank)</source>
        <translation>%1 (vacía)</translation>
    </message>
    <message id="layersOverview.hint">
        <source>Pick a layer to edit it. Blank layers only let presses through to the layers below.</source>
        <translation>Elija una capa para editarla. Las capas vacías solo dejan pasar las pulsaciones a las capas inferiores.</translation>
    </message>
    <message id="keyCommands.copy">
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message id="keyCommands.cut">
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message id="keyCommands.paste">
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message id="keyCommands.clear">
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message id="keyCommands.clear.tip">
        <source>Make the key transparent: the layer below decides what it does.</source>
        <translation>Hacer transparente la tecla: la capa inferior decide lo que hace.</translation>
    </message>
    <message id="layerCommands.copyTo">
        <source>Copy layer %1 to</source>
        <translation>Copiar la capa %1 a</translation>
    </message>
    <message id="layerCommands.swapWith">
        <source>Swap layer %1 with</source>
        <translation>Intercambiar la capa %1 con</translation>
    </message>
    <message id="layerCommands.layer">
        <source>Layer %1</source>
        <translation>Capa %1</translation>
    </message>
    <message id="layerCommands.swapQuestion.title">
        <source>Swap layers</source>
        <translation>Intercambiar capas</translation>
    </message>
    <message id="layerCommands.swapQuestion.content" numerus="yes">
        <source>%n layer key(s) lead to layer %1 or %2. Retarget them to follow the swap?</source>
        <translation>
            <numerusform>%n tecla de capa lleva a la capa %1 o %2. ¿Redirigirla para que siga el intercambio?</numerusform>
            <numerusform>%n teclas de capa llevan a la capa %1 o %2. ¿Redirigirlas para que sigan el intercambio?</numerusform>
        </translation>
    </message>
    <message id="layerCommands.swapQuestion.retarget">
        <source>Retarget</source>
        <translation>Redirigir</translation>
    </message>
    <message id="layerCommands.swapQuestion.keep">
        <source>Keep as they are</source>
        <translation>Dejar como están</translation>
    </message>
    <message id="macroRecorder.record.tooltip">
        <source>Type keys in this window to add them as steps; Esc stops.</source>
        <translation>Teclee en esta ventana para añadir las teclas como pasos; Esc termina.</translation>
    </message>
    <message id="macroRecorder.waits">
        <source>Record waits</source>
        <translation>Grabar pausas</translation>
    </message>
    <message id="macroRecorder.waits.tooltip">
        <source>Also add the pauses between the keys as wait times.</source>
        <translation>Añadir también las pausas entre teclas como tiempos de espera.</translation>
    </message>
    <message id="macroRecorder.stop">
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message id="macroRecorder.record">
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message id="macroRecorder.full" numerus="yes">
        <source>The macro is full: recording stopped after %n step(s).</source>
        <translation>
            <numerusform>La macro está llena: la grabación se detuvo tras %n paso.</numerusform>
            <numerusform>La macro está llena: la grabación se detuvo tras %n pasos.</numerusform>
        </translation>
    </message>
    <message id="macroRecorder.done" numerus="yes">
        <source>Recorded %n step(s).</source>
        <translation>
            <numerusform>Se grabó %n paso.</numerusform>
            <numerusform>Se grabaron %n pasos.</numerusform>
        </translation>
    </message>
    <message id="macroRecorder.recording" numerus="yes">
        <source>Recording: %n step(s). Type in this window; Esc or Stop ends it.</source>
        <translation>
            <numerusform>Grabando: %n paso. Teclee en esta ventana; Esc o Detener la termina.</numerusform>
            <numerusform>Grabando: %n pasos. Teclee en esta ventana; Esc o Detener la termina.</numerusform>
        </translation>
    </message>
    <message id="keyTesterPage.title">
        <source>KEY TESTER</source>
        <translation>PROBADOR DE TECLAS</translation>
    </message>
    <message id="keyTesterPage.accessibleName">
        <source>Key tester</source>
        <translation>Probador de teclas</translation>
    </message>
    <message id="rootNavigationPage.panel.keyTester.title">
        <source>Key Tester</source>
        <translation>Probador de teclas</translation>
    </message>
    <message id="keyTesterPage.note">
        <source>Press keys on your keyboard while this window has the focus. The tool reads this window's key events only: nothing is captured from other programs.</source>
        <translation>Pulse teclas de su teclado mientras esta ventana tiene el foco. La herramienta solo lee los eventos de teclado de esta ventana: no se captura nada de otros programas.</translation>
    </message>
    <message id="keyTesterPage.layer">
        <source>Layer</source>
        <translation>Capa</translation>
    </message>
    <message id="keyTesterPage.reset">
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message id="keyTesterPage.held">
        <source>%1 — held %2 ms</source>
        <translation>%1 — mantenida %2 ms</translation>
    </message>
    <message id="keyTesterPage.down">
        <source>%1 — down</source>
        <translation>%1 — pulsada</translation>
    </message>
    <message id="keyTesterPage.notOnLayer">
        <source>%1 (not on this layer)</source>
        <translation>%1 (no está en esta capa)</translation>
    </message>
    <message id="keyTesterPage.chatter">
        <source>%1 — chatter: pressed again within %2 ms of its release</source>
        <translation>%1 — rebote: pulsada de nuevo a menos de %2 ms de soltarla</translation>
    </message>
    <message id="keyTesterPage.count">
        <source>%1 of %2 keys seen</source>
        <translation>%1 de %2 teclas detectadas</translation>
    </message>
    <message id="macroRecorder.waits.unsupported">
        <source>This keyboard's macros have no wait steps: the macro's own wait time goes between the keys.</source>
        <translation>Las macros de este teclado no tienen pasos de espera: entre las teclas se aplica el tiempo de espera de la macro.</translation>
    </message>
    <message id="layerKey.accessible.keyNumber">
        <source>number %1</source>
        <translation>número %1</translation>
    </message>
    <message id="layerKey.accessible.name">
        <source>Layer %1, key %2: %3</source>
        <translation>Capa %1, tecla %2: %3</translation>
    </message>
    <message id="layerKey.accessible.edited">
        <source>edited</source>
        <translation>editada</translation>
    </message>
    <message id="layerKey.accessible.differs">
        <source>differs from the file</source>
        <translation>difiere del archivo</translation>
    </message>
    <message id="layerKey.accessible.found">
        <source>found by the search</source>
        <translation>encontrada por la búsqueda</translation>
    </message>
    <message id="marksLegend.text">
        <source>Marks, the first that applies: %1</source>
        <translation>Marcas, se aplica la primera que corresponda: %1</translation>
    </message>
    <message id="layerKey.accessible.undefined">
        <source>Undefined</source>
        <translation>No definida</translation>
    </message>
    <message id="layerKey.accessible.tested">
        <source>tested</source>
        <translation>probada</translation>
    </message>
    <message id="layerKey.accessible.attention">
        <source>needs attention</source>
        <translation>requiere atención</translation>
    </message>
    <message id="layerKey.accessible.pending">
        <source>not on the keyboard yet</source>
        <translation>aún no está en el teclado</translation>
    </message>
    <message id="layerKey.accessible.customized">
        <source>differs from the factory keymap</source>
        <translation>difiere de la asignación de fábrica</translation>
    </message>
    <message id="layerKey.accessible.separator">
        <source>, </source>
        <translation>, </translation>
    </message>
    <message id="layerPicture.accessibleName">
        <source>Keys of layer %1</source>
        <translation>Teclas de la capa %1</translation>
    </message>
    <message id="macroStep.accessibleName">
        <source>Step %1: %2</source>
        <translation>Paso %1: %2</translation>
    </message>
    <message id="shell.navigation.accessibleName">
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message id="searchBox.glyph">
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message id="searchBox.clear">
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message id="keyPalette.search.accessibleName">
        <source>Search the palette</source>
        <translation>Buscar en la paleta</translation>
    </message>
    <message id="keymapEditor.tabs.accessibleName">
        <source>Keymap editor</source>
        <translation>Editor de la asignación de teclas</translation>
    </message>
    <message id="keymapText.error.behavior">
        <source>unknown behavior '%1'; expected one of %2</source>
        <translation>acción desconocida '%1'; se esperaba una de %2</translation>
    </message>
    <message id="keymapText.error.binding">
        <source>expected a binding such as &amp;kp A, found '%1'</source>
        <translation>se esperaba una asignación como &amp;kp A, pero se encontró '%1'</translation>
    </message>
    <message id="keymapText.error.brace">
        <source>'}' closes no block</source>
        <translation>'}' no cierra ningún bloque</translation>
    </message>
    <message id="keymapText.error.extraRow">
        <source>layer %1 has more rows than the keyboard's %2</source>
        <translation>la capa %1 tiene más filas que las %2 del teclado</translation>
    </message>
    <message id="keymapText.error.form">
        <source>'%1' expects the form %2</source>
        <translation>'%1' espera la forma %2</translation>
    </message>
    <message id="keymapText.error.keyName">
        <source>unknown key name '%1'; expected a name such as A, N1, SPACE or LC(C), or a usage such as 0x070004</source>
        <translation>nombre de tecla desconocido '%1'; se esperaba un nombre como A, N1, SPACE o LC(C), o un código de uso como 0x070004</translation>
    </message>
    <message id="keymapText.error.keyNameClose">
        <source>unknown key name '%1'; did you mean %2?</source>
        <translation>nombre de tecla desconocido '%1'; ¿quiso decir %2?</translation>
    </message>
    <message id="keymapText.error.keyboard">
        <source>this file is for the keyboard '%1'; expected %2</source>
        <translation>este archivo es para el teclado '%1'; se esperaba %2</translation>
    </message>
    <message id="keymapText.error.layerNumber">
        <source>this keyboard has layers 0 to %2; '%1' is not one of them</source>
        <translation>este teclado tiene las capas 0 a %2; '%1' no es una de ellas</translation>
    </message>
    <message id="keymapText.error.macroLength">
        <source>macro %1 has more steps than the %2 the keyboard holds</source>
        <translation>la macro %1 tiene más pasos que los %2 que admite el teclado</translation>
    </message>
    <message id="keymapText.error.macroNumber">
        <source>this keyboard has macros 0 to %2; '%1' is not one of them</source>
        <translation>este teclado tiene las macros 0 a %2; '%1' no es una de ellas</translation>
    </message>
    <message id="keymapText.error.number">
        <source>'%1' is not a number from 0 to %2</source>
        <translation>'%1' no es un número de 0 a %2</translation>
    </message>
    <message id="keymapText.error.openQuote">
        <source>a text in quotes is not closed with '&quot;'</source>
        <translation>un texto entre comillas no está cerrado con '&quot;'</translation>
    </message>
    <message id="keymapText.error.range">
        <source>'%1' is not a number from %2 to %3</source>
        <translation>'%1' no es un número de %2 a %3</translation>
    </message>
    <message id="keymapText.error.rowCount">
        <source>layer %1 has %2 rows; the keyboard has %3</source>
        <translation>la capa %1 tiene %2 filas; el teclado tiene %3</translation>
    </message>
    <message id="keymapText.error.rowLength">
        <source>this row has %1 bindings; the keyboard has %2 keys in it</source>
        <translation>esta fila tiene %1 asignaciones; el teclado tiene %2 teclas en ella</translation>
    </message>
    <message id="keymapText.error.statement">
        <source>expected 'keyboard NAME', 'layer N {', 'macro N {' or 'device {', found '%1'</source>
        <translation>se esperaba 'keyboard NAME', 'layer N {', 'macro N {' o 'device {', pero se encontró '%1'</translation>
    </message>
    <message id="keymapText.error.twice">
        <source>%1 is written twice</source>
        <translation>%1 está escrito dos veces</translation>
    </message>
    <message id="keymapText.error.unclosed">
        <source>the block opened here is not closed with '}'</source>
        <translation>el bloque abierto aquí no está cerrado con '}'</translation>
    </message>
    <message id="core.configs.keymapTextTypeGroup.label">
        <source>Keymap Text</source>
        <translation>Asignación de teclas en texto</translation>
    </message>
    <message id="language.name">
        <source>English</source>
        <translation>Español</translation>
    </message>
</context>
</TS>
