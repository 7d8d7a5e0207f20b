#include "base/app_locale.h"
#include "keyboard_link/online_status_monitor.h"
#include "support/virtual_app.h"
#include "ui/pages/home/home_page.h"
#include "ui/pages/home/keyboard_status_card.h"
#include "ui/pages/home/unit_tile.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace ruzedor;
using namespace ruzedor::ui;

namespace {

struct UnitCase {
    std::uint32_t version;
    std::uint8_t battery;
};

vk::KeyboardState keyboardWithUnits(UnitCase left, UnitCase right, bool rightAbsent) {
    vk::KeyboardState state = vk::factoryState();
    state.firmware.appVersionLeft = left.version;
    state.firmware.appVersionRight = right.version;
    state.status.batteryLevelLeft = left.battery;
    state.status.batteryLevelRight = right.battery;
    state.faults.rightUnitAbsent = rightAbsent;
    return state;
}

constexpr std::uint32_t v123 = 0x010203;
constexpr std::uint32_t v124 = 0x010204;

} // namespace

Q_DECLARE_METATYPE(UnitCase)

class HomePageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { i18n::setCurrentLocale(i18n::AppLocale::en); }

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
        const QString same = QStringLiteral("The firmware version of the left unit is 1.2.3 .");
        QTest::newRow("low and full batteries")
            << UnitCase{v123, 7} << UnitCase{v123, 100} << false << same
            << QStringLiteral("The firmware version of the right unit is 1.2.3 .")
            << QStringList{QStringLiteral(""), QStringLiteral(""), QStringLiteral("7"), QStringLiteral("%")}
            << QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("%")}
            << QStringLiteral("battery_0") << QStringLiteral("battery_10") << QString();
        QTest::newRow("right unit out of reach")
            << UnitCase{v123, 35} << UnitCase{v123, 85} << true << same
            << QStringLiteral("The firmware version of the right unit is xx.xx.xx .")
            << QStringList{QStringLiteral(""), QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("%")}
            << QStringList{QStringLiteral(""), QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("%")}
            << QStringLiteral("battery_4") << QStringLiteral("battery_warning")
            << QStringLiteral("The right unit is not connected.");
        QTest::newRow("different versions")
            << UnitCase{v123, 50} << UnitCase{v124, 19} << false << same
            << QStringLiteral("The firmware version of the right unit is 1.2.4 .")
            << QStringList{QStringLiteral(""), QStringLiteral("5"), QStringLiteral("0"), QStringLiteral("%")}
            << QStringList{QStringLiteral(""), QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("%")}
            << QStringLiteral("battery_6") << QStringLiteral("battery_1")
            << QStringLiteral(
                   "The firmware versions between the units are different.\nPlease update the firmware.");
    }
    void statusCardShowsUnitsAndWarnings() {
        QFETCH(UnitCase, left);
        QFETCH(UnitCase, right);
        QFETCH(bool, rightAbsent);
        test::VirtualApp app(keyboardWithUnits(left, right, rightAbsent));
        HomePage page(*app.state);
        page.show();
        QTRY_VERIFY_WITH_TIMEOUT(page.statusCard() != nullptr, 20000);
        KeyboardStatusCard* card = page.statusCard();
        QCOMPARE(card->title(), QStringLiteral("ZORADAV_ID"));
        QTEST(card->leftTile()->versionTooltip(), "leftTooltip");
        QTEST(card->rightTile()->versionTooltip(), "rightTooltip");
        QTEST(card->leftTile()->batteryTexts(), "leftBattery");
        QTEST(card->rightTile()->batteryTexts(), "rightBattery");
        QTEST(card->leftTile()->gaugeIconName(), "leftGauge");
        QTEST(card->rightTile()->gaugeIconName(), "rightGauge");
        QFETCH(QString, warning);
        QCOMPARE(card->warning() == nullptr, warning.isEmpty());
        if (card->warning() != nullptr) {
            QCOMPARE(card->warning()->title(), warning);
        }
        QVERIFY(page.loadFromKeyboardButton()->isEnabled());
    }

    void offlineKeyboardShowsTheReasonAndDisablesLoading() {
        vk::KeyboardState state = vk::factoryState();
        state.faults.noKeyboard = true;
        test::VirtualApp app(state);
        HomePage page(*app.state);
        page.show();
        QTRY_VERIFY_WITH_TIMEOUT(page.offlineBar() != nullptr, 20000);
        QCOMPARE(
            page.offlineBar()->title(),
            QStringLiteral("Failed to read the keyboard.\nPlease connect the USB cable to the left unit."));
        QVERIFY(page.statusCard() == nullptr);
        QVERIFY(!page.loadFromKeyboardButton()->isEnabled());
        QVERIFY(page.loadFromFileButton()->isEnabled());
    }

    void refreshReadsTheStatusAtOnce() {
        test::VirtualApp app;
        HomePage page(*app.state);
        page.show();
        QTRY_VERIFY_WITH_TIMEOUT(page.statusCard() != nullptr, 20000);
        app.keyboard->setBatteryLevels(20, 30);
        page.refreshButton()->click();
        // Well inside the 10-second period.
        QTRY_VERIFY_WITH_TIMEOUT(page.statusCard() != nullptr &&
                                     page.statusCard()->leftTile()->batteryTexts() ==
                                         QStringList({QStringLiteral(""), QStringLiteral("2"),
                                                      QStringLiteral("0"), QStringLiteral("%")}),
                                 5000);
    }

    void leavingThePageStopsThePolling() {
        test::VirtualApp app;
        {
            HomePage page(*app.state);
            QVERIFY(app.state->onlineStatus().isRunning());
        }
        QTRY_VERIFY(!app.state->onlineStatus().isRunning());
    }
};

QTEST_MAIN(HomePageTest)
#include "home_page_test.moc"
