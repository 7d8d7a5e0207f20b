<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message id="commandBar.more.tooltip">
        <source>More commands</source>
        <translation>更多命令</translation>
    </message>
    <message id="common.widget.apply">
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message id="common.widget.cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="common.widget.on">
        <source>On</source>
        <translation>开</translation>
    </message>
    <message id="common.widget.off">
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message id="common.widget.yes">
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message id="common.widget.quit">
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message id="common.widget.left">
        <source>left</source>
        <translation>左侧</translation>
    </message>
    <message id="common.widget.right">
        <source>right</source>
        <translation>右侧</translation>
    </message>
    <message id="common.widget.appQuit.title">
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message id="common.widget.appQuit.content">
        <source>Are you sure you want to quit the application?</source>
        <translation>确定要退出应用程序吗？</translation>
    </message>
    <message id="common.widget.appQuitEdits.content">
        <source>These edits are neither uploaded to the keyboard nor saved to a file: %1.
Quit and lose the edits?</source>
        <translation>以下修改既未上传到键盘，也未保存到文件：%1。
退出并丢弃这些修改吗？</translation>
    </message>
    <message id="common.widget.appQuitEdits.button">
        <source>Quit and lose the edits</source>
        <translation>退出并丢弃修改</translation>
    </message>
    <message id="common.widget.appQuitEdits.save">
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message id="common.widget.pendingPart.keymap">
        <source>keymap</source>
        <translation>键位映射</translation>
    </message>
    <message id="common.widget.pendingPart.macros">
        <source>macros</source>
        <translation>宏</translation>
    </message>
    <message id="common.widget.pendingPart.deviceConfig">
        <source>device settings</source>
        <translation>设备设置</translation>
    </message>
    <message id="common.widget.pendingPart.separator">
        <source>, </source>
        <translation>、</translation>
    </message>
    <message id="common.widget.discardDialog.button">
        <source>Discard and reload</source>
        <translation>丢弃并重新加载</translation>
    </message>
    <message id="common.widget.discardDialog.content">
        <source>The state being edited will be discarded. Discard and reload?</source>
        <translation>正在编辑的内容将被丢弃。丢弃并重新加载吗？</translation>
    </message>
    <message id="common.widget.discardEditsDialog.what">
        <source>These edits will be discarded: %1. Discard them?</source>
        <translation>以下修改将被丢弃：%1。确定丢弃吗？</translation>
    </message>
    <message id="common.widget.discardEditsDialog.keys" numerus="yes">
        <source>%n key(s)</source>
        <translation>
            <numerusform>%n 个按键</numerusform>
        </translation>
    </message>
    <message id="common.widget.discardEditsDialog.macroSteps" numerus="yes">
        <source>%n macro step(s)</source>
        <translation>
            <numerusform>%n 个宏步骤</numerusform>
        </translation>
    </message>
    <message id="common.widget.discardEditsDialog.macroTimes" numerus="yes">
        <source>%n macro time(s)</source>
        <translation>
            <numerusform>%n 个宏时间设置</numerusform>
        </translation>
    </message>
    <message id="common.widget.discardEditsDialog.deviceSettings" numerus="yes">
        <source>%n device setting(s)</source>
        <translation>
            <numerusform>%n 项设备设置</numerusform>
        </translation>
    </message>
    <message id="common.widget.discardEditsDialog.separator">
        <source>, </source>
        <translation>、</translation>
    </message>
    <message id="deviceConfigCommandBar.undo.button">
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message id="deviceConfigCommandBar.undo.tooltip">
        <source>Bring back the settings the last Discard dropped.</source>
        <translation>找回上一次“丢弃”所舍弃的设置。</translation>
    </message>
    <message id="backupQuestion.content">
        <source>The backup could not be made:
%1

Write to the keyboard without a backup?</source>
        <translation>无法创建备份：
%1

不备份就写入键盘吗？</translation>
    </message>
    <message id="backupQuestion.button">
        <source>Continue without backup</source>
        <translation>不备份继续</translation>
    </message>
    <message id="history.title">
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message id="history.hint">
        <source>What the keyboard held before each upload and reset, newest first.</source>
        <translation>每次上传和重置之前键盘中的内容，最新的在前。</translation>
    </message>
    <message id="history.open">
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message id="history.reveal">
        <source>Reveal</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message id="history.close">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message id="history.operation.upload">
        <source>Before upload</source>
        <translation>上传之前</translation>
    </message>
    <message id="history.operation.reset">
        <source>Before reset</source>
        <translation>重置之前</translation>
    </message>
    <message id="history.summary.nothingLoaded">
        <source>Nothing loaded to compare with</source>
        <translation>没有可供比较的已加载配置</translation>
    </message>
    <message id="history.summary.same">
        <source>Same as the loaded configuration</source>
        <translation>与已加载的配置相同</translation>
    </message>
    <message id="history.summary.differs">
        <source>Differs from the loaded configuration: %1, %2, %3</source>
        <translation>与已加载的配置不同：%1、%2、%3</translation>
    </message>
    <message id="history.summary.keys" numerus="yes">
        <source>%n key(s)</source>
        <translation>
            <numerusform>%n 个按键</numerusform>
        </translation>
    </message>
    <message id="history.summary.macroSteps" numerus="yes">
        <source>%n macro step(s)</source>
        <translation>
            <numerusform>%n 个宏步骤</numerusform>
        </translation>
    </message>
    <message id="history.summary.settings" numerus="yes">
        <source>%n setting(s)</source>
        <translation>
            <numerusform>%n 项设置</numerusform>
        </translation>
    </message>
    <message id="history.summary.unreadable">
        <source>Cannot be opened by this version of the tool</source>
        <translation>此版本的工具无法打开</translation>
    </message>
    <message id="history.empty">
        <source>No backups yet. One is saved before each upload and reset.</source>
        <translation>还没有备份。每次上传和重置之前都会保存一份。</translation>
    </message>
    <message id="common.hyperLinkText.docsSite">
        <source>Docs</source>
        <translation>文档</translation>
    </message>
    <message id="common.hyperLinkText.releaseNote">
        <source>Release Notes</source>
        <translation>发行说明</translation>
    </message>
    <message id="common.loadingMessage">
        <source>Communicating with Ruzedor. Do not disconnect the USB cable.</source>
        <translation>正在与 Ruzedor 通信。请勿拔出 USB 线。</translation>
    </message>
    <message id="core.configs.xTypeGroup.label">
        <source>Ruzedor Configuration File</source>
        <translation>Ruzedor 配置文件</translation>
    </message>
    <message id="core.error.hidException">
        <source>An HID error occurred.</source>
        <translation>发生 HID 错误。</translation>
    </message>
    <message id="core.error.timeout">
        <source>A time-out occurred while communicating with the keyboard.</source>
        <translation>与键盘通信超时。</translation>
    </message>
    <message id="core.error.deviceNotFound">
        <source>Failed to read the keyboard.
Please connect the USB cable to the left unit.</source>
        <translation>读取键盘失败。
请将 USB 线连接到左侧键盘。</translation>
    </message>
    <message id="core.error.deviceBusy">
        <source>The keyboard is busy.</source>
        <translation>键盘正忙。</translation>
    </message>
    <message id="core.error.multipleDevices">
        <source>Multiple keyboards were found.
Please connect only the keyboard to be configured.</source>
        <translation>找到多个键盘。
请只连接要设置的键盘。</translation>
    </message>
    <message id="core.error.deviceOpenError">
        <source>Failed to connect to the keyboard.</source>
        <translation>连接键盘失败。</translation>
    </message>
    <message id="core.error.fileOperaronCancelled">
        <source>The file operation was canceled.</source>
        <translation>文件操作已取消。</translation>
    </message>
    <message id="core.error.jsonParseError">
        <source>Unsupported JSON format.</source>
        <translation>不支持的 JSON 格式。</translation>
    </message>
    <message id="core.error.jsonParseError.notJson">
        <source>"%1" is not a configuration file: it is not JSON (it breaks at line %2, column %3).</source>
        <translation>“%1”不是配置文件：它不是 JSON（在第 %2 行第 %3 列出错）。</translation>
    </message>
    <message id="core.error.fileVersionError">
        <source>Unsupported file version.
Please update the tool to the latest version.</source>
        <translation>不支持的文件版本。
请将工具更新到最新版本。</translation>
    </message>
    <message id="core.error.keymapError">
        <source>Unsupported keymap configuration.</source>
        <translation>不支持的键位映射配置。</translation>
    </message>
    <message id="core.error.deviceConfigError">
        <source>Unsupported device configuration.</source>
        <translation>不支持的设备配置。</translation>
    </message>
    <message id="core.error.protocolVersionError">
        <source>Communication with the keyboard is not possible.
Please update the tool to the latest version.</source>
        <translation>无法与键盘通信。
请将工具更新到最新版本。</translation>
    </message>
    <message id="core.error.notMatchedKeyboardModel">
        <source>The keyboard being edited is a different model.
Please connect the target keyboard.</source>
        <translation>正在编辑的键盘是另一个型号。
请连接目标键盘。</translation>
    </message>
    <message id="core.error.unknownKeyboardModel">
        <source>Unsupported keyboard model.
Please update the tool to the latest version.</source>
        <translation>不支持的键盘型号。
请将工具更新到最新版本。</translation>
    </message>
    <message id="core.error.unknownKeyboardSpec">
        <source>Unsupported keyboard specification.
Please update the tool to the latest version.</source>
        <translation>不支持的键盘规格。
