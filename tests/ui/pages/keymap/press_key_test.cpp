// Picking key codes by pressing keys on the computer's keyboard: in the key action dialog's key
// code picker, in the palette's search box, and auto-advance binding one layer key after another.
// Presses carry X11/Wayland scan codes (XKB keycodes: evdev code + 8) with a Qt key that names a
// different key, so only the physical key can give the expected result.
#include "config/edits/layers_editor.h"
#include "keymap_fixture.h"
#include "model/keyboard/keyboard_model_registry.h"
#include "support/child_widget.h"
#include "ui/pages/keymap/auto_advance_bar.h"
#include "ui/pages/keymap/key_action/key_action_dialog.h"
#include "ui/pages/keymap/key_action/key_code_picker.h"
#include "ui/pages/keymap/key_action/key_press_capture.h"
#include "ui/pages/keymap/key_action/modifier_selector.h"
#include "ui/pages/keymap/keymap_command_bar.h"
#include "ui/pages/keymap/keymap_editor_page.h"
#include "ui/pages/keymap/layer_tab.h"
#include "ui/pages/keymap/palette/key_palette.h"
#include "ui/pages/keymap/palette/palette_key.h"
#include "ui/pages/keymap/picture/key_legends.h"
#include "ui/pages/keymap/picture/keyboard_picture.h"
#include "ui/pages/keymap/picture/layer_picture.h"
#include "ui_actions.h"

#include <optional>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace ruzedor;
using namespace ruzedor::ui;
using test::child;

namespace {

// XKB keycodes of some physical keys.
constexpr quint32 scanQ = 24;
// Evdev numbers the W key 17, so its keycode here is 17 + 8 = 25. The names follow the US position
// of a key, not the character a layout puts on it.
constexpr quint32 scanW = 25;
constexpr quint32 scanTab = 23;
constexpr quint32 scanEnter = 36;
constexpr quint32 scan1 = 10;
constexpr quint32 scanK = 45;
constexpr quint32 scanLeftShift = 50;
constexpr quint32 scanRightShift = 62;
constexpr quint32 scanRightAlt = 108;
// xkb's level-three key, which X11 tools press for AltGr.
constexpr quint32 scanLevelThree = 92;
constexpr quint32 scanGrave = 49;
constexpr quint32 scanIsoBesideLeftShift = 94;
constexpr quint32 scanF5 = 71;

// The expected results are HID usages with the usage page in the upper 16 bits and the key's
// number on that page in the lower 16: Q is page 0x07, key 0x14.
constexpr std::uint32_t usageQ = 0x070014;
constexpr std::uint32_t usageW = 0x07001A;
constexpr std::uint32_t usageA = 0x070004;
constexpr std::uint32_t usageZ = 0x07001D;
constexpr std::uint32_t usage1 = 0x07001E;
constexpr std::uint32_t usageK = 0x07000E;
constexpr std::uint32_t usageEnter = 0x070028;
constexpr std::uint32_t usageTab = 0x07002B;
constexpr std::uint32_t usageLeftShift = 0x0700E1;
constexpr std::uint32_t usageRightShift = 0x0700E5;
constexpr std::uint32_t usageRightAlt = 0x0700E6;
constexpr std::uint32_t usageGrave = 0x070035;
constexpr std::uint32_t usageIsoBesideLeftShift = 0x070064;
constexpr std::uint32_t usageF5 = 0x07003E;

// The focus widget is looked up anew for each event, so a release goes to whatever has the focus
// after its press, as it would on a real desktop. A widget must have the focus. The native virtual
// key and native modifiers stay 0, so only the Qt key, the scan code and the modifiers can
// identify the key.
void sendKey(QEvent::Type type, int qtKey, quint32 scanCode, Qt::KeyboardModifiers modifiers) {
    QKeyEvent event(type, qtKey, modifiers, scanCode, 0, 0);
    QApplication::sendEvent(QApplication::focusWidget(), &event);
}

// A key pressed on the host keyboard as the window system delivers it to the focused widget:
// shortcuts get their chance first.
void pressHostKey(int qtKey, quint32 scanCode, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Focus exists only in an active window, which is why openDialog() and openPage() wait for
    // activation before a test types anything.
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target != nullptr);
    // The call first offers the key to the focused widget as a ShortcutOverride event and then
    // tries the registered shortcuts. True means that a shortcut took the key, and then no key
    // press may follow. A capture that wants Ctrl+K as a plain key therefore has to claim it at
    // this stage.
    if (!qt_sendShortcutOverrideEvent(target, 0, qtKey, modifiers)) {
        sendKey(QEvent::KeyPress, qtKey, scanCode, modifiers);
    }
}

