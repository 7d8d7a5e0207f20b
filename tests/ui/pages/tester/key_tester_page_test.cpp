// The key tester page against the factory keymap of the virtual keyboard: key events of the window
// light and mark the caps bound to the physical key, the list shows hold times and chatter, the
// count, the layer choice and Reset. The page reads its times on a clock the test moves; the
// events carry timestamps of other clocks, as the window system's and the toolkit's do.
// moc cannot read <chrono>.
#ifndef Q_MOC_RUN
#include "base/clock.h"
#endif
#include "keymap_fixture.h"
#include "support/child_widget.h"
#include "ui/pages/keymap/picture/keyboard_picture.h"
#include "ui/pages/keymap/picture/layer_picture.h"
#include "ui/pages/tester/key_tester_page.h"
#include "ui_actions.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace ruzedor;
using namespace ruzedor::ui;
using test::child;

namespace {

// XKB key codes (evdev code + 8) of A and Q, and the factory keymap's caps of A and Q on layer 0.
constexpr quint32 scanA = 38;
constexpr quint32 scanQ = 24;
constexpr int capA = 55;
constexpr int capQ = 37;

// What the X server stamps on the presses it sends, against the toolkit's time since the start
// of the process on the releases: two clocks 1971795 ms apart.
constexpr ulong serverClockAhead = 1971795;

// A clock set by the test; nothing here waits on it.
class SetClock final : public Clock {
public:
    TimePoint now() const override { return now_; }
    void sleepFor(Duration duration) override { now_ += duration; }
    bool waitUntil(std::unique_lock<std::mutex>&, std::condition_variable&, TimePoint,
                   const std::function<bool()>& ready) override {
        return ready();
    }
    void set(long long milliseconds) { now_ = TimePoint(std::chrono::milliseconds(milliseconds)); }

private:
    TimePoint now_{};
};

} // namespace

class KeyTesterPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testing::prepareApplication(); }
    void init();
    void cleanup();

    void aPressLightsItsCapsAndTheListShowsItsHoldTime();
    void aPressSoonAfterTheReleaseIsFlaggedAsChatter();
    void chatterEndsEightMillisecondsAfterTheRelease_data();
    void chatterEndsEightMillisecondsAfterTheRelease();
    void aTestedCapIsDescribedAsTested();
    void anotherLayerAndResetStartAfresh();

private:
    LayerPicture* picture() { return child<LayerPicture>(page_, "testerPicture"); }
    QString countText() { return child<QLabel>(page_, "testerCount")->text(); }
    QStringList listed();

    // The page's clock reads `at` when the event arrives; a press carries the server's time, a
    // release the toolkit's.
    void send(QEvent::Type type, Qt::Key key, quint32 scanCode, long long at,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        clock_->set(at);
        const ulong stamp = type == QEvent::KeyRelease ? ulong(at) : ulong(at) + serverClockAhead;
        testing::sendHostKey(page_.get(), type, key, scanCode, stamp, modifiers);
    }

    std::shared_ptr<SetClock> clock_ = std::make_shared<SetClock>();
    std::unique_ptr<testing::KeymapFixture> fixture_;
    std::unique_ptr<KeyTesterPage> page_;
};

void KeyTesterPageTest::init() {
    fixture_ = std::make_unique<testing::KeymapFixture>();
    clock_->set(0);
    page_ = std::make_unique<KeyTesterPage>(fixture_->state(), fixture_->keyboardSettings(), nullptr, clock_);
    page_->resize(1300, 890);
    page_->show();
    QVERIFY(QTest::qWaitForWindowActive(page_.get()));
}

void KeyTesterPageTest::cleanup() {
    page_.reset();
    fixture_.reset();
}

QStringList KeyTesterPageTest::listed() {
    QStringList texts;
    auto* list = child<QListWidget>(page_, "pressList");
    for (int row = 0; row < list->count(); ++row) {
        texts << list->item(row)->text();
    }
    return texts;
}

