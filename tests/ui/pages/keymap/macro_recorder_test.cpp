// The macro recorder of the MACRO tab on the real keymap page, for the virtual keyboard whose macros
// know key presses only: typed keys become taps carrying the held modifiers through their scan
// codes, no waits are offered, Esc and Stop end it, the step limit ends it with a notice, and one
// undo takes the recording back.
#include "config/edits/macros_editor.h"
#include "keymap_fixture.h"
#include "model/behavior/behavior_codec.h"
#include "support/child_widget.h"
#include "ui/pages/keymap/keymap_editor_page.h"
#include "ui/pages/keymap/macros/macro_editor_view.h"
#include "ui_actions.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace ruzedor;
using namespace ruzedor::ui;
using test::child;

namespace {

constexpr int capacity = 32;
constexpr std::uint32_t keyA = 0x070004;
constexpr std::uint32_t keyB = 0x070005;
// XKB key codes (evdev code + 8) of A, B and Left Shift.
constexpr quint32 scanA = 38;
constexpr quint32 scanB = 56;
constexpr quint32 scanShift = 50;

model::Behavior kp(std::uint32_t usage) {
    return model::KeyPressBehavior{model::KeyStroke{usage, 0}};
}

} // namespace

class MacroRecorderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testing::prepareApplication(); }
    void init();
    void cleanup();

    void typedKeysBecomeStepsByTheirPhysicalKeyAndOneUndoTakesThemBack();
    void recordWaitsIsOfferedOnlyWhereMacrosHaveWaitSteps();
    void theStepLimitStopsTheRecordingWithANotice();
    void stopEndsTheRecordingAndAFullMacroOffersNoRecording();
    void germanKeysAreRecordedByTheirScanCodesAlone();

private:
    config::MacrosEditor& editor() { return fixture_->state().macrosEditor(); }
    MacroEditorView* view() { return child<MacroEditorView>(page_, "macroEditorView"); }
    QPushButton* recordButton() { return child<QPushButton>(view(), "recordButton"); }
    // The recorded steps of macro 1 after the `kept` steps it held before.
    std::vector<model::Behavior> stepsAfter(std::size_t kept);
    void emptyMacro();
    void type(Qt::Key key, quint32 scanCode, ulong at);

    void send(QEvent::Type type, Qt::Key key, quint32 scanCode, ulong at,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        testing::sendHostKey(page_.get(), type, key, scanCode, at, modifiers);
    }

    std::unique_ptr<testing::KeymapFixture> fixture_;
    std::unique_ptr<KeymapEditorPage> page_;
};

void MacroRecorderTest::init() {
    fixture_ = std::make_unique<testing::KeymapFixture>();
    page_ = std::make_unique<KeymapEditorPage>(fixture_->state(), fixture_->keyboardSettings());
    page_->resize(1300, 890);
    page_->show();
    QVERIFY(QTest::qWaitForWindowActive(page_.get()));
    page_->setEditView(KeymapEditorPage::EditView::macro);
    testing::leftClick(view()->macroButton(1));
    QCOMPARE(view()->selectedMacro(), 1);
}

void MacroRecorderTest::cleanup() {
    page_.reset();
    fixture_.reset();
}

void MacroRecorderTest::emptyMacro() {
    while (!editor().macro(1).bindings.empty()) {
        editor().removeBinding(1, 0);
    }
}

std::vector<model::Behavior> MacroRecorderTest::stepsAfter(std::size_t kept) {
    std::vector<model::Behavior> steps;
    const std::vector<model::BehaviorRaw>& bindings = editor().macro(1).bindings;
    for (std::size_t index = kept; index < bindings.size(); ++index) {
        steps.push_back(model::behaviorFromRaw(bindings[index]));
    }
    return steps;
}

void MacroRecorderTest::type(Qt::Key key, quint32 scanCode, ulong at) {
    send(QEvent::KeyPress, key, scanCode, at);
    send(QEvent::KeyRelease, key, scanCode, at + 30);
}

void MacroRecorderTest::typedKeysBecomeStepsByTheirPhysicalKeyAndOneUndoTakesThemBack() {
    const model::MacroInfo before = editor().macro(1);
    testing::leftClick(recordButton());
    QVERIFY(recordButton()->isChecked());
    QCOMPARE(recordButton()->text(), QStringLiteral("Stop"));
    // Shift+A then B; the Qt keys are those of another layout, the scan codes decide. Key repeat
    // is not a press of its own.
    send(QEvent::KeyPress, Qt::Key_Shift, scanShift, 1000);
    send(QEvent::KeyPress, Qt::Key_Q, scanA, 1100, Qt::ShiftModifier);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Q, Qt::ShiftModifier, scanA, 0, 0, QString(), true);
    QApplication::sendEvent(QApplication::focusWidget(), &repeat);
    send(QEvent::KeyRelease, Qt::Key_Q, scanA, 1150, Qt::ShiftModifier);
    send(QEvent::KeyRelease, Qt::Key_Shift, scanShift, 1200);
    type(Qt::Key_Z, scanB, 1300);
    QVERIFY2(child<QLabel>(view(), "recordHint")->text().contains(QStringLiteral("2 steps")),
             qPrintable(child<QLabel>(view(), "recordHint")->text()));
    // Nothing joins the macro until the recording ends.
    QCOMPARE(editor().macro(1), before);
    send(QEvent::KeyPress, Qt::Key_Escape, 9, 1400);
    QVERIFY(!recordButton()->isChecked());
    QCOMPARE(recordButton()->text(), QStringLiteral("Record"));

    const std::vector<model::Behavior> expected{model::KeyPressBehavior{model::KeyStroke{keyA, 0x02}},
                                                kp(keyB)};
    QCOMPARE(stepsAfter(before.bindings.size()), expected);
    QCOMPARE(child<QLabel>(view(), "recordHint")->text(), QStringLiteral("Recorded 2 steps."));
    editor().undoLastEdit();
    QCOMPARE(editor().macro(1), before);
}