请将工具更新到最新版本。</translation>
    </message>
    <message id="core.error.fatal">
        <source>A fatal error occurred.</source>
        <translation>发生严重错误。</translation>
    </message>
    <message id="core.error.storageError">
        <source>The keyboard failed to store the settings.</source>
        <translation>键盘未能保存设置。</translation>
    </message>
    <message id="core.error.storageError.advice">
        <source>The keyboard could not keep the settings in its memory. Unplug the USB cable and plug it in again, then write again. If it keeps failing, reset the keyboard and write the settings again.</source>
        <translation>键盘无法将设置保存到存储器中。请拔下 USB 线后重新插上，然后再次写入。如果仍然失败，请重置键盘并重新写入设置。</translation>
    </message>
    <message id="core.error.rejectedResponse">
        <source>The keyboard's answer did not match the request.</source>
        <translation>键盘的应答与请求不符。</translation>
    </message>
    <message id="core.error.deviceNotFoundForWrite">
        <source>Failed to write to the keyboard.
Please connect the USB cable to the left unit.</source>
        <translation>写入键盘失败。
请将 USB 线连接到左侧键盘。</translation>
    </message>
    <message id="core.error.jsonParseError.notConfiguration">
        <source>"%1" is not a configuration file: it is JSON, but holds no keyboard configuration.
(%2)</source>
        <translation>“%1”不是配置文件：它是 JSON，但不包含键盘配置。
（%2）</translation>
    </message>
    <message id="core.error.fileAccessError">
        <source>The file could not be read or written.</source>
        <translation>无法读取或写入文件。</translation>
    </message>
    <message id="core.error.fileAccessError.read">
        <source>"%1" could not be opened: %2</source>
        <translation>无法打开“%1”：%2</translation>
    </message>
    <message id="core.error.fileAccessError.write">
        <source>"%1" could not be saved: %2</source>
        <translation>无法保存“%1”：%2</translation>
    </message>
    <message id="core.error.backupFailed">
        <source>The backup of the keyboard's configuration could not be made, so nothing was written.</source>
        <translation>无法备份键盘的配置，因此没有写入任何内容。</translation>
    </message>
    <message id="core.error.hidrawPermissionDenied">
        <source>No permission to open the keyboard device %1.
Install the udev rule that gives the logged-in user access to it, then reconnect the keyboard:
%2</source>
        <translation>没有打开键盘设备 %1 的权限。
请安装允许当前登录用户访问它的 udev 规则，然后重新连接键盘：
%2</translation>
    </message>
    <message id="core.error.hidDisconnected">
        <source>The keyboard was disconnected.</source>
        <translation>键盘已断开连接。</translation>
    </message>
    <message id="core.error.hidNoReason">
        <source>The HID library reported a failure without giving a reason.</source>
        <translation>HID 库报告了失败，但未给出原因。</translation>
    </message>
    <message id="core.behaviors.bluetooth.help">
        <source>The bluetooth behavior allows management of various settings and states related to the bluetooth connection(s) between the keyboard and the host.
By default, Ruzedor supports five profiles for selecting which bonded host computer/laptop/keyboard should receive the keyboard input; many of the commands here operate on those profiles.</source>
        <translation>蓝牙行为用于管理键盘与主机之间蓝牙连接的各种设置和状态。
Ruzedor 默认支持五个通道，用于选择由哪台已配对的计算机/笔记本/键盘接收键盘输入；这里的许多命令都作用于这些通道。</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.clear">
        <source>Clear bond information between the keyboard and host for the selected profile.</source>
        <translation>清除所选通道中键盘与主机之间的配对信息。</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.next">
        <source>Switch to the next profile, cycling through to the first one when the end is reached.</source>
        <translation>切换到下一个通道，到达末尾时回到第一个。</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.prev">
        <source>Switch to the previous profile, cycling through to the last one when the beginning is reached.</source>
        <translation>切换到上一个通道，到达开头时回到最后一个。</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.select">
        <source>Select the 0-indexed profile by number; must include a number as an argument in the keymap to work correctly.</source>
        <translation>按编号（从 0 开始）选择通道；键位映射中必须以参数给出编号才能正常工作。</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.clearAll">
        <source>Clear bond information between the keyboard and host for all profiles.</source>
        <translation>清除所有通道中键盘与主机之间的配对信息。</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.disconnect">
        <source>Disconnect from the 0-indexed profile by number, if it's currently connected and inactive; must include a number as an argument in the keymap to work correctly.</source>
        <translation>按编号（从 0 开始）断开该通道，前提是它当前已连接且未激活；键位映射中必须以参数给出编号才能正常工作。</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.clear">
        <source>Clear bond information between the keyboard and host for the selected profile.</source>
        <translation>清除所选通道中键盘与主机之间的配对信息。</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.next">
        <source>Switch to the next bluetooth profile</source>
        <translation>切换到下一个蓝牙通道</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.prev">
        <source>Switch to the previous bluetooth profile</source>
        <translation>切换到上一个蓝牙通道</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.select">
        <source>Select the bluetooth profile %1</source>
        <translation>选择蓝牙通道 %1</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.clearAll">
        <source>Clear bond information between the keyboard and host for all profiles.</source>
        <translation>清除所有通道中键盘与主机之间的配对信息。</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.disconnect">
        <source>Disconnect from the bluetooth profile %1</source>
        <translation>断开蓝牙通道 %1</translation>
    </message>
    <message id="core.behaviors.capsWord.help">
        <source>The caps word behavior behaves similar to a caps lock, but will automatically deactivate when any key not in a continue list is pressed, or if the caps word key is pressed again.</source>
        <translation>Caps Word 行为类似 Caps Lock，但按下不在继续列表中的任意键，或再次按下 Caps Word 键时会自动关闭。</translation>
    </message>
    <message id="core.behaviors.capsWord.tooltip">
        <source>Similar to caps lock, but automatically deactivates when any key not in a continue list is pressed, or if the caps word key is pressed again.</source>
        <translation>类似 Caps Lock，但按下不在继续列表中的任意键，或再次按下 Caps Word 键时会自动关闭。</translation>
    </message>
    <message id="core.behaviors.graveEscape.help">
        <source>Esc normally, but ` when GUI isactive or ~ when Shift is active.</source>
        <translation>通常为 Esc，GUI 键按下时为 `，Shift 键按下时为 ~。</translation>
    </message>
    <message id="core.behaviors.graveEscape.tooltip">
        <source>Esc normally, but ` when GUI isactive or ~ when Shift is active.</source>
        <translation>通常为 Esc，GUI 键按下时为 `，Shift 键按下时为 ~。</translation>
    </message>
    <message id="core.behaviors.keyPress.help">
        <source>The key press behavior sends standard keycodes on press/release.</source>
        <translation>按键行为在按下/松开时发送标准键码。</translation>
    </message>
    <message id="core.behaviors.keyRepeat.help">
        <source>The key repeat behavior when triggered will send whatever keycode was last sent/triggered.</source>
        <translation>按键重复行为被触发时，会再次发送上一次发送/触发的键码。</translation>
    </message>
    <message id="core.behaviors.keyRepeat.tooltip">
        <source>Repeats last key pressed.</source>
        <translation>重复上一次按下的键。</translation>
    </message>
    <message id="core.behaviors.keyToggle.help">
        <source>The key toggle behavior toggles the press of a key. If the key is not currently pressed, key toggle will press it, holding it until the key toggle is pressed again or the key is released in some other way. If the key is currently pressed, key toggle will release it.

Example uses for key toggle include shift lock, or ALT-TAB window switching without holding down the ALT modifier.</source>
        <translation>按键切换行为切换某个键的按下状态。如果该键当前未按下，按键切换会按下它并保持，直到再次按下按键切换键或该键以其他方式被松开。如果该键当前已按下，按键切换会松开它。

用法示例：Shift 锁定，或不必按住 ALT 修饰键即可用 ALT-TAB 切换窗口。</translation>
    </message>
    <message id="core.behaviors.keyToggle.tooltip">
        <source>Toggles key press %1 .</source>
        <translation>切换 %1 的按下状态。</translation>
    </message>
    <message id="core.behaviors.layerTap.help">
        <source>The layer tap behavior enables a layer when a key is held, and outputs a keypress when the key is only tapped for a short time.</source>
        <translation>层点按行为在按住键时启用某一层，在只是短暂点按时输出一个按键。</translation>
    </message>
    <message id="core.behaviors.layerTap.tooltip">
        <source>%1 on tap, swich to layer %2 while held.</source>
        <translation>点按时为 %1，按住时切换到第 %2 层。</translation>
    </message>
    <message id="core.behaviors.macro.help">
        <source>The macro behavior allows configuring a list of other behaviors to invoke when the macro is pressed and/or released.</source>
        <translation>宏行为可以设置一组其他行为，在按下和/或松开宏时执行。</translation>
    </message>
    <message id="core.behaviors.macro.tooltip">
        <source>Execute macro %1 .</source>
        <translation>执行宏 %1。</translation>
    </message>
    <message id="core.behaviors.modTap.help">
        <source>The mod tap behavior sends a different keypress, depending on whether it's held or tapped.

* If you hold the key for longer than 200ms, the first keycode ('mod') is sent.
* If you tap the key (release before 200ms), the second keycode ('tap') is sent.

If you press another key within the 200ms, the 'mod' behavior is also activated.</source>
        <translation>Mod-Tap 行为根据按住还是点按发送不同的按键。

* 按住超过 200ms 时，发送第一个键码（'mod'）。
* 点按（200ms 内松开）时，发送第二个键码（'tap'）。