// Shortcuts react to presses, so a release goes straight to the focused widget. Modifiers are
// passed for each event on its own, which lets a test release Shift with Shift still reported as
// held.
void releaseHostKey(int qtKey, quint32 scanCode, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    sendKey(QEvent::KeyRelease, qtKey, scanCode, modifiers);
}

void typeHostKey(int qtKey, quint32 scanCode, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    pressHostKey(qtKey, scanCode, modifiers);
    releaseHostKey(qtKey, scanCode, modifiers);
}

// Builds the value that edited() and keyBehavior() are compared with. The comparison covers the
// modifiers too, so leaving out mods demands that no modifier is set.
model::Behavior keyPress(std::uint32_t usage, std::uint8_t mods = 0) {
    return model::KeyPressBehavior{model::KeyStroke{usage, mods}};
}

} // namespace

// The tests form two groups. The dialog tests call openDialog() and use window_, legends_ and
// applied_; the page tests call openPage() and use fixture_ and page_. Qt Test runs init() and
// cleanup() around every test function and every data row, so no dialog or page carries over from
// one to the next.
class PressKeyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void pressedKeyIsPicked_data();
    void pressedKeyIsPicked();
    void enterAndTabArePickedNotActedOn();
    void escapeAndFocusLossCancelKeepingTheOldKey();
    void unknownKeyAsksForAnotherOne();
    void altGrIsRightAlt();
    void deadKeyIsPickedOnItsFirstPress();
    void paletteSearchesThePressedKey();
    void autoAdvanceBindsKeysInReadingOrderOneUndoEach();
    void clickWhileBindingByTypingPicksTheNextKey();

private:
    KeyActionDialog* openDialog(const model::Behavior& initial);
    KeyCodePicker* picker(KeyActionDialog* dialog) const;
    ModifierSelector* modifiers(KeyActionDialog* dialog) const;
    QString description(std::uint32_t usage) const;
    void openPage();

    // One folder serves the whole run. It is declared before settings_, so it is destroyed after
    // the settings that use a file in it.
    QTemporaryDir folder_;
    std::unique_ptr<test::TestSettings> settings_;
    std::unique_ptr<KeyLegends> legends_;
    std::unique_ptr<QWidget> window_;
    // Filled only by the dialog's apply callback; an empty value proves that a key press did not
    // trigger Apply.
    std::optional<model::Behavior> applied_;
    std::unique_ptr<testing::KeymapFixture> fixture_;
    std::unique_ptr<KeymapEditorPage> page_;
};

void PressKeyTest::initTestCase() {
    testing::prepareApplication();
}

void PressKeyTest::init() {
    settings_ = std::make_unique<test::TestSettings>(folder_.filePath(QStringLiteral("preferences.ini")));
    legends_ = std::make_unique<KeyLegends>(settings_->keyboard());
    applied_.reset();
}

// Users go before what they use: the page before the fixture whose state it was given, and the
// window, which deletes its child dialog, before the legends and settings that dialog was built
// on.
void PressKeyTest::cleanup() {
    page_.reset();
    fixture_.reset();
    window_.reset();
    legends_.reset();
    settings_.reset();
}

