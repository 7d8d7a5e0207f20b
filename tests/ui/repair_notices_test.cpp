// What the window says about values it repaired or cannot write: the warning bar with the list of
// repairs, the marks that stay on repaired keys until they are edited, the question before
// uploading a repaired configuration, the incomplete macro step, and a refused upload that names
// and shows the step. Reset is offered as soon as a keyboard answers.
#include "base/app_locale.h"
#include "config/app_page_controller.h"
#include "config/edits/layers_editor.h"
#include "config/edits/macros_editor.h"
#include "config/files/config_file_json.h"
#include "config/files/config_file_version.h"
#include "config/operations/loaded_config.h"
#include "model/behavior/behavior_codec.h"
#include "support/child_widget.h"
#include "support/dialog_driver.h"
#include "support/shell_window.h"
#include "ui/pages/keymap/keymap_editor_page.h"
#include "ui/pages/keymap/layer_tab.h"
#include "ui/pages/keymap/macros/binding_tile.h"
#include "ui/pages/keymap/macros/macro_editor_view.h"
#include "ui/pages/keymap/picture/layer_key_view.h"
#include "ui/pages/keymap/picture/layer_picture.h"
#include "ui/shell/global_action_menu.h"
#include "ui/shell/info_bar_presenter.h"
#include "ui/shell/router.h"
#include "virtual_keyboard/factory_keymap.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

using namespace ruzedor;
using namespace ruzedor::ui;
using test::child;
using test::childrenNamed;
using test::DialogDriver;
using test::Shell;

namespace {

// The same position is used to plant the faulty value, to select the layer in the tab and to find
// the cap in the picture. The expected text "layer 1, key 1" depends on it too.
const model::KeyPosition layerKey{1, 1};

// A file whose layer 1 key 1 names layer 12 and whose macro 0 waits 20000 ms.
QString writeFaultyFile(Shell& shell) {
    // Everything apart from the two values planted below comes from the factory state, so exactly
    // 2 repairs can be expected by the tests that open this file.
    const vk::KeyboardState factory = vk::factoryState();
    model::RuzedorConfig config{factory.firmware, factory.keymap, factory.deviceConfig};
    // The raw form is written straight into the map, so no editor gets a chance to refuse the
    // layer.
    config.keymap.layerMap[layerKey.layer][static_cast<std::size_t>(layerKey.index)] =
        model::toRaw(model::MomentaryLayerBehavior{12});
    config.keymap.macroMap[0].config.defaultWaitMs = 20000;
    const QString path = shell.folder.filePath(QStringLiteral("faulty.config"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // The QFile closes and flushes when it goes out of scope, so the data is on disk by the time
    // the caller gets the path.
    file.write(config::encodeConfigFile(config::ConfigFile{config::toolVersionText(), config}));
    return path;
}

void openFile(Shell& shell, const QString& path) {
    // The path and the dialog driver have to be in place before the action is triggered, because
    // the questions it raises are answered from them. The wait then ends when the shell reports
    // that the work is finished. A timeout returns from this helper only, so the calling test
    // carries on with its own checks.
    shell.app.dialogs->setPath(path);
    DialogDriver driver(DialogDriver::Answer::primary);
    child<QAction>(shell.page, "openAction")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(shell.finished(), 20000);
}

} // namespace

// Each test builds its own Shell, so repairs and marks do not carry over from one to the next. The
// interface language belongs to the whole process, which is why the test that switches it also
// switches it back.
class RepairNoticesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // Test mode points QStandardPaths at separate test folders, so the user's own settings are
        // left alone. English is set because the tests compare visible texts.
        QStandardPaths::setTestModeEnabled(true);
        i18n::setCurrentLocale(i18n::AppLocale::en);
    }

    void openingAFileListsItsRepairsAndMarksTheKeysUntilEdited() {
        Shell shell;
        openFile(shell, writeFaultyFile(shell));

        InfoBar* bar = shell.page->infoBars()->current();
        QVERIFY(bar != nullptr);
        QCOMPARE(bar->severity(), Severity::warning);
        QCOMPARE(bar->title(), QStringLiteral("Some values were repaired"));
        auto* list = child<QListWidget>(bar, "repairList");
        QCOMPARE(list->count(), 2);
        // The start and the end are compared separately, which leaves whatever stands between the
        // key's index and the colon open.
        QVERIFY2(list->item(0)->text().startsWith(QStringLiteral("layer 1, key 1")),
                 qPrintable(list->item(0)->text()));
        QVERIFY(
            list->item(0)->text().endsWith(QStringLiteral(": mo 12 → Undefined: the layer does not exist")));
        QCOMPARE(list->item(1)->text(),
                 QStringLiteral("macro 0, wait time: 20000 ms → 10000 ms: the time is out of range"));

        // The bar stays until closed, so a live switch of the interface language reaches it.
        i18n::setCurrentLocale(i18n::AppLocale::ja);
        // The bar is asked for again after each switch, so the check does not depend on the same
        // object surviving the change of language.
        QTRY_COMPARE(shell.page->infoBars()->current()->title(), QStringLiteral("一部の値を修復しました"));
        i18n::setCurrentLocale(i18n::AppLocale::en);
        QTRY_COMPARE(shell.page->infoBars()->current()->title(), QStringLiteral("Some values were repaired"));

        auto* page = shell.shown<KeymapEditorPage>(routes::keymap);
        QVERIFY(page != nullptr);
        child<LayerTab>(page, "layerTab")->selectLayer(layerKey.layer);
        LayerPicture* picture = child<LayerTab>(page, "layerTab")->picture();
        QCOMPARE(picture->keyView(layerKey.index)->mark(), CapMark::attention);
        // The neighbouring key shows that the mark belongs to the repaired position and not to the
        // whole layer.
        QCOMPARE(picture->keyView(layerKey.index + 1)->mark(), CapMark::none);
        // A screen reader hears what the repaired cap holds now.
        QAccessibleInterface* cap = QAccessible::queryAccessibleInterface(picture->keyView(layerKey.index));
        QVERIFY(cap != nullptr);
        QVERIFY2(cap->text(QAccessible::Name).endsWith(QStringLiteral(": Undefined")),
                 qPrintable(cap->text(QAccessible::Name)));
        QCOMPARE(cap->text(QAccessible::Description), QStringLiteral("needs attention"));
        // The edit goes through the shared state and not through the picture. The mark is compared
        // at once, without waiting, so the picture has to follow the change synchronously.
        shell.app.state->layersEditor().setKeyBehavior(
            layerKey, model::KeyPressBehavior{model::KeyStroke{0x070005, 0}});
        QCOMPARE(picture->keyView(layerKey.index)->mark(), CapMark::none);
    }

