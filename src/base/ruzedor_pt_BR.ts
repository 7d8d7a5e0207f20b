<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name></name>
    <message id="commandBar.more.tooltip">
        <source>More commands</source>
        <translation>Mais comandos</translation>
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
        <translation>Ligado</translation>
    </message>
    <message id="common.widget.off">
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message id="common.widget.yes">
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message id="common.widget.quit">
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message id="common.widget.left">
        <source>left</source>
        <translation>esquerda</translation>
    </message>
    <message id="common.widget.right">
        <source>right</source>
        <translation>direita</translation>
    </message>
    <message id="common.widget.appQuit.title">
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message id="common.widget.appQuit.content">
        <source>Are you sure you want to quit the application?</source>
        <translation>Tem certeza de que deseja sair do aplicativo?</translation>
    </message>
    <message id="common.widget.appQuitEdits.content">
        <source>These edits are neither uploaded to the keyboard nor saved to a file: %1.
Quit and lose the edits?</source>
        <translation>Estas alterações não foram enviadas ao teclado nem salvas em um arquivo: %1.
Sair e perder as alterações?</translation>
    </message>
    <message id="common.widget.appQuitEdits.button">
        <source>Quit and lose the edits</source>
        <translation>Sair e perder as alterações</translation>
    </message>
    <message id="common.widget.appQuitEdits.save">
        <source>Save…</source>
        <translation>Salvar…</translation>
    </message>
    <message id="common.widget.pendingPart.keymap">
        <source>keymap</source>
        <translation>mapa de teclas</translation>
    </message>
    <message id="common.widget.pendingPart.macros">
        <source>macros</source>
        <translation>macros</translation>
    </message>
    <message id="common.widget.pendingPart.deviceConfig">
        <source>device settings</source>
        <translation>configurações do dispositivo</translation>
    </message>
    <message id="common.widget.pendingPart.separator">
        <source>, </source>
        <translation>, </translation>
    </message>
    <message id="common.widget.discardDialog.button">
        <source>Discard and reload</source>
        <translation>Descartar e recarregar</translation>
    </message>
    <message id="common.widget.discardDialog.content">
        <source>The state being edited will be discarded. Discard and reload?</source>
        <translation>O estado em edição será descartado. Descartar e recarregar?</translation>
    </message>
    <message id="common.widget.discardEditsDialog.what">
        <source>These edits will be discarded: %1. Discard them?</source>
        <translation>Estas alterações serão descartadas: %1. Descartá-las?</translation>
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
            <numerusform>%n passo de macro</numerusform>
            <numerusform>%n passos de macro</numerusform>
        </translation>
    </message>
    <message id="common.widget.discardEditsDialog.macroTimes" numerus="yes">
        <source>%n macro time(s)</source>
        <translation>
            <numerusform>%n tempo de macro</numerusform>
            <numerusform>%n tempos de macro</numerusform>
        </translation>
    </message>
    <message id="common.widget.discardEditsDialog.deviceSettings" numerus="yes">
        <source>%n device setting(s)</source>
        <translation>
            <numerusform>%n configuração do dispositivo</numerusform>
            <numerusform>%n configurações do dispositivo</numerusform>
        </translation>
    </message>
    <message id="common.widget.discardEditsDialog.separator">
        <source>, </source>
        <translation>, </translation>
    </message>
    <message id="deviceConfigCommandBar.undo.button">
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message id="deviceConfigCommandBar.undo.tooltip">
        <source>Bring back the settings the last Discard dropped.</source>
        <translation>Recupera as configurações removidas pelo último “Descartar”.</translation>
    </message>
    <message id="backupQuestion.content">
        <source>The backup could not be made:
%1

Write to the keyboard without a backup?</source>
        <translation>Não foi possível fazer o backup:
%1

Gravar no teclado sem backup?</translation>
    </message>
    <message id="backupQuestion.button">
        <source>Continue without backup</source>
        <translation>Continuar sem backup</translation>
    </message>
    <message id="history.title">
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message id="history.hint">
        <source>What the keyboard held before each upload and reset, newest first.</source>
        <translation>O que o teclado continha antes de cada envio e redefinição, do mais recente ao mais antigo.</translation>
    </message>
    <message id="history.open">
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message id="history.reveal">
        <source>Reveal</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message id="history.close">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="history.operation.upload">
        <source>Before upload</source>
        <translation>Antes do envio</translation>
    </message>
    <message id="history.operation.reset">
        <source>Before reset</source>
        <translation>Antes da redefinição</translation>
    </message>
    <message id="history.summary.nothingLoaded">
        <source>Nothing loaded to compare with</source>
        <translation>Nada carregado para comparar</translation>
    </message>
    <message id="history.summary.same">
        <source>Same as the loaded configuration</source>
        <translation>Igual à configuração carregada</translation>
    </message>
    <message id="history.summary.differs">
        <source>Differs from the loaded configuration: %1, %2, %3</source>
        <translation>Difere da configuração carregada: %1, %2, %3</translation>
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
            <numerusform>%n passo de macro</numerusform>
            <numerusform>%n passos de macro</numerusform>
        </translation>
    </message>
    <message id="history.summary.settings" numerus="yes">
        <source>%n setting(s)</source>
        <translation>
            <numerusform>%n configuração</numerusform>
            <numerusform>%n configurações</numerusform>
        </translation>
    </message>
    <message id="history.summary.unreadable">
        <source>Cannot be opened by this version of the tool</source>
        <translation>Não pode ser aberto por esta versão da ferramenta</translation>
    </message>
    <message id="history.empty">
        <source>No backups yet. One is saved before each upload and reset.</source>
        <translation>Nenhum backup ainda. Um backup é salvo antes de cada envio e redefinição.</translation>
    </message>
    <message id="common.hyperLinkText.docsSite">
        <source>Docs</source>
        <translation>Documentação</translation>
    </message>
    <message id="common.hyperLinkText.releaseNote">
        <source>Release Notes</source>
        <translation>Notas de versão</translation>
    </message>
    <message id="common.loadingMessage">
        <source>Communicating with Ruzedor. Do not disconnect the USB cable.</source>
        <translation>Comunicando com o Ruzedor. Não desconecte o cabo USB.</translation>
    </message>
    <message id="core.configs.xTypeGroup.label">
        <source>Ruzedor Configuration File</source>
        <translation>Arquivo de configuração do Ruzedor</translation>
    </message>
    <message id="core.error.hidException">
        <source>An HID error occurred.</source>
        <translation>Ocorreu um erro de HID.</translation>
    </message>
    <message id="core.error.timeout">
        <source>A time-out occurred while communicating with the keyboard.</source>
        <translation>Tempo esgotado na comunicação com o teclado.</translation>
    </message>
    <message id="core.error.deviceNotFound">
        <source>Failed to read the keyboard.
Please connect the USB cable to the left unit.</source>
        <translation>Falha ao ler o teclado.
Conecte o cabo USB à unidade esquerda.</translation>
    </message>
    <message id="core.error.deviceBusy">
        <source>The keyboard is busy.</source>
        <translation>O teclado está ocupado.</translation>
    </message>
    <message id="core.error.multipleDevices">
        <source>Multiple keyboards were found.
Please connect only the keyboard to be configured.</source>
        <translation>Foram encontrados vários teclados.
Conecte apenas o teclado a ser configurado.</translation>
    </message>
    <message id="core.error.deviceOpenError">
        <source>Failed to connect to the keyboard.</source>
        <translation>Falha ao conectar ao teclado.</translation>
    </message>
    <message id="core.error.fileOperaronCancelled">
        <source>The file operation was canceled.</source>
        <translation>A operação de arquivo foi cancelada.</translation>
    </message>
    <message id="core.error.jsonParseError">
        <source>Unsupported JSON format.</source>
        <translation>Formato JSON não suportado.</translation>
    </message>
    <message id="core.error.jsonParseError.notJson">
        <source>"%1" is not a configuration file: it is not JSON (it breaks at line %2, column %3).</source>
        <translation>"%1" não é um arquivo de configuração: não é JSON (o erro está na linha %2, coluna %3).</translation>
    </message>
    <message id="core.error.fileVersionError">
        <source>Unsupported file version.
Please update the tool to the latest version.</source>
        <translation>Versão de arquivo não suportada.
Atualize a ferramenta para a versão mais recente.</translation>
    </message>
    <message id="core.error.keymapError">
        <source>Unsupported keymap configuration.</source>
        <translation>Configuração de mapa de teclas não suportada.</translation>
    </message>
    <message id="core.error.deviceConfigError">
        <source>Unsupported device configuration.</source>
        <translation>Configuração de dispositivo não suportada.</translation>
    </message>
    <message id="core.error.protocolVersionError">
        <source>Communication with the keyboard is not possible.
Please update the tool to the latest version.</source>
        <translation>Não é possível se comunicar com o teclado.
Atualize a ferramenta para a versão mais recente.</translation>
    </message>
    <message id="core.error.notMatchedKeyboardModel">
        <source>The keyboard being edited is a different model.
Please connect the target keyboard.</source>
        <translation>O teclado em edição é de outro modelo.
Conecte o teclado correto.</translation>
    </message>
    <message id="core.error.unknownKeyboardModel">
        <source>Unsupported keyboard model.
Please update the tool to the latest version.</source>
        <translation>Modelo de teclado não suportado.
Atualize a ferramenta para a versão mais recente.</translation>
    </message>
    <message id="core.error.unknownKeyboardSpec">
        <source>Unsupported keyboard specification.
Please update the tool to the latest version.</source>
        <translation>Especificação de teclado não suportada.
