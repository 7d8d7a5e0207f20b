<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name></name>
    <message id="commandBar.more.tooltip">
        <source>More commands</source>
        <translation>その他のコマンド</translation>
    </message>
    <message id="common.widget.apply">
        <source>Apply</source>
        <translation>適用する</translation>
    </message>
    <message id="common.widget.cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="common.widget.on">
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message id="common.widget.off">
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message id="common.widget.yes">
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message id="common.widget.quit">
        <source>Quit</source>
        <translation>閉じる</translation>
    </message>
    <message id="common.widget.left">
        <source>left</source>
        <translation>左</translation>
    </message>
    <message id="common.widget.right">
        <source>right</source>
        <translation>右</translation>
    </message>
    <message id="common.widget.appQuit.title">
        <source>Quit</source>
        <translation>閉じる</translation>
    </message>
    <message id="common.widget.appQuit.content">
        <source>Are you sure you want to quit the application?</source>
        <translation>アプリケーションを終了しても良いですか？</translation>
    </message>
    <message id="common.widget.appQuitEdits.content">
        <source>These edits are neither uploaded to the keyboard nor saved to a file: %1.
Quit and lose the edits?</source>
        <translation>キーボードにアップロードもファイルに保存もされていない編集があります：%1。
編集を失って終了しますか？</translation>
    </message>
    <message id="common.widget.appQuitEdits.button">
        <source>Quit and lose the edits</source>
        <translation>編集を破棄して終了</translation>
    </message>
    <message id="common.widget.appQuitEdits.save">
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message id="common.widget.pendingPart.keymap">
        <source>keymap</source>
        <translation>キーマップ</translation>
    </message>
    <message id="common.widget.pendingPart.macros">
        <source>macros</source>
        <translation>マクロ</translation>
    </message>
    <message id="common.widget.pendingPart.deviceConfig">
        <source>device settings</source>
        <translation>デバイス設定</translation>
    </message>
    <message id="common.widget.pendingPart.separator">
        <source>, </source>
        <translation>、</translation>
    </message>
    <message id="common.widget.discardDialog.button">
        <source>Discard and reload</source>
        <translation>破棄して読み込む</translation>
    </message>
    <message id="common.widget.discardDialog.content">
        <source>The state being edited will be discarded. Discard and reload?</source>
        <translation>編集中の状態は破棄されます。破棄して読み込みますか？</translation>
    </message>
    <message id="common.widget.discardEditsDialog.what">
        <source>These edits will be discarded: %1. Discard them?</source>
        <translation>%1の編集が破棄されます。破棄しますか？</translation>
    </message>
    <message id="common.widget.discardEditsDialog.keys" numerus="yes">
        <source>%n key(s)</source>
        <translation>
            <numerusform>キー %n 個</numerusform>
        </translation>
    </message>
    <message id="common.widget.discardEditsDialog.macroSteps" numerus="yes">
        <source>%n macro step(s)</source>
        <translation>
            <numerusform>マクロのステップ %n 個</numerusform>
        </translation>
    </message>
    <message id="common.widget.discardEditsDialog.macroTimes" numerus="yes">
        <source>%n macro time(s)</source>
        <translation>
            <numerusform>マクロの時間設定 %n 個</numerusform>
        </translation>
    </message>
    <message id="common.widget.discardEditsDialog.deviceSettings" numerus="yes">
        <source>%n device setting(s)</source>
        <translation>
            <numerusform>デバイス設定 %n 個</numerusform>
        </translation>
    </message>
    <message id="common.widget.discardEditsDialog.separator">
        <source>, </source>
        <translation>、</translation>
    </message>
    <message id="deviceConfigCommandBar.undo.button">
        <source>Undo</source>
        <translation>取り消し</translation>
    </message>
    <message id="deviceConfigCommandBar.undo.tooltip">
        <source>Bring back the settings the last Discard dropped.</source>
        <translation>直前の「全て破棄」で破棄した設定を元に戻します。</translation>
    </message>
    <message id="backupQuestion.content">
        <source>The backup could not be made:
%1

Write to the keyboard without a backup?</source>
        <translation>バックアップを作成できませんでした：
%1

バックアップなしでキーボードに書き込みますか？</translation>
    </message>
    <message id="backupQuestion.button">
        <source>Continue without backup</source>
        <translation>バックアップなしで続行</translation>
    </message>
    <message id="history.title">
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message id="history.hint">
        <source>What the keyboard held before each upload and reset, newest first.</source>
        <translation>アップロードとリセットの前にキーボードが保持していた設定です。新しい順に並びます。</translation>
    </message>
    <message id="history.open">
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message id="history.reveal">
        <source>Reveal</source>
        <translation>フォルダーを表示</translation>
    </message>
    <message id="history.close">
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message id="history.operation.upload">
        <source>Before upload</source>
        <translation>アップロード前</translation>
    </message>
    <message id="history.operation.reset">
        <source>Before reset</source>
        <translation>リセット前</translation>
    </message>
    <message id="history.summary.nothingLoaded">
        <source>Nothing loaded to compare with</source>
        <translation>比較する設定が読み込まれていません</translation>
    </message>
    <message id="history.summary.same">
        <source>Same as the loaded configuration</source>
        <translation>読み込んだ設定と同じです</translation>
    </message>
    <message id="history.summary.differs">
        <source>Differs from the loaded configuration: %1, %2, %3</source>
        <translation>読み込んだ設定との違い: %1、%2、%3</translation>
    </message>
    <message id="history.summary.keys" numerus="yes">
        <source>%n key(s)</source>
        <translation>
            <numerusform>キー %n 個</numerusform>
        </translation>
    </message>
    <message id="history.summary.macroSteps" numerus="yes">
        <source>%n macro step(s)</source>
        <translation>
            <numerusform>マクロのステップ %n 個</numerusform>
        </translation>
    </message>
    <message id="history.summary.settings" numerus="yes">
        <source>%n setting(s)</source>
        <translation>
            <numerusform>設定 %n 個</numerusform>
        </translation>
    </message>
    <message id="history.summary.unreadable">
        <source>Cannot be opened by this version of the tool</source>
        <translation>このバージョンのツールでは開けません</translation>
    </message>
    <message id="history.empty">
        <source>No backups yet. One is saved before each upload and reset.</source>
        <translation>バックアップはまだありません。アップロードとリセットの前に保存されます。</translation>
    </message>
    <message id="common.hyperLinkText.docsSite">
        <source>Docs</source>
        <translation>ドキュメントサイト</translation>
    </message>
    <message id="common.hyperLinkText.releaseNote">
        <source>Release Notes</source>
        <translation>リリースノート</translation>
    </message>
    <message id="common.loadingMessage">
        <source>Communicating with Ruzedor. Do not disconnect the USB cable.</source>
        <translation>Ruzedorと通信中です。USBケーブルを抜かないで下さい。</translation>
    </message>
    <message id="core.configs.xTypeGroup.label">
        <source>Ruzedor Configuration File</source>
        <translation>Ruzedor設定ファイル</translation>
    </message>
    <message id="core.error.hidException">
        <source>An HID error occurred.</source>
        <translation>HIDエラー</translation>
    </message>
    <message id="core.error.timeout">
        <source>A time-out occurred while communicating with the keyboard.</source>
        <translation>キーボードとの通信中にタイムアウトが発生しました。</translation>
    </message>
    <message id="core.error.deviceNotFound">
        <source>Failed to read the keyboard.
Please connect the USB cable to the left unit.</source>
        <translation>キーボードの読み取りに失敗しました。
USBケーブルは左ユニットに接続してください。</translation>
    </message>
    <message id="core.error.deviceBusy">
        <source>The keyboard is busy.</source>
        <translation>キーボードはビジー状態です。</translation>
    </message>
    <message id="core.error.multipleDevices">
        <source>Multiple keyboards were found.
Please connect only the keyboard to be configured.</source>
        <translation>複数のキーボードが見つかりました。
設定するキーボードのみを接続してください。</translation>
    </message>
    <message id="core.error.deviceOpenError">
        <source>Failed to connect to the keyboard.</source>
        <translation>キーボードとの接続に失敗しました</translation>
    </message>
    <message id="core.error.fileOperaronCancelled">
        <source>The file operation was canceled.</source>
        <translation>ファイルの操作がキャンセルされました。</translation>
    </message>
    <message id="core.error.jsonParseError">
        <source>Unsupported JSON format.</source>
        <translation>対応していないJSON形式です。</translation>
    </message>
    <message id="core.error.jsonParseError.notJson">
        <source>"%1" is not a configuration file: it is not JSON (it breaks at line %2, column %3).</source>
        <translation>「%1」は設定ファイルではありません。JSON として読めません（%2 行 %3 列目で途切れています）。</translation>
    </message>
    <message id="core.error.fileVersionError">
        <source>Unsupported file version.
Please update the tool to the latest version.</source>
        <translation>対応していないバージョンのファイルです。
ツールを最新のバージョンに更新してください。</translation>
    </message>
    <message id="core.error.keymapError">
        <source>Unsupported keymap configuration.</source>
        <translation>対応していないキーマップの構成です。</translation>
    </message>
    <message id="core.error.deviceConfigError">
        <source>Unsupported device configuration.</source>
        <translation>対応していないデバイス設定です。</translation>
    </message>
    <message id="core.error.protocolVersionError">
        <source>Communication with the keyboard is not possible.
Please update the tool to the latest version.</source>
        <translation>キーボードとの通信ができません。
ツールを最新のバージョンに更新してください。</translation>
    </message>
    <message id="core.error.notMatchedKeyboardModel">
        <source>The keyboard being edited is a different model.
Please connect the target keyboard.</source>
        <translation>編集中のキーボードと異なるモデルです。
対象のキーボードを接続してください。</translation>
    </message>
    <message id="core.error.unknownKeyboardModel">
        <source>Unsupported keyboard model.
Please update the tool to the latest version.</source>
        <translation>未サポートのキーボードのモデルです。
ツールを最新のバージョンに更新してください。</translation>
    </message>
    <message id="core.error.unknownKeyboardSpec">
        <source>Unsupported keyboard specification.
