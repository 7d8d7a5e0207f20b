/*
 * Drives the main window of the keyboard configuration tool against a virtual keyboard and checks
 * what the user would see: enabled entries, questions, busy overlay, message bars, page changes,
 * keyboard focus and translated texts. Each test builds its own Shell, usually loads a
 * configuration, makes an edit through an editor or a control, and then triggers an action. A
 * DialogDriver must exist before the action that opens a question, since it answers while the
 * dialog is open and records the text. Operations go on after the call that starts them, so tests
 * poll shell.finished() before they look at results. The locale is shared by the whole process, so
 * a test that changes it sets it back to English.
 */
#include "base/app_locale.h"
#include "config/app_page_controller.h"
#include "config/edits/device_config_editor.h"
#include "config/edits/layers_editor.h"
#include "config/edits/macros_editor.h"
#include "config/edits/pending_changes.h"
#include "config/operations/loaded_config.h"
#include "model/behavior/behavior.h"
#include "support/child_widget.h"
#include "support/dialog_driver.h"
#include "support/shell_window.h"
#include "support/test_settings.h"
#include "support/virtual_app.h"
#include "ui/dialogs/content_dialog.h"
#include "ui/dialogs/overlay_dialog.h"
#include "ui/pages/device/device_config_command_bar.h"
#include "ui/pages/device/device_config_page.h"
#include "ui/pages/home/home_page.h"
#include "ui/pages/keymap/keymap_command_bar.h"
#include "ui/pages/keymap/keymap_editor_page.h"
#include "ui/pages/keymap/layer_selector.h"
#include "ui/pages/keymap/layer_tab.h"
#include "ui/pages/keymap/macros/macro_editor_view.h"
#include "ui/pages/keymap/palette/key_palette.h"
#include "ui/pages/settings/settings_page.h"
#include "ui/shell/app_services.h"
#include "ui/shell/global_action_menu.h"
#include "ui/shell/info_bar_presenter.h"
#include "ui/shell/navigation_pane.h"
#include "ui/shell/page_host.h"
#include "ui/shell/root_navigation_page.h"
#include "ui/shell/router.h"
#include "ui/widgets/busy_overlay.h"

#include <memory>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace ruzedor;
using namespace ruzedor::ui;
using test::child;
using test::DialogDriver;
using test::Shell;

namespace {

// The behavior tests put on key {0, 0} to make a pending keymap edit. It has to differ from what
// the loaded configuration holds there, or the edit would change nothing and no badge or question
// would follow.
const model::Behavior pressB = model::KeyPressBehavior{model::KeyStroke{0x070005, 0}};

// The ways to replace the loaded configuration with another one.
enum class LoadPath { homeFile, homeKeyboard, menuOpen, menuDownload };

// Pending changes a quit-question case makes.
enum Edits { keyEdit = 1, macroEdit = 2, deviceEdit = 4, saveEdits = 8 };

// The scroll bars of a page that can move now.
QList<QScrollBar*> scrollBarsWithRoom(QWidget* page) {
    // findChildren() searches the whole tree below the page, so nested scroll areas are included.
    QList<QScrollBar*> bars;
    for (QScrollArea* area : page->findChildren<QScrollArea*>()) {
        for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
            // isVisible() is false for a bar inside a hidden parent, so areas on an unselected tab
            // are skipped. A maximum of 0 means the content fits and the bar has nowhere to go.
            if (bar->isVisible() && bar->maximum() > 0) {
                bars.append(bar);
            }
        }
    }
    return bars;
}

// Where the user is on the keymap page, one line per thing kept.
QStringList place(KeymapEditorPage* page) {
    // The state is flattened to text so that two places can be compared with one QCOMPARE. The
    // search box is looked up inside the palette, and the other controls from the page.
    KeyPalette* palette = child<KeyPalette>(page, "keyPalette");
    QStringList lines{
        QStringLiteral("tab %1").arg(child<QTabWidget>(page, "editorTabs")->currentIndex()),
        QStringLiteral("layer %1").arg(child<LayerTab>(page, "layerTab")->selectedLayer()),
        QStringLiteral("macro %1").arg(child<MacroEditorView>(page, "macroEditorView")->selectedMacro()),
        QStringLiteral("search %1").arg(child<QLineEdit>(palette, "paletteSearchBox")->text()),
        QStringLiteral("category %1").arg(int(palette->selectedCategory()))};
    // Unlike scrollBarsWithRoom(), this takes hidden areas too, so the positions on a tab that is
    // not showing are compared as well. The lines follow the order of the widget tree, which must
    // be the same in both snapshots for them to match.
    for (QScrollArea* area : page->findChildren<QScrollArea*>()) {
        lines << QStringLiteral("scroll %1,%2")
                     .arg(area->horizontalScrollBar()->value())
                     .arg(area->verticalScrollBar()->value());
    }
    return lines;
}

// Starts from the factory state and lets the caller switch on the faults it needs. The parameter
// is a plain function pointer, so a lambda passed here cannot capture anything.
vk::KeyboardState keyboardWith(void (*change)(vk::Faults&)) {
    vk::KeyboardState state = vk::factoryState();
    change(state.faults);
    return state;
}

} // namespace

// QTest keeps the cells of a data table as QVariant, so enum types used as columns need a
// metatype. The macro must stand at global scope, after the type is declared and before its first
// use in addColumn() or QFETCH.
Q_DECLARE_METATYPE(LoadPath)
Q_DECLARE_METATYPE(DialogDriver::Answer)

class ShellTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QTest runs this once before the other tests. Test mode moves the standard paths away from
    // the user's own files, and the fixed locale is needed because the tests compare English
    // texts.
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        i18n::setCurrentLocale(i18n::AppLocale::en);
    }

    // Nothing is loaded here, so the entries and actions that need a configuration must be off,
    // while those that can bring one in stay on.
    void beforeLoadingOnlyHomeSettingsOpenAndDownloadWork() {
        Shell shell;
        NavigationPane* pane = child<NavigationPane>(shell.page, "navigationPane");
        QVERIFY(pane->isEntryEnabled(RootNavigationPage::home));
        QVERIFY(!pane->isEntryEnabled(RootNavigationPage::keymap));
        QVERIFY(!pane->isEntryEnabled(RootNavigationPage::deviceConfig));
        QVERIFY(pane->isEntryEnabled(RootNavigationPage::settings));
        QVERIFY(pane->isEntryEnabled(RootNavigationPage::docs));
        GlobalActionMenu* menu = child<GlobalActionMenu>(shell.page, "globalActionMenu");
        QVERIFY(menu->isEnabled());
        QVERIFY(!child<QAction>(menu, "saveAction")->isEnabled());
        QVERIFY(!child<QAction>(menu, "uploadAllAction")->isEnabled());
        QVERIFY(!child<QAction>(menu, "resetAllAction")->isEnabled());
        QVERIFY(child<QAction>(menu, "openAction")->isEnabled());
        QVERIFY(child<QAction>(menu, "downloadAllAction")->isEnabled());
        QCOMPARE(pane->selectedIndex(), int(RootNavigationPage::home));
    }

    void menuItemsHaveAccessibleTextsAndTooltips() {
        Shell shell;
        GlobalActionMenu* menu = child<GlobalActionMenu>(shell.page, "globalActionMenu");
        QVERIFY(!menu->accessibleName().isEmpty());
        // Looks at each of the five actions in turn; on failure the action's text is printed to
        // tell which one it was.
        for (QAction* action :
             {child<QAction>(menu, "saveAction"), child<QAction>(menu, "openAction"),
              child<QAction>(menu, "uploadAllAction"), child<QAction>(menu, "downloadAllAction"),
              child<QAction>(menu, "resetAllAction")}) {
            QVERIFY2(!action->text().isEmpty() && !action->toolTip().isEmpty(), qPrintable(action->text()));
        }
        QCOMPARE(child<QAction>(menu, "downloadAllAction")->toolTip(),
                 QStringLiteral("Download all settings from the keyboard."));
    }

    // Follows one download through its stages: question, busy overlay, success bar, then the move
    // from the home page to the keymap page. The order of the checks matters, because the overlay
    // can be examined only before the event loop has let the operation finish.
    void downloadAllShowsBusyThenSuccessThenTheKeymap() {
        Shell shell;
        DialogDriver driver(DialogDriver::Answer::primary);
        BusyOverlay* overlay = child<BusyOverlay>(shell.page, "busyOverlay");
        child<QAction>(shell.page, "downloadAllAction")->trigger();
        // trigger() returns once the driver has answered the question, while the operation itself
        // is still under way. The checks down to the wait below therefore see the busy state.
        QCOMPARE(driver.answered(),
                 QStringList{QStringLiteral("Download all settings from the connected keyboard.")});
        QVERIFY(overlay->isVisible());
        QVERIFY(overlay->isAnimating());
        QCOMPARE(overlay->message(),
                 QStringLiteral("Communicating with Ruzedor. Do not disconnect the USB cable."));
        // No second operation may start while one runs, and that includes the download that is
        // running now.
        for (const char* action : {"openAction", "downloadAllAction", "saveAction"}) {
            QVERIFY2(!child<QAction>(shell.page, action)->isEnabled(), action);
        }

        // Polling keeps the event loop turning, which the operation needs to make progress. It
        // stops as soon as the operation ends; 20 seconds is only the upper limit.
        QTRY_VERIFY_WITH_TIMEOUT(shell.finished(), 20000);
        QVERIFY(!overlay->isVisible());
        QVERIFY(shell.page->infoBars()->current() != nullptr);
        QCOMPARE(shell.page->infoBars()->current()->title(), QStringLiteral("Success!"));
        QCOMPARE(shell.page->infoBars()->current()->severity(), Severity::success);
        QCOMPARE(shell.page->router().location(), routes::keymap);
        QCOMPARE(child<NavigationPane>(shell.page, "navigationPane")->selectedIndex(),
                 int(RootNavigationPage::keymap));
        QVERIFY(
            child<NavigationPane>(shell.page, "navigationPane")->isEntryEnabled(RootNavigationPage::keymap));
        QVERIFY(child<QAction>(shell.page, "saveAction")->isEnabled());
        QVERIFY(child<QAction>(shell.page, "downloadAllAction")->isEnabled());
    }

    // The control that started an operation has the keyboard focus again when it ends (not the
    // window buttons, where a disabled control used to pass it on).
    void focusReturnsToTheControlThatStartedTheOperation_data() {
        // origin is the object name of the control that gets the focus first. The palette search
        // box is on the keymap page, which appears after a load, so that row has loadFirst set.
        QTest::addColumn<QString>("origin");
        QTest::addColumn<bool>("loadFirst");
        QTest::newRow("title bar menu") << QStringLiteral("globalActionMenu") << false;
        QTest::newRow("control on the page") << QStringLiteral("paletteSearchBox") << true;
    }

    void focusReturnsToTheControlThatStartedTheOperation() {
        QFETCH(QString, origin);
        QFETCH(bool, loadFirst);
        Shell shell;
        shell.page->show();
        // A widget can become the application's focus widget only in an active window, so the
        // focus checks below depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(shell.page.get()));
        if (loadFirst) {
            shell.controller().downloadAll();
            QTRY_VERIFY_WITH_TIMEOUT(shell.finished(), 20000);
        }
        auto* control = child<QWidget>(shell.page, qPrintable(origin));
        control->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), control);
        // Calling the controller directly skips the menu's question, so no dialog takes the focus
        // and no driver is needed. A load started on the keymap page has to leave the same control
        // in place, since the last check compares pointers.
        shell.controller().downloadAll();
        // While the operation runs the overlay itself holds the focus, so key presses do not reach
        // the controls beneath it.
        QVERIFY(child<BusyOverlay>(shell.page, "busyOverlay")->hasFocus());
        QTRY_VERIFY_WITH_TIMEOUT(shell.finished(), 20000);
        QCOMPARE(QApplication::focusWidget(), control);
    }

    // Escape at the question must leave everything as it was: no running operation, no overlay and
    // no loaded configuration.
    void cancelledQuestionStartsNothing() {
        Shell shell;
        DialogDriver driver(DialogDriver::Answer::escape);
        child<QAction>(shell.page, "downloadAllAction")->trigger();
        QCOMPARE(driver.answered().size(), 1);
        QVERIFY(!shell.controller().isRunning());
        QVERIFY(!child<BusyOverlay>(shell.page, "busyOverlay")->isVisible());
        QVERIFY(!shell.app.state->loadedConfig().isLoaded());
    }

    void failedOperationShowsTheKindsMessage_data() {
        // fault picks the lambda that breaks the virtual keyboard: 0 sets noKeyboard and any other
        // value sets secondKeyboard. A new kind of failure needs another branch in the test as
        // well as a row here.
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
        // The unary plus turns each lambda into a function pointer, which gives both branches of
        // the conditional the one type that keyboardWith() takes.
        Shell shell(keyboardWith(fault == 0 ? +[](vk::Faults& f) { f.noKeyboard = true; }
                                            : +[](vk::Faults& f) { f.secondKeyboard = true; }));
        DialogDriver driver(DialogDriver::Answer::primary);
        child<QAction>(shell.page, "downloadAllAction")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(shell.finished(), 20000);
        InfoBar* bar = shell.page->infoBars()->current();
        QVERIFY(bar != nullptr);
        QCOMPARE(bar->severity(), Severity::error);
        QCOMPARE(bar->title(), title);
        QVERIFY(!child<BusyOverlay>(shell.page, "busyOverlay")->isVisible());
        // A failed load changes neither the page nor what is reachable: the window stays at home
        // and the keymap entry stays disabled.
        QCOMPARE(shell.page->router().location(), routes::home);
        QVERIFY(
            !child<NavigationPane>(shell.page, "navigationPane")->isEntryEnabled(RootNavigationPage::keymap));
    }

    // A closed file dialog is the user's choice, not a failure; a file that cannot be written is
    // named with the system's reason instead of "A fatal error occurred.".
    void fileOutcomesSayWhatHappened() {
        Shell shell;
        shell.app.loadConfiguration();
        // The download's own success bar is not what this test looks at.
        shell.page->infoBars()->dismiss();
        // Created after the load, so the spy counts only the operations that the file actions
        // below start.
        QSignalSpy operations(&shell.controller(), &config::AppPageController::operationFinished);
        // The cancelled dialog gives no path, so the controller must not start an operation at
        // all. That is why the count stays 0 and no bar appears, rather than a failure being
        // reported.
        shell.app.dialogs->cancelNext();
        child<QAction>(shell.page, "openAction")->trigger();
        QVERIFY(!shell.controller().isRunning());
        QCOMPARE(operations.size(), 0);
        QVERIFY(shell.page->infoBars()->current() == nullptr);

        // No file can be made in sysfs, whoever runs the test.
        const QString denied = QStringLiteral("/sys/ruzedor-shell-test.config");
        shell.app.dialogs->setPath(denied);
        child<QAction>(shell.page, "saveAction")->trigger();
        // The spy is still empty at this point, so reaching 1 means that this save has ended, with
        // success or not. The error bar is read only after that.
        QTRY_COMPARE(operations.size(), 1);
        // The save dialog suggested a name of the keyboard's model and the time.
        const QRegularExpression suggested(
            QStringLiteral("^[A-Z_]+_\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2}\\.config$"));
        // The pattern is anchored at both ends, so a folder in front of the name or another ending
        // would fail. The time is written with hyphens between hours, minutes and seconds.
        QVERIFY2(suggested.match(shell.app.dialogs->lastSuggestedName()).hasMatch(),
                 qPrintable(shell.app.dialogs->lastSuggestedName()));
        InfoBar* bar = shell.page->infoBars()->current();
        QVERIFY(bar != nullptr);
        QCOMPARE(bar->severity(), Severity::error);
        QCOMPARE(bar->title(), QStringLiteral("The file could not be read or written."));
        QVERIFY2(bar->content().startsWith(QStringLiteral("\"%1\" could not be saved: ").arg(denied)),
                 qPrintable(bar->content()));
        QVERIFY2(bar->content().contains(QStringLiteral("Permission denied")), qPrintable(bar->content()));
    }

    // From the home page a load leads to the keymap, but a user who is already on the device
    // settings page must not be taken away from it.
    void loadingOnTheDevicePageStaysThere() {
        Shell shell;
        shell.app.loadConfiguration();
        child<NavigationPane>(shell.page, "navigationPane")
            ->entryButton(RootNavigationPage::deviceConfig)
            ->click();
        QCOMPARE(shell.page->router().location(), routes::deviceConfig);
        // Nothing has been edited, so the download's own question is the one to answer here.
        DialogDriver driver(DialogDriver::Answer::primary);
        child<QAction>(shell.page, "downloadAllAction")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(shell.finished(), 20000);
        QCOMPARE(shell.page->infoBars()->current()->title(), QStringLiteral("Success!"));
        QCOMPARE(shell.page->router().location(), routes::deviceConfig);
    }

    void everyLoadAsksBeforeDiscardingPendingEdits_data() {
        // questions lists the dialogs in the order they must appear. A download from the menu
        // first asks about the download and then, with edits pending, about discarding them; the
        // button on the home page goes straight to the discard question. Without edits the discard
        // question is left out.
        QTest::addColumn<LoadPath>("path");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<DialogDriver::Answer>("answer");
        QTest::addColumn<QStringList>("questions");
        const QString discard =
            QStringLiteral("The state being edited will be discarded. Discard and reload?");
        const QString download = QStringLiteral("Download all settings from the connected keyboard.");
        const auto yes = DialogDriver::Answer::primary;
        QTest::newRow("home file, edits") << LoadPath::homeFile << true << yes << QStringList{discard};
        QTest::newRow("home file, no edits") << LoadPath::homeFile << false << yes << QStringList{};
        QTest::newRow("home keyboard, edits kept")
            << LoadPath::homeKeyboard << true << DialogDriver::Answer::secondary << QStringList{discard};
        QTest::newRow("home keyboard, no edits") << LoadPath::homeKeyboard << false << yes << QStringList{};
        QTest::newRow("menu open, edits") << LoadPath::menuOpen << true << yes << QStringList{discard};
        QTest::newRow("menu download, edits")
            << LoadPath::menuDownload << true << yes << QStringList{download, discard};
        QTest::newRow("menu download, no edits")
            << LoadPath::menuDownload << false << yes << QStringList{download};
    }
    void everyLoadAsksBeforeDiscardingPendingEdits() {
        QFETCH(LoadPath, path);
        QFETCH(bool, edited);
        QFETCH(DialogDriver::Answer, answer);
        Shell shell;
        shell.app.loadConfiguration();
        // Saved before the edit below, so the file opened later holds the old idle time and
        // opening it really replaces the edit.
        shell.savedFile();
        auto* home = shell.shown<HomePage>(routes::home);
        QVERIFY(home != nullptr);
        // A click on a disabled button does nothing, so the test waits until the page offers
        // loading from the keyboard.
        QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>(home, "loadFromKeyboardButton")->isEnabled(), 20000);
        config::DeviceConfigEditor& device = shell.app.state->deviceConfigEditor();
        if (edited) {
            device.setIdleTime(20000);
        }
        QSignalSpy operations(&shell.controller(), &config::AppPageController::operationFinished);
        // The driver must be in place before the switch, because a click or trigger opens its
        // questions before it returns.
        DialogDriver driver(answer);
        switch (path) {
        case LoadPath::homeFile:
            child<QPushButton>(home, "loadFromFileButton")->click();
            break;
        case LoadPath::homeKeyboard:
            child<QPushButton>(home, "loadFromKeyboardButton")->click();
            break;
        case LoadPath::menuOpen:
            child<QAction>(shell.page, "openAction")->trigger();
            break;
        case LoadPath::menuDownload:
            child<QAction>(shell.page, "downloadAllAction")->trigger();
            break;
        }
        // QTEST compares with the "questions" column directly, so that column needs no QFETCH.
        QTEST(driver.answered(), "questions");
        QTRY_VERIFY_WITH_TIMEOUT(shell.finished(), 20000);
        // A load happens exactly when the answer is the primary button. With "edits kept" the
        // answer is secondary, so loaded is false: 0 operations end and the device settings stay
        // dirty. With a primary answer 1 operation ends and nothing is dirty. This holds for the
        // rows above; a row with a secondary answer and no edits would need its own expectation,
        // as nothing would be dirty.
        const bool loaded = answer == DialogDriver::Answer::primary;
        QCOMPARE(operations.size(), loaded ? 1 : 0);
        QCOMPARE(device.deviceConfigIsDirty(), !loaded);
    }

    // The Upload badge says whether the keyboard holds what is edited: a save does not change
    // that, and an opened file is compared with what the keyboard was last seen holding.
    void uploadBadgeFollowsTheKeyboardNotTheFile() {
        Shell shell;
        shell.app.loadConfiguration();
        // Saved before any edit, so this file equals what the keyboard holds. The loop below opens
        // it as the case without a badge.
        const QString keyboardFile = shell.savedFile();
        KeymapCommandBar* bar =
            child<KeymapCommandBar>(shell.shown<KeymapEditorPage>(routes::keymap), "keymapCommandBar");
        QVERIFY(!bar->uploadShowsBadge());
        shell.app.state->layersEditor().setKeyBehavior({0, 0}, pressB);
        QVERIFY(bar->uploadShowsBadge());

        const QString editedFile = shell.folder.filePath(QStringLiteral("edited.config"));
        shell.app.dialogs->setPath(editedFile);
        child<QAction>(shell.page, "saveAction")->trigger();
        QVERIFY(QFile::exists(editedFile));
        QVERIFY(bar->uploadShowsBadge());
        // Saving does not end the editing session either: the edit can still be undone or
        // discarded back to what was loaded.
        QVERIFY(child<QAction>(bar, "discardAction")->isEnabled());
        QVERIFY(child<QAction>(bar, "undoAction")->isEnabled());

        DialogDriver driver(DialogDriver::Answer::primary);
        // Both files are opened in the same window. The first matches the keyboard, so its badge
        // goes off; the second carries the changed key, so the badge comes back although nothing
        // has been edited since it was opened. Discard is off in both cases, because the opened
        // file is now the state that edits are measured against.
        for (const auto& [file, badge] : {std::pair(keyboardFile, false), std::pair(editedFile, true)}) {
            shell.app.dialogs->setPath(file);
            child<QAction>(shell.page, "openAction")->trigger();
            QTRY_VERIFY(shell.finished());
            QCOMPARE(bar->uploadShowsBadge(), badge);
            QVERIFY(!child<QAction>(bar, "discardAction")->isEnabled());
        }
        // The edited file differs from the keyboard in one key only, so the device settings page
        // must show no badge: each page answers for its own part of the configuration.
        QVERIFY(!child<DeviceConfigCommandBar>(shell.shown<DeviceConfigPage>(routes::deviceConfig),
                                               "deviceConfigCommandBar")
                     ->uploadShowsBadge());
    }

    void keymapPageKeepsItsPlaceWhileTheWindowLives() {
        Shell shell;
        // The window is made small so that some content does not fit and there are scroll bars to
        // move.
        shell.page->resize(800, 700);
        shell.app.loadConfiguration();
        auto* keymap = shell.shown<KeymapEditorPage>(routes::keymap);
        child<LayerSelector>(keymap, "layerSelector")->button(3)->click();
        KeyPalette* palette = child<KeyPalette>(keymap, "keyPalette");
        // The search and the category are set before scrolling, because both decide what the
        // palette lists and with it how far it can scroll.
        QTest::keyClicks(child<QLineEdit>(palette, "paletteSearchBox"), QStringLiteral("shift"));
        palette->categoryButton(model::KeyGroupCategory::quantum)->click();
        QList<QScrollBar*> scrolled;
        // The assignment is part of the polled expression, so the list is built again at each try
        // and the loop below uses the last result. Scroll ranges may appear only after the layout
        // has run.
        QTRY_VERIFY(!(scrolled = scrollBarsWithRoom(keymap)).isEmpty());
        for (QScrollBar* bar : scrolled) {
            // Half of a range of 1 rounds down to 0, where the bar already was; qMax moves it to 1
            // instead, so each bar has left its start. A range of 9 gives 4.
            bar->setValue(qMax(1, bar->maximum() / 2));
        }
        // The tab is changed after scrolling, since the bars on the first tab are found only while
        // it is showing.
        child<QTabWidget>(keymap, "editorTabs")->setCurrentIndex(1);
        child<MacroEditorView>(keymap, "macroEditorView")->macroButton(2)->click();
        const QStringList before = place(keymap);

        // Visiting another page takes the keymap page off the screen. The pointer is fetched again
        // afterwards, so the test does not depend on the page object surviving the change.
        shell.shown<DeviceConfigPage>(routes::deviceConfig);
        keymap = shell.shown<KeymapEditorPage>(routes::keymap);
        // Polled, because scroll positions can be put back only once the page has its layout
        // again.
        QTRY_COMPARE(place(keymap), before);
    }

    void quitQuestionNamesTheEditsItWouldLose_data() {
        // edits is a sum of the Edits flags, with 0 for none. The macro and device row is 2 + 4 =
        // 6, and the saved row is 1 + 4 + 8 = 13. content is the text of the question and action
        // the label of its primary button.
        QTest::addColumn<int>("edits");
        QTest::addColumn<bool>("japanese");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("action");
        const QString plain = QStringLiteral("Are you sure you want to quit the application?");
        const QString loseEdits = QStringLiteral("Quit and lose the edits");
        QTest::newRow("nothing pending") << 0 << false << plain << QStringLiteral("Yes");
        QTest::newRow("a key") << int(keyEdit) << false
                               << QStringLiteral("These edits are neither uploaded to the keyboard nor saved "
                                                 "to a file: keymap.\nQuit and lose the edits?")
                               << loseEdits;
        QTest::newRow("macro and device")
            << (macroEdit | deviceEdit) << false
            << QStringLiteral("These edits are neither uploaded to the keyboard nor saved to a file: macros, "
                              "device settings.\nQuit and lose the edits?")
            << loseEdits;
        QTest::newRow("saved edits") << (keyEdit | deviceEdit | saveEdits) << false << plain
                                     << QStringLiteral("Yes");
        QTest::newRow("japanese")
            << (keyEdit | macroEdit) << true
            << QStringLiteral("キーボードにアップロードもファイルに保存もされていない編集があります："
                              "キーマップ、マクロ。\n編集を失って終了しますか？")
            << QStringLiteral("編集を破棄して終了");
    }
    void quitQuestionNamesTheEditsItWouldLose() {
        QFETCH(int, edits);
        QFETCH(bool, japanese);
        Shell shell;
        shell.app.loadConfiguration();
        if (edits & keyEdit) {
            shell.app.state->layersEditor().setKeyBehavior({0, 0}, pressB);
        }
        if (edits & macroEdit) {
            shell.app.state->macrosEditor().setTapTime(0, 55);
        }
        if (edits & deviceEdit) {
            shell.app.state->deviceConfigEditor().setIdleTime(20000);
        }
        // The save comes after the edits so that the file contains them; they then no longer count
        // as lost and the plain question is expected.
        if (edits & saveEdits) {
            shell.savedFile();
        }
        // Switched just before the question, so the dialog is built with Japanese texts while the
        // loading above ran in English.
        if (japanese) {
            i18n::setCurrentLocale(i18n::AppLocale::ja);
        }
        QString action;
        {
            // Enter takes the default button, which is Cancel.
            DialogDriver driver(DialogDriver::Answer::enter);
            // The label is copied while the dialog is open and compared later, when the dialog
            // need not exist any more.
            driver.setWhileOpen(
                [&action](ContentDialog& dialog) { action = dialog.primaryButton()->text(); });
            QVERIFY(!shell.page->askQuit());
            QFETCH(QString, content);
            QCOMPARE(driver.answered(), QStringList{content});
        }
        i18n::setCurrentLocale(i18n::AppLocale::en);
        QTEST(action, "action");
        // The first driver went out of scope with the block above, so this one alone answers the
        // second question. The primary button means quit, whichever label it carries.
        DialogDriver quit(DialogDriver::Answer::primary);
        QVERIFY(shell.page->askQuit());
    }

    void quitQuestionCanSaveFirstAndQuitsOnceSaved() {
        Shell shell;
        shell.app.loadConfiguration();
        shell.app.state->layersEditor().setKeyBehavior({0, 0}, pressB);
        const QString path = shell.folder.filePath(QStringLiteral("before-quit.config"));
        shell.app.dialogs->setPath(path);
        {
            // Escape is the driver's answer, but the hook presses the save button while the
            // question is open. The window must therefore close because of the save, not because
            // of the answer.
            DialogDriver driver(DialogDriver::Answer::escape);
            driver.setWhileOpen(
                [](ContentDialog& dialog) { child<QPushButton>(&dialog, "saveBeforeQuitButton")->click(); });
            // Not yet: the window closes once the file is written.
            QVERIFY(!shell.page->askQuit());
        }
        QTRY_VERIFY_WITH_TIMEOUT(shell.finished(), 20000);
        QVERIFY(QFile::exists(path));
        // The window closes by itself after the save has ended, possibly some events later, hence
        // another wait.
        QTRY_VERIFY(!shell.page->isVisible());
        // Quitting now asks nothing more.
        DialogDriver none(DialogDriver::Answer::escape);
        // Escape would refuse a question, so a true result together with an empty list shows that
        // none was asked.
        QVERIFY(shell.page->askQuit());
        QVERIFY(none.answered().isEmpty());
    }

    void failedSaveBeforeQuitKeepsTheWindow() {
        Shell shell;
        shell.app.loadConfiguration();
        shell.app.state->layersEditor().setKeyBehavior({0, 0}, pressB);
        // A folder that does not exist: the save fails.
        shell.app.dialogs->setPath(shell.folder.filePath(QStringLiteral("missing/folder/x.config")));
        {
            DialogDriver driver(DialogDriver::Answer::escape);
            driver.setWhileOpen(
                [](ContentDialog& dialog) { child<QPushButton>(&dialog, "saveBeforeQuitButton")->click(); });
            QVERIFY(!shell.page->askQuit());
        }
        QTRY_VERIFY_WITH_TIMEOUT(shell.finished(), 20000);
        QVERIFY(shell.controller().state().isFailed());
        // That something does not happen cannot be polled for. This pause gives a wrongly planned
        // close the time to take place before the window is checked.
        QTest::qWait(50);
        QVERIFY(shell.page->isVisible());
        // The edits are still unsaved, so quitting asks again.
        DialogDriver again(DialogDriver::Answer::escape);
        QVERIFY(!shell.page->askQuit());
        QCOMPARE(again.answered().size(), 1);
    }

    void shortcutsSaveAndOpenFromAnywhereInTheWindow() {
        Shell shell;
        shell.app.loadConfiguration();
        QVERIFY(QTest::qWaitForWindowActive(shell.page.get()));
        QWidget* focus = child<QWidget>(shell.page, "navigationPane");
        focus->setFocus();
        const QString saved = shell.folder.filePath(QStringLiteral("saved.config"));
        const QString savedAs = shell.folder.filePath(QStringLiteral("saved-as.config"));
        shell.app.dialogs->setPath(saved);
        // The key goes to whichever widget has the focus, here inside the navigation pane, so it
        // must reach the save action through the window's shortcuts rather than through the menu.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        // The file's existence is part of the condition because finished() alone does not tell
        // which operation ended or whether it wrote this path.
        QTRY_VERIFY_WITH_TIMEOUT(shell.finished() && QFile::exists(saved), 20000);
        shell.app.dialogs->setPath(savedAs);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY_WITH_TIMEOUT(shell.finished() && QFile::exists(savedAs), 20000);
        QCOMPARE(shell.app.dialogs->lastSuggestedName().isEmpty(), false);

        shell.app.state->layersEditor().setKeyBehavior({0, 0}, pressB);
        shell.app.dialogs->setPath(saved);
        // Opening over an edit asks first; the answer lets it replace the edit.
        DialogDriver driver(DialogDriver::Answer::primary);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
        // The file was saved before the edit, so a completed load shows as a keymap without
        // pending edits.
        QTRY_VERIFY_WITH_TIMEOUT(shell.finished() && !shell.app.state->pendingChanges().keymapIsEdited(),
                                 20000);
        QCOMPARE(driver.answered().size(), 1);
    }

    void f10AndALoneAltOpenTheMenu_data() {
        // Qt's key codes are positive, so the sign is free to tell a press from a release. The
        // list {Alt, D, -D, -Alt} holds Alt down around the other key, which must not count as Alt
        // alone.
        QTest::addColumn<QList<int>>("presses");
        QTest::addColumn<bool>("opens");
        // Positive keys are pressed, negative ones released, in order.
        QTest::newRow("F10") << QList<int>{Qt::Key_F10, -Qt::Key_F10} << true;
        QTest::newRow("Alt alone") << QList<int>{Qt::Key_Alt, -Qt::Key_Alt} << true;
        QTest::newRow("Alt with a key")
            << QList<int>{Qt::Key_Alt, Qt::Key_D, -Qt::Key_D, -Qt::Key_Alt} << false;
    }
    void f10AndALoneAltOpenTheMenu() {
        QFETCH(QList<int>, presses);
        QFETCH(bool, opens);
        Shell shell;
        QVERIFY(QTest::qWaitForWindowActive(shell.page.get()));
        QWidget* focus = child<QWidget>(shell.page, "navigationPane");
        focus->setFocus();
        QMenu* menu = child<GlobalActionMenu>(shell.page, "globalActionMenu")->menu();
        bool shown = false;
        // The menu runs its own event loop: look at it from inside and close it.
        QTimer watcher;
        // Timers still fire inside the menu's own event loop, which lets this handler see the menu
        // and close it; without that the key press could stay blocked in the menu.
        connect(&watcher, &QTimer::timeout, menu, [menu, &shown] {
            if (menu->isVisible()) {
                shown = true;
                menu->close();
            }
        });
        watcher.start(20);
        for (const int key : presses) {
            // Gives each event the modifiers it would carry on a real keyboard. For Alt with D,
            // the press of Alt and both events of D carry Alt, while the release of Alt carries
            // none. F10 carries none at either step.
            const Qt::KeyboardModifiers held = (key == Qt::Key_D || key == -Qt::Key_D) ? Qt::AltModifier
                                               : key == Qt::Key_Alt                    ? Qt::AltModifier
                                                                                       : Qt::NoModifier;
            if (key > 0) {
                QTest::keyPress(QApplication::focusWidget(), static_cast<Qt::Key>(key), held);
            } else {
                QTest::keyRelease(QApplication::focusWidget(), static_cast<Qt::Key>(-key), held);
            }
        }
        // Ten ticks of the watcher: enough for a menu that opens late to be noticed, and a fixed
        // wait for the row where none may open.
        QTest::qWait(200);
        QCOMPARE(shown, opens);
    }

    void theWindowsKeysWaitForAnOpenDialog_data() {
        // The same key is typed twice, first with a dialog open and then with it closed, and must
        // take effect only the second time.
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        // The action the key triggers; empty for the keys that open the menu.
        QTest::addColumn<QString>("action");
        QTest::newRow("F10") << int(Qt::Key_F10) << Qt::KeyboardModifiers() << QString();
        QTest::newRow("Alt alone") << int(Qt::Key_Alt) << Qt::KeyboardModifiers(Qt::AltModifier) << QString();
        QTest::newRow("Ctrl+O") << int(Qt::Key_O) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                << QStringLiteral("openAction");
        QTest::newRow("Ctrl+S") << int(Qt::Key_S) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                << QStringLiteral("saveAction");
    }
    void theWindowsKeysWaitForAnOpenDialog() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, action);
        Shell shell;
        // The save action is disabled until a configuration is loaded, so without this the Ctrl+S
        // row would not fire even with the dialog closed.
        shell.app.loadConfiguration();
        QVERIFY(QTest::qWaitForWindowActive(shell.page.get()));
        QTRY_VERIFY_WITH_TIMEOUT(shell.finished(), 20000);
        child<QWidget>(shell.page, "navigationPane")->setFocus();
        // Whatever the key starts asks for no file.
        shell.app.dialogs->setPath(std::nullopt);
        QMenu* menu = child<GlobalActionMenu>(shell.page, "globalActionMenu")->menu();
        int menus = 0;
        QTimer watcher;
        // Closing the menu as soon as it is seen makes one opening count as 1 and lets the key
        // event return.
        connect(&watcher, &QTimer::timeout, menu, [menu, &menus] {
            if (menu->isVisible()) {
                ++menus;
                menu->close();
            }
        });
        watcher.start(20);
        // Optional because a QSignalSpy needs a signal when it is built, and the rows that open
        // the menu have no action to watch.
        std::optional<QSignalSpy> triggered;
        if (!action.isEmpty()) {
            triggered.emplace(child<QAction>(shell.page, action.toLatin1().constData()), &QAction::triggered);
        }
        // Types the key once, waits, and returns how often it took effect: menus opened when
        // action is empty, otherwise triggers of the action. The count is cleared on the way out,
        // so the two calls below do not add up.
        const auto type = [&] {
            QTest::keyPress(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
            QTest::keyRelease(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
            QTest::qWait(200);
            if (action.isEmpty()) {
                return std::exchange(menus, 0);
            }
            const auto count = static_cast<int>(triggered->size());
            triggered->clear();
            return count;
        };

        // The window is the dialog's parent, so the dialog is deleted with the window at the
        // latest.
        auto* dialog = new OverlayDialog(shell.page.get());
        dialog->addButton(QStringLiteral("OK"), true);
        dialog->open();
        // type() sends its keys to the focus widget. This makes sure they start inside the dialog,
        // as they would for a user.
        QVERIFY(dialog->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(type(), 0);
        // Closed, the dialog gives the keys back to the window.
        dialog->reject();
        // The focus widget is looked up afresh for each key event, so these go to the control that
        // has the focus now that the dialog is closed.
        QCOMPARE(type(), 1);
    }

    void destructiveQuestionsDefaultToCancel_data() {
        // The number selects the branch of the switch in the test. 4 has no case of its own and is
        // handled by the default branch.
        QTest::addColumn<int>("action");
        QTest::newRow("reset all") << 0;
        QTest::newRow("keymap reset") << 1;
        QTest::newRow("device reset") << 2;
        QTest::newRow("discarding two device edits") << 3;
        QTest::newRow("opening a file over edits") << 4;
    }
    void destructiveQuestionsDefaultToCancel() {
        QFETCH(int, action);
        Shell shell;
        shell.app.loadConfiguration();
        // A file to open, so that a wrong answer would replace the edits.
        shell.savedFile();
        config::DeviceConfigEditor& device = shell.app.state->deviceConfigEditor();
        // Two edits are made, as the discard row is about discarding more than one. They also
        // serve as evidence: the values must still be there after the question was cancelled.
        device.setIdleTime(20000);
        device.setSleepTime(900000);
        // Enter presses the default button, so the outcome shows which button that is. If it were
        // the primary one, the edits would be replaced or an operation would run.
        DialogDriver driver(DialogDriver::Answer::enter);
        switch (action) {
        case 0:
            child<QAction>(shell.page, "resetAllAction")->trigger();
            break;
        case 1:
            child<QAction>(shell.shown<KeymapEditorPage>(routes::keymap), "resetAction")->trigger();
            break;
        case 2:
        case 3: {
            DeviceConfigCommandBar* bar = child<DeviceConfigCommandBar>(
                shell.shown<DeviceConfigPage>(routes::deviceConfig), "deviceConfigCommandBar");
            (action == 2 ? child<QAction>(bar, "resetAction") : child<QAction>(bar, "discardAction"))
                ->trigger();
            break;
        }
        default:
            child<QAction>(shell.page, "openAction")->trigger();
            break;
        }
        // Exactly one question for each row. A second one would mean that Enter had confirmed the
        // first.
        QCOMPARE(driver.answered().size(), 1);
        QVERIFY(!shell.controller().isRunning());
        QCOMPARE(device.idleTimeMs(), 20000);
        QCOMPARE(device.sleepTimeMs(), 900000);
    }

    // The documentation entry hands a link to the system instead of showing a page, so the window
    // must stay where it was. The shell records the address in opened, and the file it points to
    // is read to show that it exists and is the guide.
    void docsEntryOpensTheBundledUserGuide() {
        Shell shell;
        child<NavigationPane>(shell.page, "navigationPane")->entryButton(RootNavigationPage::docs)->click();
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
        child<NavigationPane>(shell.page, "navigationPane")
            ->entryButton(RootNavigationPage::settings)
            ->click();
        QCOMPARE(shell.page->router().location(), routes::settings);
        QCOMPARE(child<NavigationPane>(shell.page, "navigationPane")->selectedIndex(),
                 int(RootNavigationPage::settings));
        // A page carries its route as its object name, which ties the page being shown to the
        // router's location.
        QCOMPARE(child<PageHost>(shell.page, "pageHost")->page()->objectName(), routes::settings);
    }

    // Every Tab stop is a control that shows where focus is; a page's scrolling body is none.
    void tabStopsOnlyAtControls() {
        Shell shell;
        shell.page->show();
        shell.page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shell.page.get()));
        // These two pages can be visited without a loaded configuration.
        for (const QString& route : {routes::home, routes::settings}) {
            shell.page->router().go(route);
            QWidget* start = QApplication::focusWidget();
            // Tab is pressed until the focus is back at the widget it started from, with at most
            // 20 stops looked at for each page, so a focus that never returns cannot hang the
            // test. If nothing has the focus at the start, the null check fails at the first stop.
            for (int stop = 0; stop < 20; ++stop) {
                QWidget* focused = QApplication::focusWidget();
                QVERIFY(focused != nullptr);
                // The cast gives null for a widget that is not a scroll area of some kind, which
                // is what a Tab stop must be.
                QVERIFY2(qobject_cast<QAbstractScrollArea*>(focused) == nullptr, qPrintable(route));
                QTest::keyClick(focused, Qt::Key_Tab);
                if (QApplication::focusWidget() == start) {
                    break;
                }
            }
        }
    }

    void languageChoiceRetranslatesTheOpenWindow() {
        Shell shell;
        child<NavigationPane>(shell.page, "navigationPane")
            ->entryButton(RootNavigationPage::settings)
            ->click();
        auto* page = qobject_cast<SettingsPage*>(child<PageHost>(shell.page, "pageHost")->page());
        QVERIFY(page != nullptr);
        QCOMPARE(child<QLabel>(page, "pageTitle")->text(), QStringLiteral("APPLICATION SETTINGS"));
        QCOMPARE(child<QPushButton>(page, "releaseNotesButton")->text(), QStringLiteral("Release Notes"));

        QComboBox* language = child<QComboBox>(page, "languageBox");
        // The focus is set by hand, because the end of the first half checks that it comes back on
        // the language box of the rebuilt page.
        language->setFocus(Qt::MouseFocusReason);
        language->setCurrentIndex(language->findText(QStringLiteral("日本語")));
        // Changing the index from code does not emit activated(), which Qt keeps for choices made
        // by the user, so the test emits it itself.
        Q_EMIT language->activated(language->currentIndex());
        // The open page is built again in Japanese, the pane follows, and the choice is kept.
        QTRY_VERIFY(child<PageHost>(shell.page, "pageHost")->page() != page);
        page = qobject_cast<SettingsPage*>(child<PageHost>(shell.page, "pageHost")->page());
        QVERIFY(page != nullptr);
        QCOMPARE(child<QLabel>(page, "pageTitle")->text(), QStringLiteral("アプリケーション設定"));
        QCOMPARE(child<QPushButton>(page, "releaseNotesButton")->text(),
                 i18n::textIn(i18n::AppLocale::ja, "common.hyperLinkText.releaseNote"));
        // The check above takes its expected text from the same table as the page, so it would
        // also pass if the Japanese entry held the English words. This line rules that out.
        QVERIFY(child<QPushButton>(page, "releaseNotesButton")->text() != QStringLiteral("Release Notes"));
        QCOMPARE(child<QComboBox>(page, "languageBox")->currentText(), QStringLiteral("日本語"));
        QCOMPARE(child<NavigationPane>(shell.page, "navigationPane")
                     ->entryButton(RootNavigationPage::home)
                     ->accessibleName(),
                 i18n::textIn(i18n::AppLocale::ja, "rootNavigationPage.panel.home.title"));
        // The choice must reach the settings object too, not just the widgets on screen.
        QVERIFY(shell.settings.language().language() == i18n::AppLocale::ja);
        // The title bar's menu follows too, and focus stays on the language choice of the new page.
        QCOMPARE(child<QAction>(shell.page, "uploadAllAction")->text(),
                 i18n::textIn(i18n::AppLocale::ja, "globalActionMenu.keyboard.upload.label"));
        QVERIFY(child<QAction>(shell.page, "uploadAllAction")->text() != QStringLiteral("Upload All"));
        QVERIFY(child<QComboBox>(page, "languageBox")->hasFocus());

        // Goes back to English through the same control. This tests the way back and also leaves
        // the shared locale as the following tests expect it.
        child<QComboBox>(page, "languageBox")
            ->setCurrentIndex(child<QComboBox>(page, "languageBox")->findText(QStringLiteral("English")));
        Q_EMIT child<QComboBox>(page, "languageBox")
            ->activated(child<QComboBox>(page, "languageBox")->currentIndex());
        // The whole expression is evaluated again at each try. That matters because the page is
        // replaced in the meantime, and a label fetched once could belong to the old page.
        QTRY_COMPARE(
            child<QLabel>(qobject_cast<SettingsPage*>(child<PageHost>(shell.page, "pageHost")->page()),
                          "pageTitle")
                ->text(),
            QStringLiteral("APPLICATION SETTINGS"));
        QCOMPARE(child<NavigationPane>(shell.page, "navigationPane")
                     ->entryButton(RootNavigationPage::home)
                     ->accessibleName(),
                 QStringLiteral("Home"));
    }

    void paneShowsIconsOnlyWhenTheWindowIsNarrow() {
        Shell shell;
        // At the shell's initial size the pane is open. The resize below makes the window narrow
        // enough to switch it, without a new pane being built by the test.
        QVERIFY(!child<NavigationPane>(shell.page, "navigationPane")->isCompact());
        QCOMPARE(child<NavigationPane>(shell.page, "navigationPane")->width(), NavigationPane::openWidth);
        shell.page->resize(700, 890);
        QVERIFY(child<NavigationPane>(shell.page, "navigationPane")->isCompact());
        QVERIFY(child<NavigationPane>(shell.page, "navigationPane")
                    ->entryButton(RootNavigationPage::home)
                    ->text()
                    .isEmpty());
        // With its text gone, the entry's name is still available as its tooltip.
        QCOMPARE(child<NavigationPane>(shell.page, "navigationPane")
                     ->entryButton(RootNavigationPage::home)
                     ->toolTip(),
                 QStringLiteral("Home"));
    }
};

// Supplies main() with a QApplication and runs the private slots as tests; a slot ending in _data
// fills the table for the test of the same name. The include of the .moc file has to follow the
// class, because a Q_OBJECT class defined in a .cpp file gets its meta-object code that way.
QTEST_MAIN(ShellTest)
#include "shell_test.moc"