Atualize a ferramenta para a versão mais recente.</translation>
    </message>
    <message id="core.error.fatal">
        <source>A fatal error occurred.</source>
        <translation>Ocorreu um erro fatal.</translation>
    </message>
    <message id="core.error.storageError">
        <source>The keyboard failed to store the settings.</source>
        <translation>O teclado não conseguiu armazenar as configurações.</translation>
    </message>
    <message id="core.error.storageError.advice">
        <source>The keyboard could not keep the settings in its memory. Unplug the USB cable and plug it in again, then write again. If it keeps failing, reset the keyboard and write the settings again.</source>
        <translation>O teclado não conseguiu manter as configurações na memória. Desconecte o cabo USB, conecte-o novamente e grave outra vez. Se continuar falhando, redefina o teclado e grave as configurações novamente.</translation>
    </message>
    <message id="core.error.rejectedResponse">
        <source>The keyboard's answer did not match the request.</source>
        <translation>A resposta do teclado não correspondeu à solicitação.</translation>
    </message>
    <message id="core.error.deviceNotFoundForWrite">
        <source>Failed to write to the keyboard.
Please connect the USB cable to the left unit.</source>
        <translation>Falha ao gravar no teclado.
Conecte o cabo USB à unidade esquerda.</translation>
    </message>
    <message id="core.error.jsonParseError.notConfiguration">
        <source>"%1" is not a configuration file: it is JSON, but holds no keyboard configuration.
(%2)</source>
        <translation>"%1" não é um arquivo de configuração: é JSON, mas não contém nenhuma configuração de teclado.
(%2)</translation>
    </message>
    <message id="core.error.fileAccessError">
        <source>The file could not be read or written.</source>
        <translation>Não foi possível ler ou gravar o arquivo.</translation>
    </message>
    <message id="core.error.fileAccessError.read">
        <source>"%1" could not be opened: %2</source>
        <translation>Não foi possível abrir "%1": %2</translation>
    </message>
    <message id="core.error.fileAccessError.write">
        <source>"%1" could not be saved: %2</source>
        <translation>Não foi possível salvar "%1": %2</translation>
    </message>
    <message id="core.error.backupFailed">
        <source>The backup of the keyboard's configuration could not be made, so nothing was written.</source>
        <translation>Não foi possível fazer o backup da configuração do teclado, então nada foi gravado.</translation>
    </message>
    <message id="core.error.hidrawPermissionDenied">
        <source>No permission to open the keyboard device %1.
Install the udev rule that gives the logged-in user access to it, then reconnect the keyboard:
%2</source>
        <translation>Sem permissão para abrir o dispositivo de teclado %1.
Instale a regra do udev que dá acesso a ele ao usuário da sessão atual e reconecte o teclado:
%2</translation>
    </message>
    <message id="core.error.hidDisconnected">
        <source>The keyboard was disconnected.</source>
        <translation>O teclado foi desconectado.</translation>
    </message>
    <message id="core.error.hidNoReason">
        <source>The HID library reported a failure without giving a reason.</source>
        <translation>A biblioteca HID informou uma falha sem dar um motivo.</translation>
    </message>
    <message id="core.behaviors.bluetooth.help">
        <source>The bluetooth behavior allows management of various settings and states related to the bluetooth connection(s) between the keyboard and the host.
By default, Ruzedor supports five profiles for selecting which bonded host computer/laptop/keyboard should receive the keyboard input; many of the commands here operate on those profiles.</source>
        <translation>O comportamento Bluetooth permite gerenciar várias configurações e estados relacionados às conexões Bluetooth entre o teclado e o host.
Por padrão, o Ruzedor oferece cinco perfis para escolher qual computador/notebook/teclado pareado deve receber a entrada do teclado; muitos dos comandos aqui atuam sobre esses perfis.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.clear">
        <source>Clear bond information between the keyboard and host for the selected profile.</source>
        <translation>Apaga as informações de pareamento entre o teclado e o host no perfil selecionado.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.next">
        <source>Switch to the next profile, cycling through to the first one when the end is reached.</source>
        <translation>Muda para o próximo perfil, voltando ao primeiro ao chegar ao fim.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.prev">
        <source>Switch to the previous profile, cycling through to the last one when the beginning is reached.</source>
        <translation>Muda para o perfil anterior, voltando ao último ao chegar ao início.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.select">
        <source>Select the 0-indexed profile by number; must include a number as an argument in the keymap to work correctly.</source>
        <translation>Seleciona o perfil pelo número, contando a partir de 0; para funcionar, o mapa de teclas precisa informar o número como argumento.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.clearAll">
        <source>Clear bond information between the keyboard and host for all profiles.</source>
        <translation>Apaga as informações de pareamento entre o teclado e o host em todos os perfis.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.disconnect">
        <source>Disconnect from the 0-indexed profile by number, if it's currently connected and inactive; must include a number as an argument in the keymap to work correctly.</source>
        <translation>Desconecta do perfil de número indicado (contando a partir de 0), se estiver conectado e inativo; para funcionar, o mapa de teclas precisa informar o número como argumento.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.clear">
        <source>Clear bond information between the keyboard and host for the selected profile.</source>
        <translation>Apaga as informações de pareamento entre o teclado e o host no perfil selecionado.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.next">
        <source>Switch to the next bluetooth profile</source>
        <translation>Muda para o próximo perfil Bluetooth</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.prev">
        <source>Switch to the previous bluetooth profile</source>
        <translation>Muda para o perfil Bluetooth anterior</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.select">
        <source>Select the bluetooth profile %1</source>
        <translation>Seleciona o perfil Bluetooth %1</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.clearAll">
        <source>Clear bond information between the keyboard and host for all profiles.</source>
        <translation>Apaga as informações de pareamento entre o teclado e o host em todos os perfis.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.disconnect">
        <source>Disconnect from the bluetooth profile %1</source>
        <translation>Desconecta do perfil Bluetooth %1</translation>
    </message>
    <message id="core.behaviors.capsWord.help">
        <source>The caps word behavior behaves similar to a caps lock, but will automatically deactivate when any key not in a continue list is pressed, or if the caps word key is pressed again.</source>
        <translation>O comportamento caps word funciona como o Caps Lock, mas se desativa sozinho ao pressionar qualquer tecla fora da lista de continuação ou ao pressionar de novo a tecla caps word.</translation>
    </message>
    <message id="core.behaviors.capsWord.tooltip">
        <source>Similar to caps lock, but automatically deactivates when any key not in a continue list is pressed, or if the caps word key is pressed again.</source>
        <translation>Como o Caps Lock, mas se desativa sozinho ao pressionar qualquer tecla fora da lista de continuação ou ao pressionar de novo a tecla caps word.</translation>
    </message>
    <message id="core.behaviors.graveEscape.help">
        <source>Esc normally, but ` when GUI isactive or ~ when Shift is active.</source>
        <translation>Esc normalmente, mas ` quando GUI está ativo ou ~ quando Shift está ativo.</translation>
    </message>
    <message id="core.behaviors.graveEscape.tooltip">
        <source>Esc normally, but ` when GUI isactive or ~ when Shift is active.</source>
        <translation>Esc normalmente, mas ` quando GUI está ativo ou ~ quando Shift está ativo.</translation>
    </message>
    <message id="core.behaviors.keyPress.help">
        <source>The key press behavior sends standard keycodes on press/release.</source>
        <translation>O comportamento de pressionar tecla envia códigos de tecla padrão ao pressionar/soltar.</translation>
    </message>
    <message id="core.behaviors.keyRepeat.help">
        <source>The key repeat behavior when triggered will send whatever keycode was last sent/triggered.</source>
        <translation>Quando acionado, o comportamento de repetir tecla envia o último código de tecla enviado/acionado.</translation>
    </message>
    <message id="core.behaviors.keyRepeat.tooltip">
        <source>Repeats last key pressed.</source>
        <translation>Repete a última tecla pressionada.</translation>
    </message>
    <message id="core.behaviors.keyToggle.help">
        <source>The key toggle behavior toggles the press of a key. If the key is not currently pressed, key toggle will press it, holding it until the key toggle is pressed again or the key is released in some other way. If the key is currently pressed, key toggle will release it.

Example uses for key toggle include shift lock, or ALT-TAB window switching without holding down the ALT modifier.</source>
        <translation>O comportamento de alternar tecla alterna o pressionamento de uma tecla. Se a tecla não estiver pressionada, ele a pressiona e a mantém assim até que a tecla de alternar seja pressionada de novo ou que a tecla seja solta de outra forma. Se a tecla já estiver pressionada, ele a solta.

Exemplos de uso: trava do Shift ou alternar janelas com ALT-TAB sem segurar o modificador ALT.</translation>
    </message>
    <message id="core.behaviors.keyToggle.tooltip">
        <source>Toggles key press %1 .</source>
        <translation>Alterna o pressionamento de %1 .</translation>
    </message>
    <message id="core.behaviors.layerTap.help">
        <source>The layer tap behavior enables a layer when a key is held, and outputs a keypress when the key is only tapped for a short time.</source>
        <translation>O comportamento layer tap ativa uma camada enquanto a tecla é mantida pressionada e envia uma tecla quando ela é apenas tocada rapidamente.</translation>
    </message>
    <message id="core.behaviors.layerTap.tooltip">
        <source>%1 on tap, swich to layer %2 while held.</source>
        <translation>%1 ao tocar; muda para a camada %2 enquanto pressionada.</translation>
    </message>
    <message id="core.behaviors.macro.help">
        <source>The macro behavior allows configuring a list of other behaviors to invoke when the macro is pressed and/or released.</source>
        <translation>O comportamento de macro permite configurar uma lista de outros comportamentos a executar quando a macro é pressionada e/ou solta.</translation>
    </message>
    <message id="core.behaviors.macro.tooltip">
        <source>Execute macro %1 .</source>
        <translation>Executa a macro %1 .</translation>
    </message>
    <message id="core.behaviors.modTap.help">
        <source>The mod tap behavior sends a different keypress, depending on whether it's held or tapped.

