<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name></name>
    <message id="commandBar.more.tooltip">
        <source>More commands</source>
        <translation>명령 더 보기</translation>
    </message>
    <message id="common.widget.apply">
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message id="common.widget.cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="common.widget.on">
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message id="common.widget.off">
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message id="common.widget.yes">
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message id="common.widget.quit">
        <source>Quit</source>
        <translation>끝내기</translation>
    </message>
    <message id="common.widget.left">
        <source>left</source>
        <translation>왼쪽</translation>
    </message>
    <message id="common.widget.right">
        <source>right</source>
        <translation>오른쪽</translation>
    </message>
    <message id="common.widget.appQuit.title">
        <source>Quit</source>
        <translation>끝내기</translation>
    </message>
    <message id="common.widget.appQuit.content">
        <source>Are you sure you want to quit the application?</source>
        <translation>애플리케이션을 끝내시겠습니까?</translation>
    </message>
    <message id="common.widget.appQuitEdits.content">
        <source>These edits are neither uploaded to the keyboard nor saved to a file: %1.
Quit and lose the edits?</source>
        <translation>다음 편집 내용은 키보드에 업로드되지도, 파일에 저장되지도 않았습니다: %1.
끝내고 편집 내용을 잃으시겠습니까?</translation>
    </message>
    <message id="common.widget.appQuitEdits.button">
        <source>Quit and lose the edits</source>
        <translation>끝내고 편집 내용 버리기</translation>
    </message>
    <message id="common.widget.appQuitEdits.save">
        <source>Save…</source>
        <translation>저장…</translation>
    </message>
    <message id="common.widget.pendingPart.keymap">
        <source>keymap</source>
        <translation>키맵</translation>
    </message>
    <message id="common.widget.pendingPart.macros">
        <source>macros</source>
        <translation>매크로</translation>
    </message>
    <message id="common.widget.pendingPart.deviceConfig">
        <source>device settings</source>
        <translation>장치 설정</translation>
    </message>
    <message id="common.widget.pendingPart.separator">
        <source>, </source>
        <translation>, </translation>
    </message>
    <message id="common.widget.discardDialog.button">
        <source>Discard and reload</source>
        <translation>버리고 다시 불러오기</translation>
    </message>
    <message id="common.widget.discardDialog.content">
        <source>The state being edited will be discarded. Discard and reload?</source>
        <translation>편집 중인 상태를 버립니다. 버리고 다시 불러오시겠습니까?</translation>
    </message>
    <message id="common.widget.discardEditsDialog.what">
        <source>These edits will be discarded: %1. Discard them?</source>
        <translation>다음 편집 내용을 버립니다: %1. 버리시겠습니까?</translation>
    </message>
    <message id="common.widget.discardEditsDialog.keys" numerus="yes">
        <source>%n key(s)</source>
        <translation>
            <numerusform>키 %n개</numerusform>
        </translation>
    </message>
    <message id="common.widget.discardEditsDialog.macroSteps" numerus="yes">
        <source>%n macro step(s)</source>
        <translation>
            <numerusform>매크로 단계 %n개</numerusform>
        </translation>
    </message>
    <message id="common.widget.discardEditsDialog.macroTimes" numerus="yes">
        <source>%n macro time(s)</source>
        <translation>
            <numerusform>매크로 시간 설정 %n개</numerusform>
        </translation>
    </message>
    <message id="common.widget.discardEditsDialog.deviceSettings" numerus="yes">
        <source>%n device setting(s)</source>
        <translation>
            <numerusform>장치 설정 %n개</numerusform>
        </translation>
    </message>
    <message id="common.widget.discardEditsDialog.separator">
        <source>, </source>
        <translation>, </translation>
    </message>
    <message id="deviceConfigCommandBar.undo.button">
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message id="deviceConfigCommandBar.undo.tooltip">
        <source>Bring back the settings the last Discard dropped.</source>
        <translation>마지막 버리기로 없어진 설정을 되돌립니다.</translation>
    </message>
    <message id="backupQuestion.content">
        <source>The backup could not be made:
%1

Write to the keyboard without a backup?</source>
        <translation>백업을 만들 수 없습니다:
%1

백업 없이 키보드에 쓰시겠습니까?</translation>
    </message>
    <message id="backupQuestion.button">
        <source>Continue without backup</source>
        <translation>백업 없이 계속</translation>
    </message>
    <message id="history.title">
        <source>History</source>
        <translation>기록</translation>
    </message>
    <message id="history.hint">
        <source>What the keyboard held before each upload and reset, newest first.</source>
        <translation>업로드와 초기화 직전마다 키보드에 있던 내용입니다. 최신 항목이 위에 있습니다.</translation>
    </message>
    <message id="history.open">
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message id="history.reveal">
        <source>Reveal</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message id="history.close">
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message id="history.operation.upload">
        <source>Before upload</source>
        <translation>업로드 전</translation>
    </message>
    <message id="history.operation.reset">
        <source>Before reset</source>
        <translation>초기화 전</translation>
    </message>
    <message id="history.summary.nothingLoaded">
        <source>Nothing loaded to compare with</source>
        <translation>비교할 불러온 설정이 없음</translation>
    </message>
    <message id="history.summary.same">
        <source>Same as the loaded configuration</source>
        <translation>불러온 설정과 같음</translation>
    </message>
    <message id="history.summary.differs">
        <source>Differs from the loaded configuration: %1, %2, %3</source>
        <translation>불러온 설정과 다름: %1, %2, %3</translation>
    </message>
    <message id="history.summary.keys" numerus="yes">
        <source>%n key(s)</source>
        <translation>
            <numerusform>키 %n개</numerusform>
        </translation>
    </message>
    <message id="history.summary.macroSteps" numerus="yes">
        <source>%n macro step(s)</source>
        <translation>
            <numerusform>매크로 단계 %n개</numerusform>
        </translation>
    </message>
    <message id="history.summary.settings" numerus="yes">
        <source>%n setting(s)</source>
        <translation>
            <numerusform>설정 %n개</numerusform>
        </translation>
    </message>
    <message id="history.summary.unreadable">
        <source>Cannot be opened by this version of the tool</source>
        <translation>이 버전의 도구로는 열 수 없음</translation>
    </message>
    <message id="history.empty">
        <source>No backups yet. One is saved before each upload and reset.</source>
        <translation>아직 백업이 없습니다. 업로드와 초기화 전마다 백업이 하나씩 저장됩니다.</translation>
    </message>
    <message id="common.hyperLinkText.docsSite">
        <source>Docs</source>
        <translation>문서</translation>
    </message>
    <message id="common.hyperLinkText.releaseNote">
        <source>Release Notes</source>
        <translation>릴리스 노트</translation>
    </message>
    <message id="common.loadingMessage">
        <source>Communicating with Ruzedor. Do not disconnect the USB cable.</source>
        <translation>Ruzedor와 통신하는 중입니다. USB 케이블을 분리하지 마십시오.</translation>
    </message>
    <message id="core.configs.xTypeGroup.label">
        <source>Ruzedor Configuration File</source>
        <translation>Ruzedor 설정 파일</translation>
    </message>
    <message id="core.error.hidException">
        <source>An HID error occurred.</source>
        <translation>HID 오류가 발생했습니다.</translation>
    </message>
    <message id="core.error.timeout">
        <source>A time-out occurred while communicating with the keyboard.</source>
        <translation>키보드와 통신하는 중 시간이 초과되었습니다.</translation>
    </message>
    <message id="core.error.deviceNotFound">
        <source>Failed to read the keyboard.
Please connect the USB cable to the left unit.</source>
        <translation>키보드를 읽지 못했습니다.
USB 케이블을 왼쪽 키보드에 연결하십시오.</translation>
    </message>
    <message id="core.error.deviceBusy">
        <source>The keyboard is busy.</source>
        <translation>키보드가 사용 중입니다.</translation>
    </message>
    <message id="core.error.multipleDevices">
        <source>Multiple keyboards were found.
Please connect only the keyboard to be configured.</source>
        <translation>키보드가 여러 대 발견되었습니다.
설정할 키보드만 연결하십시오.</translation>
    </message>
    <message id="core.error.deviceOpenError">
        <source>Failed to connect to the keyboard.</source>
        <translation>키보드에 연결하지 못했습니다.</translation>
    </message>
    <message id="core.error.fileOperaronCancelled">
        <source>The file operation was canceled.</source>
        <translation>파일 작업이 취소되었습니다.</translation>
    </message>
    <message id="core.error.jsonParseError">
        <source>Unsupported JSON format.</source>
        <translation>지원하지 않는 JSON 형식입니다.</translation>
    </message>
    <message id="core.error.jsonParseError.notJson">
        <source>"%1" is not a configuration file: it is not JSON (it breaks at line %2, column %3).</source>
        <translation>"%1" 파일은 설정 파일이 아닙니다: JSON이 아닙니다(%2번째 줄, %3번째 열에서 깨짐).</translation>
    </message>
    <message id="core.error.fileVersionError">
        <source>Unsupported file version.
Please update the tool to the latest version.</source>
        <translation>지원하지 않는 파일 버전입니다.
도구를 최신 버전으로 업데이트하십시오.</translation>
    </message>
    <message id="core.error.keymapError">
        <source>Unsupported keymap configuration.</source>
        <translation>지원하지 않는 키맵 설정입니다.</translation>
    </message>
    <message id="core.error.deviceConfigError">
        <source>Unsupported device configuration.</source>
        <translation>지원하지 않는 장치 설정입니다.</translation>
    </message>
    <message id="core.error.protocolVersionError">
        <source>Communication with the keyboard is not possible.
Please update the tool to the latest version.</source>
        <translation>키보드와 통신할 수 없습니다.
도구를 최신 버전으로 업데이트하십시오.</translation>
    </message>
    <message id="core.error.notMatchedKeyboardModel">
        <source>The keyboard being edited is a different model.
Please connect the target keyboard.</source>
        <translation>편집 중인 키보드와 모델이 다릅니다.
대상 키보드를 연결하십시오.</translation>
    </message>
    <message id="core.error.unknownKeyboardModel">
        <source>Unsupported keyboard model.
Please update the tool to the latest version.</source>
        <translation>지원하지 않는 키보드 모델입니다.
도구를 최신 버전으로 업데이트하십시오.</translation>
    </message>
    <message id="core.error.unknownKeyboardSpec">
        <source>Unsupported keyboard specification.
Please update the tool to the latest version.</source>
        <translation>지원하지 않는 키보드 사양입니다.