void MacroRecorderTest::recordWaitsIsOfferedOnlyWhereMacrosHaveWaitSteps() {
    auto* waits = child<QCheckBox>(view(), "recordWaitsBox");
    QVERIFY(!waits->isEnabled());
    QVERIFY2(waits->toolTip().contains(QStringLiteral("no wait steps")), qPrintable(waits->toolTip()));
    // Long pauses add nothing but the keys.
    emptyMacro();
    testing::leftClick(recordButton());
    type(Qt::Key_A, scanA, 5000);
    type(Qt::Key_B, scanB, 9000);
    testing::leftClick(recordButton());
    QCOMPARE(stepsAfter(0), (std::vector<model::Behavior>{kp(keyA), kp(keyB)}));
}

void MacroRecorderTest::theStepLimitStopsTheRecordingWithANotice() {
    emptyMacro();
    for (int step = 0; step < capacity - 2; ++step) {
        editor().addBinding(1, kp(keyB));
    }
    testing::leftClick(recordButton());
    type(Qt::Key_A, scanA, 100);
    // Shift alone would be a tap of its own: it still fits.
    send(QEvent::KeyPress, Qt::Key_Shift, scanShift, 200);
    QVERIFY(recordButton()->isChecked());
    // B under it makes shift a modifier of B: still two steps.
    type(Qt::Key_B, scanB, 300);
    send(QEvent::KeyRelease, Qt::Key_Shift, scanShift, 400);
    QVERIFY(recordButton()->isChecked());
    // A third key has no room.
    send(QEvent::KeyPress, Qt::Key_A, scanA, 500);
    QVERIFY(!recordButton()->isChecked());
    QCOMPARE(child<QLabel>(view(), "recordHint")->text(),
             QStringLiteral("The macro is full: recording stopped after 2 steps."));
    QCOMPARE(editor().macro(1).bindings.size(), std::size_t(capacity));
    QCOMPARE(stepsAfter(capacity - 2),
             (std::vector<model::Behavior>{kp(keyA), model::KeyPressBehavior{model::KeyStroke{keyB, 0x02}}}));
}

void MacroRecorderTest::stopEndsTheRecordingAndAFullMacroOffersNoRecording() {
    const model::MacroInfo before = editor().macro(1);
    testing::leftClick(recordButton());
    testing::leftClick(recordButton());
    QVERIFY2(editor().macro(1) == before, "an empty recording adds nothing");
    // The window's keys reach the widgets again.
    QVERIFY(!recordButton()->isChecked());

    emptyMacro();
    for (int step = 0; step < capacity; ++step) {
        editor().addBinding(1, kp(keyB));
    }
    QVERIFY(!recordButton()->isEnabled());
}

void MacroRecorderTest::germanKeysAreRecordedByTheirScanCodesAlone() {
    constexpr std::uint32_t keyQ = 0x070014;
    constexpr std::uint32_t isoKey = 0x070064;
    constexpr std::uint8_t rightAlt = 0x40;
    constexpr quint32 scanQ = 24;
    constexpr quint32 scanIsoKey = 94;
    // The AltGr key as X11 tools press it: xkb's level-three key.
    constexpr quint32 scanLevelThree = 92;
    emptyMacro();
    testing::leftClick(recordButton());
    // < on the ISO key beside Left Shift, not the comma key that types it on US.
    type(Qt::Key_Less, scanIsoKey, 100);
    // AltGr+Q types @ on German: Q with Right Alt.
    send(QEvent::KeyPress, Qt::Key_AltGr, scanLevelThree, 200);
    type(Qt::Key_At, scanQ, 300);
    send(QEvent::KeyRelease, Qt::Key_AltGr, scanLevelThree, 400, Qt::GroupSwitchModifier);
    // A key the tool does not know is no step, whatever its character.
    type(Qt::Key_Less, 203, 500);
    QCOMPARE(child<QLabel>(view(), "recordHint")->text(), QStringLiteral("No key code for this key"));
    testing::leftClick(recordButton());
    QCOMPARE(stepsAfter(0), (std::vector<model::Behavior>{
                                kp(isoKey), model::KeyPressBehavior{model::KeyStroke{keyQ, rightAlt}}}));
}

QTEST_MAIN(MacroRecorderTest)
#include "macro_recorder_test.moc"