* If you hold the key for longer than 200ms, the first keycode ('mod') is sent.
* If you tap the key (release before 200ms), the second keycode ('tap') is sent.

If you press another key within the 200ms, the 'mod' behavior is also activated.</source>
        <translation>O comportamento mod tap envia uma tecla diferente conforme ela é mantida pressionada ou tocada.

* Se você mantiver a tecla pressionada por mais de 200ms, o primeiro código de tecla ('mod') é enviado.
* Se você tocar a tecla (soltar antes de 200ms), o segundo código de tecla ('tap') é enviado.

Se você pressionar outra tecla dentro dos 200ms, o comportamento 'mod' também é ativado.</translation>
    </message>
    <message id="core.behaviors.modTap.tooltip">
        <source>%1 while held, %2 when tap.</source>
        <translation>%1 enquanto pressionada, %2 ao tocar.</translation>
    </message>
    <message id="core.behaviors.momentaryLayer.help">
        <source>The momentary layer behavior enables a layer while a certain key is pressed. Immediately upon activation of the key, the layer is enabled, and immediately upon release of the key, the layer is disabled again.</source>
        <translation>O comportamento de camada momentânea ativa uma camada enquanto uma tecla está pressionada. A camada é ativada assim que a tecla é pressionada e desativada assim que a tecla é solta.</translation>
    </message>
    <message id="core.behaviors.momentaryLayer.tooltip">
        <source>Turn on layer %1 while held.</source>
        <translation>Ativa a camada %1 enquanto pressionada.</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.help">
        <source>Mouse emulation behaviors send mouse events.</source>
        <translation>Os comportamentos de emulação de mouse enviam eventos de mouse.</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.leftClick">
        <source>Mouse emulation - left click</source>
        <translation>Emulação de mouse - clique esquerdo</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.rightClick">
        <source>Mouse emulation - right click</source>
        <translation>Emulação de mouse - clique direito</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.middleClick">
        <source>Mouse emulation - middle click</source>
        <translation>Emulação de mouse - clique do meio</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.mb4">
        <source>Mouse emulation - 'back' actions in most applications</source>
        <translation>Emulação de mouse - ação 'voltar' na maioria dos aplicativos</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.mb5">
        <source>Mouse emulation - 'forward' actions in most applications</source>
        <translation>Emulação de mouse - ação 'avançar' na maioria dos aplicativos</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.leftClick">
        <source>Mouse left click</source>
        <translation>Clique esquerdo do mouse</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.rightClick">
        <source>Mouse right click</source>
        <translation>Clique direito do mouse</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.middleClick">
        <source>Mouse middle click</source>
        <translation>Clique do meio do mouse</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.mb4">
        <source>Mouse Button 4 ('back' actions in most applications)</source>
        <translation>Botão 4 do mouse (ação 'voltar' na maioria dos aplicativos)</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.mb5">
        <source>Mouse Button 5 ('forward' actions in most applications)</source>
        <translation>Botão 5 do mouse (ação 'avançar' na maioria dos aplicativos)</translation>
    </message>
    <message id="core.behaviors.none.help">
        <source>The none behavior simply swallows and stops key position presses/releases, so they will not be passed down to the next active layer in the stack.</source>
        <translation>O comportamento nenhum simplesmente descarta os pressionamentos/solturas nessa posição de tecla, que assim não passam para a próxima camada ativa da pilha.</translation>
    </message>
    <message id="core.behaviors.none.tooltip">
        <source>Do nothing.</source>
        <translation>Não faz nada.</translation>
    </message>
    <message id="core.behaviors.outputs.help">
        <source>The output behavior allows selecting whether keyboard output is sent to the USB or bluetooth connection when both are connected.
This allows connecting a keyboard to USB for power but outputting to a different device over bluetooth.</source>
        <translation>O comportamento de saída permite escolher se a saída do teclado vai pela conexão USB ou Bluetooth quando ambas estão conectadas.
Assim é possível ligar o teclado ao USB para alimentação e enviar a saída a outro dispositivo por Bluetooth.</translation>
    </message>
    <message id="core.behaviors.outputs.command.help.toggle">
        <source>Toggle between USB and BLE.</source>
        <translation>Alterna entre USB e BLE.</translation>
    </message>
    <message id="core.behaviors.outputs.command.help.usb">
        <source>Prefer sending to USB.</source>
        <translation>Prefere enviar pelo USB.</translation>
    </message>
    <message id="core.behaviors.outputs.command.help.ble">
        <source>Prefer sending to the current bluetooth profile.</source>
        <translation>Prefere enviar ao perfil Bluetooth atual.</translation>
    </message>
    <message id="core.behaviors.outputs.command.tooltip.toggle">
        <source>Toggle between USB and BLE.</source>
        <translation>Alterna entre USB e BLE.</translation>
    </message>
    <message id="core.behaviors.outputs.command.tooltip.usb">
        <source>Prefer sending to USB.</source>
        <translation>Prefere enviar pelo USB.</translation>
    </message>
    <message id="core.behaviors.outputs.command.tooltip.ble">
        <source>Prefer sending to the current bluetooth profile.</source>
        <translation>Prefere enviar ao perfil Bluetooth atual.</translation>
    </message>
    <message id="core.behaviors.toLayer.help">
        <source>The to layer behavior enables a layer and disables all other layers except the default layer.</source>
        <translation>O comportamento ir para camada ativa uma camada e desativa todas as outras, exceto a camada padrão.</translation>
    </message>
    <message id="core.behaviors.toLayer.tooltip">
        <source>Turn on layer %1 when pressed.</source>
        <translation>Ativa a camada %1 ao pressionar.</translation>
    </message>
    <message id="core.behaviors.toggleLayer.help">
        <source>The toggle layer behavior enables a layer until the layer is manually disabled.</source>
        <translation>O comportamento de alternar camada ativa uma camada até que ela seja desativada manualmente.</translation>
    </message>
    <message id="core.behaviors.toggleLayer.tooltip">
        <source>Toggle layer %1 on/off.</source>
        <translation>Liga/desliga a camada %1.</translation>
    </message>
    <message id="core.behaviors.transparent.help">
        <source>The transparent behavior simply ignores key position presses/releases, so they will be passed down to the next active layer in the stack.</source>
        <translation>O comportamento transparente simplesmente ignora os pressionamentos/solturas nessa posição de tecla, que assim passam para a próxima camada ativa da pilha.</translation>
    </message>
    <message id="core.behaviors.transparent.tooltip">
        <source>Use the next non-transparent key.</source>
        <translation>Usa a próxima tecla não transparente.</translation>
    </message>
    <message id="rootNavigationPage.panel.home.title">
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message id="rootNavigationPage.panel.keymap.title">
        <source>Keymap</source>
        <translation>Mapa de teclas</translation>
    </message>
    <message id="rootNavigationPage.panel.deviceConfig.title">
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message id="rootNavigationPage.panel.settings.title">
        <source>Application Settings</source>
        <translation>Configurações do aplicativo</translation>
    </message>
    <message id="configLoadPage.button.loadFromFile">
        <source>Load from a backup file</source>
        <translation>Carregar de um arquivo de backup</translation>
    </message>
    <message id="configLoadPage.button.loadFromKeyboard">
        <source>Load from a keyboard</source>
        <translation>Carregar de um teclado</translation>
    </message>
    <message id="configLoadPage.button.history">
        <source>History of backups…</source>
        <translation>Histórico de backups…</translation>
    </message>
    <message id="configLoadPage.onlineStatus">
        <source>Connecting keyboard</source>
        <translation>Teclado conectado</translation>
    </message>
    <message id="configLoadPage.warn.noRightUnit">
        <source>The right unit is not connected.</source>
        <translation>A unidade direita não está conectada.</translation>
    </message>
    <message id="configLoadPage.warn.differVersion">
        <source>The firmware versions between the units are different.
Please update the firmware.</source>
        <translation>As versões de firmware das unidades são diferentes.