도구를 최신 버전으로 업데이트하십시오.</translation>
    </message>
    <message id="core.error.fatal">
        <source>A fatal error occurred.</source>
        <translation>치명적인 오류가 발생했습니다.</translation>
    </message>
    <message id="core.error.storageError">
        <source>The keyboard failed to store the settings.</source>
        <translation>키보드가 설정을 저장하지 못했습니다.</translation>
    </message>
    <message id="core.error.storageError.advice">
        <source>The keyboard could not keep the settings in its memory. Unplug the USB cable and plug it in again, then write again. If it keeps failing, reset the keyboard and write the settings again.</source>
        <translation>키보드가 설정을 메모리에 보관하지 못했습니다. USB 케이블을 뽑았다가 다시 꽂은 다음 다시 쓰십시오. 계속 실패하면 키보드를 초기화하고 설정을 다시 쓰십시오.</translation>
    </message>
    <message id="core.error.rejectedResponse">
        <source>The keyboard's answer did not match the request.</source>
        <translation>키보드의 응답이 요청과 맞지 않습니다.</translation>
    </message>
    <message id="core.error.deviceNotFoundForWrite">
        <source>Failed to write to the keyboard.
Please connect the USB cable to the left unit.</source>
        <translation>키보드에 쓰지 못했습니다.
USB 케이블을 왼쪽 키보드에 연결하십시오.</translation>
    </message>
    <message id="core.error.jsonParseError.notConfiguration">
        <source>"%1" is not a configuration file: it is JSON, but holds no keyboard configuration.
(%2)</source>
        <translation>"%1" 파일은 설정 파일이 아닙니다: JSON이지만 키보드 설정이 들어 있지 않습니다.
(%2)</translation>
    </message>
    <message id="core.error.fileAccessError">
        <source>The file could not be read or written.</source>
        <translation>파일을 읽거나 쓸 수 없습니다.</translation>
    </message>
    <message id="core.error.fileAccessError.read">
        <source>"%1" could not be opened: %2</source>
        <translation>"%1" 파일을 열 수 없습니다: %2</translation>
    </message>
    <message id="core.error.fileAccessError.write">
        <source>"%1" could not be saved: %2</source>
        <translation>"%1" 파일을 저장할 수 없습니다: %2</translation>
    </message>
    <message id="core.error.backupFailed">
        <source>The backup of the keyboard's configuration could not be made, so nothing was written.</source>
        <translation>키보드 설정을 백업할 수 없어서 아무것도 쓰지 않았습니다.</translation>
    </message>
    <message id="core.error.hidrawPermissionDenied">
        <source>No permission to open the keyboard device %1.
Install the udev rule that gives the logged-in user access to it, then reconnect the keyboard:
%2</source>
        <translation>키보드 장치 %1을(를) 열 권한이 없습니다.
로그인한 사용자에게 접근 권한을 주는 udev 규칙을 설치한 다음 키보드를 다시 연결하십시오:
%2</translation>
    </message>
    <message id="core.error.hidDisconnected">
        <source>The keyboard was disconnected.</source>
        <translation>키보드 연결이 끊어졌습니다.</translation>
    </message>
    <message id="core.error.hidNoReason">
        <source>The HID library reported a failure without giving a reason.</source>
        <translation>HID 라이브러리가 이유를 알리지 않고 실패를 보고했습니다.</translation>
    </message>
    <message id="core.behaviors.bluetooth.help">
        <source>The bluetooth behavior allows management of various settings and states related to the bluetooth connection(s) between the keyboard and the host.
By default, Ruzedor supports five profiles for selecting which bonded host computer/laptop/keyboard should receive the keyboard input; many of the commands here operate on those profiles.</source>
        <translation>블루투스 동작은 키보드와 호스트 사이의 블루투스 연결과 관련된 여러 설정과 상태를 관리합니다.
Ruzedor는 기본적으로 프로필 다섯 개를 지원하며, 페어링된 컴퓨터/노트북/키보드 중 어느 것이 키보드 입력을 받을지 프로필로 고릅니다. 여기 있는 명령 대부분이 이 프로필에 작용합니다.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.clear">
        <source>Clear bond information between the keyboard and host for the selected profile.</source>
        <translation>선택한 프로필에서 키보드와 호스트 사이의 페어링 정보를 지웁니다.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.next">
        <source>Switch to the next profile, cycling through to the first one when the end is reached.</source>
        <translation>다음 프로필로 전환합니다. 끝에 도달하면 첫 프로필로 돌아갑니다.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.prev">
        <source>Switch to the previous profile, cycling through to the last one when the beginning is reached.</source>
        <translation>이전 프로필로 전환합니다. 처음에 도달하면 마지막 프로필로 돌아갑니다.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.select">
        <source>Select the 0-indexed profile by number; must include a number as an argument in the keymap to work correctly.</source>
        <translation>0부터 시작하는 번호로 프로필을 선택합니다. 제대로 동작하려면 키맵에서 번호를 인수로 지정해야 합니다.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.clearAll">
        <source>Clear bond information between the keyboard and host for all profiles.</source>
        <translation>모든 프로필에서 키보드와 호스트 사이의 페어링 정보를 지웁니다.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.help.disconnect">
        <source>Disconnect from the 0-indexed profile by number, if it's currently connected and inactive; must include a number as an argument in the keymap to work correctly.</source>
        <translation>0부터 시작하는 번호의 프로필이 연결되어 있고 활성 상태가 아니면 연결을 끊습니다. 제대로 동작하려면 키맵에서 번호를 인수로 지정해야 합니다.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.clear">
        <source>Clear bond information between the keyboard and host for the selected profile.</source>
        <translation>선택한 프로필에서 키보드와 호스트 사이의 페어링 정보를 지웁니다.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.next">
        <source>Switch to the next bluetooth profile</source>
        <translation>다음 블루투스 프로필로 전환</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.prev">
        <source>Switch to the previous bluetooth profile</source>
        <translation>이전 블루투스 프로필로 전환</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.select">
        <source>Select the bluetooth profile %1</source>
        <translation>블루투스 프로필 %1 선택</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.clearAll">
        <source>Clear bond information between the keyboard and host for all profiles.</source>
        <translation>모든 프로필에서 키보드와 호스트 사이의 페어링 정보를 지웁니다.</translation>
    </message>
    <message id="core.behaviors.bluetooth.command.tooltip.disconnect">
        <source>Disconnect from the bluetooth profile %1</source>
        <translation>블루투스 프로필 %1 연결 끊기</translation>
    </message>
    <message id="core.behaviors.capsWord.help">
        <source>The caps word behavior behaves similar to a caps lock, but will automatically deactivate when any key not in a continue list is pressed, or if the caps word key is pressed again.</source>
        <translation>Caps Word 동작은 Caps Lock과 비슷하지만, 계속 목록에 없는 키를 누르거나 Caps Word 키를 다시 누르면 자동으로 꺼집니다.</translation>
    </message>
    <message id="core.behaviors.capsWord.tooltip">
        <source>Similar to caps lock, but automatically deactivates when any key not in a continue list is pressed, or if the caps word key is pressed again.</source>
        <translation>Caps Lock과 비슷하지만, 계속 목록에 없는 키를 누르거나 Caps Word 키를 다시 누르면 자동으로 꺼집니다.</translation>
    </message>
    <message id="core.behaviors.graveEscape.help">
        <source>Esc normally, but ` when GUI isactive or ~ when Shift is active.</source>
        <translation>평소에는 Esc, GUI가 눌려 있으면 `, Shift가 눌려 있으면 ~입니다.</translation>
    </message>
    <message id="core.behaviors.graveEscape.tooltip">
        <source>Esc normally, but ` when GUI isactive or ~ when Shift is active.</source>
        <translation>평소에는 Esc, GUI가 눌려 있으면 `, Shift가 눌려 있으면 ~입니다.</translation>
    </message>
    <message id="core.behaviors.keyPress.help">
        <source>The key press behavior sends standard keycodes on press/release.</source>
        <translation>키 누름 동작은 누를 때/뗄 때 표준 키 코드를 보냅니다.</translation>
    </message>
    <message id="core.behaviors.keyRepeat.help">
        <source>The key repeat behavior when triggered will send whatever keycode was last sent/triggered.</source>
        <translation>키 반복 동작은 실행되면 마지막으로 보내거나 실행한 키 코드를 다시 보냅니다.</translation>
    </message>
    <message id="core.behaviors.keyRepeat.tooltip">
        <source>Repeats last key pressed.</source>
        <translation>마지막으로 누른 키를 반복합니다.</translation>
    </message>
    <message id="core.behaviors.keyToggle.help">
        <source>The key toggle behavior toggles the press of a key. If the key is not currently pressed, key toggle will press it, holding it until the key toggle is pressed again or the key is released in some other way. If the key is currently pressed, key toggle will release it.

Example uses for key toggle include shift lock, or ALT-TAB window switching without holding down the ALT modifier.</source>
        <translation>키 토글 동작은 키의 누름 상태를 전환합니다. 키가 눌려 있지 않으면 키를 누르고, 키 토글을 다시 누르거나 다른 방법으로 키가 떼어질 때까지 누른 상태를 유지합니다. 키가 이미 눌려 있으면 키를 뗍니다.

사용 예: Shift 고정, ALT 수정자를 누르고 있지 않고 ALT-TAB으로 창 전환.</translation>
    </message>
    <message id="core.behaviors.keyToggle.tooltip">
        <source>Toggles key press %1 .</source>
        <translation>%1 키의 누름 상태를 전환합니다.</translation>
    </message>
    <message id="core.behaviors.layerTap.help">
        <source>The layer tap behavior enables a layer when a key is held, and outputs a keypress when the key is only tapped for a short time.</source>
        <translation>레이어 탭 동작은 키를 누르고 있으면 레이어를 켜고, 키를 짧게 탭하기만 하면 키 입력을 보냅니다.</translation>
    </message>
    <message id="core.behaviors.layerTap.tooltip">
        <source>%1 on tap, swich to layer %2 while held.</source>
        <translation>탭하면 %1, 누르고 있으면 레이어 %2(으)로 전환합니다.</translation>
    </message>
    <message id="core.behaviors.macro.help">
        <source>The macro behavior allows configuring a list of other behaviors to invoke when the macro is pressed and/or released.</source>
        <translation>매크로 동작은 매크로를 누르거나 뗄 때 실행할 다른 동작 목록을 설정할 수 있게 합니다.</translation>
    </message>
    <message id="core.behaviors.macro.tooltip">
        <source>Execute macro %1 .</source>
        <translation>매크로 %1 실행.</translation>
    </message>
    <message id="core.behaviors.modTap.help">
        <source>The mod tap behavior sends a different keypress, depending on whether it's held or tapped.

* If you hold the key for longer than 200ms, the first keycode ('mod') is sent.
* If you tap the key (release before 200ms), the second keycode ('tap') is sent.