Please update the tool to the latest version.</source>
        <translation>未サポートのキーボードの仕様です。
ツールを最新のバージョンに更新してください。</translation>
    </message>
    <message id="core.error.fatal">
        <source>A fatal error occurred.</source>
        <translation>致命的なエラーが発生しました。</translation>
    </message>
    <message id="core.error.storageError">
        <source>The keyboard failed to store the settings.</source>
        <translation>キーボードへの設定の保存に失敗しました。</translation>
    </message>
    <message id="core.error.storageError.advice">
        <source>The keyboard could not keep the settings in its memory. Unplug the USB cable and plug it in again, then write again. If it keeps failing, reset the keyboard and write the settings again.</source>
        <translation>キーボードが設定をメモリーに保存できませんでした。USBケーブルを抜き差ししてから、もう一度書き込んでください。それでも失敗する場合は、キーボードをリセットしてから設定をもう一度書き込んでください。</translation>
    </message>
    <message id="core.error.rejectedResponse">
        <source>The keyboard's answer did not match the request.</source>
        <translation>キーボードからの応答が要求と一致しませんでした。</translation>
    </message>
    <message id="core.error.deviceNotFoundForWrite">
        <source>Failed to write to the keyboard.
Please connect the USB cable to the left unit.</source>
        <translation>キーボードへの書き込みに失敗しました。
USBケーブルは左ユニットに接続してください。</translation>
    </message>
    <message id="core.error.jsonParseError.notConfiguration">
        <source>"%1" is not a configuration file: it is JSON, but holds no keyboard configuration.
(%2)</source>
        <translation>「%1」は設定ファイルではありません。JSON ですが、キーボードの設定が含まれていません。
（%2）</translation>
    </message>
    <message id="core.error.fileAccessError">
        <source>The file could not be read or written.</source>
        <translation>ファイルを読み書きできませんでした。</translation>
    </message>
    <message id="core.error.fileAccessError.read">
        <source>"%1" could not be opened: %2</source>
        <translation>「%1」を開けませんでした: %2</translation>
    </message>
    <message id="core.error.fileAccessError.write">
        <source>"%1" could not be saved: %2</source>
        <translation>「%1」を保存できませんでした: %2</translation>
    </message>
    <message id="core.error.backupFailed">
        <source>The backup of the keyboard's configuration could not be made, so nothing was written.</source>
        <translation>キーボードの設定のバックアップを作成できなかったため、何も書き込みませんでした。</translation>
    </message>
    <message id="core.error.hidrawPermissionDenied">
        <source>No permission to open the keyboard device %1.
Install the udev rule that gives the logged-in user access to it, then reconnect the keyboard:
%2</source>
        <translation>キーボードのデバイス %1 を開く権限がありません。
ログイン中のユーザーにアクセスを許可する udev ルールをインストールしてから、キーボードを接続し直してください:
%2</translation>
    </message>
    <message id="core.error.hidDisconnected">
        <source>The keyboard was disconnected.</source>
        <translation>キーボードの接続が切れました。</translation>
    </message>
    <message id="core.error.hidNoReason">
        <source>The HID library reported a failure without giving a reason.</source>
        <translation>HIDライブラリが理由を示さずに失敗を報告しました。</translation>
    </message>
    <message id="core.behaviors.bluetooth.help">
        <source>The bluetooth behavior allows management of various settings and states related to the bluetooth connection(s) between the keyboard and the host.
By default, Ruzedor supports five profiles for selecting which bonded host computer/laptop/keyboard should receive the keyboard input; many of the commands here operate on those profiles.</source>
        <translation>キーボードとホスト間の Bluetooth 接続に関連するさまざまな設定と状態を管理できます。
Ruzedorは5つの「プロファイル」をサポートしています。

※プロファイルのクリアをした場合は、ホスト側でもクリアしてください。クリアしない限り、再接続できません。</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.clear">
        <source>Clear bond information between the keyboard and host for the selected profile.</source>
        <translation>キーボードとホスト間のペアリング情報をクリア</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.next">
        <source>Switch to the next profile, cycling through to the first one when the end is reached.</source>
        <translation>次のプロファイルに切り替え</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.prev">
        <source>Switch to the previous profile, cycling through to the last one when the beginning is reached.</source>
        <translation>前のプロファイルに切り替え</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.select">
        <source>Select the 0-indexed profile by number; must include a number as an argument in the keymap to work correctly.</source>
        <translation>プロファイルを選択</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.clearAll">
        <source>Clear bond information between the keyboard and host for all profiles.</source>
        <translation>すべてのホスト間とのペアリング情報をクリア</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.disconnect">
        <source>Disconnect from the 0-indexed profile by number, if it's currently connected and inactive; must include a number as an argument in the keymap to work correctly.</source>
        <translation>ペアリング切断</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.clear">
        <source>Clear bond information between the keyboard and host for the selected profile.</source>
        <translation>キーボードとホスト間のペアリング情報をクリア</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.next">
        <source>Switch to the next bluetooth profile</source>
        <translation>次のプロファイルに切り替え</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.prev">
        <source>Switch to the previous bluetooth profile</source>
        <translation>前のプロファイルに切り替え</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.select">
        <source>Select the bluetooth profile %1</source>
        <translation>プロファイル %1 へ切り替え</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.clearAll">
        <source>Clear bond information between the keyboard and host for all profiles.</source>
        <translation>すべてのホスト間とのペアリング情報をクリア</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.disconnect">
        <source>Disconnect from the bluetooth profile %1</source>
        <translation>プロファイル %1 とのペアリングを切断</translation>
    </message>
    <message id="core.behaviors.capsWord.help">
        <source>The caps word behavior behaves similar to a caps lock, but will automatically deactivate when any key not in a continue list is pressed, or if the caps word key is pressed again.</source>
        <translation>caps wordが押されると、再度caps wordを押すか、A-Z、0-9、Underscore、Backspace、Delete以外のキーが押されるまでCapsLockと同じ動作をします。</translation>
    </message>
    <message id="core.behaviors.capsWord.tooltip">
        <source>Similar to caps lock, but automatically deactivates when any key not in a continue list is pressed, or if the caps word key is pressed again.</source>
        <translation>caps wordが押されると、再度caps wordを押すか、A-Z、0-9、Underscore、Backspace、Delete以外のキーが押されるまでCapsLockと同じ動作をします。</translation>
    </message>
    <message id="core.behaviors.graveEscape.help">
        <source>Esc normally, but ` when GUI isactive or ~ when Shift is active.</source>
        <translation>通常はEscですが、ShiftかGUIキーと同時押しするとE/Jの動作をします。</translation>
    </message>
    <message id="core.behaviors.graveEscape.tooltip">
        <source>Esc normally, but ` when GUI isactive or ~ when Shift is active.</source>
        <translation>通常はEscですが、ShiftかGUIキーと同時押しするとE/Jの動作をします。</translation>
    </message>
    <message id="core.behaviors.keyPress.help">
        <source>The key press behavior sends standard keycodes on press/release.</source>
        <translation>最も一般的なキー動作です。
押下/離すときに標準のキーコードを送信します。</translation>
    </message>
    <message id="core.behaviors.keyRepeat.help">
        <source>The key repeat behavior when triggered will send whatever keycode was last sent/triggered.</source>
        <translation>最後に送信/トリガーされたキーコードを送信します。</translation>
    </message>
    <message id="core.behaviors.keyRepeat.tooltip">
        <source>Repeats last key pressed.</source>
        <translation>最後に送信/トリガーされたキーコードを送信します。</translation>
    </message>
    <message id="core.behaviors.keyToggle.help">
        <source>The key toggle behavior toggles the press of a key. If the key is not currently pressed, key toggle will press it, holding it until the key toggle is pressed again or the key is released in some other way. If the key is currently pressed, key toggle will release it.

Example uses for key toggle include shift lock, or ALT-TAB window switching without holding down the ALT modifier.</source>
        <translation>キーの押下を切り替えます。
・キーが現在押されていない場合→キーを押下します。キートグルが再度押されるか、他の方法でキーが離されるまでキーを押し続けます。
・キーが押されている場合→キーを離します。</translation>
    </message>
    <message id="core.behaviors.keyToggle.tooltip">
        <source>Toggles key press %1 .</source>
        <translation>%1 のキーの押下を切り替えます。</translation>
    </message>
    <message id="core.behaviors.layerTap.help">
        <source>The layer tap behavior enables a layer when a key is held, and outputs a keypress when the key is only tapped for a short time.</source>
        <translation>キーが押されているときにレイヤーを有効にし、キーが短時間だけタップされているときにキー押下を出力します。</translation>
    </message>
    <message id="core.behaviors.layerTap.tooltip">
        <source>%1 on tap, swich to layer %2 while held.</source>
        <translation>%1 が押下時にはレイヤー( %2 )が有効になり、短時間のタップ時にはキーが送信されます。</translation>
    </message>
    <message id="core.behaviors.macro.help">
        <source>The macro behavior allows configuring a list of other behaviors to invoke when the macro is pressed and/or released.</source>
        <translation>マクロを実行します。
マクロの設定はMacroタブから行います。</translation>
    </message>
    <message id="core.behaviors.macro.tooltip">
        <source>Execute macro %1 .</source>
        <translation>マクロ( %1 )を実行します。</translation>
    </message>
    <message id="core.behaviors.modTap.help">
        <source>The mod tap behavior sends a different keypress, depending on whether it's held or tapped.

* If you hold the key for longer than 200ms, the first keycode ('mod') is sent.
* If you tap the key (release before 200ms), the second keycode ('tap') is sent.