如果在 200ms 内按下另一个键，也会触发 'mod' 行为。</translation>
    </message>
    <message id="core.behaviors.modTap.tooltip">
        <source>%1 while held, %2 when tap.</source>
        <translation>按住时为 %1，点按时为 %2。</translation>
    </message>
    <message id="core.behaviors.momentaryLayer.help">
        <source>The momentary layer behavior enables a layer while a certain key is pressed. Immediately upon activation of the key, the layer is enabled, and immediately upon release of the key, the layer is disabled again.</source>
        <translation>临时层行为在按住某个键期间启用某一层。按下该键的瞬间启用该层，松开的瞬间再次停用该层。</translation>
    </message>
    <message id="core.behaviors.momentaryLayer.tooltip">
        <source>Turn on layer %1 while held.</source>
        <translation>按住时启用第 %1 层。</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.help">
        <source>Mouse emulation behaviors send mouse events.</source>
        <translation>鼠标模拟行为发送鼠标事件。</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.leftClick">
        <source>Mouse emulation - left click</source>
        <translation>鼠标模拟 - 左键单击</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.rightClick">
        <source>Mouse emulation - right click</source>
        <translation>鼠标模拟 - 右键单击</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.middleClick">
        <source>Mouse emulation - middle click</source>
        <translation>鼠标模拟 - 中键单击</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.mb4">
        <source>Mouse emulation - 'back' actions in most applications</source>
        <translation>鼠标模拟 - 在大多数应用程序中为“后退”</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.mb5">
        <source>Mouse emulation - 'forward' actions in most applications</source>
        <translation>鼠标模拟 - 在大多数应用程序中为“前进”</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.leftClick">
        <source>Mouse left click</source>
        <translation>鼠标左键单击</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.rightClick">
        <source>Mouse right click</source>
        <translation>鼠标右键单击</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.middleClick">
        <source>Mouse middle click</source>
        <translation>鼠标中键单击</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.mb4">
        <source>Mouse Button 4 ('back' actions in most applications)</source>
        <translation>鼠标按键 4（在大多数应用程序中为“后退”）</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.mb5">
        <source>Mouse Button 5 ('forward' actions in most applications)</source>
        <translation>鼠标按键 5（在大多数应用程序中为“前进”）</translation>
    </message>
    <message id="core.behaviors.none.help">
        <source>The none behavior simply swallows and stops key position presses/releases, so they will not be passed down to the next active layer in the stack.</source>
        <translation>“无”行为直接吞掉该键位的按下/松开，不会传递给栈中下一个激活的层。</translation>
    </message>
    <message id="core.behaviors.none.tooltip">
        <source>Do nothing.</source>
        <translation>不执行任何操作。</translation>
    </message>
    <message id="core.behaviors.outputs.help">
        <source>The output behavior allows selecting whether keyboard output is sent to the USB or bluetooth connection when both are connected.
This allows connecting a keyboard to USB for power but outputting to a different device over bluetooth.</source>
        <translation>输出行为用于在 USB 和蓝牙同时连接时，选择键盘输出发送到 USB 还是蓝牙连接。
这样可以用 USB 为键盘供电，同时通过蓝牙向另一台设备输出。</translation>
    </message>
    <message id="core.behaviors.outputs.command.help.toggle">
        <source>Toggle between USB and BLE.</source>
        <translation>在 USB 和 BLE 之间切换。</translation>
    </message>
    <message id="core.behaviors.outputs.command.help.usb">
        <source>Prefer sending to USB.</source>
        <translation>优先发送到 USB。</translation>
    </message>
    <message id="core.behaviors.outputs.command.help.ble">
        <source>Prefer sending to the current bluetooth profile.</source>
        <translation>优先发送到当前蓝牙通道。</translation>
    </message>
    <message id="core.behaviors.outputs.command.tooltip.toggle">
        <source>Toggle between USB and BLE.</source>
        <translation>在 USB 和 BLE 之间切换。</translation>
    </message>
    <message id="core.behaviors.outputs.command.tooltip.usb">
        <source>Prefer sending to USB.</source>
        <translation>优先发送到 USB。</translation>
    </message>
    <message id="core.behaviors.outputs.command.tooltip.ble">
        <source>Prefer sending to the current bluetooth profile.</source>
        <translation>优先发送到当前蓝牙通道。</translation>
    </message>
    <message id="core.behaviors.toLayer.help">
        <source>The to layer behavior enables a layer and disables all other layers except the default layer.</source>
        <translation>切换到层行为启用某一层，并停用除默认层之外的所有其他层。</translation>
    </message>
    <message id="core.behaviors.toLayer.tooltip">
        <source>Turn on layer %1 when pressed.</source>
        <translation>按下时启用第 %1 层。</translation>
    </message>
    <message id="core.behaviors.toggleLayer.help">
        <source>The toggle layer behavior enables a layer until the layer is manually disabled.</source>
        <translation>切换层行为启用某一层，直到手动停用该层。</translation>
    </message>
    <message id="core.behaviors.toggleLayer.tooltip">
        <source>Toggle layer %1 on/off.</source>
        <translation>开启/关闭第 %1 层。</translation>
    </message>
    <message id="core.behaviors.transparent.help">
        <source>The transparent behavior simply ignores key position presses/releases, so they will be passed down to the next active layer in the stack.</source>
        <translation>透明行为直接忽略该键位的按下/松开，使其传递给栈中下一个激活的层。</translation>
    </message>
    <message id="core.behaviors.transparent.tooltip">
        <source>Use the next non-transparent key.</source>
        <translation>使用下一个非透明的键。</translation>
    </message>
    <message id="rootNavigationPage.panel.home.title">
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message id="rootNavigationPage.panel.keymap.title">
        <source>Keymap</source>
        <translation>键位映射</translation>
    </message>
    <message id="rootNavigationPage.panel.deviceConfig.title">
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message id="rootNavigationPage.panel.settings.title">
        <source>Application Settings</source>
        <translation>应用程序设置</translation>
    </message>
    <message id="configLoadPage.button.loadFromFile">
        <source>Load from a backup file</source>
        <translation>从备份文件加载</translation>
    </message>
    <message id="configLoadPage.button.loadFromKeyboard">
        <source>Load from a keyboard</source>
        <translation>从键盘加载</translation>
    </message>
    <message id="configLoadPage.button.history">
        <source>History of backups…</source>
        <translation>备份历史记录…</translation>
    </message>
    <message id="configLoadPage.onlineStatus">
        <source>Connecting keyboard</source>
        <translation>已连接的键盘</translation>
    </message>
    <message id="configLoadPage.warn.noRightUnit">
        <source>The right unit is not connected.</source>
        <translation>右侧键盘未连接。</translation>
    </message>
    <message id="configLoadPage.warn.differVersion">
        <source>The firmware versions between the units are different.
Please update the firmware.</source>
        <translation>左右两侧的固件版本不同。
