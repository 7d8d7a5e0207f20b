// A keyboard answer that does not match its request fails Download All in the window: the error
// bar names it, and what was loaded and edited stays as it was.
#include "base/app_locale.h"
#include "config/app_page_controller.h"
#include "config/edits/device_config_editor.h"
#include "config/edits/layers_editor.h"
#include "config/operations/loaded_config.h"
#include "model/behavior/behavior_codec.h"
#include "support/child_widget.h"
#include "support/dialog_driver.h"
#include "support/shell_window.h"
#include "ui/pages/device/device_config_page.h"
#include "ui/shell/global_action_menu.h"
#include "ui/shell/info_bar_presenter.h"
#include "ui/shell/navigation_pane.h"
#include "ui/shell/page_host.h"
#include "ui/shell/router.h"
#include "ui/widgets/number_box.h"
#include "virtual_keyboard/command_set.h"

#include <QAction>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

using namespace ruzedor;
using namespace ruzedor::ui;
using test::child;
using test::DialogDriver;
using test::Shell;

namespace {

// The factory keyboard with a binding in macro 0, so that a macro's bindings are read too.
vk::KeyboardState keyboardWithAMacro() {
    vk::KeyboardState state = vk::factoryState();
    // withBindings() returns a changed macro, which has to be assigned back. The single binding is
    // what makes the "macro bindings" row below expect a count of 1.
    state.keymap.macroMap[0] = state.keymap.macroMap[0].withBindings({model::BehaviorRaw{6, 0, 0x070004, 0}});
    return state;
}

const model::KeyPosition editedKey{2, 10};
const model::BehaviorRaw keyB{6, 0, 0x070005, 0};

} // namespace

// QTest columns carry their values in a QVariant, which needs the enum registered as a metatype.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(vk::EchoField)

class RejectedReadTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // Test mode moves the standard paths away from the user's own settings. The locale is
        // fixed because the messages are compared as English text.
        QStandardPaths::setTestModeEnabled(true);
        i18n::setCurrentLocale(i18n::AppLocale::en);
    }

    // Each row spoils one field in the answer to one command and gives the start of the expected
    // detail. In every row the received value is one more than the expected one, as in 81 for 80.
    // The text after the semicolon is not checked.
    void downloadFailsAndKeepsTheLoadedConfigurationAndTheEdits_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<vk::EchoField>("field");
        QTest::addColumn<QString>("detailStart");
        QTest::newRow("layer") << QStringLiteral("getLayer") << vk::EchoField::offset
                               << QStringLiteral("CommandId.getLayer: byte 2 (offset) is 1, expected 0; ");
        QTest::newRow("macro config")
            << QStringLiteral("getMacroConfig") << vk::EchoField::index
            << QStringLiteral("CommandId.getMacroConfig: byte 1 (index) is 1, expected 0; ");
        QTest::newRow("macro bindings")
            << QStringLiteral("getMacro") << vk::EchoField::count
            << QStringLiteral("CommandId.getMacro: byte 3 (count) is 2, expected 1; ");
        QTest::newRow("device config")
            << QStringLiteral("getDeviceConfig") << vk::EchoField::commandId
            << QStringLiteral("CommandId.getDeviceConfig: byte 0 (command id) is 81, expected 80; ");
    }
    void downloadFailsAndKeepsTheLoadedConfigurationAndTheEdits() {
        QFETCH(QString, command);
        QFETCH(vk::EchoField, field);
        QFETCH(QString, detailStart);
        Shell shell(keyboardWithAMacro());
        config::AppState& state = *shell.app.state;
        // The first load has to run before the fault is set, since it must succeed to give the
        // download something to preserve.
        shell.app.loadConfiguration();
        child<NavigationPane>(shell.page, "navigationPane")
            ->entryButton(RootNavigationPage::deviceConfig)
            ->click();
        auto* devicePage = qobject_cast<DeviceConfigPage*>(child<PageHost>(shell.page, "pageHost")->page());
        QVERIFY(devicePage != nullptr);
        // The editor counts in milliseconds: these 20000 appear as "20" in the page's box, which
        // is checked at the end. With the key edit below, there is one unsaved change of each
        // kind.
        state.deviceConfigEditor().setIdleTime(20000);
        state.layersEditor().setKeyBehavior(editedKey, model::behaviorFromRaw(keyB));
        // Both are copies taken after the edits and before the download, so the comparisons below
        // see any change to the live state.
        const model::RuzedorConfig loaded = state.loadedConfig().config();
        const model::Keymap::LayerMap editedLayers = state.layersEditor().editedLayerMap();

        vk::Faults faults;
        // The dereference needs a command name the virtual keyboard knows, so a new data row must
        // use one of its names.
        faults.wrongEcho = vk::WrongEcho{*vk::commandSelectorFromName(command.toStdString()), field};
        shell.app.keyboard->setFaults(faults);
        // The driver has to exist before the download is triggered, so that it is ready for a
        // dialog the action opens.
        DialogDriver driver(DialogDriver::Answer::primary);
        child<QAction>(shell.page, "downloadAllAction")->trigger();
        // The download runs on after trigger() returns. This keeps the event loop going until the
        // shell is finished, for 20 seconds at most.
        QTRY_VERIFY_WITH_TIMEOUT(shell.finished(), 20000);

        InfoBar* bar = shell.page->infoBars()->current();
        QVERIFY(bar != nullptr);
        QCOMPARE(bar->severity(), Severity::error);
        QCOMPARE(bar->title(), QStringLiteral("The keyboard's answer did not match the request."));
        QVERIFY2(bar->content().startsWith(detailStart), qPrintable(bar->content()));
        // Data read before the bad answer must not leak in: the loaded configuration has to be
        // equal as a whole, even when the faulty command comes late in the download.
        QVERIFY(state.loadedConfig().config() == loaded);
        QVERIFY(state.layersEditor().editedLayerMap() == editedLayers);
        QVERIFY(state.layersEditor().keyIsEdited(editedKey));
        QCOMPARE(state.deviceConfigEditor().idleTimeMs(), 20000);
        // The value alone is not enough: it must still count as an unsaved change after the
        // failure.
        QVERIFY(state.deviceConfigEditor().deviceConfigIsDirty());
        QCOMPARE(shell.page->router().location(), routes::deviceConfig);
        // The same page object must still be shown, so a failed download neither navigates away
        // nor rebuilds the page.
        QVERIFY(child<PageHost>(shell.page, "pageHost")->page() == devicePage);
        QCOMPARE(child<NumberBox>(devicePage, "idleBox")->textBox()->text(), QStringLiteral("20"));
    }
};

QTEST_MAIN(RejectedReadTest)
#include "rejected_read_test.moc"