// Opens the dialog on a fresh active window and returns null if the window never becomes active,
// so callers check the result before typing. The dialog is a child of window_ and lives until
// cleanup() or the next call; callers must not delete it.
KeyActionDialog* PressKeyTest::openDialog(const model::Behavior& initial) {
    window_ = std::make_unique<QWidget>();
    window_->resize(1300, 890);
    window_->show();
    window_->activateWindow();
    if (!QTest::qWaitForWindowActive(window_.get())) {
        return nullptr;
    }
    KeyActionDialog::Setup setup;
    setup.mode = model::KeyActionMode::layer;
    setup.initial = initial;
    // The dialog gets a pointer, so the features have to outlive it. They belong to the model that
    // the registry returns by reference, not to a temporary.
    setup.features = &model::modelByProductCode(1).features;
    setup.onApply = [this](const model::Behavior& behavior) { applied_ = behavior; };
    auto* dialog = new KeyActionDialog(window_.get(), *legends_, std::move(setup));
    // open() shows the dialog modal to its window and returns at once. exec() would block here and
    // leave the test no chance to send keys.
    dialog->open();
    return dialog;
}

// The search is limited to the parameter editors and goes by type, so it returns the first picker
// found there, or null if the shown action has none.
KeyCodePicker* PressKeyTest::picker(KeyActionDialog* dialog) const {
    return child<QWidget>(dialog, "parameterEditors")->findChild<KeyCodePicker*>();
}

ModifierSelector* PressKeyTest::modifiers(KeyActionDialog* dialog) const {
    return child<QWidget>(dialog, "parameterEditors")->findChild<ModifierSelector*>();
}

// Gives the text the picker and the palette's search box should show for a usage. A usage missing
// from the table gives an empty string.
QString PressKeyTest::description(std::uint32_t usage) const {
    const std::optional<model::HidKey> entry = legends_->table().lookup(usage);
    return entry ? entry->description : QString();
}

void PressKeyTest::openPage() {
    fixture_ = std::make_unique<testing::KeymapFixture>();
    page_ = std::make_unique<KeymapEditorPage>(fixture_->state(), fixture_->keyboardSettings());
    page_->resize(1300, 890);
    page_->show();
    page_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page_.get()));
}

// Each value must have exactly the type of its column, because Qt Test does not convert between
// them; hence the casts around enum values and constants. The usage and mods columns hold the
// expected result, the other three describe the press.
void PressKeyTest::pressedKeyIsPicked_data() {
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<Qt::KeyboardModifiers>("held");
    QTest::addColumn<uint>("usage");
    QTest::addColumn<uint>("mods");

    // The layout put "a" on the physical Q key: the physical key counts.
    QTest::newRow("scan code over Qt key")
        << int(Qt::Key_A) << scanQ << Qt::KeyboardModifiers() << uint(usageQ) << 0u;
    // A scan code of 0 means that the window system gave none. Only then may the Qt key decide, as
    // here for F5.
    QTest::newRow("no scan code: Qt key")
        << int(Qt::Key_F5) << 0u << Qt::KeyboardModifiers() << uint(usageF5) << 0u;
    // German types < on the ISO key beside Left Shift; the comma key types it on US.
    QTest::newRow("ISO key beside Left Shift")
        << int(Qt::Key_Less) << scanIsoBesideLeftShift << Qt::KeyboardModifiers()
        << uint(usageIsoBesideLeftShift) << 0u;
    // X11 reports AltGr as the group switch; the Qt key is the third level's character.
    QTest::newRow("AltGr+Q on German")
        << int(Qt::Key_At) << scanQ << Qt::KeyboardModifiers(Qt::GroupSwitchModifier) << uint(usageQ)
        << uint(model::modifier::rightAlt);
    // Keycode 52 is evdev 44 + 8, the key that is Z on a US keyboard and carries Y on a German
    // one. The expected usage is therefore Z although the Qt key says Y.
    QTest::newRow("Shift+Y on German")
        << int(Qt::Key_Y) << quint32(52) << Qt::KeyboardModifiers(Qt::ShiftModifier) << uint(usageZ)
        << uint(model::modifier::leftShift);
    // Shift turns the Qt key into an exclamation mark, but the result must be the 1 key plus its
    // modifiers. Qt's Shift and Control flags do not tell the side, and the left ones are
    // expected.
    QTest::newRow("shifted digit with Ctrl")
        << int(Qt::Key_Exclam) << scan1 << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier)
        << uint(usage1) << uint(model::modifier::leftShift | model::modifier::leftCtrl);
    // The dialog's own shortcut, pressed while capturing, is a key like any other.
    QTest::newRow("shortcut while capturing")
        << int(Qt::Key_K) << scanK << Qt::KeyboardModifiers(Qt::ControlModifier) << uint(usageK)
        << uint(model::modifier::leftCtrl);
}