请更新固件。</translation>
    </message>
    <message id="configLoadPage.unitVersion">
        <source>The firmware version of the %1 unit is %2 .</source>
        <translation>%1键盘的固件版本为 %2。</translation>
    </message>
    <message id="unitTile.version">
        <source>Firmware %1</source>
        <translation>固件 %1</translation>
    </message>
    <message id="keymapCommandBar.upload.button">
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message id="keymapCommandBar.upload.tooltip">
        <source>Upload the keymap to the keyboard.</source>
        <translation>将键位映射上传到键盘。</translation>
    </message>
    <message id="keymapCommandBar.download.button">
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message id="keymapCommandBar.download.tooltip">
        <source>Download the keymap from the keyboard.</source>
        <translation>从键盘下载键位映射。</translation>
    </message>
    <message id="keymapCommandBar.undo.button">
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message id="keymapCommandBar.undo.tooltip.perTab">
        <source>Undo the last change on this tab (Ctrl+Z).</source>
        <translation>撤销此标签页上的上一次修改（Ctrl+Z）。</translation>
    </message>
    <message id="keymapCommandBar.redo.button">
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message id="keymapCommandBar.redo.tooltip">
        <source>Redo the last undone change on this tab (Ctrl+Shift+Z or Ctrl+Y).</source>
        <translation>重做此标签页上上一次撤销的修改（Ctrl+Shift+Z 或 Ctrl+Y）。</translation>
    </message>
    <message id="keymapCommandBar.clear.button">
        <source>Discard</source>
        <translation>丢弃</translation>
    </message>
    <message id="keymapCommandBar.clear.tooltip">
        <source>Discard all changes.</source>
        <translation>丢弃所有修改。</translation>
    </message>
    <message id="keymapCommandBar.reset.button">
        <source>Manufacture Reset</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message id="keymapCommandBar.reset.tooltip">
        <source>Reset to the default keymap.</source>
        <translation>将键位映射重置为默认值。</translation>
    </message>
    <message id="keymapCommandBar.dialog.button">
        <source>Manufacture Reset</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message id="keymapCommandBar.dialog.content">
        <source>Reset the keymap of the currently connected keyboard to the initial factory defaults.</source>
        <translation>将当前连接的键盘的键位映射重置为出厂默认值。</translation>
    </message>
    <message id="macroIndexSelectView.tooltip">
        <source>Edit macro %1 .</source>
        <translation>编辑宏 %1。</translation>
    </message>
    <message id="macroIndexSelectView.accessibleName">
        <source>Macro %1</source>
        <translation>宏 %1</translation>
    </message>
    <message id="macroIndexSelectView.listName">
        <source>Macros</source>
        <translation>宏</translation>
    </message>
    <message id="macroEditorView.add.button">
        <source>Add Key</source>
        <translation>添加按键</translation>
    </message>
    <message id="macroEditorView.add.tooltip">
        <source>Add an empty Key Press.</source>
        <translation>添加一个空的按键步骤。</translation>
    </message>
    <message id="macroEditorView.stringSequence.button">
        <source>Add String Sequence</source>
        <translation>添加字符串序列</translation>
    </message>
    <message id="macroEditorView.stringSequence.tooltip">
        <source>Sets a macro from an input string.</source>
        <translation>根据输入的字符串设置宏。</translation>
    </message>
    <message id="macroEditorView.settings.button">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="macroEditorView.settings.tooltip">
        <source>Set the wait time and tap time.</source>
        <translation>设置等待时间和点按时间。</translation>
    </message>
    <message id="editMacroString2bindingsDialog.label">
        <source>Create Key Press assignment list from string</source>
        <translation>根据字符串生成按键列表</translation>
    </message>
    <message id="editMacroString2bindingsDialog.placeholder">
        <source>Type a message...</source>
        <translation>输入文字...</translation>
    </message>
    <message id="editMacroString2bindingsDialog.button.insert">
        <source>Insert to macro</source>
        <translation>插入到宏</translation>
    </message>
    <message id="editMacroString2bindingsDialog.truncated">
        <source>Only the first %1 of these %2 key presses will be added: a macro holds at most %3 steps.</source>
        <translation>这 %2 次按键中只会添加前 %1 次：一个宏最多容纳 %3 个步骤。</translation>
    </message>
    <message id="editMacroString2bindingsDialog.untypable">
        <source>Left out, as the %1 keyboard layout cannot type them: %2</source>
        <translation>已略过，因为 %1 键盘布局无法输入它们：%2</translation>
    </message>
    <message id="editMacroConfigDialog.title">
        <source>Macro Settings #%1</source>
        <translation>宏设置 #%1</translation>
    </message>
    <message id="editMacroConfigDialog.defaultButton.label">
        <source>Set default values</source>
        <translation>恢复默认值</translation>
    </message>
    <message id="editMacroConfigDialog.waitTime.title">
        <source>Wait Time</source>
        <translation>等待时间</translation>
    </message>
    <message id="editMacroConfigDialog.waitTime.description">
        <source>Set the delay time between key actions.</source>
        <translation>设置按键动作之间的延迟时间。</translation>
    </message>
    <message id="editMacroConfigDialog.waitTime.details">
        <source>Can be set between %1 ms and %2 ms.</source>
        <translation>可设置为 %1 ms 到 %2 ms。</translation>
    </message>
    <message id="editMacroConfigDialog.waitTime.label">
        <source>Wait time (milliseconds)</source>
        <translation>等待时间（毫秒）</translation>
    </message>
    <message id="editMacroConfigDialog.tapTime.title">
        <source>Tap Time</source>
        <translation>点按时间</translation>
    </message>
    <message id="editMacroConfigDialog.tapTime.description">
        <source>Set the tap time for key actions.</source>
        <translation>设置按键动作的点按时间。</translation>
    </message>
    <message id="editMacroConfigDialog.tapTime.details">
        <source>Can be set between %1 ms and %2 ms.</source>
        <translation>可设置为 %1 ms 到 %2 ms。</translation>
    </message>
    <message id="editMacroConfigDialog.tapTime.label">
        <source>Tap time (milliseconds)</source>
        <translation>点按时间（毫秒）</translation>
    </message>
    <message id="layerIndexSelectView.tooltip">
        <source>Edit layer %1 .</source>
        <translation>编辑第 %1 层。</translation>
    </message>
    <message id="layerIndexSelectView.namedTooltip">
        <source>Edit layer %1: %2</source>
        <translation>编辑第 %1 层：%2</translation>
    </message>
    <message id="layerNames.title">
        <source>Layer %1: %2</source>
        <translation>第 %1 层：%2</translation>
    </message>
    <message id="layerIndexSelectView.listName">
        <source>Layers</source>
        <translation>层</translation>
    </message>
    <message id="editDialog.title">
        <source>Key Action</source>
        <translation>按键动作</translation>
    </message>
    <message id="editDialog.undefinedWarning">
        <source>Please set the key action.</source>
        <translation>请设置按键动作。</translation>
    </message>
    <message id="deviceConfigCommandBar.upload.button">
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message id="deviceConfigCommandBar.upload.tooltip">
        <source>Upload the settings to the keyboard.</source>
        <translation>将设置上传到键盘。</translation>
    </message>
    <message id="deviceConfigCommandBar.download.button">
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message id="deviceConfigCommandBar.download.tooltip">
        <source>Download the settings from the keyboard.</source>
        <translation>从键盘下载设置。</translation>
    </message>
    <message id="deviceConfigCommandBar.clear.button">
        <source>Discard</source>
        <translation>丢弃</translation>
    </message>
    <message id="deviceConfigCommandBar.clear.tooltip">
        <source>Discard all changes.</source>
        <translation>丢弃所有修改。</translation>
    </message>
    <message id="deviceConfigCommandBar.reset.button">
        <source>Manufacture Reset</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message id="deviceConfigCommandBar.reset.tooltip">
        <source>Reset to the default device settings.</source>
        <translation>将设备设置重置为默认值。</translation>
    </message>
    <message id="deviceConfigCommandBar.dialog.button">
        <source>Manufacture Reset</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message id="deviceConfigCommandBar.dialog.content">
        <source>Reset the device settings of the currently connected keyboard to the initial factory defaults.</source>
        <translation>将当前连接的键盘的设备设置重置为出厂默认值。</translation>
    </message>
    <message id="settingsSectionBattery.title">
        <source>Battery</source>
        <translation>电池</translation>
    </message>
    <message id="settingsIdle.title">
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message id="settingsIdle.description">
        <source>The feature that the keyboard enters the idle state after a certain period of inactivity.
In the idle state, the LED brightness is reduced to save battery power.</source>
        <translation>键盘在一段时间无操作后进入空闲状态的功能。
在空闲状态下，LED 亮度会降低以节省电量。</translation>
    </message>
    <message id="settingsIdle.label">
        <source>Idle time (seconds)</source>
        <translation>空闲时间（秒）</translation>
    </message>
    <message id="settingsSleep.title">
        <source>Sleep</source>
        <translation>睡眠</translation>
    </message>
    <message id="settingsSleep.description">
        <source>The feature that the keyboard enters the sleep state after a certain period of inactivity.
You can wake up from the sleep state by pressing a key.</source>
        <translation>键盘在一段时间无操作后进入睡眠状态的功能。
按任意键即可从睡眠状态唤醒。</translation>
    </message>
    <message id="settingsSleep.label">
        <source>Sleep time (seconds)</source>
        <translation>睡眠时间（秒）</translation>
    </message>
    <message id="settingsAutoSleep.title">
        <source>Auto sleep on host shutdown</source>
        <translation>主机关机时自动睡眠</translation>
    </message>
    <message id="settingsAutoSleep.description">
        <source>The feature that automatically sleeps according to the host shutdown.
After a certain period of time has elapsed (3 minutes for the left unit, 30 seconds for the right unit) after the Bluetooth connection is disconnected, the keyboard will automatically sleep.
This feature will be forcibly turned on regardless of the above sleep function after firmware version v1.2.3.</source>
        <translation>随主机关机自动睡眠的功能。
蓝牙连接断开后经过一定时间（左侧键盘 3 分钟，右侧键盘 30 秒），键盘会自动睡眠。
从固件版本 v1.2.3 起，无论上面的睡眠设置如何，此功能都会强制开启。</translation>
    </message>
    <message id="settingsAppKeyboard.title">
        <source>Keyboard</source>
        <translation>键盘</translation>
    </message>
    <message id="settingsAppKeyboard.layout.title">
        <source>Keyboard Layout</source>
        <translation>键盘布局</translation>
    </message>
    <message id="settingsAppKeyboard.layout.other">
        <source>Other layout…</source>
        <translation>其他布局…</translation>
    </message>
    <message id="settingsAppKeyboard.layout.listTitle">
        <source>Keyboard layouts of this computer</source>
        <translation>本机的键盘布局</translation>
    </message>
    <message id="settingsAppKeyboard.layout.search">
        <source>Search by name or language...</source>
        <translation>按名称或语言搜索...</translation>
    </message>
    <message id="settingsAppKeyboard.layout.description">
        <source>Set the key symbol notation for each country language.
This setting only affects the notation on the tool. The key codes sent to the host will not change.</source>
        <translation>设置各国语言的按键符号显示方式。
此设置只影响本工具中的显示，发送给主机的键码不会改变。</translation>
    </message>
    <message id="settingsAppKeyboard.platform.title">
        <source>Key Notation</source>
        <translation>按键符号</translation>
    </message>
    <message id="settingsAppKeyboard.platform.description">
        <source>Set the key symbol notation for Windows/macOS.
This setting only affects the notation on the tool. The key codes sent to the host will not change.</source>
        <translation>设置 Windows/macOS 的按键符号显示方式。