If you press another key within the 200ms, the 'mod' behavior is also activated.</source>
        <translation>短押しと長押しで異なるキーコードを割り当てることができます。</translation>
    </message>
    <message id="core.behaviors.modTap.tooltip">
        <source>%1 while held, %2 when tap.</source>
        <translation>長押しで %1 、タップで %2 を送信します。</translation>
    </message>
    <message id="core.behaviors.momentaryLayer.help">
        <source>The momentary layer behavior enables a layer while a certain key is pressed. Immediately upon activation of the key, the layer is enabled, and immediately upon release of the key, the layer is disabled again.</source>
        <translation>キーが押されている間、レイヤーを有効にします。</translation>
    </message>
    <message id="core.behaviors.momentaryLayer.tooltip">
        <source>Turn on layer %1 while held.</source>
        <translation>長押し中はレイヤー( %1 )を有効にします。</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.help">
        <source>Mouse emulation behaviors send mouse events.</source>
        <translation>マウス エミュレーション動作は、マウス イベントを送信します。</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.leftClick">
        <source>Mouse emulation - left click</source>
        <translation>マウスエミュレーション - 左クリック</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.rightClick">
        <source>Mouse emulation - right click</source>
        <translation>マウスエミュレーション - 右クリック</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.middleClick">
        <source>Mouse emulation - middle click</source>
        <translation>マウスエミュレーション - 中クリック</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.mb4">
        <source>Mouse emulation - 'back' actions in most applications</source>
        <translation>マウスエミュレーション - ほとんどのアプリケーションでの「戻る」アクション</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.mb5">
        <source>Mouse emulation - 'forward' actions in most applications</source>
        <translation>マウスエミュレーション - ほとんどのアプリケーションで「進む」アクション</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.leftClick">
        <source>Mouse left click</source>
        <translation>マウスの左クリック</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.rightClick">
        <source>Mouse right click</source>
        <translation>マウスの右クリック</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.middleClick">
        <source>Mouse middle click</source>
        <translation>マウスの中クリック</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.mb4">
        <source>Mouse Button 4 ('back' actions in most applications)</source>
        <translation>マウスボタン4(ほとんどのアプリケーションで「戻る」アクション)</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.mb5">
        <source>Mouse Button 5 ('forward' actions in most applications)</source>
        <translation>マウスボタン5(ほとんどのアプリケーションで「進む」アクション)</translation>
    </message>
    <message id="core.behaviors.none.help">
        <source>The none behavior simply swallows and stops key position presses/releases, so they will not be passed down to the next active layer in the stack.</source>
        <translation>何もしません。</translation>
    </message>
    <message id="core.behaviors.none.tooltip">
        <source>Do nothing.</source>
        <translation>何もしません。</translation>
    </message>
    <message id="core.behaviors.outputs.help">
        <source>The output behavior allows selecting whether keyboard output is sent to the USB or bluetooth connection when both are connected.
This allows connecting a keyboard to USB for power but outputting to a different device over bluetooth.</source>
        <translation>出力動作では、キーボード出力をUSB接続またはBluetooth接続のどちらに送信するかを選択できます。
これにより、キーボードをUSBに接続して電源を入れながら、Bluetooth経由で別のデバイスに出力することができます。</translation>
    </message>
    <message id="core.behaviors.outputs.command.help.toggle">
        <source>Toggle between USB and BLE.</source>
        <translation>USBとBLEを切り替えます。</translation>
    </message>
    <message id="core.behaviors.outputs.command.help.usb">
        <source>Prefer sending to USB.</source>
        <translation>USBへの送信を優先します。</translation>
    </message>
    <message id="core.behaviors.outputs.command.help.ble">
        <source>Prefer sending to the current bluetooth profile.</source>
        <translation>現在のBluetoothプロファイルへの送信を優先します。</translation>
    </message>
    <message id="core.behaviors.outputs.command.tooltip.toggle">
        <source>Toggle between USB and BLE.</source>
        <translation>USBとBLEを切り替えます。</translation>
    </message>
    <message id="core.behaviors.outputs.command.tooltip.usb">
        <source>Prefer sending to USB.</source>
        <translation>USBへの送信を優先します。</translation>
    </message>
    <message id="core.behaviors.outputs.command.tooltip.ble">
        <source>Prefer sending to the current bluetooth profile.</source>
        <translation>現在のBluetoothプロファイルへの送信を優先します。</translation>
    </message>
    <message id="core.behaviors.toLayer.help">
        <source>The to layer behavior enables a layer and disables all other layers except the default layer.</source>
        <translation>レイヤーを有効にし、デフォルトレイヤーを除く他のすべてのレイヤーを無効にします。</translation>
    </message>
    <message id="core.behaviors.toLayer.tooltip">
        <source>Turn on layer %1 when pressed.</source>
        <translation>レイヤー( %1 )を有効にし、デフォルトレイヤーを除く他のすべてのレイヤーを無効にします。</translation>
    </message>
    <message id="core.behaviors.toggleLayer.help">
        <source>The toggle layer behavior enables a layer until the layer is manually disabled.</source>
        <translation>レイヤーの有効/無効を切り替えます。</translation>
    </message>
    <message id="core.behaviors.toggleLayer.tooltip">
        <source>Toggle layer %1 on/off.</source>
        <translation>レイヤー( %1 )の有効/無効を切り替えます。</translation>
    </message>
    <message id="core.behaviors.transparent.help">
        <source>The transparent behavior simply ignores key position presses/releases, so they will be passed down to the next active layer in the stack.</source>
        <translation>直前までいたレイヤーの同じ位置を参照します。</translation>
    </message>
    <message id="core.behaviors.transparent.tooltip">
        <source>Use the next non-transparent key.</source>
        <translation>直前までいたレイヤーの同じ位置を参照します。</translation>
    </message>
    <message id="rootNavigationPage.panel.home.title">
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message id="rootNavigationPage.panel.keymap.title">
        <source>Keymap</source>
        <translation>キーマップ</translation>
    </message>
    <message id="rootNavigationPage.panel.deviceConfig.title">
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message id="rootNavigationPage.panel.settings.title">
        <source>Application Settings</source>
        <translation>アプリケーション設定</translation>
    </message>
    <message id="configLoadPage.button.loadFromFile">
        <source>Load from a backup file</source>
        <translation>バックアップファイルから読み込む</translation>
    </message>
    <message id="configLoadPage.button.loadFromKeyboard">
        <source>Load from a keyboard</source>
        <translation>キーボードから読み込む</translation>
    </message>
    <message id="configLoadPage.button.history">
        <source>History of backups…</source>
        <translation>バックアップの履歴…</translation>
    </message>
    <message id="configLoadPage.onlineStatus">
        <source>Connecting keyboard</source>
        <translation>接続中のキーボード</translation>
    </message>
    <message id="configLoadPage.warn.noRightUnit">
        <source>The right unit is not connected.</source>
        <translation>右ユニットが接続されていません。</translation>
    </message>
    <message id="configLoadPage.warn.differVersion">
        <source>The firmware versions between the units are different.
Please update the firmware.</source>
        <translation>ユニット間のファームウェアバージョンが異なります。