Atualize o firmware.</translation>
    </message>
    <message id="configLoadPage.unitVersion">
        <source>The firmware version of the %1 unit is %2 .</source>
        <translation>A versão do firmware da unidade %1 é %2 .</translation>
    </message>
    <message id="unitTile.version">
        <source>Firmware %1</source>
        <translation>Firmware %1</translation>
    </message>
    <message id="keymapCommandBar.upload.button">
        <source>Upload</source>
        <translation>Enviar</translation>
    </message>
    <message id="keymapCommandBar.upload.tooltip">
        <source>Upload the keymap to the keyboard.</source>
        <translation>Envia o mapa de teclas ao teclado.</translation>
    </message>
    <message id="keymapCommandBar.download.button">
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message id="keymapCommandBar.download.tooltip">
        <source>Download the keymap from the keyboard.</source>
        <translation>Baixa o mapa de teclas do teclado.</translation>
    </message>
    <message id="keymapCommandBar.undo.button">
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message id="keymapCommandBar.undo.tooltip.perTab">
        <source>Undo the last change on this tab (Ctrl+Z).</source>
        <translation>Desfaz a última alteração nesta aba (Ctrl+Z).</translation>
    </message>
    <message id="keymapCommandBar.redo.button">
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message id="keymapCommandBar.redo.tooltip">
        <source>Redo the last undone change on this tab (Ctrl+Shift+Z or Ctrl+Y).</source>
        <translation>Refaz a última alteração desfeita nesta aba (Ctrl+Shift+Z ou Ctrl+Y).</translation>
    </message>
    <message id="keymapCommandBar.clear.button">
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message id="keymapCommandBar.clear.tooltip">
        <source>Discard all changes.</source>
        <translation>Descarta todas as alterações.</translation>
    </message>
    <message id="keymapCommandBar.reset.button">
        <source>Manufacture Reset</source>
        <translation>Redefinir de fábrica</translation>
    </message>
    <message id="keymapCommandBar.reset.tooltip">
        <source>Reset to the default keymap.</source>
        <translation>Redefine o mapa de teclas para o padrão.</translation>
    </message>
    <message id="keymapCommandBar.dialog.button">
        <source>Manufacture Reset</source>
        <translation>Redefinir de fábrica</translation>
    </message>
    <message id="keymapCommandBar.dialog.content">
        <source>Reset the keymap of the currently connected keyboard to the initial factory defaults.</source>
        <translation>Redefinir o mapa de teclas do teclado conectado para os padrões de fábrica.</translation>
    </message>
    <message id="macroIndexSelectView.tooltip">
        <source>Edit macro %1 .</source>
        <translation>Editar a macro %1 .</translation>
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
        <translation>Adicionar tecla</translation>
    </message>
    <message id="macroEditorView.add.tooltip">
        <source>Add an empty Key Press.</source>
        <translation>Adiciona um pressionamento de tecla vazio.</translation>
    </message>
    <message id="macroEditorView.stringSequence.button">
        <source>Add String Sequence</source>
        <translation>Adicionar texto</translation>
    </message>
    <message id="macroEditorView.stringSequence.tooltip">
        <source>Sets a macro from an input string.</source>
        <translation>Define uma macro a partir de um texto digitado.</translation>
    </message>
    <message id="macroEditorView.settings.button">
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message id="macroEditorView.settings.tooltip">
        <source>Set the wait time and tap time.</source>
        <translation>Define o tempo de espera e o tempo de toque.</translation>
    </message>
    <message id="editMacroString2bindingsDialog.label">
        <source>Create Key Press assignment list from string</source>
        <translation>Criar uma lista de pressionamentos de tecla a partir de um texto</translation>
    </message>
    <message id="editMacroString2bindingsDialog.placeholder">
        <source>Type a message...</source>
        <translation>Digite uma mensagem...</translation>
    </message>
    <message id="editMacroString2bindingsDialog.button.insert">
        <source>Insert to macro</source>
        <translation>Inserir na macro</translation>
    </message>
    <message id="editMacroString2bindingsDialog.truncated">
        <source>Only the first %1 of these %2 key presses will be added: a macro holds at most %3 steps.</source>
        <translation>Só os primeiros %1 destes %2 pressionamentos de tecla serão adicionados: uma macro comporta no máximo %3 passos.</translation>
    </message>
    <message id="editMacroString2bindingsDialog.untypable">
        <source>Left out, as the %1 keyboard layout cannot type them: %2</source>
        <translation>Omitidos, pois o layout de teclado %1 não consegue digitá-los: %2</translation>
    </message>
    <message id="editMacroConfigDialog.title">
        <source>Macro Settings #%1</source>
        <translation>Configurações da macro nº %1</translation>
    </message>
    <message id="editMacroConfigDialog.defaultButton.label">
        <source>Set default values</source>
        <translation>Usar valores padrão</translation>
    </message>
    <message id="editMacroConfigDialog.waitTime.title">
        <source>Wait Time</source>
        <translation>Tempo de espera</translation>
    </message>
    <message id="editMacroConfigDialog.waitTime.description">
        <source>Set the delay time between key actions.</source>
        <translation>Define o intervalo entre as ações de tecla.</translation>
    </message>
    <message id="editMacroConfigDialog.waitTime.details">
        <source>Can be set between %1 ms and %2 ms.</source>
        <translation>Pode ser definido entre %1 ms e %2 ms.</translation>
    </message>
    <message id="editMacroConfigDialog.waitTime.label">
        <source>Wait time (milliseconds)</source>
        <translation>Tempo de espera (milissegundos)</translation>
    </message>
    <message id="editMacroConfigDialog.tapTime.title">
        <source>Tap Time</source>
        <translation>Tempo de toque</translation>
    </message>
    <message id="editMacroConfigDialog.tapTime.description">
        <source>Set the tap time for key actions.</source>
        <translation>Define o tempo de toque das ações de tecla.</translation>
    </message>
    <message id="editMacroConfigDialog.tapTime.details">
        <source>Can be set between %1 ms and %2 ms.</source>
        <translation>Pode ser definido entre %1 ms e %2 ms.</translation>
    </message>
    <message id="editMacroConfigDialog.tapTime.label">
        <source>Tap time (milliseconds)</source>
        <translation>Tempo de toque (milissegundos)</translation>
    </message>
    <message id="layerIndexSelectView.tooltip">
        <source>Edit layer %1 .</source>
        <translation>Editar a camada %1 .</translation>
    </message>
    <message id="layerIndexSelectView.namedTooltip">
        <source>Edit layer %1: %2</source>
        <translation>Editar a camada %1: %2</translation>
    </message>
    <message id="layerNames.title">
        <source>Layer %1: %2</source>
        <translation>Camada %1: %2</translation>
    </message>
    <message id="layerIndexSelectView.listName">
        <source>Layers</source>
        <translation>Camadas</translation>
    </message>
    <message id="editDialog.title">
        <source>Key Action</source>
        <translation>Ação da tecla</translation>
    </message>
    <message id="editDialog.undefinedWarning">
        <source>Please set the key action.</source>
        <translation>Defina a ação da tecla.</translation>
    </message>
    <message id="deviceConfigCommandBar.upload.button">
        <source>Upload</source>
        <translation>Enviar</translation>
    </message>
    <message id="deviceConfigCommandBar.upload.tooltip">
        <source>Upload the settings to the keyboard.</source>
        <translation>Envia as configurações ao teclado.</translation>
    </message>
    <message id="deviceConfigCommandBar.download.button">
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message id="deviceConfigCommandBar.download.tooltip">
        <source>Download the settings from the keyboard.</source>
        <translation>Baixa as configurações do teclado.</translation>
    </message>
    <message id="deviceConfigCommandBar.clear.button">
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message id="deviceConfigCommandBar.clear.tooltip">
        <source>Discard all changes.</source>
        <translation>Descarta todas as alterações.</translation>
    </message>
    <message id="deviceConfigCommandBar.reset.button">
        <source>Manufacture Reset</source>
        <translation>Redefinir de fábrica</translation>
    </message>
    <message id="deviceConfigCommandBar.reset.tooltip">
        <source>Reset to the default device settings.</source>
        <translation>Redefine as configurações do dispositivo para o padrão.</translation>
    </message>
    <message id="deviceConfigCommandBar.dialog.button">
        <source>Manufacture Reset</source>
        <translation>Redefinir de fábrica</translation>
    </message>
    <message id="deviceConfigCommandBar.dialog.content">
        <source>Reset the device settings of the currently connected keyboard to the initial factory defaults.</source>
        <translation>Redefinir as configurações do dispositivo do teclado conectado para os padrões de fábrica.</translation>
    </message>
    <message id="settingsSectionBattery.title">
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message id="settingsIdle.title">
        <source>Idle</source>
        <translation>Ociosidade</translation>
    </message>
    <message id="settingsIdle.description">
        <source>The feature that the keyboard enters the idle state after a certain period of inactivity.
In the idle state, the LED brightness is reduced to save battery power.</source>
        <translation>Recurso que coloca o teclado em estado ocioso após um período sem uso.
No estado ocioso, o brilho dos LEDs é reduzido para economizar bateria.</translation>
    </message>
    <message id="settingsIdle.label">
        <source>Idle time (seconds)</source>
        <translation>Tempo até ocioso (segundos)</translation>
    </message>
    <message id="settingsSleep.title">
        <source>Sleep</source>
        <translation>Suspensão</translation>
    </message>
    <message id="settingsSleep.description">
        <source>The feature that the keyboard enters the sleep state after a certain period of inactivity.
You can wake up from the sleep state by pressing a key.</source>
        <translation>Recurso que coloca o teclado em suspensão após um período sem uso.
Para sair da suspensão, pressione uma tecla.</translation>
    </message>
    <message id="settingsSleep.label">
        <source>Sleep time (seconds)</source>
        <translation>Tempo até suspensão (segundos)</translation>
    </message>
    <message id="settingsAutoSleep.title">
        <source>Auto sleep on host shutdown</source>
        <translation>Suspender ao desligar o host</translation>
    </message>
    <message id="settingsAutoSleep.description">
        <source>The feature that automatically sleeps according to the host shutdown.
After a certain period of time has elapsed (3 minutes for the left unit, 30 seconds for the right unit) after the Bluetooth connection is disconnected, the keyboard will automatically sleep.
This feature will be forcibly turned on regardless of the above sleep function after firmware version v1.2.3.</source>
        <translation>Recurso que suspende o teclado automaticamente quando o host é desligado.
Depois de um certo tempo (3 minutos na unidade esquerda, 30 segundos na unidade direita) após a conexão Bluetooth ser desfeita, o teclado entra em suspensão automaticamente.
A partir da versão de firmware v1.2.3, este recurso fica sempre ativado, independentemente da configuração de suspensão acima.</translation>
    </message>
    <message id="settingsAppKeyboard.title">
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message id="settingsAppKeyboard.layout.title">
        <source>Keyboard Layout</source>
        <translation>Layout do teclado</translation>
    </message>
    <message id="settingsAppKeyboard.layout.other">
        <source>Other layout…</source>
        <translation>Outro layout…</translation>
    </message>
    <message id="settingsAppKeyboard.layout.listTitle">
        <source>Keyboard layouts of this computer</source>
        <translation>Layouts de teclado deste computador</translation>
    </message>
    <message id="settingsAppKeyboard.layout.search">
        <source>Search by name or language...</source>
        <translation>Pesquisar por nome ou idioma...</translation>
    </message>
    <message id="settingsAppKeyboard.layout.description">
        <source>Set the key symbol notation for each country language.
This setting only affects the notation on the tool. The key codes sent to the host will not change.</source>
        <translation>Define como os símbolos das teclas são mostrados para cada idioma.