此设置只影响本工具中的显示，发送给主机的键码不会改变。</translation>
    </message>
    <message id="settingsTheme.title">
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message id="settingsTheme.colorMode.title">
        <source>Color Mode</source>
        <translation>颜色模式</translation>
    </message>
    <message id="settingsTheme.accentColor.title">
        <source>Accent Color</source>
        <translation>强调色</translation>
    </message>
    <message id="themeMode.system">
        <source>System</source>
        <translation>跟随系统</translation>
    </message>
    <message id="themeMode.light">
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message id="themeMode.dark">
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message id="accentColorMode.system">
        <source>System</source>
        <translation>跟随系统</translation>
    </message>
    <message id="accentColorMode.manual">
        <source>User Setting</source>
        <translation>自定义</translation>
    </message>
    <message id="settingsApplication.title">
        <source>Application</source>
        <translation>应用程序</translation>
    </message>
    <message id="settingsApplication.locale.title">
        <source>Locale</source>
        <translation>区域设置</translation>
    </message>
    <message id="applicationInfomation.title">
        <source>Application Information</source>
        <translation>应用程序信息</translation>
    </message>
    <message id="applicationInfomation.version.title">
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message id="applicationInfomation.license.title">
        <source>Licenses</source>
        <translation>许可证</translation>
    </message>
    <message id="globalActionMenu.file.label">
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message id="globalActionMenu.save.label">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="globalActionMenu.save.tooltip">
        <source>Save all settings being edited to a file.</source>
        <translation>将正在编辑的所有设置保存到文件。</translation>
    </message>
    <message id="globalActionMenu.open.label">
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message id="globalActionMenu.open.tooltip">
        <source>Restore all settings from a saved file.</source>
        <translation>从已保存的文件恢复所有设置。</translation>
    </message>
    <message id="globalActionMenu.history.label">
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message id="globalActionMenu.history.tooltip">
        <source>Open one of the backups saved before each upload and reset.</source>
        <translation>打开每次上传和重置之前保存的某个备份。</translation>
    </message>
    <message id="globalActionMenu.keyboard.label">
        <source>Keyboard</source>
        <translation>键盘</translation>
    </message>
    <message id="globalActionMenu.keyboard.upload.label">
        <source>Upload All</source>
        <translation>全部上传</translation>
    </message>
    <message id="globalActionMenu.keyboard.upload.tooltip">
        <source>Upload all settings being edited to the keyboard.</source>
        <translation>将正在编辑的所有设置上传到键盘。</translation>
    </message>
    <message id="globalActionMenu.keyboard.upload.dialog.button">
        <source>Upload All</source>
        <translation>全部上传</translation>
    </message>
    <message id="globalActionMenu.keyboard.upload.dialog.content">
        <source>Upload all settings being edited to the connected keyboard.</source>
        <translation>将正在编辑的所有设置上传到已连接的键盘。</translation>
    </message>
    <message id="globalActionMenu.keyboard.download.label">
        <source>Download All</source>
        <translation>全部下载</translation>
    </message>
    <message id="globalActionMenu.keyboard.download.tooltip">
        <source>Download all settings from the keyboard.</source>
        <translation>从键盘下载所有设置。</translation>
    </message>
    <message id="globalActionMenu.keyboard.download.dialog.button">
        <source>Download All</source>
        <translation>全部下载</translation>
    </message>
    <message id="globalActionMenu.keyboard.download.dialog.content">
        <source>Download all settings from the connected keyboard.</source>
        <translation>从已连接的键盘下载所有设置。</translation>
    </message>
    <message id="globalActionMenu.keyboard.reset.label">
        <source>Reset All</source>
        <translation>全部重置</translation>
    </message>
    <message id="globalActionMenu.keyboard.reset.tooltip">
        <source>Reset all settings of the keyboard to the initial factory defaults.</source>
        <translation>将键盘的所有设置重置为出厂默认值。</translation>
    </message>
    <message id="globalActionMenu.keyboard.reset.dialog.button">
        <source>Reset All</source>
        <translation>全部重置</translation>
    </message>
    <message id="globalActionMenu.keyboard.reset.dialog.content">
        <source>Reset all settings of the connected keyboard to the initial factory defaults.</source>
        <translation>将已连接的键盘的所有设置重置为出厂默认值。</translation>
    </message>
    <message id="aboutDialog.title">
        <source>About Ruzedor Tool</source>
        <translation>关于 Ruzedor Tool</translation>
    </message>
    <message id="aboutDialog.content">
        <source>release note, license, etc.</source>
        <translation>发行说明、许可证等。</translation>
    </message>
    <message id="shell.infoBar.success">
        <source>Success!</source>
        <translation>成功！</translation>
    </message>
    <message id="shell.document.notOpened.title">
        <source>No application could open the document</source>
        <translation>没有应用程序能打开此文档</translation>
    </message>
    <message id="shell.document.notOpened.content">
        <source>You can open it yourself: %1</source>
        <translation>您可以自行打开它：%1</translation>
    </message>
    <message id="shell.close">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message id="shell.busy.progress">
        <source>%1 of %2 commands</source>
        <translation>%1 / %2 条命令</translation>
    </message>
    <message id="shell.startup.initializing">
        <source>init applicaiton ...</source>
        <translation>正在初始化应用程序...</translation>
    </message>
    <message id="shell.startup.retry">
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message id="shell.window.minimize">
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message id="shell.window.maximize">
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message id="shell.window.restore">
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message id="shell.window.close">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message id="shell.globalMenu.button">
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message id="shell.virtualKeyboard.title">
        <source>Ruzedor Tool - virtual keyboard (%1)</source>
        <translation>Ruzedor Tool - 虚拟键盘（%1）</translation>
    </message>
    <message id="configLoadPage.title">
        <source>RUZEDOR TOOL</source>
        <translation>RUZEDOR TOOL</translation>
    </message>
    <message id="configLoadPage.refresh.tooltip">
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message id="deviceConfigPage.title">
        <source>DEVICE CONFIG</source>
        <translation>设备设置</translation>
    </message>
    <message id="settingsPage.title">
        <source>APPLICATION SETTINGS</source>
        <translation>应用程序设置</translation>
    </message>
    <message id="settingsTheme.accentColor.swatch">
        <source>Accent color in use</source>
        <translation>当前使用的强调色</translation>
    </message>
    <message id="accentColor.yellow">
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message id="accentColor.orange">
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message id="accentColor.red">
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message id="accentColor.magenta">
        <source>Magenta</source>
        <translation>品红</translation>
    </message>
    <message id="accentColor.purple">
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message id="accentColor.blue">
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message id="accentColor.teal">
        <source>Teal</source>
        <translation>青色</translation>
    </message>
    <message id="accentColor.green">
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message id="licensesPage.component">
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message id="keymapPage.title">
        <source>KEYMAP</source>
        <translation>键位映射</translation>
    </message>
    <message id="keymapPage.tab.layer">
        <source>LAYER</source>
        <translation>层</translation>
    </message>
    <message id="keymapPage.tab.macro">
        <source>MACRO</source>
        <translation>宏</translation>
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
        <translation>键盘</translation>
    </message>
    <message id="keyPressCapture.prompt">
        <source>Press a key…</source>
        <translation>请按一个键…</translation>
    </message>
    <message id="keyPressCapture.button">
        <source>Press a key</source>
        <translation>按键选取</translation>
    </message>
    <message id="keyPressCapture.button.tooltip">
        <source>Press a key on your keyboard to pick it (%1)</source>
        <translation>在键盘上按一个键来选取它（%1）</translation>
    </message>
    <message id="keyPressCapture.unmapped">
        <source>No key code for this key</source>
        <translation>此键没有键码</translation>
    </message>
    <message id="autoAdvanceBar.button">
        <source>Bind by typing</source>
        <translation>输入以绑定</translation>
    </message>
    <message id="autoAdvanceBar.button.tooltip">
        <source>Press keys on your keyboard to bind them to the keys of the picture in turn, from the focused key on (%1)</source>
        <translation>在键盘上按键，从焦点所在的键开始，依次绑定到图中的各个键（%1）</translation>
    </message>
    <message id="autoAdvanceBar.hint">
        <source>Press keys to bind them to the keys in turn; Esc to stop</source>
        <translation>按键以依次绑定到各个键；按 Esc 停止</translation>
    </message>
    <message id="parameterEditors.keyCode.title">
        <source>Key code</source>
        <translation>键码</translation>
    </message>
    <message id="parameterEditors.keyCode.placeholder">
        <source>Type a Keycode</source>
        <translation>输入键码</translation>
    </message>
    <message id="parameterEditors.modKey.title">
        <source>Mod Keycode</source>
        <translation>Mod 键码</translation>
    </message>
    <message id="parameterEditors.modKey.placeholder">
        <source>Type a Mod Keycode</source>
        <translation>输入 Mod 键码</translation>
    </message>
    <message id="parameterEditors.tapKey.title">
        <source>Tap Keycode</source>
        <translation>Tap 键码</translation>
    </message>
    <message id="parameterEditors.tapKey.placeholder">
        <source>Type a Tap Keycode</source>
        <translation>输入 Tap 键码</translation>
    </message>
    <message id="parameterEditors.layer.title">
        <source>Layer</source>
        <translation>层</translation>
    </message>
    <message id="parameterEditors.layer.placeholder">
        <source>Select layer number</source>
        <translation>选择层编号</translation>
    </message>
    <message id="parameterEditors.macro.title">
        <source>Macro</source>
        <translation>宏</translation>
    </message>
    <message id="parameterEditors.macro.placeholder">
        <source>Select macro number</source>
        <translation>选择宏编号</translation>
    </message>
    <message id="parameterEditors.command.title">
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message id="parameterEditors.profile.title">
        <source>Profile</source>
        <translation>通道</translation>
    </message>
    <message id="parameterEditors.profile.placeholder">
        <source>Select profile number</source>
        <translation>选择通道编号</translation>
    </message>
    <message id="modifierSelector.title">
        <source>Select Modifiers</source>
        <translation>选择修饰键</translation>
    </message>
    <message id="modifierSelector.leftCtrl">
        <source>Left Ctrl</source>
        <translation>左 Ctrl</translation>
    </message>
    <message id="modifierSelector.leftShift">
        <source>Left Shift</source>
        <translation>左 Shift</translation>
    </message>
    <message id="modifierSelector.leftAlt">
        <source>Left Alt</source>
        <translation>左 Alt</translation>
    </message>
    <message id="modifierSelector.leftGui">
        <source>Left Gui</source>
        <translation>左 Gui</translation>
    </message>
    <message id="modifierSelector.rightCtrl">
        <source>Right Ctrl</source>
        <translation>右 Ctrl</translation>
    </message>
    <message id="modifierSelector.rightShift">
        <source>Right Shift</source>
        <translation>右 Shift</translation>
    </message>
    <message id="modifierSelector.rightAlt">
        <source>Right Alt</source>
        <translation>右 Alt</translation>
    </message>
    <message id="modifierSelector.rightGui">
        <source>Right Gui</source>
        <translation>右 Gui</translation>
    </message>
    <message id="settingsTheme.language.title">
        <source>Interface Language</source>
        <translation>界面语言</translation>
    </message>
    <message id="settingsTheme.language.system">
        <source>System</source>
        <translation>跟随系统</translation>
    </message>
    <message id="keymapCommandBar.compare.button">
        <source>Compare with file…</source>
        <translation>与文件比较…</translation>
    </message>
    <message id="keymapCommandBar.compare.tooltip">
        <source>Mark the keys that differ from a configuration file.</source>
        <translation>标记与配置文件不同的键。</translation>
    </message>
    <message id="keymapCommandBar.dismissComparison.button">
        <source>Dismiss comparison</source>
        <translation>结束比较</translation>
    </message>
    <message id="keymapCommandBar.dismissComparison.tooltip">
        <source>Stop marking the keys that differ from the file.</source>
        <translation>不再标记与文件不同的键。</translation>
    </message>
    <message id="editDialog.otherPlaces.none">
        <source>Not used on other keys</source>
        <translation>其他键未使用</translation>
    </message>
    <message id="editDialog.otherPlaces.layer">
        <source>layer %1</source>
        <translation>第 %1 层</translation>
    </message>
    <message id="editDialog.otherPlaces.layerKeys">
        <source>layer %1 (%2×)</source>
        <translation>第 %1 层（%2×）</translation>
    </message>
    <message id="editDialog.otherPlaces.separator">
        <source>, </source>
        <translation>、</translation>
    </message>
    <message id="editDialog.otherPlaces.also">
        <source>Also on %1</source>
        <translation>也用于 %1</translation>
    </message>
    <message id="cheatSheet.layerTitle">
        <source>Layer %1</source>
        <translation>第 %1 层</translation>
    </message>
    <message id="cheatSheet.macrosHeading">
        <source>Macros</source>
        <translation>宏</translation>
    </message>
    <message id="cheatSheet.macroTitle">
        <source>Macro %1</source>
        <translation>宏 %1</translation>
    </message>
    <message id="cheatSheet.documentTitle">
        <source>Keymap cheat sheet</source>
        <translation>键位映射速查表</translation>
    </message>
    <message id="cheatSheet.error.format">
        <source>“%1” is not a PDF, SVG or PNG file name.</source>
        <translation>“%1”不是 PDF、SVG 或 PNG 文件名。</translation>
    </message>
    <message id="cheatSheet.error.write">
        <source>Could not write “%1”: %2</source>
        <translation>无法写入“%1”：%2</translation>
    </message>
    <message id="keymapCommandBar.export.button">
        <source>Export layers…</source>
        <translation>导出各层…</translation>
    </message>
    <message id="keymapCommandBar.export.tooltip">
        <source>Write the layers as a cheat sheet: PDF, SVG or PNG.</source>
        <translation>将各层写成速查表：PDF、SVG 或 PNG。</translation>
    </message>
    <message id="keymapCommandBar.print.button">
        <source>Print…</source>
        <translation>打印…</translation>
    </message>
    <message id="keymapCommandBar.print.tooltip">
        <source>Print the layers as a cheat sheet, one page per layer.</source>
        <translation>将各层打印为速查表，每层一页。</translation>
    </message>
    <message id="keymapCommandBar.changes.button">
        <source>What changed</source>
        <translation>变更内容</translation>
    </message>
    <message id="keymapCommandBar.changes.tooltip">
        <source>Mark the keys edited but not yet uploaded, and the keys that differ from the factory keymap.</source>
        <translation>标记已编辑但尚未上传的键，以及与出厂键位映射不同的键。</translation>
    </message>
    <message id="keymapCommandBar.overview.button">
        <source>All layers</source>
        <translation>所有层</translation>
    </message>
    <message id="keymapCommandBar.overview.tooltip">
        <source>Show every layer at once; pick one to edit it.</source>
        <translation>同时显示所有层；选择其中一层进行编辑。</translation>
    </message>
    <message id="keymapExport.dialog.title">
        <source>Export layers</source>
        <translation>导出各层</translation>
    </message>
    <message id="keymapExport.dialog.content">
        <source>Write a cheat sheet of the keymap as shown, with its unsaved edits: one page per layer with the macros its keys run.</source>
        <translation>按当前显示的样子（包括未保存的修改）写出键位映射速查表：每层一页，并附上该层按键所执行的宏。</translation>
    </message>
    <message id="keymapExport.dialog.export">
        <source>Export…</source>
        <translation>导出…</translation>
    </message>
    <message id="keymapExport.dialog.allLayers">
        <source>All layers</source>
        <translation>所有层</translation>
    </message>
    <message id="keymapExport.dialog.shownLayer">
        <source>Shown layer</source>
        <translation>当前显示的层</translation>
    </message>
    <message id="keymapExport.dialog.darkCaps">
        <source>Dark key caps, as on screen</source>
        <translation>深色键帽，与屏幕上一致</translation>
    </message>
    <message id="keymapExport.dialog.blankLayers">
        <source>Blank layers too (every key transparent or none)</source>
        <translation>也包括空白层（所有键均为透明或无）</translation>
    </message>
    <message id="keymapExport.print.tab">
        <source>Cheat sheet</source>
        <translation>速查表</translation>
    </message>
    <message id="keymapExport.type.pdf">
        <source>PDF document</source>
        <translation>PDF 文档</translation>
    </message>
    <message id="keymapExport.type.svg">
        <source>SVG picture</source>
        <translation>SVG 图片</translation>
    </message>
    <message id="keymapExport.type.png">
        <source>PNG picture</source>
        <translation>PNG 图片</translation>
    </message>
    <message id="keymapExport.suggestedName">
        <source>keymap.pdf</source>
        <translation>keymap.pdf</translation>
    </message>
    <message id="keymapExport.written">
        <source>Wrote the cheat sheet to “%1”.</source>
        <translation>已将速查表写入“%1”。</translation>
    </message>
    <message id="keymapExport.failed">
        <source>The cheat sheet was not written</source>
        <translation>未能写出速查表</translation>
    </message>
    <message id="keymapExport.everyLayerBlank">
        <source>Every layer is blank: all its keys are transparent or none. Tick “Blank layers too” to write them anyway.</source>
        <translation>所有层都是空白的：所有键均为透明或无。如仍要写出，请勾选“也包括空白层”。</translation>
    </message>
    <message id="keymapExport.printError">
        <source>The printer reported an error.</source>
        <translation>打印机报告了错误。</translation>
    </message>
    <message id="core.error.wantedDeviceMissing">
        <source>No keyboard with the path or serial number &quot;%1&quot; is connected.</source>
        <translation>未连接路径或序列号为“%1”的键盘。</translation>
    </message>
    <message id="cli.list.noKeyboard">
        <source>No keyboard is connected.</source>
        <translation>未连接键盘。</translation>
    </message>
    <message id="configLoadPage.keyboardInUse">
        <source>Keyboard in use: %1</source>
        <translation>正在使用的键盘：%1</translation>
    </message>
    <message id="configLoadPage.keyboardChooser.placeholder">
        <source>Several keyboards are connected: choose one</source>
        <translation>连接了多个键盘：请选择一个</translation>
    </message>
    <message id="configLoadPage.keyboardChooser.accessibleName">
        <source>Keyboard to talk to</source>
        <translation>要通信的键盘</translation>
    </message>
    <message id="repairs.place.layerKey">
        <source>layer %1, key %2</source>
        <translation>第 %1 层，键 %2</translation>
    </message>
    <message id="repairs.place.layerKeyWithLegend">
        <source>layer %1, key %2 (%3)</source>
        <translation>第 %1 层，键 %2（%3）</translation>
    </message>
    <message id="repairs.place.macroStep">
        <source>macro %1, step %2</source>
        <translation>宏 %1，第 %2 步</translation>
    </message>
    <message id="repairs.place.macroTapTime">
        <source>macro %1, tap time</source>
        <translation>宏 %1，点按时间</translation>
    </message>
    <message id="repairs.place.macroWaitTime">
        <source>macro %1, wait time</source>
        <translation>宏 %1，等待时间</translation>
    </message>
    <message id="repairs.place.macroLength">
        <source>macro %1, number of steps</source>
        <translation>宏 %1，步骤数</translation>
    </message>
    <message id="repairs.place.idleTime">
        <source>idle time</source>
        <translation>空闲时间</translation>
    </message>
    <message id="repairs.place.sleepTime">
        <source>sleep time</source>
        <translation>睡眠时间</translation>
    </message>
    <message id="repairs.reason.unsupportedKind">
        <source>the keyboard cannot do this action here</source>
        <translation>键盘无法在此处执行此动作</translation>
    </message>
    <message id="repairs.reason.unknownKey">
        <source>the key code is unknown</source>
        <translation>未知的键码</translation>
    </message>
    <message id="repairs.reason.noSuchLayer">
        <source>the layer does not exist</source>
        <translation>该层不存在</translation>
    </message>
    <message id="repairs.reason.noSuchMacro">
        <source>the macro does not exist</source>
        <translation>该宏不存在</translation>
    </message>
    <message id="repairs.reason.noSuchProfile">
        <source>the Bluetooth profile does not exist</source>
        <translation>该蓝牙通道不存在</translation>
    </message>
    <message id="repairs.reason.timeOutOfRange">
        <source>the time is out of range</source>
        <translation>时间超出范围</translation>
    </message>
    <message id="repairs.reason.tooManySteps">
        <source>a macro holds at most %1 steps</source>
        <translation>一个宏最多容纳 %1 个步骤</translation>
    </message>
    <message id="repairs.fix.unsupportedKind">
        <source>Choose another action or remove it.</source>
        <translation>请选择其他动作或将其删除。</translation>
    </message>
    <message id="repairs.fix.unknownKey">
        <source>Choose a key or remove it.</source>
        <translation>请选择一个键或将其删除。</translation>
    </message>
    <message id="repairs.fix.noSuchLayer">
        <source>Choose a layer from 0 to %1.</source>
        <translation>请选择第 0 到第 %1 层。</translation>
    </message>
    <message id="repairs.fix.noSuchMacro">
        <source>Choose a macro from 0 to %1.</source>
        <translation>请选择宏 0 到 %1。</translation>
    </message>
    <message id="repairs.fix.noSuchProfile">
        <source>Choose a profile from 0 to %1.</source>
        <translation>请选择通道 0 到 %1。</translation>
    </message>
    <message id="repairs.fix.timeOutOfRange">
        <source>Choose a time from %1 ms to %2 ms.</source>
        <translation>请选择 %1 ms 到 %2 ms 之间的时间。</translation>
    </message>
    <message id="repairs.fix.tooManySteps">
        <source>Remove steps.</source>
        <translation>请删除一些步骤。</translation>
    </message>
    <message id="repairs.line">
        <source>%1: %2 → %3: %4</source>
        <translation>%1：%2 → %3：%4</translation>
    </message>
    <message id="repairs.value.seconds">
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message id="repairs.value.milliseconds">
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
    <message id="repairs.value.unknownKey">
        <source>unknown key code %1</source>
        <translation>未知键码 %1</translation>
    </message>
    <message id="repairs.refusedBinding">
        <source>%1 (%2): %3. %4</source>
        <translation>%1（%2）：%3。%4</translation>
    </message>
    <message id="repairs.list.accessibleName">
        <source>Repaired values</source>
        <translation>已修复的值</translation>
    </message>
    <message id="repairs.infoBar.title">
        <source>Some values were repaired</source>
        <translation>部分值已修复</translation>
    </message>
    <message id="repairs.infoBar.content">
        <source>What was read cannot all be written back as it is; the tool changed these values:</source>
        <translation>读取到的内容无法全部原样写回；本工具修改了以下值：</translation>
    </message>
    <message id="macroEditorView.incompleteStep.tooltip">
        <source>Incomplete step: %1. %2</source>
        <translation>步骤不完整：%1。%2</translation>
    </message>
    <message id="repairs.upload.note" numerus="yes">
        <source>This configuration was repaired when it was read: %n value(s) will be uploaded as repaired, not as they were read.</source>
        <translation>
            <numerusform>此配置在读取时已修复：将上传 %n 个修复后的值，而不是读取时的原值。</numerusform>
        </translation>
    </message>
    <message id="core.error.writeInterrupted">
        <source>The write to the keyboard was cut off: the keyboard may now hold a half-written configuration.</source>
        <translation>写入键盘的过程被中断：键盘中现在可能是只写入了一半的配置。</translation>
    </message>
    <message id="progress.phase.reading">
        <source>Reading the keyboard: %1 of %2 commands</source>
        <translation>正在读取键盘：%1 / %2 条命令</translation>
    </message>
    <message id="progress.phase.writing">
        <source>Writing to the keyboard: %1 of %2 commands</source>
        <translation>正在写入键盘：%1 / %2 条命令</translation>
    </message>
    <message id="progress.phase.storing">
        <source>Waiting for the keyboard to store the settings…</source>
        <translation>正在等待键盘保存设置…</translation>
    </message>
    <message id="progress.phase.readingBack">
        <source>Reading back what the keyboard stored: %1 of %2 commands</source>
        <translation>正在回读键盘保存的内容：%1 / %2 条命令</translation>
    </message>
    <message id="shell.infoBar.openNotOnKeyboard.title">
        <source>The configuration is open. It is not on the keyboard yet.</source>
        <translation>配置已打开，但尚未写入键盘。</translation>
    </message>
    <message id="shell.infoBar.openNotOnKeyboard.content">
        <source>Upload it to write it to the keyboard.</source>
        <translation>上传即可将其写入键盘。</translation>
    </message>
    <message id="interruptedWrite.title">
        <source>The keyboard may hold a half-written configuration</source>
        <translation>键盘中可能是只写入了一半的配置</translation>
    </message>
    <message id="interruptedWrite.content.withBackup">
        <source>Connect the keyboard again, then write again, or restore the backup made before this write.</source>
        <translation>请重新连接键盘后再次写入，或恢复本次写入前创建的备份。</translation>
    </message>
    <message id="interruptedWrite.content.withoutBackup">
        <source>Connect the keyboard again, then write again.</source>
        <translation>请重新连接键盘后再次写入。</translation>
    </message>
    <message id="interruptedWrite.writeAgain">
        <source>Write again</source>
        <translation>再次写入</translation>
    </message>
    <message id="interruptedWrite.restore">
        <source>Restore backup</source>
        <translation>恢复备份</translation>
    </message>
    <message id="interruptedWrite.later">
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message id="history.restore">
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message id="history.restore.tooltip">
        <source>Write this backup to the connected keyboard.</source>
        <translation>将此备份写入已连接的键盘。</translation>
    </message>
    <message id="history.restore.dialog.content">
        <source>Write this backup to the connected keyboard? What the keyboard holds now is backed up first.</source>
        <translation>将此备份写入已连接的键盘吗？会先备份键盘中现有的内容。</translation>
    </message>
    <message id="history.compare">
        <source>Compare</source>
        <translation>比较</translation>
    </message>
    <message id="history.compare.tooltip">
        <source>Show the keymap being edited against this backup.</source>
        <translation>将正在编辑的键位映射与此备份对照显示。</translation>
    </message>
    <message id="upload.otherKeyboard.question">
        <source>Loaded from %1; write it to %2?</source>
        <translation>此配置从 %1 加载；要写入 %2 吗？</translation>
    </message>
    <message id="history.keyboards.tooltip">
        <source>Show the backups of one keyboard only.</source>
        <translation>只显示一个键盘的备份。</translation>
    </message>
    <message id="history.keyboards.all">
        <source>All keyboards</source>
        <translation>所有键盘</translation>
    </message>
    <message id="history.keyboards.unknown">
        <source>Keyboard not recorded</source>
        <translation>未记录的键盘</translation>
    </message>
    <message id="macroEditor.removeStep">
        <source>Remove step %1</source>
        <translation>删除第 %1 步</translation>
    </message>
    <message id="layersOverview.blankLayer">
        <source>%1 (blank)</source>
        <translation>%1（空白）</translation>
    </message>
    <message id="layersOverview.hint">
        <source>Pick a layer to edit it. Blank layers only let presses through to the layers below.</source>
        <translation>选择一层进行编辑。空白层只会把按键传递给下面的层。</translation>
    </message>
    <message id="keyCommands.copy">
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message id="keyCommands.cut">
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message id="keyCommands.paste">
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message id="keyCommands.clear">
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message id="keyCommands.clear.tip">
        <source>Make the key transparent: the layer below decides what it does.</source>
        <translation>使该键透明：由下面的层决定它的作用。</translation>
    </message>
    <message id="layerCommands.copyTo">
        <source>Copy layer %1 to</source>
        <translation>将第 %1 层复制到</translation>
    </message>
    <message id="layerCommands.swapWith">
        <source>Swap layer %1 with</source>
        <translation>将第 %1 层与以下层交换</translation>
    </message>
    <message id="layerCommands.layer">
        <source>Layer %1</source>
        <translation>第 %1 层</translation>
    </message>
    <message id="layerCommands.swapQuestion.title">
        <source>Swap layers</source>
        <translation>交换层</translation>
    </message>
    <message id="layerCommands.swapQuestion.content" numerus="yes">
        <source>%n layer key(s) lead to layer %1 or %2. Retarget them to follow the swap?</source>
        <translation>
            <numerusform>有 %n 个层键指向第 %1 层或第 %2 层。要随交换调整它们的目标吗？</numerusform>
        </translation>
    </message>
    <message id="layerCommands.swapQuestion.retarget">
        <source>Retarget</source>
        <translation>调整目标</translation>
    </message>
    <message id="layerCommands.swapQuestion.keep">
        <source>Keep as they are</source>
        <translation>保持不变</translation>
    </message>
    <message id="macroRecorder.record.tooltip">
        <source>Type keys in this window to add them as steps; Esc stops.</source>
        <translation>在此窗口中按键即可将其添加为步骤；按 Esc 停止。</translation>
    </message>
    <message id="macroRecorder.waits">
        <source>Record waits</source>
        <translation>录制等待</translation>
    </message>
    <message id="macroRecorder.waits.tooltip">
        <source>Also add the pauses between the keys as wait times.</source>
        <translation>同时将按键之间的停顿添加为等待时间。</translation>
    </message>
    <message id="macroRecorder.stop">
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message id="macroRecorder.record">
        <source>Record</source>
        <translation>录制</translation>
    </message>
    <message id="macroRecorder.full" numerus="yes">
        <source>The macro is full: recording stopped after %n step(s).</source>
        <translation>
            <numerusform>宏已满：录制在 %n 个步骤后停止。</numerusform>
        </translation>
    </message>
    <message id="macroRecorder.done" numerus="yes">
        <source>Recorded %n step(s).</source>
        <translation>
            <numerusform>已录制 %n 个步骤。</numerusform>
        </translation>
    </message>
    <message id="macroRecorder.recording" numerus="yes">
        <source>Recording: %n step(s). Type in this window; Esc or Stop ends it.</source>
        <translation>
            <numerusform>正在录制：%n 个步骤。请在此窗口中输入；按 Esc 或“停止”结束。</numerusform>
        </translation>
    </message>
    <message id="keyTesterPage.title">
        <source>KEY TESTER</source>
        <translation>按键测试</translation>
    </message>
    <message id="keyTesterPage.accessibleName">
        <source>Key tester</source>
        <translation>按键测试</translation>
    </message>
    <message id="rootNavigationPage.panel.keyTester.title">
        <source>Key Tester</source>
        <translation>按键测试</translation>
    </message>
    <message id="keyTesterPage.note">
        <source>Press keys on your keyboard while this window has the focus. The tool reads this window's key events only: nothing is captured from other programs.</source>
        <translation>在此窗口获得焦点时按下键盘上的键。本工具只读取此窗口的按键事件，不会捕获其他程序的任何输入。</translation>
    </message>
    <message id="keyTesterPage.layer">
        <source>Layer</source>
        <translation>层</translation>
    </message>
    <message id="keyTesterPage.reset">
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message id="keyTesterPage.held">
        <source>%1 — held %2 ms</source>
        <translation>%1 — 按住 %2 ms</translation>
    </message>
    <message id="keyTesterPage.down">
        <source>%1 — down</source>
        <translation>%1 — 按下</translation>
    </message>
    <message id="keyTesterPage.notOnLayer">
        <source>%1 (not on this layer)</source>
        <translation>%1（不在此层）</translation>
    </message>
    <message id="keyTesterPage.chatter">
        <source>%1 — chatter: pressed again within %2 ms of its release</source>
        <translation>%1 — 连击：松开后 %2 ms 内再次被按下</translation>
    </message>
    <message id="keyTesterPage.count">
        <source>%1 of %2 keys seen</source>
        <translation>已检测到 %1 / %2 个键</translation>
    </message>
    <message id="macroRecorder.waits.unsupported">
        <source>This keyboard's macros have no wait steps: the macro's own wait time goes between the keys.</source>
        <translation>此键盘的宏没有等待步骤：按键之间使用宏自身的等待时间。</translation>
    </message>
    <message id="layerKey.accessible.keyNumber">
        <source>number %1</source>
        <translation>编号 %1</translation>
    </message>
    <message id="layerKey.accessible.name">
        <source>Layer %1, key %2: %3</source>
        <translation>第 %1 层，键 %2：%3</translation>
    </message>
    <message id="layerKey.accessible.edited">
        <source>edited</source>
        <translation>已编辑</translation>
    </message>
    <message id="layerKey.accessible.differs">
        <source>differs from the file</source>
        <translation>与文件不同</translation>
    </message>
    <message id="layerKey.accessible.found">
        <source>found by the search</source>
        <translation>与搜索匹配</translation>
    </message>
    <message id="marksLegend.text">
        <source>Marks, the first that applies: %1</source>
        <translation>标记（取第一个适用的）：%1</translation>
    </message>
    <message id="layerKey.accessible.undefined">
        <source>Undefined</source>
        <translation>未定义</translation>
    </message>
    <message id="layerKey.accessible.tested">
        <source>tested</source>
        <translation>已测试</translation>
    </message>
    <message id="layerKey.accessible.attention">
        <source>needs attention</source>
        <translation>需要注意</translation>
    </message>
    <message id="layerKey.accessible.pending">
        <source>not on the keyboard yet</source>
        <translation>尚未写入键盘</translation>
    </message>
    <message id="layerKey.accessible.customized">
        <source>differs from the factory keymap</source>
        <translation>与出厂键位映射不同</translation>
    </message>
    <message id="layerKey.accessible.separator">
        <source>, </source>
        <translation>，</translation>
    </message>
    <message id="layerPicture.accessibleName">
        <source>Keys of layer %1</source>
        <translation>第 %1 层的键</translation>
    </message>
    <message id="macroStep.accessibleName">
        <source>Step %1: %2</source>
        <translation>第 %1 步：%2</translation>
    </message>
    <message id="shell.navigation.accessibleName">
        <source>Pages</source>
        <translation>页面</translation>
    </message>
    <message id="searchBox.glyph">
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message id="searchBox.clear">
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message id="keyPalette.search.accessibleName">
        <source>Search the palette</source>
        <translation>搜索按键面板</translation>
    </message>
    <message id="keymapEditor.tabs.accessibleName">
        <source>Keymap editor</source>
        <translation>键位映射编辑器</translation>
    </message>
    <message id="keymapText.error.behavior">
        <source>unknown behavior '%1'; expected one of %2</source>
        <translation>未知行为 '%1'；应为以下之一：%2</translation>
    </message>
    <message id="keymapText.error.binding">
        <source>expected a binding such as &amp;kp A, found '%1'</source>
        <translation>应为 &amp;kp A 这样的绑定，但找到的是 '%1'</translation>
    </message>
    <message id="keymapText.error.brace">
        <source>'}' closes no block</source>
        <translation>'}' 没有可关闭的块</translation>
    </message>
    <message id="keymapText.error.extraRow">
        <source>layer %1 has more rows than the keyboard's %2</source>
        <translation>第 %1 层的行数多于键盘的 %2 行</translation>
    </message>
    <message id="keymapText.error.form">
        <source>'%1' expects the form %2</source>
        <translation>'%1' 应写成 %2 的形式</translation>
    </message>
    <message id="keymapText.error.keyName">
        <source>unknown key name '%1'; expected a name such as A, N1, SPACE or LC(C), or a usage such as 0x070004</source>
        <translation>未知键名 '%1'；应为 A、N1、SPACE 或 LC(C) 这样的名称，或 0x070004 这样的用法值</translation>
    </message>
    <message id="keymapText.error.keyNameClose">
        <source>unknown key name '%1'; did you mean %2?</source>
        <translation>未知键名 '%1'；您是指 %2 吗？</translation>
    </message>
    <message id="keymapText.error.keyboard">
        <source>this file is for the keyboard '%1'; expected %2</source>
        <translation>此文件适用于键盘 '%1'；应为 %2</translation>
    </message>
    <message id="keymapText.error.layerNumber">
        <source>this keyboard has layers 0 to %2; '%1' is not one of them</source>
        <translation>此键盘的层为 0 到 %2；'%1' 不在其中</translation>
    </message>
    <message id="keymapText.error.macroLength">
        <source>macro %1 has more steps than the %2 the keyboard holds</source>
        <translation>宏 %1 的步骤多于键盘可保存的 %2 步</translation>
    </message>
    <message id="keymapText.error.macroNumber">
        <source>this keyboard has macros 0 to %2; '%1' is not one of them</source>
        <translation>此键盘的宏为 0 到 %2；'%1' 不在其中</translation>
    </message>
    <message id="keymapText.error.number">
        <source>'%1' is not a number from 0 to %2</source>
        <translation>'%1' 不是 0 到 %2 之间的数字</translation>
    </message>
    <message id="keymapText.error.openQuote">
        <source>a text in quotes is not closed with '&quot;'</source>
        <translation>引号中的文本没有用 '&quot;' 结束</translation>
    </message>
    <message id="keymapText.error.range">
        <source>'%1' is not a number from %2 to %3</source>
        <translation>'%1' 不是 %2 到 %3 之间的数字</translation>
    </message>
    <message id="keymapText.error.rowCount">
        <source>layer %1 has %2 rows; the keyboard has %3</source>
        <translation>第 %1 层有 %2 行；键盘有 %3 行</translation>
    </message>
    <message id="keymapText.error.rowLength">
        <source>this row has %1 bindings; the keyboard has %2 keys in it</source>
        <translation>此行有 %1 个绑定；键盘的这一行有 %2 个键</translation>
    </message>
    <message id="keymapText.error.statement">
        <source>expected 'keyboard NAME', 'layer N {', 'macro N {' or 'device {', found '%1'</source>
        <translation>应为 'keyboard NAME'、'layer N {'、'macro N {' 或 'device {'，但找到的是 '%1'</translation>
    </message>
    <message id="keymapText.error.twice">
        <source>%1 is written twice</source>
        <translation>%1 写了两次</translation>
    </message>
    <message id="keymapText.error.unclosed">
        <source>the block opened here is not closed with '}'</source>
        <translation>此处开始的块没有用 '}' 结束</translation>
    </message>
    <message id="core.configs.keymapTextTypeGroup.label">
        <source>Keymap Text</source>
        <translation>键位映射文本</translation>
    </message>
    <message id="language.name">
        <source>English</source>
        <translation>简体中文</translation>
    </message>
</context>
</TS>
