// Two keyboards of one model in the window: a configuration loaded from one and written to the
// other, as a user switching keyboards on Home does it.
#include "base/app_locale.h"
#include "config/app_page_controller.h"
#include "config/edits/layers_editor.h"
#include "config/files/backup_store.h"
#include "config/files/config_file_json.h"
#include "config/operations/keyboard_choice.h"
#include "config/operations/loaded_config.h"
#include "model/behavior/behavior_codec.h"
#include "model/records/layer_key.h"
#include "support/child_widget.h"
#include "support/dialog_driver.h"
#include "support/shell_window.h"
#include "ui/dialogs/history_dialog.h"
#include "ui/pages/home/home_page.h"
#include "ui/pages/keymap/keymap_editor_page.h"
#include "ui/shell/router.h"
#include "virtual_keyboard/factory_keymap.h"
#include "virtual_keyboard/virtual_hid_bus.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

using namespace ruzedor;
using namespace ruzedor::ui;
using test::child;
using test::DialogDriver;
using test::Shell;

namespace {

// Used both to find an entry in Home's chooser and to recognize the keyboard in use, so they must
// equal the paths the virtual bus reports.
const QString firstPath = QStringLiteral("virtual:ruzedor-1:raw");
const QString secondPath = QStringLiteral("virtual:ruzedor-2:raw");

// factoryPositionOf compares whole records, so the other three values must match the factory
// keymap's key presses too.
model::BehaviorRaw keyPress(std::uint32_t usage) {
    return model::BehaviorRaw{6, 0, usage, 0};
}

// The upper half is the HID usage page, 0x07 for keyboards, and the lower half the key: 0x070014
// is key 0x14, Q.
constexpr std::uint32_t usageQ = 0x070014;
constexpr std::uint32_t usageEsc = 0x070029;
constexpr std::uint32_t usageF1 = 0x07003A;
constexpr std::uint32_t usageF13 = 0x070068;

// Where the factory keymap has a key press of `usage`.
std::optional<model::KeyPosition> factoryPositionOf(std::uint32_t usage) {
    // Returns the first match in the map's order of layers, even if a later layer has the same key
    // press.
    for (const auto& [layer, keys] : vk::factoryKeymap().layerMap) {
        for (std::size_t index = 0; index < keys.size(); ++index) {
            if (keys[index] == keyPress(usage)) {
                return model::KeyPosition{layer, static_cast<int>(index)};
            }
        }
    }
    return std::nullopt;
}

model::RuzedorConfig configIn(const QString& path) {
    QFile file(path);
    // QVERIFY cannot be used in a function that returns a value, so an unreadable file stops the
    // run.
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", qPrintable(path));
    }
    return config::decodeConfigFile(file.readAll()).config;
}

// Picks the keyboard at `path` on Home as a user would, and waits until the window talks to it.
void chooseOnHome(const Shell& shell, const QString& path) {
    auto* home = shell.shown<HomePage>(routes::home);
    QVERIFY(home != nullptr);
    auto* chooser = child<QComboBox>(home, "keyboardChooser");
    // The entry may appear only after a while; findData gives -1 until then.
    QTRY_VERIFY_WITH_TIMEOUT(chooser->findData(path) >= 0, 20000);
    const int index = chooser->findData(path);
    chooser->setCurrentIndex(index);
    // Qt sends activated only when a user picks an entry, not for setCurrentIndex, so the test
    // sends it itself.
    Q_EMIT chooser->activated(index);
    QTRY_VERIFY_WITH_TIMEOUT(shell.app.state->keyboardChoice().inUse().has_value() &&
                                 shell.app.state->keyboardChoice().inUse()->device.path == path,
                             20000);
}

} // namespace

class TwoKeyboardsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // Keeps files in standard locations apart from the user's own.
        QStandardPaths::setTestModeEnabled(true);
        // The questions are compared as English text further down.
        i18n::setCurrentLocale(i18n::AppLocale::en);
    }

    // Loaded from keyboard 2, edited, then Keymap › Upload with keyboard 1 chosen: the window asks
    // naming both, and the backup holds keyboard 1's own bindings, read before they are replaced.
    void anUploadToAnotherKeyboardAsksFirstAndBacksUpTheKeyboardWritten() {
        const std::optional<model::KeyPosition> q = factoryPositionOf(usageQ);
        const std::optional<model::KeyPosition> f1 = factoryPositionOf(usageF1);
        QVERIFY(q && f1);
        vk::KeyboardState firstKeyboard = vk::factoryState();
        // Esc in place of Q makes keyboard 1 differ from the factory keymap that keyboard 2 holds,
        // so later checks can tell whose bindings were loaded, backed up or replaced.
        firstKeyboard.keymap.layerMap[q->layer][q->index] = keyPress(usageEsc);
        firstKeyboard.faults.secondKeyboard = true;
        Shell shell(firstKeyboard);
        // Taken before anything is written, to compare with the keyboard after the refusal and
        // with the backup after the upload.
        const model::Keymap firstHeld = shell.app.keyboard->storedKeymap();

        chooseOnHome(shell, secondPath);
        auto* home = shell.shown<HomePage>(routes::home);
        QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>(home, "loadFromKeyboardButton")->isEnabled(), 20000);
        child<QPushButton>(home, "loadFromKeyboardButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(shell.finished(), 20000);
        // finished() says only that nothing is running, so the outcome is checked separately.
        QVERIFY(shell.controller().state().isDone());
        // Shows that keyboard 2 was read: keyboard 1 would have given Esc at Q's position.
        QCOMPARE(shell.app.state->loadedConfig().keymap(), vk::factoryKeymap());
        // Changes the loaded configuration only; keyboard 2 must still hold the factory keymap at
        // the end.
        shell.app.state->layersEditor().setKeyBehavior(*f1, model::behaviorFromRaw(keyPress(usageF13)));

        chooseOnHome(shell, firstPath);
        auto* keymapPage = shell.shown<KeymapEditorPage>(routes::keymap);
        QVERIFY(keymapPage != nullptr);
        const QString question = QStringLiteral("Loaded from RZ-000002; write it to RZ-000001?");
        {
            // Has to exist before trigger(), which blocks in the question until the driver
            // answers. The scope ends this driver before the next one starts, as both would
            // otherwise answer the same dialog.
            DialogDriver no(DialogDriver::Answer::secondary);
            child<QAction>(keymapPage, "uploadAction")->trigger();
            QCOMPARE(no.answered(), QStringList{question});
        }
        QVERIFY(!shell.controller().isRunning());
        QCOMPARE(shell.app.keyboard->storedKeymap(), firstHeld);
        const std::size_t backupsBefore = shell.app.state->loadedConfig().backups()->list().size();
        {
            DialogDriver yes(DialogDriver::Answer::primary);
            child<QAction>(keymapPage, "uploadAction")->trigger();
            QCOMPARE(yes.answered(), QStringList{question});
            QTRY_VERIFY_WITH_TIMEOUT(shell.finished(), 20000);
        }
        QVERIFY(shell.controller().state().isDone());

        const model::Keymap written = shell.app.keyboard->storedKeymap();
        // F13 shows that the edit was written, and Q in the next check that keyboard 1's own Esc
        // was replaced by the loaded configuration.
        QCOMPARE(written.layerMap.at(f1->layer)[f1->index], keyPress(usageF13));
        QCOMPARE(written.layerMap.at(q->layer)[q->index], keyPress(usageQ));
        QVERIFY(shell.app.bus->secondKeyboard()->storedKeymap() == vk::factoryKeymap());
        const std::vector<config::BackupEntry> backups = shell.app.state->loadedConfig().backups()->list();
        QCOMPARE(backups.size(), backupsBefore + 1);
        // The new backup is expected at the front of the list. Its keymap must still have Esc at
        // Q's position, which it can only have if it was read before the write.
        QCOMPARE(backups.front().keyboardSerial, QStringLiteral("RZ-000001"));
        QVERIFY(configIn(backups.front().path).keymap == firstHeld);
        // Written and read back: the loaded configuration now comes from keyboard 1, so writing
        // it again asks nothing.
        QCOMPARE(shell.app.state->loadedConfig().origin()->name(), QStringLiteral("RZ-000001"));

        // Restoring keyboard 1's backup on keyboard 2 asks the same way.
        chooseOnHome(shell, secondPath);
        HistoryDialog history(*shell.app.state, nullptr);
        history.list()->setCurrentRow(0);
        DialogDriver no(DialogDriver::Answer::secondary);
        child<QPushButton>(&history, "historyRestoreButton")->click();
        // Checked first because front() needs a non-empty list; a failure here returns before it
        // is reached.
        QCOMPARE(no.answered().size(), 1);
        // Only the end is compared, since this dialog may put text of its own before the question.
        QVERIFY2(
            no.answered().front().endsWith(QStringLiteral("Loaded from RZ-000001; write it to RZ-000002?")),
            qPrintable(no.answered().front()));
        QVERIFY(!shell.controller().isRunning());
    }
};

QTEST_MAIN(TwoKeyboardsTest)
#include "two_keyboards_test.moc"