If you press another key within the 200ms, the 'mod' behavior is also activated.</source>
        <translation>모드 탭 동작은 키를 누르고 있는지 탭하는지에 따라 다른 키 입력을 보냅니다.

* 키를 200ms보다 오래 누르고 있으면 첫 번째 키 코드('mod')를 보냅니다.
* 키를 탭하면(200ms 안에 떼면) 두 번째 키 코드('tap')를 보냅니다.

200ms 안에 다른 키를 누르면 'mod' 동작도 실행됩니다.</translation>
    </message>
    <message id="core.behaviors.modTap.tooltip">
        <source>%1 while held, %2 when tap.</source>
        <translation>누르고 있으면 %1, 탭하면 %2.</translation>
    </message>
    <message id="core.behaviors.momentaryLayer.help">
        <source>The momentary layer behavior enables a layer while a certain key is pressed. Immediately upon activation of the key, the layer is enabled, and immediately upon release of the key, the layer is disabled again.</source>
        <translation>순간 레이어 동작은 특정 키를 누르고 있는 동안 레이어를 켭니다. 키를 누르는 즉시 레이어가 켜지고, 키를 떼는 즉시 레이어가 다시 꺼집니다.</translation>
    </message>
    <message id="core.behaviors.momentaryLayer.tooltip">
        <source>Turn on layer %1 while held.</source>
        <translation>누르고 있는 동안 레이어 %1 켜기.</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.help">
        <source>Mouse emulation behaviors send mouse events.</source>
        <translation>마우스 에뮬레이션 동작은 마우스 이벤트를 보냅니다.</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.leftClick">
        <source>Mouse emulation - left click</source>
        <translation>마우스 에뮬레이션 - 왼쪽 클릭</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.rightClick">
        <source>Mouse emulation - right click</source>
        <translation>마우스 에뮬레이션 - 오른쪽 클릭</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.middleClick">
        <source>Mouse emulation - middle click</source>
        <translation>마우스 에뮬레이션 - 가운데 클릭</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.mb4">
        <source>Mouse emulation - 'back' actions in most applications</source>
        <translation>마우스 에뮬레이션 - 대부분의 애플리케이션에서 '뒤로'</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.help.mb5">
        <source>Mouse emulation - 'forward' actions in most applications</source>
        <translation>마우스 에뮬레이션 - 대부분의 애플리케이션에서 '앞으로'</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.leftClick">
        <source>Mouse left click</source>
        <translation>마우스 왼쪽 클릭</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.rightClick">
        <source>Mouse right click</source>
        <translation>마우스 오른쪽 클릭</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.middleClick">
        <source>Mouse middle click</source>
        <translation>마우스 가운데 클릭</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.mb4">
        <source>Mouse Button 4 ('back' actions in most applications)</source>
        <translation>마우스 버튼 4 (대부분의 애플리케이션에서 '뒤로')</translation>
    </message>
    <message id="core.behaviors.mouseKeyPress.command.tooltip.mb5">
        <source>Mouse Button 5 ('forward' actions in most applications)</source>
        <translation>마우스 버튼 5 (대부분의 애플리케이션에서 '앞으로')</translation>
    </message>
    <message id="core.behaviors.none.help">
        <source>The none behavior simply swallows and stops key position presses/releases, so they will not be passed down to the next active layer in the stack.</source>
        <translation>없음 동작은 해당 키 위치의 누름/뗌을 그냥 삼켜서 스택의 다음 활성 레이어로 넘기지 않습니다.</translation>
    </message>
    <message id="core.behaviors.none.tooltip">
        <source>Do nothing.</source>
        <translation>아무것도 하지 않습니다.</translation>
    </message>
    <message id="core.behaviors.outputs.help">
        <source>The output behavior allows selecting whether keyboard output is sent to the USB or bluetooth connection when both are connected.
This allows connecting a keyboard to USB for power but outputting to a different device over bluetooth.</source>
        <translation>출력 동작은 USB와 블루투스가 모두 연결되어 있을 때 키보드 출력을 USB로 보낼지 블루투스로 보낼지 선택합니다.
그래서 키보드를 USB에 연결해 전원을 공급받으면서 블루투스로 다른 장치에 출력할 수 있습니다.</translation>
    </message>
    <message id="core.behaviors.outputs.command.help.toggle">
        <source>Toggle between USB and BLE.</source>
        <translation>USB와 BLE 사이를 전환합니다.</translation>
    </message>
    <message id="core.behaviors.outputs.command.help.usb">
        <source>Prefer sending to USB.</source>
        <translation>USB로 보내는 것을 우선합니다.</translation>
    </message>
    <message id="core.behaviors.outputs.command.help.ble">
        <source>Prefer sending to the current bluetooth profile.</source>
        <translation>현재 블루투스 프로필로 보내는 것을 우선합니다.</translation>
    </message>
    <message id="core.behaviors.outputs.command.tooltip.toggle">
        <source>Toggle between USB and BLE.</source>
        <translation>USB와 BLE 사이를 전환합니다.</translation>
    </message>
    <message id="core.behaviors.outputs.command.tooltip.usb">
        <source>Prefer sending to USB.</source>
        <translation>USB로 보내는 것을 우선합니다.</translation>
    </message>
    <message id="core.behaviors.outputs.command.tooltip.ble">
        <source>Prefer sending to the current bluetooth profile.</source>
        <translation>현재 블루투스 프로필로 보내는 것을 우선합니다.</translation>
    </message>
    <message id="core.behaviors.toLayer.help">
        <source>The to layer behavior enables a layer and disables all other layers except the default layer.</source>
        <translation>레이어 이동 동작은 레이어 하나를 켜고, 기본 레이어를 제외한 다른 모든 레이어를 끕니다.</translation>
    </message>
    <message id="core.behaviors.toLayer.tooltip">
        <source>Turn on layer %1 when pressed.</source>
        <translation>누르면 레이어 %1 켜기.</translation>
    </message>
    <message id="core.behaviors.toggleLayer.help">
        <source>The toggle layer behavior enables a layer until the layer is manually disabled.</source>
        <translation>레이어 토글 동작은 레이어를 직접 끌 때까지 그 레이어를 켜 둡니다.</translation>
    </message>
    <message id="core.behaviors.toggleLayer.tooltip">
        <source>Toggle layer %1 on/off.</source>
        <translation>레이어 %1 켜기/끄기.</translation>
    </message>
    <message id="core.behaviors.transparent.help">
        <source>The transparent behavior simply ignores key position presses/releases, so they will be passed down to the next active layer in the stack.</source>
        <translation>투명 동작은 해당 키 위치의 누름/뗌을 그냥 무시해서 스택의 다음 활성 레이어로 넘깁니다.</translation>
    </message>
    <message id="core.behaviors.transparent.tooltip">
        <source>Use the next non-transparent key.</source>
        <translation>투명하지 않은 다음 키를 사용합니다.</translation>
    </message>
    <message id="rootNavigationPage.panel.home.title">
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message id="rootNavigationPage.panel.keymap.title">
        <source>Keymap</source>
        <translation>키맵</translation>
    </message>
    <message id="rootNavigationPage.panel.deviceConfig.title">
        <source>Device</source>
        <translation>장치</translation>
    </message>
    <message id="rootNavigationPage.panel.settings.title">
        <source>Application Settings</source>
        <translation>애플리케이션 설정</translation>
    </message>
    <message id="configLoadPage.button.loadFromFile">
        <source>Load from a backup file</source>
        <translation>백업 파일에서 불러오기</translation>
    </message>
    <message id="configLoadPage.button.loadFromKeyboard">
        <source>Load from a keyboard</source>
        <translation>키보드에서 불러오기</translation>
    </message>
    <message id="configLoadPage.button.history">
        <source>History of backups…</source>
        <translation>백업 기록…</translation>
    </message>
    <message id="configLoadPage.onlineStatus">
        <source>Connecting keyboard</source>
        <translation>연결된 키보드</translation>
    </message>
    <message id="configLoadPage.warn.noRightUnit">
        <source>The right unit is not connected.</source>
        <translation>오른쪽 키보드가 연결되어 있지 않습니다.</translation>
    </message>
    <message id="configLoadPage.warn.differVersion">
        <source>The firmware versions between the units are different.
Please update the firmware.</source>
        <translation>양쪽 키보드의 펌웨어 버전이 다릅니다.
