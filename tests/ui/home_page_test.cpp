/*
 * Runs the home page against a simulated keyboard and checks what its widgets show. Most tests
 * prepare a vk::KeyboardState, start a test::VirtualApp on it, build HomePage over app.state and
 * look widgets up by object name. The page fills in as status readings arrive, so tests wait with
 * QTRY macros before they compare texts and button states. Later changes go in through
 * app.keyboard and are announced by a refresh click or by emitting devicesChanged by hand. The app
 * is declared before the page in each test, so the page is destroyed first while the state it
 * refers to is still alive.
 */
#include "base/app_locale.h"
#include "config/operations/keyboard_choice.h"
#include "config/operations/online_status_monitor.h"
#include "keyboard_link/device_hotplug.h"
#include "support/child_widget.h"
#include "support/virtual_app.h"
#include "ui/pages/home/home_page.h"
#include "ui/pages/home/keyboard_status_card.h"
#include "ui/pages/home/unit_tile.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace ruzedor;
using namespace ruzedor::ui;
using test::child;
using test::childOrNull;

namespace {

// What one keyboard half reports in a table row. The version packs one byte per part, and the
// battery is a percentage.
struct UnitCase {
    std::uint32_t version;
    std::uint8_t battery;
};

// Starts from the factory state, so a row differs from it only in the values set here. rightAbsent
// sets the fault alone: the right unit's version and battery stay stored, which lets a row prove
// that the page hides them.
vk::KeyboardState keyboardWithUnits(UnitCase left, UnitCase right, bool rightAbsent) {
    vk::KeyboardState state = vk::factoryState();
    state.firmware.appVersionLeft = left.version;
    state.firmware.appVersionRight = right.version;
    state.status.batteryLevelLeft = left.battery;
    state.status.batteryLevelRight = right.battery;
    state.faults.rightUnitAbsent = rightAbsent;
    return state;
}

// Read byte by byte from the top: 0x010203 is displayed as 1.2.3 and 0x010204 as 1.2.4.
constexpr std::uint32_t v123 = 0x010203;
constexpr std::uint32_t v124 = 0x010204;

// Well inside the 10-second poll period: what is seen this fast came from a hotplug event.
constexpr int withinASecondAndSome = 2500;

// Serves both as the item data to look for in the chooser and as part of the expected "in use"
// text.
const QString secondPath = QStringLiteral("virtual:ruzedor-2:raw");

// With false this is the plain one-keyboard state, whose faults a test can apply later to make the
// second keyboard vanish.
vk::KeyboardState withSecondKeyboard(bool present) {
    vk::KeyboardState state = vk::factoryState();
    state.faults.secondKeyboard = present;
    return state;
}

// Picks the entry for `path` in the chooser as a user would.
void pickKeyboard(QComboBox* chooser, const QString& path) {
    // findData gives -1 for an unknown path. The check stops the helper there, since
    // setCurrentIndex(-1) would clear the selection instead of picking a keyboard.
    const int index = chooser->findData(path);
    QVERIFY(index >= 0);
    // Changing the index from code does not emit activated, which QComboBox reserves for a user's
    // choice. The signal is therefore sent by hand afterwards, when the new index is already in
    // place for any slot that reads it.
    chooser->setCurrentIndex(index);
    Q_EMIT chooser->activated(index);
}

} // namespace

// Lets QTest store UnitCase in a data column and QFETCH read it back. The macro has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(UnitCase)

class HomePageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The expected texts below are English, so the locale is fixed before the first page is built.
    void initTestCase() { i18n::setCurrentLocale(i18n::AppLocale::en); }

    // QTest finds this table through the _data suffix and runs the test once per row. Values must
    // be streamed in the order of the addColumn calls, with the same types. A battery list has
    // four cells: hundreds, tens, ones and the percent sign, with leading zeros left blank, so 7
    // becomes "", "", "7", "%".
    void statusCardShowsUnitsAndWarnings_data() {
        QTest::addColumn<UnitCase>("left");
        QTest::addColumn<UnitCase>("right");
        QTest::addColumn<bool>("rightAbsent");
        QTest::addColumn<QString>("leftTooltip");
        QTest::addColumn<QString>("rightTooltip");
        QTest::addColumn<QStringList>("leftBattery");
        QTest::addColumn<QStringList>("rightBattery");
        QTest::addColumn<QString>("leftGauge");
        QTest::addColumn<QString>("rightGauge");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("rightVersionText");
        // Shared by all three rows, because each gives the left unit v123.
        const QString same = QStringLiteral("The firmware version of the left unit is 1.2.3 .");
        // Both ends of the gauge: 7 percent gives battery_0 and 100 gives battery_10. The versions
        // match and both units are present, so the empty QString stands for "no warning bar".
        QTest::newRow("low and full batteries")
            << UnitCase{v123, 7} << UnitCase{v123, 100} << false << same
            << QStringLiteral("The firmware version of the right unit is 1.2.3 .")
            << QStringList{QStringLiteral(""), QStringLiteral(""), QStringLiteral("7"), QStringLiteral("%")}
            << QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("%")}
            << QStringLiteral("battery_0") << QStringLiteral("battery_10") << QString()
            << QStringLiteral("Firmware 1.2.3");
        // The state still holds 85 percent and v123 for the right unit, yet dashes and xx.xx.xx
        // are expected. The absent unit must override the stored values, and the warning must come
        // from its absence, as the versions are equal.
        QTest::newRow("right unit out of reach")
            << UnitCase{v123, 35} << UnitCase{v123, 85} << true << same
            << QStringLiteral("The firmware version of the right unit is xx.xx.xx .")
            << QStringList{QStringLiteral(""), QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("%")}
            << QStringList{QStringLiteral(""), QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("%")}
            << QStringLiteral("battery_4") << QStringLiteral("battery_warning")
            << QStringLiteral("The right unit is not connected.") << QStringLiteral("Firmware xx.xx.xx");
        // v123 against v124 brings up the version warning while both units stay readable. The
        // gauge number is not simply the tens digit: 19 gives battery_1, but 35 in the row above
        // gives battery_4 and 50 gives battery_6.
        QTest::newRow("different versions")
            << UnitCase{v123, 50} << UnitCase{v124, 19} << false << same
            << QStringLiteral("The firmware version of the right unit is 1.2.4 .")
            << QStringList{QStringLiteral(""), QStringLiteral("5"), QStringLiteral("0"), QStringLiteral("%")}
            << QStringList{QStringLiteral(""), QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("%")}
            << QStringLiteral("battery_6") << QStringLiteral("battery_1")
            << QStringLiteral(
                   "The firmware versions between the units are different.\nPlease update the firmware.")
            << QStringLiteral("Firmware 1.2.4");
    }
    void statusCardShowsUnitsAndWarnings() {
        QFETCH(UnitCase, left);
        QFETCH(UnitCase, right);
        QFETCH(bool, rightAbsent);
        test::VirtualApp app(keyboardWithUnits(left, right, rightAbsent));
        HomePage page(*app.state);
        page.show();
        // The card does not exist until a status has been read, so its presence is what the test
        // waits for. Fetching it earlier could give a null pointer.
        QTRY_VERIFY_WITH_TIMEOUT(childOrNull<KeyboardStatusCard>(&page, "keyboardStatusCard") != nullptr,
                                 20000);
        KeyboardStatusCard* card = childOrNull<KeyboardStatusCard>(&page, "keyboardStatusCard");
        QCOMPARE(card->title(), QStringLiteral("ZORADAV_ID"));
        // QTEST compares with the current row's column of that name, so these columns need no
        // QFETCH.
        QTEST(child<UnitTile>(card, "leftUnitTile")->versionTooltip(), "leftTooltip");
        QTEST(child<UnitTile>(card, "rightUnitTile")->versionTooltip(), "rightTooltip");
        // The version is also shown as text, readable without a pointer.
        QTEST(child<QLabel>(child<UnitTile>(card, "rightUnitTile"), "firmwareVersionText")->text(),
              "rightVersionText");
        QTEST(child<UnitTile>(card, "leftUnitTile")->batteryTexts(), "leftBattery");
        QTEST(child<UnitTile>(card, "rightUnitTile")->batteryTexts(), "rightBattery");
        QTEST(child<UnitTile>(card, "leftUnitTile")->gaugeIconName(), "leftGauge");
        QTEST(child<UnitTile>(card, "rightUnitTile")->gaugeIconName(), "rightGauge");
        QFETCH(QString, warning);
        // Checks both directions at once: a bar without an expected text fails, and so does an
        // expected text without a bar. The title is compared only after the bar is known to exist.
        QCOMPARE(childOrNull<InfoBar>(card, "statusWarning") == nullptr, warning.isEmpty());
        if (childOrNull<InfoBar>(card, "statusWarning") != nullptr) {
            QCOMPARE(childOrNull<InfoBar>(card, "statusWarning")->title(), warning);
        }
        // Holds for every row: neither an absent right unit nor differing versions may block
        // loading.
        QVERIFY(child<QPushButton>(&page, "loadFromKeyboardButton")->isEnabled());
    }

    // The keyboard is missing from the start, so the page has to reach its offline look without
    // ever having shown a card.
    void offlineKeyboardShowsTheReasonAndDisablesLoading() {
        vk::KeyboardState state = vk::factoryState();
        state.faults.noKeyboard = true;
        test::VirtualApp app(state);
        HomePage page(*app.state);
        page.show();
        QTRY_VERIFY_WITH_TIMEOUT(childOrNull<InfoBar>(&page, "offlineBar") != nullptr, 20000);
        QCOMPARE(
            childOrNull<InfoBar>(&page, "offlineBar")->title(),
            QStringLiteral("Failed to read the keyboard.\nPlease connect the USB cable to the left unit."));
        // Card and offline bar exclude each other. Loading from a file needs no keyboard, so that
        // button stays enabled.
        QVERIFY(childOrNull<KeyboardStatusCard>(&page, "keyboardStatusCard") == nullptr);
        QVERIFY(!child<QPushButton>(&page, "loadFromKeyboardButton")->isEnabled());
        QVERIFY(child<QPushButton>(&page, "loadFromFileButton")->isEnabled());
    }

    void refreshReadsTheStatusAtOnce() {
        test::VirtualApp app;
        HomePage page(*app.state);
        page.show();
        QTRY_VERIFY_WITH_TIMEOUT(childOrNull<KeyboardStatusCard>(&page, "keyboardStatusCard") != nullptr,
                                 20000);
        // Set only after the first card is up, so the page needs a further reading to learn of the
        // new levels.
        app.keyboard->setBatteryLevels(20, 30);
        // The condition after the click looks the card up again on every try instead of keeping a
        // pointer, so it holds even if the page replaces the card.
        child<QToolButton>(&page, "refreshButton")->click();
        // Well inside the 10-second period.
        QTRY_VERIFY_WITH_TIMEOUT(
            childOrNull<KeyboardStatusCard>(&page, "keyboardStatusCard") != nullptr &&
                child<UnitTile>(childOrNull<KeyboardStatusCard>(&page, "keyboardStatusCard"), "leftUnitTile")
                        ->batteryTexts() == QStringList({QStringLiteral(""), QStringLiteral("2"),
                                                         QStringLiteral("0"), QStringLiteral("%")}),
            5000);
    }

    void severalKeyboardsOfferAChooserAndThePickedOneIsUsed() {
        test::VirtualApp app(withSecondKeyboard(true));
        HomePage page(*app.state);
        page.show();
        // Both widgets are looked up before any status arrives; what changes later is their
        // visibility, hence the isVisible checks.
        auto* chooser = child<QComboBox>(&page, "keyboardChooser");
        auto* inUse = child<QLabel>(&page, "keyboardInUse");
        QTRY_VERIFY_WITH_TIMEOUT(chooser->isVisible(), 20000);
        // The chooser stands in for "connect only one keyboard", which would contradict it.
        QTRY_VERIFY(app.state->onlineStatus().latestStatus().has_value());
        // Means something only after the wait for a status above: before the first reading the bar
        // could be missing simply because nothing had been reported yet.
        QVERIFY(childOrNull<InfoBar>(&page, "offlineBar") == nullptr);
        QVERIFY(!child<QPushButton>(&page, "loadFromKeyboardButton")->isEnabled());
        // Two keyboards plus the placeholder entry, which is the current one until a choice is
        // made.
        QCOMPARE(chooser->count(), 3);
        QCOMPARE(chooser->currentText(), QStringLiteral("Several keyboards are connected: choose one"));
        QVERIFY(!inUse->isVisible());

        // Listing them talked to both; from here on only the picked one may hear from the tool.
        app.keyboard->clearReceived();
        // Both logs are emptied right before the pick, so whatever they hold at the end was sent
        // after it.
        app.bus->secondKeyboard()->clearReceived();
        pickKeyboard(chooser, secondPath);
        // No hotplug signal is sent here, so a card within this time shows that the pick itself
        // leads to a reading, without waiting for the next poll.
        QTRY_VERIFY_WITH_TIMEOUT(childOrNull<KeyboardStatusCard>(&page, "keyboardStatusCard") != nullptr,
                                 withinASecondAndSome);
        QCOMPARE(inUse->text(), QStringLiteral("Keyboard in use: virtual:ruzedor-2:raw (RZ-000002)"));
        QVERIFY(inUse->isVisible());
        QVERIFY(child<QPushButton>(&page, "loadFromKeyboardButton")->isEnabled());
        // The placeholder is gone once a keyboard is chosen.
        QCOMPARE(chooser->count(), 2);
        QCOMPARE(chooser->currentData().toString(), secondPath);
        // The first check proves that the picked keyboard was really spoken to; without it, the
        // silence of the other one would also fit a page that did nothing.
        QVERIFY(!app.bus->secondKeyboard()->received().empty());
        QVERIFY(app.keyboard->received().empty());
    }

    void aChosenKeyboardThatGoesAwayFallsBackToTheOneLeft() {
        test::VirtualApp app(withSecondKeyboard(true));
        HomePage page(*app.state);
        page.show();
        auto* chooser = child<QComboBox>(&page, "keyboardChooser");
        auto* inUse = child<QLabel>(&page, "keyboardInUse");
        QTRY_VERIFY_WITH_TIMEOUT(chooser->isVisible(), 20000);
        pickKeyboard(chooser, secondPath);
        // Waits until the choice is registered. Otherwise the later check that nothing is chosen
        // could pass because the pick had never taken effect.
        QTRY_COMPARE_WITH_TIMEOUT(app.state->keyboardChoice().chosen(), std::optional(secondPath), 5000);

        // The flag for the second keyboard sits in the first one's faults, so clearing it there
        // removes the second from the bus.
        app.keyboard->setFaults(withSecondKeyboard(false).faults);
        Q_EMIT app.state->hotplug().devicesChanged();
        // The three conditions must hold at the same moment: the choice is dropped, the remaining
        // keyboard's card is up and the chooser is hidden.
        QTRY_VERIFY_WITH_TIMEOUT(!app.state->keyboardChoice().chosen() &&
                                     childOrNull<KeyboardStatusCard>(&page, "keyboardStatusCard") !=
                                         nullptr &&
                                     !chooser->isVisible(),
                                 withinASecondAndSome);
        QCOMPARE(inUse->text(), QStringLiteral("Keyboard in use: virtual:ruzedor-1:raw (RZ-000001)"));
    }

    void plugAndUnplugShowAtOnce() {
        test::VirtualApp app;
        HomePage page(*app.state);
        page.show();
        QTRY_VERIFY_WITH_TIMEOUT(childOrNull<KeyboardStatusCard>(&page, "keyboardStatusCard") != nullptr,
                                 20000);

        // Starts from default faults, so the missing keyboard is the only one set.
        vk::Faults pulled;
        pulled.noKeyboard = true;
        app.keyboard->setFaults(pulled);
        // The signal stands in for the system's device notice; it follows the fault change so that
        // the reading it causes already sees the new state.
        Q_EMIT app.state->hotplug().devicesChanged();
        QTRY_VERIFY_WITH_TIMEOUT(childOrNull<InfoBar>(&page, "offlineBar") != nullptr, withinASecondAndSome);
        // Takes the expected text from the model, which ties the bar to the deviceNotFound error
        // and not to a copy of its wording.
        QCOMPARE(childOrNull<InfoBar>(&page, "offlineBar")->title(),
                 model::keyboardErrorMessage(model::KeyboardErrorType::deviceNotFound));
        QVERIFY(!child<QPushButton>(&page, "loadFromKeyboardButton")->isEnabled());

        // Default faults clear noKeyboard, which amounts to plugging the cable back in.
        app.keyboard->setFaults(vk::Faults{});
        Q_EMIT app.state->hotplug().devicesChanged();
        QTRY_VERIFY_WITH_TIMEOUT(childOrNull<KeyboardStatusCard>(&page, "keyboardStatusCard") != nullptr,
                                 withinASecondAndSome);
        QVERIFY(child<QPushButton>(&page, "loadFromKeyboardButton")->isEnabled());
    }

    void leavingThePageStopsThePolling() {
        test::VirtualApp app;
        {
            // The inner scope destroys the page while the app lives on, so its monitor can still
            // be asked. Polling is expected as soon as the page is constructed, without show().
            HomePage page(*app.state);
            QVERIFY(app.state->onlineStatus().isRunning());
        }
        // Retried rather than checked once, which leaves room for a stop that goes through the
        // event loop.
        QTRY_VERIFY(!app.state->onlineStatus().isRunning());
    }
};

// Supplies main(). The class has Q_OBJECT inside a .cpp file, so its moc output is included below.
QTEST_MAIN(HomePageTest)
#include "home_page_test.moc"
#include "ui/widgets/info_bar.h"