void PressKeyTest::pressedKeyIsPicked() {
    QFETCH(int, qtKey);
    QFETCH(quint32, scanCode);
    QFETCH(Qt::KeyboardModifiers, held);
    QFETCH(uint, usage);
    QFETCH(uint, mods);
    // Right Gui checked before: a pressed key replaces the modifiers, it does not add to them.
    KeyActionDialog* dialog = openDialog(keyPress(usageW, model::modifier::rightGui));
    QVERIFY(dialog != nullptr);
    KeyCodePicker* keyPicker = picker(dialog);
    keyPicker->textBox()->setFocus();

    // The shortcut goes to the text box, which has the focus, and starts the capture. The prompt
    // then replaces the old key's text until a key is picked.
    QTest::keyClick(keyPicker->textBox(), Qt::Key_K, Qt::ControlModifier);
    QVERIFY(keyPicker->isCapturing());
    QCOMPARE(keyPicker->textBox()->text(), QStringLiteral("Press a key…"));
    typeHostKey(qtKey, scanCode, held);

    QVERIFY(!keyPicker->isCapturing());
    // The dialog opened with W and Right Gui. Comparing the whole behavior shows that both the key
    // and the old modifier are gone.
    QCOMPARE(dialog->edited(), keyPress(usage, static_cast<std::uint8_t>(mods)));
    QCOMPARE(keyPicker->textBox()->text(), description(usage));
    // Check box n stands for bit n of the modifier byte. In the AltGr row only bit 6 is set, so
    // box 6 must be checked and the other seven clear, including the one for the initial Right
    // Gui.
    for (int bit = 0; bit < 8; ++bit) {
        QCOMPARE(modifiers(dialog)->checkBox(bit)->isChecked(), (mods & (1u << bit)) != 0);
    }
    QVERIFY(child<QPushButton>(dialog, "applyButton")->isEnabled());
}

void PressKeyTest::enterAndTabArePickedNotActedOn() {
    KeyActionDialog* dialog = openDialog(keyPress(usageA));
    QVERIFY(dialog != nullptr);
    KeyCodePicker* keyPicker = picker(dialog);
    // Apply is enabled: Enter reaching the dialog would apply and close it.
    QVERIFY(testing::pickKey(keyPicker, QStringLiteral("q and Q")));
    QVERIFY(child<QPushButton>(dialog, "applyButton")->isEnabled());

    child<QToolButton>(keyPicker, "pressKeyButton")->click();
    QVERIFY(keyPicker->isCapturing());
    // The release follows when the capture has already ended, so this also shows that a late Enter
    // release does not apply or close the dialog.
    typeHostKey(Qt::Key_Return, scanEnter);
    QCOMPARE(dialog->edited(), keyPress(usageEnter));
    QVERIFY(!applied_.has_value());
    QVERIFY(dialog->isVisible());

    child<QToolButton>(keyPicker, "pressKeyButton")->click();
    typeHostKey(Qt::Key_Tab, scanTab);
    QCOMPARE(dialog->edited(), keyPress(usageTab));
    // Had Tab acted as usual, the focus would have moved on to another widget.
    QCOMPARE(QApplication::focusWidget(), keyPicker->textBox());

    // A modifier alone is decided on release, by its physical side.
    child<QToolButton>(keyPicker, "pressKeyButton")->click();
    pressHostKey(Qt::Key_Shift, scanRightShift);
    QVERIFY(keyPicker->isCapturing());
    // Until the release, Shift could still become the modifier of another key, so the capture runs
    // on and the Tab picked before stays.
    QCOMPARE(dialog->edited(), keyPress(usageTab));
    // The release reports Shift as held, yet the expected stroke has no modifier: a Shift pressed
    // alone is the key itself and must not be counted as its own modifier too.
    releaseHostKey(Qt::Key_Shift, scanRightShift, Qt::ShiftModifier);
    QCOMPARE(dialog->edited(), keyPress(usageRightShift));

    child<QToolButton>(keyPicker, "pressKeyButton")->click();
    pressHostKey(Qt::Key_Shift, scanLeftShift);
    releaseHostKey(Qt::Key_Shift, scanLeftShift, Qt::ShiftModifier);
    QCOMPARE(dialog->edited(), keyPress(usageLeftShift));
    QVERIFY(!applied_.has_value());
}