펌웨어를 업데이트하십시오.</translation>
    </message>
    <message id="configLoadPage.unitVersion">
        <source>The firmware version of the %1 unit is %2 .</source>
        <translation>%1 키보드의 펌웨어 버전: %2</translation>
    </message>
    <message id="unitTile.version">
        <source>Firmware %1</source>
        <translation>펌웨어 %1</translation>
    </message>
    <message id="keymapCommandBar.upload.button">
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message id="keymapCommandBar.upload.tooltip">
        <source>Upload the keymap to the keyboard.</source>
        <translation>키맵을 키보드에 업로드합니다.</translation>
    </message>
    <message id="keymapCommandBar.download.button">
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message id="keymapCommandBar.download.tooltip">
        <source>Download the keymap from the keyboard.</source>
        <translation>키보드에서 키맵을 다운로드합니다.</translation>
    </message>
    <message id="keymapCommandBar.undo.button">
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message id="keymapCommandBar.undo.tooltip.perTab">
        <source>Undo the last change on this tab (Ctrl+Z).</source>
        <translation>이 탭의 마지막 변경을 실행 취소합니다 (Ctrl+Z).</translation>
    </message>
    <message id="keymapCommandBar.redo.button">
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message id="keymapCommandBar.redo.tooltip">
        <source>Redo the last undone change on this tab (Ctrl+Shift+Z or Ctrl+Y).</source>
        <translation>이 탭에서 마지막으로 실행 취소한 변경을 다시 실행합니다 (Ctrl+Shift+Z 또는 Ctrl+Y).</translation>
    </message>
    <message id="keymapCommandBar.clear.button">
        <source>Discard</source>
        <translation>버리기</translation>
    </message>
    <message id="keymapCommandBar.clear.tooltip">
        <source>Discard all changes.</source>
        <translation>모든 변경 사항을 버립니다.</translation>
    </message>
    <message id="keymapCommandBar.reset.button">
        <source>Manufacture Reset</source>
        <translation>공장 초기화</translation>
    </message>
    <message id="keymapCommandBar.reset.tooltip">
        <source>Reset to the default keymap.</source>
        <translation>키맵을 기본값으로 초기화합니다.</translation>
    </message>
    <message id="keymapCommandBar.dialog.button">
        <source>Manufacture Reset</source>
        <translation>공장 초기화</translation>
    </message>
    <message id="keymapCommandBar.dialog.content">
        <source>Reset the keymap of the currently connected keyboard to the initial factory defaults.</source>
        <translation>현재 연결된 키보드의 키맵을 공장 기본값으로 초기화합니다.</translation>
    </message>
    <message id="macroIndexSelectView.tooltip">
        <source>Edit macro %1 .</source>
        <translation>매크로 %1 편집.</translation>
    </message>
    <message id="macroIndexSelectView.accessibleName">
        <source>Macro %1</source>
        <translation>매크로 %1</translation>
    </message>
    <message id="macroIndexSelectView.listName">
        <source>Macros</source>
        <translation>매크로</translation>
    </message>
    <message id="macroEditorView.add.button">
        <source>Add Key</source>
        <translation>키 추가</translation>
    </message>
    <message id="macroEditorView.add.tooltip">
        <source>Add an empty Key Press.</source>
        <translation>빈 키 누름을 추가합니다.</translation>
    </message>
    <message id="macroEditorView.stringSequence.button">
        <source>Add String Sequence</source>
        <translation>문자열 시퀀스 추가</translation>
    </message>
    <message id="macroEditorView.stringSequence.tooltip">
        <source>Sets a macro from an input string.</source>
        <translation>입력한 문자열로 매크로를 설정합니다.</translation>
    </message>
    <message id="macroEditorView.settings.button">
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message id="macroEditorView.settings.tooltip">
        <source>Set the wait time and tap time.</source>
        <translation>대기 시간과 탭 시간을 설정합니다.</translation>
    </message>
    <message id="editMacroString2bindingsDialog.label">
        <source>Create Key Press assignment list from string</source>
        <translation>문자열에서 키 누름 할당 목록 만들기</translation>
    </message>
    <message id="editMacroString2bindingsDialog.placeholder">
        <source>Type a message...</source>
        <translation>메시지를 입력하십시오...</translation>
    </message>
    <message id="editMacroString2bindingsDialog.button.insert">
        <source>Insert to macro</source>
        <translation>매크로에 삽입</translation>
    </message>
    <message id="editMacroString2bindingsDialog.truncated">
        <source>Only the first %1 of these %2 key presses will be added: a macro holds at most %3 steps.</source>
        <translation>키 누름 %2개 중 처음 %1개만 추가됩니다: 매크로에는 단계를 최대 %3개까지 넣을 수 있습니다.</translation>
    </message>
    <message id="editMacroString2bindingsDialog.untypable">
        <source>Left out, as the %1 keyboard layout cannot type them: %2</source>
        <translation>%1 키보드 배치로는 입력할 수 없어서 뺐습니다: %2</translation>
    </message>
    <message id="editMacroConfigDialog.title">
        <source>Macro Settings #%1</source>
        <translation>매크로 설정 #%1</translation>
    </message>
    <message id="editMacroConfigDialog.defaultButton.label">
        <source>Set default values</source>
        <translation>기본값으로 설정</translation>
    </message>
    <message id="editMacroConfigDialog.waitTime.title">
        <source>Wait Time</source>
        <translation>대기 시간</translation>
    </message>
    <message id="editMacroConfigDialog.waitTime.description">
        <source>Set the delay time between key actions.</source>
        <translation>키 동작 사이의 지연 시간을 설정합니다.</translation>
    </message>
    <message id="editMacroConfigDialog.waitTime.details">
        <source>Can be set between %1 ms and %2 ms.</source>
        <translation>%1ms에서 %2ms 사이로 설정할 수 있습니다.</translation>
    </message>
    <message id="editMacroConfigDialog.waitTime.label">
        <source>Wait time (milliseconds)</source>
        <translation>대기 시간(밀리초)</translation>
    </message>
    <message id="editMacroConfigDialog.tapTime.title">
        <source>Tap Time</source>
        <translation>탭 시간</translation>
    </message>
    <message id="editMacroConfigDialog.tapTime.description">
        <source>Set the tap time for key actions.</source>
        <translation>키 동작의 탭 시간을 설정합니다.</translation>
    </message>
    <message id="editMacroConfigDialog.tapTime.details">
        <source>Can be set between %1 ms and %2 ms.</source>
        <translation>%1ms에서 %2ms 사이로 설정할 수 있습니다.</translation>
    </message>
    <message id="editMacroConfigDialog.tapTime.label">
        <source>Tap time (milliseconds)</source>
        <translation>탭 시간(밀리초)</translation>
    </message>
    <message id="layerIndexSelectView.tooltip">
        <source>Edit layer %1 .</source>
        <translation>레이어 %1 편집.</translation>
    </message>
    <message id="layerIndexSelectView.namedTooltip">
        <source>Edit layer %1: %2</source>
        <translation>레이어 %1 편집: %2</translation>
    </message>
    <message id="layerNames.title">
        <source>Layer %1: %2</source>
        <translation>레이어 %1: %2</translation>
    </message>
    <message id="layerIndexSelectView.listName">
        <source>Layers</source>
        <translation>레이어</translation>
    </message>
    <message id="editDialog.title">
        <source>Key Action</source>
        <translation>키 동작</translation>
    </message>
    <message id="editDialog.undefinedWarning">
        <source>Please set the key action.</source>
        <translation>키 동작을 설정하십시오.</translation>
    </message>
    <message id="deviceConfigCommandBar.upload.button">
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message id="deviceConfigCommandBar.upload.tooltip">
        <source>Upload the settings to the keyboard.</source>
        <translation>설정을 키보드에 업로드합니다.</translation>
    </message>
    <message id="deviceConfigCommandBar.download.button">
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message id="deviceConfigCommandBar.download.tooltip">
        <source>Download the settings from the keyboard.</source>
        <translation>키보드에서 설정을 다운로드합니다.</translation>
    </message>
    <message id="deviceConfigCommandBar.clear.button">
        <source>Discard</source>
        <translation>버리기</translation>
    </message>
    <message id="deviceConfigCommandBar.clear.tooltip">
        <source>Discard all changes.</source>
        <translation>모든 변경 사항을 버립니다.</translation>
    </message>
    <message id="deviceConfigCommandBar.reset.button">
        <source>Manufacture Reset</source>
        <translation>공장 초기화</translation>
    </message>
    <message id="deviceConfigCommandBar.reset.tooltip">
        <source>Reset to the default device settings.</source>
        <translation>장치 설정을 기본값으로 초기화합니다.</translation>
    </message>
    <message id="deviceConfigCommandBar.dialog.button">
        <source>Manufacture Reset</source>
        <translation>공장 초기화</translation>
    </message>
    <message id="deviceConfigCommandBar.dialog.content">
        <source>Reset the device settings of the currently connected keyboard to the initial factory defaults.</source>
        <translation>현재 연결된 키보드의 장치 설정을 공장 기본값으로 초기화합니다.</translation>
    </message>
    <message id="settingsSectionBattery.title">
        <source>Battery</source>
        <translation>배터리</translation>
    </message>
    <message id="settingsIdle.title">
        <source>Idle</source>
        <translation>유휴</translation>
    </message>
    <message id="settingsIdle.description">
        <source>The feature that the keyboard enters the idle state after a certain period of inactivity.
In the idle state, the LED brightness is reduced to save battery power.</source>
        <translation>일정 시간 동안 사용하지 않으면 키보드가 유휴 상태로 들어가는 기능입니다.
유휴 상태에서는 배터리를 아끼기 위해 LED 밝기를 낮춥니다.</translation>
    </message>
    <message id="settingsIdle.label">
        <source>Idle time (seconds)</source>
        <translation>유휴 시간(초)</translation>
    </message>
    <message id="settingsSleep.title">
        <source>Sleep</source>
        <translation>절전</translation>
    </message>
    <message id="settingsSleep.description">
        <source>The feature that the keyboard enters the sleep state after a certain period of inactivity.
You can wake up from the sleep state by pressing a key.</source>
        <translation>일정 시간 동안 사용하지 않으면 키보드가 절전 상태로 들어가는 기능입니다.
키를 누르면 절전 상태에서 깨어납니다.</translation>
    </message>
    <message id="settingsSleep.label">
        <source>Sleep time (seconds)</source>
        <translation>절전 시간(초)</translation>
    </message>
    <message id="settingsAutoSleep.title">
        <source>Auto sleep on host shutdown</source>
        <translation>호스트 종료 시 자동 절전</translation>
    </message>
    <message id="settingsAutoSleep.description">
        <source>The feature that automatically sleeps according to the host shutdown.
After a certain period of time has elapsed (3 minutes for the left unit, 30 seconds for the right unit) after the Bluetooth connection is disconnected, the keyboard will automatically sleep.
This feature will be forcibly turned on regardless of the above sleep function after firmware version v1.2.3.</source>
        <translation>호스트가 종료되면 자동으로 절전하는 기능입니다.
블루투스 연결이 끊어진 뒤 일정 시간(왼쪽 키보드 3분, 오른쪽 키보드 30초)이 지나면 키보드가 자동으로 절전 상태로 들어갑니다.
펌웨어 버전 v1.2.3 이후로는 위의 절전 설정과 관계없이 이 기능이 강제로 켜집니다.</translation>
    </message>
    <message id="settingsAppKeyboard.title">
        <source>Keyboard</source>
        <translation>키보드</translation>
    </message>
    <message id="settingsAppKeyboard.layout.title">
        <source>Keyboard Layout</source>
        <translation>키보드 배치</translation>
    </message>
    <message id="settingsAppKeyboard.layout.other">
        <source>Other layout…</source>
        <translation>다른 배치…</translation>
    </message>
    <message id="settingsAppKeyboard.layout.listTitle">
        <source>Keyboard layouts of this computer</source>
        <translation>이 컴퓨터의 키보드 배치</translation>
    </message>
    <message id="settingsAppKeyboard.layout.search">
        <source>Search by name or language...</source>
        <translation>이름이나 언어로 검색...</translation>
    </message>
    <message id="settingsAppKeyboard.layout.description">
        <source>Set the key symbol notation for each country language.
This setting only affects the notation on the tool. The key codes sent to the host will not change.</source>
        <translation>국가별 언어에 맞게 키 기호 표기를 설정합니다.
이 설정은 도구 안의 표기에만 영향을 줍니다. 호스트로 보내는 키 코드는 바뀌지 않습니다.</translation>
    </message>
    <message id="settingsAppKeyboard.platform.title">
        <source>Key Notation</source>
        <translation>키 표기</translation>
    </message>
    <message id="settingsAppKeyboard.platform.description">
        <source>Set the key symbol notation for Windows/macOS.
This setting only affects the notation on the tool. The key codes sent to the host will not change.</source>
        <translation>Windows/macOS용 키 기호 표기를 설정합니다.