    void uploadingARepairedConfigurationSaysSoFirst() {
        Shell shell;
        openFile(shell, writeFaultyFile(shell));
        DialogDriver driver(DialogDriver::Answer::escape);
        child<QAction>(shell.page, "uploadAllAction")->trigger();
        // The list is read right after the trigger, so the question must be asked and answered
        // before trigger() returns. Escape declines it, and no operation may be running
        // afterwards.
        QCOMPARE(driver.answered().size(), 1);
        QVERIFY2(driver.answered().front().contains(QStringLiteral(
                     "This configuration was repaired when it was read: 2 values will be uploaded "
                     "as repaired, not as they were read.")),
                 qPrintable(driver.answered().front()));
        QVERIFY(!shell.controller().isRunning());
    }

    void resetIsOfferedOnceAKeyboardAnswersEvenIfItCannotBeLoaded() {
        // The simulated keyboard holds the factory state with two values changed, and the Shell is
        // built on that state.
        vk::KeyboardState held = vk::factoryState();
        held.keymap.macroMap[0].config.defaultTapMs = 20000;
        held.keymap.layerMap[0][0] = model::BehaviorRaw{6, 0, 0x070005, 0};
        Shell shell(held);
        QVERIFY(!shell.app.state->loadedConfig().isLoaded());
        QAction* reset = child<QAction>(shell.page, "resetAllAction");
        QTRY_VERIFY_WITH_TIMEOUT(reset->isEnabled(), 20000);

        DialogDriver driver(DialogDriver::Answer::primary);
        reset->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(shell.finished(), 20000);

        // The reset has to do both: put the factory keymap into the keyboard and leave the window
        // with a loaded configuration.
        QCOMPARE(shell.app.keyboard->storedKeymap(), vk::factoryKeymap());
        QVERIFY(shell.app.state->loadedConfig().isLoaded());
    }

    void anAddedStepIsMarkedIncompleteAndARefusedUploadNamesAndShowsIt() {
        Shell shell;
        shell.app.loadConfiguration();
        auto* page = shell.shown<KeymapEditorPage>(routes::keymap);
        QVERIFY(page != nullptr);
        MacroEditorView* macros = child<MacroEditorView>(page, "macroEditorView");
        page->setEditView(KeymapEditorPage::EditView::macro);
        macros->selectMacro(2);
        child<QPushButton>(macros, "addKeyButton")->click();
        QTRY_VERIFY(!childrenNamed<BindingTile>(macros, "bindingTile").empty());
        // The new step is taken to be the last tile. Its index is copied, because the tile is not
        // used again once another macro is selected.
        BindingTile* added = childrenNamed<BindingTile>(macros, "bindingTile").back();
        const int step = added->index();
        QCOMPARE(added->incompleteText(),
                 QStringLiteral("Incomplete step: the key code is unknown. Choose a key or remove it."));
        QCOMPARE(added->mark(), CapMark::attention);

        // Away from the step, so that showing it is seen.
        macros->selectMacro(0);
        page->setEditView(KeymapEditorPage::EditView::layer);
        child<QAction>(page, "uploadAction")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(shell.finished(), 20000);

        InfoBar* bar = shell.page->infoBars()->current();
        QVERIFY(bar != nullptr);
        QCOMPARE(bar->severity(), Severity::error);
        const QStringList lines = bar->content().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        // The first line counts steps from 0 and the second from 1: index 4 would appear as (4)
        // here and as step 5 below. The spelling "binfings" is part of the compared text.
        QVERIFY2(lines[0].startsWith(QStringLiteral("macro binfings(%1) BehaviorRaw(id: 6").arg(step)),
                 qPrintable(lines[0]));
        QCOMPARE(lines[1],
                 QStringLiteral("macro 2, step %1 (kp key:0, mods:0x0): the key code is unknown. Choose a "
                                "key or remove it.")
                     .arg(step + 1));
        // The test left this view and this macro before uploading, so only the refused upload can
        // have brought them back.
        QCOMPARE(page->editView(), KeymapEditorPage::EditView::macro);
        QCOMPARE(macros->selectedMacro(), 2);
    }
};

QTEST_MAIN(RepairNoticesTest)
#include "repair_notices_test.moc"