ファームウェアをアップデートしてください。</translation>
    </message>
    <message id="configLoadPage.unitVersion">
        <source>The firmware version of the %1 unit is %2 .</source>
        <translation>%1ユニットのファームウェアのバージョンは %2 です。</translation>
    </message>
    <message id="unitTile.version">
        <source>Firmware %1</source>
        <translation>ファーム %1</translation>
    </message>
    <message id="keymapCommandBar.upload.button">
        <source>Upload</source>
        <translation>書込</translation>
    </message>
    <message id="keymapCommandBar.upload.tooltip">
        <source>Upload the keymap to the keyboard.</source>
        <translation>編集中のキーマップをキーボードに書き込みます。</translation>
    </message>
    <message id="keymapCommandBar.download.button">
        <source>Download</source>
        <translation>読込</translation>
    </message>
    <message id="keymapCommandBar.download.tooltip">
        <source>Download the keymap from the keyboard.</source>
        <translation>接続中のキーボードのキーマップを読み込みます。</translation>
    </message>
    <message id="keymapCommandBar.undo.button">
        <source>Undo</source>
        <translation>取り消し</translation>
    </message>
    <message id="keymapCommandBar.undo.tooltip.perTab">
        <source>Undo the last change on this tab (Ctrl+Z).</source>
        <translation>このタブでのひとつ前の変更を取り消します（Ctrl+Z）。</translation>
    </message>
    <message id="keymapCommandBar.redo.button">
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message id="keymapCommandBar.redo.tooltip">
        <source>Redo the last undone change on this tab (Ctrl+Shift+Z or Ctrl+Y).</source>
        <translation>このタブで取り消した変更をやり直します（Ctrl+Shift+Z または Ctrl+Y）。</translation>
    </message>
    <message id="keymapCommandBar.clear.button">
        <source>Discard</source>
        <translation>全て破棄</translation>
    </message>
    <message id="keymapCommandBar.clear.tooltip">
        <source>Discard all changes.</source>
        <translation>編集中のキーマップを全て破棄します。</translation>
    </message>
    <message id="keymapCommandBar.reset.button">
        <source>Manufacture Reset</source>
        <translation>初期値に戻す</translation>
    </message>
    <message id="keymapCommandBar.reset.tooltip">
        <source>Reset to the default keymap.</source>
        <translation>初期出荷時のキーマップに戻します。</translation>
    </message>
    <message id="keymapCommandBar.dialog.button">
        <source>Manufacture Reset</source>
        <translation>初期値に戻す</translation>
    </message>
    <message id="keymapCommandBar.dialog.content">
        <source>Reset the keymap of the currently connected keyboard to the initial factory defaults.</source>
        <translation>接続中のキーボードのキーマップを初期出荷時の初期値に戻します。編集中の状態は失われます。よろしいですか？</translation>
    </message>
    <message id="macroIndexSelectView.tooltip">
        <source>Edit macro %1 .</source>
        <translation>%1 番目のマクロを編集します。</translation>
    </message>
    <message id="macroIndexSelectView.accessibleName">
        <source>Macro %1</source>
        <translation>マクロ %1</translation>
    </message>
    <message id="macroIndexSelectView.listName">
        <source>Macros</source>
        <translation>マクロ</translation>
    </message>
    <message id="macroEditorView.add.button">
        <source>Add Key</source>
        <translation>空のキーを追加</translation>
    </message>
    <message id="macroEditorView.add.tooltip">
        <source>Add an empty Key Press.</source>
        <translation>空のKey Pressを追加します。</translation>
    </message>
    <message id="macroEditorView.stringSequence.button">
        <source>Add String Sequence</source>
        <translation>文字列から追加</translation>
    </message>
    <message id="macroEditorView.stringSequence.tooltip">
        <source>Sets a macro from an input string.</source>
        <translation>入力された文字列からマクロを設定します。</translation>
    </message>
    <message id="macroEditorView.settings.button">
        <source>Settings</source>
        <translation>動作設定</translation>
    </message>
    <message id="macroEditorView.settings.tooltip">
        <source>Set the wait time and tap time.</source>
        <translation>ウェイト時間やタップ時間の設定を行います。</translation>
    </message>
    <message id="editMacroString2bindingsDialog.label">
        <source>Create Key Press assignment list from string</source>
        <translation>文字列からKey Pressの割り当てリストを作成</translation>
    </message>
    <message id="editMacroString2bindingsDialog.placeholder">
        <source>Type a message...</source>
        <translation>文字列を入力してください...</translation>
    </message>
    <message id="editMacroString2bindingsDialog.button.insert">
        <source>Insert to macro</source>
        <translation>マクロに挿入する</translation>
    </message>
    <message id="editMacroString2bindingsDialog.truncated">
        <source>Only the first %1 of these %2 key presses will be added: a macro holds at most %3 steps.</source>
        <translation>マクロに登録できるのは最大%3個までのため、この%2個のキー入力のうち最初の%1個だけが追加されます。</translation>
    </message>
    <message id="editMacroString2bindingsDialog.untypable">
        <source>Left out, as the %1 keyboard layout cannot type them: %2</source>
        <translation>%1 キーボード配列では入力できないため、次の文字は含まれません: %2</translation>
    </message>
    <message id="editMacroConfigDialog.title">
        <source>Macro Settings #%1</source>
        <translation>マクロ設定 #%1</translation>
    </message>
    <message id="editMacroConfigDialog.defaultButton.label">
        <source>Set default values</source>
        <translation>デフォルト値を設定</translation>
    </message>
    <message id="editMacroConfigDialog.waitTime.title">
        <source>Wait Time</source>
        <translation>ウェイト時間</translation>
    </message>
    <message id="editMacroConfigDialog.waitTime.description">
        <source>Set the delay time between key actions.</source>
        <translation>キー動作間の遅延時間を設定します。</translation>
    </message>
    <message id="editMacroConfigDialog.waitTime.details">
        <source>Can be set between %1 ms and %2 ms.</source>
        <translation>%1 ミリ秒から %2 ミリ秒の間で設定可能です。</translation>
    </message>
    <message id="editMacroConfigDialog.waitTime.label">
        <source>Wait time (milliseconds)</source>
        <translation>ウェイト時間（ミリ秒）</translation>
    </message>
    <message id="editMacroConfigDialog.tapTime.title">
        <source>Tap Time</source>
        <translation>タップ時間</translation>
    </message>
    <message id="editMacroConfigDialog.tapTime.description">
        <source>Set the tap time for key actions.</source>
        <translation>キー動作のタップ時間を設定します。</translation>
    </message>
    <message id="editMacroConfigDialog.tapTime.details">
        <source>Can be set between %1 ms and %2 ms.</source>
        <translation>%1 ミリ秒から %2 ミリ秒の間で設定可能です。</translation>
    </message>
    <message id="editMacroConfigDialog.tapTime.label">
        <source>Tap time (milliseconds)</source>
        <translation>タップ時間（ミリ秒）</translation>
    </message>
    <message id="layerIndexSelectView.tooltip">
        <source>Edit layer %1 .</source>
        <translation>%1 番目のレイヤー編集します。</translation>
    </message>
    <message id="layerIndexSelectView.namedTooltip">
        <source>Edit layer %1: %2</source>
        <translation>レイヤー %1「%2」を編集します。</translation>
    </message>
    <message id="layerNames.title">
        <source>Layer %1: %2</source>
        <translation>レイヤー %1: %2</translation>
    </message>
    <message id="layerIndexSelectView.listName">
        <source>Layers</source>
        <translation>レイヤー</translation>
    </message>
    <message id="editDialog.title">
        <source>Key Action</source>
        <translation>キー動作設定</translation>
    </message>
    <message id="editDialog.undefinedWarning">
        <source>Please set the key action.</source>
        <translation>キー動作を設定してください。</translation>
    </message>
    <message id="deviceConfigCommandBar.upload.button">
        <source>Upload</source>
        <translation>書込</translation>
    </message>
    <message id="deviceConfigCommandBar.upload.tooltip">
        <source>Upload the settings to the keyboard.</source>
        <translation>編集中のデバイス設定をキーボードに書き込みます。</translation>
    </message>
    <message id="deviceConfigCommandBar.download.button">
        <source>Download</source>
        <translation>読込</translation>
    </message>
    <message id="deviceConfigCommandBar.download.tooltip">
        <source>Download the settings from the keyboard.</source>
        <translation>接続中のキーボードのデバイス設定を読み込みます。</translation>
    </message>
    <message id="deviceConfigCommandBar.clear.button">
        <source>Discard</source>
        <translation>全て破棄</translation>
    </message>
    <message id="deviceConfigCommandBar.clear.tooltip">
        <source>Discard all changes.</source>
        <translation>編集中のデバイス設定を全て破棄します。</translation>
    </message>
    <message id="deviceConfigCommandBar.reset.button">
        <source>Manufacture Reset</source>
        <translation>初期値に戻す</translation>
    </message>
    <message id="deviceConfigCommandBar.reset.tooltip">
        <source>Reset to the default device settings.</source>
        <translation>初期出荷時のデバイス設定に戻します。</translation>
    </message>
    <message id="deviceConfigCommandBar.dialog.button">
        <source>Manufacture Reset</source>
        <translation>初期値に戻す</translation>
    </message>
    <message id="deviceConfigCommandBar.dialog.content">
        <source>Reset the device settings of the currently connected keyboard to the initial factory defaults.</source>
        <translation>接続中のキーボードのデバイス設定を初期出荷時の初期値に戻します。編集中の状態は失われます。よろしいですか？</translation>
    </message>
    <message id="settingsSectionBattery.title">
        <source>Battery</source>
        <translation>バッテリー</translation>
    </message>
    <message id="settingsIdle.title">
        <source>Idle</source>
        <translation>アイドル設定</translation>
    </message>
    <message id="settingsIdle.description">
        <source>The feature that the keyboard enters the idle state after a certain period of inactivity.
In the idle state, the LED brightness is reduced to save battery power.</source>
        <translation>一定時間無操作でキーボードがアイドル状態に入る機能
アイドル状態時はLEDの輝度を下げ、バッテリー消費を節約します。</translation>
    </message>
    <message id="settingsIdle.label">
        <source>Idle time (seconds)</source>
        <translation>アイドル時間（秒）</translation>
    </message>
    <message id="settingsSleep.title">
        <source>Sleep</source>
        <translation>スリープ機能</translation>
    </message>
    <message id="settingsSleep.description">
        <source>The feature that the keyboard enters the sleep state after a certain period of inactivity.
You can wake up from the sleep state by pressing a key.</source>
        <translation>一定時間無操作でキーボードがスリープ状態に入る機能
スリープ状態からはキー押下で復帰します。</translation>
    </message>
    <message id="settingsSleep.label">
        <source>Sleep time (seconds)</source>
        <translation>スリープ時間（秒）</translation>
    </message>
    <message id="settingsAutoSleep.title">
        <source>Auto sleep on host shutdown</source>
        <translation>ホストシャットダウン時の自動スリープ機能</translation>
    </message>
    <message id="settingsAutoSleep.description">
        <source>The feature that automatically sleeps according to the host shutdown.
After a certain period of time has elapsed (3 minutes for the left unit, 30 seconds for the right unit) after the Bluetooth connection is disconnected, the keyboard will automatically sleep.
This feature will be forcibly turned on regardless of the above sleep function after firmware version v1.2.3.</source>
        <translation>ホストのシャットダウンに合わせて自動スリープする機能
Bluetooth接続が切れて一定時間経過後(左ユニット3分後、右ユニットはその30秒後)に自動スリープします。
この機能はファームウェアのバージョンv1.2.3以降、上記スリープ機能とは関係なく、強制的にオンになります。</translation>
    </message>
    <message id="settingsAppKeyboard.title">
        <source>Keyboard</source>
        <translation>キーボード</translation>
    </message>
    <message id="settingsAppKeyboard.layout.title">
        <source>Keyboard Layout</source>
        <translation>キーボード配列</translation>
    </message>
    <message id="settingsAppKeyboard.layout.other">
        <source>Other layout…</source>
        <translation>その他の配列…</translation>
    </message>
    <message id="settingsAppKeyboard.layout.listTitle">
        <source>Keyboard layouts of this computer</source>
        <translation>このコンピューターのキーボード配列</translation>
    </message>
    <message id="settingsAppKeyboard.layout.search">
        <source>Search by name or language...</source>
        <translation>名前または言語で検索...</translation>
    </message>
    <message id="settingsAppKeyboard.layout.description">
        <source>Set the key symbol notation for each country language.
This setting only affects the notation on the tool. The key codes sent to the host will not change.</source>
        <translation>キーのシンボル表記を各国言語向けに設定します。
この設定はツール上の表記のみに影響します。ホストに送信されるキーコードは変わりません。</translation>
    </message>
    <message id="settingsAppKeyboard.platform.title">
        <source>Key Notation</source>
        <translation>キー表記</translation>
    </message>
    <message id="settingsAppKeyboard.platform.description">
        <source>Set the key symbol notation for Windows/macOS.
This setting only affects the notation on the tool. The key codes sent to the host will not change.</source>
        <translation>キーのシンボル表記をWindows/macOS用に設定します。