void KeyTesterPageTest::aPressLightsItsCapsAndTheListShowsItsHoldTime() {
    QVERIFY(
        child<QLabel>(page_, "testerNote")->text().contains(QStringLiteral("this window's key events only")));
    QCOMPARE(countText(), QStringLiteral("0 of 86 keys seen"));
    // The Qt key is that of another layout: the scan code decides.
    send(QEvent::KeyPress, Qt::Key_Q, scanA, 1000);
    QVERIFY(picture()->keyView(capA)->isFocusMarked());
    QCOMPARE(picture()->keyView(capA)->mark(), CapMark::tested);
    QCOMPARE(picture()->keyView(capQ)->mark(), CapMark::none);
    QCOMPARE(listed(), QStringList{QStringLiteral("A — down")});
    send(QEvent::KeyRelease, Qt::Key_Q, scanA, 1085);
    QVERIFY(!picture()->keyView(capA)->isFocusMarked());
    QCOMPARE(picture()->keyView(capA)->mark(), CapMark::tested);
    QCOMPARE(listed(), QStringList{QStringLiteral("A — held 85 ms")});
    QCOMPARE(countText(), QStringLiteral("1 of 86 keys seen"));
}

void KeyTesterPageTest::aPressSoonAfterTheReleaseIsFlaggedAsChatter() {
    send(QEvent::KeyPress, Qt::Key_A, scanA, 1000);
    send(QEvent::KeyRelease, Qt::Key_A, scanA, 1050);
    send(QEvent::KeyPress, Qt::Key_A, scanA, 1056);
    send(QEvent::KeyRelease, Qt::Key_A, scanA, 1070);
    send(QEvent::KeyPress, Qt::Key_A, scanA, 1200);
    // Newest first.
    QCOMPARE(
        listed(),
        (QStringList{QStringLiteral("A — down"),
                     QStringLiteral("A — held 14 ms — chatter: pressed again within 8 ms of its release"),
                     QStringLiteral("A — held 50 ms")}));
    QCOMPARE(countText(), QStringLiteral("1 of 86 keys seen"));
}

void KeyTesterPageTest::chatterEndsEightMillisecondsAfterTheRelease_data() {
    QTest::addColumn<int>("gap");
    QTest::addColumn<bool>("chatter");
    QTest::newRow("0 ms") << 0 << true;
    QTest::newRow("1 ms") << 1 << true;
    QTest::newRow("8 ms") << 8 << true;
    QTest::newRow("9 ms") << 9 << false;
}

void KeyTesterPageTest::chatterEndsEightMillisecondsAfterTheRelease() {
    QFETCH(int, gap);
    QFETCH(bool, chatter);
    send(QEvent::KeyPress, Qt::Key_A, scanA, 1000);
    send(QEvent::KeyRelease, Qt::Key_A, scanA, 1040);
    send(QEvent::KeyPress, Qt::Key_A, scanA, 1040 + gap);
    const QString flag = QStringLiteral(" — chatter: pressed again within 8 ms of its release");
    QCOMPARE(listed(), (QStringList{QStringLiteral("A — down") + (chatter ? flag : QString()),
                                    QStringLiteral("A — held 40 ms")}));
}

void KeyTesterPageTest::aTestedCapIsDescribedAsTested() {
    QAccessibleInterface* cap = QAccessible::queryAccessibleInterface(picture()->keyView(capA));
    QVERIFY(cap != nullptr);
    QCOMPARE(cap->text(QAccessible::Description), QString());
    send(QEvent::KeyPress, Qt::Key_A, scanA, 1000);
    send(QEvent::KeyRelease, Qt::Key_A, scanA, 1050);
    QCOMPARE(cap->text(QAccessible::Description), QStringLiteral("tested"));
}

void KeyTesterPageTest::anotherLayerAndResetStartAfresh() {
    send(QEvent::KeyPress, Qt::Key_A, scanA, 1000);
    send(QEvent::KeyRelease, Qt::Key_A, scanA, 1050);
    auto* layers = child<QComboBox>(page_, "testerLayerBox");
    layers->setCurrentIndex(1);
    QVERIFY(listed().isEmpty());
    QCOMPARE(picture()->layer(), 1);
    QCOMPARE(picture()->keyView(capA)->mark(), CapMark::none);
    // On the function layer the Q cap holds a Bluetooth profile: Q is not there.
    send(QEvent::KeyPress, Qt::Key_Q, scanQ, 2000);
    QCOMPARE(listed(), QStringList{QStringLiteral("Q — down (not on this layer)")});
    QCOMPARE(countText(), QStringLiteral("0 of 86 keys seen"));
    send(QEvent::KeyRelease, Qt::Key_Q, scanQ, 2040);
    testing::leftClick(child<QPushButton>(page_, "testerResetButton"));
    QVERIFY(listed().isEmpty());
}

QTEST_MAIN(KeyTesterPageTest)
#include "key_tester_page_test.moc"
