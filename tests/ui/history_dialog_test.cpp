/*
 * Runs the backup history dialog against a virtual keyboard and checks what its list shows and
 * what its open, restore and compare buttons do. The usual path is to load the configuration,
 * change one key and upload it, which saves a backup of the factory keymap, and then to build the
 * dialog and click a button. The controller works on while the event loop runs, so the tests wait
 * for it to stop before they look at results. Opening a backup changes only the loaded
 * configuration, while restoring one also writes it to the keyboard.
 */
#include "base/app_locale.h"
#include "config/app_page_controller.h"
#include "config/edits/layers_editor.h"
#include "config/files/backup_store.h"
#include "config/operations/loaded_config.h"
#include "model/behavior/behavior_codec.h"
#include "support/child_widget.h"
#include "support/dialog_driver.h"
#include "support/shell_window.h"
#include "support/virtual_app.h"
#include "ui/dialogs/backup_question.h"
#include "ui/dialogs/content_dialog.h"
#include "ui/dialogs/history_dialog.h"
#include "ui/pages/keymap/keymap_comparison.h"
#include "ui/pages/keymap/keymap_editor_page.h"
#include "ui/shell/info_bar_presenter.h"
#include "ui/shell/page_host.h"
#include "virtual_keyboard/factory_keymap.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace ruzedor;
using namespace ruzedor::ui;
using test::child;

namespace {

// Has to differ from the factory binding of the first key, or the edit would leave no difference
// to find. It is kept in raw form because the tests compare it directly with entries of a stored
// layer map.
const model::BehaviorRaw uploadedBinding{6, 0, 0x070005, 0};

// Uploads one edited key, so that the history holds the factory keymap from before it.
bool uploadOneEdit(config::AppState& state) {
    state.layersEditor().setKeyBehavior({0, 0}, model::behaviorFromRaw(uploadedBinding));
    state.controller().uploadKeymap();
    // The wait runs the event loop for up to 20 seconds. A stopped controller may also have
    // failed, so isDone() is asked as well; a time-out gives false without reaching it.
    return QTest::qWaitFor([&] { return !state.controller().isRunning(); }, 20000) &&
           state.controller().state().isDone();
}

} // namespace

class HistoryDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { i18n::setCurrentLocale(i18n::AppLocale::en); }

    // The upload saves the keymap as it was before the write, so the one backup differs from the
    // loaded configuration in exactly the edited key. Opening it must bring the factory keymap
    // back as the loaded one.
    void listsTheBackupWithItsDifferenceAndOpensIt() {
        test::VirtualApp app;
        app.loadConfiguration();
        config::AppPageController& controller = app.state->controller();
        app.state->layersEditor().setKeyBehavior(
            {0, 0}, model::behaviorFromRaw(model::BehaviorRaw{6, 0, 0x070005, 0}));
        controller.uploadKeymap();
        QVERIFY(QTest::qWaitFor([&] { return !controller.isRunning(); }, 20000));
        QVERIFY(controller.state().isDone());

        // Built only after the upload has ended, so that the new backup is there to be listed.
        HistoryDialog dialog(*app.state, nullptr);

        QCOMPARE(dialog.list()->count(), 1);
        const QString text = dialog.list()->item(0)->text();
        QVERIFY2(text.contains(QStringLiteral("Before upload")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral(
                     "Differs from the loaded configuration: 1 key, 0 macro steps, 0 settings")),
                 qPrintable(text));

        QTest::mouseClick(child<QPushButton>(&dialog, "historyOpenButton"), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !controller.isRunning(); }, 20000));

        // Opening also closes the dialog as accepted, which is how its result differs from a
        // cancelled one.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(controller.state().isDone());
        QVERIFY(app.state->loadedConfig().keymap() == vk::factoryKeymap());
    }

    // Each backup names the keyboard it was read from; the choice above the list shows one
    // keyboard's backups, those made before serial numbers were recorded under an entry of their own.
    void eachBackupNamesItsKeyboardAndOneKeyboardsBackupsCanBeShown() {
        test::VirtualApp app;
        app.loadConfiguration();
        const config::BackupStore& store = *app.state->loadedConfig().backups();
        const model::RuzedorConfig held = app.state->loadedConfig().config();
        // The backups are saved directly, without uploads, because one virtual keyboard would not
        // give three different serial numbers. The empty serial stands for a backup with no
        // recorded keyboard. The order of saving matters, as the list is expected newest first.
        for (const QString& serial : {QString(), QStringLiteral("RZ-000001"), QStringLiteral("RZ-000002")}) {
            store.save(held, config::BackupOperation::upload, serial);
        }
        HistoryDialog dialog(*app.state, nullptr);
        auto* keyboards = child<QComboBox>(&dialog, "historyKeyboardFilter");
        // Reduces each row to its heading without the first field: the first line is kept, then
        // everything after the first separator. A line "A  ·  Before upload  ·  RZ-000002" gives
        // "Before upload  ·  RZ-000002", since section() keeps the later separators.
        const auto shown = [&dialog] {
            QStringList headings;
            for (int row = 0; row < dialog.list()->count(); ++row) {
                headings << dialog.list()
                                ->item(row)
                                ->text()
                                .section(u'\n', 0, 0)
                                .section(QStringLiteral("  \u00b7  "), 1);
            }
            return headings;
        };

        // The dialog is never shown here, so isVisible() would be false in any case; isHidden()
        // tells whether the choice itself was hidden.
        QVERIFY(!keyboards->isHidden());
        QStringList choices;
        for (int index = 0; index < keyboards->count(); ++index) {
            choices << keyboards->itemText(index);
        }
        QCOMPARE(choices,
                 (QStringList{QStringLiteral("All keyboards"), QStringLiteral("RZ-000001"),
                              QStringLiteral("RZ-000002"), QStringLiteral("Keyboard not recorded")}));
        QCOMPARE(shown(), (QStringList{QStringLiteral("Before upload  \u00b7  RZ-000002"),
                                       QStringLiteral("Before upload  \u00b7  RZ-000001"),
                                       QStringLiteral("Before upload")}));
        // The indexes follow the choices checked above: 0 is all keyboards, 2 is RZ-000002 and 3
        // is the entry for backups without a serial number.
        keyboards->setCurrentIndex(2);
        QCOMPARE(shown(), QStringList{QStringLiteral("Before upload  \u00b7  RZ-000002")});
        keyboards->setCurrentIndex(3);
        QCOMPARE(shown(), QStringList{QStringLiteral("Before upload")});
        // Changing the filter must leave a backup chosen, otherwise the buttons would have nothing
        // to act on.
        QVERIFY(child<QPushButton>(&dialog, "historyOpenButton")->isEnabled());
        keyboards->setCurrentIndex(0);
        QCOMPARE(dialog.list()->count(), 3);
    }

    void restoreWritesTheChosenBackupToTheKeyboardAfterAskingAndBackingUpFirst() {
        test::VirtualApp app;
        app.loadConfiguration();
        QVERIFY(uploadOneEdit(*app.state));
        config::AppPageController& controller = app.state->controller();
        HistoryDialog dialog(*app.state, nullptr);
        QPushButton* restore = child<QPushButton>(&dialog, "historyRestoreButton");
        QVERIFY(restore != nullptr && restore->isEnabled());

        // The driver has to exist before the click, because the click raises the question that it
        // answers.
        test::DialogDriver driver(test::DialogDriver::Answer::primary);
        QTest::mouseClick(restore, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !controller.isRunning(); }, 20000));

        QCOMPARE(driver.answered(),
                 QStringList{QStringLiteral("Write this backup to the connected keyboard? What the keyboard "
                                            "holds now is backed up first.")});
        QVERIFY(controller.state().isDone());
        // A restored backup is on the keyboard as well as loaded, so the mark for a configuration
        // that is only open must be off.
        QVERIFY(!controller.state().loadedNotOnKeyboard);
        QVERIFY(app.keyboard->storedKeymap() == vk::factoryKeymap());
        QVERIFY(app.state->loadedConfig().keymap() == vk::factoryKeymap());
        const std::vector<config::BackupEntry> entries = app.state->loadedConfig().backups()->list();
        // One backup comes from the upload and one from the restore. The front entry is the
        // newest, so it must hold the edited key that was on the keyboard just before the restore
        // overwrote it.
        QCOMPARE(entries.size(), std::size_t(2));
        QCOMPARE(app.state->loadedConfig().backups()->read(entries.front().path).keymap.layerMap.at(0)[0],
                 uploadedBinding);
    }

    void compareShowsTheKeymapPageAgainstTheBackupAndOpenSaysTheKeyboardIsUnchanged() {
        test::Shell shell;
        shell.app.loadConfiguration();
        QVERIFY(uploadOneEdit(*shell.app.state));
        // Starting from the home page makes the later check of the location prove that the
        // comparison itself went to the keymap page.
        shell.page->router().go(routes::home);
        {
            HistoryDialog dialog(*shell.app.state, shell.page.get());
            QTest::mouseClick(child<QPushButton>(&dialog, "historyCompareButton"), Qt::LeftButton);
            QVERIFY(QTest::qWaitFor([&] { return shell.finished(); }, 20000));
        }
        QCOMPARE(shell.page->router().location(), routes::keymap);
        auto* keymap = qobject_cast<KeymapEditorPage*>(child<PageHost>(shell.page, "pageHost")->page());
        QVERIFY(keymap != nullptr);
        QVERIFY(keymap->comparison()->isActive());
        // The loaded configuration has the edited key and the backup has the factory one, so
        // exactly one key differs.
        QCOMPARE(keymap->comparison()->comparison().keys.size(), std::size_t(1));

        HistoryDialog dialog(*shell.app.state, shell.page.get());
        QTest::mouseClick(child<QPushButton>(&dialog, "historyOpenButton"), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return shell.finished(); }, 20000));

        InfoBar* bar = shell.page->infoBars()->current();
        QVERIFY(bar != nullptr);
        QCOMPARE(bar->title(), QStringLiteral("The configuration is open. It is not on the keyboard yet."));
        QVERIFY(shell.app.state->loadedConfig().keymap() == vk::factoryKeymap());
        // The keyboard still holds the uploaded key while the loaded keymap is the factory one,
        // which is the state the message above describes.
        QCOMPARE(shell.app.keyboard->storedKeymap().layerMap.at(0)[0], uploadedBinding);
    }

    void compareWaitsForALoadedConfiguration() {
        test::VirtualApp app;
        app.loadConfiguration();
        QVERIFY(uploadOneEdit(*app.state));
        // A second state for the same application, with no configuration loaded. The backup can
        // still be restored, but a comparison needs a loaded keymap as its other side.
        const std::unique_ptr<config::AppState> fresh = app.makeState();
        HistoryDialog dialog(*fresh, nullptr);
        QVERIFY(child<QPushButton>(&dialog, "historyRestoreButton")->isEnabled());
        QVERIFY(!child<QPushButton>(&dialog, "historyCompareButton")->isEnabled());
    }

    void aCutOffUploadOffersToRestoreTheBackupMadeBeforeIt() {
        test::VirtualApp app;
        // Clears the record so that the count taken after the load covers the load alone.
        app.keyboard->clearReceived();
        app.loadConfiguration();
        // The backup before the write reads as much as the load did.
        const auto wholeRead = static_cast<int>(app.keyboard->received().size());
        config::AppPageController& controller = app.state->controller();
        app.state->layersEditor().setKeyBehavior({0, 0}, model::behaviorFromRaw(uploadedBinding));
        vk::Faults pulled;
        // The upload first reads the whole keyboard for its backup and then writes. If the load
        // took 200 requests, the connection drops after 220 answers: 200 for the backup and 20
        // more, which lands inside the write. A limit below wholeRead would break off the backup
        // instead.
        pulled.disconnectAfterAnswers = wholeRead + 20;
        app.keyboard->setFaults(pulled);
        controller.uploadKeymap();
        QVERIFY(QTest::qWaitFor([&] { return !controller.isRunning(); }, 20000));
        QCOMPARE(controller.state().error->kind(), model::KeyboardErrorType::writeInterrupted);
        // The connection has to work again before the repair, which writes to the same keyboard.
        app.keyboard->setFaults({});

        test::DialogDriver driver(test::DialogDriver::Answer::secondary);
        QString asked;
        // The text is copied while the question is open, because only this callback gets hold of
        // the dialog. Restoring has its own button, which is clicked here by name.
        driver.setWhileOpen([&](ContentDialog& question) {
            asked = question.content();
            child<QPushButton>(&question, "restoreBackupButton")->click();
        });
        QWidget parent;
        offerRepairOfInterruptedWrite(&parent, *app.state);
        QVERIFY(QTest::qWaitFor([&] { return !controller.isRunning(); }, 20000));

        QVERIFY2(asked.contains(QStringLiteral("restore the backup made before this write")),
                 qPrintable(asked));
        QVERIFY(controller.state().isDone());
        QVERIFY(app.keyboard->storedKeymap() == vk::factoryKeymap());
    }

    void anEmptyHistorySaysSoAndOpensNothing() {
        test::VirtualApp app;
        HistoryDialog dialog(*app.state, nullptr);

        // The message takes up a row of the list, so a count of 1 does not by itself mean that
        // there is a backup. The buttons must stay disabled for such a row.
        QCOMPARE(dialog.list()->count(), 1);
        QCOMPARE(dialog.list()->item(0)->text(),
                 QStringLiteral("No backups yet. One is saved before each upload and reset."));
        QVERIFY(!child<QPushButton>(&dialog, "historyOpenButton")->isEnabled());
        QVERIFY(!child<QPushButton>(&dialog, "historyRestoreButton")->isEnabled());
        QVERIFY(!child<QPushButton>(&dialog, "historyCompareButton")->isEnabled());
    }
};

QTEST_MAIN(HistoryDialogTest)
#include "history_dialog_test.moc"