void PressKeyTest::escapeAndFocusLossCancelKeepingTheOldKey() {
    KeyActionDialog* dialog = openDialog(keyPress(usageA));
    QVERIFY(dialog != nullptr);
    KeyCodePicker* keyPicker = picker(dialog);
    QVERIFY(testing::pickKey(keyPicker, QStringLiteral("q and Q")));
    const QString picked = keyPicker->textBox()->text();

    child<QToolButton>(keyPicker, "pressKeyButton")->click();
    QVERIFY(keyPicker->isCapturing());
    // Keycode 9 is the Escape key, evdev 1 + 8. It has a usage like other keys, but here it ends
    // the capture, so it cannot be picked by pressing it.
    typeHostKey(Qt::Key_Escape, 9);
    QVERIFY(!keyPicker->isCapturing());
    QVERIFY2(dialog->isVisible(), "Escape ends the capture, not the dialog");
    // The kept key is Q, the last one picked, and not A, with which the dialog opened.
    QCOMPARE(dialog->edited(), keyPress(usageQ));
    QCOMPARE(keyPicker->textBox()->text(), picked);
    QVERIFY(!keyPicker->textBox()->isReadOnly());

    child<QToolButton>(keyPicker, "pressKeyButton")->click();
    QVERIFY(keyPicker->isCapturing());
    // Moving the focus away must end the capture by itself. Otherwise the W typed below, which
    // goes to the Cancel button, could still change the key.
    child<QPushButton>(dialog, "cancelButton")->setFocus(Qt::TabFocusReason);
    QVERIFY(!keyPicker->isCapturing());
    QCOMPARE(keyPicker->textBox()->text(), picked);
    typeHostKey(Qt::Key_W, scanW);
    QCOMPARE(dialog->edited(), keyPress(usageQ));
}

void PressKeyTest::unknownKeyAsksForAnotherOne() {
    KeyActionDialog* dialog = openDialog(keyPress(usageA));
    QVERIFY(dialog != nullptr);
    KeyCodePicker* keyPicker = picker(dialog);
    child<QToolButton>(keyPicker, "pressKeyButton")->click();
    // There is neither a scan code nor a Qt key that maps to a usage. The message replaces the
    // prompt, and the capture goes on so that another key can be tried at once.
    typeHostKey(Qt::Key_Launch0, 0);
    QVERIFY(keyPicker->isCapturing());
    QCOMPARE(keyPicker->textBox()->text(), QStringLiteral("No key code for this key"));
    QCOMPARE(dialog->edited(), keyPress(usageA));
    // A scan code the tool does not know is no key, whatever character the layout gives it.
    keyPicker->textBox()->setText(QString());
    // Key_Less alone could be mapped to a key, but a scan code is present, so there is no falling
    // back to the Qt key as with scan code 0. The box was emptied first, so the message found
    // below must come from this press.
    typeHostKey(Qt::Key_Less, 203);
    QVERIFY(keyPicker->isCapturing());
    QCOMPARE(keyPicker->textBox()->text(), QStringLiteral("No key code for this key"));
    QCOMPARE(dialog->edited(), keyPress(usageA));
    // No second click on the button is needed: the capture that refused two keys takes this one.
    typeHostKey(Qt::Key_A, scanQ);
    QCOMPARE(dialog->edited(), keyPress(usageQ));
}

