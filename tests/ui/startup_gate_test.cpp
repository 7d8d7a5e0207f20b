/*
 * Drives the application window through its start-up gate and checks what a user would see: the
 * splash, a failed start with its retry, the title bar, the question asked on closing, and how
 * launch arguments are parsed. Most tests build a Window fixture, whose gate runs a start-up task
 * that can be told to throw, and then call start() and wait for a stage. The task and the quit
 * callback write counters in the fixture, which the tests read back. Dialogs are answered by a
 * DialogDriver that must exist before the window is closed. One test uses the real
 * DesktopApplication instead of the fixture.
 */
#include "base/app_locale.h"
#include "model/keyboard/keyboard_error.h"
#include "support/child_widget.h"
#include "support/dialog_driver.h"
#include "support/virtual_app.h"
#include "ui/dialogs/content_dialog.h"
#include "ui/shell/desktop_application.h"
#include "ui/shell/launch_options.h"
#include "ui/shell/main_window.h"
#include "ui/shell/root_navigation_page.h"
#include "ui/shell/startup_gate.h"
#include "ui/widgets/elided_label.h"

#include <functional>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace ruzedor;
using namespace ruzedor::ui;
using test::child;
using test::DialogDriver;

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // Grows by one per paint event and is never reset, so a reading covers the time since the
    // filter was installed.
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        // The base class returns false, so the event still reaches the watched widget and it
        // paints as usual.
        return QObject::eventFilter(watched, event);
    }
};

// A window whose start-up task fails `failures` times before it builds the state.
struct Window {
    // Leaves the gate unstarted: a test calls gate()->start() itself, so it can also act while the
    // splash is still showing.
    explicit Window(int failures = 0, const QString& title = QStringLiteral("Ruzedor Tool"))
        : failuresLeft(failures) {
        auto* gate = new StartupGate(
            [this]() -> std::unique_ptr<config::AppState> {
                // Counted before the possible throw, so failed runs are included.
                ++startups;
                // Copies the paint count as the task begins. A value above 0 therefore proves that
                // the gate was painted before any start-up work ran. A retry overwrites it.
                paintsBeforeStartup = gatePaints.paints;
                // With failures = 1 the first run lowers the counter to 0 and throws, and the
                // second run gets past this check and returns a state.
                if (failuresLeft > 0) {
                    --failuresLeft;
                    throw model::KeyboardException(model::KeyboardErrorType::hidException,
                                                   QStringLiteral("hid_init failed"));
                }
                return app.makeState();
            },
            [](config::AppState& state, QWidget* parent) {
                return new RootNavigationPage(
                    state, PageFactory(), [](const QUrl&) {}, parent);
            });
        // Installed before show(), so that the very first paint is counted.
        gate->installEventFilter(&gatePaints);
        window = new MainWindow(gate, [this] { ++quits; });
        window->prepare(title);
        window->show();
    }
    // The window may already have been destroyed by a confirmed quit. The QPointer is then null
    // and the delete does nothing. Otherwise the window goes here, before the members that its
    // callbacks use through `this`.
    ~Window() { delete window.data(); }

    StartupGate* gate() const { return window->gate(); }

    test::VirtualApp app;
    int failuresLeft;
    int startups = 0;
    int quits = 0;
    PaintCounter gatePaints;
    // Stays at -1 until the task has run, which tells "never started" apart from "started with no
    // paint", which gives 0.
    int paintsBeforeStartup = -1;
    QPointer<MainWindow> window;
};

} // namespace

// Lets the enum be stored in a QVariant, which addColumn and QFETCH need. It has to stand at
// global scope, ahead of its first use.
Q_DECLARE_METATYPE(DialogDriver::Answer)

class StartupGateTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // Redirects the standard locations to test directories, away from the user's own files.
        QStandardPaths::setTestModeEnabled(true);
        // The quit question is compared with its English text below, so the language must not
        // depend on the machine.
        i18n::setCurrentLocale(i18n::AppLocale::en);
    }

    void windowIsPreparedWithItsSizeAndTitle() {
        Window w;
        QCOMPARE(w.window->size(), QSize(1300, 890));
        QCOMPARE(w.window->minimumSize(), QSize(400, 700));
        QCOMPARE(w.window->windowTitle(), QStringLiteral("Ruzedor Tool"));
        QVERIFY(w.window->windowFlags().testFlag(Qt::FramelessWindowHint));
    }

    // Opening the keyboard and building the pages wait for the splash: the window shows at once.
    void startupRunsAfterTheSplashIsPainted() {
        Window w;
        w.gate()->start();
        QTRY_COMPARE(w.gate()->stage(), StartupGate::Stage::done);
        QCOMPARE(w.startups, 1);
        QVERIFY(w.paintsBeforeStartup > 0);
    }

    // The drawn title bar is the only title a frameless window shows: it names the virtual keyboard's
    // state file, and a long one is cut on a narrow window rather than holding the window wide.
    void titleBarShowsTheWindowsTitleAndCutsItWhenNarrow() {
        const QString title =
            QStringLiteral("Ruzedor Tool - virtual keyboard (/home/someone/.local/share/Ruzedor/Ruzedor "
                           "Tool/virtual-keyboard.json)");
        Window w(0, title);
        w.gate()->start();
        QTRY_COMPARE(w.gate()->stage(), StartupGate::Stage::done);
        auto* label = w.gate()->shell()->findChild<ElidedLabel*>();
        QVERIFY(label != nullptr);
        QTRY_COMPARE(label->text(), title);
        w.window->resize(400, 700);
        // U+2026 is the ellipsis character that marks the cut text.
        QTRY_VERIFY(label->text().contains(QChar(0x2026)));
        // 400 is also the window's minimum width, so this shows that the long title did not push
        // the window wider.
        QCOMPARE(w.window->width(), 400);
        QCOMPARE(label->toolTip(), title);
        w.window->setWindowTitle(QStringLiteral("Ruzedor Tool"));
        QTRY_COMPARE(label->text(), QStringLiteral("Ruzedor Tool"));
    }

    void closingDuringStartUpEndsAtOnce_data() {
        QTest::addColumn<int>("failures");
        // The value -1 means that start() is never called; qMax turns it into 0 failures for the
        // fixture.
        QTest::newRow("splash shown") << -1;
        QTest::newRow("start-up failed") << 1;
    }
    void closingDuringStartUpEndsAtOnce() {
        QFETCH(int, failures);
        Window w(qMax(failures, 0));
        if (failures > 0) {
            w.gate()->start();
            QTRY_COMPARE(w.gate()->stage(), StartupGate::Stage::failed);
        }
        QCOMPARE(w.gate()->stage() == StartupGate::Stage::done, false);
        // Would answer a quit question if one opened. Its empty list of answers afterwards shows
        // that the window closed without asking.
        DialogDriver driver(DialogDriver::Answer::secondary);
        QVERIFY(w.window->close());
        QCOMPARE(w.quits, 1);
        QVERIFY(driver.answered().isEmpty());
    }

    void failedStartUpShowsTheErrorAndRetryRunsItAgain() {
        Window w(1);
        w.gate()->start();
        QTRY_COMPARE(w.gate()->stage(), StartupGate::Stage::failed);
        QVERIFY(w.gate()->errorText().contains(QStringLiteral("hid_init failed")));
        QVERIFY(w.gate()->shell() == nullptr);
        auto* retry = child<QPushButton>(w.gate(), "retryButton");
        QVERIFY(retry->isVisible());
        retry->click();
        QTRY_COMPARE(w.gate()->stage(), StartupGate::Stage::done);
        // One failed run plus one retry.
        QCOMPARE(w.startups, 2);
        QVERIFY(w.gate()->shell() != nullptr && w.gate()->shell()->isVisible());
        // The window keeps what it was prepared with.
        QCOMPARE(w.window->windowTitle(), QStringLiteral("Ruzedor Tool"));
    }

    void twoQuickCloseRequestsOpenOneQuitQuestion() {
        Window w;
        w.gate()->start();
        QTRY_COMPARE(w.gate()->stage(), StartupGate::Stage::done);
        {
            DialogDriver driver(DialogDriver::Answer::secondary);
            // The second close request arrives while the question from the first is still open,
            // and must not stack another one on top.
            driver.setWhileOpen([&w](ContentDialog&) { w.window->close(); });
            // close() returns false because the secondary answer keeps the window open.
            QVERIFY(!w.window->close());
            QCOMPARE(driver.answered(),
                     QStringList{QStringLiteral("Are you sure you want to quit the application?")});
            QCOMPARE(driver.mostOpenAtOnce(), 1);
            QCOMPARE(w.quits, 0);
            QVERIFY(w.window->isVisible());
        }
        // The question can be asked again once it was answered.
        DialogDriver again(DialogDriver::Answer::secondary);
        w.window->close();
        QCOMPARE(again.answered().size(), 1);
    }

    void onlyYesEndsTheProgram_data() {
        QTest::addColumn<DialogDriver::Answer>("answer");
        QTest::addColumn<bool>("quits");
        QTest::newRow("Yes") << DialogDriver::Answer::primary << true;
        // Pressing Enter must not confirm the quit, so a stray key press cannot end the program.
        QTest::newRow("Enter") << DialogDriver::Answer::enter << false;
    }
    void onlyYesEndsTheProgram() {
        QFETCH(DialogDriver::Answer, answer);
        QFETCH(bool, quits);
        Window w;
        w.gate()->start();
        QTRY_COMPARE(w.gate()->stage(), StartupGate::Stage::done);
        DialogDriver driver(answer);
        w.window->close();
        QCOMPARE(driver.answered().size(), 1);
        QTRY_COMPARE(w.quits, quits ? 1 : 0);
        // After a confirmed quit the window is destroyed too, which clears the QPointer; after a
        // refusal it must still exist.
        QTRY_COMPARE(w.window.isNull(), quits);
    }

    // The desktop shows the application's own name; the window's title bar keeps the window title.
    void desktopApplicationNamesItselfApartFromTheWindow() {
        // Declared before the application object, so the directory is removed only after that
        // object is gone.
        QTemporaryDir preferences;
        // Affects only QSettings objects created later, so it has to come before the application
        // is built.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, preferences.path());
        DesktopApplication desktop(LaunchOptions{},
                                   PackageInfo{QStringLiteral("Ruzedor Tool"), QStringLiteral("ruzedor-tool"),
                                               QStringLiteral("1.0.0"), QString()},
                                   [](const QString&) {});
        QString error;
        QVERIFY2(desktop.start(&error), qPrintable(error));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("RUZEDOR TOOL APP"));
        QCOMPARE(desktop.window()->windowTitle(), QStringLiteral("Ruzedor Tool"));
        // Allows 20 seconds in place of the default five, as this runs the application's own
        // start-up and not the fixture's task.
        QTRY_COMPARE_WITH_TIMEOUT(desktop.window()->gate()->stage(), StartupGate::Stage::done, 20000);
        auto* title = desktop.window()->gate()->shell()->findChild<ElidedLabel*>();
        QVERIFY(title != nullptr);
        QTRY_COMPARE(title->text(), QStringLiteral("Ruzedor Tool"));
    }

    void launchOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("stateFile"); // empty: the USB keyboard
        QTest::addColumn<bool>("error");
        QTest::newRow("no options") << QStringList{} << QString() << false;
        QTest::newRow("virtual keyboard, default file")
            << QStringList{QStringLiteral("--virtual-keyboard")} << QStringLiteral("/data/vk.json") << false;
        QTest::newRow("virtual keyboard with a file")
            << QStringList{QStringLiteral("--virtual-keyboard"), QStringLiteral("mine.json")}
            << QStringLiteral("mine.json") << false;
        QTest::newRow("virtual keyboard with a file after =")
            << QStringList{QStringLiteral("--virtual-keyboard=mine.json")} << QStringLiteral("mine.json")
            << false;
        // An argument that is itself an option is not taken as the file name, so the default path
        // applies.
        QTest::newRow("virtual keyboard, default file, before another option")
            << QStringList{QStringLiteral("--virtual-keyboard"), QStringLiteral("--version")}
            << QStringLiteral("/data/vk.json") << false;
        QTest::newRow("a file without the option")
            << QStringList{QStringLiteral("mine.json")} << QString() << true;
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--fast")} << QString() << true;
    }
    void launchOptions() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, stateFile);
        QFETCH(bool, error);
        // The parser expects the program name as the first entry, as in
        // QCoreApplication::arguments().
        arguments.prepend(QStringLiteral("ruzedor-tool"));
        const LaunchOptions options = parseLaunchOptions(arguments, QStringLiteral("/data/vk.json"));
        QCOMPARE(!options.error.isEmpty(), error);
        // The state file is compared only for accepted arguments; in the error rows that column
        // has no effect.
        if (!error) {
            // An absent value becomes an empty string, which matches the "no options" row.
            QCOMPARE(options.virtualKeyboardStateFile.value_or(QString()), stateFile);
        }
    }
};

// Supplies main() with the application object that widgets need. The moc include follows because
// the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(StartupGateTest)
#include "startup_gate_test.moc"