Esta configuração só afeta a exibição na ferramenta. Os códigos de tecla enviados ao host não mudam.</translation>
    </message>
    <message id="settingsAppKeyboard.platform.title">
        <source>Key Notation</source>
        <translation>Notação das teclas</translation>
    </message>
    <message id="settingsAppKeyboard.platform.description">
        <source>Set the key symbol notation for Windows/macOS.
This setting only affects the notation on the tool. The key codes sent to the host will not change.</source>
        <translation>Define a notação dos símbolos das teclas para Windows/macOS.
Esta configuração só afeta a exibição na ferramenta. Os códigos de tecla enviados ao host não mudam.</translation>
    </message>
    <message id="settingsTheme.title">
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message id="settingsTheme.colorMode.title">
        <source>Color Mode</source>
        <translation>Modo de cor</translation>
    </message>
    <message id="settingsTheme.accentColor.title">
        <source>Accent Color</source>
        <translation>Cor de destaque</translation>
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
        <translation>Escuro</translation>
    </message>
    <message id="accentColorMode.system">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="accentColorMode.manual">
        <source>User Setting</source>
        <translation>Personalizada</translation>
    </message>
    <message id="settingsApplication.title">
        <source>Application</source>
        <translation>Aplicativo</translation>
    </message>
    <message id="settingsApplication.locale.title">
        <source>Locale</source>
        <translation>Localidade</translation>
    </message>
    <message id="applicationInfomation.title">
        <source>Application Information</source>
        <translation>Informações do aplicativo</translation>
    </message>
    <message id="applicationInfomation.version.title">
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message id="applicationInfomation.license.title">
        <source>Licenses</source>
        <translation>Licenças</translation>
    </message>
    <message id="globalActionMenu.file.label">
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message id="globalActionMenu.save.label">
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message id="globalActionMenu.save.tooltip">
        <source>Save all settings being edited to a file.</source>
        <translation>Salva em um arquivo todas as configurações em edição.</translation>
    </message>
    <message id="globalActionMenu.open.label">
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message id="globalActionMenu.open.tooltip">
        <source>Restore all settings from a saved file.</source>
        <translation>Restaura todas as configurações de um arquivo salvo.</translation>
    </message>
    <message id="globalActionMenu.history.label">
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message id="globalActionMenu.history.tooltip">
        <source>Open one of the backups saved before each upload and reset.</source>
        <translation>Abre um dos backups salvos antes de cada envio e redefinição.</translation>
    </message>
    <message id="globalActionMenu.keyboard.label">
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message id="globalActionMenu.keyboard.upload.label">
        <source>Upload All</source>
        <translation>Enviar tudo</translation>
    </message>
    <message id="globalActionMenu.keyboard.upload.tooltip">
        <source>Upload all settings being edited to the keyboard.</source>
        <translation>Envia ao teclado todas as configurações em edição.</translation>
    </message>
    <message id="globalActionMenu.keyboard.upload.dialog.button">
        <source>Upload All</source>
        <translation>Enviar tudo</translation>
    </message>
    <message id="globalActionMenu.keyboard.upload.dialog.content">
        <source>Upload all settings being edited to the connected keyboard.</source>
        <translation>Enviar ao teclado conectado todas as configurações em edição.</translation>
    </message>
    <message id="globalActionMenu.keyboard.download.label">
        <source>Download All</source>
        <translation>Baixar tudo</translation>
    </message>
    <message id="globalActionMenu.keyboard.download.tooltip">
        <source>Download all settings from the keyboard.</source>
        <translation>Baixa todas as configurações do teclado.</translation>
    </message>
    <message id="globalActionMenu.keyboard.download.dialog.button">
        <source>Download All</source>
        <translation>Baixar tudo</translation>
    </message>
    <message id="globalActionMenu.keyboard.download.dialog.content">
        <source>Download all settings from the connected keyboard.</source>
        <translation>Baixar todas as configurações do teclado conectado.</translation>
    </message>
    <message id="globalActionMenu.keyboard.reset.label">
        <source>Reset All</source>
        <translation>Redefinir tudo</translation>
    </message>
    <message id="globalActionMenu.keyboard.reset.tooltip">
        <source>Reset all settings of the keyboard to the initial factory defaults.</source>
        <translation>Redefine todas as configurações do teclado para os padrões de fábrica.</translation>
    </message>
    <message id="globalActionMenu.keyboard.reset.dialog.button">
        <source>Reset All</source>
        <translation>Redefinir tudo</translation>
    </message>
    <message id="globalActionMenu.keyboard.reset.dialog.content">
        <source>Reset all settings of the connected keyboard to the initial factory defaults.</source>
        <translation>Redefinir todas as configurações do teclado conectado para os padrões de fábrica.</translation>
    </message>
    <message id="aboutDialog.title">
        <source>About Ruzedor Tool</source>
        <translation>Sobre o Ruzedor Tool</translation>
    </message>
    <message id="aboutDialog.content">
        <source>release note, license, etc.</source>
        <translation>notas de versão, licenças etc.</translation>
    </message>
    <message id="shell.infoBar.success">
        <source>Success!</source>
        <translation>Pronto!</translation>
    </message>
    <message id="shell.document.notOpened.title">
        <source>No application could open the document</source>
        <translation>Nenhum aplicativo conseguiu abrir o documento</translation>
    </message>
    <message id="shell.document.notOpened.content">
        <source>You can open it yourself: %1</source>
        <translation>Você pode abri-lo manualmente: %1</translation>
    </message>
    <message id="shell.close">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="shell.busy.progress">
        <source>%1 of %2 commands</source>
        <translation>%1 de %2 comandos</translation>
    </message>
    <message id="shell.startup.initializing">
        <source>init applicaiton ...</source>
        <translation>Iniciando o aplicativo...</translation>
    </message>
    <message id="shell.startup.retry">
        <source>Retry</source>
        <translation>Tentar novamente</translation>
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
        <translation>Fechar</translation>
    </message>
    <message id="shell.globalMenu.button">
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message id="shell.virtualKeyboard.title">
        <source>Ruzedor Tool - virtual keyboard (%1)</source>
        <translation>Ruzedor Tool - teclado virtual (%1)</translation>
    </message>
    <message id="configLoadPage.title">
        <source>RUZEDOR TOOL</source>
        <translation>RUZEDOR TOOL</translation>
    </message>
    <message id="configLoadPage.refresh.tooltip">
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message id="deviceConfigPage.title">
        <source>DEVICE CONFIG</source>
        <translation>DISPOSITIVO</translation>
    </message>
    <message id="settingsPage.title">
        <source>APPLICATION SETTINGS</source>
        <translation>CONFIGURAÇÕES DO APLICATIVO</translation>
    </message>
    <message id="settingsTheme.accentColor.swatch">
        <source>Accent color in use</source>
        <translation>Cor de destaque em uso</translation>
    </message>
    <message id="accentColor.yellow">
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message id="accentColor.orange">
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message id="accentColor.red">
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message id="accentColor.magenta">
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message id="accentColor.purple">
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message id="accentColor.blue">
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message id="accentColor.teal">
        <source>Teal</source>
        <translation>Verde-azulado</translation>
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
        <translation>MAPA DE TECLAS</translation>
    </message>
    <message id="keymapPage.tab.layer">
        <source>LAYER</source>
        <translation>CAMADA</translation>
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
        <translation>Pressione uma tecla…</translation>
    </message>
    <message id="keyPressCapture.button">
        <source>Press a key</source>
        <translation>Pressionar tecla</translation>
    </message>
    <message id="keyPressCapture.button.tooltip">
        <source>Press a key on your keyboard to pick it (%1)</source>
        <translation>Pressione uma tecla do seu teclado para escolhê-la (%1)</translation>
    </message>
    <message id="keyPressCapture.unmapped">
        <source>No key code for this key</source>
        <translation>Esta tecla não tem código de tecla</translation>
    </message>
    <message id="autoAdvanceBar.button">
        <source>Bind by typing</source>
        <translation>Atribuir digitando</translation>
    </message>
    <message id="autoAdvanceBar.button.tooltip">
        <source>Press keys on your keyboard to bind them to the keys of the picture in turn, from the focused key on (%1)</source>
        <translation>Pressione teclas do seu teclado para atribuí-las, uma a uma, às teclas da imagem, a partir da tecla em foco (%1)</translation>
    </message>
    <message id="autoAdvanceBar.hint">
        <source>Press keys to bind them to the keys in turn; Esc to stop</source>
        <translation>Pressione teclas para atribuí-las às teclas em sequência; Esc para parar</translation>
    </message>
    <message id="parameterEditors.keyCode.title">
        <source>Key code</source>
        <translation>Código de tecla</translation>
    </message>
    <message id="parameterEditors.keyCode.placeholder">
        <source>Type a Keycode</source>
        <translation>Digite um código de tecla</translation>
    </message>
    <message id="parameterEditors.modKey.title">
        <source>Mod Keycode</source>
        <translation>Código de tecla mod</translation>
    </message>
    <message id="parameterEditors.modKey.placeholder">
        <source>Type a Mod Keycode</source>
        <translation>Digite um código de tecla mod</translation>
    </message>
    <message id="parameterEditors.tapKey.title">
        <source>Tap Keycode</source>
        <translation>Código de tecla de toque</translation>
    </message>
    <message id="parameterEditors.tapKey.placeholder">
        <source>Type a Tap Keycode</source>
        <translation>Digite um código de tecla de toque</translation>
    </message>
    <message id="parameterEditors.layer.title">
        <source>Layer</source>
        <translation>Camada</translation>
    </message>
    <message id="parameterEditors.layer.placeholder">
        <source>Select layer number</source>
        <translation>Selecione o número da camada</translation>
    </message>
    <message id="parameterEditors.macro.title">
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message id="parameterEditors.macro.placeholder">
        <source>Select macro number</source>
        <translation>Selecione o número da macro</translation>
    </message>
    <message id="parameterEditors.command.title">
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message id="parameterEditors.profile.title">
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message id="parameterEditors.profile.placeholder">
        <source>Select profile number</source>
        <translation>Selecione o número do perfil</translation>
    </message>
    <message id="modifierSelector.title">
        <source>Select Modifiers</source>
        <translation>Selecionar modificadores</translation>
    </message>
    <message id="modifierSelector.leftCtrl">
        <source>Left Ctrl</source>
        <translation>Ctrl esquerdo</translation>
    </message>
    <message id="modifierSelector.leftShift">
        <source>Left Shift</source>
        <translation>Shift esquerdo</translation>
    </message>
    <message id="modifierSelector.leftAlt">
        <source>Left Alt</source>
        <translation>Alt esquerdo</translation>
    </message>
    <message id="modifierSelector.leftGui">
        <source>Left Gui</source>
        <translation>Gui esquerdo</translation>
    </message>
    <message id="modifierSelector.rightCtrl">
        <source>Right Ctrl</source>
        <translation>Ctrl direito</translation>
    </message>
    <message id="modifierSelector.rightShift">
        <source>Right Shift</source>
        <translation>Shift direito</translation>
    </message>
    <message id="modifierSelector.rightAlt">
        <source>Right Alt</source>
        <translation>Alt direito</translation>
    </message>
    <message id="modifierSelector.rightGui">
        <source>Right Gui</source>
        <translation>Gui direito</translation>
    </message>
    <message id="settingsTheme.language.title">
        <source>Interface Language</source>
        <translation>Idioma da interface</translation>
    </message>
    <message id="settingsTheme.language.system">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="keymapCommandBar.compare.button">
        <source>Compare with file…</source>
        <translation>Comparar com arquivo…</translation>
    </message>
    <message id="keymapCommandBar.compare.tooltip">
        <source>Mark the keys that differ from a configuration file.</source>
        <translation>Marca as teclas que diferem de um arquivo de configuração.</translation>
    </message>
    <message id="keymapCommandBar.dismissComparison.button">
        <source>Dismiss comparison</source>
        <translation>Encerrar comparação</translation>
    </message>
    <message id="keymapCommandBar.dismissComparison.tooltip">
        <source>Stop marking the keys that differ from the file.</source>
        <translation>Deixa de marcar as teclas que diferem do arquivo.</translation>
    </message>
    <message id="editDialog.otherPlaces.none">
        <source>Not used on other keys</source>
        <translation>Não usada em outras teclas</translation>
    </message>
    <message id="editDialog.otherPlaces.layer">
        <source>layer %1</source>
        <translation>camada %1</translation>
    </message>
    <message id="editDialog.otherPlaces.layerKeys">
        <source>layer %1 (%2×)</source>
        <translation>camada %1 (%2×)</translation>
    </message>
    <message id="editDialog.otherPlaces.separator">
        <source>, </source>
        <translation>, </translation>
    </message>
    <message id="editDialog.otherPlaces.also">
        <source>Also on %1</source>
        <translation>Também em %1</translation>
    </message>
    <message id="cheatSheet.layerTitle">
        <source>Layer %1</source>
        <translation>Camada %1</translation>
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
        <translation>Folha de referência do mapa de teclas</translation>
    </message>
    <message id="cheatSheet.error.format">
        <source>“%1” is not a PDF, SVG or PNG file name.</source>
        <translation>“%1” não é um nome de arquivo PDF, SVG ou PNG.</translation>
    </message>
    <message id="cheatSheet.error.write">
        <source>Could not write “%1”: %2</source>
        <translation>Não foi possível gravar “%1”: %2</translation>
    </message>
    <message id="keymapCommandBar.export.button">
        <source>Export layers…</source>
        <translation>Exportar camadas…</translation>
    </message>
    <message id="keymapCommandBar.export.tooltip">
        <source>Write the layers as a cheat sheet: PDF, SVG or PNG.</source>
        <translation>Grava as camadas como folha de referência: PDF, SVG ou PNG.</translation>
    </message>
    <message id="keymapCommandBar.print.button">
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message id="keymapCommandBar.print.tooltip">
        <source>Print the layers as a cheat sheet, one page per layer.</source>
        <translation>Imprime as camadas como folha de referência, uma página por camada.</translation>
    </message>
    <message id="keymapCommandBar.changes.button">
        <source>What changed</source>
        <translation>O que mudou</translation>
    </message>
    <message id="keymapCommandBar.changes.tooltip">
        <source>Mark the keys edited but not yet uploaded, and the keys that differ from the factory keymap.</source>
        <translation>Marca as teclas editadas e ainda não enviadas, e as teclas que diferem do mapa de teclas de fábrica.</translation>
    </message>
    <message id="keymapCommandBar.overview.button">
        <source>All layers</source>
        <translation>Todas as camadas</translation>
    </message>
    <message id="keymapCommandBar.overview.tooltip">
        <source>Show every layer at once; pick one to edit it.</source>
        <translation>Mostra todas as camadas de uma vez; escolha uma para editá-la.</translation>
    </message>
    <message id="keymapExport.dialog.title">
        <source>Export layers</source>
        <translation>Exportar camadas</translation>
    </message>
    <message id="keymapExport.dialog.content">
        <source>Write a cheat sheet of the keymap as shown, with its unsaved edits: one page per layer with the macros its keys run.</source>
        <translation>Grava uma folha de referência do mapa de teclas como mostrado, com as alterações não salvas: uma página por camada, com as macros que suas teclas executam.</translation>
    </message>
    <message id="keymapExport.dialog.export">
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message id="keymapExport.dialog.allLayers">
        <source>All layers</source>
        <translation>Todas as camadas</translation>
    </message>
    <message id="keymapExport.dialog.shownLayer">
        <source>Shown layer</source>
        <translation>Camada mostrada</translation>
    </message>
    <message id="keymapExport.dialog.darkCaps">
        <source>Dark key caps, as on screen</source>
        <translation>Teclas escuras, como na tela</translation>
    </message>
    <message id="keymapExport.dialog.blankLayers">
        <source>Blank layers too (every key transparent or none)</source>
        <translation>Incluir camadas vazias (todas as teclas transparentes ou sem ação)</translation>
    </message>
    <message id="keymapExport.print.tab">
        <source>Cheat sheet</source>
        <translation>Folha de referência</translation>
    </message>
    <message id="keymapExport.type.pdf">
        <source>PDF document</source>
        <translation>Documento PDF</translation>
    </message>
    <message id="keymapExport.type.svg">
        <source>SVG picture</source>
        <translation>Imagem SVG</translation>
    </message>
    <message id="keymapExport.type.png">
        <source>PNG picture</source>
        <translation>Imagem PNG</translation>
    </message>
    <message id="keymapExport.suggestedName">
        <source>keymap.pdf</source>
        <translation>keymap.pdf</translation>
    </message>
    <message id="keymapExport.written">
        <source>Wrote the cheat sheet to “%1”.</source>
        <translation>A folha de referência foi gravada em “%1”.</translation>
    </message>
    <message id="keymapExport.failed">
        <source>The cheat sheet was not written</source>
        <translation>A folha de referência não foi gravada</translation>
    </message>
    <message id="keymapExport.everyLayerBlank">
        <source>Every layer is blank: all its keys are transparent or none. Tick “Blank layers too” to write them anyway.</source>
        <translation>Todas as camadas estão vazias: todas as teclas são transparentes ou sem ação. Marque “Incluir camadas vazias” para gravá-las mesmo assim.</translation>
    </message>
    <message id="keymapExport.printError">
        <source>The printer reported an error.</source>
        <translation>A impressora relatou um erro.</translation>
    </message>
    <message id="core.error.wantedDeviceMissing">
        <source>No keyboard with the path or serial number &quot;%1&quot; is connected.</source>
        <translation>Nenhum teclado com o caminho ou número de série "%1" está conectado.</translation>
    </message>
    <message id="cli.list.noKeyboard">
        <source>No keyboard is connected.</source>
        <translation>Nenhum teclado está conectado.</translation>
    </message>
    <message id="configLoadPage.keyboardInUse">
        <source>Keyboard in use: %1</source>
        <translation>Teclado em uso: %1</translation>
    </message>
    <message id="configLoadPage.keyboardChooser.placeholder">
        <source>Several keyboards are connected: choose one</source>
        <translation>Há vários teclados conectados: escolha um</translation>
    </message>
    <message id="configLoadPage.keyboardChooser.accessibleName">
        <source>Keyboard to talk to</source>
        <translation>Teclado a usar</translation>
    </message>
    <message id="repairs.place.layerKey">
        <source>layer %1, key %2</source>
        <translation>camada %1, tecla %2</translation>
    </message>
    <message id="repairs.place.layerKeyWithLegend">
        <source>layer %1, key %2 (%3)</source>
        <translation>camada %1, tecla %2 (%3)</translation>
    </message>
    <message id="repairs.place.macroStep">
        <source>macro %1, step %2</source>
        <translation>macro %1, passo %2</translation>
    </message>
    <message id="repairs.place.macroTapTime">
        <source>macro %1, tap time</source>
        <translation>macro %1, tempo de toque</translation>
    </message>
    <message id="repairs.place.macroWaitTime">
        <source>macro %1, wait time</source>
        <translation>macro %1, tempo de espera</translation>
    </message>
    <message id="repairs.place.macroLength">
        <source>macro %1, number of steps</source>
        <translation>macro %1, número de passos</translation>
    </message>
    <message id="repairs.place.idleTime">
        <source>idle time</source>
        <translation>tempo até ocioso</translation>
    </message>
    <message id="repairs.place.sleepTime">
        <source>sleep time</source>
        <translation>tempo até suspensão</translation>
    </message>
    <message id="repairs.reason.unsupportedKind">
        <source>the keyboard cannot do this action here</source>
        <translation>o teclado não pode fazer esta ação aqui</translation>
    </message>
    <message id="repairs.reason.unknownKey">
        <source>the key code is unknown</source>
        <translation>o código de tecla é desconhecido</translation>
    </message>
    <message id="repairs.reason.noSuchLayer">
        <source>the layer does not exist</source>
        <translation>a camada não existe</translation>
    </message>
    <message id="repairs.reason.noSuchMacro">
        <source>the macro does not exist</source>
        <translation>a macro não existe</translation>
    </message>
    <message id="repairs.reason.noSuchProfile">
        <source>the Bluetooth profile does not exist</source>
        <translation>o perfil Bluetooth não existe</translation>
    </message>
    <message id="repairs.reason.timeOutOfRange">
        <source>the time is out of range</source>
        <translation>o tempo está fora do intervalo</translation>
    </message>
    <message id="repairs.reason.tooManySteps">
        <source>a macro holds at most %1 steps</source>
        <translation>uma macro comporta no máximo %1 passos</translation>
    </message>
    <message id="repairs.fix.unsupportedKind">
        <source>Choose another action or remove it.</source>
        <translation>Escolha outra ação ou remova-a.</translation>
    </message>
    <message id="repairs.fix.unknownKey">
        <source>Choose a key or remove it.</source>
        <translation>Escolha uma tecla ou remova-a.</translation>
    </message>
    <message id="repairs.fix.noSuchLayer">
        <source>Choose a layer from 0 to %1.</source>
        <translation>Escolha uma camada de 0 a %1.</translation>
    </message>
    <message id="repairs.fix.noSuchMacro">
        <source>Choose a macro from 0 to %1.</source>
        <translation>Escolha uma macro de 0 a %1.</translation>
    </message>
    <message id="repairs.fix.noSuchProfile">
        <source>Choose a profile from 0 to %1.</source>
        <translation>Escolha um perfil de 0 a %1.</translation>
    </message>
    <message id="repairs.fix.timeOutOfRange">
        <source>Choose a time from %1 ms to %2 ms.</source>
        <translation>Escolha um tempo de %1 ms a %2 ms.</translation>
    </message>
    <message id="repairs.fix.tooManySteps">
        <source>Remove steps.</source>
        <translation>Remova passos.</translation>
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
        <translation>código de tecla desconhecido %1</translation>
    </message>
    <message id="repairs.refusedBinding">
        <source>%1 (%2): %3. %4</source>
        <translation>%1 (%2): %3. %4</translation>
    </message>
    <message id="repairs.list.accessibleName">
        <source>Repaired values</source>
        <translation>Valores corrigidos</translation>
    </message>
    <message id="repairs.infoBar.title">
        <source>Some values were repaired</source>
        <translation>Alguns valores foram corrigidos</translation>
    </message>
    <message id="repairs.infoBar.content">
        <source>What was read cannot all be written back as it is; the tool changed these values:</source>
        <translation>Nem tudo o que foi lido pode ser gravado de volta como está; a ferramenta alterou estes valores:</translation>
    </message>
    <message id="macroEditorView.incompleteStep.tooltip">
        <source>Incomplete step: %1. %2</source>
        <translation>Passo incompleto: %1. %2</translation>
    </message>
    <message id="repairs.upload.note" numerus="yes">
        <source>This configuration was repaired when it was read: %n value(s) will be uploaded as repaired, not as they were read.</source>
        <translation>
            <numerusform>Esta configuração foi corrigida ao ser lida: %n valor será enviado corrigido, e não como foi lido.</numerusform>
            <numerusform>Esta configuração foi corrigida ao ser lida: %n valores serão enviados corrigidos, e não como foram lidos.</numerusform>
        </translation>
    </message>
    <message id="core.error.writeInterrupted">
        <source>The write to the keyboard was cut off: the keyboard may now hold a half-written configuration.</source>
        <translation>A gravação no teclado foi interrompida: o teclado pode estar agora com uma configuração gravada pela metade.</translation>
    </message>
    <message id="progress.phase.reading">
        <source>Reading the keyboard: %1 of %2 commands</source>
        <translation>Lendo o teclado: %1 de %2 comandos</translation>
    </message>
    <message id="progress.phase.writing">
        <source>Writing to the keyboard: %1 of %2 commands</source>
        <translation>Gravando no teclado: %1 de %2 comandos</translation>
    </message>
    <message id="progress.phase.storing">
        <source>Waiting for the keyboard to store the settings…</source>
        <translation>Aguardando o teclado armazenar as configurações…</translation>
    </message>
    <message id="progress.phase.readingBack">
        <source>Reading back what the keyboard stored: %1 of %2 commands</source>
        <translation>Relendo o que o teclado armazenou: %1 de %2 comandos</translation>
    </message>
    <message id="shell.infoBar.openNotOnKeyboard.title">
        <source>The configuration is open. It is not on the keyboard yet.</source>
        <translation>A configuração está aberta. Ela ainda não está no teclado.</translation>
    </message>
    <message id="shell.infoBar.openNotOnKeyboard.content">
        <source>Upload it to write it to the keyboard.</source>
        <translation>Envie-a para gravá-la no teclado.</translation>
    </message>
    <message id="interruptedWrite.title">
        <source>The keyboard may hold a half-written configuration</source>
        <translation>O teclado pode estar com uma configuração gravada pela metade</translation>
    </message>
    <message id="interruptedWrite.content.withBackup">
        <source>Connect the keyboard again, then write again, or restore the backup made before this write.</source>
        <translation>Conecte o teclado novamente e grave outra vez, ou restaure o backup feito antes desta gravação.</translation>
    </message>
    <message id="interruptedWrite.content.withoutBackup">
        <source>Connect the keyboard again, then write again.</source>
        <translation>Conecte o teclado novamente e grave outra vez.</translation>
    </message>
    <message id="interruptedWrite.writeAgain">
        <source>Write again</source>
        <translation>Gravar novamente</translation>
    </message>
    <message id="interruptedWrite.restore">
        <source>Restore backup</source>
        <translation>Restaurar backup</translation>
    </message>
    <message id="interruptedWrite.later">
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message id="history.restore">
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message id="history.restore.tooltip">
        <source>Write this backup to the connected keyboard.</source>
        <translation>Grava este backup no teclado conectado.</translation>
    </message>
    <message id="history.restore.dialog.content">
        <source>Write this backup to the connected keyboard? What the keyboard holds now is backed up first.</source>
        <translation>Gravar este backup no teclado conectado? Antes, é feito um backup do que o teclado contém agora.</translation>
    </message>
    <message id="history.compare">
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message id="history.compare.tooltip">
        <source>Show the keymap being edited against this backup.</source>
        <translation>Mostra o mapa de teclas em edição comparado com este backup.</translation>
    </message>
    <message id="upload.otherKeyboard.question">
        <source>Loaded from %1; write it to %2?</source>
        <translation>Configuração carregada de %1; gravá-la em %2?</translation>
    </message>
    <message id="history.keyboards.tooltip">
        <source>Show the backups of one keyboard only.</source>
        <translation>Mostra os backups de um único teclado.</translation>
    </message>
    <message id="history.keyboards.all">
        <source>All keyboards</source>
        <translation>Todos os teclados</translation>
    </message>
    <message id="history.keyboards.unknown">
        <source>Keyboard not recorded</source>
        <translation>Teclado não registrado</translation>
    </message>
    <message id="macroEditor.removeStep">
        <source>Remove step %1</source>
        <translation>Remover passo %1</translation>
    </message>
    <message id="layersOverview.blankLayer">
        <source>%1 (blank)</source>
        <translation>%1 (vazia)</translation>
    </message>
    <message id="layersOverview.hint">
        <source>Pick a layer to edit it. Blank layers only let presses through to the layers below.</source>
        <translation>Escolha uma camada para editá-la. Camadas vazias apenas deixam os pressionamentos passarem para as camadas abaixo.</translation>
    </message>
    <message id="keyCommands.copy">
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message id="keyCommands.cut">
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message id="keyCommands.paste">
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message id="keyCommands.clear">
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message id="keyCommands.clear.tip">
        <source>Make the key transparent: the layer below decides what it does.</source>
        <translation>Torna a tecla transparente: a camada abaixo decide o que ela faz.</translation>
    </message>
    <message id="layerCommands.copyTo">
        <source>Copy layer %1 to</source>
        <translation>Copiar a camada %1 para</translation>
    </message>
    <message id="layerCommands.swapWith">
        <source>Swap layer %1 with</source>
        <translation>Trocar a camada %1 com</translation>
    </message>
    <message id="layerCommands.layer">
        <source>Layer %1</source>
        <translation>Camada %1</translation>
    </message>
    <message id="layerCommands.swapQuestion.title">
        <source>Swap layers</source>
        <translation>Trocar camadas</translation>
    </message>
    <message id="layerCommands.swapQuestion.content" numerus="yes">
        <source>%n layer key(s) lead to layer %1 or %2. Retarget them to follow the swap?</source>
        <translation>
            <numerusform>%n tecla de camada leva à camada %1 ou %2. Redirecioná-la para acompanhar a troca?</numerusform>
            <numerusform>%n teclas de camada levam à camada %1 ou %2. Redirecioná-las para acompanhar a troca?</numerusform>
        </translation>
    </message>
    <message id="layerCommands.swapQuestion.retarget">
        <source>Retarget</source>
        <translation>Redirecionar</translation>
    </message>
    <message id="layerCommands.swapQuestion.keep">
        <source>Keep as they are</source>
        <translation>Manter como estão</translation>
    </message>
    <message id="macroRecorder.record.tooltip">
        <source>Type keys in this window to add them as steps; Esc stops.</source>
        <translation>Digite teclas nesta janela para adicioná-las como passos; Esc interrompe.</translation>
    </message>
    <message id="macroRecorder.waits">
        <source>Record waits</source>
        <translation>Gravar esperas</translation>
    </message>
    <message id="macroRecorder.waits.tooltip">
        <source>Also add the pauses between the keys as wait times.</source>
        <translation>Adiciona também as pausas entre as teclas como tempos de espera.</translation>
    </message>
    <message id="macroRecorder.stop">
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message id="macroRecorder.record">
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message id="macroRecorder.full" numerus="yes">
        <source>The macro is full: recording stopped after %n step(s).</source>
        <translation>
            <numerusform>A macro está cheia: a gravação parou após %n passo.</numerusform>
            <numerusform>A macro está cheia: a gravação parou após %n passos.</numerusform>
        </translation>
    </message>
    <message id="macroRecorder.done" numerus="yes">
        <source>Recorded %n step(s).</source>
        <translation>
            <numerusform>%n passo gravado.</numerusform>
            <numerusform>%n passos gravados.</numerusform>
        </translation>
    </message>
    <message id="macroRecorder.recording" numerus="yes">
        <source>Recording: %n step(s). Type in this window; Esc or Stop ends it.</source>
        <translation>
            <numerusform>Gravando: %n passo. Digite nesta janela; Esc ou Parar encerra.</numerusform>
            <numerusform>Gravando: %n passos. Digite nesta janela; Esc ou Parar encerra.</numerusform>
        </translation>
    </message>
    <message id="keyTesterPage.title">
        <source>KEY TESTER</source>
        <translation>TESTE DE TECLAS</translation>
    </message>
    <message id="keyTesterPage.accessibleName">
        <source>Key tester</source>
        <translation>Teste de teclas</translation>
    </message>
    <message id="rootNavigationPage.panel.keyTester.title">
        <source>Key Tester</source>
        <translation>Teste de teclas</translation>
    </message>
    <message id="keyTesterPage.note">
        <source>Press keys on your keyboard while this window has the focus. The tool reads this window's key events only: nothing is captured from other programs.</source>
        <translation>Pressione teclas do seu teclado enquanto esta janela estiver em foco. A ferramenta lê apenas os eventos de tecla desta janela: nada é capturado de outros programas.</translation>
    </message>
    <message id="keyTesterPage.layer">
        <source>Layer</source>
        <translation>Camada</translation>
    </message>
    <message id="keyTesterPage.reset">
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message id="keyTesterPage.held">
        <source>%1 — held %2 ms</source>
        <translation>%1 — pressionada por %2 ms</translation>
    </message>
    <message id="keyTesterPage.down">
        <source>%1 — down</source>
        <translation>%1 — pressionada</translation>
    </message>
    <message id="keyTesterPage.notOnLayer">
        <source>%1 (not on this layer)</source>
        <translation>%1 (não está nesta camada)</translation>
    </message>
    <message id="keyTesterPage.chatter">
        <source>%1 — chatter: pressed again within %2 ms of its release</source>
        <translation>%1 — chattering: pressionada de novo até %2 ms depois de solta</translation>
    </message>
    <message id="keyTesterPage.count">
        <source>%1 of %2 keys seen</source>
        <translation>%1 de %2 teclas detectadas</translation>
    </message>
    <message id="macroRecorder.waits.unsupported">
        <source>This keyboard's macros have no wait steps: the macro's own wait time goes between the keys.</source>
        <translation>As macros deste teclado não têm passos de espera: o tempo de espera da própria macro é usado entre as teclas.</translation>
    </message>
    <message id="layerKey.accessible.keyNumber">
        <source>number %1</source>
        <translation>número %1</translation>
    </message>
    <message id="layerKey.accessible.name">
        <source>Layer %1, key %2: %3</source>
        <translation>Camada %1, tecla %2: %3</translation>
    </message>
    <message id="layerKey.accessible.edited">
        <source>edited</source>
        <translation>editada</translation>
    </message>
    <message id="layerKey.accessible.differs">
        <source>differs from the file</source>
        <translation>difere do arquivo</translation>
    </message>
    <message id="layerKey.accessible.found">
        <source>found by the search</source>
        <translation>encontrada pela pesquisa</translation>
    </message>
    <message id="marksLegend.text">
        <source>Marks, the first that applies: %1</source>
        <translation>Marcas, vale a primeira que se aplica: %1</translation>
    </message>
    <message id="layerKey.accessible.undefined">
        <source>Undefined</source>
        <translation>Não definida</translation>
    </message>
    <message id="layerKey.accessible.tested">
        <source>tested</source>
        <translation>testada</translation>
    </message>
    <message id="layerKey.accessible.attention">
        <source>needs attention</source>
        <translation>requer atenção</translation>
    </message>
    <message id="layerKey.accessible.pending">
        <source>not on the keyboard yet</source>
        <translation>ainda não está no teclado</translation>
    </message>
    <message id="layerKey.accessible.customized">
        <source>differs from the factory keymap</source>
        <translation>difere do mapa de teclas de fábrica</translation>
    </message>
    <message id="layerKey.accessible.separator">
        <source>, </source>
        <translation>, </translation>
    </message>
    <message id="layerPicture.accessibleName">
        <source>Keys of layer %1</source>
        <translation>Teclas da camada %1</translation>
    </message>
    <message id="macroStep.accessibleName">
        <source>Step %1: %2</source>
        <translation>Passo %1: %2</translation>
    </message>
    <message id="shell.navigation.accessibleName">
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message id="searchBox.glyph">
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message id="searchBox.clear">
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message id="keyPalette.search.accessibleName">
        <source>Search the palette</source>
        <translation>Pesquisar na paleta</translation>
    </message>
    <message id="keymapEditor.tabs.accessibleName">
        <source>Keymap editor</source>
        <translation>Editor do mapa de teclas</translation>
    </message>
    <message id="keymapText.error.behavior">
        <source>unknown behavior '%1'; expected one of %2</source>
        <translation>comportamento desconhecido '%1'; esperado um destes: %2</translation>
    </message>
    <message id="keymapText.error.binding">
        <source>expected a binding such as &amp;kp A, found '%1'</source>
        <translation>esperada uma atribuição como &amp;kp A, encontrado '%1'</translation>
    </message>
    <message id="keymapText.error.brace">
        <source>'}' closes no block</source>
        <translation>'}' não fecha nenhum bloco</translation>
    </message>
    <message id="keymapText.error.extraRow">
        <source>layer %1 has more rows than the keyboard's %2</source>
        <translation>a camada %1 tem mais linhas que as %2 do teclado</translation>
    </message>
    <message id="keymapText.error.form">
        <source>'%1' expects the form %2</source>
        <translation>'%1' espera a forma %2</translation>
    </message>
    <message id="keymapText.error.keyName">
        <source>unknown key name '%1'; expected a name such as A, N1, SPACE or LC(C), or a usage such as 0x070004</source>
        <translation>nome de tecla desconhecido '%1'; esperado um nome como A, N1, SPACE ou LC(C), ou um código de uso como 0x070004</translation>
    </message>
    <message id="keymapText.error.keyNameClose">
        <source>unknown key name '%1'; did you mean %2?</source>
        <translation>nome de tecla desconhecido '%1'; você quis dizer %2?</translation>
    </message>
    <message id="keymapText.error.keyboard">
        <source>this file is for the keyboard '%1'; expected %2</source>
        <translation>este arquivo é para o teclado '%1'; esperado %2</translation>
    </message>
    <message id="keymapText.error.layerNumber">
        <source>this keyboard has layers 0 to %2; '%1' is not one of them</source>
        <translation>este teclado tem as camadas 0 a %2; '%1' não é uma delas</translation>
    </message>
    <message id="keymapText.error.macroLength">
        <source>macro %1 has more steps than the %2 the keyboard holds</source>
        <translation>a macro %1 tem mais passos que os %2 que o teclado comporta</translation>
    </message>
    <message id="keymapText.error.macroNumber">
        <source>this keyboard has macros 0 to %2; '%1' is not one of them</source>
        <translation>este teclado tem as macros 0 a %2; '%1' não é uma delas</translation>
    </message>
    <message id="keymapText.error.number">
        <source>'%1' is not a number from 0 to %2</source>
        <translation>'%1' não é um número de 0 a %2</translation>
    </message>
    <message id="keymapText.error.openQuote">
        <source>a text in quotes is not closed with '&quot;'</source>
        <translation>um texto entre aspas não foi fechado com '&quot;'</translation>
    </message>
    <message id="keymapText.error.range">
        <source>'%1' is not a number from %2 to %3</source>
        <translation>'%1' não é um número de %2 a %3</translation>
    </message>
    <message id="keymapText.error.rowCount">
        <source>layer %1 has %2 rows; the keyboard has %3</source>
        <translation>a camada %1 tem %2 linhas; o teclado tem %3</translation>
    </message>
    <message id="keymapText.error.rowLength">
        <source>this row has %1 bindings; the keyboard has %2 keys in it</source>
        <translation>esta linha tem %1 atribuições; o teclado tem %2 teclas nela</translation>
    </message>
    <message id="keymapText.error.statement">
        <source>expected 'keyboard NAME', 'layer N {', 'macro N {' or 'device {', found '%1'</source>
        <translation>esperado 'keyboard NAME', 'layer N {', 'macro N {' ou 'device {', encontrado '%1'</translation>
    </message>
    <message id="keymapText.error.twice">
        <source>%1 is written twice</source>
        <translation>%1 está escrito duas vezes</translation>
    </message>
    <message id="keymapText.error.unclosed">
        <source>the block opened here is not closed with '}'</source>
        <translation>o bloco aberto aqui não foi fechado com '}'</translation>
    </message>
    <message id="core.configs.keymapTextTypeGroup.label">
        <source>Keymap Text</source>
        <translation>Texto do mapa de teclas</translation>
    </message>
    <message id="language.name">
        <source>English</source>
        <translation>Português (Brasil)</translation>
    </message>
</context>
</TS>