void PressKeyTest::altGrIsRightAlt() {
    KeyActionDialog* dialog = openDialog(keyPress(usageA));
    QVERIFY(dialog != nullptr);
    KeyCodePicker* keyPicker = picker(dialog);
    const struct {
        const char* what;
        quint32 scanCode;
    } altGrKeys[] = {{"Right Alt key", scanRightAlt}, {"xkb's level-three key", scanLevelThree}};
    // Both keycodes go through the same dialog. The second round starts from the Q with Right Alt
    // that the first one left, so its first check still needs a real change.
    for (const auto& altGr : altGrKeys) {
        // AltGr alone is the Right Alt key.
        child<QToolButton>(keyPicker, "pressKeyButton")->click();
        pressHostKey(Qt::Key_AltGr, altGr.scanCode);
        QVERIFY2(keyPicker->isCapturing(), altGr.what);
        releaseHostKey(Qt::Key_AltGr, altGr.scanCode, Qt::GroupSwitchModifier);
        QVERIFY2(!keyPicker->isCapturing(), altGr.what);
        // As with Shift, the group switch flag on the release must not add Right Alt as a modifier
        // to the Right Alt key.
        QCOMPARE(dialog->edited(), keyPress(usageRightAlt));

        // AltGr held while Q is pressed ticks Right Alt, also where the window system does not
        // report AltGr as a modifier (Wayland).
        child<QToolButton>(keyPicker, "pressKeyButton")->click();
        pressHostKey(Qt::Key_AltGr, altGr.scanCode);
        // Neither event for Q carries a modifier, so Right Alt can come only from the AltGr press
        // that the capture remembered.
        typeHostKey(Qt::Key_At, scanQ);
        QVERIFY2(!keyPicker->isCapturing(), altGr.what);
        // AltGr goes up after Q has ended the capture. This late release must not replace Q by
        // Right Alt.
        releaseHostKey(Qt::Key_AltGr, altGr.scanCode);
        QCOMPARE(dialog->edited(), keyPress(usageQ, model::modifier::rightAlt));
        // Bit 6 is Right Alt and bit 2 is Left Alt in the HID modifier byte; AltGr must not tick
        // the left one.
        QCOMPARE(modifiers(dialog)->checkBox(6)->isChecked(), true);
        QCOMPARE(modifiers(dialog)->checkBox(2)->isChecked(), false);
    }
}

void PressKeyTest::deadKeyIsPickedOnItsFirstPress() {
    KeyActionDialog* dialog = openDialog(keyPress(usageA));
    QVERIFY(dialog != nullptr);
    KeyCodePicker* keyPicker = picker(dialog);
    keyPicker->textBox()->setFocus();
    QTest::keyClick(keyPicker->textBox(), Qt::Key_K, Qt::ControlModifier);
    QVERIFY(keyPicker->isCapturing());

    // No input method may keep the dead key to compose with the next one, and text it still
    // sends is typed nowhere.
    QInputMethodQueryEvent query(Qt::ImEnabled | Qt::ImHints);
    // An input method asks the focused widget this way whether it may take part. With ImEnabled
    // false, key presses reach the widget directly instead of being held back for composing.
    QApplication::sendEvent(QApplication::focusWidget(), &query);
    QCOMPARE(query.value(Qt::ImEnabled).toBool(), false);
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("^"));
    QApplication::sendEvent(QApplication::focusWidget(), &composed);
    QCOMPARE(keyPicker->textBox()->text(), QStringLiteral("Press a key…"));

    // Unlike a modifier, a dead key is picked on the press, so the capture is over before the
    // release is sent.
    pressHostKey(Qt::Key_Dead_Circumflex, scanGrave);
    QVERIFY(!keyPicker->isCapturing());
    releaseHostKey(Qt::Key_Dead_Circumflex, scanGrave);
    QCOMPARE(dialog->edited(), keyPress(usageGrave));
    QCOMPARE(keyPicker->textBox()->text(), description(usageGrave));

    // Once the capture is over the box takes typing again.
    QInputMethodQueryEvent after(Qt::ImEnabled);
    QApplication::sendEvent(keyPicker->textBox(), &after);
    QCOMPARE(after.value(Qt::ImEnabled).toBool(), true);
}