이 설정은 도구 안의 표기에만 영향을 줍니다. 호스트로 보내는 키 코드는 바뀌지 않습니다.</translation>
    </message>
    <message id="settingsTheme.title">
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message id="settingsTheme.colorMode.title">
        <source>Color Mode</source>
        <translation>색상 모드</translation>
    </message>
    <message id="settingsTheme.accentColor.title">
        <source>Accent Color</source>
        <translation>강조 색</translation>
    </message>
    <message id="themeMode.system">
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message id="themeMode.light">
        <source>Light</source>
        <translation>밝게</translation>
    </message>
    <message id="themeMode.dark">
        <source>Dark</source>
        <translation>어둡게</translation>
    </message>
    <message id="accentColorMode.system">
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message id="accentColorMode.manual">
        <source>User Setting</source>
        <translation>사용자 설정</translation>
    </message>
    <message id="settingsApplication.title">
        <source>Application</source>
        <translation>애플리케이션</translation>
    </message>
    <message id="settingsApplication.locale.title">
        <source>Locale</source>
        <translation>로캘</translation>
    </message>
    <message id="applicationInfomation.title">
        <source>Application Information</source>
        <translation>애플리케이션 정보</translation>
    </message>
    <message id="applicationInfomation.version.title">
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message id="applicationInfomation.license.title">
        <source>Licenses</source>
        <translation>라이선스</translation>
    </message>
    <message id="globalActionMenu.file.label">
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message id="globalActionMenu.save.label">
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message id="globalActionMenu.save.tooltip">
        <source>Save all settings being edited to a file.</source>
        <translation>편집 중인 모든 설정을 파일에 저장합니다.</translation>
    </message>
    <message id="globalActionMenu.open.label">
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message id="globalActionMenu.open.tooltip">
        <source>Restore all settings from a saved file.</source>
        <translation>저장된 파일에서 모든 설정을 복원합니다.</translation>
    </message>
    <message id="globalActionMenu.history.label">
        <source>History</source>
        <translation>기록</translation>
    </message>
    <message id="globalActionMenu.history.tooltip">
        <source>Open one of the backups saved before each upload and reset.</source>
        <translation>업로드와 초기화 전마다 저장된 백업 중 하나를 엽니다.</translation>
    </message>
    <message id="globalActionMenu.keyboard.label">
        <source>Keyboard</source>
        <translation>키보드</translation>
    </message>
    <message id="globalActionMenu.keyboard.upload.label">
        <source>Upload All</source>
        <translation>모두 업로드</translation>
    </message>
    <message id="globalActionMenu.keyboard.upload.tooltip">
        <source>Upload all settings being edited to the keyboard.</source>
        <translation>편집 중인 모든 설정을 키보드에 업로드합니다.</translation>
    </message>
    <message id="globalActionMenu.keyboard.upload.dialog.button">
        <source>Upload All</source>
        <translation>모두 업로드</translation>
    </message>
    <message id="globalActionMenu.keyboard.upload.dialog.content">
        <source>Upload all settings being edited to the connected keyboard.</source>
        <translation>편집 중인 모든 설정을 연결된 키보드에 업로드합니다.</translation>
    </message>
    <message id="globalActionMenu.keyboard.download.label">
        <source>Download All</source>
        <translation>모두 다운로드</translation>
    </message>
    <message id="globalActionMenu.keyboard.download.tooltip">
        <source>Download all settings from the keyboard.</source>
        <translation>키보드에서 모든 설정을 다운로드합니다.</translation>
    </message>
    <message id="globalActionMenu.keyboard.download.dialog.button">
        <source>Download All</source>
        <translation>모두 다운로드</translation>
    </message>
    <message id="globalActionMenu.keyboard.download.dialog.content">
        <source>Download all settings from the connected keyboard.</source>
        <translation>연결된 키보드에서 모든 설정을 다운로드합니다.</translation>
    </message>
    <message id="globalActionMenu.keyboard.reset.label">
        <source>Reset All</source>
        <translation>모두 초기화</translation>
    </message>
    <message id="globalActionMenu.keyboard.reset.tooltip">
        <source>Reset all settings of the keyboard to the initial factory defaults.</source>
        <translation>키보드의 모든 설정을 공장 기본값으로 초기화합니다.</translation>
    </message>
    <message id="globalActionMenu.keyboard.reset.dialog.button">
        <source>Reset All</source>
        <translation>모두 초기화</translation>
    </message>
    <message id="globalActionMenu.keyboard.reset.dialog.content">
        <source>Reset all settings of the connected keyboard to the initial factory defaults.</source>
        <translation>연결된 키보드의 모든 설정을 공장 기본값으로 초기화합니다.</translation>
    </message>
    <message id="aboutDialog.title">
        <source>About Ruzedor Tool</source>
        <translation>Ruzedor Tool 정보</translation>
    </message>
    <message id="aboutDialog.content">
        <source>release note, license, etc.</source>
        <translation>릴리스 노트, 라이선스 등</translation>
    </message>
    <message id="shell.infoBar.success">
        <source>Success!</source>
        <translation>완료!</translation>
    </message>
    <message id="shell.document.notOpened.title">
        <source>No application could open the document</source>
        <translation>문서를 열 수 있는 애플리케이션이 없습니다</translation>
    </message>
    <message id="shell.document.notOpened.content">
        <source>You can open it yourself: %1</source>
        <translation>직접 열 수 있습니다: %1</translation>
    </message>
    <message id="shell.close">
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message id="shell.busy.progress">
        <source>%1 of %2 commands</source>
        <translation>명령 %1/%2개</translation>
    </message>
    <message id="shell.startup.initializing">
        <source>init applicaiton ...</source>
        <translation>애플리케이션 초기화 중...</translation>
    </message>
    <message id="shell.startup.retry">
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message id="shell.window.minimize">
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message id="shell.window.maximize">
        <source>Maximize</source>
        <translation>최대화</translation>
    </message>
    <message id="shell.window.restore">
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message id="shell.window.close">
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message id="shell.globalMenu.button">
        <source>Menu</source>
        <translation>메뉴</translation>
    </message>
    <message id="shell.virtualKeyboard.title">
        <source>Ruzedor Tool - virtual keyboard (%1)</source>
        <translation>Ruzedor Tool - 가상 키보드 (%1)</translation>
    </message>
    <message id="configLoadPage.title">
        <source>RUZEDOR TOOL</source>
        <translation>RUZEDOR TOOL</translation>
    </message>
    <message id="configLoadPage.refresh.tooltip">
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message id="deviceConfigPage.title">
        <source>DEVICE CONFIG</source>
        <translation>장치 설정</translation>
    </message>
    <message id="settingsPage.title">
        <source>APPLICATION SETTINGS</source>
        <translation>애플리케이션 설정</translation>
    </message>
    <message id="settingsTheme.accentColor.swatch">
        <source>Accent color in use</source>
        <translation>사용 중인 강조 색</translation>
    </message>
    <message id="accentColor.yellow">
        <source>Yellow</source>
        <translation>노란색</translation>
    </message>
    <message id="accentColor.orange">
        <source>Orange</source>
        <translation>주황색</translation>
    </message>
    <message id="accentColor.red">
        <source>Red</source>
        <translation>빨간색</translation>
    </message>
    <message id="accentColor.magenta">
        <source>Magenta</source>
        <translation>자홍색</translation>
    </message>
    <message id="accentColor.purple">
        <source>Purple</source>
        <translation>보라색</translation>
    </message>
    <message id="accentColor.blue">
        <source>Blue</source>
        <translation>파란색</translation>
    </message>
    <message id="accentColor.teal">
        <source>Teal</source>
        <translation>청록색</translation>
    </message>
    <message id="accentColor.green">
        <source>Green</source>
        <translation>초록색</translation>
    </message>
    <message id="licensesPage.component">
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message id="keymapPage.title">
        <source>KEYMAP</source>
        <translation>키맵</translation>
    </message>
    <message id="keymapPage.tab.layer">
        <source>LAYER</source>
        <translation>레이어</translation>
    </message>
    <message id="keymapPage.tab.macro">
        <source>MACRO</source>
        <translation>매크로</translation>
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
        <translation>키보드</translation>
    </message>
    <message id="keyPressCapture.prompt">
        <source>Press a key…</source>
        <translation>키를 누르십시오…</translation>
    </message>
    <message id="keyPressCapture.button">
        <source>Press a key</source>
        <translation>키 눌러 고르기</translation>
    </message>
    <message id="keyPressCapture.button.tooltip">
        <source>Press a key on your keyboard to pick it (%1)</source>
        <translation>키보드에서 키를 눌러 고릅니다 (%1)</translation>
    </message>
    <message id="keyPressCapture.unmapped">
        <source>No key code for this key</source>
        <translation>이 키에는 키 코드가 없습니다</translation>
    </message>
    <message id="autoAdvanceBar.button">
        <source>Bind by typing</source>
        <translation>입력해서 할당</translation>
    </message>
    <message id="autoAdvanceBar.button.tooltip">
        <source>Press keys on your keyboard to bind them to the keys of the picture in turn, from the focused key on (%1)</source>
        <translation>키보드에서 키를 누르면 포커스가 있는 키부터 그림의 키에 차례로 할당합니다 (%1)</translation>
    </message>
    <message id="autoAdvanceBar.hint">
        <source>Press keys to bind them to the keys in turn; Esc to stop</source>
        <translation>키를 누르면 차례로 키에 할당합니다. 멈추려면 Esc</translation>
    </message>
    <message id="parameterEditors.keyCode.title">
        <source>Key code</source>
        <translation>키 코드</translation>
    </message>
    <message id="parameterEditors.keyCode.placeholder">
        <source>Type a Keycode</source>
        <translation>키 코드 입력</translation>
    </message>
    <message id="parameterEditors.modKey.title">
        <source>Mod Keycode</source>
        <translation>Mod 키 코드</translation>
    </message>
    <message id="parameterEditors.modKey.placeholder">
        <source>Type a Mod Keycode</source>
        <translation>Mod 키 코드 입력</translation>
    </message>
    <message id="parameterEditors.tapKey.title">
        <source>Tap Keycode</source>
        <translation>Tap 키 코드</translation>
    </message>
    <message id="parameterEditors.tapKey.placeholder">
        <source>Type a Tap Keycode</source>
        <translation>Tap 키 코드 입력</translation>
    </message>
    <message id="parameterEditors.layer.title">
        <source>Layer</source>
        <translation>레이어</translation>
    </message>
    <message id="parameterEditors.layer.placeholder">
        <source>Select layer number</source>
        <translation>레이어 번호 선택</translation>
    </message>
    <message id="parameterEditors.macro.title">
        <source>Macro</source>
        <translation>매크로</translation>
    </message>
    <message id="parameterEditors.macro.placeholder">
        <source>Select macro number</source>
        <translation>매크로 번호 선택</translation>
    </message>
    <message id="parameterEditors.command.title">
        <source>Command</source>
        <translation>명령</translation>
    </message>
    <message id="parameterEditors.profile.title">
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
    <message id="parameterEditors.profile.placeholder">
        <source>Select profile number</source>
        <translation>프로필 번호 선택</translation>
    </message>
    <message id="modifierSelector.title">
        <source>Select Modifiers</source>
        <translation>수정자 키 선택</translation>
    </message>
    <message id="modifierSelector.leftCtrl">
        <source>Left Ctrl</source>
        <translation>왼쪽 Ctrl</translation>
    </message>
    <message id="modifierSelector.leftShift">
        <source>Left Shift</source>
        <translation>왼쪽 Shift</translation>
    </message>
    <message id="modifierSelector.leftAlt">
        <source>Left Alt</source>
        <translation>왼쪽 Alt</translation>
    </message>
    <message id="modifierSelector.leftGui">
        <source>Left Gui</source>
        <translation>왼쪽 Gui</translation>
    </message>
    <message id="modifierSelector.rightCtrl">
        <source>Right Ctrl</source>
        <translation>오른쪽 Ctrl</translation>
    </message>
    <message id="modifierSelector.rightShift">
        <source>Right Shift</source>
        <translation>오른쪽 Shift</translation>
    </message>
    <message id="modifierSelector.rightAlt">
        <source>Right Alt</source>
        <translation>오른쪽 Alt</translation>
    </message>
    <message id="modifierSelector.rightGui">
        <source>Right Gui</source>
        <translation>오른쪽 Gui</translation>
    </message>
    <message id="settingsTheme.language.title">
        <source>Interface Language</source>
        <translation>인터페이스 언어</translation>
    </message>
    <message id="settingsTheme.language.system">
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message id="keymapCommandBar.compare.button">
        <source>Compare with file…</source>
        <translation>파일과 비교…</translation>
    </message>
    <message id="keymapCommandBar.compare.tooltip">
        <source>Mark the keys that differ from a configuration file.</source>
        <translation>설정 파일과 다른 키를 표시합니다.</translation>
    </message>
    <message id="keymapCommandBar.dismissComparison.button">
        <source>Dismiss comparison</source>
        <translation>비교 끝내기</translation>
    </message>
    <message id="keymapCommandBar.dismissComparison.tooltip">
        <source>Stop marking the keys that differ from the file.</source>
        <translation>파일과 다른 키 표시를 그만둡니다.</translation>
    </message>
    <message id="editDialog.otherPlaces.none">
        <source>Not used on other keys</source>
        <translation>다른 키에서 쓰이지 않음</translation>
    </message>
    <message id="editDialog.otherPlaces.layer">
        <source>layer %1</source>
        <translation>레이어 %1</translation>
    </message>
    <message id="editDialog.otherPlaces.layerKeys">
        <source>layer %1 (%2×)</source>
        <translation>레이어 %1 (%2×)</translation>
    </message>
    <message id="editDialog.otherPlaces.separator">
        <source>, </source>
        <translation>, </translation>
    </message>
    <message id="editDialog.otherPlaces.also">
        <source>Also on %1</source>
        <translation>다른 위치: %1</translation>
    </message>
    <message id="cheatSheet.layerTitle">
        <source>Layer %1</source>
        <translation>레이어 %1</translation>
    </message>
    <message id="cheatSheet.macrosHeading">
        <source>Macros</source>
        <translation>매크로</translation>
    </message>
    <message id="cheatSheet.macroTitle">
        <source>Macro %1</source>
        <translation>매크로 %1</translation>
    </message>
    <message id="cheatSheet.documentTitle">
        <source>Keymap cheat sheet</source>
        <translation>키맵 요약표</translation>
    </message>
    <message id="cheatSheet.error.format">
        <source>“%1” is not a PDF, SVG or PNG file name.</source>
        <translation>“%1” 이름은 PDF, SVG, PNG 파일 이름이 아닙니다.</translation>
    </message>
    <message id="cheatSheet.error.write">
        <source>Could not write “%1”: %2</source>
        <translation>“%1” 파일을 쓸 수 없습니다: %2</translation>
    </message>
    <message id="keymapCommandBar.export.button">
        <source>Export layers…</source>
        <translation>레이어 내보내기…</translation>
    </message>
    <message id="keymapCommandBar.export.tooltip">
        <source>Write the layers as a cheat sheet: PDF, SVG or PNG.</source>
        <translation>레이어를 요약표로 씁니다: PDF, SVG, PNG.</translation>
    </message>
    <message id="keymapCommandBar.print.button">
        <source>Print…</source>
        <translation>인쇄…</translation>
    </message>
    <message id="keymapCommandBar.print.tooltip">
        <source>Print the layers as a cheat sheet, one page per layer.</source>
        <translation>레이어를 요약표로 인쇄합니다. 레이어마다 한 페이지입니다.</translation>
    </message>
    <message id="keymapCommandBar.changes.button">
        <source>What changed</source>
        <translation>변경 사항</translation>
    </message>
    <message id="keymapCommandBar.changes.tooltip">
        <source>Mark the keys edited but not yet uploaded, and the keys that differ from the factory keymap.</source>
        <translation>편집했지만 아직 업로드하지 않은 키와, 공장 키맵과 다른 키를 표시합니다.</translation>
    </message>
    <message id="keymapCommandBar.overview.button">
        <source>All layers</source>
        <translation>모든 레이어</translation>
    </message>
    <message id="keymapCommandBar.overview.tooltip">
        <source>Show every layer at once; pick one to edit it.</source>
        <translation>모든 레이어를 한 번에 보여 줍니다. 하나를 골라 편집하십시오.</translation>
    </message>
    <message id="keymapExport.dialog.title">
        <source>Export layers</source>
        <translation>레이어 내보내기</translation>
    </message>
    <message id="keymapExport.dialog.content">
        <source>Write a cheat sheet of the keymap as shown, with its unsaved edits: one page per layer with the macros its keys run.</source>
        <translation>보이는 그대로의 키맵을 저장하지 않은 편집 내용까지 포함해 요약표로 씁니다: 레이어마다 한 페이지이며, 그 레이어의 키가 실행하는 매크로도 함께 씁니다.</translation>
    </message>
    <message id="keymapExport.dialog.export">
        <source>Export…</source>
        <translation>내보내기…</translation>
    </message>
    <message id="keymapExport.dialog.allLayers">
        <source>All layers</source>
        <translation>모든 레이어</translation>
    </message>
    <message id="keymapExport.dialog.shownLayer">
        <source>Shown layer</source>
        <translation>표시된 레이어</translation>
    </message>
    <message id="keymapExport.dialog.darkCaps">
        <source>Dark key caps, as on screen</source>
        <translation>화면처럼 어두운 키캡</translation>
    </message>
    <message id="keymapExport.dialog.blankLayers">
        <source>Blank layers too (every key transparent or none)</source>
        <translation>빈 레이어도 포함(모든 키가 투명 또는 없음)</translation>
    </message>
    <message id="keymapExport.print.tab">
        <source>Cheat sheet</source>
        <translation>요약표</translation>
    </message>
    <message id="keymapExport.type.pdf">
        <source>PDF document</source>
        <translation>PDF 문서</translation>
    </message>
    <message id="keymapExport.type.svg">
        <source>SVG picture</source>
        <translation>SVG 그림</translation>
    </message>
    <message id="keymapExport.type.png">
        <source>PNG picture</source>
        <translation>PNG 그림</translation>
    </message>
    <message id="keymapExport.suggestedName">
        <source>keymap.pdf</source>
        <translation>keymap.pdf</translation>
    </message>
    <message id="keymapExport.written">
        <source>Wrote the cheat sheet to “%1”.</source>
        <translation>요약표를 “%1” 파일에 썼습니다.</translation>
    </message>
    <message id="keymapExport.failed">
        <source>The cheat sheet was not written</source>
        <translation>요약표를 쓰지 못했습니다</translation>
    </message>
    <message id="keymapExport.everyLayerBlank">
        <source>Every layer is blank: all its keys are transparent or none. Tick “Blank layers too” to write them anyway.</source>
        <translation>모든 레이어가 비어 있습니다: 모든 키가 투명 또는 없음입니다. 그래도 쓰려면 “빈 레이어도 포함”을 선택하십시오.</translation>
    </message>
    <message id="keymapExport.printError">
        <source>The printer reported an error.</source>
        <translation>프린터에서 오류를 알렸습니다.</translation>
    </message>
    <message id="core.error.wantedDeviceMissing">
        <source>No keyboard with the path or serial number &quot;%1&quot; is connected.</source>
        <translation>경로나 일련 번호가 "%1"인 키보드가 연결되어 있지 않습니다.</translation>
    </message>
    <message id="cli.list.noKeyboard">
        <source>No keyboard is connected.</source>
        <translation>연결된 키보드가 없습니다.</translation>
    </message>
    <message id="configLoadPage.keyboardInUse">
        <source>Keyboard in use: %1</source>
        <translation>사용 중인 키보드: %1</translation>
    </message>
    <message id="configLoadPage.keyboardChooser.placeholder">
        <source>Several keyboards are connected: choose one</source>
        <translation>키보드가 여러 대 연결되어 있습니다: 하나를 고르십시오</translation>
    </message>
    <message id="configLoadPage.keyboardChooser.accessibleName">
        <source>Keyboard to talk to</source>
        <translation>통신할 키보드</translation>
    </message>
    <message id="repairs.place.layerKey">
        <source>layer %1, key %2</source>
        <translation>레이어 %1, 키 %2</translation>
    </message>
    <message id="repairs.place.layerKeyWithLegend">
        <source>layer %1, key %2 (%3)</source>
        <translation>레이어 %1, 키 %2 (%3)</translation>
    </message>
    <message id="repairs.place.macroStep">
        <source>macro %1, step %2</source>
        <translation>매크로 %1, 단계 %2</translation>
    </message>
    <message id="repairs.place.macroTapTime">
        <source>macro %1, tap time</source>
        <translation>매크로 %1, 탭 시간</translation>
    </message>
    <message id="repairs.place.macroWaitTime">
        <source>macro %1, wait time</source>
        <translation>매크로 %1, 대기 시간</translation>
    </message>
    <message id="repairs.place.macroLength">
        <source>macro %1, number of steps</source>
        <translation>매크로 %1, 단계 수</translation>
    </message>
    <message id="repairs.place.idleTime">
        <source>idle time</source>
        <translation>유휴 시간</translation>
    </message>
    <message id="repairs.place.sleepTime">
        <source>sleep time</source>
        <translation>절전 시간</translation>
    </message>
    <message id="repairs.reason.unsupportedKind">
        <source>the keyboard cannot do this action here</source>
        <translation>키보드가 이 위치에서 이 동작을 할 수 없음</translation>
    </message>
    <message id="repairs.reason.unknownKey">
        <source>the key code is unknown</source>
        <translation>알 수 없는 키 코드</translation>
    </message>
    <message id="repairs.reason.noSuchLayer">
        <source>the layer does not exist</source>
        <translation>레이어가 없음</translation>
    </message>
    <message id="repairs.reason.noSuchMacro">
        <source>the macro does not exist</source>
        <translation>매크로가 없음</translation>
    </message>
    <message id="repairs.reason.noSuchProfile">
        <source>the Bluetooth profile does not exist</source>
        <translation>블루투스 프로필이 없음</translation>
    </message>
    <message id="repairs.reason.timeOutOfRange">
        <source>the time is out of range</source>
        <translation>시간이 범위를 벗어남</translation>
    </message>
    <message id="repairs.reason.tooManySteps">
        <source>a macro holds at most %1 steps</source>
        <translation>매크로에는 단계를 최대 %1개까지 넣을 수 있음</translation>
    </message>
    <message id="repairs.fix.unsupportedKind">
        <source>Choose another action or remove it.</source>
        <translation>다른 동작을 고르거나 삭제하십시오.</translation>
    </message>
    <message id="repairs.fix.unknownKey">
        <source>Choose a key or remove it.</source>
        <translation>키를 고르거나 삭제하십시오.</translation>
    </message>
    <message id="repairs.fix.noSuchLayer">
        <source>Choose a layer from 0 to %1.</source>
        <translation>0에서 %1 사이의 레이어를 고르십시오.</translation>
    </message>
    <message id="repairs.fix.noSuchMacro">
        <source>Choose a macro from 0 to %1.</source>
        <translation>0에서 %1 사이의 매크로를 고르십시오.</translation>
    </message>
    <message id="repairs.fix.noSuchProfile">
        <source>Choose a profile from 0 to %1.</source>
        <translation>0에서 %1 사이의 프로필을 고르십시오.</translation>
    </message>
    <message id="repairs.fix.timeOutOfRange">
        <source>Choose a time from %1 ms to %2 ms.</source>
        <translation>%1ms에서 %2ms 사이의 시간을 고르십시오.</translation>
    </message>
    <message id="repairs.fix.tooManySteps">
        <source>Remove steps.</source>
        <translation>단계를 삭제하십시오.</translation>
    </message>
    <message id="repairs.line">
        <source>%1: %2 → %3: %4</source>
        <translation>%1: %2 → %3: %4</translation>
    </message>
    <message id="repairs.value.seconds">
        <source>%1 s</source>
        <translation>%1초</translation>
    </message>
    <message id="repairs.value.milliseconds">
        <source>%1 ms</source>
        <translation>%1밀리초</translation>
    </message>
    <message id="repairs.value.unknownKey">
        <source>unknown key code %1</source>
        <translation>알 수 없는 키 코드 %1</translation>
    </message>
    <message id="repairs.refusedBinding">
        <source>%1 (%2): %3. %4</source>
        <translation>%1 (%2): %3. %4</translation>
    </message>
    <message id="repairs.list.accessibleName">
        <source>Repaired values</source>
        <translation>수정된 값</translation>
    </message>
    <message id="repairs.infoBar.title">
        <source>Some values were repaired</source>
        <translation>일부 값을 수정했습니다</translation>
    </message>
    <message id="repairs.infoBar.content">
        <source>What was read cannot all be written back as it is; the tool changed these values:</source>
        <translation>읽은 내용을 모두 그대로 다시 쓸 수는 없어서, 도구가 다음 값을 바꾸었습니다:</translation>
    </message>
    <message id="macroEditorView.incompleteStep.tooltip">
        <source>Incomplete step: %1. %2</source>
        <translation>완성되지 않은 단계: %1. %2</translation>
    </message>
    <message id="repairs.upload.note" numerus="yes">
        <source>This configuration was repaired when it was read: %n value(s) will be uploaded as repaired, not as they were read.</source>
        <translation>
            <numerusform>이 설정은 읽을 때 수정되었습니다: 값 %n개는 읽은 그대로가 아니라 수정된 값으로 업로드됩니다.</numerusform>
        </translation>
    </message>
    <message id="core.error.writeInterrupted">
        <source>The write to the keyboard was cut off: the keyboard may now hold a half-written configuration.</source>
        <translation>키보드에 쓰는 도중 끊겼습니다: 지금 키보드에는 절반만 쓰인 설정이 있을 수 있습니다.</translation>
    </message>
    <message id="progress.phase.reading">
        <source>Reading the keyboard: %1 of %2 commands</source>
        <translation>키보드 읽는 중: 명령 %1/%2개</translation>
    </message>
    <message id="progress.phase.writing">
        <source>Writing to the keyboard: %1 of %2 commands</source>
        <translation>키보드에 쓰는 중: 명령 %1/%2개</translation>
    </message>
    <message id="progress.phase.storing">
        <source>Waiting for the keyboard to store the settings…</source>
        <translation>키보드가 설정을 저장하기를 기다리는 중…</translation>
    </message>
    <message id="progress.phase.readingBack">
        <source>Reading back what the keyboard stored: %1 of %2 commands</source>
        <translation>키보드에 저장된 내용 다시 읽는 중: 명령 %1/%2개</translation>
    </message>
    <message id="shell.infoBar.openNotOnKeyboard.title">
        <source>The configuration is open. It is not on the keyboard yet.</source>
        <translation>설정을 열었습니다. 아직 키보드에는 없습니다.</translation>
    </message>
    <message id="shell.infoBar.openNotOnKeyboard.content">
        <source>Upload it to write it to the keyboard.</source>
        <translation>키보드에 쓰려면 업로드하십시오.</translation>
    </message>
    <message id="interruptedWrite.title">
        <source>The keyboard may hold a half-written configuration</source>
        <translation>키보드에 절반만 쓰인 설정이 있을 수 있습니다</translation>
    </message>
    <message id="interruptedWrite.content.withBackup">
        <source>Connect the keyboard again, then write again, or restore the backup made before this write.</source>
        <translation>키보드를 다시 연결한 다음 다시 쓰거나, 이번 쓰기 전에 만든 백업을 복원하십시오.</translation>
    </message>
    <message id="interruptedWrite.content.withoutBackup">
        <source>Connect the keyboard again, then write again.</source>
        <translation>키보드를 다시 연결한 다음 다시 쓰십시오.</translation>
    </message>
    <message id="interruptedWrite.writeAgain">
        <source>Write again</source>
        <translation>다시 쓰기</translation>
    </message>
    <message id="interruptedWrite.restore">
        <source>Restore backup</source>
        <translation>백업 복원</translation>
    </message>
    <message id="interruptedWrite.later">
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message id="history.restore">
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message id="history.restore.tooltip">
        <source>Write this backup to the connected keyboard.</source>
        <translation>이 백업을 연결된 키보드에 씁니다.</translation>
    </message>
    <message id="history.restore.dialog.content">
        <source>Write this backup to the connected keyboard? What the keyboard holds now is backed up first.</source>
        <translation>이 백업을 연결된 키보드에 쓰시겠습니까? 키보드에 지금 있는 내용을 먼저 백업합니다.</translation>
    </message>
    <message id="history.compare">
        <source>Compare</source>
        <translation>비교</translation>
    </message>
    <message id="history.compare.tooltip">
        <source>Show the keymap being edited against this backup.</source>
        <translation>편집 중인 키맵을 이 백업과 비교해 보여 줍니다.</translation>
    </message>
    <message id="upload.otherKeyboard.question">
        <source>Loaded from %1; write it to %2?</source>
        <translation>%1 키보드에서 불러온 설정입니다. %2 키보드에 쓰시겠습니까?</translation>
    </message>
    <message id="history.keyboards.tooltip">
        <source>Show the backups of one keyboard only.</source>
        <translation>한 키보드의 백업만 표시합니다.</translation>
    </message>
    <message id="history.keyboards.all">
        <source>All keyboards</source>
        <translation>모든 키보드</translation>
    </message>
    <message id="history.keyboards.unknown">
        <source>Keyboard not recorded</source>
        <translation>기록되지 않은 키보드</translation>
    </message>
    <message id="macroEditor.removeStep">
        <source>Remove step %1</source>
        <translation>단계 %1 삭제</translation>
    </message>
    <message id="layersOverview.blankLayer">
        <source>%1 (blank)</source>
        <translation>%1 (비어 있음)</translation>
    </message>
    <message id="layersOverview.hint">
        <source>Pick a layer to edit it. Blank layers only let presses through to the layers below.</source>
        <translation>편집할 레이어를 고르십시오. 빈 레이어는 키 입력을 아래 레이어로 넘기기만 합니다.</translation>
    </message>
    <message id="keyCommands.copy">
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message id="keyCommands.cut">
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message id="keyCommands.paste">
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message id="keyCommands.clear">
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message id="keyCommands.clear.tip">
        <source>Make the key transparent: the layer below decides what it does.</source>
        <translation>키를 투명하게 만듭니다: 아래 레이어가 키의 동작을 정합니다.</translation>
    </message>
    <message id="layerCommands.copyTo">
        <source>Copy layer %1 to</source>
        <translation>레이어 %1 복사</translation>
    </message>
    <message id="layerCommands.swapWith">
        <source>Swap layer %1 with</source>
        <translation>레이어 %1 맞바꾸기</translation>
    </message>
    <message id="layerCommands.layer">
        <source>Layer %1</source>
        <translation>레이어 %1</translation>
    </message>
    <message id="layerCommands.swapQuestion.title">
        <source>Swap layers</source>
        <translation>레이어 맞바꾸기</translation>
    </message>
    <message id="layerCommands.swapQuestion.content" numerus="yes">
        <source>%n layer key(s) lead to layer %1 or %2. Retarget them to follow the swap?</source>
        <translation>
            <numerusform>레이어 키 %n개가 레이어 %1 또는 %2(으)로 이동합니다. 맞바꾼 레이어를 따라가도록 대상을 바꾸시겠습니까?</numerusform>
        </translation>
    </message>
    <message id="layerCommands.swapQuestion.retarget">
        <source>Retarget</source>
        <translation>대상 바꾸기</translation>
    </message>
    <message id="layerCommands.swapQuestion.keep">
        <source>Keep as they are</source>
        <translation>그대로 두기</translation>
    </message>
    <message id="macroRecorder.record.tooltip">
        <source>Type keys in this window to add them as steps; Esc stops.</source>
        <translation>이 창에서 키를 입력하면 단계로 추가합니다. 멈추려면 Esc.</translation>
    </message>
    <message id="macroRecorder.waits">
        <source>Record waits</source>
        <translation>대기 기록</translation>
    </message>
    <message id="macroRecorder.waits.tooltip">
        <source>Also add the pauses between the keys as wait times.</source>
        <translation>키 사이의 멈춤도 대기 시간으로 추가합니다.</translation>
    </message>
    <message id="macroRecorder.stop">
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message id="macroRecorder.record">
        <source>Record</source>
        <translation>기록</translation>
    </message>
    <message id="macroRecorder.full" numerus="yes">
        <source>The macro is full: recording stopped after %n step(s).</source>
        <translation>
            <numerusform>매크로가 가득 찼습니다: 단계 %n개 뒤에 기록을 멈췄습니다.</numerusform>
        </translation>
    </message>
    <message id="macroRecorder.done" numerus="yes">
        <source>Recorded %n step(s).</source>
        <translation>
            <numerusform>단계 %n개를 기록했습니다.</numerusform>
        </translation>
    </message>
    <message id="macroRecorder.recording" numerus="yes">
        <source>Recording: %n step(s). Type in this window; Esc or Stop ends it.</source>
        <translation>
            <numerusform>기록 중: 단계 %n개. 이 창에서 입력하십시오. Esc나 중지를 누르면 끝납니다.</numerusform>
        </translation>
    </message>
    <message id="keyTesterPage.title">
        <source>KEY TESTER</source>
        <translation>키 테스트</translation>
    </message>
    <message id="keyTesterPage.accessibleName">
        <source>Key tester</source>
        <translation>키 테스트</translation>
    </message>
    <message id="rootNavigationPage.panel.keyTester.title">
        <source>Key Tester</source>
        <translation>키 테스트</translation>
    </message>
    <message id="keyTesterPage.note">
        <source>Press keys on your keyboard while this window has the focus. The tool reads this window's key events only: nothing is captured from other programs.</source>
        <translation>이 창에 포커스가 있을 때 키보드의 키를 누르십시오. 도구는 이 창의 키 이벤트만 읽습니다: 다른 프로그램에서는 아무것도 가로채지 않습니다.</translation>
    </message>
    <message id="keyTesterPage.layer">
        <source>Layer</source>
        <translation>레이어</translation>
    </message>
    <message id="keyTesterPage.reset">
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message id="keyTesterPage.held">
        <source>%1 — held %2 ms</source>
        <translation>%1 — %2ms 동안 누름</translation>
    </message>
    <message id="keyTesterPage.down">
        <source>%1 — down</source>
        <translation>%1 — 눌림</translation>
    </message>
    <message id="keyTesterPage.notOnLayer">
        <source>%1 (not on this layer)</source>
        <translation>%1 (이 레이어에 없음)</translation>
    </message>
    <message id="keyTesterPage.chatter">
        <source>%1 — chatter: pressed again within %2 ms of its release</source>
        <translation>%1 — 채터링: 뗀 뒤 %2ms 안에 다시 눌림</translation>
    </message>
    <message id="keyTesterPage.count">
        <source>%1 of %2 keys seen</source>
        <translation>키 %2개 중 %1개 확인됨</translation>
    </message>
    <message id="macroRecorder.waits.unsupported">
        <source>This keyboard's macros have no wait steps: the macro's own wait time goes between the keys.</source>
        <translation>이 키보드의 매크로에는 대기 단계가 없습니다: 키 사이에는 매크로 자체의 대기 시간이 들어갑니다.</translation>
    </message>
    <message id="layerKey.accessible.keyNumber">
        <source>number %1</source>
        <translation>번호 %1</translation>
    </message>
    <message id="layerKey.accessible.name">
        <source>Layer %1, key %2: %3</source>
        <translation>레이어 %1, 키 %2: %3</translation>
    </message>
    <message id="layerKey.accessible.edited">
        <source>edited</source>
        <translation>편집됨</translation>
    </message>
    <message id="layerKey.accessible.differs">
        <source>differs from the file</source>
        <translation>파일과 다름</translation>
    </message>
    <message id="layerKey.accessible.found">
        <source>found by the search</source>
        <translation>검색으로 찾음</translation>
    </message>
    <message id="marksLegend.text">
        <source>Marks, the first that applies: %1</source>
        <translation>표시(처음 해당하는 하나만 적용): %1</translation>
    </message>
    <message id="layerKey.accessible.undefined">
        <source>Undefined</source>
        <translation>정의되지 않음</translation>
    </message>
    <message id="layerKey.accessible.tested">
        <source>tested</source>
        <translation>테스트 완료</translation>
    </message>
    <message id="layerKey.accessible.attention">
        <source>needs attention</source>
        <translation>확인 필요</translation>
    </message>
    <message id="layerKey.accessible.pending">
        <source>not on the keyboard yet</source>
        <translation>아직 키보드에 없음</translation>
    </message>
    <message id="layerKey.accessible.customized">
        <source>differs from the factory keymap</source>
        <translation>공장 키맵과 다름</translation>
    </message>
    <message id="layerKey.accessible.separator">
        <source>, </source>
        <translation>, </translation>
    </message>
    <message id="layerPicture.accessibleName">
        <source>Keys of layer %1</source>
        <translation>레이어 %1의 키</translation>
    </message>
    <message id="macroStep.accessibleName">
        <source>Step %1: %2</source>
        <translation>단계 %1: %2</translation>
    </message>
    <message id="shell.navigation.accessibleName">
        <source>Pages</source>
        <translation>페이지</translation>
    </message>
    <message id="searchBox.glyph">
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message id="searchBox.clear">
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message id="keyPalette.search.accessibleName">
        <source>Search the palette</source>
        <translation>팔레트 검색</translation>
    </message>
    <message id="keymapEditor.tabs.accessibleName">
        <source>Keymap editor</source>
        <translation>키맵 편집기</translation>
    </message>
    <message id="keymapText.error.behavior">
        <source>unknown behavior '%1'; expected one of %2</source>
        <translation>알 수 없는 동작 '%1'. 다음 중 하나여야 합니다: %2</translation>
    </message>
    <message id="keymapText.error.binding">
        <source>expected a binding such as &amp;kp A, found '%1'</source>
        <translation>&amp;kp A 같은 할당이 와야 하는데 '%1' 값이 있습니다</translation>
    </message>
    <message id="keymapText.error.brace">
        <source>'}' closes no block</source>
        <translation>'}' 기호로 닫을 블록이 없습니다</translation>
    </message>
    <message id="keymapText.error.extraRow">
        <source>layer %1 has more rows than the keyboard's %2</source>
        <translation>레이어 %1 행 수가 키보드의 %2개 행보다 많습니다</translation>
    </message>
    <message id="keymapText.error.form">
        <source>'%1' expects the form %2</source>
        <translation>'%1' 항목은 %2 형식으로 써야 합니다</translation>
    </message>
    <message id="keymapText.error.keyName">
        <source>unknown key name '%1'; expected a name such as A, N1, SPACE or LC(C), or a usage such as 0x070004</source>
        <translation>알 수 없는 키 이름 '%1'. A, N1, SPACE, LC(C) 같은 이름이나 0x070004 같은 usage 값이어야 합니다</translation>
    </message>
    <message id="keymapText.error.keyNameClose">
        <source>unknown key name '%1'; did you mean %2?</source>
        <translation>알 수 없는 키 이름 '%1'. %2 키를 뜻하셨습니까?</translation>
    </message>
    <message id="keymapText.error.keyboard">
        <source>this file is for the keyboard '%1'; expected %2</source>
        <translation>이 파일은 '%1' 키보드용입니다. %2 키보드용 파일이어야 합니다</translation>
    </message>
    <message id="keymapText.error.layerNumber">
        <source>this keyboard has layers 0 to %2; '%1' is not one of them</source>
        <translation>이 키보드의 레이어는 0번부터 %2번까지입니다. '%1' 레이어는 없습니다</translation>
    </message>
    <message id="keymapText.error.macroLength">
        <source>macro %1 has more steps than the %2 the keyboard holds</source>
        <translation>매크로 %1 단계 수가 키보드에 저장할 수 있는 %2개 단계보다 많습니다</translation>
    </message>
    <message id="keymapText.error.macroNumber">
        <source>this keyboard has macros 0 to %2; '%1' is not one of them</source>
        <translation>이 키보드의 매크로는 0번부터 %2번까지입니다. '%1' 매크로는 없습니다</translation>
    </message>
    <message id="keymapText.error.number">
        <source>'%1' is not a number from 0 to %2</source>
        <translation>'%1' 값은 0~%2 범위의 숫자가 아닙니다</translation>
    </message>
    <message id="keymapText.error.openQuote">
        <source>a text in quotes is not closed with '&quot;'</source>
        <translation>따옴표로 시작한 텍스트가 '&quot;' 기호로 닫히지 않았습니다</translation>
    </message>
    <message id="keymapText.error.range">
        <source>'%1' is not a number from %2 to %3</source>
        <translation>'%1' 값은 %2~%3 범위의 숫자가 아닙니다</translation>
    </message>
    <message id="keymapText.error.rowCount">
        <source>layer %1 has %2 rows; the keyboard has %3</source>
        <translation>레이어 %1 행은 %2개이지만 키보드의 행은 %3개입니다</translation>
    </message>
    <message id="keymapText.error.rowLength">
        <source>this row has %1 bindings; the keyboard has %2 keys in it</source>
        <translation>이 행의 할당은 %1개이지만 키보드의 이 행에 있는 키는 %2개입니다</translation>
    </message>
    <message id="keymapText.error.statement">
        <source>expected 'keyboard NAME', 'layer N {', 'macro N {' or 'device {', found '%1'</source>
        <translation>'keyboard NAME', 'layer N {', 'macro N {', 'device {' 중 하나가 와야 하는데 '%1' 값이 있습니다</translation>
    </message>
    <message id="keymapText.error.twice">
        <source>%1 is written twice</source>
        <translation>%1 항목이 두 번 쓰였습니다</translation>
    </message>
    <message id="keymapText.error.unclosed">
        <source>the block opened here is not closed with '}'</source>
        <translation>여기서 연 블록이 '}' 기호로 닫히지 않았습니다</translation>
    </message>
    <message id="core.configs.keymapTextTypeGroup.label">
        <source>Keymap Text</source>
        <translation>키맵 텍스트</translation>
    </message>
    <message id="language.name">
        <source>English</source>
        <translation>한국어</translation>
    </message>
</context>
</TS>
