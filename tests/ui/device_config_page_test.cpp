/*
 * Drives the device settings page through its own widgets and checks the result in the
 * configuration editor behind it, and also changes the editor and checks what the page shows. The
 * tests work on a virtual keyboard application whose configuration is loaded before the page is
 * built on its state. Input arrives as typed keys, slider moves or switch clicks. The page shows
 * seconds while the editor holds milliseconds, so the expected values differ by a factor of 1000.
 */
#include "base/app_locale.h"
#include "config/edits/device_config_editor.h"
#include "support/child_widget.h"
#include "support/virtual_app.h"
#include "ui/pages/device/device_config_command_bar.h"
#include "ui/pages/device/device_config_page.h"
#include "ui/widgets/expander.h"
#include "ui/widgets/number_box.h"
#include "ui/widgets/toggle_switch.h"

#include <QAction>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

using namespace ruzedor;
using namespace ruzedor::ui;
using test::child;

namespace {

// Replaces the box's text and commits it with Return. Without selectAll() the typed digits would
// be inserted into the old number, so typing 3 into a box holding 30 could give 303.
void typeAndCommit(NumberBox* box, const QString& text) {
    box->textBox()->setFocus();
    box->textBox()->selectAll();
    QTest::keyClicks(box->textBox(), text);
    QTest::keyClick(box->textBox(), Qt::Key_Return);
}

} // namespace

class DeviceConfigPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { i18n::setCurrentLocale(i18n::AppLocale::en); }

    // Qt Test runs this before every test function and every data row, so an edit made by one row
    // is not the starting value of the next.
    void init() {
        app_ = std::make_unique<test::VirtualApp>();
        app_->loadConfiguration();
        page_ = std::make_unique<DeviceConfigPage>(*app_->state);
        page_->show();
    }
    // The page is built on the application's state, so it is destroyed first and cannot outlive
    // that state.
    void cleanup() {
        page_.reset();
        app_.reset();
    }

    // Idle time is limited to 5 to 60 seconds and sleep time to 300 to 7200. A number outside the
    // range becomes the nearest limit instead of being refused: 90 typed as idle time shows 60 and
    // is stored as 60 * 1000 = 60000 ms.
    void typedTimesAreClampedAndStoredInMilliseconds_data() {
        QTest::addColumn<bool>("sleep");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<qint64>("milliseconds");
        QTest::newRow("idle below the minimum")
            << false << QStringLiteral("3") << QStringLiteral("5") << qint64(5000);
        QTest::newRow("idle above the maximum")
            << false << QStringLiteral("90") << QStringLiteral("60") << qint64(60000);
        QTest::newRow("idle inside") << false << QStringLiteral("30") << QStringLiteral("30")
                                     << qint64(30000);
        QTest::newRow("sleep below the minimum")
            << true << QStringLiteral("10") << QStringLiteral("300") << qint64(300000);
        QTest::newRow("sleep above the maximum")
            << true << QStringLiteral("9000") << QStringLiteral("7200") << qint64(7200000);
    }
    void typedTimesAreClampedAndStoredInMilliseconds() {
        QFETCH(bool, sleep);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(qint64, milliseconds);
        NumberBox* box = sleep ? child<NumberBox>(page_, "sleepBox") : child<NumberBox>(page_, "idleBox");
        typeAndCommit(box, typed);
        QCOMPARE(box->textBox()->text(), shown);
        const config::DeviceConfigEditor& editor = app_->state->deviceConfigEditor();
        QCOMPARE(sleep ? editor.sleepTimeMs() : editor.idleTimeMs(), milliseconds);
    }

    void sleepOffDisablesTheSleepTimeButKeepsIt() {
        config::DeviceConfigEditor& editor = app_->state->deviceConfigEditor();
        // Sleep has to be on at the start, otherwise the click below would switch it on and the
        // checks would test the opposite case.
        QVERIFY(editor.sleepEnabled());
        QVERIFY(child<Expander>(page_, "sleepExpander")->isExpanded());
        const std::int64_t sleepTime = editor.sleepTimeMs();
        child<ToggleSwitch>(page_, "sleepSwitch")->click();
        QVERIFY(!editor.sleepEnabled());
        QVERIFY(!child<NumberBox>(page_, "sleepBox")->textBox()->isEnabled());
        QVERIFY(!child<QSlider>(child<NumberBox>(page_, "sleepBox"), "numberSlider")->isEnabled());
        // On or off is kept apart from the time itself, so switching sleep on again brings back
        // the same milliseconds.
        QCOMPARE(editor.sleepTimeMs(), sleepTime);
        QVERIFY(child<NumberBox>(page_, "idleBox")->textBox()->isEnabled());
        child<ToggleSwitch>(page_, "sleepSwitch")->click();
        QVERIFY(editor.sleepEnabled());
        QVERIFY(child<NumberBox>(page_, "sleepBox")->textBox()->isEnabled());
    }

    void discardIsEnabledOnlyWithPendingEdits() {
        DeviceConfigCommandBar* bar = child<DeviceConfigCommandBar>(page_, "deviceConfigCommandBar");
        QVERIFY(!child<QAction>(bar, "discardAction")->isEnabled());
        QVERIFY(!bar->uploadShowsBadge());
        // Upload is available without edits too; pending edits show only in its badge.
        QVERIFY(child<QAction>(bar, "uploadAction")->isEnabled());
        const QString before = child<NumberBox>(page_, "idleBox")->textBox()->text();
        // The step is relative to the shown value, so it is a real edit for any loaded idle time
        // below the slider's maximum. At the maximum QSlider would clamp the value and nothing
        // would change.
        child<QSlider>(child<NumberBox>(page_, "idleBox"), "numberSlider")
            ->setValue(child<NumberBox>(page_, "idleBox")->value() + 7);
        QVERIFY(child<QAction>(bar, "discardAction")->isEnabled());
        QVERIFY(bar->uploadShowsBadge());
        child<QAction>(bar, "discardAction")->trigger();
        QVERIFY(!child<QAction>(bar, "discardAction")->isEnabled());
        QCOMPARE(child<NumberBox>(page_, "idleBox")->textBox()->text(), before);
    }

    void pageShowsTheEditorsValuesInSeconds() {
        config::DeviceConfigEditor& editor = app_->state->deviceConfigEditor();
        // Milliseconds are cut to whole seconds, not rounded: 12999 ms shows as 12, although 13 is
        // nearer.
        editor.setIdleTime(12999);
        QCOMPARE(child<NumberBox>(page_, "idleBox")->textBox()->text(), QStringLiteral("12"));
        editor.setSleepTime(3600000);
        QCOMPARE(child<NumberBox>(page_, "sleepBox")->textBox()->text(), QStringLiteral("3600"));
        QCOMPARE(child<QSlider>(child<NumberBox>(page_, "sleepBox"), "numberSlider")->value(), 3600);
    }

private:
    std::unique_ptr<test::VirtualApp> app_;
    std::unique_ptr<DeviceConfigPage> page_;
};

QTEST_MAIN(DeviceConfigPageTest)
#include "device_config_page_test.moc"
