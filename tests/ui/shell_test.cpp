#include "config/app_page_controller.h"
#include "config/device_config_editor.h"
#include "config/ruzedor_config_notifier.h"
#include "support/dialog_driver.h"
#include "support/shell_window.h"
#include "support/test_settings.h"
#include "support/virtual_app.h"
#include "ui/i18n/app_locale.h"
#include "ui/pages/home/home_page.h"
#include "ui/shell/app_services.h"
#include "ui/shell/global_action_menu.h"
#include "ui/shell/info_bar_presenter.h"
#include "ui/shell/navigation_pane.h"
#include "ui/shell/page_host.h"
#include "ui/shell/root_navigation_page.h"
#include "ui/shell/router.h"
#include "ui/widgets/busy_overlay.h"

#include <memory>
#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace ruzedor;
using namespace ruzedor::ui;
using test::DialogDriver;
using test::Shell;

namespace {

vk::KeyboardState keyboardWith(void (*change)(vk::Faults&)) {
    vk::KeyboardState state = vk::factoryState();
    change(state.faults);
    return state;
}

} // namespace

class ShellTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        i18n::setCurrentLocale(i18n::AppLocale::en);
    }

    void beforeLoadingOnlyHomeSettingsOpenAndDownloadWork() {
        Shell shell;
        NavigationPane* pane = shell.page->pane();
        QVERIFY(pane->isEntryEnabled(RootNavigationPage::home));
        QVERIFY(!pane->isEntryEnabled(RootNavigationPage::keymap));
        QVERIFY(!pane->isEntryEnabled(RootNavigationPage::deviceConfig));
        QVERIFY(pane->isEntryEnabled(RootNavigationPage::settings));
        QVERIFY(pane->isEntryEnabled(RootNavigationPage::docs));
        GlobalActionMenu* menu = shell.page->globalMenu();
        QVERIFY(menu->isEnabled());
        QVERIFY(!menu->saveAction()->isEnabled());
        QVERIFY(!menu->uploadAllAction()->isEnabled());
        QVERIFY(!menu->resetAllAction()->isEnabled());
        QVERIFY(menu->openAction()->isEnabled());
        QVERIFY(menu->downloadAllAction()->isEnabled());
        QCOMPARE(pane->selectedIndex(), int(RootNavigationPage::home));
    }

    void menuItemsHaveAccessibleTextsAndTooltips() {
        Shell shell;
        GlobalActionMenu* menu = shell.page->globalMenu();
        QVERIFY(!menu->accessibleName().isEmpty());
        for (QAction* action : {menu->saveAction(), menu->openAction(), menu->uploadAllAction(),
                                menu->downloadAllAction(), menu->resetAllAction()}) {
            QVERIFY2(!action->text().isEmpty() && !action->toolTip().isEmpty(), qPrintable(action->text()));
        }
        QCOMPARE(menu->downloadAllAction()->toolTip(),
                 QStringLiteral("Download all settings from the keyboard."));
    }

    void downloadAllShowsBusyThenSuccessThenTheKeymap() {
        Shell shell;
        DialogDriver driver(DialogDriver::Answer::primary);
        BusyOverlay* overlay = shell.page->busyOverlay();
        shell.page->globalMenu()->downloadAllAction()->trigger();
        QCOMPARE(driver.answered(),
                 QStringList{QStringLiteral("Download all settings from the connected keyboard.")});
        QVERIFY(overlay->isVisible());
        QVERIFY(overlay->isAnimating());
        QCOMPARE(overlay->message(),
                 QStringLiteral("Communicating with Ruzedor. Do not disconnect the USB cable."));
        QVERIFY(!shell.page->globalMenu()->isEnabled());

        QTRY_VERIFY_WITH_TIMEOUT(shell.finished(), 20000);
        QVERIFY(!overlay->isVisible());
        QVERIFY(shell.page->infoBars()->current() != nullptr);
        QCOMPARE(shell.page->infoBars()->current()->title(), QStringLiteral("Success!"));
        QCOMPARE(shell.page->infoBars()->current()->severity(), Severity::success);
        QCOMPARE(shell.page->router().location(), routes::keymap);
        QCOMPARE(shell.page->pane()->selectedIndex(), int(RootNavigationPage::keymap));
        QVERIFY(shell.page->pane()->isEntryEnabled(RootNavigationPage::keymap));
        QVERIFY(shell.page->globalMenu()->saveAction()->isEnabled());
        QVERIFY(shell.page->globalMenu()->isEnabled());
    }

    void cancelledQuestionStartsNothing() {
        Shell shell;
        DialogDriver driver(DialogDriver::Answer::escape);
        shell.page->globalMenu()->downloadAllAction()->trigger();
        QCOMPARE(driver.answered().size(), 1);
        QVERIFY(!shell.controller().isRunning());
        QVERIFY(!shell.page->busyOverlay()->isVisible());
        QVERIFY(!shell.app.state->loadedConfig().isLoaded());
    }

    void failedOperationShowsTheKindsMessage_data() {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("title");
        QTest::newRow("no keyboard") << 0
                                     << QStringLiteral("Failed to read the keyboard.\n"
                                                       "Please connect the USB cable to the left unit.");
        QTest::newRow("two keyboards")
            << 1
            << QStringLiteral("Multiple keyboards were found.\n"
                              "Please connect only the keyboard to be configured.");
    }
    void failedOperationShowsTheKindsMessage() {
        QFETCH(int, fault);
        QFETCH(QString, title);
        Shell shell(keyboardWith(fault == 0 ? +[](vk::Faults& f) { f.noKeyboard = true; }
                                            : +[](vk::Faults& f) { f.secondKeyboard = true; }));
        DialogDriver driver(DialogDriver::Answer::primary);
        shell.page->globalMenu()->downloadAllAction()->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(shell.finished(), 20000);
        InfoBar* bar = shell.page->infoBars()->current();
        QVERIFY(bar != nullptr);
        QCOMPARE(bar->severity(), Severity::error);
        QCOMPARE(bar->title(), title);
        QVERIFY(!shell.page->busyOverlay()->isVisible());
        QCOMPARE(shell.page->router().location(), routes::home);
        QVERIFY(!shell.page->pane()->isEntryEnabled(RootNavigationPage::keymap));
    }

    void loadingOnTheDevicePageStaysThere() {
        Shell shell;
        shell.app.loadConfiguration();
        shell.page->pane()->entryButton(RootNavigationPage::deviceConfig)->click();
        QCOMPARE(shell.page->router().location(), routes::deviceConfig);
        DialogDriver driver(DialogDriver::Answer::primary);
        shell.page->globalMenu()->downloadAllAction()->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(shell.finished(), 20000);
        QCOMPARE(shell.page->infoBars()->current()->title(), QStringLiteral("Success!"));
        QCOMPARE(shell.page->router().location(), routes::deviceConfig);
    }

    void loadFromKeyboardAsksOnlyWithPendingEdits_data() {
        QTest::addColumn<bool>("edited");
        QTest::newRow("pending edits") << true;
        QTest::newRow("no edits") << false;
    }
    void loadFromKeyboardAsksOnlyWithPendingEdits() {
        QFETCH(bool, edited);
        Shell shell;
        shell.app.loadConfiguration();
        shell.page->router().go(routes::home);
        auto* home = qobject_cast<HomePage*>(shell.page->pageHost()->page());
        QVERIFY(home != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(home->loadFromKeyboardButton()->isEnabled(), 20000);
        if (edited) {
            shell.app.state->deviceConfigEditor().setIdleTime(20000);
        }
        DialogDriver driver(DialogDriver::Answer::secondary);
        home->loadFromKeyboardButton()->click();
        if (edited) {
            QCOMPARE(
                driver.answered(),
                QStringList{QStringLiteral("The state being edited will be discarded. Discard and reload?")});
            QVERIFY(!shell.controller().isRunning());
            QVERIFY(shell.app.state->deviceConfigEditor().deviceConfigIsDirty());
        } else {
            QVERIFY(driver.answered().isEmpty());
            QVERIFY(shell.controller().isRunning());
            QTRY_VERIFY_WITH_TIMEOUT(shell.finished(), 20000);
        }
    }

    void docsEntryOpensTheBundledUserGuide() {
        Shell shell;
        shell.page->pane()->entryButton(RootNavigationPage::docs)->click();
        QCOMPARE(shell.opened.size(), 1);
        const QUrl url = shell.opened.first();
        QVERIFY(url.isLocalFile());
        QFile guide(url.toLocalFile());
        QVERIFY(guide.open(QIODevice::ReadOnly));
        QVERIFY(guide.readAll().contains("Ruzedor Tool"));
        QCOMPARE(shell.page->router().location(), routes::home);
    }

    void settingsEntryShowsTheSettingsPage() {
        Shell shell;
        shell.page->pane()->entryButton(RootNavigationPage::settings)->click();
        QCOMPARE(shell.page->router().location(), routes::settings);
        QCOMPARE(shell.page->pane()->selectedIndex(), int(RootNavigationPage::settings));
        QCOMPARE(shell.page->pageHost()->page()->objectName(), routes::settings);
    }

    void paneShowsIconsOnlyWhenTheWindowIsNarrow() {
        Shell shell;
        QVERIFY(!shell.page->pane()->isCompact());
        QCOMPARE(shell.page->pane()->width(), NavigationPane::openWidth);
        shell.page->resize(700, 890);
        QVERIFY(shell.page->pane()->isCompact());
        QVERIFY(shell.page->pane()->entryButton(RootNavigationPage::home)->text().isEmpty());
        QCOMPARE(shell.page->pane()->entryButton(RootNavigationPage::home)->toolTip(),
                 QStringLiteral("Home"));
    }
};

QTEST_MAIN(ShellTest)
#include "shell_test.moc"
