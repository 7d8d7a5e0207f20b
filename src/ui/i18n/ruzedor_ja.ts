<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name></name>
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
</context>
</TS>
