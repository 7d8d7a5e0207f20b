// The key tester page against the factory keymap of the virtual keyboard: key events of the window
// light and mark the caps bound to the physical key, the list shows hold times and chatter, the
// count, the layer choice and Reset.
#include "keymap_fixture.h"
#include "support/child_widget.h"
#include "ui/pages/keymap/picture/keyboard_picture.h"
#include "ui/pages/keymap/picture/layer_picture.h"
#include "ui/pages/tester/key_tester_page.h"
#include "ui_actions.h"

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

} // namespace

class KeyTesterPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testing::prepareApplication(); }
    void init();
    void cleanup();

    void aPressLightsItsCapsAndTheListShowsItsHoldTime();
    void aPressSoonAfterTheReleaseIsFlaggedAsChatter();
    void anotherLayerAndResetStartAfresh();

private:
    LayerPicture* picture() { return child<LayerPicture>(page_, "testerPicture"); }
    QString countText() { return child<QLabel>(page_, "testerCount")->text(); }
    QStringList listed();

    void send(QEvent::Type type, Qt::Key key, quint32 scanCode, ulong at,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        testing::sendHostKey(page_.get(), type, key, scanCode, at, modifiers);
    }

    std::unique_ptr<testing::KeymapFixture> fixture_;
    std::unique_ptr<KeyTesterPage> page_;
};

void KeyTesterPageTest::init() {
    fixture_ = std::make_unique<testing::KeymapFixture>();
    page_ = std::make_unique<KeyTesterPage>(fixture_->state(), fixture_->keyboardSettings());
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
    QCOMPARE(picture()->keyView(capA)->mark(), CapMark::found);
    QCOMPARE(picture()->keyView(capQ)->mark(), CapMark::none);
    QCOMPARE(listed(), QStringList{QStringLiteral("A — down")});
    send(QEvent::KeyRelease, Qt::Key_Q, scanA, 1085);
    QVERIFY(!picture()->keyView(capA)->isFocusMarked());
    QCOMPARE(picture()->keyView(capA)->mark(), CapMark::found);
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