void PressKeyTest::paletteSearchesThePressedKey() {
    openPage();
    KeyPalette* palette = child<KeyPalette>(page_, "keyPalette");
    child<QLineEdit>(palette, "paletteSearchBox")->setFocus();
    QTest::keyClick(child<QLineEdit>(palette, "paletteSearchBox"), Qt::Key_K, Qt::ControlModifier);
    QVERIFY(child<KeyPressCapture>(palette, "pressKeyCapture")->isActive());
    QCOMPARE(child<QLineEdit>(palette, "paletteSearchBox")->text(), QStringLiteral("Press a key…"));
    // The two parts of the press disagree on purpose: a search by Qt key would find A, a search by
    // physical key finds Q.
    typeHostKey(Qt::Key_A, scanQ);

    QVERIFY(!child<KeyPressCapture>(palette, "pressKeyCapture")->isActive());
    QCOMPARE(child<QLineEdit>(palette, "paletteSearchBox")->text(), description(usageQ));
    // The Q key is shown, the A key (the Qt key of the press) is dimmed.
    int seen = 0;
    // Keys are told apart by the behavior they bind, not by their label. The counter guards
    // against a palette without a Q key, where the loop would check nothing and still pass.
    for (const PaletteKey* key : palette->findChildren<PaletteKey*>()) {
        if (key->behavior() == keyPress(usageQ)) {
            QVERIFY(key->isMatching());
            ++seen;
        }
        if (key->behavior() == keyPress(usageA)) {
            QVERIFY(!key->isMatching());
        }
    }
    QVERIFY(seen > 0);
}