この設定はツール上の表記のみに影響します。ホストに送信されるキーコードは変わりません。</translation>
    </message>
    <message id="settingsTheme.title">
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message id="settingsTheme.colorMode.title">
        <source>Color Mode</source>
        <translation>カラーモード</translation>
    </message>
    <message id="settingsTheme.accentColor.title">
        <source>Accent Color</source>
        <translation>アクセントカラー</translation>
    </message>
    <message id="themeMode.system">
        <source>System</source>
        <translation>システムのテーマに合わせる</translation>
    </message>
    <message id="themeMode.light">
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message id="themeMode.dark">
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message id="accentColorMode.system">
        <source>System</source>
        <translation>システムのカラーに合わせる</translation>
    </message>
    <message id="accentColorMode.manual">
        <source>User Setting</source>
        <translation>ユーザー設定</translation>
    </message>
    <message id="settingsApplication.title">
        <source>Application</source>
        <translation>アプリケーション</translation>
    </message>
    <message id="settingsApplication.locale.title">
        <source>Locale</source>
        <translation>ロケール</translation>
    </message>
    <message id="applicationInfomation.title">
        <source>Application Information</source>
        <translation>アプリケーションに関する情報</translation>
    </message>
    <message id="applicationInfomation.version.title">
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message id="applicationInfomation.license.title">
        <source>Licenses</source>
        <translation>ライセンス</translation>
    </message>
    <message id="globalActionMenu.file.label">
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message id="globalActionMenu.save.label">
        <source>Save</source>
        <translation>ファイルに保存</translation>
    </message>
    <message id="globalActionMenu.save.tooltip">
        <source>Save all settings being edited to a file.</source>
        <translation>編集中の全ての設定をファイルに保存します。</translation>
    </message>
    <message id="globalActionMenu.open.label">
        <source>Open</source>
        <translation>ファイルを開く</translation>
    </message>
    <message id="globalActionMenu.open.tooltip">
        <source>Restore all settings from a saved file.</source>
        <translation>保存したファイルから全ての設定を復元します。</translation>
    </message>
    <message id="globalActionMenu.history.label">
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message id="globalActionMenu.history.tooltip">
        <source>Open one of the backups saved before each upload and reset.</source>
        <translation>アップロードとリセットの前に保存したバックアップを開きます。</translation>
    </message>
    <message id="globalActionMenu.keyboard.label">
        <source>Keyboard</source>
        <translation>キーボード</translation>
    </message>
    <message id="globalActionMenu.keyboard.upload.label">
        <source>Upload All</source>
        <translation>全て書き込み</translation>
    </message>
    <message id="globalActionMenu.keyboard.upload.tooltip">
        <source>Upload all settings being edited to the keyboard.</source>
        <translation>編集中の全ての設定をキーボードに書き込みます。</translation>
    </message>
    <message id="globalActionMenu.keyboard.upload.dialog.button">
        <source>Upload All</source>
        <translation>全て書き込み</translation>
    </message>
    <message id="globalActionMenu.keyboard.upload.dialog.content">
        <source>Upload all settings being edited to the connected keyboard.</source>
        <translation>編集中の全ての設定を接続中のキーボードに書き込みます。よろしいですか？</translation>
    </message>
    <message id="globalActionMenu.keyboard.download.label">
        <source>Download All</source>
        <translation>全て読み込み</translation>
    </message>
    <message id="globalActionMenu.keyboard.download.tooltip">
        <source>Download all settings from the keyboard.</source>
        <translation>キーボードから全ての設定を読み込みます。</translation>
    </message>
    <message id="globalActionMenu.keyboard.download.dialog.button">
        <source>Download All</source>
        <translation>全て読み込み</translation>
    </message>
    <message id="globalActionMenu.keyboard.download.dialog.content">
        <source>Download all settings from the connected keyboard.</source>
        <translation>接続中のキーボードから全ての設定を読み込みます。編集中の状態は失われます。よろしいですか？</translation>
    </message>
    <message id="globalActionMenu.keyboard.reset.label">
        <source>Reset All</source>
        <translation>全て初期値に戻す</translation>
    </message>
    <message id="globalActionMenu.keyboard.reset.tooltip">
        <source>Reset all settings of the keyboard to the initial factory defaults.</source>
        <translation>キーボードの全ての設定を初期出荷時の初期値に戻します。</translation>
    </message>
    <message id="globalActionMenu.keyboard.reset.dialog.button">
        <source>Reset All</source>
        <translation>全て初期値に戻す</translation>
    </message>
    <message id="globalActionMenu.keyboard.reset.dialog.content">
        <source>Reset all settings of the connected keyboard to the initial factory defaults.</source>
        <translation>接続中のキーボードの全ての設定を初期出荷時の初期値に戻します。編集中の状態は失われます。よろしいですか？</translation>
    </message>
    <message id="aboutDialog.title">
        <source>About Ruzedor Tool</source>
        <translation>Ruzedor Toolについて</translation>
    </message>
    <message id="aboutDialog.content">
        <source>release note, license, etc.</source>
        <translation>release note, license, etc.</translation>
    </message>
    <message id="shell.infoBar.success">
        <source>Success!</source>
        <translation>成功しました！</translation>
    </message>
    <message id="shell.document.notOpened.title">
        <source>No application could open the document</source>
        <translation>ドキュメントを開けるアプリケーションがありません</translation>
    </message>
    <message id="shell.document.notOpened.content">
        <source>You can open it yourself: %1</source>
        <translation>次の場所から直接開いてください: %1</translation>
    </message>
    <message id="shell.close">
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message id="shell.busy.progress">
        <source>%1 of %2 commands</source>
        <translation>%1 / %2 コマンド</translation>
    </message>
    <message id="shell.startup.initializing">
        <source>init applicaiton ...</source>
        <translation>アプリケーションを初期化しています ...</translation>
    </message>
    <message id="shell.startup.retry">
        <source>Retry</source>
        <translation>再試行</translation>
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
        <translation>取り消し</translation>
    </message>
    <message id="shell.window.close">
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message id="shell.globalMenu.button">
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message id="shell.virtualKeyboard.title">
        <source>Ruzedor Tool - virtual keyboard (%1)</source>
        <translation>Ruzedor Tool - 仮想キーボード (%1)</translation>
    </message>
    <message id="configLoadPage.title">
        <source>RUZEDOR TOOL</source>
        <translation>RUZEDOR TOOL</translation>
    </message>
    <message id="configLoadPage.refresh.tooltip">
        <source>Refresh</source>
        <translation>再読み込み</translation>
    </message>
    <message id="deviceConfigPage.title">
        <source>DEVICE CONFIG</source>
        <translation>デバイス設定</translation>
    </message>
    <message id="settingsPage.title">
        <source>APPLICATION SETTINGS</source>
        <translation>アプリケーション設定</translation>
    </message>
    <message id="settingsTheme.accentColor.swatch">
        <source>Accent color in use</source>
        <translation>使用中のアクセントカラー</translation>
    </message>
    <message id="accentColor.yellow">
        <source>Yellow</source>
        <translation>イエロー</translation>
    </message>
    <message id="accentColor.orange">
        <source>Orange</source>
        <translation>オレンジ</translation>
    </message>
    <message id="accentColor.red">
        <source>Red</source>
        <translation>レッド</translation>
    </message>
    <message id="accentColor.magenta">
        <source>Magenta</source>
        <translation>マゼンタ</translation>
    </message>
    <message id="accentColor.purple">
        <source>Purple</source>
        <translation>パープル</translation>
    </message>
    <message id="accentColor.blue">
        <source>Blue</source>
        <translation>ブルー</translation>
    </message>
    <message id="accentColor.teal">
        <source>Teal</source>
        <translation>ティール</translation>
    </message>
    <message id="accentColor.green">
        <source>Green</source>
        <translation>グリーン</translation>
    </message>
    <message id="licensesPage.component">
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message id="keymapPage.title">
        <source>KEYMAP</source>
        <translation>キーマップ</translation>
    </message>
    <message id="keymapPage.tab.layer">
        <source>LAYER</source>
        <translation>レイヤー</translation>
    </message>
    <message id="keymapPage.tab.macro">
        <source>MACRO</source>
        <translation>マクロ</translation>
    </message>
    <message id="keyPalette.category.iso">
        <source>ISO/JIS</source>
        <translation>ISO/JIS</translation>
    </message>
    <message id="keyPalette.category.quantum">
        <source>Quantum</source>
        <translation>クォンタム</translation>
    </message>
    <message id="keyPalette.category.keyboard">
        <source>Keyboard</source>
        <translation>キーボード</translation>
    </message>
    <message id="keyPressCapture.prompt">
        <source>Press a key…</source>
        <translation>キーを押してください…</translation>
    </message>
    <message id="keyPressCapture.button">
        <source>Press a key</source>
        <translation>キーを押して選択</translation>
    </message>
    <message id="keyPressCapture.button.tooltip">
        <source>Press a key on your keyboard to pick it (%1)</source>
        <translation>キーボードのキーを押して選択します (%1)</translation>
    </message>
    <message id="keyPressCapture.unmapped">
        <source>No key code for this key</source>
        <translation>このキーに対応するキーコードがありません</translation>
    </message>
    <message id="autoAdvanceBar.button">
        <source>Bind by typing</source>
        <translation>入力して割り当て</translation>
    </message>
    <message id="autoAdvanceBar.button.tooltip">
        <source>Press keys on your keyboard to bind them to the keys of the picture in turn, from the focused key on (%1)</source>
        <translation>キーボードのキーを押すと、フォーカスのあるキーから順に図のキーへ割り当てます (%1)</translation>
    </message>
    <message id="autoAdvanceBar.hint">
        <source>Press keys to bind them to the keys in turn; Esc to stop</source>
        <translation>キーを押すと順に割り当てます。Esc で終了</translation>
    </message>
    <message id="parameterEditors.keyCode.title">
        <source>Key code</source>
        <translation>キーコード</translation>
    </message>
    <message id="parameterEditors.keyCode.placeholder">
        <source>Type a Keycode</source>
        <translation>キーコードを入力</translation>
    </message>
    <message id="parameterEditors.modKey.title">
        <source>Mod Keycode</source>
        <translation>モッドキーコード</translation>
    </message>
    <message id="parameterEditors.modKey.placeholder">
        <source>Type a Mod Keycode</source>
        <translation>モッドキーコードを入力</translation>
    </message>
    <message id="parameterEditors.tapKey.title">
        <source>Tap Keycode</source>
        <translation>タップキーコード</translation>
    </message>
    <message id="parameterEditors.tapKey.placeholder">
        <source>Type a Tap Keycode</source>
        <translation>タップキーコードを入力</translation>
    </message>
    <message id="parameterEditors.layer.title">
        <source>Layer</source>
        <translation>レイヤー</translation>
    </message>
    <message id="parameterEditors.layer.placeholder">
        <source>Select layer number</source>
        <translation>レイヤー番号を選択</translation>
    </message>
    <message id="parameterEditors.macro.title">
        <source>Macro</source>
        <translation>マクロ</translation>
    </message>
    <message id="parameterEditors.macro.placeholder">
        <source>Select macro number</source>
        <translation>マクロ番号を選択</translation>
    </message>
    <message id="parameterEditors.command.title">
        <source>Command</source>
        <translation>コマンド</translation>
    </message>
    <message id="parameterEditors.profile.title">
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message id="parameterEditors.profile.placeholder">
        <source>Select profile number</source>
        <translation>プロファイル番号を選択</translation>
    </message>
    <message id="modifierSelector.title">
        <source>Select Modifiers</source>
        <translation>モディファイアを選択</translation>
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
        <translation>表示言語</translation>
    </message>
    <message id="settingsTheme.language.system">
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message id="keymapCommandBar.compare.button">
        <source>Compare with file…</source>
        <translation>ファイルと比較…</translation>
    </message>
    <message id="keymapCommandBar.compare.tooltip">
        <source>Mark the keys that differ from a configuration file.</source>
        <translation>設定ファイルと異なるキーを示します。</translation>
    </message>
    <message id="keymapCommandBar.dismissComparison.button">
        <source>Dismiss comparison</source>
        <translation>比較を閉じる</translation>
    </message>
    <message id="keymapCommandBar.dismissComparison.tooltip">
        <source>Stop marking the keys that differ from the file.</source>
        <translation>ファイルと異なるキーの表示をやめます。</translation>
    </message>
    <message id="editDialog.otherPlaces.none">
        <source>Not used on other keys</source>
        <translation>ほかのキーでは使われていません</translation>
    </message>
    <message id="editDialog.otherPlaces.layer">
        <source>layer %1</source>
        <translation>レイヤー %1</translation>
    </message>
    <message id="editDialog.otherPlaces.layerKeys">
        <source>layer %1 (%2×)</source>
        <translation>レイヤー %1 (%2 か所)</translation>
    </message>
    <message id="editDialog.otherPlaces.separator">
        <source>, </source>
        <translation>、</translation>
    </message>
    <message id="editDialog.otherPlaces.also">
        <source>Also on %1</source>
        <translation>ほかに %1 でも使われています</translation>
    </message>
    <message id="cheatSheet.layerTitle">
        <source>Layer %1</source>
        <translation>レイヤー %1</translation>
    </message>
    <message id="cheatSheet.macrosHeading">
        <source>Macros</source>
        <translation>マクロ</translation>
    </message>
    <message id="cheatSheet.macroTitle">
        <source>Macro %1</source>
        <translation>マクロ %1</translation>
    </message>
    <message id="cheatSheet.documentTitle">
        <source>Keymap cheat sheet</source>
        <translation>キーマップ早見表</translation>
    </message>
    <message id="cheatSheet.error.format">
        <source>“%1” is not a PDF, SVG or PNG file name.</source>
        <translation>「%1」は PDF、SVG、PNG のファイル名ではありません。</translation>
    </message>
    <message id="cheatSheet.error.write">
        <source>Could not write “%1”: %2</source>
        <translation>「%1」を書き込めませんでした: %2</translation>
    </message>
    <message id="keymapCommandBar.export.button">
        <source>Export layers…</source>
        <translation>レイヤーを書き出す…</translation>
    </message>
    <message id="keymapCommandBar.export.tooltip">
        <source>Write the layers as a cheat sheet: PDF, SVG or PNG.</source>
        <translation>レイヤーを早見表として書き出します（PDF、SVG、PNG）。</translation>
    </message>
    <message id="keymapCommandBar.print.button">
        <source>Print…</source>
        <translation>印刷…</translation>
    </message>
    <message id="keymapCommandBar.print.tooltip">
        <source>Print the layers as a cheat sheet, one page per layer.</source>
        <translation>レイヤーを早見表として印刷します（1 レイヤーにつき 1 ページ）。</translation>
    </message>
    <message id="keymapCommandBar.changes.button">
        <source>What changed</source>
        <translation>変更点</translation>
    </message>
    <message id="keymapCommandBar.changes.tooltip">
        <source>Mark the keys edited but not yet uploaded, and the keys that differ from the factory keymap.</source>
        <translation>編集済みでまだアップロードしていないキーと、工場出荷時のキーマップと異なるキーに印を付けます。</translation>
    </message>
    <message id="keymapCommandBar.overview.button">
        <source>All layers</source>
        <translation>全レイヤー</translation>
    </message>
    <message id="keymapCommandBar.overview.tooltip">
        <source>Show every layer at once; pick one to edit it.</source>
        <translation>すべてのレイヤーを一度に表示します。選ぶとそのレイヤーを編集できます。</translation>
    </message>
    <message id="keymapExport.dialog.title">
        <source>Export layers</source>
        <translation>レイヤーの書き出し</translation>
    </message>
    <message id="keymapExport.dialog.content">
        <source>Write a cheat sheet of the keymap as shown, with its unsaved edits: one page per layer with the macros its keys run.</source>
        <translation>表示中のキーマップを未保存の編集も含めて早見表に書き出します。レイヤーごとに 1 ページで、そのキーが実行するマクロの内容も載せます。</translation>
    </message>
    <message id="keymapExport.dialog.export">
        <source>Export…</source>
        <translation>書き出す…</translation>
    </message>
    <message id="keymapExport.dialog.allLayers">
        <source>All layers</source>
        <translation>すべてのレイヤー</translation>
    </message>
    <message id="keymapExport.dialog.shownLayer">
        <source>Shown layer</source>
        <translation>表示中のレイヤー</translation>
    </message>
    <message id="keymapExport.dialog.darkCaps">
        <source>Dark key caps, as on screen</source>
        <translation>画面と同じ濃色のキーキャップ</translation>
    </message>
    <message id="keymapExport.dialog.blankLayers">
        <source>Blank layers too (every key transparent or none)</source>
        <translation>空のレイヤーも含める（すべてのキーが透過またはなし）</translation>
    </message>
    <message id="keymapExport.print.tab">
        <source>Cheat sheet</source>
        <translation>早見表</translation>
    </message>
    <message id="keymapExport.type.pdf">
        <source>PDF document</source>
        <translation>PDF 文書</translation>
    </message>
    <message id="keymapExport.type.svg">
        <source>SVG picture</source>
        <translation>SVG 画像</translation>
    </message>
    <message id="keymapExport.type.png">
        <source>PNG picture</source>
        <translation>PNG 画像</translation>
    </message>
    <message id="keymapExport.suggestedName">
        <source>keymap.pdf</source>
        <translation>keymap.pdf</translation>
    </message>
    <message id="keymapExport.written">
        <source>Wrote the cheat sheet to “%1”.</source>
        <translation>早見表を「%1」に書き出しました。</translation>
    </message>
    <message id="keymapExport.failed">
        <source>The cheat sheet was not written</source>
        <translation>早見表を書き出せませんでした</translation>
    </message>
    <message id="keymapExport.everyLayerBlank">
        <source>Every layer is blank: all its keys are transparent or none. Tick “Blank layers too” to write them anyway.</source>
        <translation>すべてのレイヤーが空です（どのキーも透過またはなし）。それでも書き出すには「空のレイヤーも含める」にチェックを入れてください。</translation>
    </message>
    <message id="keymapExport.printError">
        <source>The printer reported an error.</source>
        <translation>プリンターがエラーを報告しました。</translation>
    </message>
    <message id="core.error.wantedDeviceMissing">
        <source>No keyboard with the path or serial number &quot;%1&quot; is connected.</source>
        <translation>パスまたはシリアル番号が「%1」のキーボードは接続されていません。</translation>
    </message>
    <message id="cli.list.noKeyboard">
        <source>No keyboard is connected.</source>
        <translation>キーボードが接続されていません。</translation>
    </message>
    <message id="configLoadPage.keyboardInUse">
        <source>Keyboard in use: %1</source>
        <translation>使用中のキーボード: %1</translation>
    </message>
    <message id="configLoadPage.keyboardChooser.placeholder">
        <source>Several keyboards are connected: choose one</source>
        <translation>複数のキーボードが接続されています。1 台を選んでください</translation>
    </message>
    <message id="configLoadPage.keyboardChooser.accessibleName">
        <source>Keyboard to talk to</source>
        <translation>通信するキーボード</translation>
    </message>
    <message id="repairs.place.layerKey">
        <source>layer %1, key %2</source>
        <translation>レイヤー %1、キー %2</translation>
    </message>
    <message id="repairs.place.layerKeyWithLegend">
        <source>layer %1, key %2 (%3)</source>
        <translation>レイヤー %1、キー %2（%3）</translation>
    </message>
    <message id="repairs.place.macroStep">
        <source>macro %1, step %2</source>
        <translation>マクロ %1、ステップ %2</translation>
    </message>
    <message id="repairs.place.macroTapTime">
        <source>macro %1, tap time</source>
        <translation>マクロ %1、タップ時間</translation>
    </message>
    <message id="repairs.place.macroWaitTime">
        <source>macro %1, wait time</source>
        <translation>マクロ %1、待ち時間</translation>
    </message>
    <message id="repairs.place.macroLength">
        <source>macro %1, number of steps</source>
        <translation>マクロ %1、ステップ数</translation>
    </message>
    <message id="repairs.place.idleTime">
        <source>idle time</source>
        <translation>アイドル時間</translation>
    </message>
    <message id="repairs.place.sleepTime">
        <source>sleep time</source>
        <translation>スリープ時間</translation>
    </message>
    <message id="repairs.reason.unsupportedKind">
        <source>the keyboard cannot do this action here</source>
        <translation>この場所ではキーボードがこの動作を実行できません</translation>
    </message>
    <message id="repairs.reason.unknownKey">
        <source>the key code is unknown</source>
        <translation>キーコードが不明です</translation>
    </message>
    <message id="repairs.reason.noSuchLayer">
        <source>the layer does not exist</source>
        <translation>レイヤーが存在しません</translation>
    </message>
    <message id="repairs.reason.noSuchMacro">
        <source>the macro does not exist</source>
        <translation>マクロが存在しません</translation>
    </message>
    <message id="repairs.reason.noSuchProfile">
        <source>the Bluetooth profile does not exist</source>
        <translation>Bluetoothプロファイルが存在しません</translation>
    </message>
    <message id="repairs.reason.timeOutOfRange">
        <source>the time is out of range</source>
        <translation>時間が範囲外です</translation>
    </message>
    <message id="repairs.reason.tooManySteps">
        <source>a macro holds at most %1 steps</source>
        <translation>マクロに入るステップは最大 %1 個です</translation>
    </message>
    <message id="repairs.fix.unsupportedKind">
        <source>Choose another action or remove it.</source>
        <translation>別の動作を選ぶか、削除してください。</translation>
    </message>
    <message id="repairs.fix.unknownKey">
        <source>Choose a key or remove it.</source>
        <translation>キーを選ぶか、削除してください。</translation>
    </message>
    <message id="repairs.fix.noSuchLayer">
        <source>Choose a layer from 0 to %1.</source>
        <translation>0 から %1 のレイヤーを選んでください。</translation>
    </message>
    <message id="repairs.fix.noSuchMacro">
        <source>Choose a macro from 0 to %1.</source>
        <translation>0 から %1 のマクロを選んでください。</translation>
    </message>
    <message id="repairs.fix.noSuchProfile">
        <source>Choose a profile from 0 to %1.</source>
        <translation>0 から %1 のプロファイルを選んでください。</translation>
    </message>
    <message id="repairs.fix.timeOutOfRange">
        <source>Choose a time from %1 ms to %2 ms.</source>
        <translation>%1 ms から %2 ms の時間を選んでください。</translation>
    </message>
    <message id="repairs.fix.tooManySteps">
        <source>Remove steps.</source>
        <translation>ステップを削除してください。</translation>
    </message>
    <message id="repairs.line">
        <source>%1: %2 → %3: %4</source>
        <translation>%1: %2 → %3: %4</translation>
    </message>
    <message id="repairs.value.seconds">
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message id="repairs.value.milliseconds">
        <source>%1 ms</source>
        <translation>%1 ミリ秒</translation>
    </message>
    <message id="repairs.value.unknownKey">
        <source>unknown key code %1</source>
        <translation>不明なキーコード %1</translation>
    </message>
    <message id="repairs.refusedBinding">
        <source>%1 (%2): %3. %4</source>
        <translation>%1（%2）: %3。%4</translation>
    </message>
    <message id="repairs.list.accessibleName">
        <source>Repaired values</source>
        <translation>修復された値</translation>
    </message>
    <message id="repairs.infoBar.title">
        <source>Some values were repaired</source>
        <translation>一部の値を修復しました</translation>
    </message>
    <message id="repairs.infoBar.content">
        <source>What was read cannot all be written back as it is; the tool changed these values:</source>
        <translation>読み込んだ内容の一部はそのまま書き戻せないため、次の値を変更しました:</translation>
    </message>
    <message id="macroEditorView.incompleteStep.tooltip">
        <source>Incomplete step: %1. %2</source>
        <translation>未完成のステップ: %1。%2</translation>
    </message>
    <message id="repairs.upload.note" numerus="yes">
        <source>This configuration was repaired when it was read: %n value(s) will be uploaded as repaired, not as they were read.</source>
        <translation>
            <numerusform>この設定は読み込み時に修復されています。%n 個の値は読み込んだ値ではなく、修復後の値でアップロードされます。</numerusform>
        </translation>
    </message>
    <message id="core.error.writeInterrupted">
        <source>The write to the keyboard was cut off: the keyboard may now hold a half-written configuration.</source>
        <translation>キーボードへの書き込みが途中で切れました。キーボードには書きかけの設定が残っている可能性があります。</translation>
    </message>
    <message id="progress.phase.reading">
        <source>Reading the keyboard: %1 of %2 commands</source>
        <translation>キーボードを読み取り中: %1 / %2 コマンド</translation>
    </message>
    <message id="progress.phase.writing">
        <source>Writing to the keyboard: %1 of %2 commands</source>
        <translation>キーボードに書き込み中: %1 / %2 コマンド</translation>
    </message>
    <message id="progress.phase.storing">
        <source>Waiting for the keyboard to store the settings…</source>
        <translation>キーボードが設定を保存するのを待っています…</translation>
    </message>
    <message id="progress.phase.readingBack">
        <source>Reading back what the keyboard stored: %1 of %2 commands</source>
        <translation>キーボードが保存した内容を読み戻し中: %1 / %2 コマンド</translation>
    </message>
    <message id="shell.infoBar.openNotOnKeyboard.title">
        <source>The configuration is open. It is not on the keyboard yet.</source>
        <translation>設定を開きました。まだキーボードには書き込まれていません。</translation>
    </message>
    <message id="shell.infoBar.openNotOnKeyboard.content">
        <source>Upload it to write it to the keyboard.</source>
        <translation>キーボードに書き込むにはアップロードしてください。</translation>
    </message>
    <message id="interruptedWrite.title">
        <source>The keyboard may hold a half-written configuration</source>
        <translation>キーボードに書きかけの設定が残っている可能性があります</translation>
    </message>
    <message id="interruptedWrite.content.withBackup">
        <source>Connect the keyboard again, then write again, or restore the backup made before this write.</source>
        <translation>キーボードを接続し直してから、もう一度書き込むか、この書き込みの前に作成したバックアップを復元してください。</translation>
    </message>
    <message id="interruptedWrite.content.withoutBackup">
        <source>Connect the keyboard again, then write again.</source>
        <translation>キーボードを接続し直してから、もう一度書き込んでください。</translation>
    </message>
    <message id="interruptedWrite.writeAgain">
        <source>Write again</source>
        <translation>もう一度書き込む</translation>
    </message>
    <message id="interruptedWrite.restore">
        <source>Restore backup</source>
        <translation>バックアップを復元</translation>
    </message>
    <message id="interruptedWrite.later">
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message id="history.restore">
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message id="history.restore.tooltip">
        <source>Write this backup to the connected keyboard.</source>
        <translation>このバックアップを接続中のキーボードに書き込みます。</translation>
    </message>
    <message id="history.restore.dialog.content">
        <source>Write this backup to the connected keyboard? What the keyboard holds now is backed up first.</source>
        <translation>このバックアップを接続中のキーボードに書き込みますか？キーボードの現在の設定は先にバックアップされます。</translation>
    </message>
    <message id="history.compare">
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message id="history.compare.tooltip">
        <source>Show the keymap being edited against this backup.</source>
        <translation>編集中のキーマップをこのバックアップと比較して表示します。</translation>
    </message>
    <message id="upload.otherKeyboard.question">
        <source>Loaded from %1; write it to %2?</source>
        <translation>%1 から読み込んだ設定です。%2 に書き込みますか？</translation>
    </message>
    <message id="history.keyboards.tooltip">
        <source>Show the backups of one keyboard only.</source>
        <translation>1 台のキーボードのバックアップだけを表示します。</translation>
    </message>
    <message id="history.keyboards.all">
        <source>All keyboards</source>
        <translation>すべてのキーボード</translation>
    </message>
    <message id="history.keyboards.unknown">
        <source>Keyboard not recorded</source>
        <translation>記録のないキーボード</translation>
    </message>
    <message id="macroEditor.removeStep">
        <source>Remove step %1</source>
        <translation>ステップ %1 を削除</translation>
    </message>
    <message id="layersOverview.blankLayer">
        <source>%1 (blank)</source>
        <translation>%1（空）</translation>
    </message>
    <message id="layersOverview.hint">
        <source>Pick a layer to edit it. Blank layers only let presses through to the layers below.</source>
        <translation>編集するレイヤーを選んでください。空のレイヤーはキー入力を下のレイヤーへそのまま通します。</translation>
    </message>
    <message id="keyCommands.copy">
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message id="keyCommands.cut">
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message id="keyCommands.paste">
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message id="keyCommands.clear">
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message id="keyCommands.clear.tip">
        <source>Make the key transparent: the layer below decides what it does.</source>
        <translation>キーを透過にします。下のレイヤーのキーが働きます。</translation>
    </message>
    <message id="layerCommands.copyTo">
        <source>Copy layer %1 to</source>
        <translation>レイヤー %1 のコピー先</translation>
    </message>
    <message id="layerCommands.swapWith">
        <source>Swap layer %1 with</source>
        <translation>レイヤー %1 と入れ替え</translation>
    </message>
    <message id="layerCommands.layer">
        <source>Layer %1</source>
        <translation>レイヤー %1</translation>
    </message>
    <message id="layerCommands.swapQuestion.title">
        <source>Swap layers</source>
        <translation>レイヤーの入れ替え</translation>
    </message>
    <message id="layerCommands.swapQuestion.content" numerus="yes">
        <source>%n layer key(s) lead to layer %1 or %2. Retarget them to follow the swap?</source>
        <translation>
            <numerusform>レイヤー %1 または %2 に切り替えるレイヤーキーが %n 個あります。入れ替えに合わせて切り替え先を変更しますか？</numerusform>
        </translation>
    </message>
    <message id="layerCommands.swapQuestion.retarget">
        <source>Retarget</source>
        <translation>変更する</translation>
    </message>
    <message id="layerCommands.swapQuestion.keep">
        <source>Keep as they are</source>
        <translation>そのままにする</translation>
    </message>
    <message id="macroRecorder.record.tooltip">
        <source>Type keys in this window to add them as steps; Esc stops.</source>
        <translation>このウィンドウで打ったキーをステップとして追加します。Esc で終了します。</translation>
    </message>
    <message id="macroRecorder.waits">
        <source>Record waits</source>
        <translation>待ち時間も記録</translation>
    </message>
    <message id="macroRecorder.waits.tooltip">
        <source>Also add the pauses between the keys as wait times.</source>
        <translation>キーとキーの間の間隔も待ち時間として追加します。</translation>
    </message>
    <message id="macroRecorder.stop">
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message id="macroRecorder.record">
        <source>Record</source>
        <translation>記録</translation>
    </message>
    <message id="macroRecorder.full" numerus="yes">
        <source>The macro is full: recording stopped after %n step(s).</source>
        <translation>
            <numerusform>マクロがいっぱいになったため、%n ステップで記録を停止しました。</numerusform>
        </translation>
    </message>
    <message id="macroRecorder.done" numerus="yes">
        <source>Recorded %n step(s).</source>
        <translation>
            <numerusform>%n ステップを記録しました。</numerusform>
        </translation>
    </message>
    <message id="macroRecorder.recording" numerus="yes">
        <source>Recording: %n step(s). Type in this window; Esc or Stop ends it.</source>
        <translation>
            <numerusform>記録中: %n ステップ。このウィンドウで入力してください。Esc か「停止」で終了します。</numerusform>
        </translation>
    </message>
    <message id="keyTesterPage.title">
        <source>KEY TESTER</source>
        <translation>キーテスター</translation>
    </message>
    <message id="keyTesterPage.accessibleName">
        <source>Key tester</source>
        <translation>キーテスター</translation>
    </message>
    <message id="rootNavigationPage.panel.keyTester.title">
        <source>Key Tester</source>
        <translation>キーテスター</translation>
    </message>
    <message id="keyTesterPage.note">
        <source>Press keys on your keyboard while this window has the focus. The tool reads this window's key events only: nothing is captured from other programs.</source>
        <translation>このウィンドウにフォーカスがある間に、キーボードのキーを押してください。読み取るのはこのウィンドウのキーイベントだけで、他のプログラムへのキー入力は取得しません。</translation>
    </message>
    <message id="keyTesterPage.layer">
        <source>Layer</source>
        <translation>レイヤー</translation>
    </message>
    <message id="keyTesterPage.reset">
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message id="keyTesterPage.held">
        <source>%1 — held %2 ms</source>
        <translation>%1 — %2 ms 押下</translation>
    </message>
    <message id="keyTesterPage.down">
        <source>%1 — down</source>
        <translation>%1 — 押下中</translation>
    </message>
    <message id="keyTesterPage.notOnLayer">
        <source>%1 (not on this layer)</source>
        <translation>%1（このレイヤーにはありません）</translation>
    </message>
    <message id="keyTesterPage.chatter">
        <source>%1 — chatter: pressed again within %2 ms of its release</source>
        <translation>%1 — チャタリング: 離してから %2 ms 以内に再び押されました</translation>
    </message>
    <message id="keyTesterPage.count">
        <source>%1 of %2 keys seen</source>
        <translation>%2 キー中 %1 キーを確認済み</translation>
    </message>
    <message id="macroRecorder.waits.unsupported">
        <source>This keyboard's macros have no wait steps: the macro's own wait time goes between the keys.</source>
        <translation>このキーボードのマクロには待ち時間のステップがありません。キーとキーの間にはマクロ自身の待ち時間が入ります。</translation>
    </message>
    <message id="layerKey.accessible.keyNumber">
        <source>number %1</source>
        <translation>%1 番</translation>
    </message>
    <message id="layerKey.accessible.name">
        <source>Layer %1, key %2: %3</source>
        <translation>レイヤー %1、キー %2: %3</translation>
    </message>
    <message id="layerKey.accessible.edited">
        <source>edited</source>
        <translation>編集済み</translation>
    </message>
    <message id="layerKey.accessible.differs">
        <source>differs from the file</source>
        <translation>ファイルと異なる</translation>
    </message>
    <message id="layerKey.accessible.found">
        <source>found by the search</source>
        <translation>検索に一致</translation>
    </message>
    <message id="marksLegend.text">
        <source>Marks, the first that applies: %1</source>
        <translation>マーク（最初に当てはまるもの）: %1</translation>
    </message>
    <message id="layerKey.accessible.undefined">
        <source>Undefined</source>
        <translation>未定義</translation>
    </message>
    <message id="layerKey.accessible.tested">
        <source>tested</source>
        <translation>テスト済み</translation>
    </message>
    <message id="layerKey.accessible.attention">
        <source>needs attention</source>
        <translation>要確認</translation>
    </message>
    <message id="layerKey.accessible.pending">
        <source>not on the keyboard yet</source>
        <translation>キーボードに未反映</translation>
    </message>
    <message id="layerKey.accessible.customized">
        <source>differs from the factory keymap</source>
        <translation>工場出荷時のキーマップと異なる</translation>
    </message>
    <message id="layerKey.accessible.separator">
        <source>, </source>
        <translation>、</translation>
    </message>
    <message id="layerPicture.accessibleName">
        <source>Keys of layer %1</source>
        <translation>レイヤー %1 のキー</translation>
    </message>
    <message id="macroStep.accessibleName">
        <source>Step %1: %2</source>
        <translation>ステップ %1: %2</translation>
    </message>
    <message id="shell.navigation.accessibleName">
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
    <message id="searchBox.glyph">
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message id="searchBox.clear">
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message id="keyPalette.search.accessibleName">
        <source>Search the palette</source>
        <translation>パレットを検索</translation>
    </message>
    <message id="keymapEditor.tabs.accessibleName">
        <source>Keymap editor</source>
        <translation>キーマップエディター</translation>
    </message>
    <message id="keymapText.error.behavior">
        <source>unknown behavior '%1'; expected one of %2</source>
        <translation>不明な動作 '%1' です。次のいずれかを指定してください: %2</translation>
    </message>
    <message id="keymapText.error.binding">
        <source>expected a binding such as &amp;kp A, found '%1'</source>
        <translation>&amp;kp A のような割り当てが必要ですが、'%1' があります</translation>
    </message>
    <message id="keymapText.error.brace">
        <source>'}' closes no block</source>
        <translation>'}' で閉じるブロックがありません</translation>
    </message>
    <message id="keymapText.error.extraRow">
        <source>layer %1 has more rows than the keyboard's %2</source>
        <translation>レイヤー %1 の行がキーボードの %2 行より多くなっています</translation>
    </message>
    <message id="keymapText.error.form">
        <source>'%1' expects the form %2</source>
        <translation>'%1' は %2 の形で書いてください</translation>
    </message>
    <message id="keymapText.error.keyName">
        <source>unknown key name '%1'; expected a name such as A, N1, SPACE or LC(C), or a usage such as 0x070004</source>
        <translation>不明なキー名 '%1' です。A、N1、SPACE、LC(C) のような名前か、0x070004 のようなユーセージを指定してください</translation>
    </message>
    <message id="keymapText.error.keyNameClose">
        <source>unknown key name '%1'; did you mean %2?</source>
        <translation>不明なキー名 '%1' です。%2 のことですか?</translation>
    </message>
    <message id="keymapText.error.keyboard">
        <source>this file is for the keyboard '%1'; expected %2</source>
        <translation>このファイルはキーボード '%1' 用です。%2 用のファイルが必要です</translation>
    </message>
    <message id="keymapText.error.layerNumber">
        <source>this keyboard has layers 0 to %2; '%1' is not one of them</source>
        <translation>このキーボードのレイヤーは 0 から %2 までです。'%1' はありません</translation>
    </message>
    <message id="keymapText.error.macroLength">
        <source>macro %1 has more steps than the %2 the keyboard holds</source>
        <translation>マクロ %1 のステップがキーボードに保存できる %2 個を超えています</translation>
    </message>
    <message id="keymapText.error.macroNumber">
        <source>this keyboard has macros 0 to %2; '%1' is not one of them</source>
        <translation>このキーボードのマクロは 0 から %2 までです。'%1' はありません</translation>
    </message>
    <message id="keymapText.error.number">
        <source>'%1' is not a number from 0 to %2</source>
        <translation>'%1' は 0 から %2 までの数ではありません</translation>
    </message>
    <message id="keymapText.error.openQuote">
        <source>a text in quotes is not closed with '&quot;'</source>
        <translation>引用符で始まるテキストが '&quot;' で閉じられていません</translation>
    </message>
    <message id="keymapText.error.range">
        <source>'%1' is not a number from %2 to %3</source>
        <translation>'%1' は %2 から %3 までの数ではありません</translation>
    </message>
    <message id="keymapText.error.rowCount">
        <source>layer %1 has %2 rows; the keyboard has %3</source>
        <translation>レイヤー %1 は %2 行ですが、キーボードは %3 行です</translation>
    </message>
    <message id="keymapText.error.rowLength">
        <source>this row has %1 bindings; the keyboard has %2 keys in it</source>
        <translation>この行の割り当ては %1 個ですが、キーボードのこの行のキーは %2 個です</translation>
    </message>
    <message id="keymapText.error.statement">
        <source>expected 'keyboard NAME', 'layer N {', 'macro N {' or 'device {', found '%1'</source>
        <translation>'keyboard NAME'、'layer N {'、'macro N {'、'device {' のいずれかが必要ですが、'%1' があります</translation>
    </message>
    <message id="keymapText.error.twice">
        <source>%1 is written twice</source>
        <translation>%1 が二度書かれています</translation>
    </message>
    <message id="keymapText.error.unclosed">
        <source>the block opened here is not closed with '}'</source>
        <translation>ここで始まるブロックが '}' で閉じられていません</translation>
    </message>
    <message id="core.configs.keymapTextTypeGroup.label">
        <source>Keymap Text</source>
        <translation>キーマップテキスト</translation>
    </message>
    <message id="language.name">
        <source>English</source>
        <translation>日本語</translation>
    </message>
</context>
</TS>