void PressKeyTest::autoAdvanceBindsKeysInReadingOrderOneUndoEach() {
    openPage();
    LayerTab* tab = child<LayerTab>(page_, "layerTab");
    KeyboardPicture* picture = tab->picture()->picture();
    config::LayersEditor& editor = fixture_->state().layersEditor();
    // Turns a place in the picture's key list into a position on layer 0. Focus and bindings go by
    // keymapIndex, while auto-advance follows the order of the list, so the test counts in slots
    // and converts here. at() throws if the picture has too few keys.
    const auto positionOf = [picture](int slot) {
        return model::KeyPosition{0,
                                  picture->geometry().keys().at(static_cast<std::size_t>(slot)).keymapIndex};
    };
    // These are copies taken before anything is bound; the undo steps at the end are checked
    // against them.
    const model::Behavior before[] = {editor.keyBehavior(positionOf(0)), editor.keyBehavior(positionOf(1)),
                                      editor.keyBehavior(positionOf(2))};
    const model::Behavior fourth = editor.keyBehavior(positionOf(3));
    const model::Behavior bound[] = {keyPress(usageQ), keyPress(usageTab), keyPress(usageEnter)};
    // If a key already had the behavior about to be bound, the checks below would pass without any
    // binding.
    for (int slot = 0; slot < 3; ++slot) {
        QVERIFY(before[slot] != bound[slot]);
    }

    picture->setFocus(Qt::TabFocusReason);
    // Shift tells this shortcut from the plain Ctrl+K that starts a single capture. The mode
    // starts at the focused key, which is slot 0 here.
    QTest::keyClick(picture, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(child<AutoAdvanceBar>(tab, "autoAdvanceBar")->isActive());
    QVERIFY(child<AutoAdvanceBar>(tab, "autoAdvanceBar")->toggle()->isChecked());
    QVERIFY(child<QLabel>(tab, "autoAdvanceHint")->isVisible());
    QCOMPARE(picture->focusedIndex(), positionOf(0).index);
    typeHostKey(Qt::Key_A, scanQ);
    // A key without a key code binds nothing and keeps the focus where it is.
    typeHostKey(Qt::Key_Launch0, 0);
    QCOMPARE(child<QLabel>(tab, "autoAdvanceHint")->text(), QStringLiteral("No key code for this key"));
    // Q was bound to slot 0 and moved the focus to slot 1; the unknown key left it there.
    QCOMPARE(picture->focusedIndex(), positionOf(1).index);
    // Tab and Enter are bound like other keys: Tab goes to slot 1 and Enter to slot 2, which
    // leaves the focus on slot 3. The focus widget is checked too, since an ordinary Tab would
    // have left the picture.
    typeHostKey(Qt::Key_Tab, scanTab);
    typeHostKey(Qt::Key_Return, scanEnter);
    QCOMPARE(picture->focusedIndex(), positionOf(3).index);
    QCOMPARE(QApplication::focusWidget(), picture);
    for (int slot = 0; slot < 3; ++slot) {
        QCOMPARE(editor.keyBehavior(positionOf(slot)), bound[slot]);
    }

    typeHostKey(Qt::Key_Escape, 9);
    QVERIFY(!child<AutoAdvanceBar>(tab, "autoAdvanceBar")->isActive());
    QVERIFY(!child<AutoAdvanceBar>(tab, "autoAdvanceBar")->toggle()->isChecked());
    QVERIFY(!child<QLabel>(tab, "autoAdvanceHint")->isVisible());
    // Escape ended the mode: the next key press binds nothing.
    typeHostKey(Qt::Key_W, scanW);
    QCOMPARE(editor.keyBehavior(positionOf(3)), fourth);

    // One undo step per key, newest first.
    QAction* undo = child<QAction>(page_, "undoAction");
    // After the first undo only slot 2 is back to its old behavior, after the second slots 1 and
    // 2, after the third all of them. A single undo step for the whole run would fail in the first
    // round, where slots 0 and 1 must still be bound.
    for (int undone = 2; undone >= 0; --undone) {
        undo->trigger();
        for (int slot = 0; slot < 3; ++slot) {
            QCOMPARE(editor.keyBehavior(positionOf(slot)), slot >= undone ? before[slot] : bound[slot]);
        }
    }
    // Undoing every binding leads back to the starting layer map, so nothing may count as changed.
    QVERIFY(!editor.layerMapIsDirty());
}

void PressKeyTest::clickWhileBindingByTypingPicksTheNextKey() {
    openPage();
    LayerTab* tab = child<LayerTab>(page_, "layerTab");
    KeyboardPicture* picture = tab->picture()->picture();
    config::LayersEditor& editor = fixture_->state().layersEditor();
    // Slots 10 and 11 are neighbours in the list. Starting away from slot 0 shows that the click,
    // not the start of the mode, decides where binding continues.
    const int clicked = picture->geometry().keys().at(10).keymapIndex;
    const int next = picture->geometry().keys().at(11).keymapIndex;
    picture->setFocus(Qt::TabFocusReason);
    QTest::keyClick(picture, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(child<AutoAdvanceBar>(tab, "autoAdvanceBar")->isActive());

    testing::clickKey(picture, clicked);
    QCOMPARE(picture->focusedIndex(), clicked);
    // The click opened no dialog and kept the mode on.
    QVERIFY(page_->findChildren<KeyActionDialog*>().isEmpty());
    QVERIFY(child<AutoAdvanceBar>(tab, "autoAdvanceBar")->isActive());
    typeHostKey(Qt::Key_A, scanQ);
    // The press binds the clicked key, and the focus then moves on from there to the next slot.
    QCOMPARE(editor.keyBehavior({0, clicked}), keyPress(usageQ));
    QCOMPARE(picture->focusedIndex(), next);

    // Out of the mode a click opens the key action dialog again.
    typeHostKey(Qt::Key_Escape, 9);
    testing::clickKey(picture, next);
    // The dialog may appear only after further events have run, so the check is repeated until it
    // holds or times out.
    QTRY_COMPARE(page_->findChildren<KeyActionDialog*>().size(), 1);
}

// Generates main() with the application object and runs the private slots. The moc output is
// included below because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(PressKeyTest)
#include "press_key_test.moc"
